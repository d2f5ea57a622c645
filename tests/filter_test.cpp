// Subtree filters: what a read asks the device for, and what is left of the reply.
#include <gmock/gmock.h>

#include "platform/namespaces.h"
#include "support/router.h"

namespace test {
namespace {

using standin::Node;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr standin::RequestOptions kGet{.kind = YFW_MAP_REQ_READ_ALL};
constexpr standin::RequestOptions kGetConfig{.kind = YFW_MAP_REQ_READ_CONFIG};
constexpr standin::RequestOptions kStateOnly{.kind = YFW_MAP_REQ_READ_ALL, .state_only = true};

const standin::List* list_of(const Node& node) { return standin::list_of(standin::Side::openconfig, node); }

// The way from `interfaces` down to the node, with the key of each entry on it.
std::string way_to(const Node& node, const std::string& content) {
    const Node& parent = *node.host.parent;
    if (parent.host.parent == nullptr) return content;
    std::string around = std::string(parent.tag) + "{";
    if (const standin::List* const list = list_of(parent)) {
        const std::string_view key = list->keys().front();
        around.append(key).append("=").append(standin::child_value(&parent, key)).append(" ");
    }
    return way_to(parent, around + content + "}");
}

// Keys are left out, since every filter names them anyway.
void collect_leaves(const Node& parent, std::vector<const Node*>& leaves) {
    const standin::List* const list = list_of(parent);
    for (const Node& child : standin::Children(parent)) {
        if (child.value != nullptr && (list == nullptr || !standin::is_key(*list, child))) leaves.push_back(&child);
        collect_leaves(child, leaves);
    }
}

std::string reply(const Router& router, const standin::RequestOptions& options, const std::string& filter) {
    return notation_of(
        standin::map_read(router.plugin(), router.device(), options, parse_request(filter).get())->root());
}

// The leaves of the whole reply that a filter for each alone does not give, with its keys and nothing else.
std::set<std::string> leaves_out_of_reach(const Router& router, const standin::RequestOptions& options) {
    const auto whole = standin::map_read(router.plugin(), router.device(), options, nullptr);
    std::vector<const Node*> leaves;
    collect_leaves(whole->root(), leaves);
    EXPECT_THAT(leaves, testing::Not(IsEmpty()));

    std::set<std::string> missed;
    for (const Node* leaf : leaves) {
        const std::string wanted = way_to(*leaf, std::string(leaf->tag) + "=" + leaf->value);
        if (reply(router, options, way_to(*leaf, leaf->tag)) != wanted) {
            const std::string path = standin::path_of(*leaf);
            missed.insert(path.substr(path.find("/ipv")));
        }
    }
    return missed;
}

class Filters : public testing::Test {
  protected:
    const std::string name = "Ethernet0/1";
    Router router = Router::from_example("device.xml");
};

TEST_F(Filters, EachConfigurationLeafCanBeReadAlone) {
    EXPECT_THAT(leaves_out_of_reach(router, kGetConfig), IsEmpty());
}

TEST_F(Filters, EachLeafCanBeReadAloneWithState) {
    EXPECT_THAT(leaves_out_of_reach(router, kGet), IsEmpty());
    EXPECT_THAT(leaves_out_of_reach(router, kStateOnly), IsEmpty());
}

TEST(FiltersOnALease, EachLeafCanBeReadAlone) {
    EXPECT_THAT(leaves_out_of_reach(Router::from_example("dhcp-lease.xml"), kGet), IsEmpty());
}

TEST_F(Filters, ContentMatchesSelect) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> filters_and_facts = {
        {"ipv4{state{mtu=9000}}", {}},
        {"ipv4{state{mtu=1500 counters{in-pkts}}}", {"ipv4/state/counters/in-pkts=10", "ipv4/state/mtu=1500"}},
        {"ipv4{state{mtu=1500}}",
         {"ipv4/state/counters/in-octets=1000", "ipv4/state/counters/in-pkts=10", "ipv4/state/counters/out-octets=1100",
          "ipv4/state/counters/out-pkts=11", "ipv4/state/mtu=1500"}},
        {"ipv4{addresses{address{config{prefix-length=25}}}}",
         {"ipv4/addresses/address[198.51.100.1]/config/ip=198.51.100.1",
          "ipv4/addresses/address[198.51.100.1]/config/prefix-length=25"}},
        {"ipv6{neighbors{neighbor{state{is-router=true origin}}}}",
         {"ipv6/neighbors/neighbor[fe80::9]/state/is-router=true",
          "ipv6/neighbors/neighbor[fe80::9]/state/origin=DYNAMIC"}},
        {"ipv6{neighbors{neighbor{ip=FE80:0::9 state{origin}}}}",
         {"ipv6/neighbors/neighbor[fe80::9]/state/origin=DYNAMIC"}},
        {"ipv4{neighbors{neighbor{ip=203.0.113.1}}}", {}},
        {"ipv4{addresses{address{vrrp{vrrp-group{config{virtual-router-id=+01 priority}}}}}}",
         {"ipv4/addresses/address[192.0.2.1]/vrrp/vrrp-group[1]/config/priority=120",
          "ipv4/addresses/address[192.0.2.1]/vrrp/vrrp-group[1]/config/virtual-router-id=1"}},
    };
    for (const auto& [filter, facts] : filters_and_facts) {
        Facts expected;
        for (const std::string& fact : facts) expected.insert("Ethernet0/1 " + fact);
        EXPECT_EQ(router.get(on(name, filter)), expected) << filter;
    }
}

// A key matches by its value, as an edit takes it, so a client reads back by the key that it wrote. The reply spells
// the key as the device does. What is no value of the key's type matches nothing.
TEST_F(Filters, AKeyMatchesInEverySpellingOfItsValue) {
    const std::string address = "ipv4/addresses/address[192.0.2.1]";
    const std::string group = address + "/vrrp/vrrp-group[1]/";
    const Facts none = {name + " " + address};
    const Facts config = {name + " " + group + "config/priority=120"};
    const Facts state = {name + " " + group + "config/priority=120", name + " " + group + "state/current-priority=110"};
    const std::vector<std::tuple<std::string, std::string, bool>> indexes_ids_and_found = {
        {"0", "1", true},   {"00", "1", true},  {"0", "01", true},   {"+0", "+1", true},
        {"0", "001", true}, {"0", "1x", false}, {"0", "257", false}, {"0", "-1", false},
    };
    for (const auto& [index, id, found] : indexes_ids_and_found) {
        const std::string filter =
            on(name + "." + index, "ipv4{addresses{address{ip=192.0.2.1 vrrp{vrrp-group{virtual-router-id=" + id +
                                       " config{priority} state{current-priority}}}}}}");
        EXPECT_EQ(router.get_config(filter), found ? config : none) << index << " " << id;
        EXPECT_EQ(router.get(filter), found ? state : none) << index << " " << id;
    }
    // 2^32 + 100 would wrap round to subinterface 100.
    for (const std::string index : {"100x", "0x64", "4294967396"}) {
        EXPECT_THAT(router.get(on(name + "." + index, "")), IsEmpty()) << index;
    }
}

// The device may spell an index otherwise than the filter does, and the reply keeps its spelling. An index is a
// uint32, so one past 65535 matches as any other does.
TEST(FiltersByIndex, AnIndexMatchesTheDevicesSpellingOfItsValue) {
    const Router router(configured("Ethernet0/1.0070000", "ipv4-network{mtu=1500}"));
    const Facts mtu = {"Ethernet0/1.0070000 ipv4/config/mtu=1500"};
    for (const std::string index : {"70000", "070000", "+70000"}) {
        EXPECT_EQ(router.get_config(on("Ethernet0/1." + index, "ipv4{config{mtu}}")), mtu) << index;
    }
}

// A node of another module asks for nothing, and selects nothing of the reply that the rest of the filter brings.
TEST(FiltersByNamespace, ANodeOfAnotherModuleSelectsNothing) {
    const std::string name = "Ethernet0/1";
    const Router router(configured(name,
                                   "ipv4-network{mtu=1500 addresses{dhcp=true}} "
                                   "ipv6-network{mtu=9000 addresses{auto-configuration{enable auto-config-slaac}}}"));
    const std::string interfaces = YFW_NS_OPENCONFIG_INTERFACES;
    const std::string ip_ext = YFW_NS_OPENCONFIG_IF_IP_EXT;
    const std::pair<std::string, std::string> dhcp = {"ipv4{config{dhcp-client}}", "ipv4/config/dhcp-client=true"};
    const std::pair<std::string, std::string> enabled = {"ipv6{config{enabled}}", "ipv6/config/enabled=true"};
    const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> foreign_and_beside = {
        {"ipv4@" + interfaces + "{config{mtu}}", dhcp},
        {"ipv4@" + ip_ext + "{config{mtu}}", dhcp},
        {"ipv6@" + interfaces + "{config{mtu}}", enabled},
        {"ipv6@" + ip_ext + "{config{mtu}}", enabled},
        {"ipv6{autoconf@" YFW_NS_OPENCONFIG_IF_IP "{config}}", enabled},
        {"ipv6{autoconf@urn:example:other{config}}", enabled},
    };
    for (const auto& [foreign, beside] : foreign_and_beside) {
        EXPECT_EQ(router.request_paths(on(name, foreign)), "") << foreign;
        EXPECT_THAT(router.get_config(on(name, foreign + " " + beside.first)), ElementsAre(name + " " + beside.second))
            << foreign;
    }
    EXPECT_THAT(
        router.get_config(on(name, "ipv4{config{mtu}} ipv6{autoconf{config}}")),
        ElementsAre(name + " ipv4/config/mtu=1500", name + " ipv6/autoconf/config/create-global-addresses=true"));
}

// Each `mark` in the text, replaced.
std::string filled(std::string text, char mark, const std::string& with) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
        text.replace(at, 1, with);
    }
    return text;
}

