// The leaves of a configured virtual router. In this module IPv6 comes first, so `lvla` is the IPv6 twin.
#include "core/vrrp_units.h"
#include "to_openconfig/templates.h"

namespace ifip::to_openconfig {
namespace {

// The id is the key of the group, so it is added directly in the entry as well as in its `config`
// and `state`.
werrno map_id(Call& call, const Family& family) {
    call.add(family.vrrp_group / "virtual-router-id", call.value());
    return config_and_state(call, family.vrrp_group, "virtual-router-id");
}

// Converts milliseconds to centiseconds by integer division: 1000 becomes 100, 1005 also becomes
// 100, and anything below 10 becomes 0. A value that is no number is an error here, whereas the
// preempt rule ignores one.
werrno map_interval(Call& call, const Family& family) {
    const auto milliseconds = parse_number<std::uint64_t>(call.value());
    if (!milliseconds) return YFW_MAP_ERR_NO_SUBTREE;
    const DecimalText centiseconds(*milliseconds / kMillisecondsPerCentisecond);
    return call.add_config_and_state(family.vrrp_group, "advertisement-interval", centiseconds.get());
}

// The native leaf is the delay, and 0 means no preemption. One that is no number says neither.
werrno map_preempt(Call& call, const Family& family) {
    const auto delay = parse_number<std::uint64_t>(call.value());
    if (!delay) return 0;
    // A delay of 30 gives `preempt` "true" and `preempt-delay` 30. A delay of 0 gives `preempt`
    // "false" and no delay leaf. Both are added as configuration only.
    call.add_config(family.vrrp_group, "preempt", *delay != 0 ? "true" : "false");
    return *delay != 0 ? call.add_config(family.vrrp_group, "preempt-delay", call.value()) : 0;
}

// An empty leaf that is present has the empty text for its value.
werrno map_accept_mode(Call& call, const Family& family) {
    // The native leaf switches accept mode off, so the result is inverted: a value that is
    // present, even an empty one, gives "false", and only a null value gives "true".
    return call.add_config(family.vrrp_group, "accept-mode", call.value() ? "false" : "true");
}

// Goes through the list form of the helper, which starts an entry for each value, so that several
// addresses can stand side by side in one leaf-list.
werrno map_virtual_address(Call& call, const Family& family) {
    return config_and_state_list(call, family.vrrp_group, "virtual-address");
}

// All entries share one `config`, so the delete of one belongs on its own value, and its decrement counts no more.
werrno map_track(Call& call, const Family& family) {
    const Path tracking = family.vrrp_group / "interface-tracking";
    call.add(tracking / "config");
    // Unless this is a delete, the shared `config` is all that is needed here, and success lets
    // the track's own leaves be mapped next.
    if (!call.is_delete()) return 0;
    // The interface name is read from the children of this node, because the skip below keeps
    // their own rules from running. It becomes the value of the `track-interface` entry that the
    // delete applies to.
    if (const Text name = child_value(call.node(), "interface-name")) {
        if (call.reads_config()) call.start_entry(tracking / "config/track-interface", name);
        if (call.reads_state()) call.start_entry(tracking / "state/track-interface", name);
    }
    // Returned for every delete, even one without an interface name, so that the decrement is not
    // mapped.
    return YFW_MAP_SKIP_ENTRY;
}

}  // namespace

// Adds an empty `vrrp` only when the native container has no virtual routers. Otherwise the rules
// for the routers build it.
YMAP_CONTAINER_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_cont_lvla_vrrp_version3_virtualrouters) {
    return empty_container(call, kIpv6.address / "vrrp");
}
YMAP_CONTAINER_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_cont_lvlb_vrrp_version3_virtualrouters) {
    return empty_container(call, kIpv4.address / "vrrp");
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_leaf_lvla_vrrp_virtualrouter_vrid) { return map_id(call, kIpv6); }
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_leaf_lvlb_vrrp_virtualrouter_vrid) { return map_id(call, kIpv4); }

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_man_leaf_lvla_vrrp_timer_advertisementtimeinmsec) {
    return map_interval(call, kIpv6);
}
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_man_leaf_lvlb_vrrp_timer_advertisementtimeinmsec) {
    return map_interval(call, kIpv4);
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_man_leaf_lvla_vrrp_virtualrouter_preempt) {
    return map_preempt(call, kIpv6);
}
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_man_leaf_lvlb_vrrp_virtualrouter_preempt) {
    return map_preempt(call, kIpv4);
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_leaf_lvla_vrrp_virtualrouter_acceptmodedisable) {
    return map_accept_mode(call, kIpv6);
}
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_leaf_lvlb_vrrp_virtualrouter_acceptmodedisable) {
    return map_accept_mode(call, kIpv4);
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_man_leaf_lvla_vrrp_globalipv6address_ipaddress) {
    return map_virtual_address(call, kIpv6);
}
// The primary and the secondary IPv4 addresses go to the same `virtual-address` list, where
// nothing marks which of them was the primary.
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_man_leaf_lvla_vrrp_virtualrouter_primaryipv4address) {
    return map_virtual_address(call, kIpv4);
}
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_leaf_lvla_vrrp_secondaryipv4address_ipaddress) {
    return map_virtual_address(call, kIpv4);
}

// The link-local address has a leaf of its own, so it uses the helper for a single value and not
// the one for a list.
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_man_leaf_lvla_vrrp_linklocalipv6address_ipaddress) {
    return config_and_state(call, kIpv6.vrrp_group, "virtual-link-local");
}

YMAP_WEAK_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_list_lvla_vrrp_tracks_track) { return map_track(call, kIpv6); }
YMAP_WEAK_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_list_lvlb_vrrp_tracks_track) { return map_track(call, kIpv4); }

}  // namespace ifip::to_openconfig
