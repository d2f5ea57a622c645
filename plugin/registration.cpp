// How the framework learns of the native trees that have a root of their own. What a module adds to
// `interface-configuration` it finds by the name of the augment entry.
#include "core/export.h"
#include "platform/bounded_strings.h"
#include "platform/framework.h"
#include "platform/namespaces.h"

YMAP_EXPORT yfw_map_handler ymap_oz_ocifip_openconfigifip_augment_lvla_subinterface;

namespace {

// What the registrations of one feature have in common.
struct Feature {
    const char* tree_name;
    yfw_map_handler* to_native_root;
};

constexpr yfw_map_handler* kInterfacesRoot = ymap_oz_ocif_openconfiginterfaces_lvla_interfaces;
constexpr Feature kIp{"IF-IP tree", kInterfacesRoot};
constexpr Feature kVrrp{"OC IFVRRP tree", ymap_oz_ocifip_openconfigifip_augment_lvla_subinterface};
constexpr Feature kVrrpState{"OC IFVRRP oper tree", kVrrp.to_native_root};
constexpr Feature kIpv4Counters{"OC IFIP V4MA OPER", kInterfacesRoot};
constexpr Feature kIpv6Counters{"OC IFIP V6MA OPER", kInterfacesRoot};

void fill(yfw_map_registration& record, const char* caller, const Feature& feature, const char* native_namespace,
          const char* native_top_tag, yfw_map_handler* to_openconfig_root) {
    const auto copy = [caller](char* field, const char* text) {
        yfw_strncpy_s(caller, field, YFW_MAP_REGISTRATION_TEXT_SIZE, text, YFW_MAP_REGISTRATION_TEXT_SIZE);
    };
    copy(record.native_namespace, native_namespace);
    copy(record.openconfig_namespace, YFW_NS_OPENCONFIG_INTERFACES);
    copy(record.tree_name, feature.tree_name);
    copy(record.native_top_tag, native_top_tag);
    copy(record.openconfig_top_tag, "interfaces");
    record.to_native_root = feature.to_native_root;
    record.to_openconfig_root = to_openconfig_root;
    record.zero = 0;
}

}  // namespace

#define YMAP_REGISTRATION(entry_point, feature, module, top_tag, root)              \
    YMAP_EXPORT yfw_map_handler root;                                               \
    YMAP_EXPORT void entry_point(yfw_map_registration* record) {                    \
        fill(*record, #entry_point, feature, YFW_NS_NATIVE(module), top_tag, root); \
    }

YMAP_REGISTRATION(yfw_map_reg_ifip_conf, kIp, "Vexor-RUK-ZQ-ipv4-arp-cfg", "arpgmp",
                  ymap_zo_ocifip_vexorrukzqipv4arpcfg_lvla_arpgmp)
YMAP_REGISTRATION(yfw_map_reg_ifip_conf_ipv6, kIp, "Vexor-RUK-ZQ-ipv6-nd-cfg", "ipv6-neighbor",
                  ymap_zo_ocifip_vexorrukzqipv6ndcfg_lvla_ipv6neighbor)
YMAP_REGISTRATION(yfw_map_reg_ifip_oper_ipv6_nd, kIp, "Vexor-RUK-ZQ-ipv6-nd-oper", "ipv6-node-discovery",
                  ymap_zo_ocifip_vexorrukzqipv6ndoper_lvla_ipv6nodediscovery)
YMAP_REGISTRATION(yfw_map_reg_ifip_ma_ipv6, kIp, "Vexor-RUK-ZQ-ipv6-ma-oper", "ipv6-network",
                  ymap_zo_ocifip_vexorrukzqipv6maoper_lvla_ipv6network)
YMAP_REGISTRATION(yfw_map_reg_ifip_origin_ipv4, kIp, "Vexor-RUK-ZQ-ipv4-arp-oper", "arp",
                  ymap_zo_ocifip_vexorrukzqipv4arpoper_lvla_arp)
YMAP_REGISTRATION(yfw_map_reg_ocifip_vrrp_conf, kVrrp, "Vexor-RUK-ZQ-ipv4-vrrp-cfg", "vrrp",
                  ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_lvla_vrrp)
YMAP_REGISTRATION(yfw_map_reg_ocifip_vrrp_oper, kVrrpState, "Vexor-RUK-ZQ-ipv4-vrrp-oper", "vrrp",
                  ymap_zo_ocifip_vexorrukzqipv4vrrpoper_lvla_vrrp)
YMAP_REGISTRATION(yfw_map_reg_ocifip_v6ma_oper, kIpv6Counters, "Vexor-RUK-ZQ-PRIVATE-ocifip-v6ma-oper", "ocifipv6ma",
                  ymap_zo_ocifip_vexorrukzqprivateocifipv6maoper_lvla_ocifipv6ma)
YMAP_REGISTRATION(yfw_map_reg_ocifip_v4ma_oper, kIpv4Counters, "Vexor-RUK-ZQ-PRIVATE-ocifip-v4ma-oper", "ocifipv4ma",
                  ymap_zo_ocifip_vexorrukzqprivateocifipv4maoper_lvla_ocifipv4ma)
