// The framework's own walker of openconfig-interfaces. It names the current subinterface, and hands `ipv4` and
// `ipv6` to the plug-in's augment entries.
#include <algorithm>
#include <unordered_set>

#include "platform/namespaces.h"
#include "standin/data/schema.h"
#include "standin/framework/session.h"

namespace standin {
namespace {

// In a filter, a node that names at most the value of its key asks for all that lies below it.
bool selects_everything(const Node& node, std::string_view key = {}) {
    return std::ranges::all_of(Children(node),
                               [&](const Node& child) { return tag_of(child) == key && child.value != nullptr; });
}

bool removes(const Node& node) { return is_removed(node) || is_replaced(node); }

// The framework dispatches by namespace as well as by tag, so an `ipv4` of another module is not the plug-in's.
bool is_taken_by(const Augment& augment, const Node& node) { return has_name(node, augment.tag, augment.name_space); }

using FullNames = std::unordered_set<std::string>;

bool is_interfaces_node(const Node& node, std::string_view tag) {
    return has_name(node, tag, YFW_NS_OPENCONFIG_INTERFACES);
}

// The subinterfaces that a request names below a node. An interface that it names keeps the port's own entry.
void collect_named(const Node& node, const std::string& interface, FullNames& names) {
    if (is_removed(node) || namespace_of(node) != YFW_NS_OPENCONFIG_INTERFACES) return;
    if (tag_of(node) == "subinterface") {
        names.insert(Subinterface{interface, std::string(key_value(node, "index"))}.full_name());
        return;
    }
    const std::string name = tag_of(node) == "interface" ? std::string(key_value(node, "name")) : interface;
    names.insert(name);
    for (const Node& child : Children(node)) collect_named(child, name, names);
}

class InterfacesWalk {
  public:
    explicit InterfacesWalk(Session& session) : session_(session) {}

    werrno walk(const Node& interfaces) {
        if (session_.is_read() && selects_everything(interfaces)) return read_whole({});
        if (removes(interfaces)) {
            const FullNames kept = named_below(interfaces, {});
            for (const auto& [name, indexes] : session_.device().subinterfaces()) {
                if (const werrno failure = remove_subinterfaces(name, kept)) return failure;
            }
        }
        return for_each_child(interfaces, [&](const Node& child) {
            return is_interfaces_node(child, "interface") ? walk_interface(child) : pass_over(child);
        });
    }

  private:
    template <typename Visit>
    static werrno for_each_child(const Node& parent, Visit visit) {
        if (is_removed(parent)) return 0;
        for (const Node& child : Children(parent)) {
            if (const werrno failure = visit(child)) return failure;
        }
        return 0;
    }

    static FullNames named_below(const Node& node, const std::string& interface) {
        FullNames names;
        collect_named(node, interface, names);
        return names;
    }

    werrno walk_interface(const Node& entry) {
        const std::string name(key_value(entry, "name"));
        if (session_.is_read() && selects_everything(entry, "name")) return read_whole({name, {}});
        if (const werrno failure = removes(entry) ? remove_subinterfaces(name, named_below(entry, name)) : 0)
            return failure;

        return for_each_child(entry, [&](const Node& child) {
            if (is_interfaces_node(child, "subinterfaces")) return walk_subinterfaces(child, name);
            if (has_name(child, "routed-vlan", YFW_NS_OPENCONFIG_VLAN))
                return hand_children(child, {name, {}}, session_.plugin().routed_vlan_augments());
            if (has_name(child, "tunnel", YFW_NS_OPENCONFIG_IF_TUNNEL) && session_.is_read())
                return read_whole({name, {}});
            return pass_over(child, "name");
        });
    }

    werrno walk_subinterfaces(const Node& list, const std::string& name) {
        if (session_.is_read() && selects_everything(list)) return read_whole({name, {}});
        if (removes(list)) {
            FullNames kept = named_below(list, name);
            kept.insert(name);
            if (const werrno failure = remove_subinterfaces(name, kept)) return failure;
        }

        return for_each_child(list, [&](const Node& child) {
            if (!is_interfaces_node(child, "subinterface")) return pass_over(child);
            return walk_subinterface(child, {name, name.empty() ? "" : std::string(key_value(child, "index"))});
        });
    }

    werrno walk_subinterface(const Node& entry, const Subinterface& at) {
        if (session_.is_read() && selects_everything(entry, "index")) return read_whole(at);
        const bool keeps_entry = is_replaced(entry) || at.full_name() == at.interface;
        if (const werrno failure = removes(entry) ? remove_subinterface(at, keeps_entry) : 0) return failure;
        return for_each_named(at, [&](const Subinterface& each) {
            return hand_children(entry, each, session_.plugin().subinterface_augments());
        });
    }

