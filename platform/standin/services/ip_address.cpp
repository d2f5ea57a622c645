#include "platform/ip_address.h"

#include <arpa/inet.h>

#include <array>
#include <bit>
#include <charconv>
#include <string_view>

namespace {

int system_family(int family) { return family == ZQ_AF_INET6 ? AF_INET6 : AF_INET; }

}  // namespace

bool zq_inet_aton(const char* text, uint32_t* address) { return zq_inet_pton(ZQ_AF_INET, text, address); }

bool zq_inet_pton(int family, const char* text, void* address) {
    return inet_pton(system_family(family), text, address) == 1;
}

bool hex_string2ip_addr(const char* hex_digits, ip_addr* address) {
    constexpr int kHexadecimal = 16;
    constexpr std::size_t kDigitsPerByte = 2;
    std::string_view digits = hex_digits;
    if (digits.size() != kDigitsPerByte * ZQ_IPV6_BYTES) return false;

    *address = {ZQ_AF_INET6, ZQ_IPV6_BYTES, {}};
    for (uint8_t& byte : address->bytes) {
        const char* const end = digits.data() + kDigitsPerByte;
        if (std::from_chars(digits.data(), end, byte, kHexadecimal).ptr != end) return false;
        digits.remove_prefix(kDigitsPerByte);
    }
    return true;
}

const char* zq_inet_ntoa(uint32_t address) {
    static std::array<char, ZQ_IPV4_TEXT_SIZE> text;
    return zq_inet_ntop(ZQ_AF_INET, &address, text.data(), text.size());
}

const char* inet_ntoa_r(uint32_t address) {
    static std::array<char, ZQ_IPV4_TEXT_SIZE> text;
    return zq_inet_ntop(ZQ_AF_INET, &address, text.data(), text.size());
}

const char* zq_inet_ntop(int family, const void* address, char* text, size_t size) {
    return inet_ntop(system_family(family), address, text, static_cast<socklen_t>(size));
}

const char* ip_addr_string(const ip_addr* address) {
    static std::array<char, ZQ_IPV6_TEXT_SIZE> text;
    return zq_inet_ntop(address->family, address->bytes, text.data(), text.size());
}

bool ipv4_compare_prefix(const uint32_t* one, uint32_t one_length, const uint32_t* other, uint32_t other_length) {
    return one_length == other_length && static_cast<uint32_t>(std::countl_zero(ntohl(*one ^ *other))) >= one_length;
}

uint32_t ipv4_mask2prefixlen(uint32_t netmask) { return static_cast<uint32_t>(std::countl_one(ntohl(netmask))); }
