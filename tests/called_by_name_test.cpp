// What only another host would reach: a reply in which it has made no interface, and exports that no walker calls.
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <utility>

#include "live/address_table.h"
#include "platform/interface_manager.h"
#include "platform/sysdb.h"
#include "support/router.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Calls exported rules by their symbol names, without the walkers that would normally lead to
// them. A test can thus choose the interface and the state in which a rule finds the session.
class CalledByName : public testing::Test {
  protected:
    // The rule gets the same input leaf whatever its name says, so what these tests observe
    // depends on the interface, the output tree and what earlier calls left in the session.
    werrno call(const std::string& rule, const standin::Subinterface& at, const standin::Output& output) {
        session_.set_interface(at);
        return session_.call(router_.plugin().symbol<yfw_map_handler>(rule), leaf_->root(), output);
    }
    // Passes the full name, such as `Ethernet0/2.1000`, with an empty subinterface index, and lets
    // the rule write to the OpenConfig tree.
    werrno reply(const std::string& rule, const std::string& full_name) {
        return call(rule, {full_name, ""}, session_.openconfig());
    }

    const Router router_{configured("Ethernet0/1", "")};
    const std::unique_ptr<standin::Tree> leaf_ = parse("leaf@ipv6-ma-cfg=1500", standin::Side::native);
    // Built from `router_`, so it has to stay declared after it.
    standin::Session session_{router_.plugin(), router_.device(), {.kind = YFW_MAP_REQ_READ_CONFIG}};
};

// Also serves as a setup step in the tests below: on `Ethernet0/1` it makes the interface and
// subinterface 0, with the leaf's value 1500 as the IPv6 MTU.
const std::string kMtuRule = "ymap_zo_ocifip_vexorrukzqipv6macfg_leaf_lvla_ipv6network_mtu";
const std::string kIndexRule = "ymap_zo_ocifip_vexorrukzqifmgrcfg_subinterface_index";

TEST_F(CalledByName, SlaacMakesItsInterfaceAndDoesNotLandUnderThePreviousOne) {
    EXPECT_EQ(reply(kMtuRule, "Ethernet0/1"), 0U);
    // The first reply leaves the session at `Ethernet0/1`. The second must make an entry for its
    // own name instead of writing below that one.
    EXPECT_EQ(reply("ymap_zq_2_oc_v6_auto_conf", "Ethernet0/2.1000"), 0U);
    EXPECT_THAT(facts_of(session_.openconfig().root()),
                ElementsAre("Ethernet0/1 ipv6/config/mtu=1500",
                            "Ethernet0/2.1000 ipv6/autoconf/config/create-global-addresses=true"));
}

TEST_F(CalledByName, TheIndexRuleMakesASubinterfaceOnceAndNeverAnInterface) {
    // No interface exists in the reply yet, so the rule fails and must leave the tree empty.
    EXPECT_EQ(reply(kIndexRule, "Ethernet0/1.1000"), YFW_MAP_ERR_NOT_FOUND);
    EXPECT_THAT(notation_of(session_.openconfig().root()), IsEmpty());

    EXPECT_EQ(reply(kMtuRule, "Ethernet0/1"), 0U);
    // Starts after the MTU rule has run, so the log holds just the calls of the index rule.
    const CallLog log("yfw_map_datatree_add_path");
    // The first name adds subinterface 1000. The second finds index 0, which the MTU rule made,
    // and the third finds 1000 again, so three calls add just one subinterface and its index.
    for (const char* name : {"Ethernet0/1.1000", "Ethernet0/1", "Ethernet0/1.1000"}) {
        EXPECT_EQ(reply(kIndexRule, name), 0U);
    }
    EXPECT_THAT(log.calls(), ElementsAre(EndsWith("/subinterface flags=1,32 below interface as anchor"),
                                         EndsWith("/index=1000 flags=0,32 below interface")));
    // The anchor has to end at subinterface 1000, because that is where later rules would write.
    EXPECT_EQ(notation_of(*session_.state().output_anchor), "index=1000");
    EXPECT_EQ(notation_of(session_.openconfig().root()),
              "interfaces{interface{name=Ethernet0/1 subinterfaces{"
              "subinterface{index=0 ipv6{config{mtu=1500}}} subinterface{index=1000}}}}");
}

