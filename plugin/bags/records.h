// Records as bag_decode fills them. Members carry the names of the bags' fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/export.h"
#include "platform/bag.h"

YMAP_EXPORT const bag_descriptor arp_gmp_config_entry_bag;
YMAP_EXPORT const bag_descriptor ipv4_if_detail_bag;
YMAP_EXPORT const bag_descriptor vrrp_vrouter_info_bag;

// NOLINTBEGIN(modernize-avoid-c-arrays, readability-magic-numbers, clang-analyzer-optin.performance.Padding)
namespace ifip {

using BagBool = std::uint32_t;
using BagEnum = std::uint32_t;
using BagIpv4Address = std::uint32_t;  // network byte order

struct alignas(std::uint64_t) BagIpv6Address {
    std::uint8_t bytes[16];
};

template <typename Element>
struct BagArray {
    std::uint32_t count;
    const Element* data;

    std::span<const Element> elements() const { return {data, count}; }
};

// A static ARP entry.

struct arp_gmp_config_entry {
    BagIpv4Address IPAddress;
    std::uint8_t HardwareAddress[6];
    BagEnum EncapsulationType;
    BagEnum EntryType;
    const char* InterfaceName;
};

static_assert(sizeof(arp_gmp_config_entry) == 32);
static_assert(offsetof(arp_gmp_config_entry, EncapsulationType) == 12);
static_assert(offsetof(arp_gmp_config_entry, InterfaceName) == 24);

// The IPv4 state of an interface.

struct ipv4_multicast_group {
    BagIpv4Address GroupAddress;
};

struct ipv4_secondary_address {
    BagIpv4Address Address;
    std::uint32_t PrefixLength;
    std::uint32_t RouteTag;
    std::uint32_t Algorithm;
};

struct ipv4_acl_config {
    const char* Inbound;
    const char* Outbound;
    const char* CommonInBound;
    const char* CommonOutBound;
};

struct multi_acl_config {
    const char* inbound[5];
    const char* outbound[5];
    const char* common[5];
};

struct ipv4_helper_addresses {
    BagArray<BagIpv4Address> AddressArray;
};

struct ipv4_rpf_config {
    BagBool Enable;
    BagBool AllowDefaultRoute;
    BagBool AllowSelfPing;
    BagEnum Mode;
};

struct ipv4_bgp_pa_direction {
    BagBool Enable;
    BagBool Source;
    BagBool Destination;
};

struct ipv4_bgp_pa_config {
    ipv4_bgp_pa_direction Input;
    ipv4_bgp_pa_direction Output;
};

struct ipv4_if_detail {
    BagIpv4Address PrimaryAddress;
    std::uint32_t VRF_ID;
    std::uint32_t TableID;
    const char* VRFName;
    BagEnum LineState;
    std::uint32_t PrefixLength;
    std::uint32_t RouteTag;
    std::uint32_t Algorithm;
    BagArray<ipv4_multicast_group> MulticastGroups;
    std::uint32_t MTU;
    BagBool Unreachable;
    BagBool Redirect;
    BagBool DirectBroadcast;
    BagBool MaskReply;
    BagBool RG_IDExists;
    BagBool mLACPActive;
    const char* UnnumberedInterfaceName;
    const char* NextUnnumberedInterfaceName;
    BagArray<ipv4_secondary_address> SecondaryAddress;
    BagBool ProxyARPDisabled;
    ipv4_acl_config ACL;
    multi_acl_config MultiACL;
    const ipv4_helper_addresses* HelperAddress;
    ipv4_rpf_config RPF;
    ipv4_bgp_pa_config BGP_PA;
    BagBool FLOW_TAG_SRC;
    BagBool FLOW_TAG_DST;
    std::uint16_t ConfigFlags;
    std::uint64_t OperFlags;
    std::uint16_t ArmFlags;
    BagEnum StateRecvdFrmIM;
    BagIpv4Address CflctAddress;
    BagEnum ClientType;
    BagBool IsOrEvent;
    BagEnum OrImState;
    BagEnum OrImStateRcvd;
    BagEnum OrImStateConstraint;
    std::uint64_t IdbPointer;
    BagIpv4Address SubGWAddress;
    std::uint32_t GWPrefixLength;
    BagBool GWAddressRcvd;
};

static_assert(sizeof(ipv4_if_detail) == 408);
static_assert(offsetof(ipv4_if_detail, PrimaryAddress) == 0);
static_assert(offsetof(ipv4_if_detail, PrefixLength) == 28);
static_assert(offsetof(ipv4_if_detail, MulticastGroups) == 40);
static_assert(offsetof(ipv4_if_detail, SecondaryAddress) == 104);
static_assert(offsetof(ipv4_if_detail, HelperAddress) == 280);
static_assert(offsetof(ipv4_if_detail, OperFlags) == 344);
static_assert(offsetof(ipv4_if_detail, GWAddressRcvd) == 400);

// The state of a virtual router.

struct vrrp_ipv6_address {
    BagIpv6Address IPV6Address;
};

struct vrrp_bag_timestamp {
    std::uint32_t Seconds;
    std::uint32_t Nanoseconds;
};

struct vrrp_state_change_info {
    BagEnum OldState;
    BagEnum NewState;
    BagEnum Reason;
    vrrp_bag_timestamp Time;
};

struct vrrp_trackitem_info {
    std::uint32_t Interface;
    std::uint32_t VirtualRouterID;
    std::uint16_t TrackedItemType;
    char TrackedItemIndex[32];
    std::uint8_t State;
    std::uint8_t Priority;
};

struct vrrp_vrouter_info {
    std::uint32_t Interface;
    const char* InterfaceName;
    std::uint32_t VirtualRouterID;
    std::uint8_t Version;
    BagEnum AddressFamily;
    char SessionName[16];
    std::uint32_t Slaves;
    BagBool IsSlave;
    char FollowedSessionName[16];
    std::uint8_t SecondaryAddressCount;
    std::uint8_t OperationalAddressCount;
    BagArray<BagIpv4Address> OperationalAddressList;
    BagIpv4Address PrimaryVirtualIP;
    BagArray<vrrp_ipv6_address> IPv6OperationalAddressList;
    std::uint8_t ConfiguredDownAddressCount;
    BagArray<BagIpv4Address> IPv4ConfiguredDownAddressList;
    BagArray<vrrp_ipv6_address> IPv6ConfiguredDownAddressList;
    BagIpv6Address VirtualLinklocalIPv6Address;
    BagEnum PrimaryState;
    BagIpv4Address MasterIPAddress;
    BagIpv6Address MasterIPv6Address;
    std::uint8_t MasterPriority;
    BagEnum VRRPState;
    BagEnum AuthenticationType;
    const char* AuthenticationString;
    std::uint32_t ConfiguredAdvertizeTime;
    std::uint32_t OperAdvertizeTime;
    std::uint32_t MinDelayTime;
    std::uint32_t ReloadDelayTime;
    BagBool DelayTimerFlag;
    std::uint32_t DelayTimerSecs;
    std::uint32_t DelayTimerMsecs;
    BagBool AuthenticationFlag;
    BagBool ForceTimerFlag;
    BagBool PreemptFlag;
    BagBool IPAddressOwnerFlag;
    BagBool IsAcceptMode;
    std::uint16_t PreemptDelayTime;
    std::uint8_t ConfiguredPriority;
    std::uint8_t OperationalPriority;
    std::uint32_t PriorityDecrement;
    std::uint32_t TrackedInterfaceCount;
    std::uint32_t TrackedInterfaceUpCount;
    std::uint32_t TrackedItemCount;
    std::uint32_t TrackedItemUpCount;
    BagArray<vrrp_trackitem_info> TrackItemInfo;
    std::uint32_t TimeInCurrentState;
    std::uint32_t StateChangeCount;
    std::uint32_t TimeVrouterUp;
    std::uint32_t MasterCount;
    std::uint32_t AdvertsReceivedCount;
    std::uint32_t AdvertIntervalErrorCount;
    std::uint32_t AdvertsSentCount;
    std::uint32_t AuthenticationFailCount;
    std::uint32_t TTLErrorCount;
    std::uint32_t PriorityZeroReceivedCount;
    std::uint32_t PriorityZeroSentCount;
    std::uint32_t InvalidPacketCount;
    std::uint32_t AddressListErrorCount;
    std::uint32_t InvalidAuthTypeCount;
    std::uint32_t AuthTypeMismatchCount;
    std::uint32_t PktLengthErrorsCount;
    std::uint32_t TimeStatsDiscontinuity;
    BagEnum BFDSessionState;
    std::uint32_t BFDInterval;
    std::uint32_t BFDMultiplier;
    BagIpv4Address BFDCfgRemoteIP;
    BagIpv6Address BFDConfiguredRemoteIPv6Address;
    BagBool StateFromCheckpoint;
    vrrp_bag_timestamp ResignSentTime;
    vrrp_bag_timestamp ResignReceivedTime;
    BagArray<vrrp_state_change_info> StateChangeHistory;
    BagIpv4Address InterfaceIPv4Address;
    BagIpv6Address InterfaceIPv6Address;
    std::uint8_t VirtualMACAddress[6];
    BagEnum VirtualMACAddressState;
};

static_assert(sizeof(vrrp_vrouter_info) == 488);
static_assert(offsetof(vrrp_vrouter_info, VirtualRouterID) == 16);
static_assert(offsetof(vrrp_vrouter_info, OperationalAddressCount) == 69);
static_assert(offsetof(vrrp_vrouter_info, OperationalAddressList) == 72);
static_assert(offsetof(vrrp_vrouter_info, PrimaryVirtualIP) == 88);
static_assert(offsetof(vrrp_vrouter_info, IPv4ConfiguredDownAddressList) == 120);
static_assert(offsetof(vrrp_vrouter_info, TrackItemInfo) == 288);
static_assert(offsetof(vrrp_vrouter_info, BFDConfiguredRemoteIPv6Address) == 392);
static_assert(offsetof(vrrp_vrouter_info, StateChangeHistory) == 432);
static_assert(offsetof(vrrp_vrouter_info, VirtualMACAddressState) == 480);

// The VRRP packets that an interface has rejected.

struct vrrp_interface_info {
    std::uint32_t Interface;
    std::uint32_t InvalidChecksumCount;
    std::uint32_t InvalidVersionCount;
    std::uint32_t InvalidVRIDCount;
    std::uint32_t InvalidPacketLengthCount;
};

static_assert(sizeof(vrrp_interface_info) == 20);

// A primary VRRP session and the slaves that follow it.

struct vrrp_slave_info {
    char SlaveInterface[64];
    std::uint32_t SlaveVirtualRouterID;
};

struct vrrp_mgo_info {
    char PrimarySessionName[16];
    std::uint32_t PrimarySessionInterface;
    BagEnum PrimaryAFName;
    std::uint32_t PrimarySessionNumber;
    BagEnum PrimarySessionState;
    BagArray<vrrp_slave_info> SlaveList;
};

static_assert(sizeof(vrrp_slave_info) == 68);
static_assert(sizeof(vrrp_mgo_info) == 48);

}  // namespace ifip
// NOLINTEND(modernize-avoid-c-arrays, readability-magic-numbers, clang-analyzer-optin.performance.Padding)
