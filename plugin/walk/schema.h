// The tables that the generator makes from the model files, and that the walkers follow.
#pragma once

#include <cstddef>
#include <span>

#include "platform/framework.h"

namespace ifip::walk {

enum class Kind { container, list, leaf, leaf_list };

// How a native module's walker treats lists and leaves; see models/README.md.
enum class Form { marking, unmarked, bare };

struct Module {
    const char* name_space;
    Form form;
};

struct Schema {
    Kind kind = Kind::leaf;
    const char* tag = nullptr;
    const char* walker_name = nullptr;
    const Module* module = nullptr;
    bool is_state = false;  // visited only by a read that includes state
    bool is_key = false;

    yfw_map_container_handler* container_handler = nullptr;
    yfw_map_handler* handler = nullptr;  // of every other kind
    yfw_map_handler* parse_augments = nullptr;

    const Schema* first_child = nullptr;
    std::size_t child_count = 0;

    std::span<const char* const> keys = {};
    const char* list_path = nullptr;
    const char* unprefixed_list_path = nullptr;

    std::span<const Schema> children() const { return {first_child, child_count}; }
};

// Where a module adds a container to another module's node.
struct AugmentEntry {
    const char* name;
    const Schema* top;
    yfw_map_handler* parse_augments;
};

}  // namespace ifip::walk
