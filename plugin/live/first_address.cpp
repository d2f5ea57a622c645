#include "live/first_address.h"

#include "core/export.h"
#include "core/interface_name.h"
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

void copy_first(const Logger& logger, const char* name, const iparm_address_list& list, int family, char* text,
                std::uint32_t& prefix_length) {
    if (list.count == 0) {
        YMAP_TRACE(logger, "IP-MAP: No address configured on the interface : %s\n", name);
        return;
    }
    if (family == ZQ_AF_INET6) {
        prefix_length = list.first.ipv6->prefix_length;
        zq_inet_ntop(family, list.first.ipv6->address, text, ZQ_IPV6_TEXT_SIZE);
    } else {
        prefix_length = list.first.primary.prefix_length;
        zq_inet_ntop(family, &list.first.primary.address, text, ZQ_IPV4_TEXT_SIZE);
    }
    trace_source_address(logger, name, text, prefix_length);
}

Outcome look_up(const Logger& logger, const char* name, int family, char* text, std::uint32_t& prefix_length) {
    const InternalName internal_name(name);
    if (internal_name.get() == nullptr || !set_up_client(logger)) return Outcome::query_failed;

    AddressQuery query;  // declared first: the connection is released before the answer
    const ScopedConnection connection(vrrp_oc_imc_conn_ctx);
    if (!connect(logger)) return Outcome::query_failed;
    query = query_addresses(logger, vrrp_oc_imc_conn_ctx, internal_name.get(), family);
    if (query.outcome == Outcome::listed)
        copy_first(logger, internal_name.get(), *query.list, family, text, prefix_length);
    return query.outcome;
}

// The exported lookup has one result for "no such interface" and for "no answer", which a read must tell apart.
Outcome last_outcome = Outcome::listed;

}  // namespace

// The text buffer holds an address of the family. Neither output is written unless there is an address.
YMAP_EXPORT werrno get_interface_addr_info(yfw_map_ctx ctx, const char* name, char* text, std::uint32_t* prefix_length,
                                           int family) {
    const Logger logger(ctx, __func__);
    last_outcome = look_up(logger, name, family, text, *prefix_length);
    logger.trace_end();
    if (last_outcome == Outcome::listed) return 0;
    return last_outcome == Outcome::conversion_failed ? IFIP_ERR_TLV2ADDR : YFW_MAP_ERR_NO_SUBTREE;
}

FirstAddress find_first_address(yfw_map_ctx ctx, const char* name, int family) {
    FirstAddress first;
    const werrno result = get_interface_addr_info(ctx, name, first.text.data(), &first.prefix_length, family);
    first.is_known = result == 0;
    if (last_outcome != Outcome::unknown_interface && last_outcome != Outcome::no_attribute) first.failure = result;
    return first;
}

}  // namespace ifip::live
