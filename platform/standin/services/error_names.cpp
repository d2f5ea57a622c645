#include "platform/bounded_strings.h"
#include "platform/interface_manager.h"
#include "platform/sysdb.h"

#define NAMED(code) \
    case code: return #code

const char* werr_strerror(werrno code) {
    switch (code) {
        case 0:
            return "success";
            NAMED(YFW_MAP_ERR_NO_SUBTREE);
            NAMED(YFW_MAP_ERR_INVALID_ARGS);
            NAMED(YFW_MAP_ERR_NOT_FOUND);
            NAMED(YFW_MAP_ERR_UNSUPPORTED_NODE);
            NAMED(YFW_MAP_ERR_LIST_KEY);
            NAMED(YFW_MAP_ERR_KEY_DELETE);
            NAMED(YFW_MAP_ERR_VALUE_CHECK);
            NAMED(YFW_MAP_SKIP_ENTRY);
            NAMED(YFW_MAP_ERR_FOREIGN_AUGMENT);
            NAMED(IFIP_ERR_SYSDB_LIB_MISSING);
            NAMED(IFIP_ERR_DATALIST_END);
            NAMED(IFIP_ERR_NO_MEMORY);
            NAMED(IFIP_RC_BAD_PREFIX_LEN);
            NAMED(IFIP_RC_NO_ADDR_RECORD);
            NAMED(IFIP_ERR_TLV2ADDR);
            NAMED(SAFEC_ERR_NULL);
            NAMED(SAFEC_ERR_ZERO_LEN);
            NAMED(SAFEC_ERR_MAX_LEN);
            NAMED(SAFEC_ERR_NO_SPACE);
            NAMED(IMC_ERR_UNKNOWN_INTERFACE);
            NAMED(IMC_ERR_NO_ATTRIBUTE);
            NAMED(SYSDB_ERR_NO_ENTRY);
            NAMED(SYSDB_ERR_NO_DATA);
            NAMED(SYSDB_ERR_NOT_FOUND);
        default: return "unknown error";
    }
}
