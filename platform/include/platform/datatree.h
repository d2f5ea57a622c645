/* The framework's data trees, and the accessors that everything goes through. No accessor checks its node. */
#pragma once

#include <assert.h>

#include "platform/werrno.h"

PLATFORM_BEGIN

typedef uint32_t widl_yfw_edit_oper;
#define WIDL_YFW_EDIT_OPER_MERGE 0U
#define WIDL_YFW_EDIT_OPER_REPLACE 1U
#define WIDL_YFW_EDIT_OPER_DELETE 3U
#define WIDL_YFW_EDIT_OPER_REMOVE 4U
#define WIDL_YFW_EDIT_OPER_NONE 5U

typedef uint32_t yfw_map_node_kind;
#define YFW_MAP_NODE_LEAF 1U
#define YFW_MAP_NODE_LEAF_LIST 2U
#define YFW_MAP_NODE_CONTAINER 3U
#define YFW_MAP_NODE_LIST 4U
#define YFW_MAP_NODE_CONTENT_MATCH 6U

/* Every record of the framework has a presence bit per member, the members named here or not. */
#define YFW_DT_HAVE_VALUE 0x02U     /* first presence byte */
#define YFW_DT_HAVE_EDIT_OPER 0x10U /* first presence byte */
#define YFW_DT_HAVE_CHILDREN 0x40U  /* first presence byte */
#define YFW_DT_HAVE_KEY_MARK 0x02U  /* second presence byte */
#define YFW_DT_HAVE_ENUM 0x08U      /* second presence byte */
#define YFW_DT_HAVE_NODE_KIND 0x04U /* presence byte of the walk info */

#define YFW_DT_ENUM_XPATH_ERROR 5

typedef struct yfw_map_walk_info {
    uint8_t presence;
    yfw_map_node_kind node_kind;
} yfw_map_walk_info;

/* A record with two nested ones, of which a plug-in sees only whether anything in them is set. */
typedef struct yfw_node_annotation {
    uint8_t presence;
    uint8_t nested_presence[2];
} yfw_node_annotation;

typedef struct widl_yfw_datatree widl_yfw_datatree;

/* The host's own bookkeeping. A plug-in never reads it. */
typedef struct yfw_host_links {
    widl_yfw_datatree* parent;
    widl_yfw_datatree* first_child;
    widl_yfw_datatree* last_child;
    widl_yfw_datatree* previous;
    widl_yfw_datatree* next;
    widl_yfw_datatree* current_entry;
    uint32_t source_line;
} yfw_host_links;

struct widl_yfw_datatree {
    const char* tag;
    uint8_t presence[2];
    uint8_t key_mark;
    yfw_node_annotation annotation;
    const char* value;
    const char* name_space;
    widl_yfw_datatree* children; /* contiguous; in input trees only */
    uint32_t child_count;
    widl_yfw_edit_oper edit_oper;
    yfw_map_walk_info walk_info;
    int32_t node_enum;
    yfw_host_links host;
    uint8_t reserved[80];
};
static_assert(offsetof(widl_yfw_datatree, tag) == 0, "fixed layout");
static_assert(sizeof(widl_yfw_datatree) == 200, "children are addressed with this stride");

static inline const char* yfw_datatree_get_tag(const widl_yfw_datatree* node) { return node->tag; }
static inline const char* yfw_datatree_get_value(const widl_yfw_datatree* node) { return node->value; }
static inline const char* yfw_datatree_get_namespace(const widl_yfw_datatree* node) { return node->name_space; }

static inline bool yfw_datatree_has_value(const widl_yfw_datatree* node) {
    return (node->presence[0] & YFW_DT_HAVE_VALUE) != 0;
}

static inline void yfw_datatree_clear_value(widl_yfw_datatree* node) {
    node->value = NULL;
    node->presence[0] &= UINT8_MAX ^ YFW_DT_HAVE_VALUE;
}

static inline bool yfw_datatree_has_edit_oper(const widl_yfw_datatree* node) {
    return (node->presence[0] & YFW_DT_HAVE_EDIT_OPER) != 0;
}

static inline widl_yfw_edit_oper yfw_datatree_get_edit_oper(const widl_yfw_datatree* node) { return node->edit_oper; }

static inline void yfw_datatree_set_edit_oper(widl_yfw_datatree* node, widl_yfw_edit_oper operation) {
    node->edit_oper = operation;
    node->presence[0] |= YFW_DT_HAVE_EDIT_OPER;
}

static inline bool yfw_datatree_has_subtrees(const widl_yfw_datatree* node) {
    return (node->presence[0] & YFW_DT_HAVE_CHILDREN) != 0;
}

/* Returns the child count, and stores the array if there is a slot for it. */
static inline uint32_t yfw_datatree_get_subtrees(const widl_yfw_datatree* node, widl_yfw_datatree** array) {
    if (array) *array = node->children;
    return node->child_count;
}

static inline void yfw_datatree_set_subtrees(widl_yfw_datatree* node, widl_yfw_datatree* array, uint32_t count) {
    node->children = array;
    node->child_count = count;
    node->presence[0] |= YFW_DT_HAVE_CHILDREN;
}

static inline void yfw_datatree_clear_subtrees(widl_yfw_datatree* node) {
    node->children = NULL;
    node->child_count = 0;
    node->presence[0] &= UINT8_MAX ^ YFW_DT_HAVE_CHILDREN;
}

static inline void yfw_datatree_reset_subtrees(widl_yfw_datatree* node) { yfw_datatree_clear_subtrees(node); }

static inline yfw_map_walk_info* yfw_datatree_get_walk_info(widl_yfw_datatree* node) { return &node->walk_info; }

static inline void yfw_walk_info_set_node_kind(yfw_map_walk_info* info, yfw_map_node_kind kind) {
    info->node_kind = kind;
    info->presence |= YFW_DT_HAVE_NODE_KIND;
}

static inline void yfw_datatree_set_key_mark(widl_yfw_datatree* node) {
    node->key_mark = 1;
    node->presence[1] |= YFW_DT_HAVE_KEY_MARK;
}

static inline bool yfw_datatree_has_node_enum(const widl_yfw_datatree* node) {
    return (node->presence[1] & YFW_DT_HAVE_ENUM) != 0;
}

static inline int32_t yfw_datatree_get_node_enum(const widl_yfw_datatree* node) { return node->node_enum; }

PLATFORM_END
