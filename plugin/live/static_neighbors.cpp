#include "live/static_neighbors.h"

#include <array>
#include <cstdio>

#include "bags/records.h"
#include "core/bounded_copy.h"
#include "live/node_name.h"
#include "live/sysdb.h"
#include "platform/ip_address.h"

namespace ifip::live {
namespace {

constexpr std::size_t kDirectorySize = 256;

werrno bind(const Logger& logger, SysdbBinding& binding, const char* path, const char* name) {
    const werrno result = binding.bind(path, SYSDB_BIND_LOOKUP);
    if (result != 0) {
        YMAP_TRACE(logger, "IP-MAP: sysdb_bind failed : %s for interface %s (IP Address not found)",
                   werr_strerror(result), name);
    }
    return result;
}

template <typename Visit>
werrno for_each_item(const SysdbBinding& binding, const char* directory, Visit visit) {
    SysdbList list;
    if (const werrno failure = list.open(binding, directory)) return means_no_data(failure) ? 0 : failure;
    for (std::uint32_t index = 0; index < list.count(); ++index) {
        SysdbItem item;
        const werrno fetched = list.next(item);
        if (const werrno failure = visit(item, fetched)) return failure;
    }
    return 0;
}

werrno visit_arp_item(const Logger& logger, const SysdbItem& item, ArpVisitor visitor) {
    if (item.type != SYSDB_TYPE_BAG) return 0;
    const DecodedBag<arp_gmp_config_entry> entry(arp_gmp_config_entry_bag, item.data, item.length);
    if (entry.failure() != 0) {
        YMAP_ERROR(logger, "bag decode for arp_gmp_config_entry_bag failed");
        return entry.failure();
    }
    return visitor.visit(entry.record().IPAddress, entry.record().InterfaceName);
}

}  // namespace

werrno for_each_static_arp_entry(const Logger& logger, const char* asker, ArpVisitor visitor) {
    SysdbBinding binding;
    if (const werrno failure = bind(logger, binding, "/oper/ipv4-arp-gmp/gl/", asker)) return failure;
    return for_each_item(binding, "vrf/default/config/", [&](const SysdbItem& item, werrno fetched) {
        if (item.name == nullptr) return IFIP_ERR_DATALIST_END;
        return fetched != 0 ? fetched : visit_arp_item(logger, item, visitor);
    });
}

werrno for_each_static_ipv6_neighbor(const Logger& logger, const char* name, NeighborVisitor visitor) {
    SysdbBinding binding;
    if (const werrno failure = bind(logger, binding, "/ipc/gl/ipv6-nd/node/", name)) return failure;
    std::uint32_t node = 0;
    if (const werrno failure = find_local_node(logger, node)) return failure;
    FullName internal_name{};
    if (const werrno failure = copy_text(logger, internal_name, name)) return failure;
    yfw_convert_ifname_to_internal_name(internal_name.data());

    std::array<char, kDirectorySize> directory{};
    std::snprintf(directory.data(), directory.size(), "%x/neighbour-entry/%s/", node, internal_name.data());
    return for_each_item(binding, directory.data(), [&](const SysdbItem& item, werrno fetched) {
        if (fetched != 0) return fetched;
        ip_addr address{};
        if (item.name == nullptr || !hex_string2ip_addr(item.name, &address)) return YFW_MAP_ERR_LIST_KEY;
        return visitor.visit(ip_addr_string(&address));
    });
}

}  // namespace ifip::live
