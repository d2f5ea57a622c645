/*
 * Checks a handler's arguments, keeps its first failure and leaves error details on the request
 * for the client. Control comes from run(), which calls begin(), the body and end() in that order;
 * the refuse functions both record a detail and return the code for the body to pass on.
 */
#include "core/frame.h"

#include "platform/bounded_strings.h"

namespace ifip {
namespace {

// The old text is freed before the new one is copied, so text must not point into the slot's own
// string.
void replace_text(char*& slot, const char* text, const char* owner) {
    if (slot != nullptr) dov_named_free(slot);
    slot = yfw_strdup(text, owner);
}

}  // namespace

// The framework's signature calls the input const, yet expects marks and operations to be left on it.
Frame::Frame(yfw_map_ctx ctx, const char* name, const Node* node, Node* out, unsigned child_count)
    : Logger(ctx, name), node_(const_cast<Node*>(node)), out_(out), child_count_(child_count) {}

bool Frame::begin() const {
    trace_start();
    if (node_ != nullptr && out_ != nullptr) return true;
    YMAP_ERROR(*this, "Invalid arguments passed!");
    yfw_oc_error_path(ctx());
    return false;
}

werrno Frame::end(werrno result) const {
    if (traces_end_) trace_end();
    return failure_ != 0 ? failure_ : result;
}

// After note(5), a later note(0) or note(7) still returns 5.
werrno Frame::note(werrno result) {
    if (failure_ == 0) failure_ = result;
    return failure_;
}

// Meant to be called before run() starts, which looks at failure() first and then skips the body.
void Frame::require_request_ctx() {
    if (ctx()->request_ctx == nullptr) note(YFW_MAP_ERR_INVALID_ARGS);
}

// Starting from null makes an absent leaf come out as a null Text, whatever the call returns.
Text Frame::leaf_of_current(const Path& path, const char* leaf) const {
    const char* value = nullptr;
    yfw_map_get_node_info(ctx(), path.get(), leaf, &value);  // what it returns for an absent leaf varies with the host
    return value;
}

werrno Frame::check_children(const Node& parent) const {
    if (!has_lost_children(parent)) return 0;
    YMAP_ERROR(*this, "Failed to get subtrees!");
    return YFW_MAP_ERR_NO_SUBTREE;
}

werrno Frame::report_missing_tag() const {
    YMAP_ERROR(*this, "Tag name is not available!");
    return YFW_MAP_ERR_NO_SUBTREE;
}

werrno Frame::refuse_node(const char* tag, werrno code) const {
    set_error_tag(tag, kMemoryOwner);
    yfw_oc_error_path(ctx());
    return code;
}

werrno Frame::refuse_value(const char* client_text) const {
    YMAP_ERROR(*this, "%s", client_text);
    replace_text(request_ctx().client_error_text, client_text, kMemoryOwner);
    return YFW_MAP_ERR_VALUE_CHECK;
}

void Frame::set_error_tag(const char* tag, const char* owner) const {
    if (ctx()->request_ctx != nullptr) replace_text(request_ctx().error_tag, tag, owner);
}

werrno no_op(yfw_map_ctx ctx, const char* name) {
    Logger(ctx, name).trace_end();
    return 0;
}

}  // namespace ifip
