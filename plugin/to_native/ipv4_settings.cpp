// The leaves of `ipv4/config`.
#include "to_native/ipv4_primary.h"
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
    if (call.is_read()) return call.add(kDhcp, call.value());
    Ipv4Progress* const progress = progress_of(call);
    if (progress != nullptr && !call.is_delete() && call.value() == "true") progress->note_dhcp_client_set();
    return write_switch(call, kDhcp, call.value());
}

}  // namespace ifip::to_native
