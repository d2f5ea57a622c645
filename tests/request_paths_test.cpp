// A router returns only what a read asks for. The stand-in answers with whole modules, so its replies cannot show
// a request path that is wrong or missing.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "generator/model.h"
#include "support/model_files.h"
#include "support/router.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The calls that add a request path, each without the name of the function.
using Paths = std::multiset<std::string>;

// A node in a native model, which the rows below use to spell the calls they expect. A call must
// match in full from the module prefix to the end of its flags, so the text built here has to
// follow the log character by character.
struct Place {
    std::string module;
    std::string path;

    // Returns a longer place and leaves this one as it is. The slash is added here, so the steps
    // start without one.
    Place operator/(const std::string& steps) const { return {module, path + "/" + steps}; }
    // Empty flags drop the whole " flags=" part, not just the value after it.
    std::string operator()(const std::string& leaf, const std::string& flags) const {
        return "Vexor-RUK-ZQ-" + module + ":" + path + "/" + leaf + (flags.empty() ? "" : " flags=" + flags);
    }
    // The flags that most rows share: none for a PRIVATE module, 0,1 below
    // /interface-configurations and 0,0 elsewhere. So kIpv4("mtu") ends in "/ipv4-network/mtu
    // flags=0,1" and kLearntArp("state") in "/entry/state flags=0,0". A row whose call has other
    // flags must pass them itself.
    std::string operator()(const std::string& leaf) const {
        if (module.starts_with("PRIVATE")) return (*this)(leaf, "");
        return (*this)(leaf, path.starts_with("/interface-configurations") ? "0,1" : "0,0");
    }
};

// The places are built from this string and from one another while the program starts, in the
// order they stand in. A place must therefore stay below those it is made from.
const std::string kConfiguration = "/interface-configurations/interface-configuration";
const Place kIpv4{"ipv4-io-cfg", kConfiguration + "/ipv4-network"};
const Place kPrimary = kIpv4 / "addresses/primary";
const Place kSecondary = kIpv4 / "addresses/secondaries/secondary";
const Place kArp{"ipv4-arp-cfg", kConfiguration + "/ipv4arp"};
// This path has no step for an interface and lies outside kConfiguration, so calls below it get
// 0,0, and rows that need the interface write it as a value, as in "interface=Ethernet0/1.5".
const Place kStaticArp{"ipv4-arp-cfg", "/arpgmp/vrf/entries/entry"};
const Place kLearntArp{"ipv4-arp-oper", "/arp/nodes/node/entries/entry"};
const Place kPrivate4{"PRIVATE-ocifip-v4ma-oper", "/ocifipv4ma/interfaces/interface/subinterfaces/subinterface/ipv4"};

const Place kIpv6{"ipv6-ma-cfg", kConfiguration + "/ipv6-network"};
const Place kRegular = kIpv6 / "addresses/regular-addresses/regular-address";
const Place kIpv6Node{"ipv6-ma-oper", "/ipv6-network/nodes/node"};
const Place kDetail = kIpv6Node / "interface-data/vrfs/vrf/details/detail";
const Place kDiscovery{"ipv6-nd-cfg", kConfiguration + "/ipv6-neighbor"};
const Place kStaticNeighbor{"ipv6-nd-cfg", "/ipv6-neighbor/neighbors/neighbor"};
const Place kHost{"ipv6-nd-oper",
                  "/ipv6-node-discovery/nodes/node/neighbor-interfaces/neighbor-interface/host-addresses/host-address"};
const Place kPrivate6{"PRIVATE-ocifip-v6ma-oper", "/ocifipv6ma/interfaces/interface/subinterfaces/subinterface/ipv6"};

// The module is ipv4-vrrp-cfg for both families; only the step after the interface tells IPv6 from
// IPv4.
Place router_of(const std::string& family) {
    return {"ipv4-vrrp-cfg", "/vrrp/interfaces/interface/" + family + "/version3/virtual-routers/virtual-router"};
}

// A row: a leaf, and the calls that reading it adds to those made on the way to it. Calls that an
// unknown sibling would cause as well do not belong in asks_for. Their order does not matter, but
// their number does, since Paths keeps duplicates.
struct Leaf {
    std::string path;
    Paths asks_for;
};

using Leaves = std::vector<Leaf>;

