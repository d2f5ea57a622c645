// Error and trace lines. With logging off, nothing is formatted and no argument is evaluated.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/logging.h"

namespace ifip {

// Who is speaking: a context, and the function name that the lightweight trace shows.
class Logger {
  public:
    Logger(yfw_map_ctx ctx, const char* name) : ctx_(ctx), name_(name) {
        if (ctx == nullptr) fail_context_assertion(name);
    }

    yfw_map_ctx ctx() const { return ctx_; }
    const char* name() const { return name_; }

    void trace_start() const;
    void trace_end() const;
    void write_lightweight(const char* format, ...) const __attribute__((format(printf, 2, 3)));

  private:
    [[noreturn]] static void fail_context_assertion(const char* name);

    yfw_map_ctx ctx_;
    const char* name_;
};

}  // namespace ifip

// Macros, because each call site has a message id and a line number of its own.
#define YMAP_ERROR(logger, ...) YMAP_LOG(logger, YFW_LOG_LEVEL_ERROR, err_log, "ERR", __VA_ARGS__)
#define YMAP_TRACE(logger, ...) YMAP_LOG(logger, YFW_LOG_LEVEL_TRACE, trc_log, "TRC", __VA_ARGS__)

#define YMAP_LOG(logger, level, handle, label, format, ...)                                                          \
    do {                                                                                                             \
        static std::uint32_t message_id = YFW_LOG_NEW_MESSAGE_ID;                                                    \
        const ::ifip::Logger& speaker = (logger);                                                                    \
        if (yfw_debug_should_log(&speaker.ctx()->log_filter, level)) {                                               \
            _dov_dt_log_filter_adv(speaker.ctx()->handle, 0, 0, 0, 0, 0, &message_id, label ": YFW: ctx=%p," format, \
                                   static_cast<void*>(speaker.ctx()) __VA_OPT__(, ) __VA_ARGS__);                    \
        }                                                                                                            \
        if (speaker.ctx()->ltrace_on) {                                                                              \
            speaker.write_lightweight("#%u: " label ": %s:%d ctx=%p," format, ret_nc_yfw_trace_index_incr(),         \
                                      speaker.name(), __LINE__,                                                      \
                                      static_cast<void*>(speaker.ctx()) __VA_OPT__(, ) __VA_ARGS__);                 \
        }                                                                                                            \
    } while (false)
