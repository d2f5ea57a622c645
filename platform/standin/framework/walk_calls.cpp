// The framework's calls on the input tree and the walk state.
#include <cstring>

#include "standin/data/schema.h"
#include "standin/framework/session.h"
#include "standin/probe.h"

using standin::intercept;
using standin::Node;
using standin::observe;
using standin::other_way;
using standin::OtherWay;
using standin::Session;
using standin::tag_of;

namespace {

// Compares from the last step upwards, and what lies above the first step does not matter.
// "interface/subinterfaces" fits a `subinterfaces` node whose parent is an `interface`. A path
// with more steps than the node has ancestors fails at the null parent.
bool stands_at(const Node* node, std::string_view path) {
    for (; !path.empty(); node = node->host.parent) {
        if (node == nullptr || standin::take_last_step(path) != tag_of(*node)) return false;
    }
    return true;
}

// Climbs from the innermost walked node through the tree's own parent links, so the nearest
// fitting ancestor wins.
const Node* node_being_walked_at(const Session& session, std::string_view path) {
    const Node* node = session.hierarchy().empty() ? nullptr : session.hierarchy().back();
    while (node != nullptr && !stands_at(node, path)) node = node->host.parent;
    return node;
}

// A leaf that is being deleted has no value to go by.
const char* value_of_leaf(const Node* parent, std::string_view tag) {
    const Node* const leaf = standin::find_child(parent, tag);
    if (leaf == nullptr) return nullptr;
    return !standin::is_removed(*leaf) || other_way() == OtherWay::deleted_leaf_shows_its_value ? leaf->value : nullptr;
}

}  // namespace

// Null matches nothing, not even another null. Comparing the first characters spares most calls of
// strcmp for differing texts.
bool yfw_map_do_these_match(const char* one, const char* other) {
    return one != nullptr && other != nullptr && *one == *other && std::strcmp(one, other) == 0;
}

bool yfw_map_is_request_delete(const Node* node) { return standin::is_removed(*node); }

// In an edit, whatever is not removed counts as added, a replaced node included. In a read the
// answer is always false.
bool yfw_map_is_request_add(yfw_map_ctx ctx, const Node* node) {
    return !Session::of(ctx).is_read() && !standin::is_removed(*node);
}

werrno yfw_map_get_node_info(yfw_map_ctx ctx, const char* path, const char* leaf, const char** value) {
    observe(__func__, leaf);
    const char* const found = value_of_leaf(node_being_walked_at(Session::of(ctx), path), leaf);
    // Absence covers three cases alike: no walked node at the path, no such leaf, or a leaf
    // without a value to show. *value is then left alone.
    if (found == nullptr) return standin::code_for_absent();
    *value = found;
    return 0;
}

werrno yfw_map_check_oc_leafref(yfw_map_ctx ctx, const char* list_path, const char* container, const char* key,
                                const Node* entry) {
    if (const werrno failure = intercept(__func__, list_path)) return failure;
    const char* const own = value_of_leaf(entry, key);
    const char* const referred = value_of_leaf(standin::find_child(entry, container), key);
    // A missing key on either side is no mismatch. An entry keyed "a" whose container says "b"
    // fails, unless comparable makes the two equal.
    if (own == nullptr || referred == nullptr || standin::comparable(own) == standin::comparable(referred)) return 0;
    // The place must be noted before the failure is returned: Session::call falls back to the
    // handler's own node only when none is recorded.
    Session::of(ctx).record_error_path();
    return YFW_MAP_ERR_LIST_KEY;
}

// Each call needs a matching removal, in reverse order, since the session keeps the nodes as a
// stack.
void yfw_map_add_to_node_hierarchy(yfw_map_ctx ctx, const Node* node, uint32_t /*kind*/) {
    observe(__func__, tag_of(*node));
    Session::of(ctx).enter(*node);
}

void yfw_map_remove_from_node_hierarchy(yfw_map_ctx ctx, const Node* node) {
    observe(__func__, tag_of(*node));
    Session::of(ctx).leave(*node);
}

// The hierarchy shows each list's current entry already.
werrno yfw_map_update_current_list_node(yfw_map_ctx ctx, const char* list_path) {
    if (const werrno failure = intercept(__func__, list_path)) return failure;
    // Normally any path is accepted. Only in the other mode must the innermost walked node bear
    // the name of the path's last step.
    if (other_way() != OtherWay::only_an_entry_can_be_current) return 0;
    const std::vector<const Node*>& hierarchy = Session::of(ctx).hierarchy();
    std::string_view path = list_path;
    return !hierarchy.empty() && tag_of(*hierarchy.back()) == standin::take_last_step(path) ? 0 : YFW_MAP_ERR_NOT_FOUND;
}

// Opens a native entry in the OpenConfig output and counts the depth in the request state;
// yfw_remove_from_output_list_ctx undoes both, so the two must be paired.
void yfw_add_to_output_list_ctx(yfw_map_ctx ctx, const Node* entry, Node* /*out*/) {
    observe(__func__, tag_of(*entry));
    Session::of(ctx).openconfig().begin_native_entry();
    ++ctx->request_ctx->output_list_depth;
}

void yfw_remove_from_output_list_ctx(yfw_map_ctx ctx, const Node* entry, Node* /*out*/) {
    observe(__func__, tag_of(*entry));
    Session::of(ctx).openconfig().end_native_entry();
    --ctx->request_ctx->output_list_depth;
}

uint32_t yfw_map_util_itree_stack_size(yfw_map_ctx ctx) {
    return static_cast<uint32_t>(Session::of(ctx).itree().size());
}

// The stack must not be empty, so callers have to check its size first. A deque leaves its other
// elements in place on push and pop at the back, so the pointer holds until this very entry is
// popped.
void yfw_map_util_itree_stack_peak(yfw_map_ctx ctx, yfw_map_itree_entry** top) {
    *top = &Session::of(ctx).itree().back();
}

void yfw_map_util_itree_stack_push(yfw_map_ctx ctx, Node* instances, uint32_t count, yfw_map_itree_callback* callback) {
    Session::of(ctx).itree().push_back({instances, count, callback});
}

// Popping an empty deque is undefined, so each pop needs a push before it.
void yfw_map_util_itree_stack_pop(yfw_map_ctx ctx) { Session::of(ctx).itree().pop_back(); }

// Marks the innermost walked node as the place of the error, so it has to be called before that
// node is removed from the hierarchy.
void yfw_oc_error_path(yfw_map_ctx ctx) {
    observe(__func__);
    Session::of(ctx).record_error_path();
}
