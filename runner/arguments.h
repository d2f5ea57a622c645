#pragma once

#include <optional>
#include <string>

namespace runner {

enum class Command { edit, get_config, get };

// A file that was not given is empty.
struct Arguments {
    Command command = Command::edit;
    std::string request;  // or the filter
    std::string device;
    std::string save;
    std::string plugin;
    bool request_paths = false;
    bool state_only = false;
    bool trace = false;
};

// None when help was asked for, and has been printed. Throws std::runtime_error for wrong usage.
std::optional<Arguments> parse_arguments(int argc, char** argv);

}  // namespace runner
