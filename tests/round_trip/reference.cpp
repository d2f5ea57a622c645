/*
 * Finds nodes in an element tree, applies a change to it and writes it as text. Lookup and edit
 * match nodes by tag and identity together, except where a tag alone is asked for. Edit and
 * notation recurse through the children in order.
 */
#include "round_trip/reference.h"

#include <algorithm>

namespace test {
namespace {

template <typename Predicate>
const Element& first_or_nothing(const std::vector<Element>& elements, Predicate matches) {
    // Static, so the returned reference outlives the call and lookups can be chained through
    // absent nodes.
    static const Element kNothing;
    const auto found = std::ranges::find_if(elements, matches);
    return found != elements.end() ? *found : kNothing;
}

auto same_node_as(const Element& one) {
    return [&one](const Element& other) { return one.tag == other.tag && one.identity == other.identity; };
}

std::string_view mark_of(Operation operation) {
    switch (operation) {
        case Operation::replace: return "!replace";
        case Operation::erase: return "!delete";
        case Operation::remove: return "!remove";
        default: return "";
    }
}

}  // namespace

const Element& Element::child(std::string_view child_tag) const {
    return first_or_nothing(children, [&](const Element& each) { return each.tag == child_tag; });
}

const Element& Element::counterpart(const Element& other) const {
    return first_or_nothing(children, same_node_as(other));
}

void Element::drop(std::string_view child_tag) {
    std::erase_if(children, [&](const Element& each) { return each.tag == child_tag; });
}

void edit_child(Element& parent, const Element& change) {
    std::vector<Element>& siblings = parent.children;
    if (change.goes()) {
        std::erase_if(siblings, same_node_as(change));
        return;
    }
    auto node = std::ranges::find_if(siblings, same_node_as(change));
    // Copies only tag and identity, so the request's operation stays out of the data. The
    // insertion may reallocate, so `change` must not lie within `siblings`.
    if (node == siblings.end()) node = siblings.insert(node, {.tag = change.tag, .identity = change.identity});
    // Replacing a=1 b=2 with b=3 leaves b=3 alone; a merge would keep a=1.
    if (change.operation == Operation::replace) node->children.clear();
    node->value = change.value;
    for (const Element& child : change.children) edit_child(*node, child);
}

std::string notation_of(const Element& element) {
    std::string text = element.tag;
    text.append(mark_of(element.operation));
    if (!element.value.empty()) text.append("=").append(element.value);
    if (element.children.empty()) return text;

    text.append("{");
    for (const Element& child : element.children) text.append(notation_of(child)).append(" ");
    // Overwrites the last child's trailing space: "{a=1 b=2 " becomes "{a=1 b=2}".
    text.back() = '}';
    return text;
}

}  // namespace test
