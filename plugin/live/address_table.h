// The IPv4 addresses that one subinterface had before the request.
#pragma once

#include <array>
#include <cstdint>

#include "core/export.h"
#include "core/ipv4.h"
#include "live/address_query.h"
#include "platform/request.h"

namespace ifip {

inline constexpr std::size_t kMostSecondaries = 255;
inline constexpr std::uint32_t kNoSecondary = 0xffffffff;

struct ifip_local_db_entry {
    Ipv4Address address;
    std::uint32_t prefix_length;
    bool delete_mark;
};

// It stands first in the record behind common_data_ptr, where the functions below find it.
struct AddressTable {
    std::array<ifip_local_db_entry, 1 + kMostSecondaries> local_db;  // the primary, then the secondaries
    bool no_current_address;

    ifip_local_db_entry& current_primary() { return local_db.front(); }
    ifip_local_db_entry* find_secondary(Ipv4Address address);
    // The interface may then have more secondaries than these.
    bool is_full() const { return local_db.back().address != 0; }
};

// All of the interface's addresses, over the connection that get_interface_address has made.
live::AddressQuery query_current_addresses(const Logger& logger, const char* name);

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
