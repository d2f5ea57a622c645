// The model files of the source tree, read as the generator reads them.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "generator/model.h"

namespace test {

generator::Model read_model(const std::filesystem::path& path);
// The path that the tree augments, without the modules' prefixes. Empty for a tree of the module's own.
std::string unprefixed_path(const generator::Tree& tree);

std::set<std::filesystem::path> model_files();
std::set<std::filesystem::path> openconfig_model_files();

}  // namespace test
