// What the framework would turn away before any plug-in saw it. Both throw InputError.
#pragma once

#include "standin/device/device.h"

namespace standin {

// Each returns the document's `interfaces`, which is null in an empty envelope.
Node* check_edit(Tree& request, const Device& device);
Node* check_filter(Tree& filter);

}  // namespace standin
