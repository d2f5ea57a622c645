// Enumeration values and help texts of the VRRP bags. The key "%ids%" lists an enumeration's numbers.
#include "bags/string_table.h"
#include "bags/vrrp_summary.h"
#include "bags/vrrp_types.h"
#include "core/export.h"

// The suffix is the family's version.
#define VRRP_FETCHER(name, ...)                                       \
    YMAP_EXPORT const char* bag_fetch_##name##_2_7(const char* key) { \
        static constexpr auto kTable = string_table(__VA_ARGS__);     \
        return bag_fetch_string(key, kTable.data(), kTable.size());   \
    }

namespace ifip {

// clang-format off
VRRP_FETCHER(fhrp_vmac_state, {
    {"%ids%", "0:FHRP_VMAC_STATE_STORED;1:FHRP_VMAC_STATE_RESERVED;2:FHRP_VMAC_STATE_ACTIVE;"
              "3:FHRP_VMAC_STATE_RESERVING;4:FHRP_VMAC_STATE_COUNT;"},
})

VRRP_FETCHER(vrrp_b_af, {
    {"%ids%", "0:AddressFamilyIPv4;1:AddressFamilyIPv6;2:VRRP_BAF_COUNT;"},
    {"AddressFamilyIPv4", "IPv4 Address Family"},
    {"AddressFamilyIPv6", "IPv6 Address Family"},
    {"VRRP_BAF_COUNT", "Number of Adddress Families"},  // misspelt, but published that way
})

VRRP_FETCHER(vrrp_bag_protocol_state, {
    {"%ids%", "1:StateInitial;2:StateBackup;3:StateMaster;"},
    {"vrrp_bag_protocol_state", "VRRP protocol state"},
    {"StateInitial", "Initial"},
    {"StateBackup", "Backup"},
    {"StateMaster", "Master"},
})

VRRP_FETCHER(vrrp_bag_timestamp, {
    {"vrrp_bag_timestamp", "Timestamp"},
    {"Seconds", "Seconds"},
    {"Nanoseconds", "Nanoseconds"},
})

VRRP_FETCHER(vrrp_bfd_session_state, {
    {"%ids%", "0:BFDStateNone;1:BFDStateInactive;2:BFDStateUp;3:BFDStateDown;"},
    {"BFDStateNone", "None"},
    {"BFDStateInactive", "Inactive"},
    {"BFDStateUp", "Up"},
    {"BFDStateDown", "Down"},
})

VRRP_FETCHER(vrrp_interface_info, {
    {"vrrp_interface_info", "VRRP Interface statistics"},
    {"Interface", "IM Interface"},
    {"InvalidChecksumCount", "Invalid checksum"},
    {"InvalidVersionCount", "Unknown/unsupported version"},
    {"InvalidPacketLengthCount", "Bad packet lengths"},
    {"InvalidVRIDCount", "Invalid vrID"},
})

VRRP_FETCHER(vrrp_mgo_info, {
    {"vrrp_mgo_info", "MGO group data"},
    {"SlaveList", "List of slaves following this primary session"},
    {"PrimarySessionNumber", "VRID of primary session"},
    {"PrimarySessionInterface", "Interface of primary session"},
    {"PrimarySessionName", "Session Name"},
    {"PrimaryAFName", "Address family of primary session"},
    {"PrimarySessionState", "State of primary session"},
})

VRRP_FETCHER(vrrp_prot_auth, {
    {"%ids%", "0:AuthenticationNone;1:AuthenticationText;2:AuthenticationIP;"},
    {"AuthenticationNone", "Down"},
    {"AuthenticationText", "Simple Text"},
    {"AuthenticationIP", "IP header"},
})

VRRP_FETCHER(vrrp_slave_info_type, {
    {"vrrp_slave_info_type", "Slave info"},
    {"SlaveInterface", "Interface of slave"},
    {"SlaveVirtualRouterID", "VRID of slave"},
})

VRRP_FETCHER(vrrp_state_change_info_type, {
    {"vrrp_state_change_info_type", "State change info"},
    {"OldState", "Old State"},
    {"NewState", "New State"},
    {"Reason", "Reason for state change"},
    {"Time", "Time of state change"},
})

VRRP_FETCHER(vrrp_state_change_reason, {
    {"%ids%", "0:StateChangeBFDDown;1:StateChangeVirtualIPConfigured;2:StateChangeInterfaceIP;"
              "3:StateChangeDelayTimer;4:StateChangeStartup;5:StateChangeInterfaceUp;6:StateChangeInterfaceDown;"
              "7:StateChangeMasterDownTimer;8:StateChangeHigherPriorityMaster;9:StateChangeFHRPAdmin;"
              "10:StateChangeMGOParent;11:StateChangeChkptUpdate;12:StateChangeIssuResync;"},
    {"StateChangeBFDDown", "BFD session down"},
    {"StateChangeVirtualIPConfigured", "Virtual IP configured"},
    {"StateChangeInterfaceIP", "Interface IP update"},
    {"StateChangeDelayTimer", "Delay timer expired"},
    {"StateChangeStartup", "Ready on startup"},
    {"StateChangeInterfaceUp", "Interface Up update"},
    {"StateChangeInterfaceDown", "Interface Down update"},
    {"StateChangeMasterDownTimer", "Master down timer expired"},
    {"StateChangeHigherPriorityMaster", "Higher priority advert received"},
    {"StateChangeFHRPAdmin", "FHRP Admin state change"},
    {"StateChangeMGOParent", "Change of MGO parent session"},
    {"StateChangeChkptUpdate", "Checkpoint update from Primary VRRP instance"},
    {"StateChangeIssuResync", "Resync following ISSU primary event"},
})

VRRP_FETCHER(vrrp_summary_info, kSummaryHelp)

VRRP_FETCHER(vrrp_trackitem_info, {
    {"vrrp_trackitem_info", "Tracked item information"},
    {"Interface", "IM Interface"},
    {"VirtualRouterID", "Virtual Router ID"},
    {"TrackedItemType", "Type of tracked item"},
    {"TrackedItemIndex", "Tracked item index"},
    {"State", "State of the tracked item"},
    {"Priority", "Priority weight of item"},
})

VRRP_FETCHER(vrrp_vip_state, {
    {"%ids%", "0:VirtualIPStateDown;1:VirtualIPStateUp;"},
    {"VirtualIPStateDown", "Down"},
    {"VirtualIPStateUp", "Up"},
})

VRRP_FETCHER(vrrp_vmac_state, {
    {"%ids%", "0:Stored;1:Reserved;2:Active;3:Reserving;"},
    {"Stored", "VMAC stored locally"},
    {"Reserved", "VMAC reserved in mac table"},
    {"Active", "VMAC active in mac table"},
    {"Reserving", "VMAC not yet reserved in mac table"},
})

VRRP_FETCHER(vrrp_vrouter_info, kVirtualRouterFields, {
    {"vrrp_vrouter_info", "Detailed vrID specific information"},
    {"PrimaryVirtualIP", "Configured IPv4 Primary address"},
    {"OperationalAddressList", "Operational IPv4 VRRP addresses"},
    {"IPv4ConfiguredDownAddressList", "IPv4 Configured but Down VRRP addresses"},
    {"TimeStatsDiscontinuity", "Time since a statistics discontinuity in ticks (10ns units)"},
})

VRRP_FETCHER(vrrp_vrouter_info_subtypes, {
    {"3", "ipv6_bag_addr_"},
    {"6", "vrrp_bag_timestamp"},
    {"8", "vrrp_state_change_info_type"},
    {"13", "vrrp_trackitem_info"},
})

VRRP_FETCHER(vrrp_mgo_info_subtypes, {
    {"16", "vrrp_slave_info_type"},
})
// clang-format on

}  // namespace ifip
