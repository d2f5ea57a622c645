#include "standin/data/node.h"

#include <algorithm>
#include <cstring>

namespace standin {
namespace {

// This is the host's hottest comparison, so it does without measuring the node's tag.
bool has_tag(const Node& node, std::string_view tag) {
    return node.tag != nullptr && std::strncmp(node.tag, tag.data(), tag.size()) == 0 && node.tag[tag.size()] == '\0';
}

std::string_view without_prefix(std::string_view step) { return step.substr(step.find(':') + 1); }

void link_between(Node& parent, Node* previous, Node* next, Node& child) {
    child.host.parent = &parent;
    child.host.previous = previous;
    child.host.next = next;
    (previous != nullptr ? previous->host.next : parent.host.first_child) = &child;
    (next != nullptr ? next->host.previous : parent.host.last_child) = &child;
}

}  // namespace

Node* find_child(const Node* parent, std::string_view tag) {
    for (Node& child : Children(parent)) {
        if (has_tag(child, tag)) return &child;
    }
    return nullptr;
}

Node* find_last_child(const Node* parent, std::string_view tag) {
    Node* child = parent != nullptr ? parent->host.last_child : nullptr;
    while (child != nullptr && !has_tag(*child, tag)) child = child->host.previous;
    return child;
}

Node* find_module_top(const Node& root, std::string_view tag, std::string_view name_space) {
    for (Node& top : Children(root)) {
        if (has_tag(top, tag) && namespace_of(top) == name_space) return &top;
    }
    return nullptr;
}

const Node* find_enclosing(const Node* node, std::string_view tag) {
    while (node != nullptr && !has_tag(*node, tag)) node = node->host.parent;
    return node;
}

Node* descend(Node* from, std::string_view path) {
    while (from != nullptr && !path.empty()) from = find_child(from, take_first_step(path));
    return from;
}

std::string_view child_value(const Node* parent, std::string_view tag) {
    const Node* const child = find_child(parent, tag);
    return child != nullptr ? value_of(*child) : "";
}

void link_last(Node& parent, Node& child) { link_between(parent, parent.host.last_child, nullptr, child); }

void link_first(Node& parent, Node& child) { link_between(parent, nullptr, parent.host.first_child, child); }

void unlink(Node& node) {
    yfw_host_links& parent = node.host.parent->host;
    (node.host.previous != nullptr ? node.host.previous->host.next : parent.first_child) = node.host.next;
    (node.host.next != nullptr ? node.host.next->host.previous : parent.last_child) = node.host.previous;
    if (parent.current_entry == &node) parent.current_entry = nullptr;
}

void unlink_children(Node& parent, const Node* except) {
    for (Node& child : Children(parent)) {
        if (&child != except) unlink(child);
    }
}

std::string_view take_first_step(std::string_view& path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(step.size());
    return without_prefix(step);
}

std::string_view take_last_step(std::string_view& path) {
    const std::string_view step = path.substr(path.rfind('/') + 1);
    path.remove_suffix(std::min(step.size() + 1, path.size()));
    return without_prefix(step);
}

}  // namespace standin
