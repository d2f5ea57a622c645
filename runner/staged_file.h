#pragma once

#include <filesystem>

#include "standin/data/node.h"

namespace runner {

// Lets a hang-up, an interrupt, a quit or a termination end the run, even as the only process of a container, and
// remove the staged file first. One that was ignored when the run started, as under nohup, stays so.
void remove_staged_file_on_ending_signals();

// A document that is written beside its file, through the descriptor that made it, and takes the file's place, owner
// and mode only when it is whole and still in its place. Throws std::runtime_error.
class StagedFile {
  public:
    explicit StagedFile(const std::filesystem::path& file);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    void write(const standin::Node& root);
    void commit();

  private:
    [[noreturn]] void fail() const;

    std::filesystem::path file_;
    std::string staged_;
    int descriptor_ = -1;
};

}  // namespace runner
