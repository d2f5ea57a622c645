/*
 * Provides the steps that the OpenConfig container, list and augment walks have in common. For a
 * whole subtree it hands one ancestor node to the walker of each child schema, which calls back
 * into walk, and collects failures in this walker instead of stopping at the first. The state that
 * nested walkers must see, such as the pass flags, the filter bits and the whole-subtree flag,
 * lives in the request context. A replace has to call begin_removing_pass, begin_merging_pass and
 * end_replace in that order.
 */
#include "walk/request_walker.h"

#include "core/guards.h"
#include "walk/openconfig_walker.h"

namespace ifip::walk::openconfig {

void RequestWalker::set_node_kind(yfw_map_node_kind kind) const {
    yfw_walk_info_set_node_kind(yfw_datatree_get_walk_info(&node()), kind);
}

std::optional<OnHierarchy> RequestWalker::visit(std::uint32_t hierarchy_kind, yfw_map_node_kind node_kind) const {
    if (in_whole_subtree()) return std::nullopt;
    set_node_kind(node_kind);
    // A sibling walked earlier may have left its leaf bits behind. They would otherwise count as
    // conditions or selections of this node.
    if (is_read()) request_ctx().filter_bits &= kLastingFilterBits;
    return std::optional<OnHierarchy>(std::in_place, ctx(), node(), hierarchy_kind);
}

werrno RequestWalker::handle_unknown(const Node& child, yfw_map_handler* dispatcher) const {
    if (!is_own(child)) return dispatcher(ctx(), &child, out());
    YMAP_ERROR(*this, "Unsupported tag is specified in the request.");
    return is_read() ? 0 : refuse_node(yfw_datatree_get_tag(&child), YFW_MAP_ERR_UNSUPPORTED_NODE);
}

// A subtree holds unmapped leaves that the client never named, so their refusals do not count. Any other
// failure of an edit does, or a delete would report success with its work half done.
void RequestWalker::note_whole_subtree_result(werrno result) {
    // A refusal below may have left an error tag. Kept, it would make with_own_place believe that
    // a later failure had already named its place.
    forget_error_tag();
    if (!is_read() && result != YFW_MAP_ERR_UNSUPPORTED_NODE && result != YFW_MAP_SKIP_ENTRY) note(result);
}

void RequestWalker::walk_in_place_of(const Schema& child, const Node& ancestor) {
    if (!child.is_state || reads_state()) note_whole_subtree_result(walk(child, ctx(), &ancestor, out()));
}

void RequestWalker::dispatch_in_place_of_augments(const Node& ancestor, yfw_map_handler* dispatcher) {
    note_whole_subtree_result(dispatcher(ctx(), &ancestor, out()));
}

werrno RequestWalker::walk_whole_subtree() {
    const Override whole_subtree(request_ctx().whole_subtree_flag, 1U);
    {
        // The softened operation covers only the children that are not state. The block ends
        // before the second loop, so state children see the node's own operation again.
        const BorrowedOperation softened = soften_delete();
        for (const Schema& child : schema().children()) {
            if (!child.is_state) walk_in_place_of(child, node());
        }
    }
    for (const Schema& child : schema().children()) {
        if (child.is_state) walk_in_place_of(child, node());
    }
    dispatch_in_place_of_augments(node(), schema().parse_augments);
    return failure();
}

BorrowedOperation RequestWalker::soften_delete() const {
    // Without a delete the node borrows the operation it already has, so callers need no separate
    // case.
    return {node(), is_delete() ? WIDL_YFW_EDIT_OPER_REMOVE : yfw_datatree_get_edit_oper(&node())};
}

void RequestWalker::begin_removing_pass() const {
    // A remove, unlike a delete, does not fail when the data is absent, so a replace can also
    // create a node.
    yfw_datatree_set_edit_oper(&node(), WIDL_YFW_EDIT_OPER_REMOVE);
    request_ctx().pass_flags |= YFW_MAP_WALK_REPLACE_PASS1;
}

void RequestWalker::begin_merging_pass() const {
    yfw_datatree_set_edit_oper(&node(), WIDL_YFW_EDIT_OPER_MERGE);
    request_ctx().pass_flags &= ~YFW_MAP_WALK_REPLACE_PASS1;
}

void RequestWalker::end_replace() const {
    // Only the flags are reset. The node keeps the merge operation from the second pass.
    request_ctx().pass_flags &= ~(YFW_MAP_WALK_REPLACE_PASS1 | YFW_MAP_WALK_REPLACE_PASS2);
}

}  // namespace ifip::walk::openconfig
