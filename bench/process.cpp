/*
 * Runs a command in a forked child and reports what wait4 says that this one child used, so
 * earlier children do not blur the figures.
 */
#include "bench/process.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace bench {
namespace {

constexpr double kKibibyte = 1024;

double seconds_of(const timeval& time) {
    using namespace std::chrono;
    return duration<double>(seconds(time.tv_sec) + microseconds(time.tv_usec)).count();
}

[[noreturn]] void become(std::vector<std::string>& command, const std::string& output) {
    // The extra element stays null and ends the list, as execvp requires.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    if (std::freopen(output.c_str(), "w", stdout) != nullptr) execvp(arguments.front(), arguments.data());
    std::perror(arguments.front());
    // _Exit leaves alone the exit handlers and buffers that the child has copied from its parent.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

ProcessCost run_process(std::vector<std::string> command, const std::string& output) {
    // A child's peak starts at what its parent holds, and the child must not print what is still buffered.
    malloc_trim(0);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) become(command, output);

    int status = 0;
    rusage usage{};
    // A status other than zero covers both a failing exit code and death by a signal.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
        throw std::runtime_error(command.front() + " failed");
    }
    // Linux gives ru_maxrss in kibibytes.
    return {seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime), static_cast<double>(usage.ru_maxrss) * kKibibyte};
}

}  // namespace bench
