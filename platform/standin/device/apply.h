#pragma once

#include "standin/data/tree.h"

namespace standin {

// Applies a native edit to a device's document. Entries apply in order, deleting what is absent succeeds, and a
// container that the edit leaves empty goes.
void apply_edit(Tree& document, const Node& edit);

// The first node of a native edit that deletes what the document lacks, or null.
const Node* find_delete_of_absent(const Tree& document, const Node& edit);

}  // namespace standin
