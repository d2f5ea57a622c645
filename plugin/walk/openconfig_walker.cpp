#include "walk/openconfig_walker.h"

#include "walk/request_walker.h"

namespace ifip::walk::openconfig {
namespace {

// In a subtree filter a leaf, or a value of a leaf-list, is a condition, and one without a value is a selection.
// A leaf-list value keeps its kind, since it also names one instance of the list.
void record_filter_node(const RequestWalker& walker, bool is_leaf_list) {
    if (!yfw_datatree_has_value(&walker.node())) {
        walker.request_ctx().filter_bits |= YFW_MAP_FILTER_SELECTION_LEAF;
        return;
    }
    walker.request_ctx().filter_bits |= YFW_MAP_FILTER_MATCH_LEAF | YFW_MAP_FILTER_MATCH_SEEN;
    if (!is_leaf_list) walker.set_node_kind(YFW_MAP_NODE_CONTENT_MATCH);
}

werrno walk_leaf(const RequestWalker& walker) {
    const Schema& schema = walker.schema();
    const werrno result = schema.handler(walker.ctx(), &walker.node(), walker.out());
    if (walker.in_whole_subtree() || walker.is_deleting_list()) return result;

    const bool is_leaf_list = schema.kind == Kind::leaf_list;
    walker.set_node_kind(is_leaf_list ? YFW_MAP_NODE_LEAF_LIST : YFW_MAP_NODE_LEAF);
    if (!schema.is_key && walker.is_read()) record_filter_node(walker, is_leaf_list);
    return result;
}

// This is how a read or delete of a whole subinterface gets here: the host hands over the childless
// `subinterface` itself. A childless `ipv4` has been walked once already, which does no harm.
werrno walk_childless_node_as_own(RequestWalker& walker, const AugmentEntry& entry) {
    {
        const BorrowedOperation softened = walker.soften_delete();
        walker.walk_in_place_of(*entry.top, walker.node());
    }
    walker.dispatch_in_place_of_augments(walker.node(), entry.parse_augments);
    return walker.failure();
}

}  // namespace

werrno walk(const Schema& schema, yfw_map_ctx ctx, const Node* node, Node* out) {
    return run_walker(RequestWalker(schema, ctx, node, out), [&](RequestWalker& walker) {
        switch (schema.kind) {
            case Kind::container: return walk_container(walker);
            case Kind::list: return walk_list_entry(walker);
            default: return walk_leaf(walker);
        }
    });
}

werrno enter(const AugmentEntry& entry, yfw_map_ctx ctx, const Node* node, Node* out) {
    return run_walker(RequestWalker(*entry.top, entry.name, ctx, node, out), [&](RequestWalker& walker) {
        if (const werrno failure = walker.check_entry_node()) return failure;
        const werrno result = is_node_of(*node, *entry.top) ? walk(*entry.top, ctx, node, out)
                                                            : walker.handle_unknown(*node, entry.parse_augments);
        if (result != 0 || !children_of(*node).empty() || !walker.may_cover_subtree()) return result;
        return walk_childless_node_as_own(walker, entry);
    });
}

werrno parse_augments(Frame& frame) {
    if (!yfw_map_is_request_add(frame.ctx(), &frame.node())) return 0;
    return frame.refuse_own_node(YFW_MAP_ERR_FOREIGN_AUGMENT);
}

}  // namespace ifip::walk::openconfig
