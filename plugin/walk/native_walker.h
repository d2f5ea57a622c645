// Walks native data. It hands each node to its handler, and writes nothing itself.
#pragma once

#include "core/frame.h"
#include "walk/schema.h"

namespace ifip::walk::native {

werrno walk(const Schema& schema, yfw_map_ctx ctx, const Node* node, Node* out);
werrno enter(const AugmentEntry& entry, yfw_map_ctx ctx, const Node* node, Node* out);

// What other modules add to a native node is none of this plug-in's business.
inline werrno parse_augments(Frame& frame) { return pass(frame); }

}  // namespace ifip::walk::native
