#pragma once

#include <optional>

#include "core/ipv4.h"
#include "core/log.h"

namespace ifip::live {

struct Lease {
    Ipv4Address address;
    std::uint32_t prefix_length;  // 0 until an address has been learnt
};

// None when SysDB cannot tell. A read does not fail for that: it goes without the learnt address.
std::optional<Lease> find_dhcp_lease(const Logger& logger, const char* name);

}  // namespace ifip::live
