// The interface manager knows each `interface-configuration` entry and its addresses. Its answer is an array of
// the address records that the address list is made of.
#include "platform/interface_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "standin/device/leaf_values.h"
#include "standin/framework/session.h"
#include "standin/probe.h"

struct imc_connection {};
struct event_manager {};

namespace standin {
namespace {

imc_connection the_connection;
event_manager the_event_manager;

struct AddressList : iparm_address_list {
    std::vector<iparm_secondary> secondary_storage;
    std::vector<iparm_ipv6_address> ipv6_storage;
};

// An address without a netmask stands for itself alone.
std::optional<iparm_ipv4_address> ipv4_address_in(const Node* entry) {
    const std::optional<std::uint32_t> address = ipv4_in(entry, "address");
    if (!address) return std::nullopt;
    const std::optional<std::uint32_t> netmask = ipv4_in(entry, "netmask");
    return iparm_ipv4_address{*address, netmask ? ipv4_mask2prefixlen(*netmask) : ZQ_IPV4_BITS};
}

// The primary comes first; it is all zero when there are only secondaries.
std::vector<iparm_ipv4_address> ipv4_addresses_of(Node* configuration) {
    const Node* const addresses = descend(configuration, "ipv4-network/addresses");
    const std::optional<iparm_ipv4_address> primary = ipv4_address_in(find_child(addresses, "primary"));
    std::vector<iparm_ipv4_address> all{primary.value_or(iparm_ipv4_address{})};
    for (const Node& entry : Children(find_child(addresses, "secondaries"))) {
        if (const auto secondary = ipv4_address_in(&entry)) all.push_back(*secondary);
    }
    if (!primary && all.size() == 1) all.clear();
    return all;
}

std::vector<iparm_ipv6_address> ipv6_addresses_of(Node* configuration) {
    std::vector<iparm_ipv6_address> all;
    for (const Node& entry : Children(descend(configuration, "ipv6-network/addresses/regular-addresses"))) {
        iparm_ipv6_address address{};
        address.prefix_length = static_cast<std::uint32_t>(number_in(&entry, "prefix-length"));
        if (zq_inet_pton(ZQ_AF_INET6, text_in(&entry, "address"), address.address)) all.push_back(address);
    }
    return all;
}

template <typename Address>
werrno encode(const std::vector<Address>& addresses, imc_tlv& tlv) {
    if (addresses.empty()) return 0;
    tlv.length = static_cast<std::uint32_t>(addresses.size() * sizeof(Address));
    tlv.buffer = std::malloc(tlv.length);
    if (tlv.buffer == nullptr) return IFIP_ERR_NO_MEMORY;
    std::memcpy(tlv.buffer, addresses.data(), tlv.length);
    return 0;
}

template <typename Address>
std::span<const Address> decode(const void* tlv, std::uint32_t length, AddressList& list) {
    const std::size_t count = length / sizeof(Address);
    list.count = static_cast<std::uint16_t>(std::min<std::size_t>(count, std::numeric_limits<std::uint16_t>::max()));
    return {static_cast<const Address*>(tlv), count};
}

void fill_ipv4(std::span<const iparm_ipv4_address> addresses, AddressList& list) {
    if (addresses.empty()) return;
    list.first.primary = addresses.front();
    list.secondary_storage.resize(addresses.size() - 1);
    for (std::size_t index = addresses.size() - 1; index > 0; --index) {
        list.secondary_storage[index - 1] = {list.secondaries, addresses[index].address,
                                             addresses[index].prefix_length};
        list.secondaries = &list.secondary_storage[index - 1];
    }
}

void fill_ipv6(std::span<const iparm_ipv6_address> addresses, AddressList& list) {
    list.ipv6_storage.assign(addresses.begin(), addresses.end());
    const bool points_into_tlv = other_way() == OtherWay::address_list_points_into_its_tlv;
    list.first.ipv6 = points_into_tlv ? addresses.data() : list.ipv6_storage.data();
}

std::optional<std::uint32_t> handle_of(const char* name) { return Session::current().device().handle_of(name); }

}  // namespace
}  // namespace standin

using standin::intercept;
using standin::observe;
using standin::open_resources;

imc_connection* yfw_ocifmgr_im_conn = &standin::the_connection;

