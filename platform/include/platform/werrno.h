/* Result codes, and what every header of the platform interface needs. */
#pragma once

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

/* The interface is plain C, and the one part of a host that a plug-in can see. */
#ifdef __cplusplus
#define PLATFORM_BEGIN \
    extern "C" {       \
    _Pragma("GCC visibility push(default)")
#define PLATFORM_END              \
    _Pragma("GCC visibility pop") \
    }
#else
#define PLATFORM_BEGIN _Pragma("GCC visibility push(default)")
#define PLATFORM_END _Pragma("GCC visibility pop")
#endif

PLATFORM_BEGIN

/* 0 is success. */
typedef uint32_t werrno;

#define YFW_MAP_ERR_NO_SUBTREE 0xaaf29e00U
#define YFW_MAP_ERR_INVALID_ARGS 0xaaf2a000U
#define YFW_MAP_ERR_NOT_FOUND 0xaaf2a200U /* a host's own choice: no plug-in may test for it */
#define YFW_MAP_ERR_UNSUPPORTED_NODE 0xaaf2ee00U
#define YFW_MAP_ERR_LIST_KEY 0xaaf2f000U
#define YFW_MAP_ERR_KEY_DELETE 0xaaf2f200U
#define YFW_MAP_ERR_VALUE_CHECK 0xaaf2f400U
#define YFW_MAP_SKIP_ENTRY 0xaaf2f600U
#define YFW_MAP_ERR_FOREIGN_AUGMENT 0xaaf2f800U

#define IFIP_ERR_SYSDB_LIB_MISSING 0x8081c200U
#define IFIP_ERR_DATALIST_END 0x409f1600U

/* Plain system error numbers, which clients already know in these meanings. */
#define IFIP_ERR_NO_MEMORY 12U
#define IFIP_RC_BAD_PREFIX_LEN 16U
#define IFIP_RC_NO_ADDR_RECORD 22U
#define IFIP_ERR_TLV2ADDR 67U

/* Never null. */
const char* werr_strerror(werrno code);

PLATFORM_END
