// Names that hosts may look up and call, and that have nothing to do.
#include "core/export.h"
#include "platform/framework.h"

#define YMAP_RESERVED_HANDLER(name) \
    YMAP_DEFINED_HERE(name);        \
    YMAP_EXPORT werrno name(yfw_map_ctx, const widl_yfw_datatree*, widl_yfw_datatree*) { return 0; }

YMAP_RESERVED_HANDLER(ymap_oz_ocifip_openconfigifip_lvla_virtuallinklocal)
YMAP_RESERVED_HANDLER(ymap_oz_ocifip_openconfigifip_lvlb_virtuallinklocal)
YMAP_RESERVED_HANDLER(ymap_oz_ocifip_openconfigifip_lvla_vrrp)
YMAP_RESERVED_HANDLER(ymap_oz_ocifip_openconfigifip_lvlb_vrrp)
YMAP_RESERVED_HANDLER(ymap_oz_ocifip_openconfigifip_man_leaf_lvlb_ipv4_config_ip)
YMAP_RESERVED_HANDLER(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv4_config_linklayeraddress)
YMAP_RESERVED_HANDLER(ymap_zo_ocifip_vexorrukzqipv4arpcfg_man_leaf_lvla_arpgmp_entry_macaddress)
YMAP_RESERVED_HANDLER(ymap_zo_ocifip_vexorrukzqipv4arpcfg_man_leaf_lvla_arpgmp_entry_address)

// The IPv6 rules hold no SysDB binding.
YMAP_EXPORT void yfw_map_oc_ipv6_sysdb_unbind() {}
