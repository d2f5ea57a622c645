// Nodes of other modules that have the tag of one of ours. They belong to those modules, so they map to nothing, and
// must never stand in for ours.
#include <gmock/gmock.h>

#include "support/router.h"

namespace test {
namespace {

using testing::ElementsAre;

const std::string kName = "Ethernet0/1";
const std::string kOther = "@urn:example:other";

struct Family {
    std::string name;
    std::string address;
    std::string prefix_length;
    std::string other_address;  // one that the interface lacks

    std::string request(const std::string& content) const { return on(kName, name + "{" + content + "}"); }
    std::string address_entry(const std::string& content) const {
        return "addresses{address{ip=" + address + " " + content + "}}";
    }
    std::string address_config() const { return "config{ip=" + address + " prefix-length=" + prefix_length + "}"; }
};

const std::vector<Family> kFamilies = {{"ipv4", "192.0.2.1", "24", "192.0.2.9"},
                                       {"ipv6", "2001:db8::1", "64", "2001:db8::9"}};

// Each family has its MTU and an address.
std::string device() {
    return configured(kName,
                      "ipv4-network{mtu=1400 addresses{primary{address=192.0.2.1 netmask=255.255.255.0}}} "
                      "ipv6-network{mtu=1400 addresses{regular-addresses{regular-address{"
                      "address=2001:db8::1 prefix-length=64 zone=0}}}}");
}

// A delete of one goes to its module, and so does an add straight below `ipv6`.
TEST(NodesOfOtherModules, LeaveTheEditAsItIsWithoutThem) {
    const std::string mtu = "config{mtu=1500}";
    const std::string deleted_config = " config" + kOther + "!delete";
    const std::string deleted_addresses = " addresses" + kOther + "!delete";
    const std::string added_config = " config" + kOther + "{mtu=1400}";
    for (const Family& family : kFamilies) {
        const std::string config = family.address_config();
        std::vector<std::pair<std::string, std::string>> with_and_without = {
            {mtu + deleted_config, mtu},
            {mtu + deleted_addresses, mtu},
            {family.address_entry(config + deleted_config), family.address_entry(config)},
        };
        if (family.name == "ipv6") with_and_without.emplace_back(mtu + added_config, mtu);
        for (const auto& [with, without] : with_and_without) {
            Router router(device());
            EXPECT_EQ(router.edit(family.request(with)), Router(device()).edit(family.request(without))) << with;
        }
    }
}

// Each with a deleted node of another module, and without it.
std::vector<std::pair<std::string, std::string>> looking_around(const Family& family) {
    const std::string added = "address{ip=" + family.other_address + " config{ip=" + family.other_address +
                              " prefix-length=" + family.prefix_length + "}}";
    const std::string group =
        "vrrp{vrrp-group{virtual-router-id=1 config{virtual-router-id=1 virtual-address=" + family.other_address + " ";
    const std::string tracked = "interface-tracking{config{track-interface=Ethernet0/2 priority-decrement=20";
    return {
        {"addresses{address" + kOther + "!delete{ip=" + family.address + "} " + added + "}",
         "addresses{" + added + "}"},
        {family.address_entry("vrrp" + kOther + "!delete " + group + "}}}"), family.address_entry(group + "}}}")},
        {family.address_entry(group + "virtual-address" + kOther + "!delete=" + family.address + "}}}"),
         family.address_entry(group + "}}}")},
        {family.address_entry(group + "}} vrrp-group" + kOther + "!delete{virtual-router-id=1}}"),
         family.address_entry(group + "}}}")},
        {family.address_entry(group + "} " + tracked + " priority-decrement" + kOther + "!delete}}}}"),
         family.address_entry(group + "} " + tracked + "}}}}")},
    };
}

// The rules that look at their siblings, or at what lies below them, must not count those of other modules either.
TEST(NodesOfOtherModules, CountForNothingWhereARuleLooksAround) {
    for (const Family& family : kFamilies) {
        for (const auto& [with, without] : looking_around(family)) {
            Router router(device());
            EXPECT_EQ(router.edit(family.request(with)), Router(device()).edit(family.request(without))) << with;
        }
    }
}

// Below `ipv4`, and below an address of either family, no module takes an add of one. A key of one is none.
TEST(NodesOfOtherModules, AnAddOfOneIsRefusedAndAKeyOfOneIsMissed) {
    struct Case {
        std::string family;
        std::string content;
        werrno code;
        std::string tag;
    };
    std::vector<Case> cases = {
        {"ipv4", "config{mtu=1500} config" + kOther + "{mtu=1400}", YFW_MAP_ERR_FOREIGN_AUGMENT, "config"},
        {"ipv4", "addresses" + kOther + "{address{ip=192.0.2.9 config{ip=192.0.2.9 prefix-length=24}}}",
         YFW_MAP_ERR_FOREIGN_AUGMENT, "addresses"},
    };
    for (const Family& family : kFamilies) {
        cases.push_back({family.name,
                         family.address_entry("config" + kOther + "{prefix-length=" + family.prefix_length + "}"),
                         YFW_MAP_ERR_FOREIGN_AUGMENT, "config"});
        cases.push_back({family.name,
                         "addresses{address{ip" + kOther + "=" + family.address + " " + family.address_config() + "}}",
                         YFW_MAP_ERR_LIST_KEY, "ip"});
    }
    for (const Case& each : cases) {
        Router router(device());
        const standin::Refusal refusal = router.refusal_of(on(kName, each.family + "{" + each.content + "}"));
        EXPECT_EQ(refusal.code, each.code) << each.content;
        EXPECT_EQ(refusal.tag, each.tag) << each.content;
    }
}

TEST(NodesOfOtherModules, AreNotReadFromTheDevice) {
    const std::string ipv4 =
        "mtu=1500 mtu" + kOther + "=1400 addresses" + kOther + "{primary{address=192.0.2.9 netmask=255.255.255.0}}";
    const std::string ipv6 = "mtu" + kOther + "=1400 addresses" + kOther +
                             "{regular-addresses{regular-address{address=2001:db8::9 prefix-length=64 zone=0}}}";
    const Router router(configured(kName, "ipv4-network{" + ipv4 + "} ipv6-network{" + ipv6 + "}"));
    EXPECT_THAT(router.get_config(), ElementsAre(kName + " ipv4/config/mtu=1500"));
}

}  // namespace
}  // namespace test
