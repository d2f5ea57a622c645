/*
 * Starts the runner program as a real process, in two ways. Runner goes through a shell in a
 * folder of its own and waits for the end, which suits tests of exit status and complete output.
 * RunnerOnAPipe spawns the command directly and returns at once, so a test can wait for output,
 * send a signal and then collect the status with finish(). The test's process holds just the
 * reading end of that pipe, and both closing it and waiting for the child are up to the object.
 */
#include "support/runner_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>

#include "support/notation.h"

namespace test {

namespace fs = std::filesystem;

// Without the recursive option this copies the files directly in examples/ and leaves out
// subfolders.
Runner::Runner() { fs::copy(SOURCE_DIR "/examples", folder()); }

Outcome Runner::run(const std::string& arguments, const std::string& shell_setup, const std::string& launcher) const {
    // The braces put the setup, the launcher and the runner under the same redirections, and the
    // `cd` before them makes `out` and `err` land in the folder. The setup must hold a command,
    // because a shell rejects `{ ;`.
    const std::string command = "cd '" + folder().string() + "' && { " + shell_setup + "; " + launcher + " '" +
                                runner_.string() + "' " + arguments + "; } </dev/null >out 2>err";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), read("out"), read("err")};
}

// Counts whatever lies in the folder, including `out` and `err` once run() has been called.
std::ptrdiff_t Runner::file_count() const { return std::distance(fs::directory_iterator(folder()), {}); }

std::string Runner::write_large_device() const {
    constexpr int kSubinterfaces = 1000;
    std::string entries;
    for (int index = 1; index <= kSubinterfaces; ++index) {
        entries += "interface-configuration{interface-name=Ethernet0/1." + std::to_string(index) + "} ";
    }
    std::string device = to_xml("data{interface-configurations{" + entries + "}}", standin::Side::native);
    write("large.xml", device);
    write("delete-all.xml", to_xml("interfaces!delete", standin::Side::openconfig));
    return device;
}

// Later calls of run() start the copy, with the plug-in in a `lib` folder beside the runner's
// `bin`.
void Runner::run_a_copy_of_the_runner() {
    fs::create_directories(folder() / "bin");
    fs::create_directories(folder() / "lib");
    runner_ = folder() / "bin" / fs::path(RUNNER_PATH).filename();
    fs::copy_file(RUNNER_PATH, runner_);
    fs::copy_file(PLUGIN_PATH, folder() / "lib" / fs::path(PLUGIN_PATH).filename());
}

void Runner::expect_one_line(const Outcome& outcome, int status, const std::string& text) {
    EXPECT_EQ(outcome.status, status) << text;
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(outcome.err, testing::HasSubstr(text));
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
}

RunnerOnAPipe::RunnerOnAPipe(std::vector<std::string> command, const fs::path& errors) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // File actions run in the order in which they were added, so the pipe is duplicated onto
    // standard output before its original ends are closed. If the child kept the reading end, its
    // writes would not fail once the test closes its own.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into `command`, a copy owned by this constructor, which lives until the
    // spawn is done. The list must end with a null pointer.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    // A suite started in the background by a script ignores an interrupt and a quit, and the runner would keep them
    // ignored. It starts with every signal that ends it as a shell's own child would.
    posix_spawnattr_t attributes{};
    posix_spawnattr_init(&attributes);
    sigset_t ending{};
    sigemptyset(&ending);
    for (const int signal : kEndingSignals) sigaddset(&ending, signal);
    posix_spawnattr_setsigdefault(&attributes, &ending);
    // Without this flag the set of signals above would have no effect.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int failure = posix_spawnp(&runner_, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its writing end, or finish() would wait for an end of file that
    // cannot come.
    close(ends[1]);
    output_ = ends[0];
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "posix_spawnp");
}

RunnerOnAPipe::~RunnerOnAPipe() {
    // Closing comes before waiting: a runner blocked on a full pipe then gets a failed write or
    // SIGPIPE instead of holding up the wait. After finish() `runner_` is -1 and there is nothing
    // left to wait for.
    close(output_);
    if (runner_ > 0) waitpid(runner_, nullptr, 0);
}

// Whether the runner has ended is asked before the pipe is looked at: one that printed and ended in between would
// otherwise seem to have ended first.
bool RunnerOnAPipe::wait_for_output() const {
    for (;;) {
        const bool ended = has_ended();
        int held = 0;
        // FIONREAD gives the number of unread bytes and leaves them in the pipe.
        if (ioctl(output_, FIONREAD, &held) != 0 || held > 0) return true;
        if (ended) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool RunnerOnAPipe::has_ended() const {
    siginfo_t ended{};
    // WNOWAIT leaves the ended child to be collected later, so finish() still gets its status.
    // With WNOHANG the call also succeeds while the child runs, but `si_pid` is then 0, hence the
    // comparison.
    return waitid(P_PID, static_cast<id_t>(runner_), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           ended.si_pid == runner_;
}

// If the spawned process has a child, as a launcher does, the first one gets the signal. If there
// is none, nothing is read, `child` stays 0 and the spawned process gets it.
void RunnerOnAPipe::send(int signal) const {
    const std::string id = std::to_string(runner_);
    pid_t child = 0;
    std::ifstream("/proc/" + id + "/task/" + id + "/children") >> child;
    kill(child > 0 ? child : runner_, signal);
}

int RunnerOnAPipe::finish() {
    std::array<char, BUFSIZ> buffer{};
    // The output is read to its end and dropped, so that the runner cannot block on a full pipe
    // while it is waited for.
    while (::read(output_, buffer.data(), buffer.size()) > 0) {
    }
    int status = 0;
    waitpid(runner_, &status, 0);
    runner_ = -1;
    // This is the raw wait status, to be taken apart with WIFEXITED, WIFSIGNALED and the like.
    return status;
}

}  // namespace test
