// The leaves of a VRRP group whose native form differs in meaning or unit.
#include "core/vrrp_units.h"
#include "to_native/call.h"

namespace ifip::to_native {
namespace {

// One native leaf serves `preempt` and `preempt-delay`: it is 0 for no preemption, absent for preemption at
// once, and else the delay. When a request names both, "false" wins, then the delay. "true" removes the leaf, since
// a router refuses to delete one that is absent, as it is in a new group; a delete that the client asks for stays
// one.
werrno map_preempt(Call& call, const Family& family) {
    const Path leaf = family.virtual_router / "preempt";
    if (call.is_read()) return call.add(leaf);
    if (!call.is_delete()) {
        if (!call.value()) return 0;
        if (call.value() == "false") return call.write(leaf, "0");
        if (call.value() != "true") return call.refuse_boolean();
    }
    if (call.sibling_value(family.vrrp_group / "config", "preempt-delay")) return 0;
    return call.is_delete() ? call.write(leaf) : call.write_as(WIDL_YFW_EDIT_OPER_REMOVE, leaf);
}

werrno map_preempt_delay(Call& call, const Family& family) {
    const Path leaf = family.virtual_router / "preempt";
    if (call.is_read()) return call.add(leaf);
    if (call.sibling_value(family.vrrp_group / "config", "preempt") == "false") return 0;
    if (call.is_delete()) return call.write(leaf);
    if (parse_number(call.value()) == 0U) return call.write_as(WIDL_YFW_EDIT_OPER_REMOVE, leaf);
    return call.write(leaf, call.value());
}

// The native leaf is a marker that switches accept mode off, so "true" removes it.
werrno map_accept_mode(Call& call, const Family& family) {
    const Path leaf = family.virtual_router / "accept-mode-disable";
    if (call.is_read()) return call.add(leaf, call.value());
    if (call.is_delete() || call.value() == "false") return call.write(leaf);
    if (call.value() == "true") return call.write_as(WIDL_YFW_EDIT_OPER_REMOVE, leaf);
    return call.value() ? call.refuse_boolean() : 0;
}

werrno request_interval(Call& call, const Family& family) {
    return call.is_read() ? call.add(family.virtual_router / "timer/advertisement-time-in-msec") : 0;
}

werrno map_interval(Call& call, const Family& family) {
    if (call.is_read()) return request_interval(call, family);
    const Path timer = family.virtual_router / "timer";
    if (call.is_delete()) return call.write(timer);

    const auto centiseconds = parse_number(call.value());
    if (!centiseconds) return call.refuse_own_node(YFW_MAP_ERR_INVALID_ARGS);
    call.write(timer / "advertisement-time-in-msec", DecimalText(*centiseconds * kMillisecondsPerCentisecond).get());
    return call.write(timer / "forced");
}

}  // namespace

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv4_config_preempt) { return map_preempt(call, kIpv4); }
YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv6_config_preempt) { return map_preempt(call, kIpv6); }

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv4_config_preemptdelay) {
    return map_preempt_delay(call, kIpv4);
}
YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv6_config_preemptdelay) {
    return map_preempt_delay(call, kIpv6);
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_config_acceptmode) { return map_accept_mode(call, kIpv4); }
YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv6_config_acceptmode) { return map_accept_mode(call, kIpv6); }

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv4_config_advertisementinterval) {
    return map_interval(call, kIpv4);
}
YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv6_config_advertisementinterval) {
    return map_interval(call, kIpv6);
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv4_state_advertisementinterval) {
    return request_interval(call, kIpv4);
}
YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv6_state_advertisementinterval) {
    return request_interval(call, kIpv6);
}

}  // namespace ifip::to_native
