// Which virtual address of an IPv4 group is the primary. An address is written as its host number in 192.0.2.0/23.
#include "to_native/vrrp_selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace ifip::to_native {
namespace {

using Hosts = std::vector<int>;
using enum Selection::Primary;

constexpr std::uint32_t kNetwork = 0xc0000200;
// Host 0 stands for no primary, so no case can use it as a real address. As a request it could not
// be deleted either, since it has no negative form.
constexpr int kNone = 0;

std::uint32_t address_of(int host) { return htonl(kNetwork + static_cast<std::uint32_t>(host)); }
int host_of(std::uint32_t address) { return static_cast<int>(ntohl(address) - kNetwork); }

// Keeps the order of the set, so comparing the results checks the order of writing as well as the
// content.
Hosts hosts_of(const AddressSet& addresses) {
    Hosts hosts;
    std::ranges::transform(addresses, std::back_inserter(hosts), host_of);
    return hosts;
}

struct Case {
    const char* name;
    int primary;
    Hosts secondaries;
    Hosts request;  // a negative number deletes

    Selection::Primary change;
    // The new or kept primary, or the one that is removed if the change is `goes`.
    int chosen;
    Hosts added;
    Hosts deleted;
};

Selection select(const Case& given) {
    VirtualAddresses current{given.primary != kNone, address_of(given.primary), {}};
    for (const int host : given.secondaries) current.secondaries.insert(address_of(host));
    // The request is replayed in its own order, as the last word on an address counts: {-1, 1}
    // keeps primary 1, while {1, -1} removes it.
    RequestedAddresses requested{};
    for (const int host : given.request) {
        if (host < 0) {
            requested.remove(address_of(-host));
        } else {
            requested.add(address_of(host));
        }
    }
    return select_virtual_addresses(current, requested);
}

TEST(VrrpSelection, ChoosesThePrimaryAndWhatElseToWrite) {
    // A deleted primary is followed by the lowest secondary that remains, and failing that by the
    // lowest addition. With primary 1, secondary 2 and the request {-1, -2, 9, 8}, no secondary is
    // left, so 8 is chosen, 9 is added and 2 is deleted. A promoted secondary appears in neither
    // list, because `is_promoted` already tells that it moves.
    const std::vector<Case> cases = {
        {"a new group takes the lowest", kNone, {}, {10, 200, 9}, is_added, 9, {10, 200}, {}},
        {"the others follow in ascending order", kNone, {}, {200, 9, 30, 10}, is_added, 9, {10, 30, 200}, {}},
        {"an earlier octet counts for more", kNone, {}, {257, 2}, is_added, 2, {257}, {}},
        {"a repeated value counts once", kNone, {}, {5, 6, 5, 6}, is_added, 5, {6}, {}},
        {"deletions alone choose nothing", kNone, {2}, {-2}, stays, kNone, {}, {2}},
        {"a secondary that becomes the first primary moves", kNone, {2}, {2}, is_promoted, 2, {}, {}},
        {"the primary outlasts a lower addition", 5, {}, {1}, stays, 5, {1}, {}},
        {"the primary is not written again", 1, {2}, {1, 3, -2}, stays, 1, {3}, {2}},
        {"the lowest secondary follows", 1, {10, 9}, {-1}, is_promoted, 9, {}, {}},
        {"a secondary comes before a lower addition", 1, {5}, {-1, 2}, is_promoted, 5, {2}, {}},
        {"a deleted secondary does not follow", 1, {2, 3}, {-1, -2}, is_promoted, 3, {}, {2}},
        {"the promoted one is not added back", 1, {2}, {-1, 2}, is_promoted, 2, {}, {}},
        {"the lowest addition follows last", 1, {2}, {-1, -2, 9, 8}, is_added, 8, {9}, {2}},
        {"nothing is left to follow", 1, {2}, {-1, -2}, goes, 1, {}, {2}},
        {"deleted, then added, it stays", 1, {2}, {-1, 1}, stays, 1, {}, {}},
        {"added, then deleted, it goes", 1, {}, {1, -1}, goes, 1, {}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Selection selection = select(each);
        EXPECT_EQ(selection.change, each.change);
        EXPECT_EQ(host_of(selection.primary), each.chosen);
        EXPECT_EQ(hosts_of(selection.new_secondaries), each.added);
        EXPECT_EQ(hosts_of(selection.deleted_secondaries), each.deleted);
    }
}

}  // namespace
}  // namespace ifip::to_native