// One that has the tag of one of ours is no more ours than one that no model has.
TEST(FiltersByNamespace, ANodeOfAnotherModuleAsksForNothingWhateverItsTag) {
    const std::string name = "Ethernet0/1";
    const Router router(configured(name,
                                   "ipv4-network{mtu=1500 addresses{primary{address=192.0.2.1 netmask=255.255.255.0}}} "
                                   "ipv6-network{mtu=9000 addresses{regular-addresses{regular-address{"
                                   "address=2001:db8::1 prefix-length=64 zone=0}}}}"));
    // `%` is the node of another module, and `$` an address.
    const std::vector<std::pair<std::string, std::string>> tags_and_filters = {
        {"config", "%{mtu}"},
        {"addresses", "%"},
        {"ip", "addresses{address{%=$}}"},
        {"config", "addresses{address{ip=$ %{prefix-length}}}"},
        {"neighbors", "%{neighbor{ip=$}}"},
    };
    for (const auto& [family, address] : {std::pair{"ipv4", "192.0.2.1"}, {"ipv6", "2001:db8::1"}}) {
        for (const auto& [tag, filter] : tags_and_filters) {
            const std::string around = std::string(family) + "{" + filled(filter, '$', address) + "}";
            const std::string with_tag = on(name, filled(around, '%', tag + "@urn:example:other"));
            const std::string unknown = on(name, filled(around, '%', "colour@urn:example:other"));
            EXPECT_EQ(router.request_paths(with_tag), router.request_paths(unknown)) << with_tag;
            EXPECT_EQ(router.get(with_tag), router.get(unknown)) << with_tag;
        }
    }
}

