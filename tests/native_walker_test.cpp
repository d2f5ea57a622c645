// The native-side walker in its three forms. Handler names are weak, so this program takes over a few list handlers.
#include <gmock/gmock.h>

#include "core/export.h"
#include "support/direct_walk.h"

namespace test {

// An entry's `answer` leaf, which no model has, says what its handler returns.
#define ANSWERING_LIST_HANDLER(name)                                                                              \
    YMAP_EXPORT werrno ymap_zo_ocifip_vexorrukzq##name(yfw_map_ctx, const standin::Node* entry, standin::Node*) { \
        const std::string_view answer = standin::child_value(entry, "answer");                                    \
        if (answer == "skip") return YFW_MAP_SKIP_ENTRY;                                                          \
        return answer == "fail" ? YFW_MAP_ERR_VALUE_CHECK : 0;                                                    \
    }

ANSWERING_LIST_HANDLER(ifmgrcfg_list_lvla_interfaceconfigurations_interfaceconfiguration)
ANSWERING_LIST_HANDLER(ipv4arpcfg_list_lvla_arpgmp_vrf)
ANSWERING_LIST_HANDLER(ipv4iooper_list_lvla_ipv4network_nodes_node)
ANSWERING_LIST_HANDLER(ipv6maoper_list_lvla_ipv6network_brief_address)

namespace {

using standin::Side;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A module of one form, with a list whose entries hold `leaf`.
struct Form {
    const char* root;
    const char* before;
    const char* list;
    const char* leaf;
    const char* after;
    const char* entry_path;

    // Each entry is given by its handler's answer.
    std::string tree(const Lines& answers) const {
        std::string text = before;
        for (const std::string& answer : answers) {
            text.append(list).append("{").append(leaf).append("=x answer=").append(answer).append("} ");
        }
        return text + after;
    }
};

constexpr Form kMarking{"ymap_zo_ocifip_vexorrukzqifmgrcfg_lvla_interfaceconfigurations",
                        "interface-configurations@ifmgr-cfg{",
                        "interface-configuration",
                        "interface-name",
                        "}",
                        "interface-configuration/"};
constexpr Form kUnmarked{
    "ymap_zo_ocifip_vexorrukzqipv4arpcfg_lvla_arpgmp", "arpgmp@ipv4-arp-cfg{", "vrf", "vrf-name", "}", "vrf/"};
constexpr Form kBare{"ymap_zo_ocifip_vexorrukzqipv4iooper_lvla_ipv4network",
                     "ipv4-network@ipv4-io-oper{nodes{",
                     "node",
                     "node-name",
                     "}}",
                     "nodes/node/"};
constexpr const char* kAugmentEntry = "ymap_zo_ocifip_vexorrukzqipv4iocfg_augment_lvlb_interface_configuration";

class NativeWalker : public testing::Test {
  protected:
    DirectWalk walk_of(const std::string& input, yfw_map_request_kind kind = YFW_MAP_REQ_READ_ALL) const {
        return {router_, Side::native, input, kind};
    }

