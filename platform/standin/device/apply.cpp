#include "standin/device/apply.h"

#include <algorithm>

#include "standin/data/entry_index.h"
#include "standin/data/schema.h"

namespace standin {
namespace {

bool removes_something(const Node& change) {
    return is_removed(change) || std::ranges::any_of(Children(change), removes_something);
}

bool has_only_keys(const List& list, const Node& entry) {
    return std::ranges::all_of(Children(entry), [&](const Node& child) { return is_key(list, child); });
}

class Applier {
  public:
    explicit Applier(Tree& document) : document_(document) {}

    void apply_children(Node& target, const Node& edit) {
        for (const Node& change : Children(edit)) {
            if (const List* list = list_of(Side::native, change)) {
                apply_entry(target, *list, change);
            } else {
                apply_node(target, change);
            }
        }
    }

  private:
    void apply_node(Node& parent, const Node& change) {
        Node* node = &parent == &document_.root() ? find_module_top(parent, tag_of(change), namespace_of(change))
                                                  : find_child(&parent, tag_of(change));
        if (node != nullptr && (is_removed(change) || is_replaced(change))) unlink(*std::exchange(node, nullptr));
        if (is_removed(change)) return;

        if (node == nullptr) node = &document_.append(parent, tag_of(change), namespace_of(change));
        if (change.value != nullptr) document_.set_value(*node, change.value);
        apply_children(*node, change);
        if (!has_children(*node) && value_of(*node).empty() && !is_native_empty_leaf(tag_of(*node))) unlink(*node);
    }

    void apply_entry(Node& parent, const List& list, const Node& change) {
        Node* entry = index_.find_like(parent, list, change);
        if (entry != nullptr && (is_removed(change) || is_replaced(change))) drop(list, *std::exchange(entry, nullptr));
        if (is_removed(change)) return;

        const bool is_new = entry == nullptr;
        if (is_new) {
            entry = &document_.append(parent, tag_of(change), namespace_of(change));
            index_.insert(*entry, comparable_keys(list, change));
        }
        apply_children(*entry, change);

        // A delete on an interface that does not exist must not create it.
        const bool was_only_a_way = is_new && list.tag == "interface-configuration" && removes_something(change);
        if ((list.only_holds || was_only_a_way) && has_only_keys(list, *entry)) drop(list, *entry);
    }

    void drop(const List& list, Node& entry) {
        index_.erase(entry.host.parent, comparable_keys(list, entry));
        unlink(entry);
    }

    Tree& document_;
    EntryIndex index_;
};

// Native edits apply in order, and a replace removes before it adds, so a delete is judged by the document as it
// was before the edit.
class AbsenceCheck {
  public:
    explicit AbsenceCheck(const Tree& document) : document_(document) {}

    const Node* first_below(const Node* target, const Node& edit) {
        for (const Node& change : Children(edit)) {
            const Node* const counterpart = target != nullptr ? counterpart_of(*target, change) : nullptr;
            if (counterpart == nullptr && change.edit_oper == WIDL_YFW_EDIT_OPER_DELETE) return &change;
            if (const Node* const found = first_below(counterpart, change)) return found;
        }
        return nullptr;
    }

  private:
    const Node* counterpart_of(const Node& target, const Node& change) {
        if (&target == &document_.root()) return find_module_top(target, tag_of(change), namespace_of(change));
        if (const List* list = list_of(Side::native, change)) return index_.find_like(target, *list, change);
        return find_child(&target, tag_of(change));
    }

    const Tree& document_;
    EntryIndex index_;
};

}  // namespace

const Node* find_delete_of_absent(const Tree& document, const Node& edit) {
    return AbsenceCheck(document).first_below(&document.root(), edit);
}

void apply_edit(Tree& document, const Node& edit) { Applier(document).apply_children(document.root(), edit); }

}  // namespace standin
