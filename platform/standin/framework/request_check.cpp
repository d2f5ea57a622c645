#include "standin/framework/request_check.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/namespaces.h"
#include "standin/data/schema.h"
#include "standin/data/xml.h"

namespace standin {
namespace {

std::string element(const Node& node) { return "<" + std::string(tag_of(node)) + ">"; }

struct Distinction {
    std::string_view text;  // as written
    std::string compared;
};

// What tells a node of the models from its siblings of the same name: the key of an entry, the value of a
// leaf-list, and else nothing, since the node may stand only once. An entry without its key is the plug-in's to
// refuse.
std::optional<Distinction> distinction_of(const Node& node) {
    const Node* told_by = is_openconfig_leaf_list(tag_of(node)) ? &node : nullptr;
    if (const List* const list = list_of(Side::openconfig, node)) {
        told_by = find_own_child(node, list->keys().front());
        if (told_by == nullptr || told_by->value == nullptr) return std::nullopt;
    }
    if (told_by == nullptr) return Distinction{};
    return Distinction{value_of(*told_by), comparable_in_type(tag_of(*told_by), value_of(*told_by))};
}

// The walker passes it over, with all that lies below it.
bool is_of_other_module(const Node& node) { return namespace_of(node) != YFW_NS_OPENCONFIG_INTERFACES; }

// The last of the node and the siblings after it that have its name.
const Node& last_twin(const Node& node) {
    const Node* last = &node;
    for (const Node* next = node.host.next; next != nullptr; next = next->host.next) {
        if (has_name(*next, tag_of(node), namespace_of(node))) last = next;
    }
    return *last;
}

Node* open_envelope(Tree& document, std::string_view envelope) {
    Node* top = &document.root();
    if (tag_of(*top) == envelope) {
        if (yfw_datatree_has_edit_oper(top)) document.reject(*top, element(*top) + " takes no operation");
        top = top->host.first_child;
        if (top == nullptr) return nullptr;
        if (top->host.next != nullptr) document.reject(*top->host.next, "only one <interfaces> belongs here");
    }
    if (tag_of(*top) != "interfaces" || namespace_of(*top) != YFW_NS_OPENCONFIG_INTERFACES) {
        document.reject(*top, "expected <interfaces xmlns=\"" YFW_NS_OPENCONFIG_INTERFACES "\">");
    }
    return top;
}

// Whether the node holds a number of the type, which it then holds in its canonical form.
template <std::unsigned_integral Number>
bool put_canonical(Tree& document, Node& node) {
    const std::optional<std::string> canonical = canonical_number<Number>(value_of(node));
    if (canonical) document.set_value(node, *canonical);
    return canonical.has_value();
}

bool is_subinterface_index(const Node& parent, const Node& child) {
    return has_name(parent, "subinterface", YFW_NS_OPENCONFIG_INTERFACES) &&
           has_name(child, "index", YFW_NS_OPENCONFIG_INTERFACES);
}

class EditCheck {
  public:
    EditCheck(Tree& request, const Device& device, bool refuses_repeats)
        : request_(request), device_(device), refuses_repeats_(refuses_repeats) {}

    void check_interfaces(const Node& interfaces) {
        for (const Node& interface : Children(interfaces)) {
            if (is_of_other_module(interface)) continue;
            const std::string name(value_of(key_of(interface, "interface", "name")));
            if (name.find('.') != std::string::npos) {
                request_.reject(interface, "an interface's name has no '.'; a subinterface is named by its <index>");
            }
            check_removal(interface, name + ".");
            for (const Node& child : Children(interface)) {
                if (has_name(child, "subinterfaces", YFW_NS_OPENCONFIG_INTERFACES)) check_subinterfaces(child, name);
                if (has_name(child, "routed-vlan", YFW_NS_OPENCONFIG_VLAN)) check_families_of_vlan(child);
            }
        }
    }

  private:
    Node& key_of(const Node& entry, std::string_view list, const std::string& key) const {
        if (tag_of(entry) != list) request_.reject(entry, "unknown element " + element(entry));
        Node* const leaf = find_own_child(entry, key);
        if (leaf == nullptr || leaf->value == nullptr || &last_twin(*leaf) != leaf) {
            request_.reject(entry, element(entry) + " needs one <" + key + ">");
        }
        if (is_removed(*leaf)) request_.reject(*leaf, "a key cannot be deleted");
        return *leaf;
    }

    // An index is a number, so 007 and 7 are one subinterface.
    std::string canonical_index(Node& key) const {
        if (!put_canonical<std::uint32_t>(request_, key)) request_.reject(key, "<index> must be a number");
        return key.value;
    }