// The rows that only IPv4 has, or that ask for other native data than IPv6 does. Paths start below
// "ipv4", which mapped_leaves() puts in front.
Leaves ipv4_leaves() {
    const std::string group = "addresses/address/vrrp/vrrp-group/";
    const Place router = router_of("ipv4");
    // Used by two rows with different flags: the config leaf passes 1,1, while the state leaf
    // takes the default 0,0.
    const std::string secondary = "secondary-ipv4-addresses/secondary-ipv4-address/ip-address";
    return {
        {"addresses/address/ip", {kPrimary("address"), kSecondary("address")}},
        {"addresses/address/config/ip", {kPrimary("address"), kSecondary("address")}},
        {"addresses/address/config/prefix-length", {kPrimary("address"), kPrimary("netmask"), kSecondary("netmask")}},
        {"addresses/address/state/ip", {kPrivate4("addresses/address/state/ip")}},
        {"addresses/address/state/prefix-length", {kPrivate4("addresses/address/state/prefix-length")}},
        {"addresses/address/state/origin",
         {kPrivate4("addresses/address/state/prefix-length"), kSecondary("netmask"), kIpv4("addresses/dhcp")}},
        {group + "config/virtual-address", {router("primary-ipv4-address"), router(secondary, "1,1")}},
        {group + "state/virtual-address", {router("primary-ipv4-address"), router(secondary)}},
        {"proxy-arp/config/mode", {kArp("proxy-arp")}},
        {"proxy-arp/state/mode", {kArp("proxy-arp")}},
        {"neighbors/neighbor/ip",
         {kStaticArp("address"), kStaticArp("encapsulation"), kStaticArp("entry-type"), kLearntArp("address"),
          kLearntArp("interface-name=Ethernet0/1.5")}},
        {"neighbors/neighbor/config/ip", {kStaticArp("address")}},
        {"neighbors/neighbor/config/link-layer-address",
         {kStaticArp("mac-address"), kStaticArp("interface=Ethernet0/1.5 op=0")}},
        {"neighbors/neighbor/state/ip", {kLearntArp("address")}},
        {"neighbors/neighbor/state/link-layer-address", {kLearntArp("hardware-address")}},
        {"neighbors/neighbor/state/origin", {kLearntArp("state")}},
        {"config/mtu", {kIpv4("mtu")}},
        {"state/mtu", {kIpv4("mtu")}},
        {"config/dhcp-client", {kIpv4("addresses/dhcp")}},
        {"state/dhcp-client", {kIpv4("addresses/dhcp")}},
    };
}

// The IPv6 counterpart of ipv4_leaves(), with paths that start below "ipv6". Here the state of an
// address and its prefix length are read from the configuration model, not from a PRIVATE one as
// for IPv4.
Leaves ipv6_leaves() {
    const std::string group = "addresses/address/vrrp/vrrp-group/";
    const Place router = router_of("ipv6");
    const std::string global = "global-ipv6-addresses/global-ipv6-address/ip-address";
    // Origin and status each ask for all five when read alone, so the two rows share one set. The
    // node, interface and address paths come along with the state itself.
    const Paths address_state = {kIpv6Node("node-name"), kDetail("interface-name=Ethernet0/1.5"),
                                 kDetail("address/address"), kDetail("address/prefix-length"),
                                 kDetail("address/address-state")};
    return {
        {"addresses/address/ip", {kRegular("address")}},
        {"addresses/address/config/ip", {kRegular("address")}},
        {"addresses/address/config/prefix-length", {kRegular("prefix-length")}},
        {"addresses/address/state/ip", {kRegular("address")}},
        {"addresses/address/state/prefix-length", {kRegular("prefix-length")}},
        {"addresses/address/state/origin", address_state},
        {"addresses/address/state/status", address_state},
        {group + "config/virtual-address", {router(global, "1,0")}},
        {group + "state/virtual-address", {router(global)}},
        {group + "config/virtual-link-local", {router("link-local-ipv6-address/ip-address")}},
        {group + "state/virtual-link-local", {router("link-local-ipv6-address/ip-address")}},
        {"router-advertisement/config/interval", {kDiscovery("ra-interval/maximum")}},
        {"router-advertisement/config/lifetime", {kDiscovery("ra-lifetime")}},
        {"router-advertisement/state/lifetime", {kDiscovery("ra-lifetime")}},
        {"router-advertisement/config/suppress", {kDiscovery("ra-suppress")}},
        {"router-advertisement/state/suppress", {kDiscovery("ra-suppress")}},
        {"neighbors/neighbor/ip",
         {kStaticNeighbor("neighbor-address"), kStaticNeighbor("interface-name=Ethernet0/1.5"), kHost("host-address")}},
        {"neighbors/neighbor/config/ip", {kStaticNeighbor("neighbor-address")}},
        {"neighbors/neighbor/config/link-layer-address", {kStaticNeighbor("mac-address")}},
        {"neighbors/neighbor/state/ip", {kHost("host-address")}},
        {"neighbors/neighbor/state/link-layer-address", {kHost("link-layer-address")}},
        {"neighbors/neighbor/state/origin", {kHost("origin-encapsulation")}},
        {"neighbors/neighbor/state/is-router", {kHost("is-router")}},
        {"neighbors/neighbor/state/neighbor-state", {kHost("reachability-state")}},
        {"config/enabled", {kIpv6("addresses/auto-configuration/enable")}},
        {"state/enabled", {kIpv6("addresses/auto-configuration/enable")}},
        {"config/mtu", {kIpv6("mtu")}},
        {"state/mtu", {kIpv6("mtu")}},
        {"config/dup-addr-detect-transmits", {kDiscovery("dad-attempts")}},
        {"state/dup-addr-detect-transmits", {kDiscovery("dad-attempts")}},
        {"autoconf/config/create-global-addresses", {kIpv6("addresses/auto-configuration/auto-config-slaac")}},
        {"autoconf/state/create-global-addresses", {kIpv6("addresses/auto-configuration/auto-config-slaac")}},
    };
}

