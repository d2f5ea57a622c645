// Requests and devices in terms of IPv4 addresses.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/router.h"

namespace test {

inline const std::string kEthernet = "Ethernet0/1";

// The three addresses come from different documentation networks, so no two of them share a subnet
// under the masks used here.
inline const std::string kPrimary = "192.0.2.1";
inline const std::string kSecondary = "198.51.100.1";
inline const std::string kNew = "203.0.113.1";

// The masks differ, /24 here and /25 for the secondary, so a test notices when one address is
// given the other's mask.
inline const std::string kNativePrimary = "primary{address=192.0.2.1 netmask=255.255.255.0}";
inline const std::string kNativeSecondaries = "secondaries{secondary{address=198.51.100.1 netmask=255.255.255.128}}";

inline std::string with_two_addresses(const std::string& name = kEthernet) {
    return configured(name, "ipv4-network{addresses{" + kNativePrimary + " " + kNativeSecondaries + "}}");
}

inline std::string entry(const std::string& operation, const std::string& ip, const std::string& length) {
    return "address!" + operation + "{ip=" + ip + " config{ip=" + ip + " prefix-length=" + length + "}} ";
}
inline std::string merged(const std::string& ip, int length) { return entry("merge", ip, std::to_string(length)); }
inline std::string deleted(const std::string& ip) { return "address!delete{ip=" + ip + "} "; }
inline std::string addresses(const std::string& entries) { return "ipv4{addresses{" + entries + "}}"; }

// Each as "address/netmask". The primary is first; it is "none" where there are only secondaries.
using Addresses = std::vector<std::string>;

inline Addresses addresses_of(const Router& router, const std::string& name = kEthernet) {
    const auto text_of = [](const standin::Node* node) {
        return std::string(standin::child_value(node, "address")) + "/" +
               std::string(standin::child_value(node, "netmask"));
    };
    const standin::Node* const list = standin::descend(&router.device().document().root(), "interface-configurations");
    const standin::Node* const native =
        standin::descend(standin::find_entry(list, "interface-name", name), "ipv4-network/addresses");

    Addresses all;
    if (const standin::Node* primary = standin::find_child(native, "primary")) all.push_back(text_of(primary));
    for (const standin::Node& secondary : standin::Children(standin::find_child(native, "secondaries"))) {
        // The list is empty here only before the first secondary of an interface without a
        // primary, so "none" goes in once and index 0 stays the primary's place.
        if (all.empty()) all.emplace_back("none");
        all.push_back(text_of(&secondary));
    }
    return all;
}

}  // namespace test
