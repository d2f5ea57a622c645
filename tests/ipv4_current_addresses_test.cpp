// How an edit learns the addresses that an interface has, and when it must not believe them.
#include "platform/interface_manager.h"
#include "support/direct_walk.h"
#include "support/ipv4_addresses.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Any code would do that the expected results can recognise when it comes back.
constexpr werrno kFailure = 5;
const std::string kAddNew = addresses(merged(kNew, 8));

TEST(CurrentAddresses, AFailedLookupFailsThatEditAndNotTheNext) {
    // Most failures reach the client with the code of the call itself. The first and the last have
    // a code of their own instead.
    for (const auto& [call, code] : {std::pair{"event_manager_create", YFW_MAP_ERR_INVALID_ARGS},
                                     {"iparm_al_c_init", kFailure},
                                     {"imc_control_server_bind", kFailure},
                                     {"imc_conn_ctx_to_connid", kFailure},
                                     {"imc_interface_find", kFailure},
                                     {"imc_attr_query", kFailure},
                                     {"iparm_al_c_tlv2addr", IFIP_ERR_TLV2ADDR}}) {
        SCOPED_TRACE(call);
        Router router(with_two_addresses());
        {
            // The inner block ends the failure, so the edit below it runs on the same router with
            // working calls.
            const standin::Interceptor broken = failing(call, kFailure);
            EXPECT_EQ(router.refusal_of(on(kEthernet, kAddNew)).code, code);
        }
        // A new address that becomes a secondary proves that the lookup has found the old primary
        // this time.
        EXPECT_THAT(router.edit(on(kEthernet, kAddNew)), HasSubstr("addresses{secondaries{"));
    }
}

TEST(CurrentAddresses, AClientThatFailedToInitialiseIsNotTakenForReady) {
    Router router(with_two_addresses());
    const standin::Interceptor broken = failing("iparm_al_c_init", kFailure);
    EXPECT_EQ(router.refusal_of(on(kEthernet, kAddNew)).code, kFailure);
    // The second attempt is the point: were the client marked as ready in spite of the failure,
    // this edit would get past the initialisation.
    EXPECT_EQ(router.refusal_of(on(kEthernet, kAddNew)).code, kFailure);
}

// Unlike the failures above, this status means that the interface has no address, so the edit goes
// through and the new address stands first.
TEST(CurrentAddresses, ANoAddressStatusIsAnAnswer) {
    Router router(configured(kEthernet, ""));
    const standin::Interceptor no_address = failing("imc_attr_query", IMC_ERR_NO_ATTRIBUTE);
    router.edit(on(kEthernet, kAddNew));
    EXPECT_THAT(addresses_of(router), ElementsAre("203.0.113.1/255.0.0.0"));
}

TEST(CurrentAddresses, OneSetUpServesAllLookupsAndOneLookupAllEntries) {
    Router router(with_two_addresses("Ethernet0/1/2.100"));
    const CallLog log("imc_");
    router.edit(on("Ethernet0/1/2.100", addresses(deleted(kPrimary) + merged(kNew, 8))) + on("Ethernet0/2", kAddNew));
    // The binding and the connection are set up once for both interfaces, and the two entries of
    // the first share one query. In the name that is looked up, each slash has become an
    // underscore. Ethernet0/2 is not found, so no query follows for it.
    EXPECT_THAT(log.calls(), ElementsAre("imc_control_server_bind 10", "imc_conn_ctx_to_connid",
                                         "imc_interface_find Ethernet0_1_2.100", "imc_attr_query 12",
                                         "imc_interface_find Ethernet0_2"));
}

// The device does have a primary, but this kind of request does not build on it. The new address
// becomes the primary without a single lookup.
TEST(CurrentAddresses, AnEditThatStartsFromNothingDoesNotAsk) {
    Router router(with_two_addresses());
    const CallLog log("imc_");
    EXPECT_THAT(router.edit(on(kEthernet, kAddNew), YFW_MAP_REQ_EDIT_8), HasSubstr("primary{address=203.0.113.1 "));
    EXPECT_THAT(log.calls(), IsEmpty());
}

// The old secondary moves up, since it comes before the new address in the claim to be the
// primary.
TEST(CurrentAddresses, SecondariesWithoutAPrimaryGetOne) {
    Router router(configured(kEthernet, "ipv4-network{addresses{" + kNativeSecondaries + "}}"));
    router.edit(on(kEthernet, kAddNew));
    EXPECT_THAT(addresses_of(router), ElementsAre("198.51.100.1/255.255.255.128", "203.0.113.1/255.0.0.0"));
}

