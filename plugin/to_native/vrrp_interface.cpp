// OpenConfig keeps VRRP groups below an address, and the native model below the interface. So the `vrrp` of any
// address stands for the interface's groups of that family.
#include "to_native/vrrp_interface.h"

#include <algorithm>
#include <bitset>

#include "to_native/common_data.h"

namespace ifip::to_native {
namespace {

using native::kVrrpInterface;

werrno fail_to_add(Call& call) { return call.fail_instead_with(YFW_MAP_ERR_NO_SUBTREE); }

werrno add_interface_entry(Call& call, const Node* source, const char* failure_text) {
    if (call.add_path(kVrrpInterface, {}, source, Starts::entry, YFW_MAP_PLACE_AS_GIVEN) == 0) return 0;
    YMAP_ERROR(call, "%s", failure_text);
    return fail_to_add(call);
}

werrno add_interface_name(Call& call, const FullName& name, Node** key = nullptr) {
    const Path leaf = kVrrpInterface / "interface-name";
    if (call.add_path(leaf, name.data(), nullptr, Starts::nothing, YFW_MAP_PLACE_AS_GIVEN, key) == 0) return 0;
    YMAP_ERROR(call, "Interface name could not be added in low model.");
    return fail_to_add(call);
}

// With the node's operation: a deleted subinterface takes its whole VRRP entry along.
werrno map_interface_entry(Call& call, const FullName& name) {
    const ListDeleteSuspended suspended(call);
    if (const werrno failure = add_interface_entry(call, &call.node(), "Interface could not be added in low model.")) {
        return failure;
    }
    return add_interface_name(call, name);
}

werrno remove_vrrp_groups(Call& call, const Family& family, widl_yfw_edit_oper operation) {
    const FullName name = call.full_name();
    if (call.failure() != 0) return call.failure();
    if (Ipv4Progress* progress = family.number == ZQ_AF_INET ? progress_of(call) : nullptr)
        progress->forget_old_groups();

    const ListDeleteSuspended suspended(call);
    if (const werrno failure = add_interface_entry(call, nullptr, "Interface could not be added in low mode. ")) {
        return failure;
    }
    if (call.write_as(operation, kVrrpInterface / family.tag) != 0) {
        YMAP_ERROR(call, "Interface/%s could not be added in low model.", family.tag);
        return fail_to_add(call);
    }
    Node* key = nullptr;
    if (const werrno failure = add_interface_name(call, name, &key)) return failure;
    yfw_datatree_set_edit_oper(key, WIDL_YFW_EDIT_OPER_NONE);
    return 0;
}

using GroupIds = std::bitset<1 + kHighestGroupId>;

bool removes_something(const Node& node) { return removes(node) || any_own_child(node, removes_something); }

// One id under two addresses is one native router, and native entries apply in order.
werrno note_written_groups(const Call& call, const Node& vrrp, GroupIds& written) {
    for (const Node& group : children_of(vrrp)) {
        if (!is_own_child(vrrp, group)) continue;
        const auto id = parse_group_id(child_value(group, kGroupIdTag));
        if (!id) continue;
        if (written[*id] && removes_something(group)) {
            return call.refuse_node(
                "vrrp-group",
                call.refuse_value("A request cannot write a VRRP group and then delete or replace any of it."));
        }
        if (!is_delete(group)) written[*id] = true;
    }
    return 0;
}

werrno request_all_groups(Call& call, const Family& family, const FullName& name) {
    call.add(family.virtual_routers);
    if (!call.reads_state()) return 0;
    call.add(family.running_routers);
    call.write(family.running_router, {}, Starts::entry);
    return call.add(family.running_router / "interface-name", name.data());
}

// The node is the `vrrp` container, or an ancestor that stands for its whole subtree.
werrno map_vrrp(Call& call, const Family& family) {
    // The rule of `addresses` has seen to all that its entries remove.
    if (call.edits_by_delete() && (has_tag(call.node(), "address") || has_tag(call.node(), "vrrp")))
        return YFW_MAP_SKIP_ENTRY;

    const FullName name = call.full_name();
    if (call.failure() != 0) return call.failure();
    const bool removes_family = call.is_delete() && !has_tag(call.node(), "subinterface");
    const widl_yfw_edit_oper operation = yfw_datatree_get_edit_oper(&call.node());
    if (const werrno failure =
            removes_family ? remove_vrrp_groups(call, family, operation) : map_interface_entry(call, name)) {
        return failure;
    }
    if (call.trace_children()) return call.add(family.virtual_routers);
    return call.is_read() ? request_all_groups(call, family, name) : 0;
}

}  // namespace

std::optional<std::uint32_t> parse_group_id(Text text) {
    const auto id = parse_number(text);
    return id && *id != 0 && *id <= kHighestGroupId ? id : std::nullopt;
}

werrno settle_vrrp_groups(Call& call, const Family& family, bool first_address_goes) {
    bool removes_groups = first_address_goes;
    bool deletes_vrrp = false;
    GroupIds written;
    for (const Node& entry : children_of(call.node())) {
        if (is_delete(entry) || !is_own_child(call.node(), entry)) continue;
        for (const Node& vrrp : children_of(entry)) {
            if (!has_tag(vrrp, "vrrp") || !is_own_child(entry, vrrp)) continue;
            if (const werrno failure = note_written_groups(call, vrrp, written)) return failure;
            removes_groups = removes_groups || removes(vrrp);
            deletes_vrrp = deletes_vrrp || yfw_datatree_get_edit_oper(&vrrp) == WIDL_YFW_EDIT_OPER_DELETE;
        }
    }
    if (!removes_groups) return 0;
    return remove_vrrp_groups(call, family, deletes_vrrp ? WIDL_YFW_EDIT_OPER_DELETE : WIDL_YFW_EDIT_OPER_REMOVE);
}

YMAP_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv4_address_vrrp) { return map_vrrp(call, kIpv4); }
YMAP_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv6_address_vrrp) { return map_vrrp(call, kIpv6); }

}  // namespace ifip::to_native
