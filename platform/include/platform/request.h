/* A request, and the context that every handler gets. The framework owns all of it. */
#pragma once

#include "platform/datatree.h"

PLATFORM_BEGIN

typedef uint32_t yfw_map_request_kind;
#define YFW_MAP_REQ_READ_CONFIG 0U
#define YFW_MAP_REQ_EDIT_1 1U
#define YFW_MAP_REQ_EDIT_8 8U /* an edit that starts from nothing: the device's addresses do not count */
#define YFW_MAP_REQ_READ_ALL 10U
#define YFW_MAP_REQ_EDIT_15 15U

#define YFW_MAP_OPTIONS_NO_CONFIG 2
#define YFW_MAP_OPTIONS_HAVE_SELECTOR 0x02U
#define YFW_MAP_REQ_HAVE_OPTIONS 0x8000U

typedef struct yfw_map_request_options {
    uint8_t presence;
    struct {
        uint8_t presence;
        widl_yfw_datatree node;
    } first;
    int32_t yfw_map_options_selector;
    struct {
        uint8_t presence;
    } third;
} yfw_map_request_options;

typedef struct yfw_map_request {
    yfw_map_request_kind kind;
    uint16_t presence;
    yfw_map_request_options options;
} yfw_map_request;

/* pass_flags. A host that has removed a subinterface earlier in the request, and then other things, sets
 * YFW_MAP_WALK_REPLACE_PASS2 for each entry it calls for that subinterface: the live state is out of date. */
#define YFW_MAP_WALK_REPLACE_PASS1 0x040U
#define YFW_MAP_WALK_REPLACE_PASS2 0x080U
#define YFW_MAP_WALK_XPATH_ERROR_MARK 0x100U

/* filter_bits */
#define YFW_MAP_FILTER_SELECT_SUBTREE 0x01U
#define YFW_MAP_FILTER_SELECTION_LEAF 0x02U
#define YFW_MAP_FILTER_MATCH_LEAF 0x04U
#define YFW_MAP_FILTER_MATCH_SEEN 0x10000U

/* list_delete_mode */
#define YFW_MAP_LIST_DELETE_NONE 0U
#define YFW_MAP_LIST_DELETE_ALL 1U
#define YFW_MAP_LIST_DELETE_BY_KEY 2U

typedef struct yfw_map_request_ctx {
    yfw_map_request* request;
    char* error_tag;         /* from yfw_strdup */
    char* client_error_text; /* from yfw_strdup */
    uint32_t pass_flags;
    uint32_t filter_bits;
    uint32_t whole_subtree_flag;
    uint32_t list_delete_mode;
    uint8_t output_list_depth;
    widl_yfw_datatree* output_anchor;
    const char* current_ifname;      /* never null; empty for all interfaces */
    const char* current_subif_index; /* never null */
    widl_yfw_edit_oper current_addr_edit_oper;
    void* common_data_ptr; /* the plug-in's, from calloc; the host frees it when the request ends */
} yfw_map_request_ctx;

typedef struct yfw_map_log_filter {
    uint32_t levels;
} yfw_map_log_filter;

typedef struct yfw_log yfw_log;

typedef struct yfw_map_context {
    yfw_map_request_ctx* request_ctx;
    yfw_map_log_filter log_filter;
    yfw_log* err_log;
    yfw_log* trc_log;
    yfw_log* ltrace_handle;
    bool ltrace_on;
    widl_yfw_edit_oper current_list_edit_oper;
    void* vrrp_db_ptr; /* the plug-in's, from calloc; the host frees it when the request ends */
} yfw_map_context;

typedef yfw_map_context* yfw_map_ctx;

static inline yfw_map_request_kind yfw_request_get_kind(const yfw_map_request* request) { return request->kind; }

/* A record counts as set when any presence bit in it, or in a record nested in it, is. */
static inline bool yfw_request_options_is_set(const yfw_map_request_options* options) {
    const widl_yfw_datatree* node = &options->first.node;
    return (options->presence | options->first.presence | options->third.presence | node->presence[0] |
            node->presence[1] | node->walk_info.presence | node->annotation.presence |
            node->annotation.nested_presence[0] | node->annotation.nested_presence[1]) != 0;
}

static inline bool yfw_request_options_present(const yfw_map_request* request) {
    return (request->presence & YFW_MAP_REQ_HAVE_OPTIONS) != 0 || yfw_request_options_is_set(&request->options);
}

static inline int32_t yfw_request_options_get_selector(const yfw_map_request_options* options) {
    return options->yfw_map_options_selector;
}

PLATFORM_END