  private:
    Router router_;
};

// The pushes and pops of a list's entries: "<" and ">" on the hierarchy, "[" and "]" on the output list.
std::string pushes_of(const CallLog& log, const std::string& list) {
    std::string pushes;
    for (const std::string& call : log.calls()) {
        if (call == "yfw_map_add_to_node_hierarchy " + list) pushes += '<';
        if (call == "yfw_map_remove_from_node_hierarchy " + list) pushes += '>';
        if (call == "yfw_add_to_output_list_ctx " + list) pushes += '[';
        if (call == "yfw_remove_from_output_list_ctx " + list) pushes += ']';
    }
    return pushes;
}

TEST_F(NativeWalker, EachFormTreatsSkipsAndFailuresItsOwnWay) {
    struct Case {
        Form form;
        Lines answers;
        werrno result;
        std::string pushes;
        std::size_t leaves_walked;
    };
    const std::vector<Case> cases = {
        {kMarking, {"go", "skip", "go"}, 0, "<[>]<><[>]", 2},
        {kUnmarked, {"go", "skip", "go"}, 0, "<[>]<><[>]", 2},
        {kBare, {"go", "skip", "go"}, YFW_MAP_SKIP_ENTRY, "<><>", 1},
        {kMarking, {"fail", "go"}, YFW_MAP_ERR_VALUE_CHECK, "<[>]", 0},
        {kBare, {"fail", "go"}, YFW_MAP_ERR_VALUE_CHECK, "<>", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.form.tree(each.answers));
        DirectWalk walk = walk_of(each.form.tree(each.answers));
        const CallLog log;
        EXPECT_EQ(walk.run(each.form.root), each.result);
        EXPECT_EQ(pushes_of(log, each.form.list), each.pushes);
        EXPECT_THAT(
            walk.trace(),
            Contains(testing::AllOf(EndsWith("name: Start"), Not(HasSubstr("_leaf_")))).Times(each.leaves_walked));
    }
}

TEST_F(NativeWalker, OnlyTheMarkingFormMarksKeysAndXpathErrors) {
    for (const auto& [form, marks] : {std::pair(kMarking, true), {kUnmarked, false}, {kBare, false}}) {
        SCOPED_TRACE(form.root);
        DirectWalk walk = walk_of(form.tree({"go"}));
        standin::Node& key = walk.node(std::string(form.entry_path) + form.leaf);
        key.node_enum = YFW_DT_ENUM_XPATH_ERROR;
        walk.run(form.root);
        EXPECT_EQ(key.key_mark == 1, marks);
        EXPECT_EQ(walk.node(std::string(form.entry_path) + "answer").key_mark, 0U);
        EXPECT_EQ(walk.state().pass_flags, 0U) << "the number counts only with its presence bit";

        key.presence[1] |= YFW_DT_HAVE_ENUM;
        EXPECT_EQ(walk.run(form.root), 0U);
        EXPECT_EQ(walk.state().pass_flags, marks ? 0x100U : 0U);
    }
}

TEST_F(NativeWalker, MarksBothKeysEvenOfAnEntryThatIsSkipped) {
    DirectWalk walk =
        walk_of("interface-configurations@ifmgr-cfg{interface-configuration{answer=skip interface-name=x active=act}}");
    EXPECT_EQ(walk.run(kMarking.root), 0U);
    EXPECT_EQ(walk.node("interface-configuration/interface-name").key_mark, 1U);
    EXPECT_EQ(walk.node("interface-configuration/active").key_mark, 1U);
}

TEST_F(NativeWalker, MarksNoLeafOfAnotherModuleForAKey) {
    DirectWalk walk =
        walk_of("interface-configurations@ifmgr-cfg{interface-configuration{interface-name=x active@urn:other=act}}");
    EXPECT_EQ(walk.run(kMarking.root), 0U);
    EXPECT_EQ(walk.node("interface-configuration/interface-name").key_mark, 1U);
    EXPECT_EQ(walk.node("interface-configuration/active").key_mark, 0U);
}

TEST_F(NativeWalker, ASkippedEntryOfANestedListCostsTheLaterOnesNothing) {
    DirectWalk walk = walk_of(
        "ipv6-network@ipv6-ma-oper{nodes{node{interface-data{vrfs{vrf{briefs{brief{"
        "address{answer=skip route-tag=1} address{route-tag=2}}}}}}}}}");
    EXPECT_EQ(walk.run("ymap_zo_ocifip_vexorrukzqipv6maoper_lvla_ipv6network"), 0U);
    EXPECT_THAT(walk.trace(), Contains(ContainsRegex("oper_lvl._ipv6network_address_routetag: Start")).Times(1));
}

TEST_F(NativeWalker, DescendsIntoOperationalDataOnlyInAReadWithState) {
    for (const auto& [form, pushes] : {std::pair(kBare, ""), {kMarking, "<[>]"}}) {
        DirectWalk walk = walk_of(form.tree({"go"}), YFW_MAP_REQ_READ_CONFIG);
        const CallLog log;
        EXPECT_EQ(walk.run(form.root), 0U);
        EXPECT_EQ(pushes_of(log, form.list), pushes);
    }
}

TEST_F(NativeWalker, StopsAtAListThatTheFrameworkRejects) {
    DirectWalk walk = walk_of(kMarking.tree({"fail", "go"}));
    const standin::Interceptor rejection = failing("yfw_map_update_current_list_node", 5);
    EXPECT_EQ(walk.run(kMarking.root), 5U);
    EXPECT_EQ(walk.node("interface-configuration/interface-name").key_mark, 0U);
}

TEST_F(NativeWalker, GoesOnAfterAnEntryWithoutKeys) {
    DirectWalk walk =
        walk_of("interface-configurations@ifmgr-cfg{interface-configuration interface-configuration{answer=fail}}");
    EXPECT_EQ(walk.run(kMarking.root), YFW_MAP_ERR_VALUE_CHECK);
    EXPECT_THAT(walk.errors(), ElementsAre("No keys specified with a list node."));
}

TEST_F(NativeWalker, RefusesAMalformedNodeAtEveryLevel) {
    const std::string entry = "ymap_zo_ocifip_vexorrukzqipv4iocfg_augment_lvla_interface_configuration";
    const std::string input = "ipv4-network@ipv4-io-cfg{helper-addresses{helper-address{address=192.0.2.1}}}";
    for (const char* path : {"", "helper-addresses", "helper-addresses/helper-address"}) {
        SCOPED_TRACE(path);
        DirectWalk walk = walk_of(input);
        standin::Node& node = walk.node(path);
        const char* const tag = std::exchange(node.tag, nullptr);
        EXPECT_EQ(walk.run(entry), YFW_MAP_ERR_NO_SUBTREE);
        EXPECT_THAT(walk.errors(), ElementsAre("Tag name is not available!"));

        node.tag = tag;
        node.children = nullptr;
        EXPECT_EQ(walk.run(entry), YFW_MAP_ERR_NO_SUBTREE);
        EXPECT_THAT(walk.errors(), ElementsAre("Failed to get subtrees!"));
    }
    EXPECT_EQ(walk_of(input).run(entry, nullptr), YFW_MAP_ERR_INVALID_ARGS);
}

// An unknown child is ignored. One of another module goes to the hook, even with the tag of one of ours.
TEST_F(NativeWalker, TracesEachStepUnderTheNameOfWhoTakesIt) {
    DirectWalk walk =
        walk_of("ipv4-network-forwarding@ipv4-io-cfg{bogus colour@urn:other redirects@urn:other redirects}");
    EXPECT_EQ(walk.run(kAugmentEntry), 0U);

    const std::string entry = kAugmentEntry;
    const std::string top = "ymap_zo_ocifip_vexorrukzqipv4iocfg_lvla_ipv4networkforwarding";
    const std::string fallback = "ymap_zo_ocifip_vexorrukzqipv4iocfg_duck_map_";
    EXPECT_THAT(walk.trace(),
                ElementsAre(entry + ": Start", entry + ": Processing tag 'ipv4-network-forwarding'", top + ": Start",
                            fallback + "container: End", top + ": Unsupported tag. Ignoring.",
                            top + "_parse_augments: Start", top + "_parse_augments: End",
                            top + "_parse_augments: Start", top + "_parse_augments: End", top + "_redirects: Start",
                            fallback + "leaf: End", top + "_redirects: End", top + ": End", entry + ": End"));
    EXPECT_THAT(walk.log(), ContainsRegex("^TRC: YFW: ctx=0x[0-9a-f]+,Start\n"));
    EXPECT_THAT(walk.lightweight_trace(), ContainsRegex("^#[0-9]+: TRC: " + entry + ":[0-9]+ ctx=0x[0-9a-f]+,Start\n"));
}

TEST_F(NativeWalker, AnEntryIgnoresTheNodeOfItsSiblingAndHandsThatOfAnotherModuleToItsHook) {
    DirectWalk walk = walk_of("ipv4-network@ipv4-io-cfg{mtu=1500}");
    EXPECT_EQ(walk.run(kAugmentEntry), 0U);
    EXPECT_THAT(walk.trace(), Contains(kAugmentEntry + std::string(": Unsupported tag. Ignoring.")));

    DirectWalk foreign = walk_of("ipv4-network-forwarding@urn:other{redirects}");
    EXPECT_EQ(foreign.run(kAugmentEntry), 0U);
    EXPECT_THAT(foreign.trace(),
                Contains("ymap_zo_ocifip_vexorrukzqipv4iocfg_lvlb_interface_configuration_parse_augments: Start"));
    EXPECT_THAT(foreign.trace(), Not(Contains(HasSubstr("_redirects"))));
}

}  // namespace
}  // namespace test
