// The file that a save stages beside the device, where another user may write the folder.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runner/staged_file.h"
#include "standin/data/tree.h"

namespace test {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

fs::path new_folder() {
    std::string name = fs::temp_directory_path() / "staged-file-XXXXXX";
    return mkdtemp(name.data());
}

class StagedFile : public testing::Test {
  protected:
    StagedFile() {
        std::ofstream(device) << "before";
        std::ofstream(target) << "another's";
    }
    ~StagedFile() override { fs::remove_all(folder_); }

    // The one file beside the device that the test did not make.
    fs::path staged() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
            if (entry.path() != device && entry.path() != target) return entry.path();
        }
        return {};
    }

    const fs::path folder_ = new_folder();
    const fs::path device = folder_ / "device.xml";
    const fs::path target = folder_ / "target.xml";
    const standin::Tree edited{"data"};
};

// Right after it is made, the staged name is turned into a link that leads elsewhere, as a second process could.
TEST_F(StagedFile, WritesOnlyTheFileThatItMadeAndSavesNothingOnceThatLosesItsName) {
    const std::string message = "cannot write " + fs::weakly_canonical(device).string() + ": the staged file ";
    {
        runner::StagedFile file(device);
        const fs::path name = staged();
        ASSERT_FALSE(name.empty());
        fs::remove(name);
        fs::create_symlink(target, name);

        file.write(edited.root());
        EXPECT_THAT([&] { file.commit(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(message + name.string())));
    }
    EXPECT_EQ(read(target), "another's");
    EXPECT_FALSE(fs::is_symlink(device));
    EXPECT_EQ(read(device), "before");
    EXPECT_TRUE(staged().empty());
}

}  // namespace
}  // namespace test
