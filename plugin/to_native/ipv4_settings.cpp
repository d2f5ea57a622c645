// The leaves of `ipv4/config`.
#include "to_native/templates.h"

namespace ifip::to_native {

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_config_mtu) {
    constexpr Path kMtu = native::kIpv4Network / "mtu";
    if (!call.edits_by_delete()) return call.map(kMtu, call.value());
    if (call.covers_all_interfaces()) {
        YMAP_TRACE(call, "Delete at interfaces, do nothing for ipv4");
        return 0;
    }
    const ListDeleteSuspended suspended(call);
    return call.write(kMtu);
}

YMAP_WEAK_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_config_dhcpclient) {
    constexpr Path kDhcp = native::kIpv4Network / "addresses/dhcp";
    return call.is_read() ? call.add(kDhcp, call.value()) : write_switch(call, kDhcp, call.value());
}

}  // namespace ifip::to_native
