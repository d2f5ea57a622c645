// The file that a save stages beside the device, where another user may write the folder.
#include <gmock/gmock.h>

#include <filesystem>

#include "runner/staged_file.h"
#include "standin/data/tree.h"
#include "support/scratch_folder.h"

namespace test {
namespace {

namespace fs = std::filesystem;

class StagedFile : public testing::Test {
  protected:
    StagedFile() {
        folder.write(device, "before");
        folder.write(target, "another's");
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
};

// Right after it is made, the staged name is turned into a link that leads elsewhere, as a second process could.
TEST_F(StagedFile, WritesOnlyTheFileThatItMadeAndSavesNothingOnceThatLosesItsName) {
    const std::string message = "cannot write " + device.string() + ": the staged file ";
    {
        const runner::HeldFile held(device);
        runner::StagedFile file(held);
        const fs::path name = staged();
        ASSERT_FALSE(name.empty());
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

}  // namespace
}  // namespace test
