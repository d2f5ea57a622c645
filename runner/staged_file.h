#pragma once

#include <string>

#include "runner/descriptor.h"
#include "runner/held_file.h"
#include "standin/data/node.h"

namespace runner {

// Lets a hang-up, an interrupt, a quit or a termination end the run, even as the only process of a container, and
// remove the staged file first. One that was ignored when the run started, as under nohup, stays so.
void remove_staged_file_on_ending_signals();

// Where a signal finds the staged file, by its folder's descriptor and its name there.
struct StagedName {
    int folder;
    const char* leaf;
};

// A document that is written beside the held file, through the descriptor that made it, and takes the held file's
// place, owner, mode and ACL only when it is whole, still in its place, and the held file is as it was. Throws
// std::runtime_error.
class StagedFile {
  public:
    explicit StagedFile(const HeldFile& file);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    void write(const standin::Node& root);
    void commit();

  private:
    const HeldFile& file_;
    std::string leaf_;
    Descriptor descriptor_;
    StagedName name_{};
};

}  // namespace runner
