// What the OpenConfig-side walker refuses, and what it says about it.
#include <gmock/gmock.h>

#include "support/spies.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the walker over requests written in a compact tree notation and checks four results: the
// code returned, the tag the refusal names, the error lines, and the handlers called before it
// stopped. Most tests build a SpiedWalk from a request and a request kind, call run(), and only
// then read what the walk recorded. Where the platform itself has to fail, an interceptor held in
// a local answers a named call with an error. One test sends requests through a whole Router
// instead, because it compares the place of one failure with that of an earlier one.
constexpr const char* kKeyError = "List key node error.";
constexpr const char* kNoKeys = "No keys specified with a list node.";
constexpr const char* kUnsupported = "Unsupported tag is specified in the request.";

TEST(OpenConfigWalker, RefusesAFaultyEditBeforeItGoesFurther) {
    struct Case {
        std::string request;
        werrno code;
        std::string tag;
        Lines errors;
        // An empty list is a check too: no handler may have run. Cases that hold `address` are
        // found out inside the entry, after its own handler was called.
        Lines calls;
    };
    // An entry without any child is reported against the list, with the message twice. An entry
    // with children but no usable key is reported against `ip`, and a key is unusable when absent,
    // without a value, or given twice, even with the same value. A key that differs from
    // `config/ip` fails the leafref check before the handler of the entry runs.
    const std::vector<Case> cases = {
        {"addresses{address}", YFW_MAP_ERR_NO_SUBTREE, "address", {kNoKeys, kNoKeys}, {}},
        {entry("config{prefix-length=24}"), YFW_MAP_ERR_LIST_KEY, "ip", {kKeyError}, {}},
        {entry("ip"), YFW_MAP_ERR_LIST_KEY, "ip", {kKeyError}, {}},
        {entry("ip=A ip=A"), YFW_MAP_ERR_LIST_KEY, "ip", {kKeyError}, {}},
        {entry("ip=A config{ip=B}"), YFW_MAP_ERR_LIST_KEY, "address", {"leafref value check fail"}, {}},
        {entry("ip!delete=A"),
         YFW_MAP_ERR_KEY_DELETE,
         "address",
         {"The key node should not have delete operation."},
         {"address"}},
        {"addresses!delete{address{ip=A}}", YFW_MAP_ERR_INVALID_ARGS, "addresses", {}, {}},
        {"bogus " + entry("ip=A"), YFW_MAP_ERR_UNSUPPORTED_NODE, "bogus", {kUnsupported}, {}},
        {entry("state{prefix-length=24} ip=A"), YFW_MAP_ERR_UNSUPPORTED_NODE, "state", {kUnsupported}, {"address"}},
        {kForeignLeaf + (" " + entry("ip=A")), YFW_MAP_ERR_FOREIGN_AUGMENT, "colour", {}, {}},
        {entry(kForeignLeaf + std::string(" ip=A")), YFW_MAP_ERR_FOREIGN_AUGMENT, "colour", {}, {"address"}},
    };
    for (const yfw_map_request_kind kind : {YFW_MAP_REQ_EDIT_1, YFW_MAP_REQ_EDIT_8, YFW_MAP_REQ_EDIT_15}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.request + " in a request of kind " + std::to_string(kind));
            SpiedWalk walk(each.request, kind);
            EXPECT_EQ(walk.run(), each.code);
            EXPECT_EQ(walk.error_tag(), each.tag);
            EXPECT_EQ(walk.errors(), each.errors);
            EXPECT_EQ(walk.calls, each.calls);
        }
    }
}

// Each request begins with a walk of a whole subtree, in which unmapped leaves refuse without failing the request.
TEST(OpenConfigWalker, AFailureNamesItsOwnPlaceAndNotThatOfAnEarlierRefusal) {
    const std::string second = "/interfaces/interface[name='Ethernet0/2']/subinterfaces/subinterface[index='2']";
    // Path and tag need not name the same node. For a deleted `config` the path ends at its parent
    // `ipv4`, while for a deleted `ipv4` or a bad address it ends at the tagged node itself.
    const std::vector<std::array<std::string, 3>> requests_paths_and_tags = {
        {on("Ethernet0/2.2", "ipv4{config!delete{mtu}}"), second + "/ipv4", "config"},
        {on("Ethernet0/2.2", "ipv4!delete{config}"), second + "/ipv4", "ipv4"},
        {on("Ethernet0/2.2", "ipv4{addresses{address{ip=x}}}"), second + "/ipv4/addresses/address[ip='x']", "address"},
        {on("Ethernet0/2.2", "ipv6{neighbors!delete}"), second + "/ipv6", "neighbors"},
        {on("Ethernet0/2.2", "", "delete"), second, "ipv4"},
    };
    Router router(
        "vrrp{interfaces{interface{interface-name=Ethernet0/1 ipv4{version3{virtual-routers{"
        "virtual-router{vr-id=1 timer{advertisement-time-in-msec=x}}}}}}}} " +
        configured("Ethernet0/1", ""));
    const standin::Interceptor no_sysdb = failing("_sysdb_bind", 5);
    for (const auto& [request, path, tag] : requests_paths_and_tags) {
        // The first half concerns Ethernet0/1.1 and the second Ethernet0/2.2, so a place left over
        // from the earlier refusals would show as the wrong interface in the path.
        const standin::Refusal refusal = router.refusal_of(on("Ethernet0/1.1", "ipv4{config!replace}") + request);
        EXPECT_EQ(refusal.path, path);
        EXPECT_EQ(refusal.tag, tag) << request;
    }
    // Here the fault lies in the device's data: the `x` in the native timer leaf, not anything in
    // the request.
    const standin::Refusal of_a_read = router.refusal_of("", YFW_MAP_REQ_READ_CONFIG);
    EXPECT_THAT(of_a_read.path, testing::EndsWith("virtual-router[vr-id='1']/timer"));
    EXPECT_EQ(of_a_read.tag, "advertisement-time-in-msec");
}

