/*
 * Builds the native edit by following the path of an addition and appending the nodes that it
 * lacks. Paths below an interface configuration start at the entry of the interface that the
 * request names at that moment, so that must be set before the call. The operation of the
 * request's node is then carried over, which may turn removed containers above into replaced ones.
 * Removed entries can still collect contents, which the closing tidy pass takes out.
 */
#include "standin/framework/native_output.h"

#include "platform/namespaces.h"
#include "standin/data/schema.h"
#include "standin/device/device.h"

namespace standin {
namespace {

constexpr std::string_view kInterfaceConfiguration = "/interface-configurations/interface-configuration";
constexpr std::string_view kInterfaceManager = YFW_NS_NATIVE("Vexor-RUK-ZQ-ifmgr-cfg");

bool is_entry(const Node& node) { return list_of(Side::native, node) != nullptr; }

// The node itself counts too. Removed containers that are no list entries are skipped, since they
// can be filled again.
bool lies_in_removed_entry(const Node& node) {
    for (const Node* above = &node; above != nullptr; above = above->host.parent) {
        if (is_removed(*above) && is_entry(*above)) return true;
    }
    return false;
}

// What was removed and is filled again is replaced. The removals that it held until now are part of that.
void refill_ancestors(const Node& node) {
    // If a removed container C holds an old removal R, adding N below C leaves C replaced, with N
    // as its one child.
    for (const Node* child = &node; child->host.parent != nullptr; child = child->host.parent) {
        if (!is_removed(*child->host.parent)) continue;
        yfw_datatree_set_edit_oper(child->host.parent, WIDL_YFW_EDIT_OPER_REPLACE);
        unlink_children(*child->host.parent, child);
    }
}

void take_operation(Node& node, const Addition& addition) {
    if (addition.source != nullptr && is_removed(*addition.source)) {
        yfw_datatree_set_edit_oper(&node, addition.source->edit_oper);
        // An entry keeps its children for now, because its key is among them and says what to
        // remove. Tidy drops the rest.
        if (!is_entry(node)) unlink_children(node);
        return;
    }
    if (lies_in_removed_entry(node)) return;

    // After the check above, a removed node here is no entry. With a value it becomes a merge,
    // with just a source a replacement, and with neither it keeps its removal.
    if (is_removed(node) && (addition.source != nullptr || addition.value != nullptr)) {
        yfw_datatree_set_edit_oper(&node,
                                   addition.value != nullptr ? WIDL_YFW_EDIT_OPER_MERGE : WIDL_YFW_EDIT_OPER_REPLACE);
        unlink_children(node);
    } else if (addition.source != nullptr && is_replaced(*addition.source)) {
        yfw_datatree_set_edit_oper(&node, WIDL_YFW_EDIT_OPER_REPLACE);
    }
    refill_ancestors(node);
}

void tidy(Node& node) {
    const List* const list = list_of(Side::native, node);
    if (list != nullptr && !has_keys(*list, node)) {
        unlink(node);
        return;
    }
    for (Node& child : Children(node)) {
        if (list != nullptr && is_key(*list, child)) {
            // Tested before the removal of the parent, because a removed entry still needs its key
            // to say which one is meant.
            child.edit_oper = WIDL_YFW_EDIT_OPER_MERGE;
        } else if (is_removed(node)) {
            unlink(child);
        } else {
            tidy(child);
        }
    }
    if (list != nullptr) put_keys_first(*list, node);
}

}  // namespace

Node* NativeOutput::add(const Addition& addition) {
    Node* node = &addition.parent;
    std::string_view path = addition.path;
    if (path.starts_with(kInterfaceConfiguration)) {
        node = &interface_configuration();
        path.remove_prefix(kInterfaceConfiguration.size());
    }
    while (!path.empty()) {
        const std::string_view tag = take_first_step(path);
        // Just the last step may start an entry, and only where the schema has a list. Otherwise
        // the newest node with that tag is reused.
        const bool starts_entry =
            path.empty() && addition.starts_entry && find_list(Side::native, *node, tag) != nullptr;
        node = starts_entry ? &tree().append(*node, tag, addition.name_space)
                            : &find_or_append(*node, tag, addition.name_space);
    }
    take_operation(*node, addition);
    if (addition.value != nullptr) tree().set_value(*node, addition.value);
    return node;
}

// The request node must not be null, since its value is read at the end.
void NativeOutput::add_private_leaf(std::string_view name_space, std::span<const char* const> steps,
                                    const Node* request_node) {
    Node* node = &root();
    for (std::string_view step : steps) {
        const std::string_view tag = take_first_step(step);
        if (tag == "interface") {
            node = &keyed_entry(*node, tag, "name", request_.current_ifname);
        } else if (tag == "subinterface") {
            node = &keyed_entry(*node, tag, "index", request_.current_subif_index);
        } else if (tag == "address") {
            node = &keyed_entry(*node, tag, "ip", child_value(find_enclosing(request_node, "address"), "ip"));
        } else {
            node = &find_or_append(*node, tag, name_space);
        }
    }
    if (request_node->value != nullptr) tree().set_value(*node, request_node->value);
}

// Later additions for the same interface go to a fresh entry, since keyed_entry does not reuse a
// removed one.
void NativeOutput::remove_interface_configuration() {
    yfw_datatree_set_edit_oper(&interface_configuration(), WIDL_YFW_EDIT_OPER_REMOVE);
}

void NativeOutput::tidy_edit() { tidy(root()); }

Node& NativeOutput::interface_configuration() {
    Node& list = find_or_append(root(), "interface-configurations", kInterfaceManager);
    const std::string name = Subinterface{request_.current_ifname, request_.current_subif_index}.full_name();
    return keyed_entry(list, "interface-configuration", "interface-name", name);
}

Node& NativeOutput::find_or_append(Node& parent, std::string_view tag, std::string_view name_space) {
    Node* const found = &parent == &root() ? find_module_top(parent, tag, name_space) : find_last_child(&parent, tag);
    return found != nullptr ? *found : tree().append(parent, tag, name_space);
}

// The newest entry if it has that key, and else a new one. An empty key stands for every entry.
Node& NativeOutput::keyed_entry(Node& parent, std::string_view tag, std::string_view key, std::string_view value) {
    // Looks at the last child alone: after entries a and b, asking for a appends a second a.
    Node* const newest = parent.host.last_child;
    if (newest != nullptr && !is_removed(*newest) && child_value(newest, key) == value) return *newest;
    Node& entry = tree().append(parent, tag, namespace_of(parent));
    if (!value.empty()) tree().append_leaf(entry, key, value);
    return entry;
}

}  // namespace standin
