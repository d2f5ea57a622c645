#pragma once

#include <cstdint>

namespace ifip {

// OpenConfig gives the advertisement interval in centiseconds, and the native timer in milliseconds.
inline constexpr std::uint64_t kMillisecondsPerCentisecond = 10;

}  // namespace ifip
