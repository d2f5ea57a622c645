// The IPv4 interface bags.
#include "bags/family.h"
#include "bags/opaque.h"
#include "bags/records.h"

namespace ifip {

constexpr BagFamily kFamily{.library = "libipv4_ma_oper_interface_bags.so", .major_version = 4, .minor_version = 2};

constexpr BagField kAclNameFields[] = {{"", "s", 0}};
constexpr BagType kAclName{42, sizeof(const char*), kAclNameFields};

constexpr BagField kMulticastGroupFields[] = {
    BAG_FIELD(ipv4_multicast_group, GroupAddress, "N"),
};
constexpr BagType kMulticastGroup{44, sizeof(ipv4_multicast_group), kMulticastGroupFields};

constexpr BagField kSecondaryAddressFields[] = {
    BAG_FIELD(ipv4_secondary_address, Address, "N"),
    BAG_FIELD(ipv4_secondary_address, PrefixLength, "D"),
    BAG_FIELD(ipv4_secondary_address, RouteTag, "D"),
    BAG_FIELD(ipv4_secondary_address, Algorithm, "D"),
};
constexpr BagType kSecondaryAddress{45, sizeof(ipv4_secondary_address), kSecondaryAddressFields};

constexpr BagField kAclFields[] = {
    BAG_FIELD(ipv4_acl_config, Inbound, "s"),
    BAG_FIELD(ipv4_acl_config, Outbound, "s"),
    BAG_FIELD(ipv4_acl_config, CommonInBound, "s"),
    BAG_FIELD(ipv4_acl_config, CommonOutBound, "s"),
};
constexpr BagType kAcl{46, sizeof(ipv4_acl_config), kAclFields};

constexpr BagField kMultiAclFields[] = {
    BAG_FIELD(multi_acl_config, inbound, "5A($42)"),
    BAG_FIELD(multi_acl_config, outbound, "5A($42)"),
    BAG_FIELD(multi_acl_config, common, "5A($42)"),
};
constexpr BagType kMultiAcl{47, sizeof(multi_acl_config), kMultiAclFields};

constexpr BagField kHelperAddressesFields[] = {
    BAG_FIELD(ipv4_helper_addresses, AddressArray, "a(N)"),
};
constexpr BagType kHelperAddresses{48, sizeof(ipv4_helper_addresses), kHelperAddressesFields};

constexpr BagField kRpfFields[] = {
    BAG_FIELD(ipv4_rpf_config, Enable, "b"),
    BAG_FIELD(ipv4_rpf_config, AllowDefaultRoute, "b"),
    BAG_FIELD(ipv4_rpf_config, AllowSelfPing, "b"),
    BAG_FIELD(ipv4_rpf_config, Mode, "[rpf_mode]e"),
};
constexpr BagType kRpf{49, sizeof(ipv4_rpf_config), kRpfFields};

constexpr BagField kBgpPaDirectionFields[] = {
    BAG_FIELD(ipv4_bgp_pa_direction, Enable, "b"),
    BAG_FIELD(ipv4_bgp_pa_direction, Source, "b"),
    BAG_FIELD(ipv4_bgp_pa_direction, Destination, "b"),
};
constexpr BagType kBgpPaDirection{50, sizeof(ipv4_bgp_pa_direction), kBgpPaDirectionFields};

constexpr BagField kBgpPaFields[] = {
    BAG_FIELD(ipv4_bgp_pa_config, Input, "$50"),
    BAG_FIELD(ipv4_bgp_pa_config, Output, "$50"),
};
constexpr BagType kBgpPa{51, sizeof(ipv4_bgp_pa_config), kBgpPaFields};

constexpr BagField kInterfaceDetailFields[] = {
    BAG_FIELD(ipv4_if_detail, PrimaryAddress, "N"),
    BAG_FIELD(ipv4_if_detail, VRF_ID, "D"),
    BAG_FIELD(ipv4_if_detail, TableID, "PD"),
    BAG_FIELD(ipv4_if_detail, VRFName, "Ps"),
    BAG_FIELD(ipv4_if_detail, LineState, "[ipv4_ma_oper_line_state_type]e"),
    BAG_FIELD(ipv4_if_detail, PrefixLength, "D"),
    BAG_FIELD(ipv4_if_detail, RouteTag, "D"),
    BAG_FIELD(ipv4_if_detail, Algorithm, "D"),
    BAG_FIELD(ipv4_if_detail, MulticastGroups, "a($44)"),
    BAG_FIELD(ipv4_if_detail, MTU, "D"),
    BAG_FIELD(ipv4_if_detail, Unreachable, "b"),
    BAG_FIELD(ipv4_if_detail, Redirect, "b"),
    BAG_FIELD(ipv4_if_detail, DirectBroadcast, "b"),
    BAG_FIELD(ipv4_if_detail, MaskReply, "b"),
    BAG_FIELD(ipv4_if_detail, RG_IDExists, "b"),
    BAG_FIELD(ipv4_if_detail, mLACPActive, "b"),
    BAG_FIELD(ipv4_if_detail, UnnumberedInterfaceName, "s"),
    BAG_FIELD(ipv4_if_detail, NextUnnumberedInterfaceName, "s"),
    BAG_FIELD(ipv4_if_detail, SecondaryAddress, "a($45)"),
    BAG_FIELD(ipv4_if_detail, ProxyARPDisabled, "b"),
    BAG_FIELD(ipv4_if_detail, ACL, "$46"),
    BAG_FIELD(ipv4_if_detail, MultiACL, "$47"),
    BAG_FIELD(ipv4_if_detail, HelperAddress, "p($48)"),
    BAG_FIELD(ipv4_if_detail, RPF, "$49"),
    BAG_FIELD(ipv4_if_detail, BGP_PA, "$51"),
    BAG_FIELD(ipv4_if_detail, FLOW_TAG_SRC, "b"),
    BAG_FIELD(ipv4_if_detail, FLOW_TAG_DST, "b"),
    BAG_FIELD(ipv4_if_detail, ConfigFlags, "I"),
    BAG_FIELD(ipv4_if_detail, OperFlags, "H"),
    BAG_FIELD(ipv4_if_detail, ArmFlags, "I"),
    BAG_FIELD(ipv4_if_detail, StateRecvdFrmIM, "[ipv4_ma_oper_line_state_type]e"),
    BAG_FIELD(ipv4_if_detail, CflctAddress, "N"),
    BAG_FIELD(ipv4_if_detail, ClientType, "[ipv4_ma_oper_config_type]e"),
    BAG_FIELD(ipv4_if_detail, IsOrEvent, "b"),
    BAG_FIELD(ipv4_if_detail, OrImState, "[im_state_type_]e"),
    BAG_FIELD(ipv4_if_detail, OrImStateRcvd, "[im_state_type_]e"),
    BAG_FIELD(ipv4_if_detail, OrImStateConstraint, "[im_state_type_]e"),
    BAG_FIELD(ipv4_if_detail, IdbPointer, "H"),
    BAG_FIELD(ipv4_if_detail, SubGWAddress, "N"),
    BAG_FIELD(ipv4_if_detail, GWPrefixLength, "D"),
    BAG_FIELD(ipv4_if_detail, GWAddressRcvd, "b"),
};
constexpr BagType kInterfaceDetail{52, sizeof(ipv4_if_detail), kInterfaceDetailFields};

// Name, top type, nested types. A placeholder is kOpaque<number, size, fields>.
#define IPV4_BAGS(BAG)                                                                                                 \
    BAG(ipv4_if_brief, kOpaque<43, 24, 4>)                                                                             \
    BAG(multi_acl_config, kMultiAcl, kAclName)                                                                         \
    BAG(ipv4_if_detail, kInterfaceDetail, kAclName, kMulticastGroup, kSecondaryAddress, kAcl, kMultiAcl,               \
        kHelperAddresses, kRpf, kBgpPaDirection, kBgpPa)                                                               \
    BAG(ipv4_if_summary, kOpaque<54, 52, 5>, kOpaque<53, 12>)                                                          \
    BAG(ipv4_ma_oc_if_summary, kOpaque<56, 56, 5>, kOpaque<1, 48>, kOpaque<2, 24>, kSecondaryAddress, kOpaque<55, 64>) \
    BAG(ipv4_ma_oc_client_summary, kOpaque<57, 40, 4>, kOpaque<1, 48>, kOpaque<2, 24>)

YMAP_BAG_FAMILY(bag_register_all_ipv4_ma_oper_interface_bags, IPV4_BAGS)

}  // namespace ifip
