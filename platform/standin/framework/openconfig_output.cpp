/*
 * Builds the reply tree from paths without keys, by stepping from a parent through the current
 * entry of each list on the way. Starting an entry makes it current, and so does a new anchor or a
 * stitch for the entries that they lie in. The anchor is checked before a path is followed,
 * because it can change between calls. Entries are indexed once their key is set, and those that
 * repeat a key stay in place until finish, which must come last.
 */
#include "standin/framework/openconfig_output.h"

#include "platform/namespaces.h"
#include "standin/data/schema.h"

namespace standin {
namespace {

constexpr std::string_view kInterfaceList = "/interfaces/interface";
constexpr std::string_view kSubinterfaceList = "/subinterfaces/subinterface";

bool is_entry(const Node& node) { return node.walk_info.node_kind == YFW_MAP_NODE_LIST; }

void make_current(Node& node) {
    for (Node* at = &node; at->host.parent != nullptr; at = at->host.parent) {
        if (is_entry(*at)) at->host.parent->host.current_entry = at;
    }
}

Node* current_entry(const Node* list) { return list != nullptr ? list->host.current_entry : nullptr; }

// The way to a subinterface is openconfig-interfaces', whichever module the path is for.
std::string_view namespace_for(std::string_view tag, std::string_view given) {
    const bool is_on_the_way =
        tag == "interfaces" || tag == "interface" || tag == "subinterfaces" || tag == "subinterface";
    return is_on_the_way ? YFW_NS_OPENCONFIG_INTERFACES : given;
}

void merge_into(Node& first, Node& repeated) {
    for (Node& child : Children(repeated)) {
        // Entries and leaf-list values are moved over as they are. Other nodes merge with their
        // twin by tag, so for a leaf that both have, such as the key, the value of the first entry
        // stays.
        const bool may_repeat = is_entry(child) || is_openconfig_leaf_list(tag_of(child));
        if (Node* const twin = may_repeat ? nullptr : find_child(&first, tag_of(child))) {
            merge_into(*twin, child);
        } else {
            link_last(first, child);
        }
    }
}

void tidy(Node& node) {
    if (is_entry(node)) {
        const List& list = *list_of(Side::openconfig, node);
        if (!has_keys(list, node)) {
            unlink(node);
            return;
        }
        put_keys_first(list, node);
    }
    for (Node& child : Children(node)) tidy(child);
}

}  // namespace

Node* OpenConfigOutput::add(const Addition& addition) {
    follow_anchor();
    if (belongs_to_no_interface(addition)) return nullptr;

    Node* node = &addition.parent;
    for (std::string_view path = trimmed(addition); !path.empty();) {
        const std::string_view tag = take_first_step(path);
        node = step_down(*node, tag, addition.name_space, path.empty() && addition.starts_entry);
        if (node == nullptr) return nullptr;
    }
    if (addition.value != nullptr) set_value(*node, addition.value);
    if (addition.source != nullptr) yfw_datatree_set_edit_oper(node, addition.source->edit_oper);
    return node;
}

// From the root the current entries lead to the anchor, so there a trim path changes nothing.
std::string_view OpenConfigOutput::trimmed(const Addition& addition) const {
    if (&addition.parent == &root() || !addition.path.starts_with(trim_path_)) return addition.path;
    // The cut has to fall between steps: a trim path /a/b shortens /a/b/c to /c, but leaves /a/bc
    // and /a/b itself whole.
    const std::string_view rest = addition.path.substr(trim_path_.size());
    return rest.starts_with('/') ? rest : addition.path;
}

// A bare container added from the root, with no anchor or stitch to place it, is dropped instead
// of creating an interface.
bool OpenConfigOutput::belongs_to_no_interface(const Addition& addition) const {
    return addition.value == nullptr && !addition.starts_entry && &addition.parent == &root() &&
           request_.output_anchor == nullptr && stitched_native_ == nullptr;
}

Node* OpenConfigOutput::step_down(Node& parent, std::string_view tag, std::string_view name_space, bool starts_entry) {
    if (starts_entry && (find_list(Side::openconfig, parent, tag) != nullptr || is_openconfig_leaf_list(tag))) {
        return &append(parent, tag, name_space);
    }
    if (tag == "address" && name_space == YFW_NS_OPENCONFIG_IF_TUNNEL) return tunnel_address(parent);
    if (tag == "address" && stitched_native_ != nullptr) return stitched_address(parent);
    // The current entry goes before the newest one. With entries 1 and 2 and an anchor in 1, the
    // step leads to 1. The tag is not compared, as a node with a current entry is taken for the
    // parent of that list.
    if (Node* const entry = current_entry(&parent)) return entry;
    Node* const found = find_last_child(&parent, tag);
    return found != nullptr ? found : &append(parent, tag, name_space);
}

Node& OpenConfigOutput::append(Node& parent, std::string_view tag, std::string_view name_space) {
    Node& node = tree().append(parent, tag, namespace_for(tag, name_space));
    if (find_list(Side::openconfig, parent, tag) != nullptr) {
        yfw_walk_info_set_node_kind(&node.walk_info, YFW_MAP_NODE_LIST);
        parent.host.current_entry = &node;
    }
    return node;
}

// An entry's only leaf is its key, and it may come long after the entry.
void OpenConfigOutput::set_value(Node& leaf, std::string_view value) {
    Node& parent = *leaf.host.parent;
    // The entry is indexed when its leaf first gets a value; setting it again leaves the index
    // alone.
    const bool names_entry = is_entry(parent) && leaf.value == nullptr;
    tree().set_value(leaf, value);
    if (!names_entry) return;
    Node& first = index_.insert(parent, comparable(value));
    if (&first != &parent) repeated_entries_.emplace_back(&parent, &first);
}

Node* OpenConfigOutput::find(Node& parent, std::string_view list_path, std::string_view key) const {
    // Entries are indexed under the node that holds them, so the list's own tag is cut off:
    // /interfaces/interface is looked up under interfaces.
    take_last_step(list_path);
    return index_.find(descend(&parent, list_path), comparable(key));
}

Node& OpenConfigOutput::find_or_add(Node& parent, std::string_view list_path, std::string_view name_space,
                                    std::string_view key) {
    const std::string_view tag = take_last_step(list_path);
    Node* list = &parent;
    while (!list_path.empty()) list = step_down(*list, take_first_step(list_path), name_space, false);
    return keyed_entry(*list, tag, name_space, key);
}

Node& OpenConfigOutput::find_or_add(const Subinterface& subinterface) {
    Node& interface = find_or_add(root(), kInterfaceList, YFW_NS_OPENCONFIG_INTERFACES, subinterface.interface);
    return find_or_add(interface, kSubinterfaceList, YFW_NS_OPENCONFIG_INTERFACES, subinterface.index);
}

Node& OpenConfigOutput::keyed_entry(Node& parent, std::string_view tag, std::string_view name_space,
                                    std::string_view key) {
    // An entry that is found does not become current, while a new one does through append. Callers
    // that want later paths to go there must see to it, as stitch does.
    if (Node* const found = index_.find(&parent, comparable(key))) return *found;
    Node& entry = append(parent, tag, name_space);
    set_value(append(entry, list_of(Side::openconfig, entry)->keys().front(), name_space), key);
    return entry;
}

// The private model's `address` entry being walked names it. One without a key leaves no address current.
Node* OpenConfigOutput::stitched_address(Node& addresses) {
    // The hierarchy has a last node here, since stitch refuses an empty one. The null for a
    // missing key travels through step_down to add, which then adds nothing.
    const std::string_view key = child_value(find_enclosing(hierarchy_.back(), "address"), "ip");
    return addresses.host.current_entry =
               key.empty() ? nullptr : &keyed_entry(addresses, "address", namespace_of(addresses), key);
}

// Each address of the interface has a copy of its own, which the current address selects.
Node* OpenConfigOutput::tunnel_address(Node& addresses) {
    const Node& family = *addresses.host.parent;
    // From interface/tunnel/ipv4/addresses this climbs to the interface, then goes down through
    // the current subinterface to its own ipv4/addresses and the address current there.
    const Node* const interface = family.host.parent->host.parent;
    const Node* const subinterface = current_entry(find_child(interface, "subinterfaces"));
    const Node* const original = current_entry(find_child(find_child(subinterface, tag_of(family)), "addresses"));
    if (original == nullptr) return nullptr;

    Node*& copy = tunnel_copies_[original];
    if (copy == nullptr) copy = &append(addresses, "address", namespace_of(addresses));
    const std::string_view key = child_value(original, "ip");
    // The original may get its key after the copy was made, so this is tried again on each pass
    // until the copy has one.
    if (!key.empty() && find_child(copy, "ip") == nullptr) set_value(append(*copy, "ip", namespace_of(addresses)), key);
    return copy;
}

// The plug-in stores the anchor itself, so the host notices a change only at its next call.
void OpenConfigOutput::follow_anchor() {
    // An unchanged anchor is left alone, or each call would pull the current entry back from those
    // started since.
    if (request_.output_anchor != followed_anchor_ && request_.output_anchor != nullptr)
        make_current(*request_.output_anchor);
    followed_anchor_ = request_.output_anchor;
}

void OpenConfigOutput::start_over(Node* anchor) {
    trim_path_.clear();
    anchors_.assign(1, anchor);
    request_.output_anchor = anchor;
    // Forgotten so that the next call follows the anchor even if it is the same as before.
    followed_anchor_ = nullptr;
}

void OpenConfigOutput::begin_native_entry() {
    follow_anchor();
    // The anchor in force now belongs to this entry. If A was the base and B is set before this
    // call, the stack becomes A, B, and the matching end pops B and restores A.
    anchors_.push_back(request_.output_anchor);
}

void OpenConfigOutput::end_native_entry() {
    anchors_.pop_back();
    request_.output_anchor = anchors_.back();
    follow_anchor();
}

// Looks entries up without creating them, and a failure changes nothing.
bool OpenConfigOutput::stitch(const Subinterface& subinterface) {
    Node* const interface = find(root(), kInterfaceList, subinterface.interface);
    Node* const entry = interface != nullptr ? find(*interface, kSubinterfaceList, subinterface.index) : nullptr;
    if (entry == nullptr || hierarchy_.empty()) return false;
    make_current(*entry);
    stitched_native_ = hierarchy_.back();
    return true;
}

// Ends the stitch but does not restore the entries that were current before it.
void OpenConfigOutput::leave(const Node& native) {
    if (&native == stitched_native_) stitched_native_ = nullptr;
}

void OpenConfigOutput::finish() {
    // Joining comes before tidy, because moved children are linked last and the keys must still
    // end up in front.
    for (const auto& [repeated, first] : repeated_entries_) {
        unlink(*repeated);
        merge_into(*first, *repeated);
    }
    tidy(root());
}

}  // namespace standin
