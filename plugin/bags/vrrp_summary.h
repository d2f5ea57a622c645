// The VRRP summary is nothing but 32-bit counters, so one list gives both its help texts and its fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bags/schema.h"
#include "bags/string_table.h"

namespace ifip {

// The record, then its counters in the order in which they lie.
constexpr BagString kSummaryHelp[] = {
    {"vrrp_summary_info", "VRRP summary statistics"},
    {"IPv4SessionsMasterOwner", "Number of IPv4 sessions in MASTER (owner) state"},
    {"IPv4SessionsMaster", "Number of IPv4 sessions in MASTER state"},
    {"IPv4SessionsBackup", "Number of IPv4 sessions in BACKUP state"},
    {"IPv4SessionsInit", "Number of IPv4 sessions in INIT state"},
    {"IPv4SlavesMaster", "Number of IPv4 slaves in MASTER state"},
    {"IPv4SlavesBackup", "Number of IPv4 slaves in BACKUP state"},
    {"IPv4SlavesInit", "Number of IPv4 slaves in INIT state"},
    {"IPv4VirtualIPAddressesMasterOwnerUp", "Number of UP IPv4 virtual addresses in MASTER (owner) state"},
    {"IPv4VirtualIPAddressesMasterOwnerDown", "Number of DOWN IPv4 virtual addresses in MASTER (owner) state"},
    {"IPv4VirtualIPAddressesMasterUp", "Number of UP IPv4 virtual addresses in MASTER state"},
    {"IPv4VirtualIPAddressesMasterDown", "Number of DOWN IPv4 virtual addresses in MASTER state"},
    {"IPv4VirtualIPAddressesBackupUp", "Number of UP IPv4 virtual addresses in BACKUP state"},
    {"IPv4VirtualIPAddressesBackupDown", "Number of DOWN IPv4 virtual addresses in BACKUP state"},
    {"IPv4VirtualIPAddressesInitUp", "Number of UP IPv4 virtual addresses in INIT state"},
    {"IPv4VirtualIPAddressesInitDown", "Number of DOWN IPv4 virtual addresses in INIT state"},
    {"IPv6SessionsMasterOwner", "Number of IPv6 sessions in MASTER (owner) state"},
    {"IPv6SessionsMaster", "Number of IPv6 sessions in MASTER state"},
    {"IPv6SessionsBackup", "Number of IPv6 sessions in BACKUP state"},
    {"IPv6SessionsInit", "Number of IPv6 sessions in INIT state"},
    {"IPv6SlavesMaster", "Number of IPv6 slaves in MASTER state"},
    {"IPv6SlavesBackup", "Number of IPv6 slaves in BACKUP state"},
    {"IPv6SlavesInit", "Number of IPv6 slaves in INIT state"},
    {"IPv6VirtualIPAddressesMasterOwnerUp", "Number of UP IPv6 virtual addresses in MASTER (owner) state"},
    {"IPv6VirtualIPAddressesMasterOwnerDown", "Number of DOWN IPv6 virtual addresses in MASTER (owner) state"},
    {"IPv6VirtualIPAddressesMasterUp", "Number of UP IPv6 virtual addresses in MASTER state"},
    {"IPv6VirtualIPAddressesMasterDown", "Number of DOWN IPv6 virtual addresses in MASTER state"},
    {"IPv6VirtualIPAddressesBackupUp", "Number of UP IPv6 virtual addresses in BACKUP state"},
    {"IPv6VirtualIPAddressesBackupDown", "Number of DOWN IPv6 virtual addresses in BACKUP state"},
    {"IPv6VirtualIPAddressesInitUp", "Number of UP IPv6 virtual addresses in INIT state"},
    {"IPv6VirtualIPAddressesInitDown", "Number of DOWN IPv6 virtual addresses in INIT state"},
    {"InterfacesIPv4StateUp", "Number of IPv4 interfaces in UP state"},
    {"InterfacesIPv4StateDown", "Number of IPv4 interfaces in DOWN state"},
    {"TrackedInterfacesIPv4StateUp", "Number of tracked IPv4 interfaces in UP state"},
    {"TrackedInterfacesIPv4StateDown", "Number of tracked IPv4 interfaces in DOWN state"},
    {"InterfacesIPv6StateUp", "Number of IPv6 interfaces in UP state"},
    {"InterfacesIPv6StateDown", "Number of IPv6 interfaces in DOWN state"},
    {"TrackedInterfacesIPv6StateUp", "Number of tracked IPv6 interfaces in UP state"},
    {"TrackedInterfacesIPv6StateDown", "Number of tracked IPv6 interfaces in DOWN state"},
    {"TrackedObjectsStateUp", "Number of tracked objects in UP state"},
    {"TrackedObjectsStateDown", "Number of tracked objects in DOWN state"},
    {"BFDSessionsUp", "Number of IPv4 BFD sessions in UP state"},
    {"BFDSessionsDown", "Number of IPv4 BFD sessions in DOWN state"},
    {"BFDSessionInactive", "Number of IPv4 BFD sessions in INACTIVE state"},
    {"IPv6BFDSessionsUp", "Number of IPv6 BFD sessions in UP state"},
    {"IPv6BFDSessionsDown", "Number of IPv6 BFD sessions in DOWN state"},
    {"IPv6BFDSessionInactive", "Number of IPv6 BFD sessions in INACTIVE state"},
};

// Turns the help table into field descriptors at compile time, so a counter's name is written once
// and its help text and its field can't drift apart. The position of a row in kSummaryHelp is its
// position in the record: inserting, removing or moving a row shifts the offset of each counter
// after it, and the table must therefore follow the record's layout exactly.
constexpr auto kSummaryFields = [] {
    // Row 0 describes the record itself and holds no counter, so it is dropped. Without this,
    // vrrp_summary_info would become a field at offset 0 and push the real counters four bytes
    // along. The extent is part of the span's type, which lets size() set the length of the array
    // below.
    constexpr auto kCounters = std::span(kSummaryHelp).subspan<1>();
    std::array<BagField, kCounters.size()> fields{};
    // Offsets come from the index alone, which works because the counters are all four bytes wide
    // and lie without gaps. IPv4SessionsBackup is the third counter, so i is 2 and its offset 8;
    // the last one, IPv6BFDSessionInactive, has i = 45 and offset 180. A counter of another width
    // could not be added to this list, since both the "D" format and the step would be wrong for
    // it.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = {kCounters[i].key, "D", i * sizeof(std::uint32_t)};
    return fields;
}();
// The size is computed from the number of fields, as there is no struct here to take sizeof from.
// The number 18 must stay different from those of the types in vrrp_types.h.
constexpr BagType kSummary{18, kSummaryFields.size() * sizeof(std::uint32_t), kSummaryFields};

// Checks the table against the record's known size: 46 counters of 4 bytes make 184. A row lost or
// added by mistake stops the build here, but two rows swapped or a misspelt key do not change the
// sum and pass unnoticed.
static_assert(kSummary.size == 184);

}  // namespace ifip
