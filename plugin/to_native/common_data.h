// What the IPv4 rules remember while they walk an edit. Live state shows the device as it was before the request,
// so all that the request has done since is kept here.
//
// The record lasts for the request, and so do its ARP holders. Its address table and its progress are of one
// subinterface, and are cleared each time that the `ipv4` rule runs on a node of its own, which a replace makes it do
// twice:
// - When `ipv4` or an ancestor is replaced, the removing pass leaves only the subinterface's name behind. From that,
//   or from the host's pass flags, the merging pass knows that the old addresses and groups are gone.
// - When a node below `ipv4` is replaced, both passes share one table and one progress, so the merging pass sees
//   what the removing pass has noted.
#pragma once

#include <array>
#include <optional>

#include "live/address_table.h"
#include "to_native/arp_holders.h"
#include "to_native/call.h"

namespace ifip::to_native {

inline constexpr std::uint32_t kHighestGroupId = 255;

// Zeroed, it says that nothing has happened yet.
class Ipv4Progress {
  public:
    void note_ipv4_removed(const FullName& name) { removed_interface_ = name; }
    bool has_removed_ipv4_of(const FullName& name) const { return name.front() != '\0' && name == removed_interface_; }

    void forget_old_addresses() { old_addresses_are_gone_ = true; }
    bool old_addresses_are_gone() const { return old_addresses_are_gone_; }

    void note_dhcp_client_set() { sets_dhcp_client_ = true; }
    bool has_set_dhcp_client() const { return sets_dhcp_client_; }

    // The primary after the request.
    void set_primary(std::optional<Ipv4Address> address) {
        has_primary_ = address.has_value();
        primary_ = address.value_or(0);
    }

    // For the rules of the leaves, which do not see the `address` entry that they are in.
    void enter_entry(Ipv4Address address, bool is_current_primary) {
        entry_is_current_primary_ = is_current_primary;
        written_as_primary_ = has_primary_ && primary_ == address;
    }
    bool entry_is_current_primary() const { return entry_is_current_primary_; }
    bool written_as_primary() const { return written_as_primary_; }

    void forget_old_groups() { groups_.fill(Group::removed); }
    void forget_old_group(std::uint32_t id) { groups_[id] = Group::removed; }
    bool old_group_is_gone(std::uint32_t id) const { return groups_[id] == Group::removed; }
    void note_virtual_addresses_given(std::uint32_t id) { groups_[id] = Group::given_addresses; }
    bool has_given_virtual_addresses(std::uint32_t id) const { return groups_[id] == Group::given_addresses; }

  private:
    enum class Group : std::uint8_t { untouched, removed, given_addresses };

    FullName removed_interface_;
    bool old_addresses_are_gone_;
    bool sets_dhcp_client_;
    bool has_primary_;
    Ipv4Address primary_;
    bool entry_is_current_primary_;
    bool written_as_primary_;
    std::array<Group, 1 + kHighestGroupId> groups_;
};

struct ifip_common_data {
    AddressTable addresses;
    Ipv4Progress progress;
    ArpHolders arp;
};
static_assert(offsetof(ifip_common_data, arp) + sizeof(ArpHolders) == sizeof(ifip_common_data), "its rows follow it");
static_assert(offsetof(ifip_common_data, addresses) == 0, "the lookups find it there");

// Both are null until the `ipv4` rule has run.
inline ifip_common_data* common_data(const Call& call) {
    return static_cast<ifip_common_data*>(call.request_ctx().common_data_ptr);
}

inline Ipv4Progress* progress_of(const Call& call) {
    ifip_common_data* const record = common_data(call);
    return record != nullptr ? &record->progress : nullptr;
}

// Makes the record if there is none. Null, with the call failed, when memory has run out.
ifip_common_data* require_common_data(Call& call);
// Null in the same way. It may move the record.
ArpHolders::Row* add_arp_holder(Call& call, Ipv4Address address, Text holder);

}  // namespace ifip::to_native
