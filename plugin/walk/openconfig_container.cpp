// The walk of one container of an OpenConfig request.
#include "core/siblings.h"
#include "walk/openconfig_walker.h"
#include "walk/request_walker.h"

namespace ifip::walk::openconfig {
namespace {

werrno walk_child(const RequestWalker& walker, const Node& child) {
    // schema_of leaves out a state child unless the request reads state. Such a child then goes
    // the way of an unknown one: a read passes over it, and an edit is refused.
    if (const Schema* schema = walker.schema_of(child)) return walk(*schema, walker.ctx(), &child, walker.out());
    return walker.handle_unknown(child, walker.schema().parse_augments);
}

werrno walk_children(const RequestWalker& walker, std::span<Node> children) {
    const Siblings siblings(walker.node());
    return walker.for_each_child(children, [&](const Node& child) { return walk_child(walker, child); });
}

// A filter with conditions and no selection asks for the whole container.
void select_subtree_if_only_matched(std::uint32_t& filter_bits) {
    constexpr std::uint32_t kLeafBits = YFW_MAP_FILTER_SELECTION_LEAF | YFW_MAP_FILTER_MATCH_LEAF;
    // Only a match bit without a selection bit gets past this test. With both bits set, the named
    // selection stands; with neither, there is no condition to widen.
    if ((filter_bits & kLeafBits) != YFW_MAP_FILTER_MATCH_LEAF) return;
    filter_bits = (filter_bits & ~kLeafBits) | YFW_MAP_FILTER_SELECT_SUBTREE;
}

bool selects_subtree(const RequestWalker& walker) {
    return (walker.request_ctx().filter_bits & YFW_MAP_FILTER_SELECT_SUBTREE) != 0;
}

werrno finish_pass(RequestWalker& walker, bool childless, werrno result) {
    select_subtree_if_only_matched(walker.request_ctx().filter_bits);
    // may_cover_subtree also holds for a delete, but nothing below a state container can be
    // deleted, so there only a read counts.
    const bool covers_subtree = walker.schema().is_state ? walker.is_read() : walker.may_cover_subtree();
    if (!covers_subtree || !(childless || selects_subtree(walker))) return result;

    // After a failure, the refusals of this step would overwrite the error tag.
    if (result == 0) result = walker.walk_whole_subtree();
    // This runs after a failure too. Otherwise the parent's finish_pass would find this
    // container's subtree bit and take it for its own.
    walker.request_ctx().filter_bits &= kLastingFilterBits;
    return result;
}

werrno walk_pass(RequestWalker& walker, std::span<Node> children) {
    const auto child_count = static_cast<unsigned>(children.size());
    werrno result = walker.schema().container_handler(walker.ctx(), &walker.node(), child_count, walker.out());
    // A skip counts as success and bypasses finish_pass, so nothing below the container is
    // visited. In a replace the merging pass still follows, since the removing pass returned 0.
    if (result == YFW_MAP_SKIP_ENTRY) {
        if (!walker.in_removing_pass()) walker.omit_end_trace();
        return 0;
    }
    if (result == 0) result = walk_children(walker, children);
    // finish_pass is called even when the handler or a child failed, because the filter bits have
    // to be settled either way.
    return finish_pass(walker, children.empty(), result);
}

// A replace removes the whole subtree, then merges what the request names.
werrno walk_replace(RequestWalker& walker) {
    werrno result = 0;
    walker.begin_removing_pass();
    {
        // The empty span makes finish_pass treat the container as childless and cover its whole
        // subtree. The handlers below receive this same node, so its children are hidden from them
        // until the block ends.
        const HiddenChildren hidden(walker.node());
        result = walk_pass(walker, {});
    }
    walker.begin_merging_pass();
    walker.request_ctx().pass_flags |= YFW_MAP_WALK_REPLACE_PASS2;
    // After a failed removal nothing is merged, but end_replace still has to clear the pass flags.
    if (result == 0) result = walk_pass(walker, children_of(walker.node()));
    walker.end_replace();
    return result;
}

// Within a whole subtree or a list deletion the node may be an ancestor, whose children say
// nothing about this container, so the rule is not applied there.
bool deletes_and_names_children(const RequestWalker& walker) {
    return !walker.schema().is_state && !walker.in_whole_subtree() && !walker.is_deleting_list() &&
           !children_of(walker.node()).empty() && walker.is_delete();
}

}  // namespace

werrno walk_container(RequestWalker& walker) {
    if (const werrno failure = walker.check_children(walker.node())) return failure;
    // This comes before visit and the handler, so a refused delete has changed nothing.
    if (deletes_and_names_children(walker)) {
        YMAP_TRACE(walker, "Delete request with subtree present");
        return YFW_MAP_ERR_INVALID_ARGS;
    }
    const bool children_are_an_ancestors = walker.in_whole_subtree() && selects_subtree(walker);
    const auto on_hierarchy = walker.visit(YFW_MAP_HIER_CONTAINER, YFW_MAP_NODE_CONTAINER);

    if (is_replace(walker.node())) return walk_replace(walker);
    return walk_pass(walker, children_are_an_ancestors ? std::span<Node>() : children_of(walker.node()));
}

}  // namespace ifip::walk::openconfig
