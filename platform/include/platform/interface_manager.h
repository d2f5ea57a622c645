/* The interface manager, and the client that turns its answers into address lists. Interface names are in
 * their internal form, with '_' for '/'. */
#pragma once

#include <assert.h>

#include "platform/ip_address.h"

PLATFORM_BEGIN

#define IMC_ERR_UNKNOWN_INTERFACE 0x409a0600U
#define IMC_ERR_NO_ATTRIBUTE 0x409a0800U

typedef struct imc_connection imc_connection;

/* The connection of the framework's own interface mapping. It is lent, never bound or released. */
extern imc_connection* yfw_ocifmgr_im_conn;

#define IMC_BIND_MODE 2U
#define IMC_CLIENT_VRRP_RECORDS 4U
#define IMC_CLIENT_ADDRESSES 10U

werrno imc_control_server_bind(const uint32_t* client, uint32_t mode, imc_connection** connection);
void imc_control_server_unbind(imc_connection** connection, uint32_t flags);
werrno imc_conn_ctx_to_connid(imc_connection* connection, uint32_t flags, uint32_t* id);

/* The calls on arrays fail as a whole with their result, and answer "no" for one element with its status. An
 * unknown interface may also show as the result IMC_ERR_UNKNOWN_INTERFACE. */
typedef struct imc_name_request {
    const char* name;
} imc_name_request;

typedef struct imc_word_result {
    uint32_t* word; /* the interface's handle, or its location */
    uint32_t* status;
} imc_word_result;

werrno imc_interface_find(imc_connection* connection, uint32_t count, const imc_name_request* requests, uint32_t flags,
                          const imc_word_result* results);
werrno imc_ifname_to_location(imc_connection* connection, uint32_t count, const imc_name_request* requests,
                              uint32_t flags, const imc_word_result* results);
werrno imc_s_interface_find(imc_connection* connection, const char* name, uint32_t flags, uint32_t* handle);
void im_internal_namestring(const char* name, char* internal_name, size_t size);

#define IMC_ATTR_IPV4_ADDRESSES 12U
#define IMC_ATTR_IPV4_SIZE 26U
#define IMC_ATTR_IPV6_ADDRESSES 19U
#define IMC_ATTR_IPV6_SIZE 82U
#define IMC_ATTR_ADDRESS_CLASS 75U

typedef struct imc_attr_request {
    uint64_t reserved;
    const uint32_t* handle;
    uint16_t attribute;
    uint16_t size;
    uint16_t attribute_class;
    uint16_t reserved_word;
} imc_attr_request;
static_assert(sizeof(imc_attr_request) == 24, "fixed layout");

typedef struct imc_tlv {
    uint32_t length;
    void* buffer; /* the caller frees it */
} imc_tlv;

typedef struct imc_attr_result {
    imc_tlv* tlv;
    uint32_t* status;
} imc_attr_result;

werrno imc_attr_query(imc_connection* connection, uint32_t count, const imc_attr_request* requests,
                      uint32_t result_count, const imc_attr_result* results);

typedef struct iparm_secondary {
    const struct iparm_secondary* next;
    uint32_t address;
    uint32_t prefix_length;
} iparm_secondary;

typedef struct iparm_ipv4_address {
    uint32_t address;
    uint32_t prefix_length;
} iparm_ipv4_address;

typedef struct iparm_ipv6_address {
    uint8_t address[ZQ_IPV6_BYTES];
    uint32_t prefix_length;
} iparm_ipv6_address;

typedef struct iparm_address_list {
    uint8_t reserved[96];
    uint16_t count; /* 0 when the list is empty */
    union {
        iparm_ipv4_address primary;
        const iparm_ipv6_address* ipv6;
    } first;
    uint64_t reserved_word;
    const iparm_secondary* secondaries;
} iparm_address_list;
static_assert(offsetof(iparm_address_list, first) == 104, "fixed layout");
static_assert(offsetof(iparm_address_list, secondaries) == 120, "fixed layout");

typedef struct event_manager event_manager;

/* Null on failure. The four option words are always 0. */
event_manager* event_manager_create(int option1, int option2, int option3, int option4);

werrno iparm_al_c_init(event_manager* events);
/* The list may point into the TLV. */
werrno iparm_al_c_tlv2addr(const void* tlv, uint32_t length, uint8_t family, iparm_address_list** list);
void iparm_al_c_free(iparm_address_list* list);

PLATFORM_END
