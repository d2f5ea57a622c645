#include "standin/device/sysdb_contents.h"

#include <arpa/inet.h>

#include <set>
#include <sstream>

#include "standin/bags/bags.h"
#include "standin/device/leaf_values.h"

namespace standin {
namespace {

void put(SysdbDirectory& directory, std::string name, std::vector<std::uint8_t> data) {
    directory.positions.emplace(name, directory.items.size());
    directory.items.push_back({std::move(name), std::move(data)});
}

std::string hex(std::uint32_t number) { return (std::ostringstream() << std::hex << number).str(); }

// A text that is no address stays as it is, for the plug-in to find.
std::string ipv6_item_name(const std::string& text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    in6_addr address{};
    if (inet_pton(AF_INET6, text.c_str(), &address) != 1) return text;
    std::string name;
    for (const std::uint8_t byte : address.s6_addr)
        name += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    return name;
}

SysdbDirectories static_arp_entries(const Device& device, const bag_descriptor& bag) {
    SysdbDirectories directories;
    for (const Node& entry : device.static_arp_entries()) {
        put(directories["vrf/default/config/"], std::string(child_value(&entry, "address")),
            encode_bag(bag, {{"IPAddress", ipv4_in(&entry, "address").value_or(0)},
                             {"InterfaceName", internal_name(child_value(&entry, "interface"))}}));
    }
    return directories;
}

SysdbDirectories static_ipv6_neighbors(const Device& device) {
    const std::string base = hex(kLocalNode) + "/neighbour-entry/";
    SysdbDirectories directories;
    for (const Node& entry : device.static_ipv6_neighbors()) {
        put(directories[base + internal_name(child_value(&entry, "interface-name")) + "/"],
            ipv6_item_name(std::string(child_value(&entry, "neighbor-address"))), {});
    }
    return directories;
}

// A running router lists its addresses as operational, the primary among them.
BagFields router_fields(const Node& router, std::uint32_t handle, bool is_running) {
    const std::optional<std::uint32_t> primary = ipv4_in(&router, "primary-ipv4-address");
    std::vector<std::uint32_t> addresses;
    if (is_running && primary) addresses.push_back(*primary);
    for (const Node& entry : Children(find_child(&router, "secondary-ipv4-addresses"))) {
        addresses.push_back(ipv4_in(&entry, "ip-address").value_or(0));
    }
    return {{"Interface", handle},
            {"VirtualRouterID", number_in(&router, "vr-id")},
            {"PrimaryVirtualIP", primary.value_or(0)},
            {"OperationalAddressCount", is_running ? addresses.size() : 0},
            {is_running ? "OperationalAddressList" : "IPv4ConfiguredDownAddressList", addresses}};
}

std::string router_item_name(std::string_view interface, std::uint64_t id) {
    return internal_name(interface) + "," + std::to_string(id);
}

// A router runs if the operational data has it.
std::set<std::string> running_routers(const Device& device) {
    std::set<std::string> names;
    for (const Node& router : Children(device.find("Vexor-RUK-ZQ-ipv4-vrrp-oper", "vrrp/ipv4/virtual-routers"))) {
        names.insert(router_item_name(child_value(&router, "interface-name"), number_in(&router, "virtual-router-id")));
    }
    return names;
}

SysdbDirectories virtual_routers(const Device& device, const bag_descriptor& bag) {
    const std::set<std::string> running = running_routers(device);
    SysdbDirectories directories;
    for (Node& interface : device.vrrp_interfaces()) {
        const std::string_view name = child_value(&interface, "interface-name");
        const std::uint32_t handle = device.handle_of(internal_name(name)).value_or(0);
        for (const Node& router : Children(descend(&interface, "ipv4/version3/virtual-routers"))) {
            const std::string item = router_item_name(name, number_in(&router, "vr-id"));
            put(directories["ipv4/vrouter/"], item,
                encode_bag(bag, router_fields(router, handle, running.contains(item))));
        }
    }
    return directories;
}

SysdbDirectories interface_details(const Device& device, const bag_descriptor& bag) {
    const std::string vrf = "/0x" + hex(kDefaultVrf) + "/1/";
    SysdbDirectories directories;
    for (Node& node : Children(device.find("Vexor-RUK-ZQ-ipv4-io-oper", "ipv4-network/nodes"))) {
        const Node* const default_vrf = find_entry(descend(&node, "interface-data/vrfs"), "vrf-name", "default");
        for (const Node& detail : Children(find_child(default_vrf, "details"))) {
            put(directories["if/" + internal_name(child_value(&detail, "interface-name")) + vrf], "ifdetail",
                encode_bag(bag, {{"PrimaryAddress", ipv4_in(&detail, "primary-address").value_or(0)},
                                 {"PrefixLength", number_in(&detail, "prefix-length")}}));
        }
    }
    return directories;
}

}  // namespace

SysdbDirectories derive_sysdb(std::string_view bind_path, const Device& device, const FindBag& bag) {
    if (bind_path == "/oper/ipv4-arp-gmp/gl/") return static_arp_entries(device, bag("arp_gmp_config_entry_bag"));
    if (bind_path == "/ipc/gl/ipv6-nd/node/") return static_ipv6_neighbors(device);
    if (bind_path == "/oper/ip-vrrp/gl/") return virtual_routers(device, bag("vrrp_vrouter_info_bag"));
    if (bind_path == "/oper/ipv4-io/") return interface_details(device, bag("ipv4_if_detail_bag"));
    return {};
}

}  // namespace standin
