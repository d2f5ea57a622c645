#pragma once

#include <atomic>

namespace test {

// The signal that the program raises as soon as it has made a file that nobody else had, as a Ctrl-C may land just
// then; none while it is 0.
extern std::atomic<int> signal_on_create;

}  // namespace test
