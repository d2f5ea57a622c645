// Reading the leaves of a device file, for the live state that is derived from it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/ip_address.h"
#include "standin/data/node.h"

namespace standin {

// Empty when there is no such leaf.
inline const char* text_in(const Node* entry, std::string_view leaf) {
    const Node* const found = find_child(entry, leaf);
    return found != nullptr && found->value != nullptr ? found->value : "";
}

// 0 when the leaf holds no number.
inline std::uint64_t number_in(const Node* entry, std::string_view leaf) {
    constexpr int kDecimal = 10;
    return std::strtoull(text_in(entry, leaf), nullptr, kDecimal);
}

inline std::optional<std::uint32_t> ipv4_in(const Node* entry, std::string_view leaf) {
    std::uint32_t address = 0;
    return zq_inet_aton(text_in(entry, leaf), &address) ? std::optional(address) : std::nullopt;
}

}  // namespace standin
