/* The debug logs and the lightweight trace. */
#pragma once

#include "platform/request.h"

PLATFORM_BEGIN

#define YFW_LOG_LEVEL_ERROR 0U
#define YFW_LOG_LEVEL_TRACE 3U

/* What a call site's message id holds until the log has seen it. */
#define YFW_LOG_NEW_MESSAGE_ID 0xffffffffU

#define YFW_LTRACE_FLAGS 0x10101000000ULL
#define YFW_LTRACE_LINE_SIZE 250

bool yfw_debug_should_log(const yfw_map_log_filter* filter, uint32_t level);

/* The five option words are always 0. */
void _dov_dt_log_filter_adv(yfw_log* log, int option1, int option2, int option3, int option4, int option5,
                            uint32_t* message_id, const char* format, ...) __attribute__((format(printf, 8, 9)));

uint32_t ret_nc_yfw_trace_index_incr(void);
void _lstrace(yfw_log* trace, uint64_t flags, const char* line);

PLATFORM_END
