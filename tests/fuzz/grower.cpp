#include "fuzz/grower.h"

#include <algorithm>
#include <array>

namespace fuzz {
namespace {

using generator::Kind;
using standin::Node;

// One in so many. Most flaws end a request, so they must be rare enough to let it get somewhere.
constexpr std::size_t kSometimes = 4;
constexpr std::size_t kSeldom = 8;
constexpr std::size_t kRarely = 64;

// More than a VRRP group has room for.
constexpr std::size_t kMostLeafListValues = 300;
constexpr std::size_t kMostEntries = 3;

constexpr std::array kOperations = {WIDL_YFW_EDIT_OPER_DELETE, WIDL_YFW_EDIT_OPER_REPLACE, WIDL_YFW_EDIT_OPER_REMOVE,
                                    WIDL_YFW_EDIT_OPER_MERGE};
constexpr std::size_t kOperationCodes = 256;

enum class Flaw {
    no_tag,
    odd_tag,
    no_namespace,
    odd_namespace,
    no_value,
    odd_value,
    odd_operation,
    lost_children,
    count
};

bool is_leaf(const Shape& shape) { return shape.kind == Kind::leaf || shape.kind == Kind::leaf_list; }

}  // namespace

std::unique_ptr<standin::Tree> Grower::grow(const Shape& envelope) {
    auto tree = std::make_unique<standin::Tree>(document_ == Document::filter ? "filter" : envelope.tag);
    grow_children(tree->root(), envelope, Family::ipv4);
    return tree;
}

void Grower::grow_node(Node& node, const Shape& shape, Family family) {
    node.tag = shape.tag.c_str();
    node.name_space = shape.name_space.c_str();
    if (shape.entry != nullptr) handovers_.push_back({shape.entry, &node});
    if (document_ == Document::edit && !shape.is_key && choices_.one_in(kSeldom)) {
        yfw_datatree_set_edit_oper(&node, choices_.among(kOperations));
    }
    if (is_leaf(shape)) {
        choose_leaf_value(node, shape, family);
    } else {
        grow_children(node, shape, shape.tag.find("ipv6") != std::string::npos ? Family::ipv6 : family);
    }
    if (choices_.one_in(kRarely)) spoil(node);
}

void Grower::grow_children(Node& parent, const Shape& shape, Family family) {
    const std::vector<const Shape*> chosen = choose_children(shape);
    if (chosen.empty()) return;
    std::vector<Node>& array = arrays_.emplace_back(chosen.size());
    yfw_datatree_set_subtrees(&parent, array.data(), static_cast<std::uint32_t>(array.size()));
    for (std::size_t i = 0; i < array.size(); ++i) {
        standin::link_last(parent, array[i]);
        grow_node(array[i], *chosen[i], family);
    }
}

std::vector<const Shape*> Grower::choose_children(const Shape& parent) {
    std::vector<const Shape*> chosen;
    for (const Shape& child : parent.children) chosen.insert(chosen.end(), choose_count(child), &child);
    if (choices_.one_in(kSeldom)) std::ranges::reverse(chosen);
    return chosen;
}

std::size_t Grower::choose_count(const Shape& shape) {
    if (choices_.one_in(kRarely)) {
        return choices_.below(shape.kind == Kind::leaf_list ? kMostLeafListValues : kMostEntries);
    }
    if (shape.is_key) return 1;
    if (!shape.is_mapped) return choices_.one_in(document_ == Document::edit ? kRarely : kSeldom) ? 1 : 0;
    if (shape.kind == Kind::list || shape.kind == Kind::leaf_list) return choices_.below(kMostEntries + 1);
    return choices_.below(2);
}

// In a filter, a leaf without a value selects. A key's twin, in `config` for instance, mostly agrees with it.
void Grower::choose_leaf_value(Node& leaf, const Shape& shape, Family family) {
    if (document_ == Document::filter && choices_.one_in(kSometimes) == shape.is_key) return;
    const auto key = keys_.find(shape.tag);
    const bool repeats_key = !shape.is_key && key != keys_.end() && !choices_.one_in(kSeldom);
    const std::string value = repeats_key ? key->second : choose_value(choices_, shape.tag, family);
    if (shape.is_key) keys_[shape.tag] = value;
    set_value(leaf, value);
}

void Grower::spoil(Node& node) {
    switch (static_cast<Flaw>(choices_.below(static_cast<std::size_t>(Flaw::count)))) {
        case Flaw::no_tag: node.tag = nullptr; break;
        case Flaw::odd_tag: node.tag = keep(choose_odd_text(choices_)); break;
        case Flaw::no_namespace: node.name_space = nullptr; break;
        case Flaw::odd_namespace: node.name_space = keep(choose_odd_text(choices_)); break;
        case Flaw::no_value:
            node.value = nullptr;
            if (choices_.one_in(2)) node.presence[0] &= UINT8_MAX ^ YFW_DT_HAVE_VALUE;
            break;
        case Flaw::odd_value: set_value(node, choose_odd_text(choices_)); break;
        case Flaw::odd_operation:
            yfw_datatree_set_edit_oper(&node, static_cast<widl_yfw_edit_oper>(choices_.below(kOperationCodes)));
            break;
        default: yfw_datatree_set_subtrees(&node, nullptr, node.child_count);
    }
}

void Grower::set_value(Node& node, const std::string& text) {
    node.value = keep(text);
    node.presence[0] |= YFW_DT_HAVE_VALUE;
}

const char* Grower::keep(const std::string& text) {
    return texts_.emplace_back(text.c_str(), text.c_str() + text.size() + 1).data();
}

}  // namespace fuzz
