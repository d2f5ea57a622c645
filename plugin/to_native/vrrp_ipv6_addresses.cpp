// The virtual addresses of an IPv6 group map one to one.
#include "core/siblings.h"
#include "to_native/call.h"

namespace ifip::to_native {
namespace {

constexpr Path kGlobalAddresses = kIpv6.virtual_router / "global-ipv6-addresses";
constexpr Path kGlobalEntry = kGlobalAddresses / "global-ipv6-address";
constexpr Path kGlobalKey = kGlobalEntry / "ip-address";
constexpr Path kLinkLocal = kIpv6.virtual_router / "link-local-ipv6-address";

// Those that the request adds stay, even if they stand before the delete.
werrno delete_old_addresses(Call& call) {
    const bool adds_others = !call.in_whole_subtree() && Siblings::writes("virtual-address");
    return adds_others ? call.write_as(WIDL_YFW_EDIT_OPER_REPLACE, kGlobalAddresses) : call.write(kGlobalAddresses);
}

}  // namespace

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv6_config_virtualaddress) {
    if (call.is_read()) return call.add(kGlobalKey, call.value(), Starts::entry);
    if (call.is_delete() && !call.value()) return delete_old_addresses(call);
    if (!call.value()) return call.refuse_own_node(YFW_MAP_ERR_LIST_KEY);

    if (is_replace(call.node())) call.write(kGlobalAddresses);
    call.write(kGlobalEntry, {}, Starts::entry);
    return call.write(kGlobalKey, call.value(), call.is_delete() ? Starts::nothing : Starts::entry);
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv6_state_virtualaddress) {
    return call.is_read() ? call.add(kGlobalKey) : 0;
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv6_config_virtuallinklocal) {
    if (call.is_read()) return call.add(kLinkLocal / "ip-address");
    if (call.is_delete()) return call.write(kLinkLocal);
    call.write(kLinkLocal / "ip-address", call.value());
    return call.write(kLinkLocal / "auto-configure", "false");
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv6_state_virtuallinklocal) {
    return call.is_read() ? call.add(kLinkLocal / "ip-address") : 0;
}

}  // namespace ifip::to_native
