// What a save replaces. A run may wait long for its request, as on a fifo, and whoever may write the device's folder
// may meanwhile put another file or a symbolic link in its place, or save an edit of their own. The save replaces
// only the file that its name led to when the run began, and only while that file is as it was then.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/notation.h"
#include "support/runner_fixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kChanged = "it changed while the edit ran";
constexpr const char* kReplaced = "it was moved, replaced or removed while the edit ran";
constexpr const char* kMadeInItsPlace = "a file was made in its place while the edit ran";
constexpr const char* kOthersLink =
    "is a symbolic link that belongs neither to this user nor to the owner of its folder";

struct Ended {
    int status;
    std::string err;
};

// As whoever puts it there would: made beside and renamed over, so that the name never leads to nothing.
void put_link(const fs::path& target, const fs::path& at) {
    const fs::path beside = at.string() + ".link";
    fs::create_symlink(target, beside);
    fs::rename(beside, at);
}

// A writer's open of a fifo waits for a reader, for ever if the runner ends first. Opened without waiting, it fails
// until the runner has opened its end.
int open_once_read(const fs::path& fifo, const RunnerOnAPipe& runner) {
    for (;;) {
        const int opened = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (opened >= 0 || errno != ENXIO || runner.has_ended()) return opened;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void expect_refused(const Ended& ended, const std::string& name, const std::string& reason) {
    EXPECT_EQ(ended.status, 2) << ended.err;
    EXPECT_THAT(ended.err, AllOf(HasSubstr("ifip-map: cannot write " + name + ": "), HasSubstr(reason)));
    EXPECT_EQ(std::ranges::count(ended.err, '\n'), 1) << ended.err;
}

mode_t mode_of(const fs::path& file) {
    struct stat attributes {};
    if (lstat(file.c_str(), &attributes) != 0 || !S_ISREG(attributes.st_mode)) return static_cast<mode_t>(-1);
    return attributes.st_mode & ALLPERMS;
}

class HeldSave : public Runner {
  protected:
    void SetUp() override {
        // A runner that ends before it reads its request must fail the case, not end the tests by a closed fifo.
        pipe_action_ = std::signal(SIGPIPE, SIG_IGN);
        before = read("two-addresses.xml");
        ASSERT_EQ(run("edit --device two-addresses.xml --save edited.xml delete-primary.xml").status, 0);
        edited = read("edited.xml");
        write("other-edit.xml",
              to_xml("interfaces{" + on("Ethernet0/1.100", "ipv4{config{mtu=1400}}") + "}", standin::Side::openconfig));
        ASSERT_EQ(run("edit --device two-addresses.xml --save other.xml other-edit.xml").status, 0);
        other = read("other.xml");
        ASSERT_NE(other.size(), before.size()) << "a rewrite of the same size might change nothing that a stat shows";

        large = write_large_device();
        ASSERT_EQ(run("edit --device large.xml --save large-edited.xml delete-all.xml").status, 0);
        large_edited = read("large-edited.xml");
        write("errors", "");
        write("errors2", "");
    }

    void TearDown() override { std::signal(SIGPIPE, pipe_action_); }

    fs::path place() const { return folder() / "place"; }
    fs::path target() const { return folder() / "outside" / "dev.xml"; }

    // A folder of its own for each case: the device as dev.xml and as sub/dev.xml, other.xml, and the request's fifo.
    // Beyond it, target() stands for any file that a link may lead to, and has a mode of its own.
    void make_place(const std::string& device) const {
        fs::remove_all(place());
        fs::remove_all(target().parent_path());
        fs::create_directories(place() / "sub");
        fs::create_directory(target().parent_path());
        write(place() / "dev.xml", device);
        write(place() / "other.xml", before);
        write(place() / "sub" / "dev.xml", device);
        write(target(), before);
        fs::permissions(target(), static_cast<fs::perms>(S_ISUID | S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH));
        ASSERT_EQ(mkfifo((place() / "request").c_str(), S_IRUSR | S_IWUSR), 0);
    }

    // ifip-map edit --device DEVICE --save SAVE in the place, with its request on a fifo there, and its errors in a
    // file of the scratch folder. The runner opens the request only once it holds the file to save and has read the
    // device, and then waits for it.
    class EditOnAFifo {
      public:
        EditOnAFifo(const HeldSave& test, const std::string& device, const std::string& save, const std::string& fifo,
                    const std::string& errors)
            : test_(test),
              errors_(errors),
              runner_({"env", "-C", test.place(), RUNNER_PATH, "edit", "--device", device, "--save", save, fifo},
                      test.folder() / errors),
              fifo_(open_once_read(test.place() / fifo, runner_)) {}
        EditOnAFifo(const EditOnAFifo&) = delete;
        EditOnAFifo& operator=(const EditOnAFifo&) = delete;
        ~EditOnAFifo() {
            if (fifo_ >= 0) close(fifo_);
        }

        // False, and the case failed, where the run ended before it opened its request.
        bool waits_for_its_request() {
            if (fifo_ >= 0) return true;
            ADD_FAILURE() << "the request was never read: " << test_.read(errors_);
            if (!runner_.has_ended()) runner_.send(SIGKILL);
            return false;
        }

        void give(const std::string& request) {
            fcntl(fifo_, F_SETFL, 0);  // so that a write waits where the fifo is full
            EXPECT_EQ(::write(fifo_, request.data(), request.size()), static_cast<ssize_t>(request.size()));
            close(std::exchange(fifo_, -1));
        }

        const RunnerOnAPipe& runner() const { return runner_; }

        // A run whose request was never given reads an empty one.
        Ended finish() {
            if (fifo_ >= 0) close(std::exchange(fifo_, -1));
            const int status = runner_.finish();
            return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test_.read(errors_)};
        }

      private:
        const HeldSave& test_;
        std::string errors_;
        RunnerOnAPipe runner_;
        int fifo_;
    };

    // Runs ifip-map edit --device DEVICE --save SAVE in the place, with the request on its fifo. `waiting` acts while
    // the run waits for it. `staged` acts once the run has staged its save and printed the first of its edit, which
    // must all be read before it may rename.
    Ended run_on_a_fifo(const std::string& device, const std::string& save, const std::string& request,
                        const std::function<void()>& waiting, const std::function<void()>& staged = nullptr) const {
        EditOnAFifo run(*this, device, save, "request", "errors");
        if (run.waits_for_its_request()) {
            waiting();
            run.give(read(request));
            if (staged) {
                EXPECT_TRUE(run.runner().wait_for_output()) << "it ended before its output";
                staged();
            }
        }
        return run.finish();
    }

    // Two runs that save dev.xml's edits to one file, each given its request only once both hold that file, so that
    // both start before either saves, and then at once.
    std::array<Ended, 2> run_together(const std::string& save, const std::array<std::string, 2>& requests) const {
        fs::remove(place() / "request2");
        EXPECT_EQ(mkfifo((place() / "request2").c_str(), S_IRUSR | S_IWUSR), 0);
        EditOnAFifo first(*this, "dev.xml", save, "request", "errors");
        EditOnAFifo second(*this, "dev.xml", save, "request2", "errors2");
        if (first.waits_for_its_request() && second.waits_for_its_request()) {
            first.give(read(requests[0]));
            second.give(read(requests[1]));
        }
        return {first.finish(), second.finish()};
    }

    // All that the scratch folder holds, in each folder below it, without following links.
    std::ptrdiff_t entries() const { return std::distance(fs::recursive_directory_iterator(folder()), {}); }

    std::string before;
    std::string edited;
    std::string other;  // the same device after other-edit.xml
    std::string large;
    std::string large_edited;

  private:
    void (*pipe_action_)(int) = SIG_DFL;
};

// Where the name leads elsewhere by then, or the file changed, the run fails and saves nothing, so that neither the
// file beyond the link nor another writer's edit is lost.
TEST_F(HeldSave, ReplacesOnlyTheFileThatItsNameLedToWhenTheRunBeganAndAsItWasThen) {
    const auto link_to_target = [this](const std::string& name) {
        return [this, name] { put_link(target(), place() / name); };
    };
    const fs::path device = place() / "dev.xml";
    struct Case {
        std::string what;
        std::string device;
        std::string save;
        std::function<void()> waiting;
        int made;            // by `waiting`, in the scratch folder
        std::string reason;  // empty where it saves
        std::string holds;   // what the name leads to at the end
    };
    const std::vector<Case> cases = {
        {"nothing", "dev.xml", "dev.xml", [] {}, 0, "", edited},
        {"the device replaced by a link", "dev.xml", "dev.xml", link_to_target("dev.xml"), 0, kReplaced, before},
        {"the device rewritten in place", "dev.xml", "dev.xml", [&] { write(device, other); }, 0, kChanged, other},
        {"the device written anew and renamed over", "dev.xml", "dev.xml",
         [&] {
             write(place() / "dev.xml.new", other);
             fs::rename(place() / "dev.xml.new", device);
         },
         0, kReplaced, other},
        {"another run that saves its edit", "dev.xml", "dev.xml",
         [&] { EXPECT_EQ(run("edit --device dev.xml --save dev.xml ../other-edit.xml", "cd place").status, 0); }, 0,
         kReplaced, other},
        {"a link put over the file to save", "dev.xml", "other.xml", link_to_target("other.xml"), 0, kReplaced, before},
        {"a link put where no file was", "dev.xml", "new.xml", link_to_target("new.xml"), 1, kMadeInItsPlace, before},
        {"the folder moved, and a link to another put in its place", "sub/dev.xml", "sub/dev.xml",
         [&] {
             fs::rename(place() / "sub", place() / "sub.moved");
             put_link(target().parent_path(), place() / "sub");
         },
         1, kReplaced, before},
    };
    for (const auto& [what, device_name, save, waiting, made, reason, holds] : cases) {
        SCOPED_TRACE(what);
        make_place(before);
        const std::ptrdiff_t files = entries() + made;
        const Ended ended = run_on_a_fifo(device_name, save, "delete-primary.xml", waiting);
        if (reason.empty()) {
            EXPECT_EQ(ended.status, 0) << ended.err;
            EXPECT_EQ(ended.err, "");
        } else {
            expect_refused(ended, save, reason);
        }
        EXPECT_EQ(read(place() / save), holds);
        EXPECT_EQ(read(target()), before);
        EXPECT_EQ(entries(), files);
    }
}

// Not from whatever the name leads to by the time of the write: a link there for a moment would hand on the mode of
// any file, set-user-ID bit and all.
TEST_F(HeldSave, GivesTheSavedFileTheModeOfTheFileThatItHolds) {
    constexpr mode_t kMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    constexpr mode_t kChangedMode = S_IRUSR | S_IWUSR;
    const fs::path device = place() / "dev.xml";
    const fs::path kept = place() / "kept";
    struct Case {
        std::string what;
        std::string name;
        std::string content;
        std::string edited_content;
        std::string request;
        std::function<void()> waiting;
        std::function<void()> staged;
        mode_t mode;  // at the end, whether the run saves or not
    };
    const std::vector<Case> cases = {
        // Kept, or the change refuses the save; the mode that it had at the start never comes back.
        {"a chmod", "dev.xml", before, edited, "delete-primary.xml",
         [&] { EXPECT_EQ(chmod(device.c_str(), kChangedMode), 0); }, nullptr, kChangedMode},
        {"the device swapped for a link for a while", "dev.xml", large, large_edited, "delete-all.xml",
         [&] {
             fs::rename(device, kept);
             put_link(target(), device);
         },
         [&] { fs::rename(kept, device); }, kMode},
        // Its file is never touched, so the run may well save, and only into the folder that it held.
        {"the folder swapped for a link for a while", "sub/dev.xml", large, large_edited, "delete-all.xml",
         [&] {
             fs::rename(place() / "sub", kept);
             put_link(target().parent_path(), place() / "sub");
         },
         [&] {
             fs::remove(place() / "sub");
             fs::rename(kept, place() / "sub");
         },
         kMode},
    };
    for (const auto& [what, name, content, edited_content, request, waiting, staged, mode] : cases) {
        SCOPED_TRACE(what);
        make_place(content);
        ASSERT_EQ(chmod((place() / name).c_str(), kMode), 0);
        const std::ptrdiff_t files = entries();
        const Ended ended = run_on_a_fifo(name, name, request, waiting, staged);
        if (ended.status == 0) {
            EXPECT_EQ(ended.err, "");
            EXPECT_EQ(read(place() / name), edited_content);
        } else {
            expect_refused(ended, name, "while the edit ran");
            EXPECT_EQ(read(place() / name), content);
        }
        EXPECT_EQ(mode_of(place() / name), mode) << std::oct << mode_of(place() / name);
        EXPECT_EQ(read(target()), before);
        EXPECT_EQ(entries(), files);
    }
}

// As the kernel follows one in a sticky folder such as /tmp: a link of another user's in a folder that all of a
// group may write could lead a root's save anywhere.
TEST_F(HeldSave, FollowsALinkInItsPlaceOnlyWhereItsUserOrTheFoldersOwnerPutIt) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    constexpr uid_t kUser = 1234;
    struct Case {
        std::string save;
        uid_t folder_owner;
        bool followed;
    };
    for (const auto& [save, folder_owner, followed] :
         std::vector<Case>{{"dev.xml", 0, false}, {"other.xml", 0, false}, {"dev.xml", kUser, true}}) {
        SCOPED_TRACE(save + " in a folder of user " + std::to_string(folder_owner));
        make_place(before);
        put_link(target(), place() / save);
        ASSERT_EQ(lchown((place() / save).c_str(), kUser, kUser), 0);
        ASSERT_EQ(chown(place().c_str(), folder_owner, folder_owner), 0);
        const std::ptrdiff_t files = entries();
        const Outcome outcome = run("edit --device dev.xml --save " + save + " ../delete-primary.xml", "cd place");
        if (followed) {
            EXPECT_EQ(outcome.status, 0) << outcome.err;
            EXPECT_EQ(read(target()), edited);
        } else {
            expect_one_line(outcome, 2, "ifip-map: cannot write " + save + ": ");
            EXPECT_THAT(outcome.err, HasSubstr(kOthersLink));
            EXPECT_EQ(read(target()), before);
        }
        EXPECT_EQ(entries(), files);
    }
}

