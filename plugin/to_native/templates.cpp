#include "to_native/templates.h"

namespace ifip::to_native {

werrno refuse(Frame& frame) {
    const char* const tag = yfw_datatree_get_tag(&frame.node());
    yfw_oc_error_path(frame.ctx());
    frame.set_error_tag(tag, tag);
    return YFW_MAP_ERR_UNSUPPORTED_NODE;
}

werrno config_leaf(Call& call, const Path& leaf) {
    return call.map(leaf, call.edits_by_delete() ? Text() : call.value());
}

werrno key_leaf(Call& call, const Path& leaf, Starts starts) { return call.map(leaf, call.value(), starts); }

werrno state_leaf(Call& call, const Path& leaf, Starts starts) {
    return call.is_read() ? call.add(leaf, call.value(), starts) : 0;
}

werrno whole_state_leaf(Call& call, const Path& leaf) {
    if (!call.in_whole_subtree()) return refuse(call);
    return call.is_read() ? call.add(leaf) : 0;
}

werrno private_state_leaf(Call& call, const char* name_space, std::span<const char* const> steps) {
    if (!call.is_read()) return 0;
    return yfw_map_add_leaf_from_xpath(call.ctx(), &call.node(), call.out(), steps.front(), name_space, steps.data(),
                                       static_cast<std::uint32_t>(steps.size()));
}

werrno list_entry(Call& call, const Path& list) { return call.start_entry(list); }

werrno path_container(Call& call, const Path& container) {
    if (call.trace_children()) return call.add(container);
    return call.edits_by_delete() ? call.write(container) : 0;
}

werrno write_switch(Call& call, const Path& leaf, Text value) {
    if (call.is_delete()) return call.write(leaf);
    if (call.value() == "true") return call.write(leaf, value);
    if (call.value() == "false") return call.write_as(WIDL_YFW_EDIT_OPER_REMOVE, leaf);
    return call.refuse_boolean();
}

}  // namespace ifip::to_native
