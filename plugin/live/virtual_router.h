#pragma once

#include "core/address_set.h"
#include "core/interface_name.h"

namespace ifip::live {

// The current addresses of an IPv4 virtual router. One that SysDB does not know has none.
werrno vrrp_get_info_from_sysdb(yfw_map_ctx ctx, const FullName& name, std::uint32_t id, VirtualAddresses& current);

}  // namespace ifip::live
