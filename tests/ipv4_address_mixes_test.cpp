// Every request of up to three entries over three addresses, against a plain model of what it must leave.
#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "support/ipv4_addresses.h"

namespace test {
namespace {

// The order matters: a test with n addresses on the device takes the first n of these, and the
// very first is then the primary.
const std::array kIps = {kPrimary, kSecondary, kNew};

// Every entry of a request has a length of its own, and the device yet another.
struct Length {
    const char* bits;
    const char* netmask;
};
// The length goes by an entry's position in the request, so the number of lengths is also the
// greatest number of entries.
constexpr std::array kLengths = {Length{"8", "255.0.0.0"}, Length{"16", "255.255.0.0"},
                                 Length{"25", "255.255.255.128"}};
constexpr const char* kOldNetmask = "255.255.255.0";

struct Step {
    std::string operation;
    std::string ip;
};
using Steps = std::vector<Step>;

// The list grows while it is being walked: each request is extended by each of the 9 pairs of
// operation and address. Requests stand in order of their size, so the loop can stop at the first
// one with three entries. That makes 1 + 9 + 81 + 729 = 820, the empty one included.
std::vector<Steps> every_request() {
    std::vector<Steps> requests{{}};
    for (std::size_t shorter = 0; requests[shorter].size() < kLengths.size(); ++shorter) {
        for (const char* operation : {"merge", "replace", "delete"}) {
            for (const std::string& ip : kIps) {
                // A copy is needed, since push_back may move the elements of the list.
                Steps longer = requests[shorter];
                longer.push_back({operation, ip});
                requests.push_back(longer);
            }
        }
    }
    return requests;
}

std::string device_with(std::span<const std::string> ips) {
    std::string native;
    for (const std::string& ip : ips) {
        const std::string leaves = "{address=" + ip + " netmask=" + kOldNetmask + "} ";
        // The first address also opens the list of secondaries, which the return closes even if it
        // stays empty.
        native += native.empty() ? "primary" + leaves + "secondaries{" : "secondary" + leaves;
    }
    return configured(kEthernet, ips.empty() ? "" : "ipv4-network{addresses{" + native + "}}}");
}

std::string entries_of(const Steps& steps) {
    std::string entries;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const auto& [operation, ip] = steps[index];
        entries += operation == "delete" ? deleted(ip) : entry(operation, ip, kLengths.at(index).bits);
    }
    return entries;
}

// In order of their claim to be the primary: the old addresses that are left, then the new ones as they came.
Addresses expected_after(std::span<const std::string> old_ips, const Steps& steps) {
    std::vector<std::string> order(old_ips.begin(), old_ips.end());
    std::map<std::string, std::string> netmasks;
    for (const std::string& ip : old_ips) netmasks[ip] = kOldNetmask;

    for (std::size_t index = 0; index < steps.size(); ++index) {
        const auto& [operation, ip] = steps[index];
        if (operation == "delete") {
            netmasks.erase(ip);
            if (std::ranges::count(old_ips, ip) == 0) std::erase(order, ip);
        } else {
            netmasks[ip] = kLengths.at(index).netmask;
            if (std::ranges::count(order, ip) == 0) order.push_back(ip);
        }
    }
    Addresses expected;
    for (const std::string& ip : order) {
        // Deleted old addresses are still in the order, but they have no netmask.
        if (netmasks.contains(ip)) expected.push_back(ip + "/" + netmasks[ip]);
    }
    return expected;
}

Addresses with_secondaries_sorted(Addresses all) {
    // Only the primary's place counts. The check for an empty list keeps begin() + 1 within
    // bounds.
    if (!all.empty()) std::sort(all.begin() + 1, all.end());
    return all;
}

class EveryMix : public testing::TestWithParam<std::size_t> {};

TEST_P(EveryMix, LeavesTheAddressesAskedForAndTheRightPrimary) {
    const std::span<const std::string> old_ips = std::span(kIps).first(GetParam());
    const standin::Plugin stays_loaded(PLUGIN_PATH);
    for (const Steps& steps : every_request()) {
        Router router(device_with(old_ips));
        const std::string native_edit = router.edit(on(kEthernet, addresses(entries_of(steps))));
        ASSERT_EQ(with_secondaries_sorted(addresses_of(router)),
                  with_secondaries_sorted(expected_after(old_ips, steps)))
            << entries_of(steps) << "\n"
            << native_edit;
    }
}

// The end of the range is exclusive, so this runs with 0, 1, 2 and 3 old addresses.
INSTANTIATE_TEST_SUITE_P(AddressesOnTheDevice, EveryMix, testing::Range<std::size_t>(0, kIps.size() + 1));

}  // namespace
}  // namespace test