    werrno hand_children(const Node& parent, const Subinterface& at, const std::vector<Augment>& augments) {
        return for_each_child(parent, [&](const Node& child) {
            const auto augment =
                std::ranges::find_if(augments, [&](const Augment& each) { return is_taken_by(each, child); });
            if (augment == augments.end()) return pass_over(child, "index");
            pass_over_foreign_children(child);
            return hand(*augment, child, at, removed_.contains(at.full_name()) ? YFW_MAP_WALK_REPLACE_PASS2 : 0);
        });
    }

    werrno hand(const Augment& augment, const Node& node, const Subinterface& at, std::uint32_t pass_flags) {
        session_.set_interface(at);
        session_.state().pass_flags = pass_flags;
        return session_.call(augment.entry, node, session_.native());
    }

    // To the plug-in this node is childless. Its keys are there for the error path.
    werrno hand_whole(const Subinterface& at, widl_yfw_edit_oper operation, std::uint32_t pass_flags) {
        Tree& tree = session_.made_up();
        Node& interface = tree.append(tree.root(), "interface", YFW_NS_OPENCONFIG_INTERFACES);
        Node& list = tree.append(interface, "subinterfaces", YFW_NS_OPENCONFIG_INTERFACES);
        Node& entry = tree.append(list, "subinterface", YFW_NS_OPENCONFIG_INTERFACES);
        tree.append_leaf(interface, "name", at.interface);
        tree.append_leaf(entry, "index", at.index);
        yfw_datatree_set_edit_oper(&entry, operation);

        for (const Augment& augment : session_.plugin().subinterface_augments()) {
            if (const werrno failure = hand(augment, entry, at, pass_flags)) return failure;
        }
        return 0;
    }

    // A filter that names an interface but no index means each subinterface. Without a name, one walk with an
    // empty name asks for all interfaces.
    template <typename Visit>
    werrno for_each_named(const Subinterface& named, Visit visit) const {
        if (named.interface.empty() || !named.index.empty() || indexes_of(named.interface).empty()) return visit(named);
        for (const std::string& index : indexes_of(named.interface)) {
            if (const werrno failure = visit(Subinterface{named.interface, index})) return failure;
        }
        return 0;
    }

    werrno read_whole(const Subinterface& named) {
        return for_each_named(named,
                              [&](const Subinterface& each) { return hand_whole(each, WIDL_YFW_EDIT_OPER_MERGE, 0); });
    }

    const std::set<std::string>& indexes_of(const std::string& interface) const {
        static const std::set<std::string> kNone;
        const auto found = session_.device().subinterfaces().find(interface);
        return found != session_.device().subinterfaces().end() ? found->second : kNone;
    }

    werrno remove_subinterfaces(const std::string& interface, const FullNames& kept) {
        for (const std::string& index : indexes_of(interface)) {
            const Subinterface at{interface, index};
            if (const werrno failure = remove_subinterface(at, kept.contains(at.full_name()))) return failure;
        }
        return 0;
    }

    // One that comes back keeps its entry, and so what other plug-ins have put there. So does index 0, whose entry
    // is the port's own, for as long as the interface stays.
    werrno remove_subinterface(const Subinterface& at, bool keeps_entry) {
        removed_.insert(at.full_name());
        const werrno result = hand_whole(at, WIDL_YFW_EDIT_OPER_REMOVE, keeps_entry ? YFW_MAP_WALK_REPLACE_PASS1 : 0);
        if (!keeps_entry) session_.native().remove_interface_configuration();
        return result;
    }

    // The key, and its twin in `config`, are the host's own.
    werrno pass_over(const Node& node, std::string_view key = {}) const {
        std::ostream* const notes = session_.options().notes;
        if (notes == nullptr || is_interfaces_node(node, key)) return 0;
        if (is_interfaces_node(node, "config") && has_children(node)) {
            for (const Node& leaf : Children(node)) pass_over(leaf, key);
        } else {
            *notes << "note: passed over " << path_of(node) << ", which is not this plug-in's\n";
        }
        return 0;
    }

    // Below `ipv6` the plug-in takes openconfig-if-ip-ext's `autoconf` besides its own nodes, and lets those of any
    // other module go by without a word. A router would hand them to their own plug-ins.
    void pass_over_foreign_children(const Node& family) const {
        if (tag_of(family) != "ipv6") return;
        for (const Node& child : Children(family)) {
            const std::string_view name_space = namespace_of(child);
            if (name_space != namespace_of(family) && name_space != YFW_NS_OPENCONFIG_IF_IP_EXT) pass_over(child);
        }
    }

    Session& session_;
    FullNames removed_;
};

}  // namespace
}  // namespace standin

werrno ymap_oz_ocif_openconfiginterfaces_lvla_interfaces(yfw_map_ctx ctx, const standin::Node* node,
                                                         standin::Node* /*out*/) {
    return standin::InterfacesWalk(standin::Session::of(ctx)).walk(*node);
}