werrno imc_control_server_bind(const uint32_t* client, uint32_t /*mode*/, imc_connection** connection) {
    if (const werrno failure = intercept(__func__, std::to_string(*client))) return failure;
    *connection = &standin::the_connection;
    ++open_resources().connections;
    return 0;
}

void imc_control_server_unbind(imc_connection** /*connection*/, uint32_t /*flags*/) {
    observe(__func__);
    --open_resources().connections;
}

werrno imc_conn_ctx_to_connid(imc_connection* /*connection*/, uint32_t /*flags*/, uint32_t* id) {
    *id = 1;
    return intercept(__func__);
}

werrno imc_interface_find(imc_connection* connection, uint32_t count, const imc_name_request* requests,
                          uint32_t /*flags*/, const imc_word_result* results) {
    if (connection == nullptr || count != 1) return YFW_MAP_ERR_INVALID_ARGS;
    if (const werrno failure = intercept(__func__, requests->name)) return failure;
    const auto handle = standin::handle_of(requests->name);
    if (!handle && standin::other_way() == standin::OtherWay::unknown_interface_is_a_result)
        return IMC_ERR_UNKNOWN_INTERFACE;
    *results->word = handle.value_or(0);
    *results->status = handle ? 0 : IMC_ERR_UNKNOWN_INTERFACE;
    return 0;
}

werrno imc_ifname_to_location(imc_connection* /*connection*/, uint32_t /*count*/, const imc_name_request* requests,
                              uint32_t /*flags*/, const imc_word_result* results) {
    if (const werrno failure = intercept(__func__, requests->name)) return failure;
    *results->status = standin::handle_of(requests->name) ? 0 : IMC_ERR_UNKNOWN_INTERFACE;
    if (*results->status == 0) *results->word = standin::kLocalNode;
    return *results->status;
}

werrno imc_s_interface_find(imc_connection* /*connection*/, const char* name, uint32_t /*flags*/, uint32_t* handle) {
    if (const werrno failure = intercept(__func__, name)) return failure;
    *handle = standin::handle_of(name).value_or(0);
    return *handle != 0 ? 0 : IMC_ERR_UNKNOWN_INTERFACE;
}

void im_internal_namestring(const char* name, char* internal_name, size_t size) {
    std::snprintf(internal_name, size, "%s", standin::internal_name(name).c_str());
}

// Every interface has both attributes, empty or not. An interceptor can deny one with IMC_ERR_NO_ATTRIBUTE.
werrno imc_attr_query(imc_connection* /*connection*/, uint32_t /*count*/, const imc_attr_request* requests,
                      uint32_t /*result_count*/, const imc_attr_result* results) {
    const werrno failure = intercept(__func__, std::to_string(requests->attribute));
    if (failure != 0 && failure != IMC_ERR_NO_ATTRIBUTE) return failure;
    *results->status = failure;
    if (failure != 0) return 0;

    standin::Node* const configuration = standin::Session::current().device().configuration_of(*requests->handle);
    if (requests->attribute == IMC_ATTR_IPV6_ADDRESSES) {
        return standin::encode(standin::ipv6_addresses_of(configuration), *results->tlv);
    }
    return standin::encode(standin::ipv4_addresses_of(configuration), *results->tlv);
}

event_manager* event_manager_create(int /*option1*/, int /*option2*/, int /*option3*/, int /*option4*/) {
    return intercept(__func__) == 0 ? &standin::the_event_manager : nullptr;
}

werrno iparm_al_c_init(event_manager* events) {
    return events != nullptr ? intercept(__func__) : YFW_MAP_ERR_INVALID_ARGS;
}

werrno iparm_al_c_tlv2addr(const void* tlv, uint32_t length, uint8_t family, iparm_address_list** list) {
    if (const werrno failure = intercept(__func__)) return failure;
    auto made = std::make_unique<standin::AddressList>();
    if (family == ZQ_AF_INET6) {
        standin::fill_ipv6(standin::decode<iparm_ipv6_address>(tlv, length, *made), *made);
    } else {
        standin::fill_ipv4(standin::decode<iparm_ipv4_address>(tlv, length, *made), *made);
    }
    *list = made.release();
    ++open_resources().address_lists;
    return 0;
}

void iparm_al_c_free(iparm_address_list* list) {
    observe(__func__);
    delete static_cast<standin::AddressList*>(list);
    --open_resources().address_lists;
}
