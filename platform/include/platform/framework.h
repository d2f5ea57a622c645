/* The services of the YANG mapping framework. All are synchronous, on the caller's thread. */
#pragma once

#include "platform/request.h"

PLATFORM_BEGIN

/* The input node is const to a handler's caller only: walkers and rules leave marks and operations on it. */
typedef werrno yfw_map_handler(yfw_map_ctx ctx, const widl_yfw_datatree* node, widl_yfw_datatree* out);
typedef werrno yfw_map_container_handler(yfw_map_ctx ctx, const widl_yfw_datatree* node, unsigned child_count,
                                         widl_yfw_datatree* out);

/* Registration */

#define YFW_MAP_REGISTRATION_TEXT_SIZE 81

typedef struct yfw_map_registration {
    char tree_name[YFW_MAP_REGISTRATION_TEXT_SIZE];
    char native_namespace[YFW_MAP_REGISTRATION_TEXT_SIZE];
    char openconfig_namespace[YFW_MAP_REGISTRATION_TEXT_SIZE];
    char native_top_tag[YFW_MAP_REGISTRATION_TEXT_SIZE];
    char openconfig_top_tag[YFW_MAP_REGISTRATION_TEXT_SIZE];
    yfw_map_handler* to_native_root;
    void* reserved[2]; /* the framework's */
    yfw_map_handler* to_openconfig_root;
    uint64_t zero;
} yfw_map_registration;
static_assert(offsetof(yfw_map_registration, to_native_root) == 408, "fixed layout");
static_assert(offsetof(yfw_map_registration, to_openconfig_root) == 432, "fixed layout");
static_assert(sizeof(yfw_map_registration) == 448, "fixed layout");

/* The framework's own walker of openconfig-interfaces, which calls the augment entries. */
yfw_map_handler ymap_oz_ocif_openconfiginterfaces_lvla_interfaces;

/* The output tree */

/* The last argument of yfw_map_datatree_add_path_flagged. */
#define YFW_MAP_PLACE_AS_GIVEN 0U
#define YFW_MAP_PLACE_IN_INTERFACE 1U /* below the interface that is being mapped */
#define YFW_MAP_PLACE_NEW_CHAIN 8U
#define YFW_MAP_PLACE_TRIMMED 32U /* below the parent, without the trim path */

/* Creates or merges every node of the path. The last one takes the value and the source's operation, where
 * given. A list in mid-path means its current entry; new_entry starts another entry or leaf-list value. */
werrno yfw_map_datatree_add_path_flagged(yfw_map_ctx ctx, widl_yfw_datatree* parent, const char* path,
                                         const char* name_space, const char* value, const widl_yfw_datatree* source,
                                         widl_yfw_datatree** added, uint32_t new_entry, uint32_t placement);

/* Asks for a leaf of a private model. The framework fills the keys in from the request. */
werrno yfw_map_add_leaf_from_xpath(yfw_map_ctx ctx, const widl_yfw_datatree* node, widl_yfw_datatree* out,
                                   const char* first_component, const char* name_space, const char* const* components,
                                   uint32_t component_count);

/* Any result but 0 means that the list has no entry with that key, and says nothing of the slot. */
werrno yfw_map_search_list(yfw_map_ctx ctx, widl_yfw_datatree* parent, widl_yfw_datatree** found, const char* list_path,
                           const char* key_value, const char* key_name, const char* name_space);
werrno yfw_map_search_or_add_list(yfw_map_ctx ctx, widl_yfw_datatree* parent, widl_yfw_datatree** entry,
                                  const char* list_path, const char* key_value, const char* key_name,
                                  const char* name_space);

/* The context's one trim path: the prefix of an absolute path that its parent, or the anchor, stands for. */
void yfw_map_copy_trim_path_list_ctx(yfw_map_ctx ctx, const char* path);
void yfw_map_free_trim_path_list_ctx(yfw_map_ctx ctx);

typedef struct yfw_map_stitch_record {
    widl_yfw_datatree* output_tree;
    uint64_t reserved_word;
    uint32_t first_word;
    uint32_t second_word;
    char reserved[300];
    char target_namespace[250];
    char target_entry_path[1000];
    char target_list_path[1000];
} yfw_map_stitch_record;
static_assert(sizeof(yfw_map_stitch_record) == 2576, "fixed layout");

/* Joins the native list entry being walked to an OpenConfig entry, until the native entry ends. */
werrno yfw_map_stitch_list_to_list(yfw_map_ctx ctx, const yfw_map_stitch_record* record);

/* The input tree */

bool yfw_map_do_these_match(const char* one, const char* other); /* false if either is null */
bool yfw_map_is_request_delete(const widl_yfw_datatree* node);   /* delete or remove, on the node itself */
bool yfw_map_is_request_add(yfw_map_ctx ctx, const widl_yfw_datatree* node);

/* Reads a leaf of the node being walked at that path. A slot that was null stays so when there is no such value,
 * whatever the result. A leaf that is being deleted may or may not show its value. */
werrno yfw_map_get_node_info(yfw_map_ctx ctx, const char* path, const char* leaf, const char** value);

/* 0 unless the entry's key differs from the leaf of the same name in its container. */
werrno yfw_map_check_oc_leafref(yfw_map_ctx ctx, const char* list_path, const char* container, const char* key,
                                const widl_yfw_datatree* entry);

/* Walk state */

#define YFW_MAP_HIER_CONTAINER 1U
#define YFW_MAP_HIER_LIST_ENTRY 2U

void yfw_map_add_to_node_hierarchy(yfw_map_ctx ctx, const widl_yfw_datatree* node, uint32_t kind);
void yfw_map_remove_from_node_hierarchy(yfw_map_ctx ctx, const widl_yfw_datatree* node);
werrno yfw_map_update_current_list_node(yfw_map_ctx ctx, const char* list_path);

/* A push that the framework records raises output_list_depth. */
void yfw_add_to_output_list_ctx(yfw_map_ctx ctx, const widl_yfw_datatree* entry, widl_yfw_datatree* out);
void yfw_remove_from_output_list_ctx(yfw_map_ctx ctx, const widl_yfw_datatree* entry, widl_yfw_datatree* out);

/* During a list handler the framework may push the instances that the request's entry stands for. */
typedef werrno yfw_map_itree_callback(yfw_map_ctx ctx, const widl_yfw_datatree* instance, widl_yfw_datatree* out,
                                      uint32_t flags);

typedef struct yfw_map_itree_entry {
    widl_yfw_datatree* instances;
    uint32_t count;
    yfw_map_itree_callback* callback;
} yfw_map_itree_entry;

uint32_t yfw_map_util_itree_stack_size(yfw_map_ctx ctx);
void yfw_map_util_itree_stack_peak(yfw_map_ctx ctx, yfw_map_itree_entry** top);
void yfw_map_util_itree_stack_push(yfw_map_ctx ctx, widl_yfw_datatree* instances, uint32_t count,
                                   yfw_map_itree_callback* callback);
void yfw_map_util_itree_stack_pop(yfw_map_ctx ctx);

/* Records the nodes being walked as the request's error path. */
void yfw_oc_error_path(yfw_map_ctx ctx);

PLATFORM_END
