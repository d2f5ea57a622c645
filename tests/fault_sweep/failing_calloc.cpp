// Makes the library's own allocations look like a platform call named "calloc", which an interceptor can fail.
// A definition in the program goes before the C library's, and before a sanitizer's.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "standin/probe.h"

namespace {

bool is_in_library(const void* code) {
    Dl_info place{};
    return dladdr(code, &place) != 0 && std::string_view(place.dli_fname) == PLUGIN_PATH;
}

}  // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's names are reserved.
extern "C" [[gnu::visibility("default")]] void* calloc(std::size_t count, std::size_t size) noexcept {
    if (standin::is_probed() && is_in_library(__builtin_return_address(0)) && standin::intercept("calloc") != 0) {
        return nullptr;
    }
    // Not malloc and memset, which an optimiser turns back into a call of this function.
    void* const memory = reallocarray(nullptr, count, size);
    if (memory != nullptr) explicit_bzero(memory, count * size);
    return memory;
}
