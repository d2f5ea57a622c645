#include "standin/data/tree.h"

namespace standin {

Tree::Tree(std::string_view root_tag, std::string source) : Node{}, source_(std::move(source)) {
    tag = intern(root_tag);
    name_space = "";
}

Tree& Tree::owner_of(Node& node) {
    Node* top = &node;
    while (top->host.parent != nullptr) top = top->host.parent;
    return static_cast<Tree&>(*top);
}

void Tree::reject(const Node& node, const std::string& message) const {
    throw InputError(source_, node.host.source_line, message);
}

Node& Tree::append(Node& parent, std::string_view child_tag, std::string_view child_namespace) {
    Node& child = *std::pmr::polymorphic_allocator<>(&memory_).new_object<Node>();
    child.tag = intern(child_tag);
    child.name_space = child_namespace == namespace_of(parent) ? parent.name_space : intern(child_namespace);
    link_last(parent, child);
    return child;
}

Node& Tree::append_leaf(Node& parent, std::string_view leaf_tag, std::string_view text) {
    Node& leaf = append(parent, leaf_tag, namespace_of(parent));
    set_value(leaf, text);
    return leaf;
}

void Tree::set_value(Node& node, std::string_view text) {
    node.value = copy(text);
    node.presence[0] |= YFW_DT_HAVE_VALUE;
}

void Tree::adopt(Node& parent, std::span<const Node> nodes) {
    Node* const array = std::pmr::polymorphic_allocator<Node>(&memory_).allocate(nodes.size());
    std::uninitialized_copy(nodes.begin(), nodes.end(), array);
    yfw_datatree_set_subtrees(&parent, array, static_cast<std::uint32_t>(nodes.size()));
    for (Node& child : std::span(array, nodes.size())) {
        link_last(parent, child);
        claim_children(child);
    }
}

const char* Tree::intern(std::string_view name) {
    const auto known = names_.find(name);
    return known != names_.end() ? known->data() : names_.emplace(copy(name), name.size()).first->data();
}

const char* Tree::copy(std::string_view text) {
    char* const copied = std::pmr::polymorphic_allocator<char>(&memory_).allocate(text.size() + 1);
    copied[text.copy(copied, text.size())] = '\0';
    return copied;
}

void claim_children(Node& node) {
    for (Node& child : Children(node)) child.host.parent = &node;
}

}  // namespace standin
