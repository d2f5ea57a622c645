#pragma once

#include "live/node_name.h"
#include "to_native/call.h"

namespace ifip::to_native {

// Asks for the entries of an operational `node` list that can hold data of the interface.
inline werrno request_node(Call& call, const Path& node, const FullName& name, const char* trace_label) {
    if (call.failure() != 0) return call.failure();
    const std::optional<live::NodeName> selected = live::select_node(call, name, trace_label);
    return call.add(node / "node-name", selected ? selected->data() : nullptr);
}

}  // namespace ifip::to_native
