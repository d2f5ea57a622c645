#include "live/first_address.h"

#include <cstring>

#include "core/export.h"
#include "live/address_query.h"

// The event manager lasts for the life of the process, and the connection for one lookup.
extern "C" {
YMAP_EXPORTED_VARIABLE event_manager* vrrp_oc_evmh = nullptr;
YMAP_EXPORTED_VARIABLE imc_connection* vrrp_oc_imc_conn_ctx = nullptr;
}

namespace ifip::live {
namespace {

using Outcome = AddressQuery::Outcome;

bool set_up_client(const Logger& logger) {
    static AddressClient client(vrrp_oc_evmh);
    if (client.is_ready()) return true;
    if (!client.create_event_manager()) {
        YMAP_ERROR(logger, "IP-MAP : EVM fails.");
    } else if (client.initialise() != 0) {
        YMAP_ERROR(logger, "IP-MAP : TLV init failed.");
    }
    return client.is_ready();
}

bool connect(const Logger& logger) {
    if (vrrp_oc_imc_conn_ctx != nullptr) return true;
    if (bind_connection(vrrp_oc_imc_conn_ctx, IMC_CLIENT_ADDRESSES) != 0) {
        YMAP_ERROR(logger, "IP-MAP : Failed in binding.\n");
        return false;
    }
    check_connection(vrrp_oc_imc_conn_ctx);  // a connection that does not work fails the query that follows
    YMAP_TRACE(logger, "IP-MAP: Success in binding.\n");
    return true;
}

FirstAddress first_of(const Logger& logger, const char* name, const iparm_address_list& list, int family) {
    FirstAddress first{.is_known = true};
    if (list.count == 0) {
        YMAP_TRACE(logger, "IP-MAP: No address configured on the interface : %s\n", name);
        return first;
    }
    if (family == ZQ_AF_INET6) {
        first.prefix_length = list.first.ipv6->prefix_length;
        zq_inet_ntop(family, list.first.ipv6->address, first.text.data(), ZQ_IPV6_TEXT_SIZE);
    } else {
        first.prefix_length = list.first.primary.prefix_length;
        zq_inet_ntop(family, &list.first.primary.address, first.text.data(), ZQ_IPV4_TEXT_SIZE);
    }
    trace_source_address(logger, name, first.text.data(), first.prefix_length);
    return first;
}

FirstAddress look_up(const Logger& logger, const char* name, int family) {
    if (!set_up_client(logger)) return {.failure = YFW_MAP_ERR_NO_SUBTREE};
    const ScopedConnection connection(vrrp_oc_imc_conn_ctx);
    if (!connect(logger)) return {.failure = YFW_MAP_ERR_NO_SUBTREE};

    const AddressQuery query = query_addresses(logger, vrrp_oc_imc_conn_ctx, name, family);
    switch (query.outcome) {
        case Outcome::listed: return first_of(logger, name, *query.list, family);
        case Outcome::query_failed: return {.failure = YFW_MAP_ERR_NO_SUBTREE};
        case Outcome::conversion_failed: return {.failure = query.code};
        default: return {};
    }
}

}  // namespace

FirstAddress find_first_address(yfw_map_ctx ctx, const char* name, int family) {
    const Logger logger(ctx, "get_interface_addr_info");
    const FirstAddress first = look_up(logger, name, family);
    logger.trace_end();
    return first;
}

// The text buffer holds an address of the family. Neither output is written unless there is an address.
YMAP_EXPORT werrno get_interface_addr_info(yfw_map_ctx ctx, const char* name, char* text, std::uint32_t* prefix_length,
                                           int family) {
    const FirstAddress first = find_first_address(ctx, name, family);
    if (!first.is_known) return first.failure != 0 ? first.failure : YFW_MAP_ERR_NO_SUBTREE;
    if (first.text.front() == '\0') return 0;
    std::memcpy(text, first.text.data(), std::strlen(first.text.data()) + 1);
    *prefix_length = first.prefix_length;
    return 0;
}

}  // namespace ifip::live
