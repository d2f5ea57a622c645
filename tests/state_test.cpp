// Operational data: learnt neighbours, the status of addresses, and counters.
#include <gmock/gmock.h>

#include "support/router.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

constexpr werrno kPlatformFailure = 0x40001234;

std::string arp_table(const std::string& entries) {
    return "arp@ipv4-arp-oper{nodes{node{node-name=node0 entries{" + entries + "}}}} ";
}

std::string discovered(const std::string& interfaces) {
    return "ipv6-node-discovery@ipv6-nd-oper{nodes{node{node-name=node0 neighbor-interfaces{" + interfaces + "}}}} ";
}

std::string discovered_on(const std::string& name, const std::string& hosts) {
    return "neighbor-interface{interface-name=" + name + " host-addresses{" + hosts + "}} ";
}

std::string ipv6_details(const std::string& details) {
    return "ipv6-network@ipv6-ma-oper{nodes{node{node-name=node0 interface-data{vrfs{vrf{vrf-name=default details{" +
           details + "}}}}}}} ";
}

std::string private_ipv4(const std::string& interfaces) {
    return "ocifipv4ma@PRIVATE-ocifip-v4ma-oper{interfaces{" + interfaces + "}} ";
}

Facts facts_with(const Facts& facts, std::string_view text) {
    Facts found = facts;
    std::erase_if(found, [&](const std::string& fact) { return fact.find(text) == std::string::npos; });
    return found;
}

TEST(State, EachItemOfTheExampleIsOnItsOwnEntry) {
    EXPECT_THAT(Router::from_example("device.xml").get(),
                IsSupersetOf({
                    "Ethernet0/1 ipv4/neighbors/neighbor[192.0.2.7]/config/link-layer-address=00:00:5e:00:53:07",
                    "Ethernet0/1 ipv4/neighbors/neighbor[192.0.2.7]/state/origin=STATIC",
                    "Ethernet0/1.100 ipv4/neighbors/neighbor[203.0.113.1]/state/origin=DYNAMIC",
                    "Ethernet0/1 ipv6/neighbors/neighbor[2001:db8:a::7]/state/is-router=false",
                    "Ethernet0/1 ipv6/neighbors/neighbor[fe80::9]/state/neighbor-state=STALE",
                    "Ethernet0/1 ipv6/addresses/address[2001:db8:a::1]/state/status=PREFERRED",
                    "Ethernet0/1 ipv6/addresses/address[2001:db8:b::1]/state/status=DUPLICATE",
                    "Ethernet0/1 ipv4/addresses/address[192.0.2.1]/state/prefix-length=24",
                    "Ethernet0/1 ipv4/addresses/address[198.51.100.1]/state/prefix-length=25",
                    "tunnel-ip5 tunnel/ipv4/addresses/address[203.0.113.253]/state/prefix-length=30",
                    "Ethernet0/1 ipv4/state/counters/in-pkts=10",
                    "Ethernet0/1.100 ipv4/state/counters/in-pkts=20",
                    "Ethernet0/1 ipv6/state/counters/in-pkts=30",
                    "Ethernet0/1 ipv6/state/counters/in-octets=3000",
                    "Ethernet0/1 ipv6/state/counters/out-pkts=31",
                    "Ethernet0/1 ipv6/state/counters/out-octets=3100",
                }));
}

TEST(State, AReadOfConfigurationAndOneOfStateShareTheWholeBetweenThem) {
    const Router router = Router::from_example("device.xml");
    EXPECT_EQ(router.get_config(), facts_with(router.get(), "/config/"));
    EXPECT_EQ(router.read({.kind = YFW_MAP_REQ_READ_ALL, .state_only = true}), facts_with(router.get(), "/state/"));
}