TEST_F(Filters, AListWithoutAKeyValueMeansEveryEntry) {
    EXPECT_EQ(reply(router, kGet, "interface{name}"),
              "interfaces{interface{name=Ethernet0/1} interface{name=tunnel-ip5}}");
    EXPECT_THAT(router.get("interface{subinterfaces{subinterface{ipv4{neighbors{neighbor{ip}}}}}}"),
                ElementsAre("Ethernet0/1 ipv4/neighbors/neighbor[192.0.2.7]",
                            "Ethernet0/1.100 ipv4/neighbors/neighbor[203.0.113.1]"));
    EXPECT_THAT(router.get("interface{subinterfaces{subinterface{index=100 ipv4{state{counters{in-pkts}}}}}}"),
                ElementsAre("Ethernet0/1.100 ipv4/state/counters/in-pkts=20"));
}

// A read moves no neighbour, so one that a filter names by its address alone is found where it is, wherever else the
// filter looks.
TEST_F(Filters, ANeighborNamedByItsAddressAloneIsFoundWhereItIs) {
    const std::string neighbor = "ipv4{neighbors{neighbor{ip=192.0.2.7}}}";
    const std::string found = "Ethernet0/1 ipv4/neighbors/neighbor[192.0.2.7]/";
    EXPECT_THAT(router.get("interface{subinterfaces{subinterface{" + neighbor + "}}}"),
                ElementsAre(found + "config/ip=192.0.2.7", found + "config/link-layer-address=00:00:5e:00:53:07",
                            found + "state/ip=192.0.2.7", found + "state/link-layer-address=00:00:5e:00:53:07",
                            found + "state/origin=STATIC"));
    EXPECT_THAT(router.get(on("Ethernet0/1.100", neighbor)), IsEmpty());
}

