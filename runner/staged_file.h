#pragma once

#include <filesystem>

#include "standin/data/node.h"

namespace runner {

// A document that is written beside its file, and takes the file's place, owner and mode only when it is whole. A
// hang-up, an interrupt or a termination removes it first. Throws std::runtime_error.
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
