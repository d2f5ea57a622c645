/*
 * Shared handlers that pass the current native value, or an entry or container without one, to the
 * call for a given OpenConfig path.
 */
#include "to_openconfig/templates.h"

namespace ifip::to_openconfig {

werrno config_leaf(Call& call, const Path& leaf) { return call.reads_config() ? call.add(leaf, call.value()) : 0; }

// Unlike `config_leaf`, this adds the leaf whichever part is read.
werrno state_leaf(Call& call, const Path& leaf) { return call.add(leaf, call.value()); }

werrno config_and_state(Call& call, const Path& parent, const char* leaf) {
    return call.add_config_and_state(parent, leaf, call.value());
}

werrno config_and_state_list(Call& call, const Path& parent, const char* leaf_list) {
    return call.add_config_and_state(parent, leaf_list, call.value(), Starts::entry);
}

werrno list_entry(Call& call, const Path& list) { return call.start_entry(list); }

// With children present this adds nothing and still reports success, leaving the container to
// their rules.
werrno empty_container(Call& call, const Path& container) {
    if (call.child_count() != 0) {
        YMAP_TRACE(call, "No mapping done for this node");
        return 0;
    }
    YMAP_TRACE(call, "No subtrees");
    return call.add(container);
}

}  // namespace ifip::to_openconfig
