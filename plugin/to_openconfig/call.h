// One call of a handler that turns a native node into OpenConfig data.
#pragma once

#include "core/frame.h"
#include "core/model_paths.h"

namespace ifip::to_openconfig {

// Where an add goes, for the rules that hold a node of the output in their hands.
struct Placement {
    Node* parent;
    std::uint32_t flags;
    Starts starts;
    Node** added = nullptr;
    const Node* source = nullptr;
};

struct Search {
    Node* entry;    // null when there is no such entry, or the call has failed
    werrno result;  // the framework's own word for that
};

class Call : public Frame {
  public:
    Call(yfw_map_ctx ctx, const char* name, const Node* node, Node* out, unsigned child_count = 0);

    bool reads_config() const;
    // The output entry below which the absolute paths of the rules that follow land.
    Node*& anchor() const { return request_ctx().output_anchor; }
    // Of the `interface-configuration` entry being walked.
    Text configured_interface() const { return leaf_of_current(native::kInterfaceConfiguration, "interface-name"); }

    werrno add(const Path& path, Text value = {}, Starts starts = Starts::nothing);
    // Each writes `parent/config/leaf` or `parent/state/leaf`, if the read wants it.
    werrno add_config(const Path& parent, const char* leaf, Text value, Starts starts = Starts::nothing);
    werrno add_state(const Path& parent, const char* leaf, Text value, Starts starts = Starts::nothing);
    werrno add_config_and_state(const Path& parent, const char* leaf, Text value, Starts starts = Starts::nothing);
    // A list entry or leaf-list value, which takes over the native node's operation if that is a delete.
    werrno start_entry(const Path& path, Text value = {});

    werrno add_at(const Placement& placement, const char* path, const char* name_space, Text value = {});
    Search find(Node* parent, const char* list, const char* key, Text value, const char* name_space = nullptr) const;

    // Leaves the native entry out of the reply, without an End trace.
    werrno skip_entry();
};

class TrimPath {
  public:
    TrimPath(const Call& call, const Path& path) : ctx_(call.ctx()) {
        yfw_map_copy_trim_path_list_ctx(ctx_, path.get());
    }
    TrimPath(const TrimPath&) = delete;
    TrimPath& operator=(const TrimPath&) = delete;
    ~TrimPath() { yfw_map_free_trim_path_list_ctx(ctx_); }

  private:
    yfw_map_ctx ctx_;
};

// The addresses of a tunnel show a second time, below the interface's `tunnel`.
inline bool is_tunnel(Text interface_name) { return interface_name.view().starts_with("tunnel-ip"); }

}  // namespace ifip::to_openconfig
