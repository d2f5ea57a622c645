// The debug logs and the lightweight trace, each a stream.
#include <array>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "platform/logging.h"
#include "standin/framework/session.h"

namespace {

constexpr std::size_t kLongestLine = 1024;

// Some messages end in a line feed of their own.
void write_line(yfw_log* log, std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    *log->stream << line << '\n';
}

}  // namespace

bool yfw_debug_should_log(const yfw_map_log_filter* filter, uint32_t level) {
    return (filter->levels & (1U << level)) != 0;
}

void _dov_dt_log_filter_adv(yfw_log* log, int /*option1*/, int /*option2*/, int /*option3*/, int /*option4*/,
                            int /*option5*/, uint32_t* /*message_id*/, const char* format, ...) {
    std::array<char, kLongestLine> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    write_line(log, line.data());
}

uint32_t ret_nc_yfw_trace_index_incr() {
    static uint32_t index = 0;
    return ++index;
}

void _lstrace(yfw_log* trace, uint64_t /*flags*/, const char* line) { write_line(trace, line); }
