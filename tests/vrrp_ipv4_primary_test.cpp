// An IPv4 group's virtual addresses on their way into a native primary and secondaries.
#include "support/vrrp.h"

namespace test {
namespace {

// Passing this path to `native()` renders the virtual routers that the edits have left behind. An
// empty string means that none remain.
constexpr const char* kRouters = "vrrp/interfaces/interface/ipv4/version3/virtual-routers";

// `kV4` is applied last, around the finished text, so placeholders such as `$V1` in the caller's
// groups are filled in together with those of the address and the port.
std::string request(const std::string& groups, const char* port = kPort) {
    return kV4(on(port, addresses(address("$P", vrrp(groups)))));
}

// Looks at the first interface and its first virtual router, so it suits tests that configure one
// port and one group. A router without a primary has to give an empty string, because the first
// step of the table below compares with one.
std::string primary_of_first(const Router& router) {
    standin::Node* const interface = &*router.device().vrrp_interfaces().begin();
    const standin::Node* const first = standin::descend(interface, "ipv4/version3/virtual-routers/virtual-router");
    return std::string(standin::child_value(first, "primary-ipv4-address"));
}

std::string many_addresses(int count) {
    std::string values;
    for (int host = 0; host < count; ++host) values += "virtual-address=198.51.100." + std::to_string(host) + " ";
    return values;
}

TEST(VrrpPrimary, IsTheLowestAtFirstAndThenStaysUntilItIsDeleted) {
    // The steps build on one another. `$V5` is the lowest of the first two and stays although
    // `$V2` is lower. Once it is deleted, the existing secondary `$V2` follows, ahead of the new
    // and lower `$V1`. The replace removes all of these, so the lowest new value, `$V8`, is
    // chosen.
    const std::vector<std::array<std::string, 2>> steps = {
        {"priority=90", ""},
        {"virtual-address=$V7 virtual-address=$V5", "$V5"},
        {"virtual-address=$V2", "$V5"},
        {"virtual-address!delete=$V5 virtual-address=$V1", "$V2"},
        {"virtual-address!replace=$V9 virtual-address!replace=$V8", "$V8"},
    };
    for (const char* port : {kPort, "Ethernet0/1.100", "1/2"}) {
        // One router per port, declared outside the inner loop because each step needs the
        // addresses left by the step before.
        Router router;
        for (const auto& [values, primary] : steps) {
            router.edit(request(group(1, values), port));
            EXPECT_EQ(primary_of_first(router), kV4(primary)) << port << " " << values;
        }
    }
}

// Numerically, and not as text.
TEST(VrrpSecondaries, OfANewGroupAreWrittenInAscendingOrder) {
    const std::string written =
        "virtual-router{vr-id=1 primary-ipv4-address=192.0.2.9 secondary-ipv4-addresses{"
        "secondary-ipv4-address{ip-address=192.0.2.30} secondary-ipv4-address{ip-address=192.0.2.100} "
        "secondary-ipv4-address{ip-address=192.0.2.200}}}";
    for (const char* values : {"virtual-address=192.0.2.200 virtual-address=192.0.2.100 virtual-address=192.0.2.30 "
                               "virtual-address=192.0.2.9",
                               "virtual-address=192.0.2.100 virtual-address=192.0.2.9 virtual-address=192.0.2.200 "
                               "virtual-address=192.0.2.30"}) {
        Router router;
        router.edit(request(group(1, values)));
        EXPECT_EQ(router.native(kRouters), written) << values;
    }
}

// A router that is down lists only its secondaries. One that runs lists them elsewhere, together with its primary.
TEST(VrrpPrimary, OfARunningRouterIsChosenInTheSameWay) {
    const std::string running =
        "vrrp@ipv4-vrrp-oper{ipv4{virtual-routers{virtual-router{interface-name=Ethernet0/1 virtual-router-id=1}}}}";
    Router down;
    Router up(running);
    // Both routers keep their addresses from one edit to the next: `$V1` becomes the primary, its
    // deletion promotes `$V2`, and the delete without a value removes what is left.
    for (const char* values :
         {"virtual-address=$V1 virtual-address=$V2", "virtual-address!delete=$V1", "virtual-address!delete"}) {
        EXPECT_EQ(up.edit(request(group(1, values))), down.edit(request(group(1, values)))) << values;
    }
}

TEST(VrrpPrimary, OfGroupTenIsNotGroupOnes) {
    Router router;
    // Group 10 is created first, so a lookup that compared only the start of the id would find its
    // `$V1` for group 1 and make `$V2` a secondary.
    router.edit(request(group(10, "virtual-address=$V1")));
    router.edit(request(group(1, "virtual-address=$V2")));
    EXPECT_EQ(router.native(kRouters), kV4("virtual-router{vr-id=10 primary-ipv4-address=$V1} "
                                           "virtual-router{vr-id=1 primary-ipv4-address=$V2}"));
}

TEST(VrrpPrimary, OfAGroupIsFoundHoweverItsIdIsSpelt) {
    Router router;
    router.edit(request(group(1, "virtual-address=$V1")));
    // The id 01 has to be matched as a number. The priority then joins the existing entry, which
    // keeps `vr-id=1` and its primary, instead of creating a second router.
    router.edit(request("vrrp-group{virtual-router-id=01 config{virtual-router-id=01 priority=90}}"));
    EXPECT_EQ(router.native(kRouters), kV4("virtual-router{vr-id=1 primary-ipv4-address=$V1 priority=90}"));
    router.edit(request("vrrp-group!delete{virtual-router-id=+1}"));
    EXPECT_EQ(router.native(kRouters), "");
}

// A router refuses the delete of what it does not have.
TEST(VrrpPrimary, IsNeverDeletedAsASecondary) {
    // The delete and the replace both remove `$V1`, and either may come first, so both orders are
    // tried. `$V9` takes its place as the primary, which leaves no secondary to write or delete.
    for (const char* values : {"virtual-address!delete=$V1 virtual-address!replace=$V9",
                               "virtual-address!replace=$V9 virtual-address!delete=$V1"}) {
        Router router;
        router.edit(request(group(1, "virtual-address=$V1")));
        EXPECT_THAT(router.edit(request(group(1, values))), testing::Not(testing::HasSubstr("secondary")));
        EXPECT_EQ(primary_of_first(router), kV4("$V9"));
    }
}

// SysDB goes on showing the groups that the replace has removed, so each is new, up to the highest id.
TEST(VrrpPrimary, IsChosenAfreshInAReplacedIpv4) {
    // The ends of the valid range; 0 and 256 are refused in the id test below.
    for (const int id : {1, 255}) {
        Router router;
        router.edit(request(group(id, "virtual-address=$V1")));
        // If `$V1` still counted as the current primary, it would be kept and `$V2` would become a
        // secondary.
        router.edit(
            kV4(on(kPort, "$F!replace{addresses{" + address("$P", vrrp(group(id, "virtual-address=$V2"))) + "}}")));
        EXPECT_EQ(router.native(kRouters),
                  kV4("virtual-router{vr-id=" + std::to_string(id) + " primary-ipv4-address=$V2}"))
            << id;
    }
}

TEST(VrrpPrimary, IsChosenAmongAtMost255Values) {
    Router router;
    const standin::Refusal refusal = router.refusal_of(request(group(1, many_addresses(256))));
    EXPECT_EQ(refusal.code, YFW_MAP_ERR_VALUE_CHECK);
    EXPECT_THAT(refusal.client_text, testing::HasSubstr("255"));

    // The same router takes this request after the refusal. Reading back exactly hosts 0 to 254
    // also shows that the refused request left nothing behind, such as host 255.
    const std::string largest = request(group(1, many_addresses(255)));
    router.edit(largest);
    EXPECT_EQ(vrrp_only(router.get_config()), vrrp_in(largest));
}

TEST(VrrpPrimary, NeedsAddressesAndAValidId) {
    // A bad address and a bad id are told apart by their codes. The address has to be a complete
    // IPv4 value even when it is deleted. The id has to be a whole number from 1 to 255, which is
    // checked even if the group has no `config` or is being replaced.
    const std::vector<std::pair<std::string, werrno>> cases = {
        {group(1, "virtual-address=192.0.2.256"), YFW_MAP_ERR_UNSUPPORTED_NODE},
        {group(1, "virtual-address!delete=2001:db8::1"), YFW_MAP_ERR_UNSUPPORTED_NODE},
        {group(1, "virtual-address"), YFW_MAP_ERR_UNSUPPORTED_NODE},
        {group(0), YFW_MAP_ERR_NO_SUBTREE},
        {group(256), YFW_MAP_ERR_NO_SUBTREE},
        {"vrrp-group{virtual-router-id=1x config{virtual-address=$V1}}", YFW_MAP_ERR_NO_SUBTREE},
        {"vrrp-group{virtual-router-id=0}", YFW_MAP_ERR_NO_SUBTREE},
        {"vrrp-group!replace{virtual-router-id=abc}", YFW_MAP_ERR_NO_SUBTREE},
        {"vrrp-group{virtual-router-id=300 config{priority=90}}", YFW_MAP_ERR_NO_SUBTREE},
    };
    for (const auto& [groups, code] : cases) EXPECT_EQ(Router().refusal_of(request(groups)).code, code) << groups;
}

TEST(VrrpPrimary, IsNotGuessedWhenTheLookupFails) {
    constexpr werrno kBroken = 0x1234;
    for (const char* call : {"imc_control_server_bind", "imc_s_interface_find", "_sysdb_bind", "sysdb_datalist",
                             "sysdb_datalist_next", "bag_decode"}) {
        Router router;
        router.edit(request(group(1, "virtual-address=$V1")));
        // Set after the first edit, which has to succeed, and held in a variable so that it lasts
        // through the next request. Without knowing the current primary, `$V2` cannot be placed,
        // so the request fails with the code of the failed call.
        const auto failure = failing(call, kBroken);
        EXPECT_EQ(router.refusal_of(request(group(1, "virtual-address=$V2"))).code, kBroken) << call;
    }
}

}  // namespace
}  // namespace test
