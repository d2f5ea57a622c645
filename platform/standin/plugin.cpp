#include "standin/plugin.h"

#include <dlfcn.h>

#include <array>
#include <stdexcept>

#include "platform/namespaces.h"

namespace standin {
namespace {

constexpr std::array kRegistrations = {
    "yfw_map_reg_ifip_conf",        "yfw_map_reg_ifip_conf_ipv6",    "yfw_map_reg_ocifip_vrrp_conf",
    "yfw_map_reg_ifip_origin_ipv4", "yfw_map_reg_ifip_oper_ipv6_nd", "yfw_map_reg_ifip_ma_ipv6",
    "yfw_map_reg_ocifip_vrrp_oper", "yfw_map_reg_ocifip_v4ma_oper",  "yfw_map_reg_ocifip_v6ma_oper"};

}  // namespace

Plugin::Plugin(const std::string& file) : library_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
    if (!library_) throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());
    for (const char* name : kRegistrations) symbol<void(yfw_map_registration*)>(name)(&registrations_.emplace_back());
    subinterface_augments_ = find_ip_augments("subinterface");
    routed_vlan_augments_ = find_ip_augments("routed_vlan");
    interface_configuration_augments_ = find_native_augments();
}

void* Plugin::address_of(const std::string& name) const {
    void* const address = dlsym(library_.get(), name.c_str());
    if (address == nullptr) throw std::runtime_error("the plug-in does not export " + name);
    return address;
}

std::vector<Augment> Plugin::find_ip_augments(const std::string& augmented) const {
    const auto entry = [&](const std::string& level) {
        return symbol<yfw_map_handler>("ymap_oz_ocifip_openconfigifip_augment_" + level + "_" + augmented);
    };
    return {{"ipv4", YFW_NS_OPENCONFIG_IF_IP, entry("lvla")}, {"ipv6", YFW_NS_OPENCONFIG_IF_IP, entry("lvlb")}};
}

std::vector<Augment> Plugin::find_native_augments() const {
    const auto entry = [&](const std::string& module, const std::string& level) {
        return symbol<yfw_map_handler>("ymap_zo_ocifip_vexorrukzq" + module + "_augment_" + level +
                                       "_interface_configuration");
    };
    return {
        {"ipv4-network", YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv4-io-cfg"), entry("ipv4iocfg", "lvla")},
        {"ipv4-network-forwarding", YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv4-io-cfg"), entry("ipv4iocfg", "lvlb")},
        {"dagrs", YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv4-arp-cfg"), entry("ipv4arpcfg", "lvla")},
        {"ipv4arp", YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv4-arp-cfg"), entry("ipv4arpcfg", "lvlb")},
        {"ipv6-network", YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv6-ma-cfg"), entry("ipv6macfg", "lvla")},
        {"ipv6-neighbor", YFW_NS_NATIVE("Vexor-RUK-ZQ-ipv6-nd-cfg"), entry("ipv6ndcfg", "lvla")},
    };
}

}  // namespace standin
