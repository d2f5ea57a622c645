#pragma once

#include <optional>

#include "to_native/call.h"

namespace ifip::to_native {

inline constexpr const char* kGroupIdTag = "virtual-router-id";

// None unless the text is a number from 1 to 255.
std::optional<std::uint32_t> parse_group_id(Text text);

// For the `addresses` container of an edit, so that no entry takes away the groups that another has just added.
// Removes the family's groups if the first address goes, or the `vrrp` of any address does.
werrno settle_vrrp_groups(Call& call, const Family& family, bool first_address_goes);

}  // namespace ifip::to_native
