#include "live/address_table.h"

#include <span>

#include "core/bounded_copy.h"
#include "core/interface_name.h"

// Made on first use, and kept for the life of the process.
extern "C" {
YMAP_EXPORTED_VARIABLE event_manager* ifip_oc_evmh = nullptr;
YMAP_EXPORTED_VARIABLE imc_connection* ifip_oc_imc_conn_ctx = nullptr;
}

namespace ifip {
namespace {

using Outcome = live::AddressQuery::Outcome;

// Null until the `ipv4` rule has run.
AddressTable* table_of(yfw_map_ctx ctx) { return static_cast<AddressTable*>(ctx->request_ctx->common_data_ptr); }

std::span<ifip_local_db_entry> secondaries_of(AddressTable& table) { return std::span(table.local_db).subspan(1); }

werrno set_up_client(const Logger& logger) {
    static live::AddressClient client(ifip_oc_evmh);
    if (client.is_ready()) return 0;
    if (!client.create_event_manager()) YMAP_TRACE(logger, "IP-MAP : EVM fails.");
    const werrno result = client.initialise();
    if (result != 0) YMAP_TRACE(logger, "IP-MAP : TLV init failed.");
    return result;
}

werrno set_up(const Logger& logger) {
    if (const werrno failure = set_up_client(logger)) return failure;
    if (ifip_oc_imc_conn_ctx != nullptr) return 0;
    if (const werrno failure = live::bind_connection(ifip_oc_imc_conn_ctx, IMC_CLIENT_ADDRESSES)) {
        YMAP_TRACE(logger, "IP-MAP : Failed in binding.\n");
        return failure;
    }
    YMAP_TRACE(logger, "IP-MAP: Success in binding.\n");
    return live::check_connection(ifip_oc_imc_conn_ctx);
}

}  // namespace

ifip_local_db_entry* AddressTable::find_secondary(Ipv4Address address) {
    for (ifip_local_db_entry& entry : secondaries_of(*this)) {
        if (entry.address != 0 && ipv4_compare_prefix(&address, ZQ_IPV4_BITS, &entry.address, ZQ_IPV4_BITS))
            return &entry;
    }
    return nullptr;
}

live::AddressQuery query_current_addresses(const Logger& logger, const char* name) {
    return live::query_addresses(logger, ifip_oc_imc_conn_ctx, name, ZQ_AF_INET);
}

YMAP_EXPORT werrno get_interface_address(yfw_map_ctx ctx, const char* name, char* primary_text,
                                         std::uint32_t* prefix_length, int family) {
    const Logger logger(ctx, __func__);
    AddressTable* const table = table_of(ctx);
    if (table == nullptr) return IFIP_RC_NO_ADDR_RECORD;
    if (const werrno failure = set_up(logger)) {
        live::trace_not_found(logger, "IP-MAP", Text(name).or_empty(), {failure, 0});
        return failure;
    }
    FullName checked_name{};
    if (const werrno failure = copy_text(logger, checked_name, name)) return failure;

    const live::AddressQuery query = live::query_addresses(logger, ifip_oc_imc_conn_ctx, checked_name.data(), family);
    if (query.outcome != Outcome::listed) {
        table->no_current_address =
            query.outcome == Outcome::unknown_interface || query.outcome == Outcome::no_attribute;
        return query.code;
    }
    if (query.list->count == 0) {
        live::trace_conversion_failure(logger, 0);
        table->no_current_address = true;
        return IFIP_ERR_TLV2ADDR;
    }

    const iparm_ipv4_address& primary = query.list->first.primary;
    *prefix_length = primary.prefix_length;
    zq_inet_ntop(ZQ_AF_INET, &primary.address, primary_text, ZQ_IPV4_TEXT_SIZE);
    table->no_current_address = primary.address == 0 && primary.prefix_length == 0;
    live::trace_source_address(logger, name, primary_text, primary.prefix_length);
    return populate_local_db(ctx, query.list.get());
}

YMAP_EXPORT werrno populate_local_db(yfw_map_ctx ctx, const iparm_address_list* list) {
    AddressTable* const table = table_of(ctx);
    if (list == nullptr || table == nullptr) return IFIP_RC_NO_ADDR_RECORD;
    table->current_primary().address = list->first.primary.address;
    table->current_primary().prefix_length = list->first.primary.prefix_length;

    const iparm_secondary* secondary = list->secondaries;
    for (ifip_local_db_entry& entry : secondaries_of(*table)) {
        if (secondary == nullptr) break;
        entry.address = secondary->address;
        entry.prefix_length = secondary->prefix_length;
        secondary = secondary->next;
    }
    return 0;
}

YMAP_EXPORT void set_delete_flag_for_ip_in_localdb(yfw_map_ctx ctx, const std::uint32_t* address,
                                                   std::uint32_t /*bits*/) {
    AddressTable* const table = table_of(ctx);
    if (ifip_local_db_entry* entry = table != nullptr ? table->find_secondary(*address) : nullptr) {
        entry->delete_mark = true;
    }
}

YMAP_EXPORT bool is_primary(yfw_map_ctx ctx, const std::uint32_t* address, std::uint32_t bits) {
    AddressTable* const table = table_of(ctx);
    return table != nullptr && ipv4_compare_prefix(address, bits, &table->current_primary().address, ZQ_IPV4_BITS);
}

YMAP_EXPORT std::uint32_t get_secondary_addr_index_to_promote(yfw_map_ctx ctx) {
    AddressTable* const table = table_of(ctx);
    if (table == nullptr) return kNoSecondary;
    const std::span<ifip_local_db_entry> secondaries = secondaries_of(*table);
    for (std::uint32_t index = 0; index < secondaries.size(); ++index) {
        if (secondaries[index].address != 0 && !secondaries[index].delete_mark) return index;
    }
    return kNoSecondary;
}

}  // namespace ifip
