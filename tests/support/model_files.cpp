/*
 * Finds the model files under the source directory and parses them with the generator's own code.
 * The sets are sorted by path, so their order does not depend on how the directory is listed.
 */
#include "support/model_files.h"

#include <fstream>
#include <regex>

#include "generator/outline.h"

namespace test {

generator::Model read_model(const std::filesystem::path& path) {
    std::ifstream file(path);
    return generator::parse_model(generator::read_outline(file));
}

// Cuts the prefix after each slash, so "/a:interfaces/a:interface" becomes
// "/interfaces/interface".
std::string unprefixed_path(const generator::Tree& tree) {
    static const std::regex kPrefix("/[^/:]+:");
    return std::regex_replace(tree.augmented_path, kPrefix, "/");
}

std::set<std::filesystem::path> model_files() {
    std::set<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(SOURCE_DIR "/models")) {
        if (file.path().extension() == ".model") files.insert(file.path());
    }
    return files;
}

std::set<std::filesystem::path> openconfig_model_files() {
    std::set<std::filesystem::path> files = model_files();
    std::erase_if(files,
                  [](const std::filesystem::path& file) { return !file.stem().string().starts_with("openconfig-"); });
    return files;
}

}  // namespace test
