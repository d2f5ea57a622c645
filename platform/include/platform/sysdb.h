/* The system database, and the node and VRF that its item names mention. */
#pragma once

#include "platform/werrno.h"

PLATFORM_BEGIN

#define SYSDB_ERR_NO_ENTRY 2U
#define SYSDB_ERR_NO_DATA 0x40828600U
#define SYSDB_ERR_NOT_FOUND 0x40818600U

#define SYSDB_TYPE_BAG 7U

#define SYSDB_BIND_DEFAULT 0U
#define SYSDB_BIND_LOOKUP 4U

typedef struct sysdb_binding sysdb_binding;
typedef struct sysdb_list sysdb_list;

/* Not every node has the client installed. No other call here may be made unless this file can be read. */
const char* sysdb_client_library_file(void);

werrno _sysdb_bind(sysdb_binding** binding, const char* path, uint32_t flags);
void _sysdb_unbind(sysdb_binding* binding);

/* The caller frees the data. */
werrno sysdb_item_get(sysdb_binding* binding, const char* name, uint32_t* type, void** data, uint32_t* length,
                      uint32_t flags);

/* The items of a directory; with a filter, only the item of that name. Names and data belong to the list. */
werrno sysdb_datalist(sysdb_binding* binding, const char* directory, const char* filter, uint32_t* count,
                      sysdb_list** list, uint32_t flags);
werrno sysdb_datalist_next(sysdb_list* list, const char** name, uint32_t* type, const void** data, uint32_t* length,
                           uint32_t* flags);
void sysdb_datalist_free(sysdb_list* list);

#define PLATFORM_NO_NODE 0xffffffffU
#define PLATFORM_NODE_NAME_SIZE 32

werrno platform_get_my_nodeid(uint32_t* node);
void nodeid_to_str_external(uint32_t node, char* name, size_t size);
uint32_t rsi_c_vrf_id_dflt(void);

PLATFORM_END
