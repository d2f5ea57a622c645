// What the walkers of both directions share.
#pragma once

#include <utility>

#include "core/frame.h"
#include "platform/bounded_strings.h"
#include "walk/schema.h"

namespace ifip::walk {

// Another module may add a node of the same tag as one of ours, so the namespace must match as well.
inline bool is_node_of(const Node& node, const Schema& schema) {
    return has_tag(node, schema.tag) && is_in_namespace(node, schema.module->name_space);
}

// One visit of one input node.
class Walker : public Frame {
  public:
    Walker(const Schema& schema, yfw_map_ctx ctx, const Node* node, Node* out)
        : Walker(schema, schema.walker_name, ctx, node, out) {}
    Walker(const Schema& schema, const char* name, yfw_map_ctx ctx, const Node* node, Node* out)
        : Frame(ctx, name, node, out), schema_(schema) {
        require_request_ctx();
    }

    const Schema& schema() const { return schema_; }
    bool is_own(const Node& child) const { return is_in_namespace(child, schema_.module->name_space); }

    const Schema* schema_of(const Node& child) const {
        for (const Schema& candidate : schema_.children()) {
            if (is_node_of(child, candidate) && (!candidate.is_state || reads_state())) return &candidate;
        }
        return nullptr;
    }

    // Visits the children in the order of the input, up to the first that fails.
    template <typename Visit>
    werrno for_each_child(std::span<Node> children, Visit visit) const {
        for (Node& child : children) {
            if (yfw_datatree_get_tag(&child) == nullptr) return report_missing_tag();
            if (const werrno result = visit(child)) return result;
        }
        return 0;
    }

    // How an augment entry begins.
    werrno check_entry_node() const {
        if (const werrno failure = check_children(node())) return failure;
        const char* const tag = yfw_datatree_get_tag(&node());
        if (tag == nullptr) return report_missing_tag();
        YMAP_TRACE(*this, "Processing tag '%s'", tag);
        return 0;
    }

    // A walk that goes on has got over whatever was refused before.
    void forget_error_tag() const {
        if (request_ctx().error_tag != nullptr) dov_named_free(std::exchange(request_ctx().error_tag, nullptr));
    }

    // A failure that has not named its place is this node's. Else it would keep the path of an earlier refusal that
    // did not count. Inside a whole subtree the place is the ancestor that the request names.
    werrno with_own_place(werrno result) const {
        const bool has_failed = result != 0 && result != YFW_MAP_SKIP_ENTRY;
        if (!has_failed || request_ctx().error_tag != nullptr || in_whole_subtree()) return result;
        return refuse_node(schema_.tag, result);
    }

    void report_missing_keys() const { YMAP_ERROR(*this, "No keys specified with a list node."); }

  private:
    const Schema& schema_;
};

template <typename WalkerType, typename Body>
werrno run_walker(WalkerType walker, Body body) {
    return run(walker, [&](WalkerType& running) {
        running.forget_error_tag();
        return running.with_own_place(body(running));
    });
}

// Keeps a node on the framework's path of nodes being walked.
class OnHierarchy {
  public:
    OnHierarchy(yfw_map_ctx ctx, const Node& node, std::uint32_t kind) : ctx_(ctx), node_(node) {
        yfw_map_add_to_node_hierarchy(ctx_, &node_, kind);
    }
    OnHierarchy(const OnHierarchy&) = delete;
    OnHierarchy& operator=(const OnHierarchy&) = delete;
    ~OnHierarchy() { yfw_map_remove_from_node_hierarchy(ctx_, &node_); }

  private:
    yfw_map_ctx ctx_;
    const Node& node_;
};

}  // namespace ifip::walk
