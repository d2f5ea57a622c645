/*
 * Copies or appends text through bounded string calls and logs a failure in words, with the line
 * number of the caller. Both functions return the call's code unchanged, 0 for success, so the
 * caller still decides what a failure means.
 */
#include "core/bounded_copy.h"

#include "platform/bounded_strings.h"

namespace ifip {
namespace {

enum safeC_err_type { SAFEC_STRNCPY_S, SAFEC_STRNCAT_S };

void yfw_map_ifip_err_msg(yfw_map_ctx ctx, werrno code, int line, safeC_err_type type) {
    const Logger logger(ctx, __func__);
    const char* const kind = type == SAFEC_STRNCPY_S ? "STRNCPY_S" : "STRNCAT_S";
    switch (code) {
        case SAFEC_ERR_NULL: YMAP_ERROR(logger, "%s: src/dest is NULL at Line number: %d", kind, line); break;
        case SAFEC_ERR_ZERO_LEN: YMAP_ERROR(logger, "%s: slen/dmax is 0 at Line number: %d", kind, line); break;
        case SAFEC_ERR_MAX_LEN:
            YMAP_ERROR(logger, "%s dmax exceeds permissible length at Line number: %d", kind, line);
            break;
        case SAFEC_ERR_NO_SPACE:
            YMAP_ERROR(logger, "%s: Not enough space for src at Line number: %d", kind, line);
            break;
        // A code without a case is not logged, but the caller still gets it.
        default: break;
    }
}

}  // namespace

werrno copy_text(const Logger& logger, std::span<char> buffer, const char* text, int line) {
    const werrno result = yfw_strncpy_s(logger.name(), buffer.data(), buffer.size(), text, buffer.size());
    if (result != 0) yfw_map_ifip_err_msg(logger.ctx(), result, line, SAFEC_STRNCPY_S);
    return result;
}

// The buffer must already hold a terminated string. Its full size is passed, not the room left,
// because the bounded call takes the whole destination.
werrno append_text(const Logger& logger, std::span<char> buffer, const char* text, int line) {
    const werrno result = yfw_strncat_s(logger.name(), buffer.data(), buffer.size(), text, buffer.size());
    if (result != 0) yfw_map_ifip_err_msg(logger.ctx(), result, line, SAFEC_STRNCAT_S);
    return result;
}

}  // namespace ifip