TEST_F(Filters, TwoPartsThatNameOneEntryAddUp) {
    EXPECT_THAT(router.get(on(name, "ipv4{config{mtu}}") + on(name, "ipv6{state{counters{in-pkts}}}")),
                ElementsAre("Ethernet0/1 ipv4/config/mtu=1500", "Ethernet0/1 ipv6/state/counters/in-pkts=30"));
}

TEST_F(Filters, AnUnknownInterfaceGivesAnEmptyReply) { EXPECT_EQ(reply(router, kGet, on("Ethernet0/9", "")), ""); }

TEST_F(Filters, AFilterCannotBringBackWhatTheKindOfReadLeavesOut) {
    EXPECT_THAT(router.read(kStateOnly, on(name, "ipv4{neighbors{neighbor{config}}}")), IsEmpty());
    EXPECT_THAT(router.read(kGetConfig, on(name, "ipv4{neighbors{neighbor{state}} state{counters}}")), IsEmpty());
}

TEST_F(Filters, StateIsAskedOfTheModelThatHoldsIt) {
    const std::vector<std::pair<std::string, std::string>> filters_and_paths = {
        {"ipv4{neighbors}",
         "arp{nodes{node{node-name entries{entry{interface-name=Ethernet0/1.100 address hardware-address state}}}}}"},
        {"ipv6{neighbors{neighbor{ip=fe80::9}}}",
         "ipv6-node-discovery{nodes{node{node-name neighbor-interfaces{neighbor-interface{"
         "interface-name=Ethernet0/1.100 host-addresses{host-address{"
         "host-address=fe80::9 link-layer-address origin-encapsulation is-router reachability-state}}}}}}}"},
        {"ipv6{addresses{address{state{status}}}}",
         "ipv6-network{nodes{node{node-name interface-data{vrfs{vrf{details{detail{"
         "interface-name=Ethernet0/1.100 address{address prefix-length address-state}}}}}}}}}"},
        {"ipv4{addresses{address{ip=192.0.2.1 state{ip}}}}",
         "ocifipv4ma{interfaces{interface{name=Ethernet0/1 subinterfaces{subinterface{index=100 "
         "ipv4{addresses{address{ip=192.0.2.1 state{ip}}}}}}}}}"},
        {"ipv6{state{counters}}",
         "ocifipv6ma{interfaces{interface{name=Ethernet0/1 subinterfaces{subinterface{index=100 "
         "ipv6{ipv6-state{counters{in-pkts in-octets out-pkts out-octets}}}}}}}}"},
    };
    for (const auto& [filter, paths] : filters_and_paths) {
        EXPECT_THAT(router.request_paths(on("Ethernet0/1.100", filter)), testing::EndsWith(paths));
    }
}

TEST_F(Filters, AReadOfConfigurationAsksForTheStaticNeighborsAlone) {
    EXPECT_THAT(router.request_paths(on(name, "ipv4{neighbors{neighbor{ip=192.0.2.7}}} ipv6{neighbors}"),
                                     YFW_MAP_REQ_READ_CONFIG),
                testing::EndsWith("arpgmp{vrf{vrf-name=default entries{entry{"
                                  "interface=Ethernet0/1 address=192.0.2.7 encapsulation entry-type mac-address}}}} "
                                  "ipv6-neighbor{neighbors{neighbor{"
                                  "neighbor-address interface-name=Ethernet0/1 mac-address}}}"));
}

TEST_F(Filters, AnUnknownInterfaceIsAskedOfTheLocalNodeAlone) {
    for (const char* filter : {"ipv4{neighbors}", "ipv6{neighbors}", "ipv6{addresses{address{state{status}}}}"}) {
        EXPECT_THAT(router.request_paths(on("Ethernet0/9", filter)), testing::HasSubstr("node{node-name=node0 "));
    }
}

}  // namespace
}  // namespace test
