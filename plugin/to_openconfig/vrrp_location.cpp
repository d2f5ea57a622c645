// A native virtual router names its interface but no address. Its group goes below the interface's first
// address, where its configuration and its state meet.
#include "live/first_address.h"
#include "to_openconfig/find_or_create.h"

namespace ifip::to_openconfig {
namespace {

using openconfig::kInterface;
using openconfig::kSubinterface;

// Serves both as the key of the OpenConfig group and as the name of the id leaf in the native
// operational data, so a change here affects both lookups.
constexpr const char* kIdTag = "virtual-router-id";

// Adds a list entry below `parent`, hands it back through `entry`, and then adds its key. The
// paths are taken relative to `parent_path`, because `parent` already stands for that part.
void add_keyed_entry(Call& call, Node* parent, const Path& parent_path, const Path& list, const char* key, Text value,
                     Node*& entry) {
    call.add_at({parent, YFW_MAP_PLACE_NEW_CHAIN, Starts::entry, &entry}, list.below(parent_path), list.name_space());
    call.add_at({parent, YFW_MAP_PLACE_NEW_CHAIN, Starts::entry}, (list / key).below(parent_path), list.name_space(),
                value);
}

// Searches before it adds, so that a router reached first through its configuration and then
// through its state ends up in the same entry. The result is the parent for the next level down.
Node* find_or_add(Call& call, Node* parent, const Path& parent_path, const Path& list, const char* key, Text value) {
    Node* entry = call.find(parent, list.below(parent_path), key, value).entry;
    if (entry == nullptr) add_keyed_entry(call, parent, parent_path, list, key, value, entry);
    return entry;
}

// The key is added here, since operational data has no leaf rule that would add it.
void add_group(Call& call, const Family& family, Node* address, Text id) {
    // The group is placed relative to the address node, so the path down to the address has to be
    // trimmed while these two leaves are added.
    const TrimPath trim(call, family.address);
    const char* const name_space = family.vrrp_group.name_space();
    // Starts the group and stores it as the anchor. The key after it starts nothing, so it belongs
    // to the group just begun.
    call.add_at({address, YFW_MAP_PLACE_TRIMMED, Starts::entry, &call.anchor()}, family.vrrp_group.get(), name_space);
    call.add_at({address, YFW_MAP_PLACE_TRIMMED, Starts::nothing}, (family.vrrp_group / kIdTag).get(), name_space, id);
}

// Walks from interface to subinterface to address, adding what is absent, and ends with the anchor
// on the group. The group itself is reached in one of three ways: added to a new chain, found in
// the reply, or added to a chain that was already there.
void anchor_at_group(Call& call, const Family& family, const SplitName& name, Text address_text, Text id) {
    Node* interface = find_interface(call, name).entry;
    // Has to be noted before `interface` is overwritten, since the last step depends on whether
    // the interface was there at the start.
    const bool is_new_chain = interface == nullptr;
    if (is_new_chain) interface = add_interface(call, name);
    Node* const subinterface = find_or_add(call, interface, kInterface, kSubinterface, "index", name.index());
    Node* const address = find_or_add(call, subinterface, kSubinterface, family.address, "ip", address_text);
    if (is_new_chain) {
        // A new interface cannot hold the group yet, so there is no search for it.
        add_keyed_entry(call, address, family.address, family.vrrp_group, kIdTag, id, call.anchor());
    } else if (Node* const group = call.find(address, family.vrrp_group.below(family.address), kIdTag, id).entry) {
        call.anchor() = group;
    } else {
        add_group(call, family, address, id);
    }
}

// A router that cannot be located is skipped, or its leaves would land in the previous router's group.
werrno locate_group(Call& call, const Family& family, Text name, Text id) {
    if (name.is_blank() || id.is_blank()) return YFW_MAP_SKIP_ENTRY;
    const live::FirstAddress first = live::find_first_address(call.ctx(), name.get(), family.number);
    // A lookup that failed returns its own code. One that worked but found no address skips the
    // router, as there is nothing to put the group under.
    if (!first.is_known) return first.failure != 0 ? first.failure : YFW_MAP_SKIP_ENTRY;

    anchor_at_group(call, family, SplitName(name.get()), first.text.data(), id);
    if (call.failure() != 0) return call.failure();
    // Set only once the group is located, and after the trim path that `add_group` uses for itself
    // has gone out of scope. The rules for the group's leaves then start from this one.
    yfw_map_copy_trim_path_list_ctx(call.ctx(), family.vrrp_group.get());
    return 0;
}

}  // namespace

// Part of the signature of the exported function below, which takes any value other than
// `kIpv4Operation` as IPv6.
enum operation_type : int { kIpv4Operation = 0, kIpv6Operation = 1 };

// Anchors at the group, and leaves its path as the trim path.
YMAP_EXPORT werrno determine_correct_config_list_for_low_to_high_mapping(operation_type type, yfw_map_ctx ctx,
                                                                         const Node* node, Node* out, const char* name,
                                                                         const char* id) {
    return run(Call(ctx, __func__, node, out),
               [&](Call& call) { return locate_group(call, type == kIpv4Operation ? kIpv4 : kIpv6, name, id); });
}

namespace {

// Goes through the exported function, which makes a second `Call` over the same context, node and
// reply. The anchor set there must outlast it, because the caller reads the anchor through its own
// `Call`.
werrno locate(Call& call, const Family& family, Text name, Text id) {
    const operation_type type = family.number == ZQ_AF_INET ? kIpv4Operation : kIpv6Operation;
    return determine_correct_config_list_for_low_to_high_mapping(type, call.ctx(), &call.node(), call.out(), name.get(),
                                                                 id.get());
}

werrno locate_configured_router(Call& call, const Family& family) {
    const Text name = call.leaf_of_current(native::kVrrpInterface, "interface-name");
    const werrno result = locate(call, family, name, call.leaf_of_current(family.virtual_router, "vr-id"));
    // On a delete the group takes over the edit operation of the native router. This needs a
    // successful lookup, since otherwise the anchor does not stand for this router's group.
    if (result == 0 && call.is_delete())
        yfw_datatree_set_edit_oper(call.anchor(), yfw_datatree_get_edit_oper(&call.node()));
    return result;
}

// Here the interface name and the id are both leaves of one native list. For a configured router
// the name comes from the interface list and the id, called `vr-id`, from the router's.
werrno locate_running_router(Call& call, const Family& family) {
    const Text name = call.leaf_of_current(family.running_router, "interface-name");
    return locate(call, family, name, call.leaf_of_current(family.running_router, kIdTag));
}

// Three of the list rules answer a missing context with a code instead of an assertion.
werrno run_tolerantly(yfw_map_ctx ctx, const char* name, const Node* node, Node* out, const Family& family,
                      werrno (&body)(Call&, const Family&)) {
    // Has to come before the `Call` is built, as that needs a context.
    if (ctx == nullptr) return YFW_MAP_ERR_NO_SUBTREE;
    return run(Call(ctx, name, node, out), [&](Call& call) { return body(call, family); });
}

}  // namespace

// The only one of the four list rules that does not go through `run_tolerantly`.
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_list_lvlb_vrrp_virtualrouters_virtualrouter) {
    return locate_configured_router(call, kIpv4);
}

YMAP_EXPORT werrno ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_list_lvla_vrrp_virtualrouters_virtualrouter(yfw_map_ctx ctx,
                                                                                                    const Node* node,
                                                                                                    Node* out) {
    return run_tolerantly(ctx, __func__, node, out, kIpv6, locate_configured_router);
}

YMAP_EXPORT werrno ymap_zo_ocifip_vexorrukzqipv4vrrpoper_list_lvlb_vrrp_virtualrouters_virtualrouter(yfw_map_ctx ctx,
                                                                                                     const Node* node,
                                                                                                     Node* out) {
    return run_tolerantly(ctx, __func__, node, out, kIpv4, locate_running_router);
}

YMAP_EXPORT werrno ymap_zo_ocifip_vexorrukzqipv4vrrpoper_list_lvla_vrrp_virtualrouters_virtualrouter(yfw_map_ctx ctx,
                                                                                                     const Node* node,
                                                                                                     Node* out) {
    return run_tolerantly(ctx, __func__, node, out, kIpv6, locate_running_router);
}

}  // namespace ifip::to_openconfig
