// The single leaves of a subinterface, which no list rule has anchored. SLAAC always locates the subinterface itself,
// the leaves of a family's `config` do so for a port, and router advertisement relies on the host's anchor.
#include "to_openconfig/find_or_create.h"
#include "to_openconfig/templates.h"

namespace ifip::to_openconfig {

YMAP_EXPORT yfw_map_handler ymap_zo_ocifip_vexorrukzqifmgrcfg_subinterface_index;

namespace {

constexpr Path kRouterAdvertisement = kIpv6.ip / "router-advertisement";

werrno map_setting(Call& call, const Family& family, const char* leaf, Text value) {
    anchor_at_subinterface(call);
    const TrimPath trim(call, openconfig::kSubinterface);
    return call.add_config_and_state(family.ip, leaf, value);
}

// `ipv6` is added on its own, or it would be made in the namespace of the leaf.
void add_slaac_leaf(Call& call, const char* leaf) {
    call.add(kIpv6.ip);
    call.add(kIpv6.ip.in(YFW_NS_OPENCONFIG_IF_IP_EXT) / leaf, "true");
}

}  // namespace

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4iocfg_leaf_lvla_ipv4network_mtu) {
    return map_setting(call, kIpv4, "mtu", call.value());
}
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6macfg_leaf_lvla_ipv6network_mtu) {
    return map_setting(call, kIpv6, "mtu", call.value());
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6macfg_leaf_lvla_ipv6network_autoconfiguration_enable) {
    return map_setting(call, kIpv6, "enabled", "true");
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6ndcfg_leaf_lvla_ipv6neighbor_dadattempts) {
    return map_setting(call, kIpv6, "dup-addr-detect-transmits", call.value());
}

YMAP_RULE(ymap_zo_ipv6_router_advertisement_interval) {
    return config_and_state(call, kRouterAdvertisement, "interval");
}
YMAP_RULE(ymap_zo_ipv6_router_advertisement_lifetime) {
    return config_and_state(call, kRouterAdvertisement, "lifetime");
}

YMAP_RULE(ymap_zq_2_oc_v6_auto_conf) {
    const SplitName name(call.request_ctx().current_ifname);
    if (find_interface(call, name).entry == nullptr && add_interface(call, name) == nullptr) return call.failure();
    call.note(ymap_zo_ocifip_vexorrukzqifmgrcfg_subinterface_index(call.ctx(), &call.node(), call.out()));

    if (call.reads_config()) add_slaac_leaf(call, "autoconf/config/create-global-addresses");
    if (call.reads_state()) add_slaac_leaf(call, "autoconf/state/create-global-addresses");
    return call.failure();
}

}  // namespace ifip::to_openconfig
