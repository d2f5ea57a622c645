// Walks an OpenConfig request. It hands each node to its handler, and carries out what holds for every node
// alike: key checks, the two passes of a replace, subtree filters, and nodes that stand for their whole subtree.
#pragma once

#include "core/frame.h"
#include "walk/schema.h"

namespace ifip::walk::openconfig {

werrno walk(const Schema& schema, yfw_map_ctx ctx, const Node* node, Node* out);
werrno enter(const AugmentEntry& entry, yfw_map_ctx ctx, const Node* node, Node* out);

// Refuses to add what another module puts below a node, and lets it pass in every other request.
werrno parse_augments(Frame& frame);

}  // namespace ifip::walk::openconfig
