// What the framework would turn away before any plug-in saw it. Both throw InputError.
#pragma once

#include "standin/device/device.h"

namespace standin {

// Each returns the document's `interfaces`, which is null in an empty envelope. With `refuses_repeats`, a node that
// stands twice among its siblings below `ipv4` or `ipv6` is turned away too.
Node* check_edit(Tree& request, const Device& device, bool refuses_repeats);
Node* check_filter(Tree& filter);

}  // namespace standin
