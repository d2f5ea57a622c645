#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "runner/descriptor.h"

namespace runner {

// Who may read a file: the owner, group and other of its mode, and any user or group named besides.
inline constexpr const char* kAccessAcl = "system.posix_acl_access";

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
    // The held file's access ACL, whole, or none where it has none or its file system keeps none. It must exist.
    std::optional<std::string> access_acl() const;

    // Holds off the other saves of this file from their last check to the end of their rename, while the descriptor
    // that it gives is open. Where another process holds the file's lock for longer than a short wait, throws; where
    // the file cannot be locked, as by a user who may replace it but not read it, gives none.
    Descriptor lock() const;
    // Throws unless the name still leads to the held file, unchanged since the run started, or to no file where
    // there was none.
    void check_unchanged() const;
    // Puts the staged file, a name in the held folder, in the held file's place.
    void replace_with(const std::string& staged) const;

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
    // The held file opened for reading, or none where it cannot be, or the name no longer leads to it.
    Descriptor open_itself() const;
    std::optional<std::string> read_attribute(const std::function<ssize_t(void*, std::size_t)>& get) const;
    void check_link_owner(const Place& link) const;
    std::filesystem::path target_of(const Place& link) const;

    std::filesystem::path name_;
    Place place_;
};

}  // namespace runner
