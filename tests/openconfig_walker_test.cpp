// Which handlers the OpenConfig-side walker calls for a request, and in what state.
#include <gmock/gmock.h>

#include "platform/namespaces.h"
#include "support/spies.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Walks small requests with spied handlers and checks which handlers are called, in what order and
// in what state. A logged call gives the handler, then in brackets the request node it was given
// where that is not its own, then the edit operation and words for the state, such as `whole` or
// `pass1`. Tests can replace a handler's answer to cause a skip or a failure, and after run() they
// also read what the walk has left on the nodes and in the request state. The last ones log
// platform calls as well, and feed the walk extra instances through the session's itree.
constexpr werrno kFailure = 5;

// `whole` marks a call for something the request implies without spelling it out. Deleting
// `config` calls the length handler with the `config` node, and the operation has become a remove.
// `all` is added where an entire entry or list is being removed.
TEST(OpenConfigWalker, CallsTheHandlersThatARequestStandsFor) {
    struct Case {
        const char* name;
        yfw_map_request_kind kind;
        std::string request;
        Lines calls;
    };
    // A replace makes two passes, a removal in which `config` shows no children and then a merge
    // of what the request holds. A replaced container marks both passes, while the second pass of
    // a replaced entry looks like a plain merge. In a read, a leaf with a value is a condition:
    // alone it also selects its container, so the length handler runs once for the condition and
    // once for the whole, but with a plain `prefix-length` beside it just the two leaves are
    // called.
    const std::vector<Case> cases = {
        {"a merge, in the order of the request",
         YFW_MAP_REQ_EDIT_1,
         entry("config{prefix-length=24} ip=A"),
         {"address", "config children=1", "length", "key"}},
        {"a deleted leaf",
         YFW_MAP_REQ_EDIT_1,
         entry("ip=A config{prefix-length!delete}"),
         {"address", "key", "config children=1", "length!delete"}},
        {"a deleted container",
         YFW_MAP_REQ_EDIT_1,
         entry("ip=A config!delete"),
         {"address", "key", "config!delete children=0", "length(config)!remove whole"}},
        {"a deleted entry, of which only the key counts",
         YFW_MAP_REQ_EDIT_1,
         entry("ip=A config{prefix-length=24}", "!delete"),
         {"address!delete by-key", "key", "config(address)!remove children=0 whole all",
          "length(address)!remove whole all"}},
        {"a deleted list",
         YFW_MAP_REQ_EDIT_1,
         "addresses!delete",
         {"address(addresses)!remove whole all", "key(addresses)!remove whole all",
          "config(addresses)!remove children=0 whole all", "length(addresses)!remove whole all"}},
        {"a replaced container",
         YFW_MAP_REQ_EDIT_1,
         entry("ip=A config!replace{prefix-length=24}"),
         {"address", "key", "config!remove children=0 pass1", "length(config)!remove whole pass1",
          "config children=1 pass2", "length pass2"}},
        {"a replaced entry",
         YFW_MAP_REQ_EDIT_1,
         entry("ip=A config{prefix-length=24}", "!replace"),
         {"address!remove by-key pass1", "key pass1", "config(address)!remove children=0 whole all pass1",
          "length(address)!remove whole all pass1", "address", "key", "config children=1", "length"}},
        {"a read of one entry",
         YFW_MAP_REQ_READ_CONFIG,
         entry("ip=A"),
         {"address", "key", "config(address) children=0 whole", "length(address) whole"}},
        {"a read of the keys alone", YFW_MAP_REQ_READ_ALL, entry("ip"), {"address", "key"}},
        {"a read of the list, with state last",
         YFW_MAP_REQ_READ_ALL,
         "addresses",
         {"address(addresses) whole", "key(addresses) whole", "config(addresses) children=0 whole",
          "length(addresses) whole", "state(addresses) whole"}},
        {"state in a read of configuration", YFW_MAP_REQ_READ_CONFIG, entry("state{prefix-length}"), {"address"}},
        {"unknown nodes in a read",
         YFW_MAP_REQ_READ_ALL,
         entry(std::string("bogus ip ") + kForeignLeaf),
         {"address", "key"}},
        {"a condition alone, which selects its container",
         YFW_MAP_REQ_READ_ALL,
         entry("config{prefix-length=24}"),
         {"address", "config children=1", "length", "length(config) whole"}},
        {"a condition beside a selection",
         YFW_MAP_REQ_READ_ALL,
         entry("config{prefix-length=24 prefix-length}"),
         {"address", "config children=2", "length", "length"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SpiedWalk walk(each.request, each.kind);
        EXPECT_EQ(walk.run(), 0U);
        EXPECT_EQ(walk.calls, each.calls);
    }
}

TEST(OpenConfigWalker, WalksAChildlessTopNodeTwiceAndGivesItsDeleteBack) {
    SpiedWalk walk("");
    yfw_datatree_set_edit_oper(&walk.node(), WIDL_YFW_EDIT_OPER_DELETE);
    EXPECT_EQ(walk.run(), 0U);
    EXPECT_THAT(walk.calls, Contains("address(ipv4)!remove whole all").Times(2));
    // The calls above saw a remove, so the walk changes the operation on this node and has to put
    // the delete back before it returns.
    EXPECT_EQ(walk.node().edit_oper, WIDL_YFW_EDIT_OPER_DELETE);
}

TEST(OpenConfigWalker, ASkipLeavesOutOneNodeOrOnePass) {
    SpiedWalk entries("addresses{address{ip=A} address{ip=B}}");
    entries.answer("address", YFW_MAP_SKIP_ENTRY);
    EXPECT_EQ(entries.run(), 0U);
    // The skip of the first entry leaves out its key but does not end the list, so the second
    // entry is still asked.
    EXPECT_THAT(entries.calls, ElementsAre("address", "address"));

    SpiedWalk replace(entry("config!replace{prefix-length=24} ip=A"));
    replace.answer("config", YFW_MAP_SKIP_ENTRY);
    EXPECT_EQ(replace.run(), 0U);
    // Each pass is skipped by itself: no length handler runs in either, yet the second pass still
    // takes place. `key` comes last because the request has `ip` after `config`, which shows that
    // the skip does not reach the siblings.
    EXPECT_THAT(replace.calls,
                ElementsAre("address", "config!remove children=0 pass1", "config children=1 pass2", "key"));
    EXPECT_THAT(replace.trace(), testing::Not(Contains("ymap_oz_ocifip_openconfigifip_lvlb_ipv4_address_config: End")));
}

TEST(OpenConfigWalker, AFailedRemovalEndsAReplace) {
    for (const std::string& request :
         {entry("ip=A config!replace{prefix-length=24}"), entry("ip=A config{prefix-length=24}", "!replace")}) {
        SCOPED_TRACE(request);
        SpiedWalk walk(request);
        walk.answer("length", kFailure);
        EXPECT_EQ(walk.run(), kFailure);
        // The last call belongs to the first pass, so nothing was merged after the removal failed.
        EXPECT_THAT(walk.calls.back(), testing::EndsWith("pass1"));
        // `config` shows no children during the removal. Its count has to be back at 1 even when
        // that pass fails, or the request would have lost its `prefix-length`.
        EXPECT_EQ(walk.node("addresses/address/config").child_count, 1U);
    }
}

TEST(OpenConfigWalker, ADeleteOfASubtreeGoesOnAndReportsItsFirstFailure) {
    SpiedWalk walk("addresses!delete");
    walk.answer("key", kFailure);
    walk.answer("length", kFailure + 1);
    // `key` fails first with 5 and `length` later with 6. The result is 5, and the logged call of
    // `length` proves that the walk did not stop in between.
    EXPECT_EQ(walk.run(), kFailure);
    EXPECT_THAT(walk.calls, Contains("length(addresses)!remove whole all"));
}

TEST(OpenConfigWalker, AReadOfASubtreeIgnoresFailures) {
    SpiedWalk walk("addresses", YFW_MAP_REQ_READ_ALL);
    walk.answer("length", kFailure);
    // Unlike the delete above, a read of a whole subtree drops the code of a failing handler.
    EXPECT_EQ(walk.run(), 0U);
}

// The numbers are written out, because the framework reads them.
TEST(OpenConfigWalker, LeavesTheKindOfEachNodeOnTheRequest) {
    SpiedWalk walk(
        entry("ip=A config{prefix-length=24} state{prefix-length} vrrp{vrrp-group{config{virtual-address}}}"),
        YFW_MAP_REQ_READ_ALL);
    walk.run();
    // `prefix-length` gets 1 under `state`, where it has no value, and 6 under `config`, where
    // `=24` makes it a condition. `ip` has a value too but stays at 1, since it is the key.
    const std::map<std::string, unsigned> kinds = {{"ip", 1},
                                                   {"state/prefix-length", 1},
                                                   {"config", 3},
                                                   {"vrrp/vrrp-group/config/virtual-address", 2},
                                                   {"vrrp/vrrp-group", 4},
                                                   {"config/prefix-length", 6}};
    for (const auto& [path, kind] : kinds) {
        EXPECT_EQ(walk.node("addresses/address/" + path).walk_info.node_kind, kind) << path;
    }
    EXPECT_EQ(walk.node("addresses/address/ip").key_mark, 1U);
    EXPECT_EQ(walk.node("addresses/address/config").key_mark, 0U);
}

TEST(OpenConfigWalker, LeavesTheFilterBitsThatTheFrameworkReads) {
    // A selected leaf gives 0x2 and a condition 0x10000. Both in the same container add 0x4, which
    // makes 0x10006. With the condition in `config` and the selection in `state` the 0x4 stays
    // out, which leaves 0x10002.
    const std::map<std::string, unsigned> bits = {
        {"ip=A", 0},
        {"config{prefix-length}", 0x2},
        {"config{prefix-length=24}", 0x10000},
        {"config{prefix-length=24 prefix-length}", 0x10006},
        {"config{prefix-length=24} state{prefix-length}", 0x10002},
    };
    for (const auto& [content, expected] : bits) {
        SpiedWalk walk(entry(content), YFW_MAP_REQ_READ_ALL);
        EXPECT_EQ(walk.run(), 0U);
        EXPECT_EQ(walk.state().filter_bits, expected) << content;
    }
}

TEST(OpenConfigWalker, ShowsTheFrameworkThePassesOfAReplace) {
    SpiedWalk walk(entry("ip=A config!replace{prefix-length=24}"));
    std::vector<unsigned> flags;
    // The flags are read from inside the handler, since they have to be right while each pass
    // runs: 0x40 in the removal, 0x80 in the merge.
    walk.answers["config"] = [&] {
        flags.push_back(walk.state().pass_flags);
        return 0U;
    };
    EXPECT_EQ(walk.run(), 0U);
    EXPECT_THAT(flags, ElementsAre(0x40, 0x80));
}

TEST(OpenConfigWalker, AddsTheKeyThatAReadLeavesOut) {
    SpiedWalk walk(entry("config{prefix-length}"), YFW_MAP_REQ_READ_CONFIG);
    EXPECT_EQ(walk.run(), 0U);
    // The key is appended after the children that were there, without a value. This is an ASSERT
    // because the next line looks that node up by its path.
    ASSERT_EQ(notation_of(walk.node()), entry("config{prefix-length} ip"));
    EXPECT_EQ(walk.node("addresses/address/ip").key_mark, 1U);
}

TEST(OpenConfigWalker, TellsTheFrameworkWhichListItIsIn) {
    SpiedWalk walk(entry("ip=A", "!delete"));
    const CallLog log("yfw_map_");
    EXPECT_EQ(walk.run(), 0U);
    EXPECT_THAT(log.calls(), Contains("yfw_map_update_current_list_node "
                                      "/oc-if:interfaces/oc-if:interface/oc-vlan:routed-vlan/ipv4/addresses/address"));
    EXPECT_THAT(log.calls(),
                Contains("yfw_map_check_oc_leafref /interfaces/interface/routed-vlan/ipv4/addresses/address"));
    EXPECT_THAT(log.calls(), Contains("yfw_map_add_to_node_hierarchy address").Times(1));
    // The request asks for a delete, but by the end the context holds a remove, which is the
    // operation for what lies below the entry.
    EXPECT_EQ(walk.session().ctx()->current_list_edit_oper, WIDL_YFW_EDIT_OPER_REMOVE);
}

// Its result does not count.
werrno mark_as_seen(yfw_map_ctx /*ctx*/, const standin::Node* instance, standin::Node* /*out*/,
                    std::uint32_t /*flags*/) {
    // Writes to the node itself, const or not, so that the test can see afterwards which instances
    // were handed to this function.
    const_cast<standin::Node*>(instance)->value = "seen";
    return kFailure;
}

TEST(OpenConfigWalker, WalksTheInstancesThatTheFrameworkExpandsAnEntryInto) {
    // The itree is given a bare pointer to these children, so the tree has to outlive the walk.
    const auto instances = parse("list@" YFW_NS_OPENCONFIG_IF_IP "{one{ip=A} two{ip=B}}", standin::Side::openconfig);
    SpiedWalk walk(entry("ip=any", "!delete"));
    walk.answers["address"] = [&] {
        // Pushed from within the handler of the entry, when the walker has reached `address` but
        // not yet its children.
        walk.session().itree().push_back({instances->root().children, 2, mark_as_seen});
        return 0U;
    };
    const CallLog pushes("yfw_map_add_to_node_hierarchy");
    EXPECT_EQ(walk.run(), 0U);
    // The handler of the entry runs once. The key, `config` and length handlers then run for each
    // instance, whose name takes the place of `address` in the brackets.
    EXPECT_THAT(walk.calls, ElementsAre("address!delete by-key", "key", "config(one)!remove children=0 whole all",
                                        "length(one)!remove whole all", "key",
                                        "config(two)!remove children=0 whole all", "length(two)!remove whole all"));
    EXPECT_EQ(notation_of(instances->root()), "one!remove=seen{ip=A} two!remove=seen{ip=B}");
    // The first instance takes the place of the entry, which is on the hierarchy already.
    EXPECT_THAT(pushes.calls(), ElementsAre(testing::EndsWith(" ipv4"), testing::EndsWith(" addresses"),
                                            testing::EndsWith(" address"), testing::EndsWith(" two")));
}

}  // namespace
}  // namespace test
