// The file that a save stages beside the device, where another user may write the folder.
#include <gmock/gmock.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "runner/staged_file.h"
#include "staged_file/fail_next_write.h"
#include "staged_file/signal_on_create.h"
#include "standin/data/tree.h"
#include "standin/data/xml.h"
#include "support/scratch_folder.h"

namespace test {
namespace {

namespace fs = std::filesystem;

class StagedFile : public testing::Test {
  protected:
    StagedFile() {
        folder.write(device, "before");
        folder.write(target, "another's");
        constexpr int kAddresses = 4096;
        for (int index = 0; index < kAddresses; ++index) {
            large.append_leaf(large.root(), "address",
                              "10.0." + std::to_string(index / 256) + "." + std::to_string(index % 256));
        }
    }

    // The one file beside the device that the test did not make.
    fs::path staged() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
            if (entry.path() != device && entry.path() != target) return entry.path();
        }
        return {};
    }

    const ScratchFolder folder{"staged-file"};
    const fs::path device = folder.path() / "device.xml";
    const fs::path target = folder.path() / "target.xml";
    const standin::Tree edited{"data"};
    // One that the file is handed a buffer at a time.
    standin::Tree large{"data"};
};

// Right after it is made, the staged name is turned into a link that leads elsewhere, as a second process could.
TEST_F(StagedFile, WritesOnlyTheFileThatItMadeAndSavesNothingOnceThatLosesItsName) {
    const std::string message = "cannot write " + device.string() + ": the staged file ";
    {
        const runner::HeldFile held(device);
        runner::StagedFile file(held);
        const fs::path name = staged();
        ASSERT_FALSE(name.empty());
        EXPECT_THAT(name.filename().string(), testing::MatchesRegex("device\\.xml\\.[A-Za-z0-9]{6}"));
        fs::remove(name);
        fs::create_symlink(target, name);

        file.write(edited.root());
        EXPECT_THAT([&] { file.commit(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(message + name.string())));
    }
    EXPECT_EQ(folder.read(target), "another's");
    EXPECT_FALSE(fs::is_symlink(device));
    EXPECT_EQ(folder.read(device), "before");
    EXPECT_TRUE(staged().empty());
}

// The document is handed to the file a buffer at a time, and no byte may go missing where one buffer ends.
TEST_F(StagedFile, SavesALargeDocumentAsItsWriterGivesIt) {
    std::ostringstream written;
    standin::write_xml(written, large.root());
    ASSERT_GT(written.str().size(), 4U * BUFSIZ);
    {
        const runner::HeldFile held(device);
        runner::StagedFile file(held);
        file.write(large.root());
        file.commit();
    }
    EXPECT_EQ(folder.read(device), written.str());
}

// A disk may be full for a moment, and the writes after the one that failed go through: the document is then not
// whole, whether the write that failed was of a full buffer or of the last part.
TEST_F(StagedFile, SavesNothingWhereAWriteFailsOnce) {
    const std::array<std::pair<const char*, const standin::Tree*>, 2> documents = {{
        {"one buffer's and more", &large},
        {"less than one buffer's", &edited},
    }};
    for (const auto& [size, document] : documents) {
        SCOPED_TRACE(size);
        folder.write(device, "before");
        // Caught here rather than by a matcher, which would save a second time to say what the first one threw.
        std::string error;
        try {
            const runner::HeldFile held(device);
            runner::StagedFile file(held);
            fail_next_write = ENOSPC;
            file.write(document->root());
            file.commit();
        } catch (const std::system_error& failure) {
            error = failure.what();
        }
        fail_next_write = 0;
        EXPECT_THAT(error, testing::AllOf(testing::StartsWith("cannot write " + device.string() + ": "),
                                          testing::HasSubstr(std::strerror(ENOSPC))));
        EXPECT_EQ(folder.read(device), "before");
        EXPECT_TRUE(staged().empty());
    }
}

// A Ctrl-C or a kill may land as soon as the staged file exists, before the run has noted it down.
TEST_F(StagedFile, ASignalThatComesAsSoonAsItIsMadeRemovesIt) {
    EXPECT_EXIT(
        {
            runner::remove_staged_file_on_ending_signals();
            const runner::HeldFile held(device);
            signal_on_create = SIGTERM;
            const runner::StagedFile file(held);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_TRUE(staged().empty());
    EXPECT_EQ(folder.read(device), "before");
}

}  // namespace
}  // namespace test
