// What the IPv4 rules know of one subinterface while they walk its `ipv4`.
#pragma once

#include <array>
#include <cstdint>

#include "core/export.h"
#include "core/interface_name.h"
#include "core/ipv4.h"
#include "platform/interface_manager.h"
#include "platform/request.h"

namespace ifip {

inline constexpr std::size_t kMostSecondaries = 255;
inline constexpr std::uint32_t kHighestGroupId = 255;
inline constexpr std::uint32_t kNoSecondary = 0xffffffff;

struct ifip_local_db_entry {
    Ipv4Address address;
    std::uint32_t prefix_length;
    bool delete_mark;
};

// What the request has done so far to the virtual addresses of a VRRP group.
enum class GroupState : std::uint8_t { untouched, removed, written };

struct ifip_common_data {
    // The addresses before the request: the primary, then the secondaries.
    std::array<ifip_local_db_entry, 1 + kMostSecondaries> local_db;
    bool no_current_address;
    bool skip_address_lookup;

    // The primary after the request.
    bool has_chosen_primary;
    Ipv4Address chosen_primary;

    // Of the `address` entry being walked.
    bool entry_is_current_primary;
    bool written_as_primary;

    // The live state shows the device as it was, so what the request has done since is remembered here.
    FullName removed_interface;
    std::array<GroupState, 1 + kHighestGroupId> groups;

    ifip_local_db_entry& current_primary() { return local_db.front(); }
    ifip_local_db_entry* find_secondary(Ipv4Address address);
};

// Null until the `ipv4` rule has run.
inline ifip_common_data* common_data(yfw_map_ctx ctx) {
    return static_cast<ifip_common_data*>(ctx->request_ctx->common_data_ptr);
}

}  // namespace ifip

// Fills the table from the interface manager, and gives the primary as text (16 bytes) and length. An interface
// without an address sets no_current_address, whatever the result; a lookup that failed does not.
YMAP_EXPORT werrno get_interface_address(yfw_map_ctx ctx, const char* name, char* primary_text,
                                         std::uint32_t* prefix_length, int family);

YMAP_EXPORT werrno populate_local_db(yfw_map_ctx ctx, const iparm_address_list* list);
YMAP_EXPORT void set_delete_flag_for_ip_in_localdb(yfw_map_ctx ctx, const std::uint32_t* address, std::uint32_t bits);
YMAP_EXPORT bool is_primary(yfw_map_ctx ctx, const std::uint32_t* address, std::uint32_t bits);
// Counts from the first secondary; kNoSecondary when none survives.
YMAP_EXPORT std::uint32_t get_secondary_addr_index_to_promote(yfw_map_ctx ctx);
