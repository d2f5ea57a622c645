// Tells the plug-in's work from the host's, though the two call each other all the time.
//
// Time: a profiling timer samples the stack. A sample belongs to whichever of the two is innermost, so each is
// charged for the library functions that it calls.
// Allocations: this program replaces the allocation functions, and counts the calls that come from the plug-in.
// What the host allocates on its behalf, such as the nodes of the output, is the host's.
#pragma once

#include <cstddef>

#include "standin/plugin.h"

namespace bench {

struct PluginUsage {
    std::size_t samples = 0;
    std::size_t plugin_samples = 0;
    std::size_t allocations = 0;
};

// Adds to `usage` for as long as it lives. One at a time.
class PluginMeter {
  public:
    PluginMeter(const standin::Plugin& plugin, PluginUsage& usage);
    PluginMeter(const PluginMeter&) = delete;
    PluginMeter& operator=(const PluginMeter&) = delete;
    ~PluginMeter();
};

}  // namespace bench
