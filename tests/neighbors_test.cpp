// Static neighbours. All interfaces share one native list for each family, so what matters most is whose entries go.
#include <gmock/gmock.h>

#include "support/router.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr werrno kPlatformFailure = 0x40001234;

struct Neighbor {
    std::string interface;
    std::string ip;
    std::string mac = "00:00:5e:00:53:01";

    std::string family() const { return ip.find(':') == std::string::npos ? "ipv4" : "ipv6"; }
    std::string config() const { return "{ip=" + ip + " link-layer-address=" + mac + "}"; }
    std::string entry() const { return "neighbor{ip=" + ip + " config" + config() + "}"; }
    std::string request(const std::string& entries) const {
        return on(interface, family() + "{neighbors{" + entries + "}}");
    }
};

using Neighbors = std::vector<Neighbor>;

Neighbors operator+(Neighbors first, const Neighbors& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void add(Router& router, const Neighbors& neighbors) {
    for (const Neighbor& neighbor : neighbors) router.edit(neighbor.request(neighbor.entry()));
}

Facts config_of(const Neighbors& neighbors) {
    Facts facts;
    for (const Neighbor& each : neighbors) {
        const std::string config = each.interface + " " + each.family() + "/neighbors/neighbor[" + each.ip + "]/config";
        facts.insert({config + "/ip=" + each.ip, config + "/link-layer-address=" + each.mac});
    }
    return facts;
}

TEST(Neighbors, AnIpv4NeighborIsAStaticArpEntryOfTheDefaultVrf) {
    Router router;
    add(router, {{"Ethernet0/1.5", "192.0.2.7"}});
    EXPECT_EQ(router.native("arpgmp"),
              "vrf{vrf-name=default entries{entry{address=192.0.2.7 encapsulation=arpa entry-type=static "
              "mac-address=00:00:5e:00:53:01 interface=Ethernet0/1.5}}}");
}

TEST(Neighbors, AnIpv6NeighborIsKeyedByAddressAndInterface) {
    Router router;
    add(router, {{"Ethernet0/1", "fe80::7"}, {"Ethernet0/1.5", "fe80::7", "00:00:5e:00:53:02"}});
    EXPECT_EQ(router.native("ipv6-neighbor/neighbors"),
              "neighbor{neighbor-address=fe80::7 interface-name=Ethernet0/1 mac-address=00:00:5e:00:53:01} "
              "neighbor{neighbor-address=fe80::7 interface-name=Ethernet0/1.5 mac-address=00:00:5e:00:53:02}");
}

TEST(Neighbors, OneWithoutALinkLayerAddressIsStillOnItsSubinterface) {
    for (const Neighbor& neighbor : Neighbors{{"Ethernet0/1.5", "192.0.2.7"}, {"Ethernet0/1.5", "fe80::7"}}) {
        Router router;
        for (const char* start : {"neighbor{ip=", "neighbor!replace{ip="}) {
            router.edit(neighbor.request(start + neighbor.ip + "}"));
            EXPECT_THAT(router.get_config(), ElementsAre(*config_of({neighbor}).begin())) << start;
        }
    }
}

TEST(Neighbors, ANameThatDoesNotFitIsRefused) {
    const std::string name = std::string(60, 'e') + ".1234";
    for (const Neighbor& neighbor : Neighbors{{name, "192.0.2.7"}, {name, "fe80::7"}}) {
        Router router;
        EXPECT_NE(router.refusal_of(neighbor.request(neighbor.entry())).code, 0U);
        EXPECT_NE(router.refusal_of(on(name, neighbor.family() + "{neighbors!delete}")).code, 0U);
    }
}

TEST(Neighbors, ANativeEntryThatNamesNoAddressOrNoArpInterfaceLeavesNoTrace) {
    const Router router(
        "arpgmp{vrf{vrf-name=default entries{entry{mac-address=00:00:5e:00:53:01 interface=Ethernet0/2} "
        "  entry{address=192.0.2.6 mac-address=00:00:5e:00:53:01} entry{address=192.0.2.8 interface=} "
        "  entry{address=192.0.2.7 interface=Ethernet0/1}}}} "
        "ipv6-neighbor{neighbors{neighbor{interface-name=Ethernet0/3 mac-address=00:00:5e:00:53:01}}}");
    EXPECT_EQ(router.raw_reply(),
              "interfaces{interface{name=Ethernet0/1 subinterfaces{subinterface{index=0 "
              "ipv4{neighbors{neighbor{ip=192.0.2.7 config{ip=192.0.2.7}}}}}}}}");
}

TEST(Neighbors, ANativeIpv6EntryWithoutAnInterfaceFailsTheRead) {
    Router router("ipv6-neighbor{neighbors{neighbor{neighbor-address=fe80::7}}}");
    EXPECT_EQ(router.refusal_of("", YFW_MAP_REQ_READ_CONFIG).code, YFW_MAP_ERR_NO_SUBTREE);
}

// The names of the other subinterfaces begin like the edited one's, and one shares its link-local neighbour.
class SharedLists : public testing::Test {
  protected:
    SharedLists() { add(router, ipv4 + ipv6 + others()); }

    Neighbors others() const { return siblings + elsewhere; }

    const std::string name = "Ethernet0/1.1";
    const Neighbors ipv4 = {{name, "192.0.2.1"}, {name, "192.0.2.2"}};
    const Neighbors ipv6 = {{name, "fe80::1"}, {name, "2001:db8::2"}};
    const Neighbors siblings = {{"Ethernet0/1", "192.0.2.3"},
                                {"Ethernet0/1", "fe80::1"},
                                {"Ethernet0/1.10", "192.0.2.4"},
                                {"Ethernet0/1.10", "2001:db8::4"}};
    const Neighbors elsewhere = {{"Ethernet0/10.1", "192.0.2.5"}, {"Ethernet0/10.1", "2001:db8::5"}};
    Router router;
};

TEST_F(SharedLists, ADeleteOrReplaceTakesOnlyTheNeighborsBelowIt) {
    const Neighbor changed4{name, ipv4[0].ip, "00:00:5e:00:53:ff"};
    const Neighbor changed6{name, ipv6[0].ip, "00:00:5e:00:53:ff"};
    const std::string both = "ipv4{neighbors{" + changed4.entry() + "}} ipv6{neighbors{" + changed6.entry() + "}}";
    const std::vector<std::pair<std::string, Neighbors>> requests_and_survivors = {
        {on(name, "ipv4{neighbors!delete}"), others() + ipv6},
        {on(name, "ipv6{neighbors!remove}"), others() + ipv4},
        {on(name, "ipv4{neighbors!replace}"), others() + ipv6},
        {on(name, "ipv6{neighbors!replace}"), others() + ipv4},
        {on(name, "ipv4!delete"), others() + ipv6},
        {on(name, "ipv6!delete"), others() + ipv4},
        {on(name, "", "delete"), others()},
        {on("Ethernet0/2", "ipv4{neighbors!delete} ipv6{neighbors!delete}"), others() + ipv4 + ipv6},
        {on(name, "ipv4{neighbors!replace{" + changed4.entry() + "}}"), others() + ipv6 + Neighbors{changed4}},
        {on(name, "ipv6{neighbors!replace{" + changed6.entry() + "}}"), others() + ipv4 + Neighbors{changed6}},
        {on(name, "ipv4!replace{neighbors{" + changed4.entry() + "}}"), others() + ipv6 + Neighbors{changed4}},
        {on(name, "ipv6!replace{neighbors{" + changed6.entry() + "}}"), others() + ipv4 + Neighbors{changed6}},
        {on(name, both, "replace"), others() + Neighbors{changed4, changed6}},
        {"interface!replace{name=Ethernet0/1 subinterfaces{subinterface{index=1 " + both + "}}}",
         elsewhere + Neighbors{changed4, changed6}},
        {"interface!delete{name=Ethernet0/1}", elsewhere},
        {"interfaces!delete", {}},
    };
    for (const auto& [request, survivors] : requests_and_survivors) {
        Router copy(router.native());
        copy.edit(request);
        EXPECT_EQ(copy.get_config(), config_of(survivors)) << request;
    }
}

TEST_F(SharedLists, AnEditOfOneEntryLeavesTheRest) {
    for (const auto& [own, rest] : {std::pair(ipv4, others() + ipv6), std::pair(ipv6, others() + ipv4)}) {
        const Neighbor changed{name, own[0].ip, "00:00:5e:00:53:ff"};
        const std::string key = "{ip=" + changed.ip;
        const std::vector<std::pair<std::string, Neighbors>> entries_and_survivors = {
            {"neighbor!delete" + key + "}", {own[1]}},
            {"neighbor!delete" + key + " config" + changed.config() + "}", {own[1]}},
            {changed.entry(), {changed, own[1]}},
            {"neighbor!replace" + key + " config" + changed.config() + "}", {changed, own[1]}},
            {"neighbor" + key + " config!replace" + changed.config() + "}", {changed, own[1]}},
            {changed.entry() + " neighbor!delete{ip=" + own[1].ip + "}", {changed}},
        };
        for (const auto& [entries, survivors] : entries_and_survivors) {
            Router copy(router.native());
            copy.edit(changed.request(entries));
            EXPECT_EQ(copy.get_config(), config_of(rest + survivors)) << entries;
        }
    }
}

TEST_F(SharedLists, DeletingTheLinkLayerAddressOrItsConfigKeepsTheEntry) {
    for (const char* config : {"config{link-layer-address!delete}", "config!delete", "config!replace"}) {
        Router copy(router.native());
        for (const Neighbor& neighbor : {ipv4[0], ipv6[0]}) {
            copy.edit(neighbor.request("neighbor{ip=" + neighbor.ip + " " + config + "}"));
            EXPECT_THAT(copy.get_config(neighbor.request("neighbor{ip=" + neighbor.ip + "}")),
                        ElementsAre(*config_of({neighbor}).begin()))
                << config;
        }
    }
}

TEST_F(SharedLists, ANeighborThatMovesArrivesWhateverBecomesOfItsOldPlace) {
    const Neighbor moved{"Ethernet0/2", ipv4[0].ip, "00:00:5e:00:53:ff"};
    const std::string arrival = moved.request(moved.entry());
    const std::vector<std::pair<std::string, Neighbors>> departures_and_survivors = {
        {"", others() + ipv6 + Neighbors{ipv4[1]}},
        {ipv4[0].request("neighbor!delete{ip=192.0.2.1}"), others() + ipv6 + Neighbors{ipv4[1]}},
        {ipv4[0].request("neighbor{ip=192.0.2.1 config!delete}"), others() + ipv6 + Neighbors{ipv4[1]}},
        {on(name, "ipv4{neighbors!delete}"), others() + ipv6},
        {on(name, "ipv4!replace{neighbors{" + ipv4[1].entry() + "}}"), others() + ipv6 + Neighbors{ipv4[1]}},
        {on(name, "", "delete"), others()},
        {"interface!replace{name=Ethernet0/1} ", elsewhere},
    };
    for (const auto& [departure, survivors] : departures_and_survivors) {
        for (const std::string& request : {arrival + departure, departure + arrival}) {
            Router copy(router.native());
            copy.edit(request);
            EXPECT_EQ(copy.get_config(), config_of(survivors + Neighbors{moved})) << request;
        }
    }
}

TEST_F(SharedLists, ADeleteLeavesTheEntryOfAnotherInterfaceAlone) {
    const Neighbor added{"Ethernet0/2", "192.0.2.9"};
    for (const std::string start :
         {"neighbor!delete{", "neighbor{config!delete ", "neighbor{config{link-layer-address!delete} "}) {
        const std::string entries = std::string(start).append("ip=192.0.2.3} ").append(start).append("ip=192.0.2.9}");
        Router copy(router.native());
        copy.edit(added.request(added.entry()) + ipv4[0].request(entries));
        EXPECT_EQ(copy.get_config(), config_of(ipv4 + ipv6 + others() + Neighbors{added})) << entries;
    }
    EXPECT_THAT(router.edit(added.request("neighbor!delete{ip=192.0.2.9}")),
                testing::HasSubstr("entry!delete{address=192.0.2.9}"));
}

TEST_F(SharedLists, ANeighborThatCannotEndWhereItIsWrittenIsRefused) {
    const Neighbor twin{"Ethernet0/2", ipv4[0].ip};
    const std::string here = ipv4[0].request(ipv4[0].entry());
    const std::string there = twin.request(twin.entry());
    for (const std::string& request : {here + there, there + here, twin.request("neighbor{ip=192.0.2.1}")}) {
        EXPECT_THAT(router.refusal_of(request).client_text, testing::StartsWith("An IPv4 neighbor")) << request;
    }
}

// The plug-in's table of holders puts 192.0.2.71 in the bucket of 192.0.2.7, so looking up the one passes the other.
TEST(Neighbors, OneThatSharesABucketWithAnEntryOfTheDeviceIsAdded) {
    Router router("arpgmp{vrf{vrf-name=default entries{entry{address=192.0.2.7 interface=Ethernet0/1}}}}");
    router.edit(on("Ethernet0/1", "ipv4{neighbors{neighbor{ip=192.0.2.71}}}"));
    EXPECT_THAT(router.get_config(), ElementsAre("Ethernet0/1 ipv4/neighbors/neighbor[192.0.2.71]/config/ip=192.0.2.71",
                                                 "Ethernet0/1 ipv4/neighbors/neighbor[192.0.2.7]/config/ip=192.0.2.7"));
}

// Enough of them for the plug-in's table to grow several times, before and after it has read the device's.
TEST(Neighbors, ManyMoveInOneRequestThatReadsSysdbOnce) {
    constexpr int kCount = 250;
    const auto neighbor = [](int port, int host) {
        return Neighbor{"Ethernet0/" + std::to_string(port), "192.0.2." + std::to_string(host)};
    };
    std::string before;
    std::string arrivals;
    std::string departures;
    Neighbors after;
    for (int host = 0; host < kCount; ++host) {
        before += neighbor(host, host).request(neighbor(host, host).entry());
        departures += on(neighbor(host, host).interface, "ipv4!delete");
        if (host % 2 != 0) continue;
        after.push_back(neighbor(kCount + host, host));
        arrivals += after.back().request(after.back().entry());
    }
    Router router;
    router.edit(before);
    const CallLog log("sysdb_datalist_free");
    router.edit(arrivals + departures);
    EXPECT_EQ(log.calls().size(), 1U);
    EXPECT_EQ(router.get_config(), config_of(after));
}

TEST_F(SharedLists, AReplacedInterfaceMayMoveAnAddressToAnEarlierSubinterface) {
    const Neighbor moved{"Ethernet0/1", ipv4[0].ip};
    router.edit("interface!replace{name=Ethernet0/1 subinterfaces{subinterface{index=0 ipv4{neighbors{" +
                moved.entry() + "}}} subinterface{index=1}}}");
    EXPECT_EQ(router.get_config(), config_of(elsewhere + Neighbors{moved}));
}

TEST_F(SharedLists, TheLookupsAskSysdbByTheInternalName) {
    const CallLog log;
    router.edit(on(name, "ipv4{neighbors!delete} ipv6{neighbors!delete}"));
    EXPECT_THAT(log.calls(),
                testing::IsSupersetOf({"_sysdb_bind /oper/ipv4-arp-gmp/gl/ 4", "sysdb_datalist vrf/default/config/",
                                       "_sysdb_bind /ipc/gl/ipv6-nd/node/ 4"}));
    EXPECT_THAT(log.calls(), testing::Contains(testing::EndsWith("/neighbour-entry/Ethernet0_1.1/")));
}

TEST_F(SharedLists, AFailedLookupFailsTheDeleteAndKeepsNothingOpen) {
    struct Case {
        const char* family;
        const char* call;
        werrno code = kPlatformFailure;
    };
    for (const auto& [family, call, code] : std::vector<Case>{{"ipv4", "_sysdb_bind"},
                                                              {"ipv4", "sysdb_datalist"},
                                                              {"ipv4", "sysdb_datalist_next", IFIP_ERR_DATALIST_END},
                                                              {"ipv4", "bag_decode"},
                                                              {"ipv6", "_sysdb_bind"},
                                                              {"ipv6", "platform_get_my_nodeid"},
                                                              {"ipv6", "sysdb_datalist"},
                                                              {"ipv6", "sysdb_datalist_next"}}) {
        for (const std::string removal : {"{neighbors!delete}", "{neighbors!replace}", "!delete"}) {
            SCOPED_TRACE(family + removal + " without " + call);
            const auto failure = failing(call, kPlatformFailure);
            EXPECT_EQ(router.refusal_of(on(name, family + removal)).code, code);
            router.expect_nothing_open();
        }
    }
}

TEST_F(SharedLists, AnEntryThatCannotBeWrittenEndsTheLookup) {
    const standin::Interceptor failure([](const standin::PlatformCall& call) {
        const bool is_first_entry = call.detail.find("192.0.2.1") != std::string_view::npos ||
                                    call.detail.find("fe80::1") != std::string_view::npos;
        return is_first_entry ? kPlatformFailure : 0;
    });
    EXPECT_EQ(router.refusal_of(on(name, "ipv4{neighbors!delete}")).code, kPlatformFailure);
    EXPECT_EQ(router.refusal_of(on(name, "ipv6{neighbors!delete}")).code, kPlatformFailure);
}

TEST_F(SharedLists, NoDataIsAnEmptyList) {
    for (const werrno code : {0x40828600U, 0x40818600U}) {
        const auto no_data = failing("sysdb_datalist", code);
        router.edit(on(name, "ipv4{neighbors!delete} ipv6{neighbors!delete}"));
        EXPECT_EQ(router.get_config(), config_of(ipv4 + ipv6 + others()));
    }
}

TEST_F(SharedLists, ASysdbClientThatIsInstalledLaterIsFound) {
    const std::string request = on(name, "ipv4{neighbors!delete}");
    {
        const auto absent = failing("sysdb_client_library_file", kPlatformFailure);
        EXPECT_EQ(router.refusal_of(request).code, IFIP_ERR_SYSDB_LIB_MISSING);
    }
    router.edit(request);
    EXPECT_EQ(router.get_config(), config_of(ipv6 + others()));
}

TEST(Neighbors, ASysdbItemThatIsNoAddressFailsTheDelete) {
    Router router("ipv6-neighbor{neighbors{neighbor{neighbor-address=nonsense interface-name=Ethernet0/1}}}");
    EXPECT_EQ(router.refusal_of(on("Ethernet0/1", "ipv6{neighbors!delete}")).code, YFW_MAP_ERR_LIST_KEY);
}

// Another host may hand over a delete that lies above every interface.
TEST(Neighbors, ADeleteForNoInterfaceInParticularTakesTheWholeLists) {
    const Router router;
    standin::Session session(router.plugin(), router.device(), {});
    for (const standin::Augment& augment : router.plugin().subinterface_augments()) {
        const auto request = parse(augment.tag + std::string("{neighbors!delete}"), standin::Side::openconfig);
        ASSERT_EQ(session.call(augment.entry, request->root(), session.native()), 0U);
    }
    EXPECT_THAT(notation_of(session.native().root()),
                testing::EndsWith("arpgmp{vrf{vrf-name=default entries!delete}} ipv6-neighbor{neighbors!delete}"));
}

}  // namespace
}  // namespace test