// However close together two saves of one file come, the later one sees the earlier one's rename and fails, so that
// never both succeed while the file holds only one of their edits.
TEST_F(HeldSave, OfTwoSavesOfOneFileAtOnceTheLaterFails) {
    constexpr int kPairs = 150;
    for (const auto& [save, reason] :
         std::vector<std::pair<std::string, std::string>>{{"dev.xml", kReplaced}, {"new.xml", kMadeInItsPlace}}) {
        SCOPED_TRACE(save);
        for (int pair = 0; pair < kPairs; ++pair) {
            make_place(before);
            const std::ptrdiff_t files = entries() + 1;  // the second fifo
            const auto [first, second] = run_together(save, {"delete-primary.xml", "other-edit.xml"});
            ASSERT_FALSE(first.status == 0 && second.status == 0) << "both saved, in pair " << pair;
            if (first.status != 0) expect_refused(first, save, reason);
            if (second.status != 0) expect_refused(second, save, reason);
            const bool saved = first.status == 0 || second.status == 0;
            const std::string unsaved = save == "dev.xml" ? before : "";
            EXPECT_EQ(read(place() / save), first.status == 0 ? edited : second.status == 0 ? other : unsaved);
            EXPECT_EQ(entries(), files + (saved && save == "new.xml" ? 1 : 0));
        }
    }
}

