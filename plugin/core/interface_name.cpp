/*
 * Builds interface names from the request, splits them at the dot and rewrites them with
 * underscores for internal use.
 */
#include "core/interface_name.h"

#include <algorithm>
#include <cstring>

#include "core/bounded_copy.h"

// Works in place, so "eth1/2" becomes "eth1_2"; the result is null in every case and carries no
// information.
char* yfw_convert_ifname_to_internal_name(char* name) {
    if (name != nullptr) std::replace(name, name + std::strlen(name), '/', '_');
    return nullptr;
}

void convert_to_internal_ifname(yfw_map_ctx ctx, char* destination, const char* source) {
    if (destination == nullptr || source == nullptr) return;
    if (ifip::copy_text(ifip::Logger(ctx, __func__), {destination, ifip::kInterfaceNameSize}, source) != 0) return;
    // Writes one past the size given to the copy, so destination needs kInterfaceNameSize + 1
    // bytes.
    destination[ifip::kInterfaceNameSize] = '\0';
    yfw_convert_ifname_to_internal_name(destination);
}

namespace ifip {
namespace {

bool starts_with_name(const char* full_name) { return *full_name != '\0' && *full_name != '.'; }

}  // namespace

werrno build_full_name(const Logger& logger, FullName& name) {
    const yfw_map_request_ctx& request = *logger.ctx()->request_ctx;
    if (const werrno failure = copy_text(logger, name, request.current_ifname)) return failure;
    if (Text(request.current_subif_index).is_blank()) return 0;

    // Reading a bad index as 0 would send the edit to the main interface.
    const auto index = parse_number(request.current_subif_index);
    if (!index) return YFW_MAP_ERR_LIST_KEY;
    // Index 0 is the main interface, whose name takes no suffix; 20 would add ".20".
    if (*index == 0) return 0;
    if (const werrno failure = append_text(logger, name, ".")) return failure;
    return append_text(logger, name, DecimalText(*index).get());
}

// For "eth1.20" with dot 4, the interface is "eth1" and index_ points at "20". An empty name or
// one that starts with a dot gives "0" and no index, and "eth1." leaves the index unset.
SplitName::SplitName(const char* full_name, std::size_t dot)
    : interface_(starts_with_name(full_name) ? full_name : "0", starts_with_name(full_name) ? dot : 1) {
    if (starts_with_name(full_name) && dot != std::string_view::npos && full_name[dot + 1] != '\0') {
        index_ = &full_name[dot + 1];
    }
}

}  // namespace ifip