    void check_subinterfaces(const Node& subinterfaces, const std::string& interface) {
        check_removal(subinterfaces, interface + ".");
        for (const Node& entry : Children(subinterfaces)) {
            if (is_of_other_module(entry)) continue;
            const Subinterface at{interface, canonical_index(key_of(entry, "subinterface", "index"))};
            const std::string place = at.interface + "." + at.index + " ";
            check_spelling(entry, at.full_name());
            check_removal(entry, place);
            if (is_removed(entry)) continue;
            for (const Node& child : Children(entry)) {
                if (is_family(child)) check_family(child, place, at.full_name());
            }
        }
    }

    void check_families_of_vlan(const Node& routed_vlan) const {
        for (const Node& child : Children(routed_vlan)) {
            if (is_family(child)) check_repeats(child);
        }
    }

    // To the interface manager and SysDB, Ethernet0_1 is Ethernet0/1.
    void check_spelling(const Node& entry, const std::string& name) {
        const std::string internal = internal_name(name);
        const Node* const configured = device_.configuration_of(device_.handle_of(internal).value_or(0));
        const std::string known(configured != nullptr ? child_value(configured, "interface-name")
                                                      : spellings_.try_emplace(internal, name).first->second);
        if (known != name) request_.reject(entry, name + " cannot be told from " + known);
    }

    // The plug-in finds what to remove on the device as it was, so it would miss what the request has added.
    void check_removal(const Node& node, const std::string& place) const {
        if (!is_removed(node) && !is_replaced(node)) return;
        const auto first_below = edited_.lower_bound(place);
        if (first_below != edited_.end() && first_below->starts_with(place)) {
            request_.reject(node, element(node) + " is deleted or replaced after the request has edited it");
        }
    }

    // The plug-in chooses a primary address from the device as it was, so it must get all changes at once.
    void check_family(const Node& family, const std::string& place, const std::string& name) {
        if (!edited_.insert(place + std::string(tag_of(family))).second) {
            request_.reject(family, element(family) + " of " + name + " stands twice");
        }
        if (const Node* const addresses = find_own_child(family, "addresses")) {
            const Node& last = last_twin(*addresses);
            if (&last != addresses) request_.reject(last, "<addresses> stands twice");
        }
        check_repeats(family);
    }

    // Of two, the plug-in would take both in turn, where a router turns the request away. What the models lack is
    // the plug-in's to refuse, and what another module has is that module's, so neither is looked into.
    void check_repeats(const Node& parent) const {
        if (!refuses_repeats_) return;
        std::set<std::pair<std::string_view, std::string>> seen;
        for (Node& child : Children(parent)) {
            if (!is_in_family_models(child)) continue;
            // Group 01 is group 1, and goes to the plug-in as 1, so that the device has one router for it however it
            // was spelt, and its key still matches its twin in `config`.
            if (tag_of(child) == "virtual-router-id") put_canonical<std::uint8_t>(request_, child);
            const std::optional<Distinction> told_by = distinction_of(child);
            if (told_by && !seen.emplace(tag_of(child), told_by->compared).second) {
                request_.reject(child, element(child) + (told_by->text.empty() ? "" : " ") +
                                           std::string(told_by->text) + " stands twice");
            }
            check_repeats(child);
        }
    }

    Tree& request_;
    const Device& device_;
    bool refuses_repeats_;
    std::set<std::string> edited_;                            // each as "Ethernet0/1.0 ipv4"
    std::unordered_map<std::string, std::string> spellings_;  // of new names, by their internal name
};

// A filter takes no operation. Its subinterface 0100 goes to the plug-in as 100, as an edit of it does, so that the
// plug-in asks for the subinterface that the device holds. An index that is no number stays as written.
void check_filter_node(Tree& filter, const Node& node) {
    if (yfw_datatree_has_edit_oper(&node)) filter.reject(node, std::string(kFilterTakesNoOperation));
    for (Node& child : Children(node)) {
        if (is_subinterface_index(node, child)) put_canonical<std::uint32_t>(filter, child);
        check_filter_node(filter, child);
    }
}

}  // namespace

Node* check_edit(Tree& request, const Device& device, bool refuses_repeats) {
    Node* const interfaces = open_envelope(request, "config");
    if (interfaces != nullptr) EditCheck(request, device, refuses_repeats).check_interfaces(*interfaces);
    return interfaces;
}

Node* check_filter(Tree& filter) {
    check_filter_node(filter, filter.root());
    return open_envelope(filter, "filter");
}

}  // namespace standin