TEST(OpenConfigWalker, AReadMayLeaveTheKeyOutButNotRepeatIt) {
    // An edit with this same text is refused with YFW_MAP_ERR_NO_SUBTREE.
    EXPECT_EQ(SpiedWalk("addresses{address}", YFW_MAP_REQ_READ_ALL).run(), 0U);
    EXPECT_EQ(SpiedWalk(entry("ip=A ip=B"), YFW_MAP_REQ_READ_ALL).run(), YFW_MAP_ERR_LIST_KEY);
}

TEST(OpenConfigWalker, ARefusedConditionKeepsItsTag) {
    SpiedWalk walk("config{mtu=1500}", YFW_MAP_REQ_READ_CONFIG);
    EXPECT_EQ(walk.run(), YFW_MAP_ERR_UNSUPPORTED_NODE);
    EXPECT_EQ(walk.error_tag(), "mtu");
    // The bit for a condition is set although the node that carried it was refused, and no other
    // bit is.
    EXPECT_EQ(walk.state().filter_bits, YFW_MAP_FILTER_MATCH_SEEN);
}

TEST(OpenConfigWalker, AnEntryRefusesAnEditOfAnotherNode) {
    // The foreign `ipv4` holds a complete entry, so a walker that went by the tag alone would call
    // handlers and leave them in `calls`.
    SpiedWalk walk("ipv6 ipv4@urn:example:paint{" + entry("ip=A") + "} " + kForeignLeaf);
    EXPECT_EQ(walk.run(kEntry, &walk.node("ipv6")), YFW_MAP_ERR_UNSUPPORTED_NODE);
    EXPECT_EQ(walk.error_tag(), "ipv6");
    EXPECT_EQ(walk.run(kEntry, &walk.node("colour")), YFW_MAP_ERR_FOREIGN_AUGMENT);
    EXPECT_EQ(walk.error_tag(), "colour");
    // The entry's own tag, in another module.
    EXPECT_EQ(walk.run(kEntry, &walk.node("ipv4")), YFW_MAP_ERR_FOREIGN_AUGMENT);
    EXPECT_EQ(walk.error_tag(), "ipv4");
    EXPECT_THAT(walk.calls, IsEmpty());
}

TEST(OpenConfigWalker, RefusesAMalformedNodeAtEveryLevel) {
    for (const char* path : {"", "addresses", "addresses/address", "addresses/address/config"}) {
        SCOPED_TRACE(path);
        {
            // Each break gets a walk of its own, so that it is the one fault present and its
            // message the one error line.
            SpiedWalk walk(entry("config{prefix-length}"), YFW_MAP_REQ_READ_ALL);
            walk.node(path).tag = nullptr;
            EXPECT_EQ(walk.run(), YFW_MAP_ERR_NO_SUBTREE);
            EXPECT_THAT(walk.errors(), ElementsAre("Tag name is not available!"));
        }
        SpiedWalk walk(entry("config{prefix-length}"), YFW_MAP_REQ_READ_ALL);
        // Just the pointer goes. The node still counts its children, and the walker has to notice
        // that it cannot reach them.
        walk.node(path).children = nullptr;
        EXPECT_EQ(walk.run(), YFW_MAP_ERR_NO_SUBTREE);
        EXPECT_THAT(walk.errors(), ElementsAre("Failed to get subtrees!"));
    }
}

TEST(OpenConfigWalker, AMissingNodeEndsWithoutTheEndTrace) {
    SpiedWalk walk("");
    const CallLog error_paths("yfw_oc_error_path");
    EXPECT_EQ(walk.run(kEntry, nullptr), YFW_MAP_ERR_INVALID_ARGS);
    EXPECT_THAT(walk.trace(),
                ElementsAre(kEntry + std::string(": Start"), kEntry + std::string(": Invalid arguments passed!")));
    EXPECT_EQ(error_paths.calls().size(), 1U);
}

TEST(OpenConfigWalker, StopsAtAListThatTheFrameworkRejects) {
    SpiedWalk walk(entry("ip=A"), YFW_MAP_REQ_READ_ALL);
    const standin::Interceptor rejection = failing("yfw_map_update_current_list_node", 5);
    EXPECT_EQ(walk.run(), 5U);
    EXPECT_THAT(walk.calls, IsEmpty());
}

// A list without children is walked as a whole subtree. The handler of the rejected `address` is
// left out, those of the key, `config` and the length below it still run, and the platform's code
// comes back all the same.
TEST(OpenConfigWalker, WalksWhatLiesBelowAChildlessListThatTheFrameworkRejects) {
    SpiedWalk walk("addresses{address}", YFW_MAP_REQ_READ_CONFIG);
    const standin::Interceptor rejection = failing("yfw_map_update_current_list_node", 5);
    EXPECT_EQ(walk.run(), 5U);
    EXPECT_THAT(walk.calls,
                ElementsAre("key(address) whole", "config(address) children=0 whole", "length(address) whole"));
}

}  // namespace
}  // namespace test
