// IPv4 neighbours are static ARP entries of the default VRF, and IPv6 neighbours static entries of neighbour
// discovery. Both native lists are shared by all interfaces.
#include "live/static_neighbors.h"
#include "to_native/node_selection.h"
#include "to_native/static_arp.h"
#include "to_native/templates.h"

namespace ifip::to_native {
namespace {

using native::kArpEntry;
using native::kArpVrf;
using native::kHostAddress;
using native::kStaticArpEntry;
using native::kStaticNeighbor;

bool deletes_ancestor(const Call& call) { return call.edits_by_delete() && call.in_whole_subtree(); }

// A delete on the shared list would take every interface's neighbours.
werrno map_shared_list(Call& call, const Path& container) {
    return call.covers_all_interfaces() ? call.write(container) : call.add(container);
}

// The key rule names each entry of a whole list, so the list rule has none to start.
werrno start_neighbor(Call& call, const Path& list) {
    return call.is_delete() && call.in_whole_subtree() ? 0 : call.start_entry(list);
}

werrno delete_ipv6_neighbors(Call& call, const char* name) {
    return live::for_each_static_ipv6_neighbor(call, name, [&](const char* address) {
        const ListDeleteSuspended suspended(call);
        call.write(kStaticNeighbor, {}, Starts::entry);
        call.add(kStaticNeighbor / "neighbor-address", address);
        return call.add(kStaticNeighbor / "interface-name", name);
    });
}

}  // namespace

// Each writes an entry, with the node's operation, for every static neighbour of the interface. The first leaves
// the name in its internal form.
YMAP_EXPORT werrno get_arp_info_for_interface_and_map(yfw_map_ctx ctx, char* name, const Node* node, Node* out) {
    if (name == nullptr || node == nullptr || out == nullptr) return YFW_MAP_ERR_INVALID_ARGS;
    Call call(ctx, __func__, node, out);
    yfw_convert_ifname_to_internal_name(name);
    return delete_arp_entries(call, name);
}

YMAP_EXPORT werrno get_ipv6_neighbor_info_for_interface_and_map(yfw_map_ctx ctx, const char* name, const Node* node,
                                                                Node* out) {
    if (name == nullptr || node == nullptr || out == nullptr) return YFW_MAP_ERR_INVALID_ARGS;
    Call call(ctx, __func__, node, out);
    return delete_ipv6_neighbors(call, name);
}

YMAP_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv4_neighbors) {
    if (call.trace_children()) {
        call.write(kArpVrf, {}, Starts::entry);
        call.write(kArpVrf / "vrf-name", "default");
        return call.write(kArpVrf / "entries");
    }
    if (!call.edits_by_delete()) return 0;
    call.add(kArpVrf, {}, Starts::entry);
    call.add(kArpVrf / "vrf-name", "default");
    return map_shared_list(call, kArpVrf / "entries");
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_list_lvla_ipv4_neighbors_neighbor) {
    const FullName name = call.full_name();
    if (!call.is_read() && !call.in_whole_subtree()) {
        if (const werrno result = claim_arp_entry(call, name)) return result;
    }
    if (call.is_delete()) {
        const ListDeleteSuspended suspended(call);
        return start_neighbor(call, kStaticArpEntry);
    }
    start_neighbor(call, kStaticArpEntry);
    // It is no key, yet an entry without it belongs to no interface.
    if (call.is_read() || names_bare_neighbor(call.node())) call.add(kStaticArpEntry / "interface", name.data());
    if (!call.reads_state()) return 0;
    request_node(call, native::kArpNode, name, "IP-MAP");
    call.add(kArpEntry, {}, Starts::entry);
    return call.add(kArpEntry / "interface-name", name.data());
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_neighbor_ip) {
    FullName name = call.full_name();
    if (call.failure() != 0) return call.failure();
    if (deletes_ancestor(call)) {
        const werrno result = get_arp_info_for_interface_and_map(call.ctx(), name.data(), &call.node(), call.out());
        if (result != 0) YMAP_ERROR(call, "Failed to get arp entries for the interface %s", name.data());
        return result;
    }
    if (call.edits_by_delete()) return 0;

    call.map(kStaticArpEntry / "address", call.value());
    call.map(kStaticArpEntry / "encapsulation", call.is_read() ? nullptr : "arpa");
    call.map(kStaticArpEntry / "entry-type", call.is_read() ? nullptr : "static");
    if (!call.reads_state()) return 0;
    call.add(kArpEntry / "address", call.value());
    return call.add(kArpEntry / "interface-name", name.data());
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvlb_ipv4_config_ip) {
    return deletes_ancestor(call) ? 0 : config_leaf(call, kStaticArpEntry / "address");
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_config_linklayeraddress) {
    const FullName name = call.full_name();
    if (call.goes_with_entry()) return 0;
    call.map(kStaticArpEntry / "mac-address", call.value());
    return call.edits_by_delete() ? 0 : call.write(kStaticArpEntry / "interface", name.data());
}

YMAP_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv6_neighbors) {
    if (call.trace_children()) return call.add(native::kStaticNeighbors);
    return call.edits_by_delete() ? map_shared_list(call, native::kStaticNeighbors) : 0;
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_list_lvla_ipv6_neighbors_neighbor) {
    const FullName name = call.full_name();
    start_neighbor(call, kStaticNeighbor);
    if (call.is_delete() || !call.reads_state()) return 0;
    call.add(native::kDiscoveryNode, {}, Starts::entry);
    request_node(call, native::kDiscoveryNode, name, "IPv6-MAP");
    call.add(native::kNeighborInterface, {}, Starts::entry);
    call.add(native::kNeighborInterface / "interface-name", name.data());
    return call.add(kHostAddress, {}, Starts::entry);
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv6_neighbor_ip) {
    const FullName name = call.full_name();
    if (call.failure() != 0) return call.failure();
    if (deletes_ancestor(call)) {
        const werrno result =
            get_ipv6_neighbor_info_for_interface_and_map(call.ctx(), name.data(), &call.node(), call.out());
        if (result != 0) {
            YMAP_ERROR(call, "Failed to get ipv6 neighbor entries for the interface %s - %s", name.data(),
                       werr_strerror(result));
        }
        return result;
    }
    if (call.edits_by_delete()) return 0;

    call.map(kStaticNeighbor / "neighbor-address", call.value());
    call.add(kStaticNeighbor / "interface-name", name.data());
    return call.reads_state() ? call.add(kHostAddress / "host-address", call.value()) : 0;
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvlb_ipv6_config_ip) {
    return deletes_ancestor(call) ? 0 : config_leaf(call, kStaticNeighbor / "neighbor-address");
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv6_config_linklayeraddress) {
    return call.goes_with_entry() ? 0 : config_leaf(call, kStaticNeighbor / "mac-address");
}

}  // namespace ifip::to_native
