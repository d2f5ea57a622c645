// The places in both sets of models that more than one topic needs.
#pragma once

#include "core/path.h"
#include "platform/ip_address.h"

namespace ifip {

namespace native {

inline constexpr Path kInterfaceConfiguration{YFW_NS_NATIVE("Vexor-RUK-ZQ-ifmgr-cfg"),
                                              "/interface-configurations/interface-configuration"};
inline constexpr Path kIpv4Network =
    kInterfaceConfiguration.in(YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv4-io-cfg")) / "ipv4-network";
inline constexpr Path kIpv6Network =
    kInterfaceConfiguration.in(YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv6-ma-cfg")) / "ipv6-network";
inline constexpr Path kRegularAddresses = kIpv6Network / "addresses/regular-addresses";
inline constexpr Path kRegularAddress = kRegularAddresses / "regular-address";
inline constexpr Path kIpv6Node{YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv6-ma-oper"), "/ipv6-network/nodes/node"};
inline constexpr Path kIpv6Detail = kIpv6Node / "interface-data/vrfs/vrf/details/detail";

inline constexpr Path kArpVrf{YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv4-arp-cfg"), "/arpgmp/vrf"};
inline constexpr Path kStaticArpEntry = kArpVrf / "entries/entry";
inline constexpr Path kArpNode{YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv4-arp-oper"), "/arp/nodes/node"};
inline constexpr Path kArpEntry = kArpNode / "entries/entry";

inline constexpr Path kStaticNeighbors{YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv6-nd-cfg"), "/ipv6-neighbor/neighbors"};
inline constexpr Path kStaticNeighbor = kStaticNeighbors / "neighbor";
inline constexpr Path kDiscoveryNode{YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv6-nd-oper"), "/ipv6-node-discovery/nodes/node"};
inline constexpr Path kNeighborInterface = kDiscoveryNode / "neighbor-interfaces/neighbor-interface";
inline constexpr Path kHostAddress = kNeighborInterface / "host-addresses/host-address";

inline constexpr Path kVrrpInterface{YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv4-vrrp-cfg"), "/vrrp/interfaces/interface"};
inline constexpr Path kVrrpState{YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv4-vrrp-oper"), "/vrrp"};

}  // namespace native

namespace openconfig {

inline constexpr Path kInterface{YFW_NS_OPENCONFIG_INTERFACES, "/interfaces/interface"};
inline constexpr Path kSubinterface = kInterface / "subinterfaces/subinterface";

}  // namespace openconfig

// All that tells the IPv4 and IPv6 twins of a rule apart.
struct Family {
    constexpr Family(int address_family, const char* family_tag) : number(address_family), tag(family_tag) {}

    int number;
    const char* tag;

    Path ip = openconfig::kSubinterface.in(YFW_NS_OPENCONFIG_IF_IP) / tag;
    Path address = ip / "addresses/address";
    Path neighbor = ip / "neighbors/neighbor";
    Path vrrp_group = address / "vrrp/vrrp-group";
    Path tunnel_address = openconfig::kInterface.in(YFW_NS_OPENCONFIG_IF_TUNNEL) / "tunnel" / tag / "addresses/address";

    Path virtual_routers = native::kVrrpInterface / tag / "version3/virtual-routers";
    Path virtual_router = virtual_routers / "virtual-router";
    Path running_routers = native::kVrrpState / tag / "virtual-routers";
    Path running_router = running_routers / "virtual-router";
};

inline constexpr Family kIpv4{ZQ_AF_INET, "ipv4"};
inline constexpr Family kIpv6{ZQ_AF_INET6, "ipv6"};

}  // namespace ifip
