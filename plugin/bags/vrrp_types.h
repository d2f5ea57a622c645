// The fields of the VRRP records, which their descriptors and their help texts both list.
#pragma once

#include "bags/records.h"
#include "bags/schema.h"

namespace ifip {

// The single field spans the whole address. Lone IPv6 addresses in kVirtualRouterFields, such as
// MasterIPv6Address, repeat its "16x%s" format in place; the address lists refer to this record by
// number instead.
constexpr BagField kIpv6AddressFields[] = {
    BAG_FIELD(vrrp_ipv6_address, IPV6Address, "16x%s"),
};
// Formats refer to a type by its number: "a($3)" in kVirtualRouterFields means this one. The
// vrrp_vrouter_info_subtypes table has a row for "3" too, under the name ipv6_bag_addr_ and not
// the struct's name, so the number has to change in all these places together.
constexpr BagType kIpv6Address{3, sizeof(vrrp_ipv6_address), kIpv6AddressFields};

// The help texts of vrrp_bag_timestamp use these same two names as keys, so a field renamed here
// must be renamed there.
constexpr BagField kTimestampFields[] = {
    BAG_FIELD(vrrp_bag_timestamp, Seconds, "D"),
    BAG_FIELD(vrrp_bag_timestamp, Nanoseconds, "D"),
};
// Embedded as "$6" by Time in a state change and by ResignSentTime and ResignReceivedTime in a
// virtual router.
constexpr BagType kTimestamp{6, sizeof(vrrp_bag_timestamp), kTimestampFields};

// Both states use one enumeration, and the name in brackets is that of the fetcher that has its
// texts. A record with OldState 2, NewState 3 and Reason 7 thus reads as Backup, Master and
// "Master down timer expired".
constexpr BagField kStateChangeFields[] = {
    BAG_FIELD(vrrp_state_change_info, OldState, "[vrrp_bag_protocol_state]e"),
    BAG_FIELD(vrrp_state_change_info, NewState, "[vrrp_bag_protocol_state]e"),
    BAG_FIELD(vrrp_state_change_info, Reason, "[vrrp_state_change_reason]e"),
    BAG_FIELD(vrrp_state_change_info, Time, "$6"),
};
// StateChangeHistory is a list of these, written "a($8)". The help texts go by
// vrrp_state_change_info_type, while the struct has no such suffix.
constexpr BagType kStateChange{8, sizeof(vrrp_state_change_info), kStateChangeFields};

// The fields stand two to a line but are still one list, read from left to right. TrackedItemType
// names no enumeration in its format, so no table of value names is tied to it, unlike the states
// in the other records.
constexpr BagField kTrackedItemFields[] = {
    BAG_FIELD(vrrp_trackitem_info, Interface, "D%h"),     BAG_FIELD(vrrp_trackitem_info, VirtualRouterID, "D"),
    BAG_FIELD(vrrp_trackitem_info, TrackedItemType, "I"), BAG_FIELD(vrrp_trackitem_info, TrackedItemIndex, "32x%S"),
    BAG_FIELD(vrrp_trackitem_info, State, "C"),           BAG_FIELD(vrrp_trackitem_info, Priority, "C"),
};
// TrackItemInfo in a virtual router lists these as "a($13)".
constexpr BagType kTrackedItem{13, sizeof(vrrp_trackitem_info), kTrackedItemFields};

// Where IPv4 and IPv6 differ, the record has a field for each: OperationalAddressList is "a(N)", a
// list of plain values, and IPv6OperationalAddressList is "a($3)", a list of address records. A
// bracketed name leads to the enumeration's texts, so a VirtualMACAddressState of 2 is Active. The
// vrrp_vrouter_info fetcher also hands this array to string_table, next to a few texts of its own,
// so a change to a field's name here reaches the help texts as well.
constexpr BagField kVirtualRouterFields[] = {
    BAG_FIELD(vrrp_vrouter_info, Interface, "PD%h"),
    BAG_FIELD(vrrp_vrouter_info, InterfaceName, "64s"),
    BAG_FIELD(vrrp_vrouter_info, VirtualRouterID, "D"),
    BAG_FIELD(vrrp_vrouter_info, Version, "C"),
    BAG_FIELD(vrrp_vrouter_info, AddressFamily, "[vrrp_b_af]e"),
    BAG_FIELD(vrrp_vrouter_info, SessionName, "16x%S"),
    BAG_FIELD(vrrp_vrouter_info, Slaves, "D"),
    BAG_FIELD(vrrp_vrouter_info, IsSlave, "b"),
    BAG_FIELD(vrrp_vrouter_info, FollowedSessionName, "16x%S"),
    BAG_FIELD(vrrp_vrouter_info, SecondaryAddressCount, "C"),
    BAG_FIELD(vrrp_vrouter_info, OperationalAddressCount, "C"),
    BAG_FIELD(vrrp_vrouter_info, OperationalAddressList, "a(N)"),
    BAG_FIELD(vrrp_vrouter_info, PrimaryVirtualIP, "N"),
    BAG_FIELD(vrrp_vrouter_info, IPv6OperationalAddressList, "a($3)"),
    BAG_FIELD(vrrp_vrouter_info, ConfiguredDownAddressCount, "C"),
    BAG_FIELD(vrrp_vrouter_info, IPv4ConfiguredDownAddressList, "a(N)"),
    BAG_FIELD(vrrp_vrouter_info, IPv6ConfiguredDownAddressList, "a($3)"),
    BAG_FIELD(vrrp_vrouter_info, VirtualLinklocalIPv6Address, "16x%s"),
    BAG_FIELD(vrrp_vrouter_info, PrimaryState, "[vrrp_vip_state]e"),
    BAG_FIELD(vrrp_vrouter_info, MasterIPAddress, "N"),
    BAG_FIELD(vrrp_vrouter_info, MasterIPv6Address, "16x%s"),
    BAG_FIELD(vrrp_vrouter_info, MasterPriority, "C"),
    BAG_FIELD(vrrp_vrouter_info, VRRPState, "[vrrp_bag_protocol_state]e"),
    BAG_FIELD(vrrp_vrouter_info, AuthenticationType, "[vrrp_prot_auth]e"),
    BAG_FIELD(vrrp_vrouter_info, AuthenticationString, "s"),
    BAG_FIELD(vrrp_vrouter_info, ConfiguredAdvertizeTime, "D"),
    BAG_FIELD(vrrp_vrouter_info, OperAdvertizeTime, "D"),
    BAG_FIELD(vrrp_vrouter_info, MinDelayTime, "D"),
    BAG_FIELD(vrrp_vrouter_info, ReloadDelayTime, "D"),
    BAG_FIELD(vrrp_vrouter_info, DelayTimerFlag, "b"),
    BAG_FIELD(vrrp_vrouter_info, DelayTimerSecs, "D"),
    BAG_FIELD(vrrp_vrouter_info, DelayTimerMsecs, "D"),
    BAG_FIELD(vrrp_vrouter_info, AuthenticationFlag, "b"),
    BAG_FIELD(vrrp_vrouter_info, ForceTimerFlag, "b"),
    BAG_FIELD(vrrp_vrouter_info, PreemptFlag, "b"),
    BAG_FIELD(vrrp_vrouter_info, IPAddressOwnerFlag, "b"),
    BAG_FIELD(vrrp_vrouter_info, IsAcceptMode, "b"),
    BAG_FIELD(vrrp_vrouter_info, PreemptDelayTime, "I"),
    BAG_FIELD(vrrp_vrouter_info, ConfiguredPriority, "C"),
    BAG_FIELD(vrrp_vrouter_info, OperationalPriority, "C"),
    BAG_FIELD(vrrp_vrouter_info, PriorityDecrement, "D"),
    BAG_FIELD(vrrp_vrouter_info, TrackedInterfaceCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, TrackedInterfaceUpCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, TrackedItemCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, TrackedItemUpCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, TrackItemInfo, "a($13)"),
    BAG_FIELD(vrrp_vrouter_info, TimeInCurrentState, "D"),
    BAG_FIELD(vrrp_vrouter_info, StateChangeCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, TimeVrouterUp, "D"),
    BAG_FIELD(vrrp_vrouter_info, MasterCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, AdvertsReceivedCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, AdvertIntervalErrorCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, AdvertsSentCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, AuthenticationFailCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, TTLErrorCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, PriorityZeroReceivedCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, PriorityZeroSentCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, InvalidPacketCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, AddressListErrorCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, InvalidAuthTypeCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, AuthTypeMismatchCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, PktLengthErrorsCount, "D"),
    BAG_FIELD(vrrp_vrouter_info, TimeStatsDiscontinuity, "D"),
    BAG_FIELD(vrrp_vrouter_info, BFDSessionState, "[vrrp_bfd_session_state]e"),
    BAG_FIELD(vrrp_vrouter_info, BFDInterval, "D"),
    BAG_FIELD(vrrp_vrouter_info, BFDMultiplier, "D"),
    BAG_FIELD(vrrp_vrouter_info, BFDCfgRemoteIP, "N"),
    BAG_FIELD(vrrp_vrouter_info, BFDConfiguredRemoteIPv6Address, "16x%s"),
    BAG_FIELD(vrrp_vrouter_info, StateFromCheckpoint, "b"),
    BAG_FIELD(vrrp_vrouter_info, ResignSentTime, "$6"),
    BAG_FIELD(vrrp_vrouter_info, ResignReceivedTime, "$6"),
    BAG_FIELD(vrrp_vrouter_info, StateChangeHistory, "a($8)"),
    BAG_FIELD(vrrp_vrouter_info, InterfaceIPv4Address, "N"),
    BAG_FIELD(vrrp_vrouter_info, InterfaceIPv6Address, "16x%s"),
    BAG_FIELD(vrrp_vrouter_info, VirtualMACAddress, "6x%m"),
    BAG_FIELD(vrrp_vrouter_info, VirtualMACAddressState, "[vrrp_vmac_state]e"),
};
// The fields refer to types 3, 6, 8 and 13, which are exactly the rows of
// vrrp_vrouter_info_subtypes. A field whose format brings in another type needs a new row there.
constexpr BagType kVirtualRouter{14, sizeof(vrrp_vrouter_info), kVirtualRouterFields};

// The last two counters stand in the opposite order in the help texts. That does no harm to the
// pairing, since the texts are asked for by key and not by position.
constexpr BagField kInterfaceFields[] = {
    BAG_FIELD(vrrp_interface_info, Interface, "D%h"),
    BAG_FIELD(vrrp_interface_info, InvalidChecksumCount, "D"),
    BAG_FIELD(vrrp_interface_info, InvalidVersionCount, "D"),
    BAG_FIELD(vrrp_interface_info, InvalidVRIDCount, "D"),
    BAG_FIELD(vrrp_interface_info, InvalidPacketLengthCount, "D"),
};
// No field refers to another type, so this record needs no table of subtypes.
constexpr BagType kInterface{15, sizeof(vrrp_interface_info), kInterfaceFields};

// The slave's interface is text here, "64x%S", whereas the primary session's interface in
// kMgoSessionFields has the numeric-looking "D%h" format of the other records; the two can't be
// compared field by field.
constexpr BagField kSlaveFields[] = {
    BAG_FIELD(vrrp_slave_info, SlaveInterface, "64x%S"),
    BAG_FIELD(vrrp_slave_info, SlaveVirtualRouterID, "D"),
};
// SlaveList refers to this type as "a($16)", and vrrp_mgo_info_subtypes maps "16" to
// vrrp_slave_info_type.
constexpr BagType kSlave{16, sizeof(vrrp_slave_info), kSlaveFields};

// Describes one primary session together with the slaves that follow it. PrimaryAFName is an
// enumeration value despite its name: 1 stands for AddressFamilyIPv6.
constexpr BagField kMgoSessionFields[] = {
    BAG_FIELD(vrrp_mgo_info, PrimarySessionName, "16x%S"),
    BAG_FIELD(vrrp_mgo_info, PrimarySessionInterface, "D%h"),
    BAG_FIELD(vrrp_mgo_info, PrimaryAFName, "[vrrp_b_af]e"),
    BAG_FIELD(vrrp_mgo_info, PrimarySessionNumber, "D"),
    BAG_FIELD(vrrp_mgo_info, PrimarySessionState, "[vrrp_bag_protocol_state]e"),
    BAG_FIELD(vrrp_mgo_info, SlaveList, "a($16)"),
};
// The numbers are distinct throughout this header, and kSummary in vrrp_summary.h takes 18, so a
// new type must avoid that one too.
constexpr BagType kMgoSession{17, sizeof(vrrp_mgo_info), kMgoSessionFields};

}  // namespace ifip
