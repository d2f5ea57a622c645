// Lets one VRRP case serve both address families. In its texts $F is the family, $L a prefix length, $P and $S are
// the interface's first and second address, $X is one that it lacks, and $V1 to $V9 are virtual addresses.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "support/router.h"

namespace test {

inline constexpr const char* kPort = "Ethernet0/1";

struct IpFamily {
    const char* tag;
    const char* network;
    const char* prefix_length;

    std::string operator()(std::string text) const {
        const std::string net = network;
        const std::initializer_list<std::pair<std::string_view, std::string>> words = {
            {"$F", tag},       {"$L", prefix_length}, {"$P", net + "1"},
            {"$S", net + "2"}, {"$X", net + "3"},     {"$V", net + "10"}};
        for (const auto& [word, meaning] : words) {
            for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
                text.replace(at, word.size(), meaning);
            }
        }
        return text;
    }
};

inline constexpr IpFamily kV4{"ipv4", "192.0.2.", "24"};
inline constexpr IpFamily kV6{"ipv6", "2001:db8::", "64"};

inline std::string family_name(const testing::TestParamInfo<IpFamily>& info) { return info.param.tag; }

inline std::string address(const std::string& ip, const std::string& content = "", const std::string& operation = "") {
    return "address" + operation + "{ip=" + ip + " config{ip=" + ip + " prefix-length=$L} " + content + "} ";
}

inline std::string addresses(const std::string& entries) { return "$F{addresses{" + entries + "}} "; }

inline std::string group(int id, const std::string& config = "", const std::string& rest = "") {
    const std::string key = "virtual-router-id=" + std::to_string(id);
    return "vrrp-group{" + key + " config{" + key + " " + config + "} " + rest + "} ";
}

inline std::string vrrp(const std::string& groups) { return "vrrp{" + groups + "} "; }

inline Facts vrrp_only(Facts facts) {
    std::erase_if(facts, [](const std::string& fact) { return fact.find("/vrrp/") == std::string::npos; });
    return facts;
}

// What a reply with these `interface` entries says of VRRP.
inline Facts vrrp_in(const std::string& interfaces) {
    return vrrp_only(facts_of(parse("data{interfaces{" + interfaces + "}}", standin::Side::openconfig)->root()));
}

}  // namespace test
