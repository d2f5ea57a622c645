// The model files of the source tree, read as the generator reads them.
#pragma once

#include <filesystem>
#include <set>

#include "generator/model.h"

namespace test {

generator::Model read_model(const std::filesystem::path& path);

std::set<std::filesystem::path> model_files();
std::set<std::filesystem::path> openconfig_model_files();

}  // namespace test
