#include "live/virtual_router.h"

#include <array>
#include <cstdio>

#include "bags/records.h"
#include "live/address_query.h"
#include "live/sysdb.h"

namespace ifip::live {
namespace {

constexpr std::size_t kFilterSize = 128;

struct Router {
    const char* internal_name;
    std::uint32_t id;
};

void vrrp_bag_extract_primary_vip(yfw_map_ctx ctx, const vrrp_vrouter_info& info, VirtualAddresses& current) {
    current.primary = info.PrimaryVirtualIP;
    current.has_primary = current.primary != 0;

    const std::span operational = info.OperationalAddressList.elements();
    for (const auto addresses :
         {info.IPv4ConfiguredDownAddressList.elements(),
          operational.first(std::min<std::size_t>(info.OperationalAddressCount, operational.size()))}) {
        for (const std::uint32_t address : addresses) {
            if (address != current.primary) current.secondaries.insert(address);
        }
    }
    YMAP_TRACE(Logger(ctx, __func__), "Configured VIP count is : %d\n", static_cast<int>(current.secondaries.size()));
}

werrno read_first_item(const Logger& logger, SysdbList& list, std::uint32_t handle, std::uint32_t id,
                       VirtualAddresses& current) {
    SysdbItem item;
    if (const werrno failure = list.next(item)) return failure;
    if (item.type != SYSDB_TYPE_BAG) return SYSDB_ERR_NOT_FOUND;
    const DecodedBag<vrrp_vrouter_info> info(vrrp_vrouter_info_bag, item.data, item.length);
    if (info.failure() != 0) return info.failure();

    if (info.record().Interface == handle && info.record().VirtualRouterID == id) {
        vrrp_bag_extract_primary_vip(logger.ctx(), info.record(), current);
    } else {
        YMAP_TRACE(logger, "Requested vrid %u not present in sysdb.\n", id);
    }
    return 0;
}

werrno vrrp_get_ipv4_addr_list(yfw_map_ctx ctx, imc_connection* connection, const SysdbBinding& binding, Router router,
                               VirtualAddresses& current) {
    const Logger logger(ctx, __func__);
    logger.trace_start();
    std::uint32_t handle = 0;
    werrno result = imc_s_interface_find(connection, router.internal_name, 0, &handle);
    if (result == IMC_ERR_UNKNOWN_INTERFACE) return 0;

    SysdbList list;
    if (result == 0) {
        std::array<char, kFilterSize> filter{};
        std::snprintf(filter.data(), filter.size(), "%s,%u", router.internal_name, router.id);
        result = list.open(binding, "ipv4/vrouter/", filter.data());
        if (means_no_data(result)) {
            YMAP_TRACE(logger, "No data found for vrid %u in sysdb.\n", router.id);
            return 0;
        }
    }
    if (result == 0) result = read_first_item(logger, list, handle, router.id, current);
    logger.trace_end();
    return result;
}

werrno connect_and_look_up(yfw_map_ctx ctx, Router router, VirtualAddresses& current) {
    imc_connection* connection = nullptr;
    const ScopedConnection scoped(connection);
    if (const werrno failure = bind_connection(connection, IMC_CLIENT_VRRP_RECORDS)) return failure;
    if (const werrno failure = check_connection(connection)) return failure;
    SysdbBinding binding;
    if (const werrno failure = binding.bind("/oper/ip-vrrp/gl/", SYSDB_BIND_DEFAULT)) return failure;
    return vrrp_get_ipv4_addr_list(ctx, connection, binding, router, current);
}

}  // namespace

werrno vrrp_get_info_from_sysdb(yfw_map_ctx ctx, const FullName& name, std::uint32_t id, VirtualAddresses& current) {
    current = {};
    const InternalName internal_name(name.data());
    const werrno result = connect_and_look_up(ctx, {internal_name.get(), id}, current);
    Logger(ctx, __func__).trace_end();
    return result;
}

}  // namespace ifip::live
