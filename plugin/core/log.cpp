#include "core/log.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace ifip {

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
