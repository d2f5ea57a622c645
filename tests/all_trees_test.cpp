// Every node of every model file is reached from its exported root or entry, whether or not a host knows the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "generator/names.h"
#include "platform/namespaces.h"
#include "support/direct_walk.h"
#include "support/model_files.h"

namespace test {
namespace {

using generator::Kind;
using generator::Node;
using standin::Side;

constexpr const char* kInterface = "Ethernet0/1";
constexpr const char* kIpv4Address = "192.0.2.1";
constexpr const char* kIpv6Address = "2001:db8::1";

// Some rules skip an entry whose interface or address is unknown, so the device has those that the instances name.
std::string device() {
    return configured(kInterface, std::string("ipv4-network{addresses{primary{netmask=255.255.255.0 address=")
                                      .append(kIpv4Address)
                                      .append("}}} ipv6-network{addresses{regular-addresses{regular-address{")
                                      .append("prefix-length=64 zone=0 address=")
                                      .append(kIpv6Address)
                                      .append("}}}}"));
}

std::string leaf_with_value(const std::string& tag, bool is_ipv6) {
    static const std::map<std::string, std::string> kValues = {{"interface-name", kInterface},
                                                               {"interface", kInterface},
                                                               {"name", kInterface},
                                                               {"index", "0"},
                                                               {"netmask", "255.255.255.0"}};
    if (tag == "ip" || tag.ends_with("address")) return tag + "=" + (is_ipv6 ? kIpv6Address : kIpv4Address) + " ";
    return tag + "=" + (kValues.contains(tag) ? kValues.at(tag) : "1") + " ";
}

// The nodes below the top take over its namespace.
std::string full_instance(const Node& node, bool is_ipv6, const std::string& name_space = "") {
    if (node.kind == Kind::leaf || node.kind == Kind::leaf_list) return leaf_with_value(node.tag, is_ipv6);
    std::string text = node.tag + (name_space.empty() ? "" : "@" + name_space) + "{";
    for (const std::string& key : node.keys) text += leaf_with_value(key, is_ipv6);
    for (const Node& child : node.children) text += full_instance(child, is_ipv6 || child.tag == "ipv6");
    return text + "} ";
}

// A refused leaf ends an OpenConfig request, so each leaf gets a filter of its own.
Lines one_filter_per_leaf(const Node& node) {
    if (node.children.empty()) return {node.tag};
    Lines filters;
    for (const Node& child : node.children) {
        for (const std::string& below : one_filter_per_leaf(child)) filters.push_back(node.tag + "{" + below + "}");
    }
    return filters;
}

void name_walkers(generator::Names& names, const Node& node, const Node* parent, const Node& top, Lines& walkers) {
    const std::string walker = names.of_node(node, parent, top).walker;
    if (node.is_walked) walkers.push_back(walker);
    for (const Node& child : node.children) name_walkers(names, child, &node, top, walkers);
}

Lines trace_of_filters(const Router& router, const generator::Tree& tree, const std::string& start) {
    Lines trace;
    for (const std::string& filter : one_filter_per_leaf(tree.top)) {
        DirectWalk walk(router, Side::openconfig, filter, YFW_MAP_REQ_READ_ALL);
        const werrno result = walk.run(start);
        EXPECT_TRUE(result == 0 || result == YFW_MAP_ERR_UNSUPPORTED_NODE) << filter << " gives " << result;
        std::ranges::copy(walk.trace(), std::back_inserter(trace));
    }
    return trace;
}

Lines trace_of_instance(const Router& router, const generator::Model& model, const generator::Tree& tree,
                        const std::string& start) {
    const std::string instance =
        full_instance(tree.top, start.find("v6") != std::string::npos, YFW_NS_NATIVE("") + model.module);
    const bool is_augment = !tree.augmented_path.empty();
    DirectWalk walk(router, Side::native, is_augment ? configured(kInterface, instance) : instance,
                    YFW_MAP_REQ_READ_ALL);

    standin::Session& session = walk.session();
    standin::walk_read(session, standin::Tree("interfaces").root());
    session.set_interface({is_augment ? kInterface : "", ""});
    session.openconfig().start_over(&session.openconfig().find_or_add({kInterface, "0"}));

    EXPECT_EQ(walk.run(start, &walk.node(is_augment ? "interface-configuration/" + tree.top.tag : "")), 0U) << start;
    return walk.trace();
}

// A tree of a model file, with its walkers and the exported name that a walk of it starts at.
struct NamedTree {
    const generator::Tree* tree;
    Lines walkers;
    std::string start;  // empty for a tree that no walker visits
};

// Names count their uses, so every tree is named, in the order of the file.
std::vector<NamedTree> named_trees(const generator::Model& model) {
    generator::Names names(model);
    std::vector<NamedTree> trees;
    for (const generator::Tree& tree : model.trees) {
        NamedTree& named = trees.emplace_back(NamedTree{&tree, {}, {}});
        name_walkers(names, tree.top, nullptr, tree.top, named.walkers);
        if (!tree.top.is_walked) continue;
        named.start = tree.augmented_path.empty() ? named.walkers.front() : names.of_entry(tree.augmented_path).entry;
    }
    return trees;
}

class AllTrees : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(AllTrees, EveryWalkerIsReached) {
    const generator::Model model = read_model(GetParam());
    const Router router(device());

