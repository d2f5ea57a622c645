// The single leaves of a subinterface: MTU, the three switches, proxy ARP and router advertisement.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "support/router.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kEthernet = "Ethernet0/1";

// ("a/b/c", "=1") gives "a{b{c=1}}".
std::string nested(std::string path, const std::string& ending) {
    const auto depth = static_cast<std::size_t>(std::ranges::count(path, '/'));
    std::ranges::replace(path, '/', '{');
    return path + ending + std::string(depth, '}');
}

struct Setting {
    std::string path;
    std::string value;
    std::string native;

    std::string request() const { return nested(path, "=" + value); }
    std::string state_path() const {
        std::string twin = path;
        return twin.replace(twin.find("config"), std::string("config").size(), "state");
    }
    std::string config_fact(const std::string& name) const { return name + " " + path + "=" + value; }
    std::string state_fact(const std::string& name) const { return name + " " + state_path() + "=" + value; }
};

const Setting kDhcp{"ipv4/config/dhcp-client", "true", "ipv4-network{addresses{dhcp=true}}"};
const Setting kEnabled{"ipv6/config/enabled", "true", "ipv6-network{addresses{auto-configuration{enable}}}"};
const Setting kSlaac{"ipv6/autoconf/config/create-global-addresses", "true",
                     "ipv6-network{addresses{auto-configuration{auto-config-slaac}}}"};
const Setting kInterval{"ipv6/router-advertisement/config/interval", "30",
                        "ipv6-neighbor{ra-interval{maximum=30 minimum=10}}"};
const std::array kSettings = {
    kDhcp,
    kEnabled,
    kSlaac,
    Setting{"ipv4/config/mtu", "1500", "ipv4-network{mtu=1500}"},
    Setting{"ipv4/proxy-arp/config/mode", "ALL", "ipv4arp{proxy-arp=ALL}"},
    Setting{"ipv6/config/mtu", "9000", "ipv6-network{mtu=9000}"},
    Setting{"ipv6/config/dup-addr-detect-transmits", "3", "ipv6-neighbor{dad-attempts=3}"},
    kInterval,
    Setting{"ipv6/router-advertisement/config/lifetime", "9000", "ipv6-neighbor{ra-lifetime=9000}"},
    Setting{"ipv6/router-advertisement/config/suppress", "true", "ipv6-neighbor{ra-suppress=true}"},
};

TEST(Settings, EachIsWrittenAndReadsBackAsConfigAndState) {
    for (const Setting& setting : kSettings) {
        for (const std::string name : {"Ethernet0/1", "Ethernet0/1.1000"}) {
            Router router;
            router.edit(on(name, setting.request()));
            EXPECT_EQ(router.native() + " ", configured(name, setting.native));
            EXPECT_THAT(router.get_config(), ElementsAre(setting.config_fact(name)));
            EXPECT_THAT(router.get(), ElementsAre(setting.config_fact(name), setting.state_fact(name)));
        }
    }
}

// A filter that names the `state` leaf gets what a read of all of `state` shows of it. That of the router-advertisement
// interval is refused instead, as it always has been, for clients that rely on that.
TEST(Settings, EachStateLeafCanBeReadAloneButTheAdvertisementInterval) {
    for (const Setting& setting : kSettings) {
        Router router;
        router.edit(on(kEthernet, setting.request()));
        const std::string filter = on(kEthernet, nested(setting.state_path(), ""));
        if (setting.path != kInterval.path) {
            EXPECT_THAT(router.get(filter), ElementsAre(setting.state_fact(kEthernet))) << setting.state_path();
            continue;
        }
        const standin::Refusal refusal = router.refusal_of(filter, YFW_MAP_REQ_READ_ALL);
        EXPECT_EQ(refusal.code, YFW_MAP_ERR_UNSUPPORTED_NODE);
        EXPECT_EQ(refusal.tag, "interval");
    }
}

// The path, and the path of each container on the way.
std::vector<std::string> with_ancestors(const std::string& path) {
    std::vector<std::string> paths{path};
    for (std::size_t end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1)) {
        paths.push_back(path.substr(0, end));
    }
    return paths;
}

void expect_only_the_subtree_to_go(const std::string& path, const std::string& request) {
    Router router;
    Facts expected;
    for (const Setting& setting : kSettings) {
        for (const std::string name : {"Ethernet0/1", "Ethernet0/1.5", "Ethernet0/2.5"}) {
            router.edit(on(name, setting.request()));
            if (name != "Ethernet0/1.5" || !setting.path.starts_with(path)) expected.insert(setting.config_fact(name));
        }
    }
    router.edit(request);
    EXPECT_EQ(router.get_config(), expected) << request;
}

TEST(Settings, ADeleteOrReplaceTakesWhatLiesBelowItAndNothingElse) {
    std::set<std::string> paths;
    for (const Setting& setting : kSettings) {
        for (const std::string& path : with_ancestors(setting.path)) paths.insert(path);
    }
    for (const std::string& path : paths) {
        expect_only_the_subtree_to_go(path, on("Ethernet0/1.5", nested(path, "!delete")));
        if (std::ranges::count(kSettings, path, &Setting::path) == 0) {
            expect_only_the_subtree_to_go(path, on("Ethernet0/1.5", nested(path, "!replace")));
        }
    }
    expect_only_the_subtree_to_go("", on("Ethernet0/1.5", "", "replace"));
}

