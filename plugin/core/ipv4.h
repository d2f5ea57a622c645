#pragma once

#include <cstdint>
#include <optional>

#include "core/text.h"
#include "platform/ip_address.h"

namespace ifip {

using Ipv4Address = std::uint32_t;  // network byte order
using Ipv4Text = std::array<char, ZQ_IPV4_TEXT_SIZE>;

inline std::optional<Ipv4Address> parse_ipv4(Text text) {
    Ipv4Address address = 0;
    if (!text || !zq_inet_pton(ZQ_AF_INET, text.get(), &address)) return std::nullopt;
    return address;
}

}  // namespace ifip
