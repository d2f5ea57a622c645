// ifip-map: plays the framework for one request. It holds no mapping logic.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>

#include "runner/arguments.h"
#include "runner/held_file.h"
#include "runner/staged_file.h"
#include "standin/data/xml.h"
#include "standin/device/apply.h"
#include "standin/host.h"

namespace runner {
namespace {

using standin::Side;
using standin::Tree;

enum ExitStatus { kDone = 0, kRefused = 1, kUnusable = 2 };

std::string plugin_file(const Arguments& arguments) {
    namespace fs = std::filesystem;
    if (!arguments.plugin.empty()) return fs::absolute(arguments.plugin);
    return fs::canonical("/proc/self/exe").parent_path() / PLUGIN_FROM_RUNNER;
}

std::unique_ptr<Tree> read_document(const std::string& file, Side side,
                                    standin::Operations operations = standin::Operations::taken) {
    if (file.empty()) return nullptr;
    if (file == "-") return standin::read_xml(std::cin, "<stdin>", side, operations);
    std::ifstream input(file);
    if (!input) throw std::system_error(errno, std::generic_category(), "cannot read " + file);
    return standin::read_xml(input, file, side, operations);
}

standin::Device read_device(const std::string& file) {
    return file.empty() ? standin::Device() : standin::Device(read_document(file, Side::native));
}

void flush_standard_output() {
    if (!std::cout.flush()) throw std::system_error(errno, std::generic_category(), "cannot write to standard output");
}

void print(const Tree& document) {
    standin::write_xml(std::cout, document.root());
    flush_standard_output();
}

// Whichever of the two writes fails, the file stays as it was.
void print_and_save(const Tree& edit, Tree& device, const HeldFile& file) {
    standin::apply_edit(device, edit.root());
    StagedFile staged(file);
    staged.write(device.root());
    print(edit);
    staged.commit();
}

yfw_map_request_kind request_kind(Command command) {
    if (command == Command::edit) return YFW_MAP_REQ_EDIT_1;
    return command == Command::get ? YFW_MAP_REQ_READ_ALL : YFW_MAP_REQ_READ_CONFIG;
}

void run(const Arguments& arguments) {
    const standin::Plugin plugin(plugin_file(arguments));
    // Before the device is read, so that the save replaces only the file that the edit starts from.
    std::optional<HeldFile> saved;
    if (!arguments.save.empty()) saved.emplace(arguments.save);
    const standin::Device device = read_device(arguments.device);
    const std::unique_ptr<Tree> request =
        read_document(arguments.request, Side::openconfig,
                      arguments.command == Command::edit ? standin::Operations::taken : standin::Operations::refused);

    std::ostringstream notes;  // held back, so that a refusal is the only line
    const standin::RequestOptions options{.kind = request_kind(arguments.command),
                                          .state_only = arguments.state_only,
                                          .log = arguments.trace ? &std::cerr : nullptr,
                                          .notes = &notes,
                                          .refuses_repeats = true};
    if (arguments.command != Command::edit) {
        print(*(arguments.request_paths ? standin::map_request_paths : standin::map_read)(plugin, device, options,
                                                                                          request.get()));
    } else if (const auto edit = standin::map_edit(plugin, device, options, *request); !saved) {
        print(*edit);
    } else {
        print_and_save(*edit, device.document(), *saved);
    }
    std::cerr << notes.str();
}

// A file opened while a standard stream is closed would take its number, and what is printed would go into the
// file. So /dev/null holds each closed one, opened the wrong way round, so that using it still fails as it would. A
// file takes the lowest free number, and the streams are held in order, so each gets its own. Without /dev/null, as
// in a bare container, that cannot be made safe, and the run ends.
void hold_closed_standard_streams() {
    struct StandardStream {
        int number;
        const char* name;
    };
    for (const auto& [number, name] :
         {StandardStream{STDIN_FILENO, "standard input"}, StandardStream{STDOUT_FILENO, "standard output"},
          StandardStream{STDERR_FILENO, "standard error"}}) {
        if (fcntl(number, F_GETFD) == -1 && open("/dev/null", number == STDIN_FILENO ? O_WRONLY : O_RDONLY) != number) {
            throw std::system_error(errno, std::generic_category(),
                                    std::string(name) + " is closed, and /dev/null cannot hold its place");
        }
    }
}

}  // namespace
}  // namespace runner

int main(int argc, char** argv) {
    // A closed pipe or a size limit must be an error to report, and not the end of us with a file half staged.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    runner::remove_staged_file_on_ending_signals();
    try {
        runner::hold_closed_standard_streams();
        if (const auto arguments = runner::parse_arguments(argc, argv)) {
            runner::run(*arguments);
        } else {
            runner::flush_standard_output();  // of the help
        }
        return runner::kDone;
    } catch (const standin::Refusal& refusal) {
        std::cerr << "ifip-map: refused: " << refusal.what() << '\n';
        return runner::kRefused;
    } catch (const std::exception& error) {
        std::cerr << "ifip-map: " << error.what() << '\n';
        return runner::kUnusable;
    }
}
