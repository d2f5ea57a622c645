/*
 * Turns the command line into one Arguments value with CLI11. The helpers bind options to fields
 * of a local Arguments, so parsing fills it directly, and the chosen subcommand's callback records
 * which command it was. Rules that span several options are checked after the parse, once their
 * fields are set.
 */
#include "runner/arguments.h"

#include <CLI/CLI.hpp>
#include <stdexcept>

namespace runner {
namespace {

// An unset shell variable must not pass for "no device" or "do not save".
std::string check_not_empty(const std::string& file) { return file.empty() ? "the file name is empty" : ""; }

// CLI11 reads the name's form: "--save" makes an option, "FILTER" a positional. The check runs
// only on a value that was given, so an omitted file stays empty and passes.
CLI::Option& add_file(CLI::App& command, const std::string& name, std::string& file, const std::string& help) {
    return *command.add_option(name, file, help)->type_name("FILE")->check(check_not_empty);
}

CLI::App& add_command(CLI::App& app, Arguments& arguments, Command which, const std::string& name,
                      const std::string& help) {
    CLI::App& command = *app.add_subcommand(name, help);
    // Runs during the parse, after this function has returned, so it copies its parameter but
    // refers to the caller's Arguments, which outlives the app.
    command.callback([&arguments, which] { arguments.command = which; });
    add_file(command, "--device", arguments.device, "Native configuration and state, inside <data> (default: empty)");
    add_file(command, "--plugin", arguments.plugin, "The library to load (default: the one installed with ifip-map)");
    command.add_flag("--trace", arguments.trace, "Show the plug-in's error and trace lines on standard error");
    return command;
}

CLI::App& add_read(CLI::App& app, Arguments& arguments, Command which, const std::string& name,
                   const std::string& help) {
    CLI::App& command = add_command(app, arguments, which, name, help);
    command.add_flag("--request-paths", arguments.request_paths, "Print the native request instead");
    add_file(command, "FILTER", arguments.request, "A subtree filter (default: everything)");
    return command;
}

}  // namespace

std::optional<Arguments> parse_arguments(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("Runs one OpenConfig request through the interface-IP mapping plug-in, off the router.", "ifip-map");
    // Exactly one, so REQUEST and FILTER can share a field.
    app.require_subcommand(1);
    app.footer(
        "A REQUEST, FILTER or --device of \"-\" is standard input.\n"
        "Exit status: 0 done, 1 refused by the plug-in, 2 wrong usage, input or output.");

    CLI::App& edit = add_command(app, arguments, Command::edit, "edit", "Print the native edit for an OpenConfig edit");
    add_file(edit, "--save", arguments.save, "Also apply the edit, and write the device that results");
    add_file(edit, "REQUEST", arguments.request, "OpenConfig <interfaces>, with NETCONF operations").required();
    add_read(app, arguments, Command::get_config, "get-config", "Print the device's configuration as OpenConfig");
    add_read(app, arguments, Command::get, "get", "Print its configuration and state as OpenConfig")
        .add_flag("--state-only", arguments.state_only, "Leave the configuration out");

    try {
        // Success derives from ParseError, so its handler must come first, or --help would end as
        // wrong usage.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + "; see ifip-map --help");
    }
    // Whichever is read first would use up the stream. An omitted filter is empty, so "get
    // --device -" passes.
    if (arguments.device == "-" && arguments.request == "-")
        throw std::runtime_error("only one file can be standard input");
    // HeldFile would take "-" as an ordinary file name.
    if (arguments.save == "-") throw std::runtime_error("--save needs a file; standard output takes the edit");
    return arguments;
}

}  // namespace runner
