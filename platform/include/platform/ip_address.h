/* IP address utilities. IPv4 addresses are in network byte order. A text that is returned lasts until the
 * next call of the same function. */
#pragma once

#include "platform/werrno.h"

PLATFORM_BEGIN

#define ZQ_AF_INET 2
#define ZQ_AF_INET6 10

#define ZQ_IPV4_BITS 32U
#define ZQ_IPV4_TEXT_SIZE 16
#define ZQ_IPV6_TEXT_SIZE 46
#define ZQ_IPV6_BYTES 16

typedef struct ip_addr {
    uint8_t family;
    uint8_t length;
    uint8_t bytes[ZQ_IPV6_BYTES];
} ip_addr;

/* True when the text is an address. */
bool zq_inet_aton(const char* text, uint32_t* address);
bool zq_inet_pton(int family, const char* text, void* address);
bool hex_string2ip_addr(const char* hex_digits, ip_addr* address);

const char* zq_inet_ntoa(uint32_t address);
const char* inet_ntoa_r(uint32_t address);
const char* zq_inet_ntop(int family, const void* address, char* text, size_t size);
const char* ip_addr_string(const ip_addr* address);

/* True when the prefixes are equal. */
bool ipv4_compare_prefix(const uint32_t* one, uint32_t one_length, const uint32_t* other, uint32_t other_length);
uint32_t ipv4_mask2prefixlen(uint32_t netmask);

PLATFORM_END
