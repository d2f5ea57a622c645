// OpenConfig has a set of tracked interfaces and one decrement for them all; natively each has an entry with a
// decrement of its own.
#include <algorithm>

#include "core/siblings.h"
#include "to_native/templates.h"

namespace ifip::to_native {
namespace {

constexpr const char* kDefaultDecrement = "10";

Path tracks_of(const Family& family) { return family.virtual_router / "tracks"; }
Path track_of(const Family& family) { return tracks_of(family) / "track"; }

bool is_tracked_interface(const Node& leaf) { return has_tag(leaf, "track-interface"); }

bool adds_interface(const Node& config) {
    const auto is_added = [](const Node& leaf) { return is_tracked_interface(leaf) && !is_delete(leaf); };
    return any_own_child(config, is_added);
}

// A request that adds interfaces names the whole set.
werrno map_tracking(Call& call, const Family& family) {
    if (!call.trace_children()) return call.edits_by_delete() ? call.write(tracks_of(family)) : 0;
    const Node* const config = find_child(call.node(), "config");
    if (call.is_read() || config == nullptr || !adds_interface(*config)) return call.write(tracks_of(family));
    return call.write_as(WIDL_YFW_EDIT_OPER_REPLACE, tracks_of(family));
}

bool deletes_all_interfaces(const Node& leaf) {
    return is_tracked_interface(leaf) && is_delete(leaf) && !value_of(leaf);
}

// A decrement is written with the interfaces that a request adds. The rules cannot see which others are tracked, so
// they can neither set nor delete theirs.
bool has_stray_decrement(const Node& config) {
    const Node* const decrement = find_child(config, "priority-decrement");
    if (decrement == nullptr || adds_interface(config)) return false;
    return !is_delete(*decrement) || !any_own_child(config, deletes_all_interfaces);
}

werrno map_tracking_config(Call& call, const Family& family) {
    if (call.is_read()) return call.write(track_of(family), {}, Starts::entry);
    if (call.is_delete()) return call.write(tracks_of(family));
    if (!has_stray_decrement(call.node())) return 0;
    return call.refuse_node("priority-decrement",
                            call.refuse_value("priority-decrement needs the track-interface values that it is for."));
}

werrno map_tracked_interface(Call& call, const Family& family) {
    const Path track = track_of(family);
    if (call.is_read()) return call.add(track / "interface-name", call.value(), Starts::entry);
    if (call.in_whole_subtree()) return 0;
    if (!call.value()) {
        if (!call.is_delete()) return call.refuse_own_node(YFW_MAP_ERR_LIST_KEY);
        // Added interfaces have replaced the old ones already.
        return Siblings::writes("track-interface") ? 0 : call.write(tracks_of(family));
    }

    call.write(track, {}, Starts::entry);
    call.write(track / "interface-name", call.value(), Starts::entry);
    if (call.is_delete()) return 0;
    const Text decrement = call.sibling_value(family.vrrp_group / "interface-tracking/config", "priority-decrement");
    call.add(track / "enable");
    return call.add(track / "priority-decrement", decrement ? decrement : kDefaultDecrement);
}

// In an edit each tracked interface writes the decrement, so this `config` leaf has only its read to do, as a state
// leaf has.
werrno map_decrement(Call& call, const Family& family) {
    return state_leaf(call, track_of(family) / "priority-decrement");
}

}  // namespace

YMAP_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv4_vrrpgroup_interfacetracking) {
    return map_tracking(call, kIpv4);
}
YMAP_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv6_vrrpgroup_interfacetracking) {
    return map_tracking(call, kIpv6);
}

YMAP_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv4_interfacetracking_config) {
    return map_tracking_config(call, kIpv4);
}
YMAP_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv6_interfacetracking_config) {
    return map_tracking_config(call, kIpv6);
}

YMAP_WEAK_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_config_trackinterface) {
    return map_tracked_interface(call, kIpv4);
}
YMAP_WEAK_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv6_config_trackinterface) {
    return map_tracked_interface(call, kIpv6);
}

YMAP_WEAK_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_config_prioritydecrement) {
    return map_decrement(call, kIpv4);
}
YMAP_WEAK_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv6_config_prioritydecrement) {
    return map_decrement(call, kIpv6);
}

}  // namespace ifip::to_native