TEST(LearntNeighbors, JoinTheirStaticEntry) {
    const Router router(
        "arpgmp{vrf{vrf-name=default entries{entry{address=192.0.2.7 interface=Ethernet0/1} "
        "                                    entry{address=192.0.2.8 interface=Ethernet0/1}}}} " +
        arp_table("entry{hardware-address=00:00:5e:00:53:07 address=192.0.2.7 interface-name=Ethernet0/1}"));
    EXPECT_EQ(router.raw_reply(),
              "interfaces{interface{name=Ethernet0/1 subinterfaces{subinterface{index=0 ipv4{neighbors{"
              "neighbor{ip=192.0.2.7 config{ip=192.0.2.7} state{link-layer-address=00:00:5e:00:53:07 ip=192.0.2.7}} "
              "neighbor{ip=192.0.2.8 config{ip=192.0.2.8}}}}}}}}");
}

TEST(LearntNeighbors, FindTheirSubinterfaceInAnyOrder) {
    const Router router(arp_table("entry{interface-name=Ethernet0/1.4094 address=192.0.2.1} "
                                  "entry{interface-name=Ethernet0/2 address=192.0.2.1} "
                                  "entry{interface-name=Ethernet0/1 address=192.0.2.2} "
                                  "entry{interface-name=Ethernet0/1.4094 address=192.0.2.3}") +
                        discovered(discovered_on("Ethernet0/2.7", "host-address{host-address=fe80::1}") +
                                   discovered_on("Ethernet0/1", "host-address{host-address=fe80::1}")));
    EXPECT_THAT(router.get(),
                UnorderedElementsAre("Ethernet0/1.4094 ipv4/neighbors/neighbor[192.0.2.1]/state/ip=192.0.2.1",
                                     "Ethernet0/2 ipv4/neighbors/neighbor[192.0.2.1]/state/ip=192.0.2.1",
                                     "Ethernet0/1 ipv4/neighbors/neighbor[192.0.2.2]/state/ip=192.0.2.2",
                                     "Ethernet0/1.4094 ipv4/neighbors/neighbor[192.0.2.3]/state/ip=192.0.2.3",
                                     "Ethernet0/2.7 ipv6/neighbors/neighbor[fe80::1]/state/ip=fe80::1",
                                     "Ethernet0/1 ipv6/neighbors/neighbor[fe80::1]/state/ip=fe80::1"));
}

TEST(LearntNeighbors, ArpStatesBecomeOrigins) {
    const auto origins = [](const std::string& state) {
        const Router router(arp_table("entry{interface-name=Ethernet0/1 address=192.0.2.7 state=" + state + "}"));
        return facts_with(router.get(), "origin");
    };
    EXPECT_THAT(origins("state-static"), ElementsAre(testing::EndsWith("=STATIC")));
    EXPECT_THAT(origins("state-dynamic"), ElementsAre(testing::EndsWith("=DYNAMIC")));
    EXPECT_THAT(origins("state-interface"), ElementsAre(testing::EndsWith("=OTHER")));
    EXPECT_THAT(origins(""), IsEmpty());
}

TEST(LearntNeighbors, OnlyTheEnumerationsChangeCaseAndEmptyOnesAreLeftOut) {
    const Router router(discovered(discovered_on(
        "Ethernet0/1",
        "host-address{reachability-state=reachable origin-encapsulation=dynamic is-router=true host-address=fe80::a "
        "  link-layer-address=00:00:5e:00:53:0a} "
        "host-address{host-address=fe80::b reachability-state origin-encapsulation is-router}")));
    const std::string entry = "Ethernet0/1 ipv6/neighbors/neighbor[fe80::a]/state/";
    EXPECT_THAT(router.get(),
                UnorderedElementsAre(entry + "ip=fe80::a", entry + "neighbor-state=REACHABLE", entry + "origin=DYNAMIC",
                                     entry + "is-router=true", entry + "link-layer-address=00:00:5e:00:53:0a",
                                     "Ethernet0/1 ipv6/neighbors/neighbor[fe80::b]/state/ip=fe80::b"));
}

TEST(State, DataThatNamesNoEntryLeavesNoTrace) {
    for (const std::string& native : {
             arp_table(""),
             arp_table("entry{interface-name=Ethernet0/1 state=state-dynamic}"),
             arp_table("entry{address=192.0.2.7 state=state-dynamic}"),
             discovered(discovered_on("Ethernet0/1", "")),
             discovered(discovered_on("Ethernet0/1", "host-address{is-router=true}")),
             ipv6_details("detail{address{address=2001:db8::1 address-state=active}}"),
             ipv6_details("detail{interface-name=Ethernet0/1 address{address address-state=active}}"),
             private_ipv4(on("Ethernet0/1", "ipv4{ipv4-state{counters{in-pkts=1}}}")),
         }) {
        EXPECT_EQ(Router(native).raw_reply(), "") << native;
    }
}