// The plug-in's table holds 255 of them.
TEST(CurrentAddresses, TheFirstSurvivorOfManySecondariesTakesOver) {
    constexpr std::size_t kCount = 300;
    const auto ip = [](std::size_t host) {
        return "10.0." + std::to_string(host % 2) + "." + std::to_string(host / 2);
    };
    std::string secondaries;
    for (std::size_t host = 0; host < kCount; ++host) {
        secondaries += "secondary{address=" + ip(host) + " netmask=255.255.255.0} ";
    }
    const std::string device =
        configured(kEthernet, "ipv4-network{addresses{" + kNativePrimary + " secondaries{" + secondaries + "}}}");
    // Counted from 0, host 254 is the last that a table of 255 holds, and 255 and 280 lie beyond
    // it. With all 300 gone, the new address is the only one left and has to take over.
    for (const std::size_t gone : std::to_array<std::size_t>({254, 255, 280, kCount})) {
        Router router(device);
        // The new address comes first in the request and must still rank behind every old one that
        // survives.
        std::string entries = merged(kNew, 8) + deleted(kPrimary);
        Addresses expected;
        for (std::size_t host = 0; host < gone; ++host) entries += deleted(ip(host));
        for (std::size_t host = gone; host < kCount; ++host) expected.push_back(ip(host) + "/255.255.255.0");
        expected.emplace_back("203.0.113.1/255.0.0.0");
        router.edit(on(kEthernet, addresses(entries)));
        EXPECT_EQ(addresses_of(router), expected) << gone;
    }
}

TEST(CurrentAddresses, APromotionIsAMergeWhateverAddressesCarries) {
    const Router router(with_two_addresses());
    DirectWalk walk(router, standin::Side::openconfig, addresses(deleted(kPrimary)), YFW_MAP_REQ_EDIT_1);
    // The deletion of the primary moves the secondary up. Its new entry must have the operation of
    // a merge, and not take over the one set here on the container.
    yfw_datatree_set_edit_oper(&walk.node("addresses"), WIDL_YFW_EDIT_OPER_NONE);
    const CallLog log("yfw_map_datatree_add_path");
    EXPECT_EQ(walk.run("ymap_oz_ocifip_openconfigifip_augment_lvla_subinterface"), 0U);
    // The pattern counts the paths at or below the primary that are added with op=0, and there
    // have to be exactly three.
    EXPECT_THAT(log.calls(), testing::Contains(testing::ContainsRegex("/primary[^ ]* op=0 ")).Times(3));
}

// Plays a host that makes the two passes of a replace without saying so in `pass_flags`.
std::string remove_then_add(const std::string& removed_node, const standin::Subinterface& removed_from) {
    const Router router(with_two_addresses());
    const auto removal = parse(removed_node, standin::Side::openconfig);
    const auto addition = parse(kAddNew, standin::Side::openconfig);
    yfw_map_handler* const ipv4_entry = router.plugin().subinterface_augments().front().entry;

    // Both passes go through one session and write into one native tree, so what the first has
    // removed can be known to the second. Only the interface is set anew between them.
    standin::Session session(router.plugin(), router.device(), {});
    session.set_interface(removed_from);
    EXPECT_EQ(session.call(ipv4_entry, removal->root(), session.native()), 0U);
    session.set_interface({kEthernet, "0"});
    EXPECT_EQ(session.call(ipv4_entry, addition->root(), session.native()), 0U);
    return notation_of(session.native().root());
}

// After a removal from subinterface 0, the device still reports the old primary, yet the new
// address must become the primary. A removal from subinterface 5 says nothing about 0, where the
// new address is then a secondary.
TEST(CurrentAddresses, ARemovalIsRememberedForItsOwnSubinterface) {
    for (const char* removed : {"ipv4!remove", "subinterface@http://openconfig.net/yang/interfaces!remove"}) {
        EXPECT_THAT(remove_then_add(removed, {kEthernet, "0"}), HasSubstr("primary!replace{address=203.0.113.1 "))
            << removed;
        EXPECT_THAT(remove_then_add(removed, {kEthernet, "5"}), HasSubstr("secondary{address=203.0.113.1 ")) << removed;
    }
}

}  // namespace
}  // namespace test
