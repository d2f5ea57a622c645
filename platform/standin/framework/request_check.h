// What the framework would turn away before any plug-in saw it. Both throw InputError.
#pragma once

#include "standin/data/tree.h"

namespace standin {

// Each returns the document's `interfaces`, which is null in an empty envelope.
Node* check_edit(Tree& request);
Node* check_filter(Tree& filter);

}  // namespace standin
