/* Framework memory and bounded strings. */
#pragma once

#include "platform/werrno.h"

PLATFORM_BEGIN

#define SAFEC_ERR_NULL 400U
#define SAFEC_ERR_ZERO_LEN 401U
#define SAFEC_ERR_MAX_LEN 403U
#define SAFEC_ERR_NO_SPACE 406U

/* Null for a null text, and when memory has run out. */
char* yfw_strdup(const char* text, const char* owner);
void dov_named_free(void* memory);

/* Take at most source_limit characters. What does not fit is refused, never cut. */
werrno yfw_strncpy_s(const char* caller, char* destination, size_t size, const char* source, size_t source_limit);
werrno yfw_strncat_s(const char* caller, char* destination, size_t size, const char* source, size_t source_limit);

PLATFORM_END
