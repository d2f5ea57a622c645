// Operational data is kept per node of the router.
#pragma once

#include <array>
#include <optional>

#include "core/interface_name.h"
#include "platform/sysdb.h"

namespace ifip::live {

using NodeName = std::array<char, PLATFORM_NODE_NAME_SIZE>;

werrno find_local_node(const Logger& logger, std::uint32_t& node);

// The node whose data a read of the interface needs; none stands for every node. An unknown interface has no
// data anywhere, so asking the local node is enough.
std::optional<NodeName> select_node(const Logger& logger, const FullName& name, const char* trace_label);

}  // namespace ifip::live
