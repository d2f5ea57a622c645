#include "to_openconfig/call.h"

namespace ifip::to_openconfig {

Call::Call(yfw_map_ctx ctx, const char* name, const Node* node, Node* out, unsigned child_count)
    : Frame(ctx, name, node, out, child_count) {
    require_request_ctx();
}

bool Call::reads_config() const {
    const yfw_map_request* const request = request_ctx().request;
    return !yfw_request_options_present(request) ||
           yfw_request_options_get_selector(&request->options) != YFW_MAP_OPTIONS_NO_CONFIG;
}

werrno Call::add(const Path& path, Text value, Starts starts) {
    return add_at({out(), YFW_MAP_PLACE_IN_INTERFACE, starts}, path.get(), path.name_space(), value);
}

werrno Call::add_config(const Path& parent, const char* leaf, Text value, Starts starts) {
    return reads_config() ? add(parent / "config" / leaf, value, starts) : failure();
}

werrno Call::add_state(const Path& parent, const char* leaf, Text value, Starts starts) {
    return reads_state() ? add(parent / "state" / leaf, value, starts) : failure();
}

werrno Call::add_config_and_state(const Path& parent, const char* leaf, Text value, Starts starts) {
    add_config(parent, leaf, value, starts);
    return add_state(parent, leaf, value, starts);
}

werrno Call::start_entry(const Path& path, Text value) {
    const Node* const source = is_delete() ? &node() : nullptr;
    return add_at({out(), YFW_MAP_PLACE_IN_INTERFACE, Starts::entry, nullptr, source}, path.get(), path.name_space(),
                  value);
}

werrno Call::add_at(const Placement& placement, const char* path, const char* name_space, Text value) {
    if (failure() != 0) return failure();
    return note(yfw_map_datatree_add_path_flagged(ctx(), placement.parent, path, name_space, value.get(),
                                                  placement.source, placement.added,
                                                  static_cast<std::uint32_t>(placement.starts), placement.flags));
}

Search Call::find(Node* parent, const char* list, const char* key, Text value, const char* name_space) const {
    if (failure() != 0) return {nullptr, failure()};
    Node* found = nullptr;
    const werrno result = yfw_map_search_list(ctx(), parent, &found, list, value.get(), key, name_space);
    return {result == 0 ? found : nullptr, result};
}

werrno Call::skip_entry() {
    omit_end_trace();
    return YFW_MAP_SKIP_ENTRY;
}

}  // namespace ifip::to_openconfig