TEST(AddressStatus, FollowsTheNativeState) {
    const auto status = [](const std::string& state) {
        const Router router(ipv6_details(
            "detail{interface-name=Ethernet0/1 address{address=2001:db8::1 address-state=" + state + "}}"));
        return facts_with(router.get(), "status");
    };
    EXPECT_THAT(status("active"), ElementsAre(testing::EndsWith("=PREFERRED")));
    EXPECT_THAT(status("tentative"), ElementsAre(testing::EndsWith("=UNKNOWN")));
    EXPECT_THAT(status("deprecated"), ElementsAre(testing::EndsWith("=DEPRECATED")));
    EXPECT_THAT(status(""), IsEmpty());
    EXPECT_THAT(status(std::string(200, 'x')), IsEmpty());
}

TEST(AddressStatus, AnUnconfiguredAddressShowsOnlyWhereItsSubinterfaceIsNew) {
    const std::string address = " address{address=fe80::1 address-state=active}} ";
    const Router router(configured("Ethernet0/1", "") + ipv6_details("detail{interface-name=Ethernet0/1" + address +
                                                                     "detail{interface-name=Ethernet0/1.5" + address +
                                                                     "detail{interface-name=Ethernet0/2" + address));
    EXPECT_THAT(router.get(), ElementsAre("Ethernet0/1.5 ipv6/addresses/address[fe80::1]/state/origin=STATIC",
                                          "Ethernet0/1.5 ipv6/addresses/address[fe80::1]/state/status=PREFERRED",
                                          "Ethernet0/2 ipv6/addresses/address[fe80::1]/state/origin=STATIC",
                                          "Ethernet0/2 ipv6/addresses/address[fe80::1]/state/status=PREFERRED"));
}

// Where the subinterface is configured, an address that is not gives nothing, not even to the address before it.
TEST(AddressStatus, AnUnconfiguredAddressLendsItsStateToNoOther) {
    const Router router(configured("Ethernet0/1",
                                   "ipv6-network{addresses{regular-addresses{"
                                   "regular-address{address=2001:db8:a::1 prefix-length=64}}}}") +
                        ipv6_details("detail{interface-name=Ethernet0/1 "
                                     "address{address=2001:db8:a::1 address-state=active} "
                                     "address{address=2001:db8:a::2 address-state=tentative}}"));
    const std::string state = "Ethernet0/1 ipv6/addresses/address[2001:db8:a::1]/state/";
    EXPECT_THAT(router.read({.kind = YFW_MAP_REQ_READ_ALL, .state_only = true}),
                ElementsAre(state + "ip=2001:db8:a::1", state + "origin=STATIC", state + "prefix-length=64",
                            state + "status=PREFERRED"));
}

TEST(PrivateModels, CountersThatHaveNoSubinterfaceDoNotLandOnThePreviousOne) {
    const std::string stray = "ipv4{ipv4-state{counters{in-pkts=666 out-pkts=666}}}";
    for (const std::string& entry : {
             on("Ethernet0/2", stray),
             on("Ethernet0/1.5", stray),
             "interface{subinterfaces{subinterface{index=0 " + stray + "}}}",
             "interface{name=Ethernet0/1 subinterfaces{subinterface{" + stray + "}}}",
         }) {
        const Router router(configured("Ethernet0/1", "") +
                            private_ipv4(on("Ethernet0/1", "ipv4{ipv4-state{counters{in-pkts=1}}}") + entry +
                                         on("Ethernet0/1", "ipv4{ipv4-state{counters{in-octets=2}}}")));
        EXPECT_THAT(router.get(), ElementsAre("Ethernet0/1 ipv4/state/counters/in-octets=2",
                                              "Ethernet0/1 ipv4/state/counters/in-pkts=1"))
            << entry;
    }
}

