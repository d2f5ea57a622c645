// A mistake in a model file is reported with its line, and stops the build. What correct files generate is tested
// through the library.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "generator/model.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads and parses the model within the test's own process and gives "line: message", or "none" if
// both steps succeed. Only a ModelError is turned into text; another exception would fail the
// test.
std::string mistake_in(const std::string& model) {
    std::istringstream text(model);
    try {
        generator::parse_model(generator::read_outline(text));
    } catch (const generator::ModelError& error) {
        return std::to_string(error.line()) + ": " + error.what();
    }
    return "none";
}

TEST(Generator, ReportsEachMistakeWithItsLine) {
    const std::string head = "module m to-openconfig marking\npath p openconfig-if-ip /a\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"# nothing yet\ncontainer top\n", "2: a model begins with 'module'"},
        {"module m sideways\n", "1: the direction is 'to-native' or 'to-openconfig'"},
        {"module m to-native\ncontainer top\n  list entry\n", "3: an OpenConfig list has one key"},
        {head + "container top\n   leaf a\n", "4: a level is indented by two blanks"},
        {head + "container top\n    leaf a\n", "4: the line is indented too far"},
        {head + "container top\n  leaf a\n    leaf b\n", "4: a leaf has no children"},
        {head + "container top\n  leaf a\n\n  leaf a\n", "6: 'a' stands twice"},
        {head + "container top\n  list entry [key\n", "4: ']' is missing"},
        {head + "container top\n  leaf a refuse\n", "4: unknown handler 'refuse'"},
        {head + "container top\n  leaf a list-entry p/b\n", "4: 'list-entry' does not fit this kind of node"},
        {head + "container top\n  leaf a state-leaf q/b\n", "4: unknown path 'q'"},
        {head + "container top\n  leaf a config-and-state p/b\n", "4: the target must be a 'config' leaf"},
        {head + "container top\n  leaf a rule rule\n", "4: unknown attribute 'rule'"},
        {head + "leaf top\n", "3: a tree has one container at its top"},
        {head + "container top\n  use g\n", "4: unknown grouping 'g'"},
        {head + "grouping g\n  leaf $tag\ncontainer top\n  use g\n", "4: unknown parameter '$tag'"},
        {head + "grouping g\n  use g\ncontainer top\n  use g\n", "4: the grouping 'g' uses itself"},
        {head + "grouping g\n  leaf $tag\ncontainer top\n  use g tag=a\n  use g tag=b\n", "none"},
    };
    for (const auto& [model, mistake] : cases) EXPECT_EQ(mistake_in(model), mistake) << model;
}

// The status is the program's exit code, already taken out of what std::system returns.
struct Generated {
    int status;
    std::string err;
    bool has_source;
};

// Runs the program as the build does, on one model file, in a folder of its own.
Generated generate(const std::string& model) {
    const test::ScratchFolder folder("ifip-generate");
    folder.write("m.model", model);
    // The shell changes folder first, so "err" and m.cpp land in the scratch folder, and a
    // relative GENERATOR_PATH would be looked up from there. The quotes keep blanks in either path
    // together. The model is passed by its bare name, which is how the message then begins.
    const std::string command =
        "cd '" + folder.path().string() + "' && '" GENERATOR_PATH "' m.model m.cpp </dev/null >/dev/null 2>err";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), folder.read("err"), fs::exists(folder.path() / "m.cpp")};
}

// Only a failed run stops the build, which would otherwise go on without the module's tables.
TEST(Generator, AMistakeFailsTheRunAndNamesItsFileAndLine) {
    const Generated mistake = generate("module m to-native\ncontainer top\n  colour a\n");
    EXPECT_NE(mistake.status, 0);
    // The whole of the error output is compared, so an additional line would fail the test too.
    EXPECT_EQ(mistake.err, "m.model:3: error: unknown statement 'colour'\n");
    // An m.cpp left behind by a failed run could be taken for a finished one.
    EXPECT_FALSE(mistake.has_source);

    const Generated correct = generate("module m to-native\ncontainer top\n  leaf a\n");
    EXPECT_EQ(correct.status, 0);
    EXPECT_EQ(correct.err, "");
    EXPECT_TRUE(correct.has_source);
}

}  // namespace
