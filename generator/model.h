// A model file, with its groupings expanded and its targets resolved. The format is told in models/README.md.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "generator/outline.h"

namespace generator {

enum class Direction { to_native, to_openconfig };
enum class Kind { container, list, leaf, leaf_list };

struct Target {
    std::string module;
    std::string path;
};

struct Handler {
    std::string word;
    Target target;     // of a template
    std::string rule;  // after `calls`
};

struct Node {
    Kind kind = Kind::leaf;
    std::string tag;
    std::string name;  // what stands for the tag in exported names
    std::vector<std::string> keys;
    std::optional<Handler> handler;  // none: the module's default
    bool is_walked = true;
    bool has_own_dispatcher = false;
    std::vector<Node> children;
};

struct Tree {
    std::string augmented_path;  // empty for a tree of the module's own
    Node top;
};

struct Model {
    std::string module;
    Direction direction = Direction::to_native;
    std::string form = "unmarked";
    bool state_only = false;
    bool exports_default_handlers = true;
    std::map<Kind, Handler> defaults;
    std::vector<Tree> trees;
};

// Throws ModelError.
Model parse_model(const std::vector<Line>& outline);

}  // namespace generator
