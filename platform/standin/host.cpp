#include "standin/host.h"

#include <algorithm>
#include <set>

#include "standin/data/filter.h"
#include "standin/device/apply.h"
#include "standin/framework/request_check.h"
#include "standin/probe.h"

namespace standin {
namespace {

using Namespaces = std::set<std::string_view>;

void call(Session& session, yfw_map_handler* handler, const Node& node, const Output& output) {
    if (const werrno failure = session.call(handler, node, output)) throw session.refusal(failure);
}

// Seven registrations name the same root, and one walk serves them all.
void walk_request(Session& session, const Node* interfaces) {
    if (interfaces == nullptr) return;
    call(session, session.plugin().registrations().front().to_native_root, *interfaces, session.native());
}

void collect_namespaces(const Node& node, Namespaces& namespaces) {
    namespaces.insert(namespace_of(node));
    for (const Node& child : Children(node)) collect_namespaces(child, namespaces);
}

void walk_interface_configuration(Session& session, const Node& entry, const Namespaces& requested) {
    const std::string_view name = child_value(&entry, "interface-name");
    session.set_interface({std::string(name), {}});
    Node& subinterface = session.openconfig().find_or_add(Subinterface::from_full_name(name));

    const std::vector<Augment>& augments = session.plugin().interface_configuration_augments();
    for (const Node& child : Children(entry)) {
        const auto augment = std::ranges::find(augments, tag_of(child), &Augment::tag);
        if (augment == augments.end() || !requested.contains(augment->name_space)) continue;
        session.openconfig().start_over(&subinterface);
        call(session, augment->entry, child, session.openconfig());
    }
}

// The device answers with the whole of each module that the request paths name.
void walk_native_data(Session& session) {
    Namespaces requested;
    collect_namespaces(session.native().root(), requested);
    for (const Node& entry : Children(session.device().interface_configurations())) {
        walk_interface_configuration(session, entry, requested);
    }

    session.set_interface({});
    const Node& data = session.device().document().root();
    for (const yfw_map_registration& tree : session.plugin().registrations()) {
        const Node* const top = find_module_top(data, tree.native_top_tag, tree.native_namespace);
        if (top == nullptr || !requested.contains(tree.native_namespace)) continue;
        session.openconfig().start_over(nullptr);
        call(session, tree.to_openconfig_root, *top, session.openconfig());
    }
}

// A few rules write `config` whatever the read asks for.
void drop_configuration(Node& node) {
    for (Node& child : Children(node)) {
        if (tag_of(child) == "config") {
            unlink(child);
        } else {
            drop_configuration(child);
        }
    }
}

const Node* selection_of(Tree* filter) {
    static const Tree kEverything("interfaces");
    return filter != nullptr ? check_filter(*filter) : &kEverything.root();
}

}  // namespace

std::unique_ptr<Tree> map_edit(const Plugin& plugin, const Device& device, const RequestOptions& options,
                               Tree& request) {
    Session session(plugin, device, options);
    walk_request(session, check_edit(request, device, options.refuses_repeats));
    session.native().tidy_edit();
    if (other_way() == OtherWay::deleting_what_is_absent_fails) {
        if (const Node* const absent = find_delete_of_absent(device.document(), session.native().root())) {
            throw Refusal(YFW_MAP_ERR_NOT_FOUND, path_of(*absent), "data-missing", "");
        }
    }
    return session.native().release();
}

std::unique_ptr<Tree> map_request_paths(const Plugin& plugin, const Device& device, const RequestOptions& options,
                                        Tree* filter) {
    Session session(plugin, device, options);
    walk_request(session, selection_of(filter));
    return session.native().release();
}

void walk_read(Session& session, const Node& interfaces) {
    walk_request(session, &interfaces);
    walk_native_data(session);
}

std::unique_ptr<Tree> map_read(const Plugin& plugin, const Device& device, const RequestOptions& options,
                               Tree* filter) {
    Session session(plugin, device, options);
    if (const Node* const interfaces = selection_of(filter)) {
        walk_read(session, *interfaces);
        session.openconfig().finish();
        if (options.state_only) drop_configuration(session.openconfig().root());
        apply_filter(session.openconfig().root(), *interfaces);
    }
    return session.openconfig().release();
}

}  // namespace standin