// The rows that read the same for both families apart from the family's name. A row belongs here
// only if its native leaf has the same name in both; otherwise it goes into the table of its
// family.
Leaves twin_leaves(const std::string& family) {
    const std::string group = "addresses/address/vrrp/vrrp-group/";
    const Place router = router_of(family);
    // As in router_of(), the module keeps its ipv4 name for IPv6 too, and the path carries the
    // family.
    const Place running{"ipv4-vrrp-oper", "/vrrp/" + family + "/virtual-routers/virtual-router"};
    // Any family but "ipv4" gets the IPv6 base. For "ipv4" the path ends in
    // "/subinterface/ipv4/ipv4-state/counters", and its calls have no flags because the module is
    // PRIVATE.
    const Place counters = (family == "ipv4" ? kPrivate4 : kPrivate6) / (family + "-state/counters");
    // A config leaf and its state twin can differ in source: config/preempt is read from the
    // configuration, state/preempt from the running router. The leaves preempt and preempt-delay
    // share one native leaf in config but have one each in state.
    return {
        {group + "virtual-router-id", {router("vr-id")}},
        {group + "config/virtual-router-id", {router("vr-id")}},
        {group + "state/virtual-router-id", {router("vr-id")}},
        {group + "config/priority", {router("priority")}},
        {group + "state/priority", {router("priority")}},
        {group + "state/current-priority", {running("operational-priority")}},
        {group + "config/preempt", {router("preempt")}},
        {group + "state/preempt", {running("preempt-flag")}},
        {group + "config/preempt-delay", {router("preempt")}},
        {group + "state/preempt-delay", {running("preempt-delay-time")}},
        {group + "config/accept-mode", {router("accept-mode-disable")}},
        {group + "state/accept-mode", {running("is-accept-mode")}},
        {group + "config/advertisement-interval", {router("timer/advertisement-time-in-msec")}},
        {group + "state/advertisement-interval", {router("timer/advertisement-time-in-msec")}},
        {group + "interface-tracking/config/track-interface", {router("tracks/track/interface-name", "1,0")}},
        {group + "interface-tracking/state/track-interface", {router("tracks/track/interface-name", "1,0")}},
        {group + "interface-tracking/config/priority-decrement", {router("tracks/track/priority-decrement")}},
        {group + "interface-tracking/state/priority-decrement", {router("tracks/track/priority-decrement")}},
        {"state/counters/in-pkts", {counters("in-pkts")}},
        {"state/counters/in-octets", {counters("in-octets")}},
        {"state/counters/out-pkts", {counters("out-pkts")}},
        {"state/counters/out-octets", {counters("out-octets")}},
    };
}