TEST_F(CalledByName, TheDhcpRuleAsksSysdbNothingOutsideAnInterfaceConfiguration) {
    EXPECT_EQ(reply(kMtuRule, "Ethernet0/1"), 0U);
    // The MTU rule makes the interface beforehand, so a bind in this log could come from nowhere
    // but the DHCP rule. That rule gets a leaf that lies below no interface configuration, and
    // still writes `dhcp-client`.
    const CallLog log("_sysdb_bind");
    EXPECT_EQ(reply("ymap_zq_2_oc_v4_dhcpclient", "Ethernet0/1"), 0U);
    EXPECT_THAT(log.calls(), IsEmpty());
    EXPECT_THAT(facts_of(session_.openconfig().root()), testing::Contains("Ethernet0/1 ipv4/config/dhcp-client=true"));
}

TEST_F(CalledByName, ACounterRuleAsksForItsLeafOnASubinterfaceOnly) {
    for (const std::string family : {"ymap_oc_2_zq_v4", "ymap_oc_2_zq_v6"}) {
        for (const auto& [rule, leaf] : {std::pair{"_in_pkts_stats", "packets-received"},
                                         {"_in_octets_stats", "bytes-received"},
                                         {"_out_pkts_stats", "packets-sent"},
                                         {"_out_octets_stats", "bytes-sent"}}) {
            // A new log for each rule. The call with the empty index succeeds without adding a
            // path, so the single entry expected below belongs to the call with index `0`.
            const CallLog log("yfw_map_datatree_add_path");
            EXPECT_EQ(call(family + rule, {"Ethernet0/1", ""}, session_.native()), 0U);
            EXPECT_EQ(call(family + rule, {"Ethernet0/1", "0"}, session_.native()), 0U);
            EXPECT_THAT(log.calls(), ElementsAre(EndsWith(std::string("/protocols/protocol/") + leaf + " flags=0,0")));
        }
    }
}

TEST_F(CalledByName, TheAssertionOnAMissingContextNamesWhatWasCalled) {
    for (const std::string& name : {kMtuRule, std::string("ymap_zo_ocifip_vexorrukzqipv4arpcfg_lvla_arpgmp")}) {
        // The call runs in a child process, so the assertion doesn't end the test program. The
        // name can serve as the start of the pattern because it consists of letters, digits and
        // underscores.
        EXPECT_DEATH(router_.plugin().symbol<yfw_map_handler>(name)(nullptr, nullptr, nullptr), name + ".*NULL != ctx");
    }
}

// A context that carries no request gets its code from every kind of frame, before anything reads the request.
TEST_F(CalledByName, ACallWithoutARequestIsRefused) {
    yfw_map_request_ctx* const request = std::exchange(session_.ctx()->request_ctx, nullptr);
    for (const std::string& name : {kMtuRule, std::string("ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_config_mtu"),
                                    std::string("ymap_zo_ocifip_vexorrukzqipv4arpcfg_lvla_arpgmp"),
                                    std::string("ymap_oz_ocifip_openconfigifip_augment_lvla_subinterface")}) {
        auto* const handler = router_.plugin().symbol<yfw_map_handler>(name);
        // Has to be an `EXPECT`: an `ASSERT` would leave the test at the first failure, before the
        // request is put back.
        EXPECT_EQ(handler(session_.ctx(), &leaf_->root(), &session_.native().root()), YFW_MAP_ERR_INVALID_ARGS) << name;
    }
    // The session gets its request back before it is destroyed.
    session_.ctx()->request_ctx = request;
}

