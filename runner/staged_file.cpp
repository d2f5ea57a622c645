#include "runner/staged_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <span>
#include <streambuf>
#include <string_view>
#include <system_error>

#include "standin/data/xml.h"

namespace runner {
namespace {

namespace fs = std::filesystem;

// What ends a run from outside, and leaves it time to remove its staged file first.
constexpr std::array kEndingSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// How a shell reports a run that a signal ended.
constexpr int kEndedBySignalStatus = 128;

constexpr mode_t kSetIdBits = S_ISUID | S_ISGID;

// The staged file of this run, if it has one, for a signal to remove. A run stages one file at most.
std::atomic<const char*> staged_now = nullptr;
static_assert(std::atomic<const char*>::is_always_lock_free, "a signal handler reads it");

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
    if (const char* const staged = staged_now.load()) unlink(staged);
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

// The owner, group and mode of the file that is replaced, or else the mode of any new file. Where we may not give
// the owner, the group alone may still be ours to give. What we may not give stays ours, as on a file that we made in
// its place. The mode goes first, while the file is still ours to change. The set-user-ID and set-group-ID bits go
// only with both the owner and the group, and where they may not, as for a root that may not change another's file,
// they stay off.
bool take_attributes(int descriptor, const fs::path& file) {
    struct stat replaced {};
    if (stat(file.c_str(), &replaced) != 0) return errno == ENOENT && fchmod(descriptor, new_file_mode()) == 0;
    const mode_t mode = replaced.st_mode & ALLPERMS;
    if (fchmod(descriptor, mode & ~kSetIdBits) != 0) return false;
    if (fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0) {
        static_cast<void>(fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid));
    } else if ((mode & kSetIdBits) != 0) {
        static_cast<void>(fchmod(descriptor, mode));
    }
    return true;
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

bool names_same_file(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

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

// A symbolic link is followed, not replaced. One to nothing would be replaced, so it is refused.
StagedFile::StagedFile(const fs::path& file) : file_(fs::weakly_canonical(file)), staged_(file_.string() + ".XXXXXX") {
    // Any link left in the canonical name is the last one, and leads nowhere; anything else is the file itself.
    const fs::file_status status = fs::symlink_status(file_);
    if (fs::is_symlink(status)) {
        throw std::runtime_error("cannot write " + file.string() + ": a symbolic link to a file that does not exist");
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw std::runtime_error("cannot write " + file.string() + ": not a regular file");
    }
    const EndingSignalsHeld held;
    descriptor_ = mkstemp(staged_.data());
    if (descriptor_ < 0) fail();
    staged_now = staged_.c_str();
}

StagedFile::~StagedFile() {
    const EndingSignalsHeld held;
    close(descriptor_);
    if (!staged_.empty()) std::remove(staged_.c_str());
    staged_now = nullptr;
}

void StagedFile::write(const standin::Node& root) {
    DescriptorOutput buffer(descriptor_);
    std::ostream output(&buffer);
    standin::write_xml(output, root);
    if (!output.flush() || !take_attributes(descriptor_, file_) || fsync(descriptor_) != 0) fail();
}

void StagedFile::commit() {
    const EndingSignalsHeld held;
    struct stat written {};
    struct stat named {};
    if (fstat(descriptor_, &written) != 0) fail();
    if (lstat(staged_.c_str(), &named) != 0 || !names_same_file(written, named)) {
        throw std::runtime_error("cannot write " + file_.string() + ": the staged file " + staged_ +
                                 " was replaced or removed");
    }
    if (std::rename(staged_.c_str(), file_.c_str()) != 0) fail();
    staged_now = nullptr;
    staged_.clear();
}

void StagedFile::fail() const {
    throw std::system_error(errno, std::generic_category(), "cannot write " + file_.string());
}

}  // namespace runner