// Joins the four tables into rows whose paths start below the subinterface, the form that
// asked_by() takes and place_of() produces.
Leaves mapped_leaves() {
    Leaves all;
    // Only the first entry spells out std::pair, and the type of the list is deduced from it.
    // Without that name the braces alone would give the compiler nothing to deduce.
    for (const auto& [family, leaves] : {std::pair{"ipv4/", ipv4_leaves()},
                                         {"ipv4/", twin_leaves("ipv4")},
                                         {"ipv6/", ipv6_leaves()},
                                         {"ipv6/", twin_leaves("ipv6")}}) {
        // For example, "config/mtu" from the IPv4 table becomes "ipv4/config/mtu".
        for (const Leaf& leaf : leaves) all.push_back({family + leaf.path, leaf.asks_for});
    }
    return all;
}

// Refused when named, for clients that rely on that, but asked for by a read of what lies above.
Leaves whole_state_leaves() {
    // Nothing puts a family in front of these paths, so a row here carries its own.
    return {
        {"ipv6/router-advertisement/state/interval", {kDiscovery("ra-interval/maximum")}},
    };
}

// Where a tree of an OpenConfig model begins, below the subinterface as the rows are. A tree elsewhere keeps its
// whole path, which no row has.
std::string place_of(const generator::Tree& tree) {
    // For a tree "ipv4" directly below the subinterface the path is erased to nothing and the
    // result is "ipv4". One step deeper, "/ipv4" with the tag "neighbors" gives "ipv4/neighbors",
    // without the leading slash, as in the rows.
    const std::string subinterface = "/interfaces/interface/subinterfaces/subinterface";
    std::string path = unprefixed_path(tree);
    if (path.starts_with(subinterface)) path.erase(0, subinterface.size());
    return path.empty() ? tree.top.tag : path.substr(1) + "/" + tree.top.tag;
}

// The leaves below the node that the model maps, that is, that a request reaches and that are not refused.
void add_mapped_leaves(const generator::Model& model, const generator::Node& node, const std::string& path,
                       std::vector<std::string>& leaves) {
    // Returns before the recursion, so everything below a node that is not walked is left out too.
    if (!node.is_walked) return;
    if (node.kind == generator::Kind::leaf || node.kind == generator::Kind::leaf_list) {
        // A leaf-list without a handler takes the default of a leaf. The default is looked up even
        // when the node has a handler of its own, because the argument of value_or is evaluated
        // first.
        const generator::Handler handler = node.handler.value_or(model.defaults.at(generator::Kind::leaf));
        if (handler.word != "refuse") leaves.push_back(path);
    }
    // The path already ends in the node's own tag, so the caller passes it complete and only the
    // child's tag is added.
    for (const generator::Node& child : node.children) add_mapped_leaves(model, child, path + "/" + child.tag, leaves);
}

// Subtracts by count: {a, a, b} without {a} leaves {a, b}, so a path asked for once more than
// expected still shows. Elements found only in the second set are ignored, which is why an empty
// result means that the second holds all of the first.
Paths without(const Paths& all, const Paths& some) {
    Paths rest;
    std::ranges::set_difference(all, some, std::inserter(rest, rest.end()));
    return rest;
}

// Reads one subinterface of one router. A test gives a slash path or a filter's content, and gets
// either the calls that the request made (asked_by, asked_by_filter) or the text that the router
// returned (request_for).
class RequestPaths : public testing::Test {
  protected:
    // A path through a filter's nodes, as those nodes.
    static std::string nested(std::string path) {
        // Counted before the slashes are replaced, as none are left afterwards. "ipv4/config/mtu"
        // has two, so it becomes "ipv4{config{mtu}}". A slash inside a value would open a level as
        // well, so values given here must have none.
        const auto depth = static_cast<std::size_t>(std::ranges::count(path, '/'));
        std::ranges::replace(path, '/', '{');
        return path + std::string(depth, '}');
    }

    std::string request_for(const std::string& path, yfw_map_request_kind kind = YFW_MAP_REQ_READ_ALL) const {
        return router_.request_paths(on("Ethernet0/1.5", nested(path)), kind);
    }

    Paths asked_by(const std::string& path, yfw_map_request_kind kind = YFW_MAP_REQ_READ_ALL) const {
        return asked_by_filter(nested(path), kind);
    }

    // What a filter asks for, with that content below the subinterface.
    Paths asked_by_filter(const std::string& content, yfw_map_request_kind kind = YFW_MAP_REQ_READ_ALL) const {
        // Created before the request, so that it is there when the calls are made.
        const CallLog log;
        router_.request_paths(on("Ethernet0/1.5", content), kind);
        Paths paths;
        for (const std::string& call : log.calls()) {
            // Cuts off whatever stands before the module, such as the name of the function, and
            // keeps the rest with its flags. Calls that name no native module are skipped.
            const std::size_t native = call.find("Vexor-RUK-ZQ-");
            if (native != std::string::npos) paths.insert(call.substr(native));
        }
        return paths;
    }

