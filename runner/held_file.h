#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "runner/descriptor.h"

namespace runner {

// Whether the two are one file: the same inode of the same device.
bool same_file(const struct stat& one, const struct stat& other);

// What the name of a file to save leads to when the run starts: the folder that holds it, and the file there, if
// there is one. A run may wait long for its request, and whoever may write the folder may change the name meanwhile;
// holding both from the start, the save replaces only the file that it began with, in the folder that held it.
//
// A symbolic link at the name's last part is followed only where the kernel would follow it in a folder that others
// may write, such as /tmp: where it belongs to this user or to its folder's owner. A link among the folders is
// followed as the kernel follows it, and a part that does not exist is passed over as its text says, so that
// "missing/../d.xml" names d.xml. Throws std::runtime_error, with the name as given.
class HeldFile {
  public:
    explicit HeldFile(std::filesystem::path name);

    int folder() const { return place_.folder.get(); }
    // The folder as the name found it, for messages about what lies in it.
    const std::filesystem::path& folder_path() const { return place_.folder_path; }
    // The file's name within its folder.
    const std::string& leaf() const { return place_.leaf; }
    bool exists() const { return static_cast<bool>(place_.file); }
    // The held file's owner, group and mode as they are now. It must exist.
    struct stat status() const;
    // The held file's extended attribute, whole, or none where it has none or its file system takes none.
    std::optional<std::string> attribute(const char* key) const;

    // Throws unless the name still leads to the held file, unchanged since the run started, or to no file where
    // there was none.
    void check_unchanged() const;

    // Say why the file cannot be written: the error that the last call left, or the reason given.
    [[noreturn]] void fail() const;
    [[noreturn]] void refuse(const std::string& reason) const;

  private:
    struct Place {
        Descriptor folder;
        struct stat folder_status {};
        std::filesystem::path folder_path;
        std::string leaf;
        Descriptor file;
        struct stat file_status {};
    };

    Place find() const;
    Place open_folder_of(const std::filesystem::path& path) const;
    void check_link_owner(const Place& link) const;
    std::filesystem::path target_of(const Place& link) const;

    std::filesystem::path name_;
    Place place_;
};

}  // namespace runner
