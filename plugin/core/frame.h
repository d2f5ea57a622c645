// The frame around every walker and handler: assertion, traces, argument check, and the first failure.
#pragma once

#include "core/export.h"
#include "core/log.h"
#include "core/path.h"
#include "core/tree.h"

namespace ifip {

// Whether an add starts another list entry or leaf-list value, or goes to the current one.
enum class Starts : std::uint32_t { nothing = 0, entry = 1 };

class Frame : public Logger {
  public:
    Frame(yfw_map_ctx ctx, const char* name, const Node* node, Node* out, unsigned child_count = 0);

    // False when an argument is missing. The caller then returns YFW_MAP_ERR_INVALID_ARGS, without end().
    bool begin() const;
    // Returns the first failure if there was one, and else the result.
    werrno end(werrno result) const;
    void omit_end_trace() { traces_end_ = false; }

    Node& node() const { return *node_; }
    Node* out() const { return out_; }
    Text value() const { return value_of(*node_); }
    unsigned child_count() const { return child_count_; }

    yfw_map_request_ctx& request_ctx() const { return *ctx()->request_ctx; }
    yfw_map_request_kind request_kind() const { return yfw_request_get_kind(request_ctx().request); }
    bool reads_state() const { return request_kind() == YFW_MAP_REQ_READ_ALL; }
    bool is_read() const { return request_kind() == YFW_MAP_REQ_READ_CONFIG || reads_state(); }
    bool is_delete() const { return ifip::is_delete(*node_); }
    // The node is an ancestor that was named without children, and stands for all that lies below it.
    bool in_whole_subtree() const { return request_ctx().whole_subtree_flag == 1; }

    // The first failure sticks. Once there is one, the calls on the output tree do nothing but return it, so a
    // rule can make several in a row and no failure is lost.
    werrno failure() const { return failure_; }
    werrno note(werrno result);
    werrno fail_instead_with(werrno code) { return failure_ = code; }

    // A leaf of the input node being walked at that path.
    Text leaf_of_current(const Path& path, const char* leaf) const;

    werrno check_children(const Node& parent) const;
    werrno report_missing_tag() const;
    // Each returns the code that the request fails with.
    werrno refuse_node(const char* tag, werrno code) const;
    werrno refuse_own_node(werrno code) const { return refuse_node(yfw_datatree_get_tag(node_), code); }
    werrno refuse_value(const char* client_text) const;
    void set_error_tag(const char* tag, const char* owner) const;

  protected:
    // For the frames whose bodies cannot do without one.
    void require_request_ctx();

  private:
    Node* node_;
    Node* out_;
    unsigned child_count_;
    werrno failure_ = 0;
    bool traces_end_ = true;
};

template <typename FrameType, typename Body>
werrno run(FrameType frame, Body body) {
    if (frame.failure() != 0) return frame.failure();
    if (!frame.begin()) return YFW_MAP_ERR_INVALID_ARGS;
    return frame.end(body(frame));
}

// The two handlers that do nothing. `no_op` does without the frame.
inline werrno pass(Frame& /*frame*/) { return 0; }
werrno no_op(yfw_map_ctx ctx, const char* name);

}  // namespace ifip

// Define an exported handler. The block that follows is its body, and sees the enclosing namespace's `Call& call`.
// A weak name is one that a host may replace with its own.
#define YMAP_RULE(name) YMAP_DEFINE_RULE(YMAP_EXPORT, name)
#define YMAP_WEAK_RULE(name) YMAP_DEFINE_RULE(YMAP_WEAK_EXPORT, name)
#define YMAP_CONTAINER_RULE(name) YMAP_DEFINE_CONTAINER_RULE(YMAP_EXPORT, name)
#define YMAP_WEAK_CONTAINER_RULE(name) YMAP_DEFINE_CONTAINER_RULE(YMAP_WEAK_EXPORT, name)

#define YMAP_DEFINE_RULE(linkage, name)                                 \
    YMAP_DEFINED_HERE(name);                                            \
    static werrno name##_body(Call& call);                              \
    linkage werrno name(yfw_map_ctx ctx, const Node* node, Node* out) { \
        return run(Call(ctx, #name, node, out), name##_body);           \
    }                                                                   \
    static werrno name##_body(Call& call)

#define YMAP_DEFINE_CONTAINER_RULE(linkage, name)                                             \
    YMAP_DEFINED_HERE(name);                                                                  \
    static werrno name##_body(Call& call);                                                    \
    linkage werrno name(yfw_map_ctx ctx, const Node* node, unsigned child_count, Node* out) { \
        return run(Call(ctx, #name, node, out, child_count), name##_body);                    \
    }                                                                                         \
    static werrno name##_body(Call& call)
