// Reads of origin, status and counters that need more than one template gives.
#include "to_native/ipv4_primary.h"
#include "to_native/node_selection.h"
#include "to_native/templates.h"

namespace ifip::to_native {

YMAP_DECLARE yfw_map_handler ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_state_prefixlength;

namespace {

// Counters are read from the private models; these rules remain for hosts that call them by name.
werrno request_counter(Call& call, const char* counter) {
    constexpr Path kProtocol{YFW_NS_NATIVE("Vexor-RUK-ZQ-infra-statsd-oper"),
                             "/infra-statistics/interfaces/interface/cache/protocols/protocol"};
    if (!call.is_read() || Text(call.request_ctx().current_subif_index).is_blank()) return 0;
    return call.add(kProtocol / counter);
}

werrno request_ipv6_address_state(Call& call, Text state) {
    if (!call.is_read()) return 0;
    const FullName name = call.full_name();
    request_node(call, native::kIpv6Node, name, "IPv6-MAP");
    call.add(native::kIpv6Detail / "interface-name", name.data());
    call.add(native::kIpv6Detail / "address/address");
    call.add(native::kIpv6Detail / "address/prefix-length");
    return call.add(native::kIpv6Detail / "address/address-state", state);
}

}  // namespace

// An address's origin has no native leaf. It comes with a lease, with a secondary's netmask, and with the prefix
// length of the private model.
YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv4_state_origin) {
    if (!call.is_read()) return 0;
    call.add(kIpv4Addresses / "dhcp");
    call.add(kSecondary / "netmask");

    Node selection = call.node();
    yfw_datatree_clear_value(&selection);  // an origin to match is no prefix length to match
    return ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_state_prefixlength(call.ctx(), &selection, call.out());
}

// It comes with the status, which a read of the whole subtree asks for anyway.
YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv6_state_origin) {
    return call.in_whole_subtree() ? 0 : request_ipv6_address_state(call, {});
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvlb_ipv4_state_origin) {
    return state_leaf(call, native::kArpEntry / "state");
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv6_state_status) {
    return request_ipv6_address_state(call, call.value());
}

YMAP_RULE(ymap_oc_2_zq_v4_in_pkts_stats) { return request_counter(call, "packets-received"); }
YMAP_RULE(ymap_oc_2_zq_v4_in_octets_stats) { return request_counter(call, "bytes-received"); }
YMAP_RULE(ymap_oc_2_zq_v4_out_pkts_stats) { return request_counter(call, "packets-sent"); }
YMAP_RULE(ymap_oc_2_zq_v4_out_octets_stats) { return request_counter(call, "bytes-sent"); }
YMAP_RULE(ymap_oc_2_zq_v6_in_pkts_stats) { return request_counter(call, "packets-received"); }
YMAP_RULE(ymap_oc_2_zq_v6_in_octets_stats) { return request_counter(call, "bytes-received"); }
YMAP_RULE(ymap_oc_2_zq_v6_out_pkts_stats) { return request_counter(call, "packets-sent"); }
YMAP_RULE(ymap_oc_2_zq_v6_out_octets_stats) { return request_counter(call, "bytes-sent"); }

}  // namespace ifip::to_native
