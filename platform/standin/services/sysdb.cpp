// The SysDB client, and node identity.
#include "platform/sysdb.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "standin/framework/session.h"
#include "standin/probe.h"

using standin::intercept;
using standin::observe;
using standin::open_resources;
using standin::SysdbDirectory;
using standin::SysdbItem;

struct sysdb_binding {
    const standin::SysdbDirectories& directories;

    // The items of a directory, or the one with that name.
    std::span<const SysdbItem> find(const std::string& directory, const std::string& name) const {
        const auto found = directories.find(directory);
        if (found == directories.end()) return {};
        const SysdbDirectory& contents = found->second;
        if (name.empty()) return contents.items;
        const auto position = contents.positions.find(name);
        if (position == contents.positions.end()) return {};
        return {&contents.items[position->second], 1};
    }

    // A router may list more than the filter names, and the plug-in must look at what it gets.
    std::span<const SysdbItem> list(const std::string& directory, const std::string& filter) const {
        if (filter.empty() || standin::other_way() != standin::OtherWay::data_list_holds_more) {
            return find(directory, filter);
        }
        const std::span<const SysdbItem> all = find(directory, "");
        const std::span<const SysdbItem> named = find(directory, filter);
        return named.empty() ? all : all.subspan(static_cast<std::size_t>(named.data() - all.data()));
    }
};

struct sysdb_list {
    std::span<const SysdbItem> remaining;
};

// The client is part of this program.
const char* sysdb_client_library_file() { return intercept(__func__) == 0 ? "/proc/self/exe" : ""; }

werrno _sysdb_bind(sysdb_binding** binding, const char* path, uint32_t flags) {
    if (const werrno failure = intercept(__func__, std::string(path) + " " + std::to_string(flags))) return failure;
    *binding = new sysdb_binding{standin::Session::current().sysdb(path)};
    ++open_resources().sysdb_bindings;
    return 0;
}

void _sysdb_unbind(sysdb_binding* binding) {
    observe(__func__);
    delete binding;
    --open_resources().sysdb_bindings;
}

werrno sysdb_item_get(sysdb_binding* binding, const char* name, uint32_t* type, void** data, uint32_t* length,
                      uint32_t /*flags*/) {
    if (const werrno failure = intercept(__func__, name)) return failure;
    const std::string path = name;
    const std::size_t last_step = path.rfind('/') + 1;
    const std::span<const SysdbItem> items = binding->find(path.substr(0, last_step), path.substr(last_step));
    if (items.empty()) return SYSDB_ERR_NO_ENTRY;

    const std::vector<std::uint8_t>& bytes = items.front().data;
    *data = std::malloc(bytes.size());
    if (*data == nullptr) return IFIP_ERR_NO_MEMORY;
    std::ranges::copy(bytes, static_cast<std::uint8_t*>(*data));
    *type = SYSDB_TYPE_BAG;
    *length = static_cast<uint32_t>(bytes.size());
    return 0;
}

werrno sysdb_datalist(sysdb_binding* binding, const char* directory, const char* filter, uint32_t* count,
                      sysdb_list** list, uint32_t /*flags*/) {
    if (const werrno failure = intercept(__func__, std::string(directory) + filter)) return failure;
    const std::span<const SysdbItem> items = binding->list(directory, filter);
    if (items.empty()) return SYSDB_ERR_NO_DATA;
    *count = static_cast<uint32_t>(items.size());
    *list = new sysdb_list{items};
    ++open_resources().sysdb_lists;
    return 0;
}

werrno sysdb_datalist_next(sysdb_list* list, const char** name, uint32_t* type, const void** data, uint32_t* length,
                           uint32_t* /*flags*/) {
    if (const werrno failure = intercept(__func__)) return failure;
    if (list->remaining.empty()) return IFIP_ERR_DATALIST_END;
    const SysdbItem& item = list->remaining.front();
    list->remaining = list->remaining.subspan(1);
    *name = item.name.c_str();
    *type = SYSDB_TYPE_BAG;
    *data = item.data.data();
    *length = static_cast<uint32_t>(item.data.size());
    return 0;
}

void sysdb_datalist_free(sysdb_list* list) {
    observe(__func__);
    delete list;
    --open_resources().sysdb_lists;
}

werrno platform_get_my_nodeid(uint32_t* node) {
    if (const werrno failure = intercept(__func__)) return failure;
    *node = standin::kLocalNode;
    return 0;
}

void nodeid_to_str_external(uint32_t node, char* name, size_t size) {
    std::snprintf(name, size, "%s", node == standin::kLocalNode ? "node0" : "unknown");
}

uint32_t rsi_c_vrf_id_dflt() { return standin::kDefaultVrf; }
