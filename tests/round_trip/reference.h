// What RFC 6241, 7.2, says an edit does to a tree. It knows no model and shares no code with the host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

enum class Operation { merge, replace, erase, remove };  // `erase` is the RFC's "delete"

// A node of a request or of the data.
struct Element {
    std::string tag{};
    std::string value{};
    // What tells it from its siblings of the same tag: an entry's key, which is also its first child, or the value
    // of a leaf-list.
    std::string identity{};
    Operation operation = Operation::merge;
    std::vector<Element> children{};

    bool goes() const { return operation == Operation::erase || operation == Operation::remove; }
    bool discards_old_content() const { return operation != Operation::merge; }

    // The first child of that tag, or else an element with nothing in it.
    const Element& child(std::string_view child_tag) const;
    // The child that `other` speaks of, or else an element with nothing in it.
    const Element& counterpart(const Element& other) const;
    bool has(std::string_view child_tag) const { return !child(child_tag).tag.empty(); }
    void drop(std::string_view child_tag);
};

// New nodes come last, and a replaced one keeps its place. A delete of what is absent succeeds, as a remove does.
void edit_child(Element& parent, const Element& change);

std::string notation_of(const Element& element);

}  // namespace test
