// OpenConfig has one set of virtual addresses; a native IPv4 router has a primary and secondaries. This decides
// which is which, from the addresses alone.
#pragma once

#include <arpa/inet.h>

#include <optional>

#include "core/address_set.h"

namespace ifip::to_native {

// Where a request names one address twice, the last mention holds.
struct RequestedAddresses {
    AddressSet additions;
    AddressSet deletions;

    void add(std::uint32_t address) {
        deletions.erase(address);
        additions.insert(address);
    }

    void remove(std::uint32_t address) {
        additions.erase(address);
        deletions.insert(address);
    }
};

struct Selection {
    enum class Primary {
        stays,
        is_added,     // one of the additions
        is_promoted,  // one of the secondaries
        goes
    };

    Primary change;
    std::uint32_t primary;
    AddressSet new_secondaries;
    AddressSet deleted_secondaries;
};

inline bool is_lower_address(std::uint32_t one, std::uint32_t other) { return ntohl(one) < ntohl(other); }

inline std::optional<std::uint32_t> lowest_address(const AddressSet& addresses, const AddressSet& excluded) {
    std::optional<std::uint32_t> lowest;
    for (const std::uint32_t address : addresses) {
        if (!excluded.contains(address) && (!lowest || is_lower_address(address, *lowest))) lowest = address;
    }
    return lowest;
}

// The primary stays if it can. A deleted one is followed by the lowest surviving secondary, and failing that,
// as in a new group, by the lowest addition.
inline Selection select_virtual_addresses(const VirtualAddresses& current, const RequestedAddresses& requested) {
    Selection selection{Selection::Primary::stays, current.primary, requested.additions, requested.deletions};
    if (current.has_primary && !requested.deletions.contains(current.primary)) {
        selection.new_secondaries.erase(current.primary);
        return selection;
    }

    std::optional<std::uint32_t> successor;
    if (current.has_primary) {
        selection.deleted_secondaries.erase(current.primary);
        selection.change = Selection::Primary::goes;
        successor = lowest_address(current.secondaries, requested.deletions);
    }
    if (!successor) successor = lowest_address(requested.additions, requested.deletions);
    if (!successor) return selection;

    const bool is_secondary = current.secondaries.contains(*successor);
    selection.change = is_secondary ? Selection::Primary::is_promoted : Selection::Primary::is_added;
    selection.primary = *successor;
    selection.new_secondaries.erase(*successor);
    if (!is_secondary) selection.new_secondaries.sort(is_lower_address);
    return selection;
}

}  // namespace ifip::to_native
