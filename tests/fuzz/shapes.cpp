#include "fuzz/shapes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "generator/names.h"
#include "platform/namespaces.h"
#include "standin/data/node.h"

namespace fuzz {
namespace {

// In the order of their names, so that an input means the same on every machine. Those that others augment go first.
std::vector<generator::Model> read_models(generator::Direction direction) {
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(SOURCE_DIR "/models"), {});
    std::vector<generator::Model> models;
    for (const std::filesystem::path& file : files) {
        if (file.extension() != ".model") continue;
        std::ifstream text(file);
        generator::Model model = generator::parse_model(generator::read_outline(text));
        if (model.direction == direction) models.push_back(std::move(model));
    }
    std::ranges::stable_sort(models, {}, [](const generator::Model& model) {
        return std::ranges::count(model.trees.front().augmented_path, '/');
    });
    return models;
}

std::string namespace_of(const std::string& module) {
    if (module == "openconfig-interfaces") return YFW_NS_OPENCONFIG_INTERFACES;
    if (module == "openconfig-if-ip") return YFW_NS_OPENCONFIG_IF_IP;
    if (module == "openconfig-if-ip-ext") return YFW_NS_OPENCONFIG_IF_IP_EXT;
    return YFW_NS_NATIVE("") + module;
}

Shape shape_of(const generator::Node& node, const std::string& name_space) {
    Shape shape{.tag = node.tag, .name_space = name_space, .kind = node.kind, .is_mapped = node.handler.has_value()};
    for (const generator::Node& child : node.children) {
        Shape& added = shape.children.emplace_back(shape_of(child, name_space));
        added.is_key = std::ranges::count(node.keys, child.tag) != 0;
        shape.is_mapped |= added.is_mapped;
    }
    return shape;
}

void graft(Shape& parent, std::string_view path, Shape top) {
    parent.is_mapped |= top.is_mapped;
    if (path.empty()) {
        parent.children.push_back(std::move(top));
        return;
    }
    const std::string tag(standin::take_first_step(path));
    const auto known = std::ranges::find(parent.children, tag, &Shape::tag);
    Shape& step = known != parent.children.end() ? *known : parent.children.emplace_back(Shape{tag, parent.name_space});
    graft(step, path, std::move(top));
}

std::string entry_name(generator::Names& names, const generator::Tree& tree) {
    if (tree.augmented_path.empty()) return names.of_node(tree.top, nullptr, tree.top).walker;
    return names.of_entry(tree.augmented_path).entry;
}

}  // namespace

Shape read_shapes(const standin::Plugin& plugin, generator::Direction direction) {
    Shape envelope{direction == generator::Direction::to_native ? "config" : "data", ""};
    for (const generator::Model& model : read_models(direction)) {
        generator::Names names(model);
        for (const generator::Tree& tree : model.trees) {
            if (!tree.top.is_walked) continue;
            Shape top = shape_of(tree.top, namespace_of(model.module));
            top.entry = plugin.symbol<yfw_map_handler>(entry_name(names, tree));
            graft(envelope, tree.augmented_path, std::move(top));
        }
    }
    return envelope;
}

}  // namespace fuzz
