// Native VRRP names no address, so a group is reported under the first address of its interface.
#pragma once

#include <array>

#include "core/log.h"
#include "platform/ip_address.h"

namespace ifip::live {

struct FirstAddress {
    // Why the interface manager could not be asked. Otherwise it may still not know the interface.
    werrno failure = 0;
    bool is_known = false;
    std::array<char, ZQ_IPV6_TEXT_SIZE> text{};  // empty when the interface has no address
    std::uint32_t prefix_length = 0;
};

FirstAddress find_first_address(yfw_map_ctx ctx, const char* name, int family);

}  // namespace ifip::live
