#include "live/address_query.h"

#include <utility>

#include "core/interface_name.h"

namespace ifip::live {
namespace {

using Outcome = AddressQuery::Outcome;

Answer query_attribute(imc_connection* connection, const HandleSlot& handle, int family, imc_tlv& tlv) {
    const imc_attr_request ipv4{0, &handle.word, IMC_ATTR_IPV4_ADDRESSES, IMC_ATTR_IPV4_SIZE, IMC_ATTR_ADDRESS_CLASS,
                                0};
    const imc_attr_request ipv6{0, &handle.word, IMC_ATTR_IPV6_ADDRESSES, IMC_ATTR_IPV6_SIZE, IMC_ATTR_ADDRESS_CLASS,
                                0};
    Answer answer;
    const imc_attr_result result{&tlv, &answer.status};
    answer.result = imc_attr_query(connection, 1, family == ZQ_AF_INET6 ? &ipv6 : &ipv4, 1, &result);
    return answer;
}

AddressQuery convert(const Logger& logger, TlvBuffer buffer, std::uint32_t length, int family) {
    iparm_address_list* list = nullptr;
    const werrno result = iparm_al_c_tlv2addr(buffer.get(), length, static_cast<std::uint8_t>(family), &list);
    AddressQuery query{Outcome::listed, 0, {list, {}}, std::move(buffer)};
    if (result == 0) return query;
    trace_conversion_failure(logger, result);
    return {Outcome::conversion_failed, IFIP_ERR_TLV2ADDR};
}

}  // namespace

bool AddressClient::create_event_manager() {
    if (events_ == nullptr) events_ = event_manager_create(0, 0, 0, 0);
    return events_ != nullptr;
}

werrno AddressClient::initialise() {
    const werrno result = iparm_al_c_init(events_);
    ready_ = result == 0 && events_ != nullptr;
    return result;
}

ScopedConnection::~ScopedConnection() {
    if (connection_ != nullptr) imc_control_server_unbind(&connection_, 0);
    connection_ = nullptr;
}

werrno bind_connection(imc_connection*& connection, std::uint32_t client) {
    return imc_control_server_bind(&client, IMC_BIND_MODE, &connection);
}

werrno check_connection(imc_connection* connection) {
    std::uint32_t id = 0;
    return imc_conn_ctx_to_connid(connection, 0, &id);
}

Answer find_interface(imc_connection* connection, const char* internal_name, HandleSlot& handle) {
    Answer answer;
    const imc_name_request request{internal_name};
    const imc_word_result result{&handle.word, &answer.status};
    answer.result = imc_interface_find(connection, 1, &request, 0, &result);
    return answer;
}

AddressQuery query_addresses(const Logger& logger, imc_connection* connection, const char* name, int family) {
    const InternalName internal_name(name);
    if (internal_name.get() == nullptr) return {Outcome::query_failed, IFIP_ERR_NO_MEMORY};

    HandleSlot handle;
    if (const Answer found = find_interface(connection, internal_name.get(), handle); !found.is_yes()) {
        trace_not_found(logger, "IP-MAP", name, found);
        return {found.is_no() ? Outcome::unknown_interface : Outcome::query_failed, found.result};
    }

    imc_tlv tlv{};
    const Answer answer = query_attribute(connection, handle, family, tlv);
    TlvBuffer buffer(tlv.buffer);
    if (answer.result != 0) {
        YMAP_TRACE(logger, "IP-MAP: imc_attr_query failed : %s for interface %s (IP Address not found)",
                   werr_strerror(answer.result), name);
        return {Outcome::query_failed, answer.result};
    }
    if (answer.status != 0) {
        YMAP_TRACE(logger, "IP-MAP: imc_attr_query: status failed : %s for interface %s (IP Address not found)",
                   werr_strerror(answer.status), name);
        return {Outcome::no_attribute, answer.status};
    }
    return convert(logger, std::move(buffer), tlv.length, family);
}

void trace_not_found(const Logger& logger, const char* label, const char* name, Answer answer) {
    YMAP_TRACE(logger, "%s: Interface name %s not found,rc = %s, due to error %s\n", label, name,
               werr_strerror(answer.result), werr_strerror(answer.status));
}

void trace_conversion_failure(const Logger& logger, werrno code) {
    YMAP_TRACE(logger, "IP-MAP: TLV2ADDR failed with error : %s\n", werr_strerror(code));
}

void trace_source_address(const Logger& logger, const char* name, const char* address, std::uint32_t prefix_length) {
    YMAP_TRACE(logger, "IP-MAP: Source address for interface %s is %s/%d\n", name, address,
               static_cast<int>(prefix_length));
}

}  // namespace ifip::live