TEST(PrivateModels, AnAddressWithoutItsKeyDoesNotLandOnThePreviousOne) {
    const Router router(configured("Ethernet0/1", "") +
                        private_ipv4(on("Ethernet0/1",
                                        "ipv4{addresses{address{ip=192.0.2.1 state{ip=192.0.2.1}} "
                                        "               address{state{ip=192.0.2.2 prefix-length=8}}}}")));
    EXPECT_THAT(router.get(), ElementsAre("Ethernet0/1 ipv4/addresses/address[192.0.2.1]/state/ip=192.0.2.1"));
}

TEST(PrivateModels, EachAddressOfATunnelHasItsOwnCopyWithoutAnOrigin) {
    const Router router(
        configured("tunnel-ip1", "ipv4-network{addresses{primary{address=192.0.2.1 netmask=255.255.255.0}}}") +
        private_ipv4(on("tunnel-ip1",
                        "ipv4{addresses{address{state{prefix-length=25 ip=198.51.100.1} ip=198.51.100.1} "
                        "               address{ip=192.0.2.1 state{prefix-length=24}} "
                        "               address{state{prefix-length=8}}}}")));
    const std::string copy = "tunnel-ip1 tunnel/ipv4/addresses/address";
    EXPECT_THAT(facts_with(router.get(), copy),
                ElementsAre(copy + "[192.0.2.1]/config/ip=192.0.2.1", copy + "[192.0.2.1]/config/prefix-length=24",
                            copy + "[192.0.2.1]/state/prefix-length=24", copy + "[198.51.100.1]/state/ip=198.51.100.1",
                            copy + "[198.51.100.1]/state/prefix-length=25"));
    EXPECT_THAT(router.get(), Contains("tunnel-ip1 ipv4/addresses/address[192.0.2.1]/state/origin=STATIC"));
}

TEST(PrivateModels, AStitchThatTheHostRefusesFailsTheRead) {
    Router router = Router::from_example("device.xml");
    const auto failure = failing("yfw_map_stitch_list_to_list", kPlatformFailure);
    EXPECT_EQ(router.refusal_of("", YFW_MAP_REQ_READ_ALL).code, kPlatformFailure);
}

// No registration names this root, so a host that wants it calls it by name, and anchors it.
std::string walk_ipv4_details(yfw_map_request_kind kind) {
    const Router router(
        "ipv4-network@ipv4-io-oper{nodes{node{node-name=node0 statistics{traffic{ipv4-stats{input-packets=9}}} "
        "interface-data{vrfs{vrf{vrf-name=default briefs{brief{primary-address=192.0.2.9}} "
        "details{detail{interface-name=Ethernet0/9 primary-address=192.0.2.1 prefix-length=24 mtu=1500 "
        "secondary-address{address=198.51.100.1 prefix-length=25}}}}}}}}}");
    EXPECT_THAT(router.get(), IsEmpty());

    standin::Session session(router.plugin(), router.device(), {.kind = kind});
    standin::Node& subinterface = session.openconfig().find_or_add({"Ethernet0/1", "0"});
    session.openconfig().start_over(&subinterface);
    auto* const root = router.plugin().symbol<yfw_map_handler>("ymap_zo_ocifip_vexorrukzqipv4iooper_lvla_ipv4network");
    const standin::Node* const top = standin::find_child(&router.device().document().root(), "ipv4-network");
    EXPECT_EQ(session.call(root, *top, session.openconfig()), 0U);
    return notation_of(subinterface);
}

TEST(Ipv4Details, AreWrittenWhereTheCallerHasAnchoredAndOnlyInAReadOfState) {
    EXPECT_EQ(walk_ipv4_details(YFW_MAP_REQ_READ_ALL),
              "index=0 ipv4{addresses{address{state{ip=192.0.2.1 prefix-length=24 origin=STATIC}}} state{mtu=1500}}");
    EXPECT_EQ(walk_ipv4_details(YFW_MAP_REQ_READ_CONFIG), "index=0");
}

}  // namespace
}  // namespace test
