#include "to_native/call.h"

#include "core/siblings.h"

namespace ifip::to_native {

Call::Call(yfw_map_ctx ctx, const char* name, const Node* node, Node* out, unsigned child_count)
    : Frame(ctx, name, node, out, child_count) {
    require_request_ctx();
}

Text Call::sibling_value(const Path& container, const char* leaf) const {
    return in_whole_subtree() || Siblings::deletes(leaf) ? Text() : leaf_of_current(container, leaf);
}

FullName Call::full_name() {
    FullName name{};
    if (const werrno result = build_full_name(*this, name)) {
        note(result);
        omit_end_trace();
    }
    return name;
}

werrno Call::add(const Path& path, Text value, Starts starts) { return add_placed(path, value, nullptr, starts); }

werrno Call::write(const Path& path, Text value, Starts starts) { return add_placed(path, value, &node(), starts); }

werrno Call::write_as(widl_yfw_edit_oper operation, const Path& path, Text value, Starts starts) {
    const BorrowedOperation borrowed(node(), operation);
    return write(path, value, starts);
}

werrno Call::map(const Path& path, Text value, Starts starts) {
    return is_read() ? add(path, value, starts) : write(path, value, starts);
}

werrno Call::start_entry(const Path& list) {
    return is_delete() ? write(list, {}, Starts::entry) : add(list, {}, Starts::entry);
}

werrno Call::add_placed(const Path& path, Text value, const Node* source, Starts starts) {
    if (!path.view().starts_with(native::kInterfaceConfiguration.view())) {
        return add_path(path, value, source, starts, YFW_MAP_PLACE_AS_GIVEN);
    }
    full_name();  // the framework names this entry, but a name that does not fit must be refused here too
    return add_path(path, value, source, starts, YFW_MAP_PLACE_IN_INTERFACE);
}

werrno Call::add_path(const Path& path, Text value, const Node* source, Starts starts, std::uint32_t placement,
                      Node** added) {
    if (failure() != 0) return failure();
    return note(yfw_map_datatree_add_path_flagged(ctx(), out(), path.get(), path.name_space(), value.get(), source,
                                                  added, static_cast<std::uint32_t>(starts), placement));
}

bool Call::trace_children() const {
    if (child_count() == 0) {
        YMAP_TRACE(*this, "No subtrees");
        return false;
    }
    YMAP_TRACE(*this, "Mapping done for this node");
    return true;
}

werrno Call::refuse_boolean() const {
    YMAP_ERROR(*this, "Invalid value specified");
    return refuse_own_node(YFW_MAP_ERR_UNSUPPORTED_NODE);
}

}  // namespace ifip::to_native
