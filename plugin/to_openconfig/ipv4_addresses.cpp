// The primary, the secondaries and an address learnt by DHCP all become entries of one list.
#include "core/ipv4.h"
#include "live/dhcp_lease.h"
#include "to_openconfig/find_or_create.h"
#include "to_openconfig/templates.h"

namespace ifip::to_openconfig {
namespace {

std::optional<DecimalText> prefix_length_of_netmask(const Call& call) {
    Ipv4Address netmask = 0;
    if (call.value() && zq_inet_aton(call.value().get(), &netmask)) return DecimalText(ipv4_mask2prefixlen(netmask));
    YMAP_ERROR(call, "Netmask '%s' is not an IPv4 address", call.value().or_empty());
    return std::nullopt;
}

werrno add_learnt_address(Call& call, const live::Lease& lease) {
    const char* const address = inet_ntoa_r(lease.address);
    call.add(kIpv4.address, {}, Starts::entry);
    call.add(kIpv4.address / "ip", address);
    call.add_state(kIpv4.address, "ip", address);
    call.add_state(kIpv4.address, "prefix-length", DecimalText(lease.prefix_length).get());
    return call.add_state(kIpv4.address, "origin", "DYNAMIC");
}

}  // namespace

YMAP_CONTAINER_RULE(ymap_zo_ocifip_vexorrukzqipv4iocfg_cont_lvla_ipv4network_addresses) {
    anchor_at_subinterface(call);
    // The context has one trim path, which an earlier rule may have left set. Setting and releasing one at once
    // leaves none, without releasing what may not be there. The rules below rely on that.
    const TrimPath in_place_of_any_left_over(call, openconfig::kSubinterface);
    return call.failure();
}

YMAP_CONTAINER_RULE(ymap_zo_ocifip_vexorrukzqipv4iocfg_cont_lvla_ipv4network_addresses_primary) {
    return list_entry(call, kIpv4.address);
}

// The primary's state comes from the private model.
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4iocfg_leaf_lvla_ipv4network_primary_address) {
    const bool tunnel = is_tunnel(call.configured_interface());
    call.add(kIpv4.address / "ip", call.value());
    if (tunnel) call.add(kIpv4.tunnel_address / "ip", call.value());
    call.add_config(kIpv4.address, "ip", call.value());
    return tunnel ? call.add_config(kIpv4.tunnel_address, "ip", call.value()) : 0;
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4iocfg_leaf_lvla_ipv4network_primary_netmask) {
    const bool tunnel = is_tunnel(call.configured_interface());
    const std::optional<DecimalText> length = prefix_length_of_netmask(call);
    if (!length) return 0;
    call.add_config(kIpv4.address, "prefix-length", length->get());
    return tunnel ? call.add_config(kIpv4.tunnel_address, "prefix-length", length->get()) : 0;
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4iocfg_leaf_lvla_ipv4network_secondary_address) {
    call.add(kIpv4.address / "ip", call.value());
    return config_and_state(call, kIpv4.address, "ip");
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4iocfg_leaf_lvla_ipv4network_secondary_netmask) {
    if (const std::optional<DecimalText> length = prefix_length_of_netmask(call)) {
        call.add_config_and_state(kIpv4.address, "prefix-length", length->get());
    }
    return call.add_state(kIpv4.address, "origin", "STATIC");
}

YMAP_RULE(ymap_zq_2_oc_v4_dhcpclient) {
    const Text name = call.configured_interface();
    const std::optional<live::Lease> lease = name ? live::find_dhcp_lease(call, name.get()) : std::nullopt;
    if (!lease) call.omit_end_trace();

    call.add_config_and_state(kIpv4.ip, "dhcp-client", "true");
    return call.reads_state() && lease && lease->prefix_length != 0 ? add_learnt_address(call, *lease) : 0;
}

// Locates nothing: it relies on whatever entry its caller has anchored.
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4iooper_leaf_lvla_ipv4network_detail_prefixlength) {
    call.add(kIpv4.address / "state/prefix-length", call.value());
    return call.add(kIpv4.address / "state/origin", "STATIC");
}

}  // namespace ifip::to_openconfig