TEST_F(CalledByName, NamesOfNodesAndInterfacesAreConverted) {
    auto* const node_of = router_.plugin().symbol<werrno(yfw_map_ctx, char*, const char*)>("get_node_info");
    std::array<char, PLATFORM_NODE_NAME_SIZE> node{};
    EXPECT_EQ(node_of(session_.ctx(), node.data(), "Ethernet0/1"), 0U);
    EXPECT_STREQ(node.data(), "node0");
    // The buffer still holds `node0` from the first call, so finding `unknown` in it shows that a
    // failed lookup overwrites the old answer.
    EXPECT_EQ(node_of(session_.ctx(), node.data(), "Ethernet0/9"), IMC_ERR_UNKNOWN_INTERFACE);
    EXPECT_STREQ(node.data(), "unknown");
    EXPECT_EQ(node_of(session_.ctx(), node.data(), std::string(64, 'E').c_str()), 406U);

    auto* const convert = router_.plugin().symbol<void(yfw_map_ctx, char*, const char*)>("convert_to_internal_ifname");
    std::array<char, 65> internal{};
    // Each slash becomes an underscore and the dot before the subinterface number stays.
    convert(session_.ctx(), internal.data(), "Ethernet0/1/2.100");
    EXPECT_STREQ(internal.data(), "Ethernet0_1_2.100");
}

// The plug-in's own caller needs only the table that it fills; other code also takes the primary and its length.
TEST(InterfaceAddress, ComesWithItsPrefixLength) {
    using GetInterfaceAddress = werrno(yfw_map_ctx, const char*, char*, std::uint32_t*, int);
    for (const auto& [primary, length] : {std::pair{"primary{address=192.0.2.1 netmask=255.255.255.128}", 25U},
                                          {"primary{address=192.0.2.1 netmask=255.0.0.0}", 8U},
                                          {"primary{address=192.0.2.1}", 32U}}) {
        const Router router(configured("Ethernet0/1", std::string("ipv4-network{addresses{") + primary + "}}"));
        standin::Session session(router.plugin(), router.device(), {});
        // The helper is called directly, without the `ipv4` rule that would make the table, so an
        // all-zero one is put in place for it to fill.
        session.state().common_data_ptr = std::calloc(1, sizeof(ifip::AddressTable));

        std::array<char, ZQ_IPV4_TEXT_SIZE> text{};
        std::uint32_t prefix_length = 0;
        auto* const get_interface_address = router.plugin().symbol<GetInterfaceAddress>("get_interface_address");
        EXPECT_EQ(get_interface_address(session.ctx(), "Ethernet0/1", text.data(), &prefix_length, ZQ_AF_INET), 0U);
        EXPECT_STREQ(text.data(), "192.0.2.1");
        EXPECT_EQ(prefix_length, length) << primary;
    }
}

// Another host's code may call the helpers before the `ipv4` rule has made the table, or hand over no list.
TEST(InterfaceAddress, HelpersWithoutATableOrAListGiveTheirAnswerForNone) {
    const Router router(configured("Ethernet0/1", ""));
    standin::Session session(router.plugin(), router.device(), {});
    auto* const populate = router.plugin().symbol<werrno(yfw_map_ctx, const iparm_address_list*)>("populate_local_db");
    const iparm_address_list list{};
    const std::uint32_t address = 0;

    // A list without a table gives the same code as a table without a list, which the end of this
    // test checks.
    EXPECT_EQ(populate(session.ctx(), &list), IFIP_RC_NO_ADDR_RECORD);
    EXPECT_FALSE(router.plugin().symbol<bool(yfw_map_ctx, const std::uint32_t*, std::uint32_t)>("is_primary")(
        session.ctx(), &address, ZQ_IPV4_BITS));
    EXPECT_EQ(router.plugin().symbol<std::uint32_t(yfw_map_ctx)>("get_secondary_addr_index_to_promote")(session.ctx()),
              ifip::kNoSecondary);

    // Comes after the three calls above, because they need the session to have no table.
    session.state().common_data_ptr = std::calloc(1, sizeof(ifip::AddressTable));
    EXPECT_EQ(populate(session.ctx(), nullptr), IFIP_RC_NO_ADDR_RECORD);
}

}  // namespace
}  // namespace test
