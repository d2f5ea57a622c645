#include "runner/staged_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "standin/data/xml.h"

namespace runner {
namespace {

namespace fs = std::filesystem;

// Those of the file that is replaced, or else of any new file.
mode_t permissions_for(const fs::path& file) {
    if (fs::exists(file)) return static_cast<mode_t>(fs::status(file).permissions());
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

}  // namespace

// A symbolic link is followed, not replaced.
StagedFile::StagedFile(const fs::path& file) : file_(fs::weakly_canonical(file)), staged_(file_.string() + ".XXXXXX") {
    if (fs::exists(file_) && !fs::is_regular_file(file_)) {
        throw std::runtime_error("cannot write " + file.string() + ": not a regular file");
    }
    descriptor_ = mkstemp(staged_.data());
    if (descriptor_ < 0) fail();
}

StagedFile::~StagedFile() {
    close(descriptor_);
    if (!staged_.empty()) std::remove(staged_.c_str());
}

void StagedFile::write(const standin::Node& root) {
    std::ofstream output(staged_);
    standin::write_xml(output, root);
    if (!output.flush() || fchmod(descriptor_, permissions_for(file_)) != 0 || fsync(descriptor_) != 0) fail();
}

void StagedFile::commit() {
    if (std::rename(staged_.c_str(), file_.c_str()) != 0) fail();
    staged_.clear();
}

void StagedFile::fail() const {
    throw std::system_error(errno, std::generic_category(), "cannot write " + file_.string());
}

}  // namespace runner
