// Copies into fixed buffers. What does not fit is logged and refused, never cut.
#pragma once

#include <span>

#include "core/log.h"

namespace ifip {

// The default argument is evaluated at the call, so the report names the caller's line.
werrno copy_text(const Logger& logger, std::span<char> buffer, const char* text, int line = __builtin_LINE());
werrno append_text(const Logger& logger, std::span<char> buffer, const char* text, int line = __builtin_LINE());

}  // namespace ifip