TEST(Settings, ThoseOfThePortGoOnlyWithTheInterface) {
    const std::string port = configured(kEthernet, "description=uplink");
    for (const auto& [request, left] : {std::pair{on(kEthernet, "", "delete"), port},
                                        {"interface{name=Ethernet0/1 subinterfaces!delete}", port},
                                        {"interface!delete{name=Ethernet0/1}", " "}}) {
        Router router(configured(kEthernet, "description=uplink ipv4-network{mtu=1500} ipv6-network{mtu=1500}"));
        router.edit(request);
        EXPECT_EQ(router.native() + " ", left) << request;
    }
}

TEST(Settings, AReplaceKeepsWhatItNames) {
    for (const Setting& setting : kSettings) {
        Router router(configured(kEthernet, setting.native));
        router.edit(on(kEthernet, setting.request(), "replace"));
        EXPECT_THAT(router.get_config(), ElementsAre(setting.config_fact(kEthernet)));
    }
}

TEST(Settings, FalseSwitchesOffAndAnyOtherWordIsRefused) {
    for (const Setting& setting : {kDhcp, kEnabled, kSlaac}) {
        SCOPED_TRACE(setting.path);
        Router router(configured(kEthernet, setting.native));
        for (const char* word : {"=yes", ""}) {
            const standin::Refusal refusal = router.refusal_of(on(kEthernet, nested(setting.path, word)));
            EXPECT_EQ(refusal.code, YFW_MAP_ERR_UNSUPPORTED_NODE);
            EXPECT_THAT(setting.path, testing::EndsWith("/" + refusal.tag));
        }
        // A delete would fail on a router where the switch is off already.
        EXPECT_THAT(router.edit(on(kEthernet, nested(setting.path, "=false"))), HasSubstr("!remove"));
        EXPECT_THAT(router.get_config(), IsEmpty());
    }
}

TEST(Settings, AnUnmappedLeafIsRefusedByItsTag) {
    Router router;
    for (const std::string path : {"ipv4/config/enabled", "ipv4/unnumbered/config/enabled", "ipv6/config/dhcp-client",
                                   "ipv6/autoconf/config/create-temporary-addresses",
                                   "ipv6/autoconf/config/temporary-valid-lifetime", "ipv6/autoconf/config/colour"}) {
        const standin::Refusal refusal = router.refusal_of(on(kEthernet, nested(path, "=true")));
        EXPECT_EQ(refusal.code, YFW_MAP_ERR_UNSUPPORTED_NODE) << path;
        EXPECT_EQ(refusal.tag, path.substr(path.rfind('/') + 1));
    }
}

TEST(Settings, AReadPassesOverAnUnmappedAutoconfLeaf) {
    const Router router(configured(kEthernet, "ipv6-network{mtu=9000}"));
    EXPECT_THAT(router.get_config(on(kEthernet, "ipv6{autoconf{config{temporary-valid-lifetime}} config{mtu}}")),
                ElementsAre("Ethernet0/1 ipv6/config/mtu=9000"));
}

std::string advertisement(const std::string& leaf, const std::string& value) {
    return on(kEthernet, nested("ipv6/router-advertisement/config/" + leaf, "=" + value));
}

TEST(RouterAdvertisement, TheMinimumIntervalIsAThirdUnlessThatIsUnderThreeSeconds) {
    for (const auto& [interval, native] : {std::pair{"4", "{maximum=4 minimum=4}"},
                                           {"8", "{maximum=8 minimum=8}"},
                                           {"9", "{maximum=9 minimum=3}"},
                                           {"+011", "{maximum=11 minimum=3}"},
                                           {"1800", "{maximum=1800 minimum=600}"}}) {
        EXPECT_THAT(Router().edit(advertisement("interval", interval)), HasSubstr(native));
    }
}

// A read shows only the maximum, so it cannot tell whether the minimum was left behind.
TEST(RouterAdvertisement, DeletingTheIntervalTakesTheMinimumToo) {
    Router router(configured(kEthernet, "ipv6-neighbor{ra-interval{maximum=30 minimum=10} ra-lifetime=90}"));
    router.edit(on(kEthernet, nested("ipv6/router-advertisement/config/interval", "!delete")));
    EXPECT_EQ(router.native() + " ", configured(kEthernet, "ipv6-neighbor{ra-lifetime=90}"));
}

TEST(RouterAdvertisement, AValueOutOfRangeIsRefusedWithATextForTheClient) {
    Router router;
    EXPECT_THAT(router.edit(advertisement("lifetime", "0")), HasSubstr("ra-lifetime=0"));
    for (const auto& [leaf, values] : {std::pair{"interval", std::array{"3", "1801", "-5", "30s", "4294967326", ""}},
                                       {"lifetime", {"9001", "-1", "abc", "30s", "4294967326", ""}}}) {
        for (const char* value : values) {
            const standin::Refusal refusal = router.refusal_of(advertisement(leaf, value));
            EXPECT_EQ(refusal.code, YFW_MAP_ERR_VALUE_CHECK) << leaf << "=" << value;
            EXPECT_EQ(refusal.client_text, std::string(leaf) + " is not in the supported range.");
        }
    }
}

}  // namespace
}  // namespace test
