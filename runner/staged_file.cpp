#include "runner/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <span>
#include <streambuf>
#include <string_view>
#include <system_error>

#include "standin/data/xml.h"

namespace runner {
namespace {

// What ends a run from outside, and leaves it time to remove its staged file first.
constexpr std::array kEndingSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// How a shell reports a run that a signal ended.
constexpr int kEndedBySignalStatus = 128;

constexpr mode_t kSetIdBits = S_ISUID | S_ISGID;

// What the staged file's name adds to the held file's, after a dot, as mkstemp's template does.
constexpr std::size_t kStagedLetters = 6;

// The staged file of this run, if it has one, for a signal to remove. A run stages one file at most.
std::atomic<const StagedName*> staged_now = nullptr;
static_assert(std::atomic<const StagedName*>::is_always_lock_free, "a signal handler reads it");

sigset_t signals_of(std::span<const int> numbers) {
    sigset_t signals{};
    sigemptyset(&signals);
    for (const int number : numbers) sigaddset(&signals, number);
    return signals;
}

// Raised again at its default action and let through at once, the signal ends the run as it would have without us,
// and a shell sees which one it was. It does not end the first process of a PID namespace, such as the only one of a
// container, which then ends with the status that a shell would have shown.
extern "C" void remove_staged_file_and_end(int number) {
    if (const StagedName* const staged = staged_now.load()) unlinkat(staged->folder, staged->leaf, 0);
    std::signal(number, SIG_DFL);
    const sigset_t this_one = signals_of(std::array{number});
    pthread_sigmask(SIG_UNBLOCK, &this_one, nullptr);
    std::raise(number);
    _exit(kEndedBySignalStatus + number);
}

// Keeps the ending signals waiting while the staged file and staged_now change together.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld() {
        const sigset_t signals = signals_of(kEndingSignals);
        pthread_sigmask(SIG_BLOCK, &signals, &before_);
    }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

  private:
    sigset_t before_{};
};

mode_t new_file_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

// The ACL of the file that is replaced, whole, or none where it has none, in place of any that the folder's default
// gave the staged file. Where the file system takes none, there is nothing to keep.
bool take_access_acl(int descriptor, const HeldFile& file) {
    const std::optional<std::string> acl = file.access_acl();
    if (acl) return fsetxattr(descriptor, kAccessAcl, acl->data(), acl->size(), 0) == 0;
    return fremovexattr(descriptor, kAccessAcl) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// The owner, group, mode and ACL of the file that is replaced, or else the mode of any new file. No step lets in anyone
// whom the saved file shuts out: the group goes first, while the mode lets in only us; then the ACL, which brings the
// mode's group and other bits along with the users and groups that it names; then the mode, which alone would let in
// the whole group where the ACL lets in fewer. The mode goes before the owner, while the file is still ours to change.
// Where we may not give the owner or the group, it stays ours, as on a file that we made in its place. The set-user-ID
// and set-group-ID bits go only with both the owner and the group, and where they may not, as for a root that may not
// change another's file, they stay off.
bool take_attributes(int descriptor, const HeldFile& file) {
    if (!file.exists()) return fchmod(descriptor, new_file_mode()) == 0;
    const struct stat replaced = file.status();
    const mode_t mode = replaced.st_mode & ALLPERMS;
    static_cast<void>(fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid));
    if (!take_access_acl(descriptor, file) || fchmod(descriptor, mode & ~kSetIdBits) != 0) return false;
    if (fchown(descriptor, replaced.st_uid, replaced.st_gid) == 0 && (mode & kSetIdBits) != 0) {
        static_cast<void>(fchmod(descriptor, mode));
    }
    return true;
}

// As mkstemp makes one, but in the held folder: a name that nobody has, made by this open alone, for us alone.
Descriptor make_staged(int folder, std::string& name) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kMostTries = 100;
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    for (int tries = 0; tries < kMostTries; ++tries) {
        for (std::size_t place = name.size() - kStagedLetters; place < name.size(); ++place) {
            name[place] = kLetters[letter(random)];
        }
        Descriptor made(
            openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
        if (made || errno != EEXIST) return made;
    }
    return {};
}

bool write_all(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Hands what is written to the descriptor a buffer at a time, so that a large device is never held twice.
class DescriptorOutput : public std::streambuf {
  public:
    explicit DescriptorOutput(int descriptor) : descriptor_(descriptor) { empty_buffer(); }

  private:
    int_type overflow(int_type next) override {
        if (sync() != 0) return traits_type::eof();
        if (traits_type::eq_int_type(next, traits_type::eof())) return traits_type::not_eof(next);
        return sputc(traits_type::to_char_type(next));
    }

    int sync() override {
        const bool written = write_all(descriptor_, std::string_view(pbase(), pptr()));
        empty_buffer();
        return written ? 0 : -1;
    }

    void empty_buffer() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

    int descriptor_;
    std::array<char, BUFSIZ> buffer_{};
};

}  // namespace

void remove_staged_file_on_ending_signals() {
    struct sigaction removing {};
    removing.sa_handler = remove_staged_file_and_end;
    removing.sa_mask = signals_of(kEndingSignals);
    for (const int number : kEndingSignals) {
        struct sigaction current {};
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
            sigaction(number, &removing, nullptr);
        }
    }
}

StagedFile::StagedFile(const HeldFile& file)
    : file_(file), leaf_(file.leaf() + "." + std::string(kStagedLetters, 'X')) {
    const EndingSignalsHeld held;
    descriptor_ = make_staged(file.folder(), leaf_);
    if (!descriptor_) file.fail();
    name_ = {file.folder(), leaf_.c_str()};
    staged_now = &name_;
}

StagedFile::~StagedFile() {
    const EndingSignalsHeld held;
    if (!leaf_.empty()) unlinkat(file_.folder(), leaf_.c_str(), 0);
    staged_now = nullptr;
}

void StagedFile::write(const standin::Node& root) {
    DescriptorOutput buffer(descriptor_.get());
    std::ostream output(&buffer);
    standin::write_xml(output, root);
    if (!output.flush() || !take_attributes(descriptor_.get(), file_) || fsync(descriptor_.get()) != 0) file_.fail();
}

// Nothing may change between the checks and the rename but what only the kernel could have stopped.
void StagedFile::commit() {
    const Descriptor lock = file_.lock();  // before the signals are held, so that a Ctrl-C still ends its wait
    const EndingSignalsHeld held;
    struct stat written {};
    struct stat named {};
    if (fstat(descriptor_.get(), &written) != 0) file_.fail();
    if (fstatat(file_.folder(), leaf_.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !same_file(written, named)) {
        file_.refuse("the staged file " + (file_.folder_path() / leaf_).string() + " was replaced or removed");
    }
    file_.check_unchanged();
    file_.replace_with(leaf_);
    staged_now = nullptr;
    leaf_.clear();
}

}  // namespace runner
