#include "platform/bounded_strings.h"

#include <cstdlib>
#include <cstring>

#include "standin/probe.h"

namespace {

// A copy that fails leaves the destination empty.
werrno copy_behind(char* destination, size_t used, size_t size, const char* source, size_t source_limit) {
    const size_t length = strnlen(source, source_limit);
    if (used + length >= size) {
        *destination = '\0';
        return SAFEC_ERR_NO_SPACE;
    }
    std::memcpy(destination + used, source, length);
    destination[used + length] = '\0';
    return 0;
}

werrno check_arguments(const char* destination, size_t size, const char* source) {
    if (destination == nullptr || source == nullptr) return SAFEC_ERR_NULL;
    return size == 0 ? SAFEC_ERR_ZERO_LEN : 0;
}

}  // namespace

char* yfw_strdup(const char* text, const char* /*owner*/) {
    return text != nullptr && standin::intercept(__func__, text) == 0 ? strdup(text) : nullptr;
}

void dov_named_free(void* memory) { std::free(memory); }

werrno yfw_strncpy_s(const char* /*caller*/, char* destination, size_t size, const char* source, size_t source_limit) {
    if (const werrno failure = check_arguments(destination, size, source)) return failure;
    return copy_behind(destination, 0, size, source, source_limit);
}

werrno yfw_strncat_s(const char* /*caller*/, char* destination, size_t size, const char* source, size_t source_limit) {
    if (const werrno failure = check_arguments(destination, size, source)) return failure;
    return copy_behind(destination, strnlen(destination, size), size, source, source_limit);
}
