/*
 * Walks a native tree depth first, giving a node to its handler before its children. The schema's
 * kind picks the steps for a node, and each child that the schema knows goes through walk again
 * with its own schema and a fresh walker. A result other than zero ends the loop over the siblings
 * and travels up to the caller. Guards keep a node on the framework's hierarchy and output list
 * while its children are walked. An augment enters through enter, which takes either its own top
 * node or a node to pass over.
 */
#include "walk/native_walker.h"

#include <algorithm>
#include <optional>

#include "walk/walker.h"

namespace ifip::walk::native {
namespace {

// Keeps a list entry on the framework's output list, if the framework chooses to record it.
class OnOutputList {
  public:
    // Whether the framework recorded the entry shows only in the depth, so it is read before and
    // after the call. If it goes from 2 to 3, the destructor must take the entry off again; if it
    // stays at 2, there is nothing to remove.
    explicit OnOutputList(const Walker& walker) : walker_(walker) {
        const std::uint8_t depth = walker.request_ctx().output_list_depth;
        yfw_add_to_output_list_ctx(walker.ctx(), &walker.node(), walker.out());
        recorded_ = walker.request_ctx().output_list_depth > depth;
    }
    OnOutputList(const OnOutputList&) = delete;
    OnOutputList& operator=(const OnOutputList&) = delete;
    ~OnOutputList() {
        if (recorded_) yfw_remove_from_output_list_ctx(walker_.ctx(), &walker_.node(), walker_.out());
    }

  private:
    const Walker& walker_;
    bool recorded_ = false;
};

Form form_of(const Walker& walker) { return walker.schema().module->form; }

// A node from another namespace belongs to the hook, whose result counts. An unknown node of our
// own namespace yields 0, so the siblings after it are still walked.
werrno pass_over(const Walker& walker, const Node& unknown, yfw_map_handler* hook) {
    if (!walker.is_own(unknown)) return hook(walker.ctx(), &unknown, walker.out());
    YMAP_TRACE(walker, "Unsupported tag. Ignoring.");
    return 0;
}

werrno walk_child(const Walker& walker, const Node& child) {
    const Schema* const schema = walker.schema_of(child);
    if (schema == nullptr) return pass_over(walker, child, walker.schema().parse_augments);

    const werrno result = walk(*schema, walker.ctx(), &child, walker.out());
    // for_each_child stops at any result but 0, so a skipped entry must become 0 here or the
    // entries after it would be lost. In the bare form, and for a container, the skip code goes up
    // unchanged.
    const bool skipped = result == YFW_MAP_SKIP_ENTRY && schema->kind == Kind::list && form_of(walker) != Form::bare;
    return skipped ? 0 : result;
}

werrno walk_children(const Walker& walker) {
    return walker.for_each_child(children_of(walker.node()),
                                 [&](const Node& child) { return walk_child(walker, child); });
}

werrno walk_container(const Walker& walker) {
    if (const werrno failure = walker.check_children(walker.node())) return failure;
    const OnHierarchy on_hierarchy(walker.ctx(), walker.node(), YFW_MAP_HIER_CONTAINER);

    const auto child_count = static_cast<unsigned>(children_of(walker.node()).size());
    const werrno result = walker.schema().container_handler(walker.ctx(), &walker.node(), child_count, walker.out());
    return result != 0 ? result : walk_children(walker);
}

// Both the namespace and the tag must match, so another module's child that shares a key's tag
// stays unmarked. This runs before the handler, which therefore sees the marks.
void mark_keys(const Walker& walker) {
    for (Node& child : children_of(walker.node())) {
        const auto names_child = [&](const char* key) { return has_tag(child, key); };
        if (walker.is_own(child) && std::ranges::any_of(walker.schema().keys, names_child)) {
            yfw_datatree_set_key_mark(&child);
        }
    }
}

werrno handle_list_entry(const Walker& walker) {
    if (const werrno failure = yfw_map_update_current_list_node(walker.ctx(), walker.schema().list_path))
        return failure;
    if (form_of(walker) == Form::marking) mark_keys(walker);
    return walker.schema().handler(walker.ctx(), &walker.node(), walker.out());
}

werrno walk_list_entry(const Walker& walker) {
    if (const werrno failure = walker.check_children(walker.node())) return failure;
    // A missing key is only reported here. The handler still gets the empty entry.
    if (children_of(walker.node()).empty()) walker.report_missing_keys();

    std::optional<OnOutputList> on_output_list;  // declared first: the entry leaves the hierarchy before this list
    const OnHierarchy on_hierarchy(walker.ctx(), walker.node(), YFW_MAP_HIER_LIST_ENTRY);

    const werrno result = handle_list_entry(walker);
    // The handler has to run first, since its result decides whether the entry is recorded. An
    // entry that failed with another code is recorded too, and comes off again on return.
    if (result != YFW_MAP_SKIP_ENTRY && form_of(walker) != Form::bare) on_output_list.emplace(walker);
    return result != 0 ? result : walk_children(walker);
}

werrno walk_leaf(const Walker& walker) {
    const Node* const leaf = &walker.node();
    // The trace and the flag do not replace the handler, which is called for an error node as
    // well.
    if (form_of(walker) == Form::marking && yfw_datatree_has_node_enum(leaf) &&
        yfw_datatree_get_node_enum(leaf) == YFW_DT_ENUM_XPATH_ERROR) {
        YMAP_TRACE(walker, "got xpath error node ");
        walker.request_ctx().pass_flags |= YFW_MAP_WALK_XPATH_ERROR_MARK;
    }
    return walker.schema().handler(walker.ctx(), leaf, walker.out());
}

}  // namespace

werrno walk(const Schema& schema, yfw_map_ctx ctx, const Node* node, Node* out) {
    return run_walker(Walker(schema, ctx, node, out), [&](const Walker& walker) {
        switch (schema.kind) {
            case Kind::container: return walk_container(walker);
            case Kind::list: return walk_list_entry(walker);
            default: return walk_leaf(walker);
        }
    });
}

werrno enter(const AugmentEntry& entry, yfw_map_ctx ctx, const Node* node, Node* out) {
    return run_walker(Walker(*entry.top, entry.name, ctx, node, out), [&](const Walker& walker) {
        if (const werrno failure = walker.check_entry_node()) return failure;
        // walk builds a second walker for the same node, this time under the schema's own walker
        // name.
        if (is_node_of(*node, *entry.top)) return walk(*entry.top, ctx, node, out);
        return pass_over(walker, *node, entry.parse_augments);
    });
}

}  // namespace ifip::walk::native
