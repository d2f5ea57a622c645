/*
 * Creates a uniquely named folder on construction, resolves files against it for reading and
 * writing, and removes the whole tree on destruction.
 */
#include "support/scratch_folder.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string name = fs::temp_directory_path() / (prefix + "-XXXXXX");
    // mkdtemp overwrites the X characters in place, so name holds the real folder afterwards.
    if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = name;
}

ScratchFolder::~ScratchFolder() { fs::remove_all(path_); }

std::string ScratchFolder::read(const fs::path& file) const {
    return (std::ostringstream() << std::ifstream(path_ / file).rdbuf()).str();
}

void ScratchFolder::write(const fs::path& file, const std::string& text) const { std::ofstream(path_ / file) << text; }

}  // namespace test
