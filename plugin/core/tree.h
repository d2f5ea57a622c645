// Reading the input tree, and changing it for as long as a scope lasts.
#pragma once

#include <algorithm>
#include <span>

#include "core/text.h"
#include "platform/framework.h"

namespace ifip {

using Node = widl_yfw_datatree;

inline Text value_of(const Node& node) { return yfw_datatree_get_value(&node); }
inline bool has_tag(const Node& node, const char* tag) {
    return yfw_map_do_these_match(yfw_datatree_get_tag(&node), tag);
}
inline bool is_in_namespace(const Node& node, const char* name_space) {
    return yfw_map_do_these_match(name_space, yfw_datatree_get_namespace(&node));
}

inline bool is_delete(const Node& node) { return yfw_map_is_request_delete(&node); }
inline bool is_replace(const Node& node) { return yfw_datatree_get_edit_oper(&node) == WIDL_YFW_EDIT_OPER_REPLACE; }
inline bool is_remove(const Node& node) { return yfw_datatree_get_edit_oper(&node) == WIDL_YFW_EDIT_OPER_REMOVE; }
// What the node names goes, whether or not something takes its place.
inline bool removes(const Node& node) { return is_delete(node) || is_replace(node); }

// The node says that it has children, but has no array of them.
inline bool has_lost_children(const Node& node) {
    Node* array = nullptr;
    return yfw_datatree_has_subtrees(&node) && yfw_datatree_get_subtrees(&node, &array) > 0 && array == nullptr;
}

inline std::span<Node> children_of(const Node& node) {
    Node* array = nullptr;
    const std::uint32_t count = yfw_datatree_get_subtrees(&node, &array);
    if (!yfw_datatree_has_subtrees(&node) || array == nullptr) return {};
    return {array, count};
}

// Another module may add children with the tags of ours. They are that module's: a child is ours only in the
// namespace of its parent.
inline bool is_own_child(const Node& parent, const Node& child) {
    return is_in_namespace(child, yfw_datatree_get_namespace(&parent));
}

template <typename Test>
bool any_own_child(const Node& parent, Test test) {
    return std::ranges::any_of(children_of(parent),
                               [&](const Node& child) { return is_own_child(parent, child) && test(child); });
}

template <typename Test>
std::size_t count_own_children(const Node& parent, Test test) {
    return static_cast<std::size_t>(std::ranges::count_if(
        children_of(parent), [&](const Node& child) { return is_own_child(parent, child) && test(child); }));
}

inline const Node* find_child(const Node& parent, const char* tag) {
    for (const Node& child : children_of(parent)) {
        if (has_tag(child, tag) && is_own_child(parent, child)) return &child;
    }
    return nullptr;
}

inline Text child_value(const Node& parent, const char* tag) {
    const Node* child = find_child(parent, tag);
    return child != nullptr ? value_of(*child) : Text();
}

// An added node takes its operation from a source node, so a rule that wants another one lends it to the source.
class BorrowedOperation {
  public:
    BorrowedOperation(Node& node, widl_yfw_edit_oper operation)
        : node_(node), saved_(yfw_datatree_get_edit_oper(&node)) {
        if (operation != saved_) yfw_datatree_set_edit_oper(&node_, operation);
    }
    BorrowedOperation(const BorrowedOperation&) = delete;
    BorrowedOperation& operator=(const BorrowedOperation&) = delete;
    ~BorrowedOperation() {
        if (yfw_datatree_get_edit_oper(&node_) != saved_) yfw_datatree_set_edit_oper(&node_, saved_);
    }

  private:
    Node& node_;
    widl_yfw_edit_oper saved_;
};

class HiddenChildren {
  public:
    explicit HiddenChildren(Node& node) : node_(node), children_(children_of(node)) {
        yfw_datatree_reset_subtrees(&node_);
    }
    HiddenChildren(const HiddenChildren&) = delete;
    HiddenChildren& operator=(const HiddenChildren&) = delete;
    ~HiddenChildren() {
        yfw_datatree_set_subtrees(&node_, children_.data(), static_cast<std::uint32_t>(children_.size()));
    }

  private:
    Node& node_;
    std::span<Node> children_;
};

}  // namespace ifip