    ASSERT_FALSE(model.trees.empty());
    for (const auto& [tree, walkers, start] : named_trees(model)) {
        if (start.empty()) continue;
        const Lines trace = model.direction == generator::Direction::to_native
                                ? trace_of_filters(router, *tree, start)
                                : trace_of_instance(router, model, *tree, start);
        const std::set<std::string> seen(trace.begin(), trace.end());
        for (const std::string& walker : walkers) EXPECT_TRUE(seen.contains(walker + ": Start")) << walker;
    }
}

const Node* child_named(const Node& node, const std::string& tag) {
    const auto found = std::ranges::find(node.children, tag, &Node::tag);
    return found != node.children.end() ? &*found : nullptr;
}

// The `state` leaf that shows a mapped `config` leaf, unless the model refuses it on purpose.
const Node* expected_twin(const Node& config_leaf, const Node& state) {
    if (!config_leaf.handler || config_leaf.handler->word == "refuse") return nullptr;
    const Node* const twin = child_named(state, config_leaf.tag);
    const bool is_refused_on_purpose = twin != nullptr && twin->handler &&
                                       (twin->handler->word == "refuse" || twin->handler->word == "whole-state-leaf");
    return is_refused_on_purpose ? nullptr : twin;
}

// Filters that name the `state` twin of each mapped `config` leaf below the node, from the node down.
Lines filters_of_state_twins(const Node& node) {
    Lines filters;
    const Node* const config = child_named(node, "config");
    const Node* const state = child_named(node, "state");
    if (config != nullptr && state != nullptr) {
        for (const Node& leaf : config->children) {
            if (const Node* twin = expected_twin(leaf, *state))
                filters.push_back(node.tag + "{state{" + twin->tag + "}}");
        }
    }
    for (const Node& below : node.children) {
        for (const std::string& filter : filters_of_state_twins(below))
            filters.push_back(node.tag + "{" + filter + "}");
    }
    return filters;
}

// A read shows a mapped `config` leaf in `state` too, so a filter that names the twin must not fail. A model that
// refuses a twin on purpose gives it a handler that says so, and a comment that says why.
class OpenConfigTrees : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(OpenConfigTrees, TheStateTwinOfAMappedConfigLeafCanBeRead) {
    const generator::Model model = read_model(GetParam());
    const Router router(device());

    for (const auto& [tree, walkers, start] : named_trees(model)) {
        if (start.empty()) continue;
        for (const std::string& filter : filters_of_state_twins(tree->top)) {
            DirectWalk walk(router, Side::openconfig, filter, YFW_MAP_REQ_READ_ALL);
            EXPECT_EQ(walk.run(start), 0U) << filter << ": map the state twin, or refuse it and say why";
        }
    }
}

std::string case_name(const testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name = info.param.stem();
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Models, AllTrees, testing::ValuesIn(model_files()), case_name);

INSTANTIATE_TEST_SUITE_P(Models, OpenConfigTrees, testing::ValuesIn(openconfig_model_files()), case_name);

}  // namespace
}  // namespace test
