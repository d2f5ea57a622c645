// A handler is given its own node alone. The framework tells it the value of a sibling, but not whether the request
// is deleting that sibling, so the container walker says whose children it is walking.
#pragma once

#include "core/guards.h"
#include "core/tree.h"

namespace ifip {

class Siblings {
  public:
    // They are the children of this container until the scope ends.
    explicit Siblings(const Node& container) : scope_(current, &container) {}

    // Null when there is none with that tag, and for a handler that no container walker has called.
    static const Node* find(const char* tag) { return current != nullptr ? find_child(*current, tag) : nullptr; }

  private:
    static inline const Node* current = nullptr;

    Override<const Node*> scope_;
};

}  // namespace ifip
