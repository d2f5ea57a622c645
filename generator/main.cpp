// Build tool: turns one model file into the C++ source of its module.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "generator/emitter.h"

namespace {

int fail(const std::string& where, const std::string& message) {
    std::cerr << where << ": error: " << message << '\n';
    return EXIT_FAILURE;
}

int generate(const std::string& model_file, const std::string& source_file) {
    std::ifstream model(model_file);
    if (!model) return fail(model_file, "cannot be read");
    try {
        const std::string text = generator::emit_module(generator::parse_model(generator::read_outline(model)));
        std::ofstream source(source_file);
        return source << text << std::flush ? EXIT_SUCCESS : fail(source_file, "cannot be written");
    } catch (const generator::ModelError& error) {
        return fail(model_file + ":" + std::to_string(error.line()), error.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("ifip-generate", "usage: ifip-generate MODEL SOURCE");
    return generate(argv[1], argv[2]);
}
