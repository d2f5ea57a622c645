// A handler is given its own node alone. The framework tells it the value of a sibling, but not whether the request
// is deleting that sibling, so the container walker says whose children it is walking. One pointer
// serves the process, because the framework calls one handler at a time.
#pragma once

#include <algorithm>

#include "core/guards.h"
#include "core/tree.h"

namespace ifip {

class Siblings {
  public:
    // They are the children of this container until the scope ends.
    explicit Siblings(const Node& container) : scope_(current, &container) {}

    // What the request does to those with that tag. Neither holds for a handler that no container walker has called.
    static bool deletes(const char* tag) { return has(tag, true); }
    static bool writes(const char* tag) { return has(tag, false); }

  private:
    static bool has(const char* tag, bool deleted) {
        const auto matches = [&](const Node& each) { return has_tag(each, tag) && is_delete(each) == deleted; };
        return current != nullptr && any_own_child(*current, matches);
    }

    static inline const Node* current = nullptr;

    Override<const Node*> scope_;
};

}  // namespace ifip
