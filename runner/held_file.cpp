#include "runner/held_file.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <stdexcept>
#include <system_error>

namespace runner {
namespace {

namespace fs = std::filesystem;

// As many as the kernel follows in one look-up.
constexpr int kMostLinks = 40;

bool same_time(const struct timespec& one, const struct timespec& other) {
    return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
}

// A write, a truncation, a chmod or a touch each moves the change time; the rest guard against a clock that is set
// back.
bool unchanged(const struct stat& now, const struct stat& before) {
    return same_file(now, before) && now.st_size == before.st_size && same_time(now.st_mtim, before.st_mtim) &&
           same_time(now.st_ctim, before.st_ctim);
}

}  // namespace

bool same_file(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

HeldFile::HeldFile(fs::path name) : name_(std::move(name)), place_(find()) {}

// The descriptor opens whatever the name holds, without following it, so that nothing is looked up twice.
HeldFile::Place HeldFile::find() const {
    fs::path path = name_;
    for (int links = 0; links <= kMostLinks; ++links) {
        Place place = open_folder_of(path);
        place.file = Descriptor(openat(place.folder.get(), place.leaf.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!place.file) {
            if (errno != ENOENT) fail();
            // One to nothing would be replaced, where the file that it names may be meant to be made elsewhere.
            if (links > 0) refuse("a symbolic link to a file that does not exist");
            return place;
        }
        if (fstat(place.file.get(), &place.file_status) != 0) fail();
        if (S_ISREG(place.file_status.st_mode)) return place;
        if (!S_ISLNK(place.file_status.st_mode)) refuse("not a regular file");
        check_link_owner(place);
        path = target_of(place);
    }
    throw fs::filesystem_error("status", name_, std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

HeldFile::Place HeldFile::open_folder_of(const fs::path& path) const {
    Place place;
    place.leaf = path.has_filename() ? path.filename().string() : ".";
    const fs::path folder = path.has_filename() ? path.parent_path() : path;
    place.folder_path = fs::weakly_canonical(folder.empty() ? "." : folder);
    place.folder = Descriptor(open(place.folder_path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder || fstat(place.folder.get(), &place.folder_status) != 0) fail();
    return place;
}

void HeldFile::check_link_owner(const Place& link) const {
    const uid_t owner = link.file_status.st_uid;
    if (owner == geteuid() || owner == link.folder_status.st_uid) return;
    refuse((link.folder_path / link.leaf).string() +
           " is a symbolic link that belongs neither to this user nor to the owner of its folder");
}

fs::path HeldFile::target_of(const Place& link) const {
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlinkat(link.file.get(), "", target.data(), target.size());
    if (length < 0) fail();
    if (static_cast<std::size_t>(length) == target.size()) {
        errno = ENAMETOOLONG;
        fail();
    }
    return link.folder_path / fs::path(std::string(target.data(), static_cast<std::size_t>(length)));
}

struct stat HeldFile::status() const {
    struct stat now {};
    if (fstat(place_.file.get(), &now) != 0) fail();
    return now;
}

// A descriptor that holds a file without opening it gives no attributes itself, but its entry in /proc leads to the
// very file. The attribute is asked for again where it grew between the question of its size and its reading.
std::optional<std::string> HeldFile::attribute(const char* key) const {
    const std::string file = "/proc/self/fd/" + std::to_string(place_.file.get());
    for (;;) {
        const ssize_t size = getxattr(file.c_str(), key, nullptr, 0);
        if (size >= 0) {
            std::string value(static_cast<std::size_t>(size), '\0');
            const ssize_t read = getxattr(file.c_str(), key, value.data(), value.size());
            if (read >= 0) {
                value.resize(static_cast<std::size_t>(read));
                return value;
            }
        }
        if (errno == ENODATA || errno == ENOTSUP) return std::nullopt;
        if (errno != ERANGE) fail();
    }
}

void HeldFile::check_unchanged() const {
    const Place now = find();
    if (!exists() && now.file) refuse("a file was made in its place while the edit ran");
    const bool same_place = same_file(now.folder_status, place_.folder_status) && now.leaf == place_.leaf;
    if (!same_place || (exists() && (!now.file || !same_file(now.file_status, place_.file_status)))) {
        refuse("it was moved, replaced or removed while the edit ran");
    }
    if (exists() && !unchanged(now.file_status, place_.file_status)) refuse("it changed while the edit ran");
}

void HeldFile::refuse(const std::string& reason) const {
    throw std::runtime_error("cannot write " + name_.string() + ": " + reason);
}

void HeldFile::fail() const {
    throw std::system_error(errno, std::generic_category(), "cannot write " + name_.string());
}

}  // namespace runner
