// ifip-map run as a shell runs it, in a folder of its own that holds a copy of the examples.
#pragma once

#include <gmock/gmock.h>
#include <sys/types.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace test {

// The signals that end the runner from outside and leave it time to remove its staged file.
inline constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class Runner : public testing::Test {
  protected:
    Runner();

    // The launcher is a command that runs the one that follows it, such as setpriv.
    Outcome run(const std::string& arguments, const std::string& shell_setup = ":",
                const std::string& launcher = "") const;

    std::string read(const std::string& file) const { return folder_.read(file); }
    void write(const std::string& file, const std::string& text) const { folder_.write(file, text); }
    const std::filesystem::path& folder() const { return folder_.path(); }
    std::ptrdiff_t file_count() const;

    // In large.xml a device of many subinterfaces, and in delete-all.xml an edit that deletes them all. The native edit
    // is longer than a pipe holds, so a run that prints it into a pipe not yet read waits between its write and its
    // rename. Gives the device.
    std::string write_large_device() const;

    // For another user, who may not reach the build tree: the runner and the plug-in beside it, as they install.
    void run_a_copy_of_the_runner();

    static void expect_one_line(const Outcome& outcome, int status, const std::string& text);

  private:
    ScratchFolder folder_{"ifip-map"};
    std::filesystem::path runner_ = RUNNER_PATH;
};

// The runner, with standard output a pipe that the test reads only when it is told to.
class RunnerOnAPipe {
  public:
    RunnerOnAPipe(std::vector<std::string> command, const std::filesystem::path& errors);
    RunnerOnAPipe(const RunnerOnAPipe&) = delete;
    RunnerOnAPipe& operator=(const RunnerOnAPipe&) = delete;
    ~RunnerOnAPipe();

    // False if the runner ended first.
    bool wait_for_output() const;

    // True once the runner has ended, though it is not yet waited for.
    bool has_ended() const;

    // To the runner itself, which a launcher such as unshare --fork starts as its only child.
    void send(int signal) const;

    // Reads the rest of the output, and gives the status that the runner ends with, as waitpid does.
    int finish();

  private:
    pid_t runner_ = -1;
    int output_ = -1;
};

}  // namespace test