// Whoever may read the file may lock it for as long as they like. A save waits a short while for them, then fails
// rather than hang or go on without the lock; and one killed while it waits holds up no later save.
TEST_F(HeldSave, FailsWhereAnotherProcessHoldsALockOnTheFile) {
    constexpr const char* kLocked = "another process holds a lock on it";
    make_place(before);
    const fs::path device = place() / "dev.xml";
    const int locked = open(device.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(locked, LOCK_SH), 0);
    const std::ptrdiff_t files = entries() + 1;  // the second fifo
    for (const Ended& ended : run_together("dev.xml", {"delete-primary.xml", "other-edit.xml"})) {
        expect_refused(ended, "dev.xml", kLocked);
    }
    EXPECT_EQ(read(device), before);
    EXPECT_EQ(entries(), files);

    RunnerOnAPipe killed({"env", "-C", place(), RUNNER_PATH, "edit", "--device", "dev.xml", "--save", "dev.xml",
                          "../delete-primary.xml"},
                         folder() / "errors");
    EXPECT_TRUE(killed.wait_for_output()) << "it ended before it printed its edit: " << read("errors");
    killed.send(SIGKILL);
    killed.finish();
    close(locked);
    const Outcome outcome = run("edit --device dev.xml --save dev.xml ../other-edit.xml", "cd place");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(read(device), other);
}

}  // namespace
}  // namespace test
