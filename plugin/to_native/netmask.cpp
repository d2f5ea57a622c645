#include "to_native/netmask.h"

#include <arpa/inet.h>

#include "platform/ip_address.h"

namespace ifip::to_native {
namespace {

std::uint32_t prefixlen_to_netmask(std::uint32_t length) {
    return length == 0 ? 0 : htonl(~0U << ((ZQ_IPV4_BITS - length) % ZQ_IPV4_BITS));
}

}  // namespace

const char* netmask_text(std::uint32_t prefix_length) { return zq_inet_ntoa(prefixlen_to_netmask(prefix_length)); }

}  // namespace ifip::to_native

const char* oc_plat_to_zq_inv_name_conv_prefixlength(yfw_map_ctx /*ctx*/, const ifip::Node* node) {
    const auto length = yfw_datatree_has_value(node) ? ifip::parse_number(ifip::value_of(*node)) : std::nullopt;
    return length ? ifip::to_native::netmask_text(*length) : nullptr;
}
