// The host's view of a node. It follows the links, which every tree has; the plug-in follows the contiguous
// arrays, which only a tree that was read has.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/datatree.h"

namespace standin {

using Node = widl_yfw_datatree;

inline std::string_view view_of(const char* text) { return text != nullptr ? text : ""; }
inline std::string_view tag_of(const Node& node) { return view_of(node.tag); }
inline std::string_view value_of(const Node& node) { return view_of(node.value); }
inline std::string_view namespace_of(const Node& node) { return view_of(node.name_space); }
inline bool has_children(const Node& node) { return node.host.first_child != nullptr; }

inline bool is_removed(const Node& node) {
    return node.edit_oper == WIDL_YFW_EDIT_OPER_DELETE || node.edit_oper == WIDL_YFW_EDIT_OPER_REMOVE;
}
inline bool is_replaced(const Node& node) { return node.edit_oper == WIDL_YFW_EDIT_OPER_REPLACE; }

// The loop over it may unlink the child that it is at.
class Children {
  public:
    class Iterator {
      public:
        using difference_type = std::ptrdiff_t;
        using value_type = Node;

        explicit Iterator(Node* node = nullptr) : node_(node), next_(node != nullptr ? node->host.next : nullptr) {}
        // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn): it does not see that != derives from ==
        Node& operator*() const { return *node_; }
        Iterator& operator++() { return *this = Iterator(next_); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(next_)); }
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

      private:
        Node* node_;
        Node* next_;
    };

    // A missing parent has no children.
    explicit Children(const Node* parent) : first_(parent != nullptr ? parent->host.first_child : nullptr) {}
    explicit Children(const Node& parent) : Children(&parent) {}

    Iterator begin() const { return Iterator(first_); }
    static Iterator end() { return Iterator(); }

  private:
    Node* first_;
};

// Each takes a missing parent, and returns null or an empty text when there is no such node.
Node* find_child(const Node* parent, std::string_view tag);
Node* find_last_child(const Node* parent, std::string_view tag);
Node* find_module_top(const Node& root, std::string_view tag, std::string_view name_space);
const Node* find_enclosing(const Node* node, std::string_view tag);
Node* descend(Node* from, std::string_view path);
std::string_view child_value(const Node* parent, std::string_view tag);

void link_last(Node& parent, Node& child);
void link_first(Node& parent, Node& child);
void unlink(Node& node);
void unlink_children(Node& parent, const Node* except = nullptr);

// Takes the first or the last step off a path, without its module prefix. The path is empty after its only step.
std::string_view take_first_step(std::string_view& path);
std::string_view take_last_step(std::string_view& path);

}  // namespace standin
