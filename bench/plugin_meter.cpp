/*
 * Counts processor-time samples and allocations into the one PluginUsage that current_usage points
 * to. Constructing a PluginMeter looks up the loaded objects of the plug-in and of this program,
 * then publishes the pointer and starts the timer; destroying it stops the timer and clears the
 * pointer. While the pointer is null, the signal handler returns at once and the replaced
 * allocation functions merely allocate.
 */
#include "bench/plugin_meter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <sys/time.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <new>
#include <span>

namespace bench {
namespace {

constexpr suseconds_t kSampleMicroseconds = 1000;
constexpr int kDeepestSample = 16;
// The signal's handler, and the code that it returns to.
constexpr std::size_t kSignalFrames = 2;

std::atomic<PluginUsage*> current_usage = nullptr;
const link_map* plugin_object = nullptr;
const link_map* host_object = nullptr;

// Unlike dladdr, this is safe in a signal handler.
const link_map* object_at(void* code) {
    dl_find_object found;
    return _dl_find_object(code, &found) == 0 ? found.dlfo_link_map : nullptr;
}

// Looks from the innermost frame outwards and stops at the first that lies in the plug-in or the
// host, passing over frames of other libraries. A stack that shows neither in its captured frames
// still adds to samples, and so lowers the plug-in's share.
void take_sample(int /*signal*/) {
    PluginUsage* const usage = current_usage;
    if (usage == nullptr) return;
    std::array<void*, kDeepestSample> frames{};
    backtrace(frames.data(), kDeepestSample);
    ++usage->samples;
    for (void* const frame : std::span(frames).subspan(kSignalFrames)) {
        const link_map* const object = object_at(frame);
        if (object == plugin_object) ++usage->plugin_samples;
        if (object == plugin_object || object == host_object) return;
    }
}

void set_timer(suseconds_t microseconds) {
    const timeval period{.tv_sec = 0, .tv_usec = microseconds};
    // The timer repeats, since it_interval equals it_value; a value of zero disarms it.
    // ITIMER_PROF runs on the processor time of the process, not on the clock.
    const itimerval timer{.it_interval = period, .it_value = period};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

void count_allocation(void* caller) {
    PluginUsage* const usage = current_usage;
    if (usage != nullptr && object_at(caller) == plugin_object) ++usage->allocations;
}

}  // namespace

PluginMeter::PluginMeter(const standin::Plugin& plugin, PluginUsage& usage) {
    plugin_object = object_at(reinterpret_cast<void*>(plugin.registrations().front().to_openconfig_root));
    host_object = object_at(reinterpret_cast<void*>(take_sample));
    // Its first call loads the unwinder, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    current_usage = &usage;
    std::signal(SIGPROF, take_sample);
    set_timer(kSampleMicroseconds);
}

PluginMeter::~PluginMeter() {
    // The handler stays installed, because a SIGPROF that still arrives would by default end the
    // process.
    set_timer(0);
    current_usage = nullptr;
}

}  // namespace bench

// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name): glibc's names
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);

[[gnu::visibility("default")]] void* malloc(std::size_t size) noexcept {
    bench::count_allocation(__builtin_return_address(0));
    return __libc_malloc(size);
}

[[gnu::visibility("default")]] void* calloc(std::size_t count, std::size_t size) noexcept {
    bench::count_allocation(__builtin_return_address(0));
    return __libc_calloc(count, size);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)

// NOLINTNEXTLINE(misc-new-delete-overloads): the library's own `delete` frees what malloc gave
void* operator new(std::size_t size) {
    // The caller's address must be taken here: seen from inside malloc, a request made through new
    // would come from this program.
    bench::count_allocation(__builtin_return_address(0));
    void* const memory = __libc_malloc(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}
