// A definition in the program goes before the C library's, so every write of the program comes here.
#include "staged_file/fail_next_write.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace test {

std::atomic<int> fail_next_write = 0;

}  // namespace test

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's names are reserved.
extern "C" [[gnu::visibility("default")]] ssize_t write(int descriptor, const void* data, size_t size) {
    if (const int error = test::fail_next_write.exchange(0); error != 0) {
        errno = error;
        return -1;
    }
    return syscall(SYS_write, descriptor, data, size);
}
