// A definition in the program goes before the C library's, so every openat of the program comes here.
#include "staged_file/signal_on_create.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>

namespace test {

std::atomic<int> signal_on_create = 0;

}  // namespace test

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's names are reserved.
extern "C" [[gnu::visibility("default")]] int openat(int folder, const char* name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    const auto opened = static_cast<int>(syscall(SYS_openat, folder, name, flags, mode));
    const bool made = opened >= 0 && (flags & O_CREAT) != 0 && (flags & O_EXCL) != 0;
    if (const int signal = test::signal_on_create.load(); made && signal != 0) std::raise(signal);
    return opened;
}
