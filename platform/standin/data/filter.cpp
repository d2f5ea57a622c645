#include "standin/data/filter.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "standin/data/entry_index.h"
#include "standin/data/schema.h"

namespace standin {
namespace {

// As the client wrote it, without the keys that the walkers have linked in since.
std::span<const Node> written_children(const Node& filter) {
    return {filter.children, filter.children != nullptr ? filter.child_count : 0};
}

bool is_content_match(const Node& filter) { return filter.value != nullptr; }

// Namespaces are part of the name (RFC 6241, 6.2.1): an `ipv4` of another module selects nothing.
bool is_named(const Node& data, const Node& filter) { return has_name(data, tag_of(filter), namespace_of(filter)); }

bool matches_content(const Node& data, const Node& filter) {
    return is_named(data, filter) &&
           comparable_in_type(tag_of(data), value_of(data)) == comparable_in_type(tag_of(filter), value_of(filter));
}

// Several parts of a filter may select from one node, so all are marked before anything is cut.
class Selection {
  public:
    // Whether anything in or at the node is selected.
    bool mark(const Node& data, const Node& filter) {
        const std::span<const Node> parts = written_children(filter);
        if (!std::ranges::all_of(parts, [&](const Node& part) { return holds(data, part); })) return false;
        if (std::ranges::all_of(parts, is_content_match)) {
            whole_.insert(&data);
            return true;
        }

        bool selected = false;
        for (const Node& part : parts) selected = mark_children(data, part) || selected;
        if (selected) partial_.insert(&data);
        return selected;
    }

    void cut(Node& data) const {
        if (whole_.contains(&data)) return;
        const List* const list = list_of(Side::openconfig, data);
        for (Node& child : Children(data)) {
            if (whole_.contains(&child) || partial_.contains(&child)) {
                cut(child);
            } else if (list == nullptr || !is_key(*list, child)) {
                unlink(child);
            }
        }
    }

  private:
    static bool holds(const Node& data, const Node& part) {
        const auto matches = [&](const Node& child) { return matches_content(child, part); };
        return !is_content_match(part) || std::ranges::any_of(Children(data), matches);
    }

    bool mark_children(const Node& data, const Node& part) {
        const List* const list = find_list(Side::openconfig, data, tag_of(part));
        if (list != nullptr && has_keys(*list, part)) {
            const Node* const entry = index_.find_like(data, *list, part);
            return entry != nullptr && is_named(*entry, part) && mark(*entry, part);
        }
        bool selected = false;
        for (const Node& child : Children(data)) {
            const bool is_part = is_content_match(part) ? matches_content(child, part) : is_named(child, part);
            selected = (is_part && mark(child, part)) || selected;
        }
        return selected;
    }

    std::unordered_set<const Node*> whole_;
    std::unordered_set<const Node*> partial_;
    EntryIndex index_;
};

}  // namespace

void apply_filter(Node& data, const Node& filter) {
    Selection selection;
    if (const Node* interfaces = find_child(&data, "interfaces")) selection.mark(*interfaces, filter);
    selection.cut(data);
}

}  // namespace standin
