// The runner turns away an edit that gives a node of the plug-in's models twice among its siblings below `ipv4` or
// `ipv6`, from a hand-kept table. A node that the table misses reaches the plug-in twice, and one that it names
// wrongly is turned away where the plug-in would refuse it, so the table must follow the model files.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "platform/namespaces.h"
#include "support/model_files.h"
#include "support/notation.h"

namespace test {
namespace {

using standin::Children;
using standin::Node;

constexpr std::array<std::string_view, 2> kNamespaces = {YFW_NS_OPENCONFIG_IF_IP, YFW_NS_OPENCONFIG_IF_IP_EXT};

std::string notation_of_model(const generator::Node& node, const std::string& after_tag = "") {
    std::string text = node.tag + after_tag;
    if (node.children.empty()) return text;
    text += "{";
    for (const generator::Node& child : node.children) text += notation_of_model(child) + " ";
    return text + "}";
}

// The tree where the model places it, its top in the model's namespace.
std::string notation_of_tree(const generator::Tree& tree, std::string_view name_space) {
    std::string above;
    std::string closing;
    std::istringstream steps(unprefixed_path(tree));
    for (std::string step; std::getline(steps, step, '/');) {
        if (step.empty()) continue;
        above += step + "{";
        closing += "}";
    }
    return above + notation_of_model(tree.top, "@" + std::string(name_space)) + closing;
}

std::string name_of(const Node& node) {
    return standin::path_of(node) + " in " + std::string(standin::namespace_of(node));
}

// Those below a subinterface's or a routed VLAN's `ipv4` and `ipv6`, as a request holds them.
struct ModelNodes {
    std::vector<std::unique_ptr<standin::Tree>> trees;
    std::vector<Node*> nodes;
    std::vector<Node*> parents;  // the families too
    std::set<std::string> names;

    void add(Node& node, bool is_below_family) {
        if (is_below_family) {
            nodes.push_back(&node);
            names.insert(name_of(node));
        }
        if (is_below_family || standin::is_family(node)) parents.push_back(&node);
        for (Node& child : Children(node)) add(child, is_below_family || standin::is_family(node));
    }
};

ModelNodes model_nodes() {
    const std::map<std::string, std::string_view> files_and_namespaces = {
        {"openconfig-if-ip.model", YFW_NS_OPENCONFIG_IF_IP},
        {"openconfig-if-ip-ext.model", YFW_NS_OPENCONFIG_IF_IP_EXT}};
    ModelNodes all;
    for (const auto& [file, name_space] : files_and_namespaces) {
        for (const generator::Tree& tree : read_model(SOURCE_DIR "/models/" + file).trees) {
            all.trees.push_back(parse(notation_of_tree(tree, name_space), standin::Side::openconfig));
            all.add(all.trees.back()->root(), false);
        }
    }
    return all;
}

TEST(FamilyModels, TheStandInKnowsEachNodeOfTheModels) {
    const ModelNodes models = model_nodes();
    ASSERT_THAT(models.nodes, testing::Not(testing::IsEmpty()));
    for (const Node* node : models.nodes) {
        EXPECT_TRUE(standin::is_in_family_models(*node)) << name_of(*node) << " is missing from the stand-in's table";
    }
}

// Any tag of the models or the table, in either namespace, below each node of the models.
TEST(FamilyModels, TheStandInKnowsNoOtherNode) {
    ModelNodes models = model_nodes();
    std::set<std::string_view> tags;
    for (const Node* node : models.nodes) tags.insert(standin::tag_of(*node));
    for (const standin::FamilyNodes& row : standin::family_nodes()) {
        for (std::string_view words = row.tags; !words.empty();) {
            const std::size_t end = std::min(words.find(' '), words.size());
            tags.insert(words.substr(0, end));
            words.remove_prefix(std::min(end + 1, words.size()));
        }
    }
    for (Node* parent : models.parents) {
        standin::Tree& tree = standin::Tree::owner_of(*parent);
        for (const std::string_view tag : tags) {
            for (const std::string_view name_space : kNamespaces) {
                Node& child = tree.append(*parent, tag, name_space);
                if (!models.names.contains(name_of(child))) {
                    EXPECT_FALSE(standin::is_in_family_models(child))
                        << name_of(child) << " is in the stand-in's table, but no model has it";
                }
                standin::unlink(child);
            }
        }
    }
}

}  // namespace
}  // namespace test
