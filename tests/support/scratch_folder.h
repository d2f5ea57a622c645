// A folder of a test's own below the system's temporary folder, removed with all that it holds.
#pragma once

#include <filesystem>
#include <string>

namespace test {

class ScratchFolder {
  public:
    // The folder's name begins so, and ends in a unique part.
    explicit ScratchFolder(const std::string& prefix);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

    // A file is named within the folder, or by its whole path. The whole of a file, or nothing where there is none.
    std::string read(const std::filesystem::path& file) const;
    void write(const std::filesystem::path& file, const std::string& text) const;

  private:
    std::filesystem::path path_;
};

}  // namespace test
