// The assertion on the context is part of the library's behaviour, however it is built.
#undef NDEBUG

#include "core/log.h"

#include <array>
#include <cassert>
#include <cstdarg>
#include <cstdio>

namespace ifip {

// `assert` would name this function, and not the walker or handler that was called without a context.
void Logger::fail_context_assertion(const char* name) { __assert_fail("NULL != ctx", __FILE__, __LINE__, name); }

void Logger::trace_start() const { YMAP_TRACE(*this, "Start"); }

void Logger::trace_end() const { YMAP_TRACE(*this, "End"); }

void Logger::write_lightweight(const char* format, ...) const {
    std::array<char, YFW_LTRACE_LINE_SIZE> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    _lstrace(ctx_->ltrace_handle, YFW_LTRACE_FLAGS, line.data());
}

}  // namespace ifip
