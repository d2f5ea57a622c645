#pragma once

#include <atomic>

namespace test {

// The error that the program's next write fails with, once, as on a disk that is full for a moment; none while it
// is 0.
extern std::atomic<int> fail_next_write;

}  // namespace test
