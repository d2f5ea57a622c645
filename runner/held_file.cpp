#include "runner/held_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace runner {
namespace {

namespace fs = std::filesystem;

// As many as the kernel follows in one look-up.
constexpr int kMostLinks = 40;

// Another save of this program holds the lock for microseconds; whoever else holds it may hold it for ever, and a save
// waits about a second for them in all.
constexpr int kLockTries = 100;
constexpr std::chrono::milliseconds kLockStep{10};

constexpr const char* kMadeInItsPlace = "a file was made in its place while the edit ran";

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
        if (place.folder) {
            place.file = Descriptor(openat(place.folder.get(), place.leaf.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        }
        if (!place.file) {
            if (errno != ENOENT) fail();
            // One to nothing would be replaced, where the file that it names may be meant to be made elsewhere.
            if (links > 0) refuse("a symbolic link to a file that does not exist");
            if (!place.folder) fail();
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

// With no folder where it cannot be opened, and errno saying why.
HeldFile::Place HeldFile::open_folder_of(const fs::path& path) const {
    Place place;
    place.leaf = path.has_filename() ? path.filename().string() : ".";
    const fs::path folder = path.has_filename() ? path.parent_path() : path;
    place.folder_path = fs::weakly_canonical(folder.empty() ? "." : folder);
    place.folder = Descriptor(open(place.folder_path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (place.folder && fstat(place.folder.get(), &place.folder_status) != 0) fail();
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

// Read only: an open for writing would copy a file of an overlay's lower layer up, moving its change time, and tell
// whoever watches it that it was written. A lease would hold up an open that waits, and a terminal would become ours.
Descriptor HeldFile::open_itself() const {
    if (!exists()) return {};
    Descriptor itself(
        openat(place_.folder.get(), place_.leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat found {};
    if (!itself || fstat(itself.get(), &found) != 0 || !same_file(found, place_.file_status)) return {};
    return itself;
}

std::optional<std::string> HeldFile::access_acl() const {
    if (const Descriptor itself = open_itself()) {
        return read_attribute(
            [&](void* into, std::size_t size) { return fgetxattr(itself.get(), kAccessAcl, into, size); });
    }
    // A descriptor that holds a file without opening it gives no attributes itself, but its entry in /proc leads to the
    // very file, where /proc is what it should be.
    const std::string entry = "/proc/self/fd/" + std::to_string(place_.file.get());
    struct stat found {};
    if (stat(entry.c_str(), &found) != 0 || !same_file(found, place_.file_status)) {
        refuse("cannot read its ACL without /proc");
    }
    return read_attribute(
        [&](void* into, std::size_t size) { return getxattr(entry.c_str(), kAccessAcl, into, size); });
}

// Asked for again where it grew between the question of its size and its reading.
std::optional<std::string> HeldFile::read_attribute(const std::function<ssize_t(void*, std::size_t)>& get) const {
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size >= 0) {
            std::string value(static_cast<std::size_t>(size), '\0');
            const ssize_t read = get(value.data(), value.size());
            if (read >= 0) {
                value.resize(static_cast<std::size_t>(read));
                return value;
            }
        }
        if (errno == ENODATA || errno == ENOTSUP) return std::nullopt;
        if (errno != ERANGE) fail();
    }
}

// A save that replaces the file locks the same inode, so that the other waits, then finds the name leading elsewhere.
// It never goes on without the lock after a wait in vain, which would line up every save that waits for it.
Descriptor HeldFile::lock() const {
    Descriptor itself = open_itself();
    if (!itself) return {};
    for (int tries = 0; tries < kLockTries; ++tries) {
        if (flock(itself.get(), LOCK_EX | LOCK_NB) == 0) return itself;
        if (errno != EWOULDBLOCK) return {};  // a file system that takes no such lock
        std::this_thread::sleep_for(kLockStep);
    }
    refuse("another process holds a lock on it");
}

void HeldFile::check_unchanged() const {
    const Place now = find();
    if (!exists() && now.file) refuse(kMadeInItsPlace);
    const bool same_place = same_file(now.folder_status, place_.folder_status) && now.leaf == place_.leaf;
    if (!same_place || (exists() && (!now.file || !same_file(now.file_status, place_.file_status)))) {
        refuse("it was moved, replaced or removed while the edit ran");
    }
    if (exists() && !unchanged(now.file_status, place_.file_status)) refuse("it changed while the edit ran");
}

// Where there was no file, no other writer's file made meanwhile is replaced, whoever made it. Some file systems take
// no such flag.
void HeldFile::replace_with(const std::string& staged) const {
    const int folder = place_.folder.get();
    const char* const leaf = place_.leaf.c_str();
    if (!exists()) {
        if (renameat2(folder, staged.c_str(), folder, leaf, RENAME_NOREPLACE) == 0) return;
        if (errno == EEXIST) refuse(kMadeInItsPlace);
        if (errno != EINVAL) fail();
    }
    if (renameat(folder, staged.c_str(), folder, leaf) != 0) fail();
}

void HeldFile::refuse(const std::string& reason) const {
    throw std::runtime_error("cannot write " + name_.string() + ": " + reason);
}

void HeldFile::fail() const {
    throw std::system_error(errno, std::generic_category(), "cannot write " + name_.string());
}

}  // namespace runner
