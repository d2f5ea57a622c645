// What the container walker, the list walker and the augment entry of the OpenConfig side share.
#pragma once

#include <optional>

#include "walk/walker.h"

namespace ifip::walk::openconfig {

// The framework reads these bits too, and this is its mask: hexadecimal, though it looks binary. Of the bits in use
// it clears the three lowest, and keeps YFW_MAP_FILTER_MATCH_SEEN for the rest of the request.
inline constexpr std::uint32_t kLastingFilterBits = 0x11111110;

class RequestWalker : public Walker {
  public:
    using Walker::Walker;

    bool is_deleting_list() const { return request_ctx().list_delete_mode != YFW_MAP_LIST_DELETE_NONE; }
    bool in_removing_pass() const { return (request_ctx().pass_flags & YFW_MAP_WALK_REPLACE_PASS1) != 0; }
    // Named without children, the node would stand for its whole subtree.
    bool may_cover_subtree() const { return is_read() || is_delete(); }

    void set_node_kind(yfw_map_node_kind kind) const;
    // Puts the node on the hierarchy, unless it is an ancestor that is there already.
    [[nodiscard]] std::optional<OnHierarchy> visit(std::uint32_t hierarchy_kind, yfw_map_node_kind node_kind) const;

    // A read passes over what the schema does not have, and an edit is refused.
    werrno handle_unknown(const Node& child, yfw_map_handler* dispatcher) const;

    // The whole-subtree step: each child's walker gets the ancestor in place of its own node.
    void walk_in_place_of(const Schema& child, const Node& ancestor);
    void dispatch_in_place_of_augments(const Node& ancestor, yfw_map_handler* dispatcher);
    werrno walk_whole_subtree();

    // What lies below a deleted node need not exist, so there a delete becomes a remove.
    [[nodiscard]] BorrowedOperation soften_delete() const;

    void begin_removing_pass() const;
    void begin_merging_pass() const;
    void end_replace() const;

  private:
    void note_whole_subtree_result(werrno result);
};

werrno walk_container(RequestWalker& walker);
werrno walk_list_entry(RequestWalker& walker);

}  // namespace ifip::walk::openconfig
