// The trees that the model files describe, with each augment in its place. Inputs that follow them get deep.
#pragma once

#include <string>
#include <vector>

#include "generator/model.h"
#include "standin/plugin.h"

namespace fuzz {

struct Shape {
    std::string tag;
    std::string name_space;
    generator::Kind kind = generator::Kind::container;
    bool is_key = false;
    bool is_mapped = false;            // it, or something below it, has a handler of its own
    yfw_map_handler* entry = nullptr;  // the exported root or augment entry that takes it
    std::vector<Shape> children = {};
};

// The envelope `config` around `interfaces`, or `data` around the native trees.
Shape read_shapes(const standin::Plugin& plugin, generator::Direction direction);

}  // namespace fuzz
