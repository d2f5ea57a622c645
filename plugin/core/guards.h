// Scope guards for state that must be undone on every way out.
#pragma once

namespace ifip {

// Gives a variable another value until the scope ends.
template <typename Value>
class Override {
  public:
    Override(Value& variable, Value value) : variable_(variable), saved_(variable) { variable = value; }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    ~Override() { variable_ = saved_; }

  private:
    Value& variable_;
    Value saved_;
};

template <typename Action>
class AtScopeEnd {
  public:
    explicit AtScopeEnd(Action action) : action_(action) {}
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;
    ~AtScopeEnd() { action_(); }

  private:
    Action action_;
};

}  // namespace ifip
