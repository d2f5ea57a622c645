/*
 * Picks the text for a leaf from small constant pools, found by the ending of the leaf's tag, and
 * now and then hands out an odd text instead: drawn bytes, or a pool's text that may have a long
 * tail. All choices come from the Choices that the caller passes in, and nothing is kept between
 * calls. The odd texts take a pool at random, whatever the tag and the family ask for.
 */
#include "fuzz/values.h"

#include <algorithm>
#include <array>
#include <span>

namespace fuzz {
namespace {

using Texts = std::span<const char* const>;

constexpr std::array kNames = {"Ethernet0/1", "Ethernet0/2", "tunnel-ip5", "Ethernet0/1.100", "Ethernet0/8", ""};
constexpr std::array kIndexes = {"0", "100", "7", ""};
constexpr std::array kIpv4Addresses = {"192.0.2.1",  "198.51.100.1", "192.0.2.7",     "192.0.2.129",
                                       "192.0.2.10", "192.0.2.11",   "203.0.113.253", "0.0.0.0"};
// The fifth spells the first in another way, so comparing the two as texts tells them apart
// although the address is the same.
constexpr std::array kIpv6Addresses = {"2001:db8:a::1",   "2001:db8:b::1", "2001:db8:a::7", "2001:db8:a::10",
                                       "2001:DB8:A:0::1", "fe80::10",      "fe80::9%zone",  "::"};
constexpr std::array kNetmasks = {"255.255.255.0", "255.255.255.255", "0.0.0.0", "255.0.255.0"};
constexpr std::array kMacAddresses = {"00:00:5e:00:53:07", "0000.5e00.5307"};
constexpr std::array kVrfs = {"default", "blue"};
constexpr std::array kBooleans = {"true", "false", ""};
constexpr std::array kStates = {"static", "dynamic", "state-static", "state-dynamic", "active",           "tentative",
                                "ALL",    "DISABLE", "reachable",    "duplicate",     "auto-config-slaac"};
// Neighbours stand on both sides of a limit, such as 32 and 33 or 4294967295 and 4294967296; the
// last needs more than 64 bits.
constexpr std::array kNumbers = {"1",    "6",     "24",  "0",          "32",         "33",
                                 "64",   "128",   "129", "255",        "256",        "1500",
                                 "4095", "65536", "-1",  "4294967295", "4294967296", "18446744073709551616"};

// The default of ipv6 reads ipv4, which must therefore be declared before it. A pool given one
// list serves both families.
struct Pool {
    std::string_view tag_ending;
    Texts ipv4;
    Texts ipv6 = ipv4;
};

// The first that fits a tag holds. Every other leaf is a number.
constexpr auto kPools = std::to_array<Pool>({
    {"vrf-name", kVrfs},
    {"name", kNames},
    {"interface", kNames},
    {"index", kIndexes},
    {"netmask", kNetmasks},
    {"mac-address", kMacAddresses},
    {"layer-address", kMacAddresses},
    {"hardware-address", kMacAddresses},
    {"address", kIpv4Addresses, kIpv6Addresses},
    {"ip", kIpv4Addresses, kIpv6Addresses},
    {"link-local", kIpv6Addresses},
    {"enabled", kBooleans},
    {"preempt", kBooleans},
    {"accept-mode", kBooleans},
    {"dhcp-client", kBooleans},
    {"suppress", kBooleans},
    {"global-addresses", kBooleans},
    {"state", kStates},
    {"mode", kStates},
    {"type", kStates},
    {"encapsulation", kStates},
});

constexpr std::size_t kRarely = 16;
constexpr std::size_t kLongestRandomText = 48;
// Past the largest buffer that a name is copied into.
constexpr std::size_t kLongestPadding = 1100;

}  // namespace

std::string choose_value(Choices& choices, std::string_view tag, Family family) {
    if (choices.one_in(kRarely)) return choose_odd_text(choices);
    // The order of the pools matters: "vrf-name" also ends with "name", and "mac-address" with
    // "address", so the longer endings have to come first.
    const auto* const pool =
        std::ranges::find_if(kPools, [&](const Pool& each) { return tag.ends_with(each.tag_ending); });
    if (pool == kPools.end()) return choices.among(kNumbers);
    return choices.among(family == Family::ipv4 ? pool->ipv4 : pool->ipv6);
}

std::string choose_odd_text(Choices& choices) {
    if (choices.one_in(2)) return choices.bytes(choices.below(kLongestRandomText));
    const Pool& pool = choices.among(kPools);
    std::string text = choices.among(choices.one_in(2) ? pool.ipv6 : pool.ipv4);
    // The tail follows a known beginning: three more digits make "Ethernet0/1111" of
    // "Ethernet0/1".
    if (choices.one_in(2)) text.append(choices.below(kLongestPadding), '1');
    return text;
}

}  // namespace fuzz
