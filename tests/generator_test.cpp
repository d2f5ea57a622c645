// A mistake in a model file is reported with its line. What correct files generate is tested through the library.
#include <gmock/gmock.h>

#include <sstream>

#include "generator/model.h"

namespace {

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

}  // namespace
