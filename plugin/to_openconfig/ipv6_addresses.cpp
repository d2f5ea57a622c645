// Configured IPv6 addresses, and the status that the operational model adds to them.
#include "core/bounded_copy.h"
#include "to_openconfig/find_or_create.h"
#include "to_openconfig/templates.h"

namespace ifip::to_openconfig {
namespace {

// The exported status function gets a bare pointer and takes it to hold this many bytes, so a
// caller's buffer must not be smaller.
constexpr std::size_t kStatusSize = 128;

// Adds the current value at a leaf of the address and, for a tunnel, repeats it under the separate
// tunnel address.
void add_with_tunnel_copy(Call& call, const char* leaf, bool tunnel) {
    call.add(kIpv6.address / leaf, call.value());
    if (!tunnel) return;
    // The context has one trim path, so the one in use for the address has to go before the
    // interface-level one is set. That one lasts only until this function returns, so a tunnel
    // leaf leaves no trim path behind.
    yfw_map_free_trim_path_list_ctx(call.ctx());
    const TrimPath trim(call, openconfig::kInterface);
    call.add(kIpv6.tunnel_address / leaf, call.value());
}

// Finds or adds the interface entry from the root of the reply, using only the interface part of
// the name, and makes it the anchor.
werrno anchor_at_interface(Call& call, Text full_name) {
    const SplitName name(full_name.get());
    if (name.interface() == nullptr) return IFIP_ERR_NO_MEMORY;
    const werrno result =
        yfw_map_search_or_add_list(call.ctx(), call.out(), &call.anchor(), openconfig::kInterface.get(),
                                   name.interface(), "name", openconfig::kInterface.name_space());
    if (result != 0) YMAP_ERROR(call, "Failed to add interface list rc:%s", werr_strerror(result));
    return result;
}

}  // namespace

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6macfg_list_lvla_ipv6network_regularaddresses_regularaddress) {
    const Text address = call.leaf_of_current(native::kRegularAddress, "address");
    const Text name = call.request_ctx().current_ifname;
    // An address without text could not serve as the key of an entry, so it is skipped before the
    // name is looked at.
    if (address.is_blank()) return call.skip_entry();
    if (ifip_ifname_has_dot(name)) return list_entry(call, kIpv6.address);
    return ymap_zo_find_or_create_oc_entry(call, name, {.list = kIpv6.address, .keeps_trim_path = false}, address);
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6macfg_leaf_lvla_ipv6network_regularaddress_address) {
    const Text name = call.configured_interface();
    // A failure here is noted and does not stop the leaves below. It comes back through
    // `call.failure()` at the end.
    if (call.reads_state() && name) call.note(anchor_at_interface(call, name));
    add_with_tunnel_copy(call, "ip", is_tunnel(name));
    if (call.reads_config()) add_with_tunnel_copy(call, "config/ip", is_tunnel(name));
    if (call.reads_state()) add_with_tunnel_copy(call, "state/ip", is_tunnel(name));
    return call.failure();
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6macfg_leaf_lvla_ipv6network_regularaddress_prefixlength) {
    const bool tunnel = is_tunnel(call.configured_interface());
    if (call.reads_config()) add_with_tunnel_copy(call, "config/prefix-length", tunnel);
    if (call.reads_state()) add_with_tunnel_copy(call, "state/prefix-length", tunnel);
    return call.failure();
}

// Fills 128 bytes with the OpenConfig status. They are left empty for a state without text, or too long a one.
YMAP_EXPORT void ymap_zo_ocifip_return_address_state(yfw_map_ctx ctx, const Node* node, char* status) {
    const Logger logger(ctx, __func__);
    logger.trace_start();
    const Text state = value_of(*node);
    const std::span<char> buffer(status, kStatusSize);
    // Two states have another name in OpenConfig. Any other keeps its own text in upper case, so
    // "duplicate" becomes "DUPLICATE", and the case is changed only once the copy has succeeded.
    if (state == "active") {
        copy_text(logger, buffer, "PREFERRED");
    } else if (state == "tentative") {
        copy_text(logger, buffer, "UNKNOWN");
    } else if (copy_text(logger, buffer, state.or_empty()) == 0) {
        make_upper_case(status);
        YMAP_TRACE(logger, "Copied address state - %s", status);
    }
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6maoper_list_lvla_ipv6network_detail_address) {
    const Text name = call.leaf_of_current(native::kIpv6Detail, "interface-name");
    const Text address = call.leaf_of_current(native::kIpv6Detail / "address", "address");
    if (name.is_blank() || address.is_blank()) return call.skip_entry();
    const EntryForm form{.list = kIpv6.address, .flags = kEveryKeyStartsEntry, .only_decorates = true};
    return ymap_zo_find_or_create_oc_entry(call, name, form, address);
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6maoper_leaf_lvld_ipv6network_address_addressstate) {
    call.add(kIpv6.address / "state/origin", "STATIC");
    // The origin is written whatever the state is. An empty first byte afterwards means that there
    // is no status to report, and the leaf is left out instead of being added empty.
    std::array<char, kStatusSize> status{};
    ymap_zo_ocifip_return_address_state(call.ctx(), &call.node(), status.data());
    return status.front() != '\0' ? call.add(kIpv6.address / "state/status", status.data()) : 0;
}

}  // namespace ifip::to_openconfig