    // Reads the subinterface and then each container on the way, but not the leaf: for
    // "ipv4/config/mtu" these are "", "ipv4" and "ipv4/config". Each read must ask for at least
    // the given paths and may ask for more.
    void expect_asked_by_all_above(const std::string& path, const Paths& asks_for) const {
        EXPECT_THAT(without(asks_for, asked_by("")), IsEmpty()) << "the subinterface, for " << path;
        for (std::size_t end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1)) {
            EXPECT_THAT(without(asks_for, asked_by(path.substr(0, end))), IsEmpty()) << path.substr(0, end);
        }
    }

  private:
    // The same name as in the requests above and in the rows that carry an interface as a value;
    // all of them have to change together.
    Router router_{configured("Ethernet0/1.5", "")};
};

// A leaf that no model has shows what the way to a leaf asks for.
TEST_F(RequestPaths, EachLeafAsksForItsOwnNativeData) {
    for (const auto& [path, asks_for] : mapped_leaves()) {
        // For "ipv4/config/mtu" this reads "ipv4/config/colour". Both requests share the way, so
        // the difference is what the leaf adds, and the exact comparison catches a path too many
        // as well as one missing. The family in front ensures that a row's path has a slash to cut
        // at.
        const Paths on_the_way = asked_by(path.substr(0, path.rfind('/')) + "/colour");
        EXPECT_EQ(without(asked_by(path), on_the_way), asks_for) << path;
    }
}

TEST_F(RequestPaths, ASubtreeAsksForAllThatItsLeavesDo) {
    // Containment is enough here, since a container also asks for what its other leaves need.
    for (const auto& [path, asks_for] : mapped_leaves()) expect_asked_by_all_above(path, asks_for);
}

// A request that names one of these is refused, but it belongs to a read of what lies above.
TEST_F(RequestPaths, AStateLeafRefusedWhenNamedIsPartOfItsState) {
    // The walk stops at the last slash, so the leaf itself is never named in a request.
    for (const auto& [path, asks_for] : whole_state_leaves()) expect_asked_by_all_above(path, asks_for);
}

// The stand-in's replies cannot show a request path that is missing, so a mapped leaf without its row would go
// unchecked. A leaf that asks for nothing of its own has a row without paths.
TEST(RequestPathRows, EveryLeafThatTheOpenConfigModelsMapHasOne) {
    std::map<std::string, std::string> mapped;  // the leaf, and its model file
    for (const std::filesystem::path& file : openconfig_model_files()) {
        const generator::Model model = read_model(file);
        for (const generator::Tree& tree : model.trees) {
            std::vector<std::string> leaves;
            add_mapped_leaves(model, tree.top, place_of(tree), leaves);
            // A leaf that several files map keeps the first file, which matters only for the
            // message below.
            for (const std::string& leaf : leaves) mapped.emplace(leaf, file.filename().string());
        }
    }
    std::set<std::string> rows;
    // Both tables count as rows: a leaf that is refused only when named is still mapped by its
    // model.
    for (const Leaves& leaves : {mapped_leaves(), whole_state_leaves()}) {
        for (const Leaf& leaf : leaves) {
            rows.insert(leaf.path);
            // Catches a row that is misspelt or whose leaf has left the models; the loop after
            // this one catches a mapped leaf without a row.
            EXPECT_TRUE(mapped.contains(leaf.path)) << leaf.path << " has a row here, but no model maps it";
        }
    }
    for (const auto& [leaf, file] : mapped) {
        EXPECT_TRUE(rows.contains(leaf)) << leaf << ", mapped in " << file << ", has no row here";
    }
}

TEST_F(RequestPaths, AnIpv4NeighborComesWithTheInterfaceThatPlacesIt) {
    // The rows of these two leaves do not list the interface, as they hold only what a leaf adds
    // to its siblings. It is therefore looked for among all the paths asked for, here by a read of
    // the configuration alone.
    for (const std::string leaf : {"ip", "config/ip"}) {
        EXPECT_THAT(asked_by("ipv4/neighbors/neighbor/" + leaf, YFW_MAP_REQ_READ_CONFIG),
                    testing::Contains(kStaticArp("interface=Ethernet0/1.5")));
    }
}

