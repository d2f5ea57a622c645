#include "live/node_name.h"

#include "core/bounded_copy.h"
#include "live/address_query.h"

namespace ifip::live {
namespace {

werrno copy_node_name(const Logger& logger, std::uint32_t node, char* buffer) {
    NodeName name{};
    nodeid_to_str_external(node, name.data(), name.size());
    return copy_text(logger, {buffer, name.size()}, name.data());
}

}  // namespace

werrno find_local_node(const Logger& logger, std::uint32_t& node) {
    node = PLATFORM_NO_NODE;
    const werrno result = platform_get_my_nodeid(&node);
    if (result != 0) YMAP_ERROR(logger, "\nNo Node id found.");
    return result;
}

// The local node's name, into 32 bytes. They stay as they are when the node has no id.
YMAP_EXPORT werrno get_node_info_for_invalid_interface(yfw_map_ctx ctx, char* node_name) {
    const Logger logger(ctx, __func__);
    std::uint32_t node = 0;
    return find_local_node(logger, node) == 0 ? copy_node_name(logger, node, node_name) : 0;
}

// The name of the node that hosts an interface, into 32 bytes.
YMAP_EXPORT werrno get_node_info(yfw_map_ctx ctx, char* node_name, const char* interface_name) {
    const Logger logger(ctx, __func__);
    FullName name{};
    if (const werrno failure = copy_text(logger, name, interface_name)) return failure;
    FullName internal_name{};
    im_internal_namestring(name.data(), internal_name.data(), internal_name.size());
    YMAP_TRACE(logger, "KTV IFname is:%s\n", internal_name.data());

    std::uint32_t location = PLATFORM_NO_NODE;
    std::uint32_t status = 0;
    const imc_name_request request{internal_name.data()};
    const imc_word_result answer{&location, &status};
    const werrno result = imc_ifname_to_location(yfw_ocifmgr_im_conn, 1, &request, 0, &answer);
    YMAP_TRACE(logger, "KTV result is:%d\n", static_cast<int>(location));

    const werrno copy_failure = copy_node_name(logger, location, node_name);
    return copy_failure != 0 ? copy_failure : result;
}

std::optional<NodeName> select_node(const Logger& logger, const FullName& name, const char* trace_label) {
    if (name.front() == '\0') return std::nullopt;
    HandleSlot handle;
    const Answer found = find_interface(yfw_ocifmgr_im_conn, InternalName(name.data()).get(), handle);
    if (found.is_yes()) return std::nullopt;

    trace_not_found(logger, trace_label, name.data(), found);
    NodeName node{};
    get_node_info_for_invalid_interface(logger.ctx(), node.data());
    return node;
}

}  // namespace ifip::live
