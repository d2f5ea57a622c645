// The little that the host knows of the models: which nodes are lists, and what their keys are, and which nodes the
// plug-in's models have below `ipv4` and `ipv6`.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "standin/data/node.h"

namespace standin {

enum class Side { openconfig, native };

struct List {
    std::string_view parent;
    std::string_view tag;
    std::array<std::string_view, 2> key_names;
    // An entry says nothing by itself, and goes with the last thing in it.
    bool only_holds = false;

    std::span<const std::string_view> keys() const { return {key_names.data(), key_names[1].empty() ? 1U : 2U}; }
};

// Null unless a child with that tag is a list entry.
const List* find_list(Side side, const Node& parent, std::string_view tag);
const List* list_of(Side side, const Node& node);

bool is_openconfig_leaf_list(std::string_view tag);
// An `ipv4` or `ipv6` of openconfig-if-ip. One of another module is another plug-in's.
bool is_family(const Node& node);

// The nodes that the plug-in's models have below `ipv4` and `ipv6`, in rows by the end of the path to their parent.
struct FamilyNodes {
    std::string_view above;  // the last tags of the path to their parent
    std::string_view name_space;
    std::string_view tags;  // separated by spaces
};
std::span<const FamilyNodes> family_nodes();

// Whether the node is one that the plug-in's models have below `ipv4` or `ipv6`: a container, leaf, list entry or
// leaf-list value of openconfig-if-ip or openconfig-if-ip-ext. It looks at the tags above the node, not at their
// namespaces, so it is exact for a walk from `ipv4` or `ipv6` that goes only into nodes that the models have.
bool is_in_family_models(const Node& node);
// Native leaves that have no value, and so look like empty containers.
bool is_native_empty_leaf(std::string_view tag);

// YANG writes a number with an optional sign and any leading zeros, and its canonical form with neither. Null for a
// text that is no number of the type.
template <std::unsigned_integral Number>
std::optional<std::string> canonical_number(std::string_view digits) {
    if (digits.starts_with('+')) digits.remove_prefix(1);
    Number number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || stop != digits.data() + digits.size()) return std::nullopt;
    return std::to_string(number);
}

// Two spellings of one IPv6 address are the same key.
std::string comparable(std::string_view key);
// A key or leaf-list value as its type compares it: a subinterface's index is a uint32, a VRRP group's id a uint8, an
// IPv6 address its bytes. What is no value of its type stays as it is, and so does a value of a type that the host
// does not know.
std::string comparable_in_type(std::string_view tag, std::string_view text);
std::string comparable_keys(const List& list, const Node& entry);

// The namespace is part of a node's name: an `interface` of another module is none of openconfig-interfaces'.
bool has_name(const Node& node, std::string_view tag, std::string_view name_space);
// The first child of that tag in its parent's namespace. A list's keys are its own leaves, so they are in the
// namespace of its entries. Null, or an empty text, without one.
Node* find_own_child(const Node& parent, std::string_view tag);
std::string_view key_value(const Node& entry, std::string_view key);

bool has_keys(const List& list, const Node& entry);
bool is_key(const List& list, const Node& child);
void put_keys_first(const List& list, Node& entry);

// The node's path below the document's envelope, with the keys of its entries.
std::string path_of(const Node& node);

}  // namespace standin
