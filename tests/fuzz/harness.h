// What the fuzzers share: the library, the devices, and what must hold after any input.
#pragma once

#include <functional>
#include <string>

#include "fuzz/choices.h"
#include "standin/host.h"

namespace fuzz {

// Loaded before the first input, or the fuzzer would not count the library's coverage.
const standin::Plugin& plugin();

standin::Device example_device(const std::string& name);
// Every kind of state, and every leaf configured.
standin::Device rich_device();

standin::RequestOptions choose_edit_options(Choices& choices);
standin::RequestOptions choose_read_options(Choices& choices);

// The request may be refused, and one of its platform calls may fail. Aborts if it leaves anything open.
void run(Choices& choices, const std::function<void()>& request);

// Calls an exported entry without the host's checks. Aborts if it leaves any state of the walk behind.
void hand_over(standin::Session& session, yfw_map_handler* entry, const standin::Node& node,
               const standin::Output& output);

}  // namespace fuzz
