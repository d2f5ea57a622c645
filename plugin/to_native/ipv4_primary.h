// OpenConfig has one flat list of IPv4 addresses; the native model has a primary and a list of secondaries. An
// interface with secondaries and no primary does not work, so the primary is chosen before any entry is mapped:
// the current one if it survives, else the first surviving secondary, else the first address that is added.
#pragma once

#include "to_native/common_data.h"

namespace ifip::to_native {

inline constexpr Path kIpv4Addresses = native::kIpv4Network / "addresses";
inline constexpr Path kDhcp = kIpv4Addresses / "dhcp";
inline constexpr Path kPrimary = kIpv4Addresses / "primary";
inline constexpr Path kSecondaries = kIpv4Addresses / "secondaries";
inline constexpr Path kSecondary = kSecondaries / "secondary";

// For the `addresses` container of an edit. Writes what becomes of the old primary, and of the VRRP groups.
werrno choose_primary(Call& call, ifip_common_data& record);

bool is_current_primary(const Call& call, const AddressTable& table, Ipv4Address address);
werrno refuse_prefix_length(const Call& call);

}  // namespace ifip::to_native