// The router matches native values: a prefix length to match is an IPv4 netmask, and stays as it is for IPv6.
TEST_F(RequestPaths, AValueToMatchIsAskedForInTheNativeForm) {
    // These entries are not full rows: they name only the calls that carry the value, and others
    // may come with them. A length of 24 sets the first 24 bits, hence 255.255.255.0.
    for (const auto& [path, asks_for] : Leaves{
             {"ipv4/addresses/address/config/prefix-length=24",
              {kPrimary("netmask=255.255.255.0"), kSecondary("netmask=255.255.255.0")}},
             {"ipv6/addresses/address/config/prefix-length=64", {kRegular("prefix-length=64")}},
         }) {
        EXPECT_THAT(asked_by(path), testing::IsSupersetOf(asks_for)) << path;
    }
}

// The router holds an index as a number, so a filter's spelling of one asks for what its canonical form does.
TEST(RequestPathsOfAnIndex, AreThoseOfItsCanonicalForm) {
    struct Spelling {
        std::string index;
        std::string canonical;
        std::string native_name;
    };
    // The IPv6 addresses bring in a path that names the interface, which the second check below
    // relies on.
    const std::string filter = "ipv4{state{counters}} ipv6{addresses}";
    const Router router;
    // Leading zeros and a plus sign must both vanish. Index 0 stands for the interface itself, so
    // its native name has no suffix, and 70000 does not fit in 16 bits, so a narrower number would
    // show.
    for (const auto& [index, canonical, native_name] : std::vector<Spelling>{
             {"0100", "100", "Ethernet0/1.100"},
             {"+100", "100", "Ethernet0/1.100"},
             {"000100", "100", "Ethernet0/1.100"},
             {"00", "0", "Ethernet0/1"},
             {"+0", "0", "Ethernet0/1"},
             {"070000", "70000", "Ethernet0/1.70000"},
         }) {
        const std::string paths = router.request_paths(on("Ethernet0/1." + index, filter));
        // Equality alone would also hold if both spellings went wrong in the same way, so the
        // native name is checked next.
        EXPECT_EQ(paths, router.request_paths(on("Ethernet0/1." + canonical, filter))) << index;
        // The space closes the name. Without it, "Ethernet0/1" would also be found in
        // "Ethernet0/1.100".
        EXPECT_THAT(paths, HasSubstr("interface-name=" + native_name + " ")) << index;
    }
}

// What one part of a filter selects ends with it, so a condition alone still asks for all of its container, whatever
// part comes before it.
TEST_F(RequestPaths, EachPartOfAFilterAsksForWhatItWouldAlone) {
    // The condition on the MTU comes last in some pairs and first in another, so a selection that
    // leaked in either direction would show.
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"state/counters/in-pkts", "config/mtu=1500"},
        {"config/mtu=1500", "state/counters/in-pkts"},
        {"addresses/address/config/ip", "config/mtu=1500"},
        {"neighbors/neighbor/state/origin", "state/mtu=1500"},
    };
    for (const std::string family : {"ipv4", "ipv6"}) {
        // Compares as a set, because a path that both parts need may be asked for once or twice
        // when they are joined.
        const auto distinct = [&](const std::string& content) {
            const Paths paths = asked_by_filter(std::string(family).append("{").append(content).append("}"));
            return std::set<std::string>(paths.begin(), paths.end());
        };
        for (const auto& [first, second] : parts) {
            // The union of two separate reads; merge leaves behind what the first already has.
            std::set<std::string> alone = distinct(nested(first));
            alone.merge(distinct(nested(second)));
            // The parts become siblings in one container, as in "ipv4{state{counters{in-pkts}}
            // config{mtu=1500}}".
            EXPECT_EQ(distinct(nested(first) + " " + nested(second)), alone)
                << family << ": " << first << ", " << second;
        }
    }
}

// An origin is worked out from other native leaves, for IPv4 the netmask and DHCP among them, so
// STATIC would match none of their values. The whole returned text is searched, so the word may
// not turn up in any part of it.
TEST_F(RequestPaths, AnOriginToMatchIsNoValueOfTheLeafThatBringsIt) {
    for (const std::string family : {"ipv4", "ipv6"}) {
        EXPECT_THAT(request_for(family + "/addresses/address/state/origin=STATIC"), testing::Not(HasSubstr("STATIC")));
    }
}

}  // namespace
}  // namespace test
