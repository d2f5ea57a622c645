// IPv6 addresses map one to one.
#include <algorithm>

#include "live/first_address.h"
#include "to_native/templates.h"
#include "to_native/vrrp_interface.h"

namespace ifip::to_native {
namespace {

using Ipv6Address = std::array<std::uint8_t, ZQ_IPV6_BYTES>;

std::optional<Ipv6Address> parse_ipv6(Text text) {
    Ipv6Address address{};
    if (!text || !zq_inet_pton(ZQ_AF_INET6, text.get(), address.data())) return std::nullopt;
    return address;
}

// False too when it fails the call.
bool removes_first_address(Call& call) {
    if (!any_own_child(call.node(), removes)) return false;
    const FullName name = call.full_name();
    if (call.failure() != 0) return false;

    const live::FirstAddress first = live::find_first_address(call.ctx(), name.data(), ZQ_AF_INET6);
    call.note(first.failure);
    const std::optional<Ipv6Address> address = parse_ipv6(first.text.data());
    const auto removes_it = [&](const Node& entry) {
        return removes(entry) && parse_ipv6(child_value(entry, "ip")) == address;
    };
    return address && any_own_child(call.node(), removes_it);
}

}  // namespace

YMAP_WEAK_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv6_addresses) {
    if (const werrno failure = path_container(call, native::kRegularAddresses)) return failure;
    return call.is_read() ? 0 : settle_vrrp_groups(call, kIpv6, removes_first_address(call));
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_list_lvla_ipv6_addresses_address) {
    return call.start_entry(native::kRegularAddress);
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv6_address_ip) {
    return key_leaf(call, native::kRegularAddress / "address");
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv6_config_prefixlength) {
    return config_leaf(call, native::kRegularAddress / "prefix-length");
}

}  // namespace ifip::to_native
