#include "live/dhcp_lease.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "bags/records.h"
#include "core/guards.h"
#include "core/interface_name.h"
#include "live/sysdb.h"

namespace ifip::live {
namespace {

constexpr std::size_t kItemNameSize = 256;
using ItemName = std::array<char, kItemNameSize>;

// Null between lookups.
sysdb_binding* yfw_map_oc_dhcp_sysdb_handle = nullptr;

// None when it does not fit: a name that was cut could be another interface's.
std::optional<ItemName> detail_item_name(const char* interface_name) {
    const InternalName internal_name(interface_name);
    if (internal_name.get() == nullptr) return std::nullopt;
    ItemName name{};
    const int length = std::snprintf(name.data(), name.size(), "if/%s/0x%x/1/%s", internal_name.get(),
                                     rsi_c_vrf_id_dflt(), "ifdetail");
    if (length < 0 || static_cast<std::size_t>(length) >= name.size()) return std::nullopt;
    return name;
}

std::optional<Lease> read_lease(const Logger& logger, const ItemName& name) {
    std::uint32_t type = 0;
    void* data = nullptr;
    std::uint32_t length = 0;
    const AtScopeEnd release([&] { std::free(data); });
    const werrno result = sysdb_item_get(yfw_map_oc_dhcp_sysdb_handle, name.data(), &type, &data, &length, 0);
    if (result == SYSDB_ERR_NO_ENTRY) {
        YMAP_TRACE(logger, "No matching entries found");
        return std::nullopt;
    }
    if (result != 0) {
        YMAP_TRACE(logger, "No entries found");
        return std::nullopt;
    }

    const DecodedBag<ipv4_if_detail> detail(ipv4_if_detail_bag, data, length);
    if (detail.failure() != 0) {
        YMAP_TRACE(logger, "Error retrieving client info: %s", werr_strerror(detail.failure()));
        return std::nullopt;
    }
    return Lease{detail.record().PrimaryAddress, detail.record().PrefixLength};
}

}  // namespace

YMAP_EXPORT void yfw_map_oc_dhcp_sysdb_unbind() { yfw_map_sysdb_unbind_guarded(yfw_map_oc_dhcp_sysdb_handle); }

std::optional<Lease> find_dhcp_lease(const Logger& logger, const char* name) {
    const std::optional<ItemName> item_name = detail_item_name(name);
    if (!item_name) return std::nullopt;
    if (const werrno failure =
            yfw_map_sysdb_bind_guarded(yfw_map_oc_dhcp_sysdb_handle, "/oper/ipv4-io/", SYSDB_BIND_LOOKUP)) {
        YMAP_TRACE(logger, "Failed to bind to SysDB: =%s", werr_strerror(failure));
        return std::nullopt;
    }
    const AtScopeEnd unbind(yfw_map_oc_dhcp_sysdb_unbind);
    return read_lease(logger, *item_name);
}

}  // namespace ifip::live
