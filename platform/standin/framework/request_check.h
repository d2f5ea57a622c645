// What the framework would turn away before any plug-in saw it. Both throw InputError.
#pragma once

#include "standin/device/device.h"

namespace standin {

// Each returns the document's `interfaces`, which is null in an empty envelope, and hands a subinterface's index on as
// the number it is. With `refuses_repeats`, a node of the plug-in's models that stands twice among its siblings below
// `ipv4` or `ipv6` is turned away too, and a VRRP group's id goes on as the number it is. Without it, the plug-in gets
// ids as they were written, and takes repeats in turn.
Node* check_edit(Tree& request, const Device& device, bool refuses_repeats);
Node* check_filter(Tree& filter);

}  // namespace standin
