#include "generator/names.h"

#include <algorithm>
#include <cctype>

namespace generator {
namespace {

constexpr const char* kDispatcherSuffix = "_parse_augments";

std::string squeezed(const std::string& name) {
    std::string word;
    for (const char character : name) {
        if (character != '-') word += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return word;
}

std::string kind_word(Kind kind, const char* for_container) {
    if (kind == Kind::container) return for_container;
    return kind == Kind::list ? "list" : "leaf";
}

}  // namespace

Names::Names(const Model& model)
    : prefix_(std::string("ymap_") + (model.direction == Direction::to_native ? "oz" : "zo") + "_ocifip_" +
              squeezed(model.module) + "_") {}

NodeNames Names::of_node(const Node& node, const Node* parent, const Node& top) {
    std::string stem = squeezed(top.name);
    if (parent != nullptr && parent != &top) stem += "_" + squeezed(parent->name);
    if (parent != nullptr) stem += "_" + squeezed(node.name);

    const std::string name = with_level(stem);
    return {prefix_ + name, prefix_ + kind_word(node.kind, "cont") + "_" + name, prefix_ + "man_leaf_" + name,
            prefix_ + name + kDispatcherSuffix};
}

EntryNames Names::of_entry(const std::string& augmented_path) {
    std::string stem = augmented_path.substr(augmented_path.find_last_of("/:") + 1);
    std::ranges::replace(stem, '-', '_');
    const std::string name = with_level(stem);
    return {prefix_ + "augment_" + name, prefix_ + name + kDispatcherSuffix};
}

std::string Names::of_default_handler(Kind kind) const { return prefix_ + "duck_map_" + kind_word(kind, "container"); }

std::string Names::with_level(const std::string& stem) {
    return std::string("lvl") + static_cast<char>('a' + uses_[stem]++) + "_" + stem;
}

}  // namespace generator
