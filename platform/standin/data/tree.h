#pragma once

#include <memory>
#include <memory_resource>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "standin/data/huge_pages.h"
#include "standin/data/node.h"

namespace standin {

// Input that cannot be read, or makes no sense. The text begins with the file and line.
class InputError : public std::runtime_error {
  public:
    InputError(const std::string& source, unsigned line, const std::string& message)
        : std::runtime_error(source + ":" + std::to_string(line) + ": " + message) {}
};

// Owns a root, and all nodes and texts below it. They stay where they are, linked or not, as long as it lives.
class Tree : private Node {
  public:
    explicit Tree(std::string_view root_tag, std::string source = {});
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    static Tree& owner_of(Node& node);

    Node& root() { return *this; }
    const Node& root() const { return *this; }
    const std::string& source() const { return source_; }
    [[noreturn]] void reject(const Node& node, const std::string& message) const;

    Node& append(Node& parent, std::string_view child_tag, std::string_view child_namespace);
    Node& append_leaf(Node& parent, std::string_view leaf_tag, std::string_view text);
    void set_value(Node& node, std::string_view text);

    // Gives a node that is not yet in place its children, as one contiguous array.
    void adopt(Node& parent, std::span<const Node> nodes);
    // For tags and namespaces, which recur.
    const char* intern(std::string_view name);

  private:
    const char* copy(std::string_view text);

    std::string source_;
    std::pmr::monotonic_buffer_resource memory_{huge_page_heap()};
    std::unordered_set<std::string_view> names_;
};

// Tells the node's children where it now is.
void claim_children(Node& node);

}  // namespace standin
