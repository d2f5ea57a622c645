#include "fuzz/harness.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/interface_manager.h"
#include "platform/sysdb.h"
#include "standin/bags/bags.h"
#include "standin/data/xml.h"
#include "standin/device/apply.h"
#include "standin/probe.h"

namespace fuzz {
namespace {

using standin::Side;

constexpr std::size_t kSeldom = 8;
constexpr std::size_t kLastFailingCall = 256;
// Besides a plain failure, those that the plug-in tells apart.
constexpr auto kFailures = std::to_array<werrno>(
    {EIO, SYSDB_ERR_NO_DATA, SYSDB_ERR_NO_ENTRY, IMC_ERR_UNKNOWN_INTERFACE, IMC_ERR_NO_ATTRIBUTE});

void require(bool holds, const char* otherwise) {
    if (holds) return;
    std::cerr << "after this input, " << otherwise << '\n';
    std::abort();
}

std::unique_ptr<standin::Tree> read_example(const std::string& name, Side side) {
    std::ifstream file(SOURCE_DIR "/examples/" + name);
    return standin::read_xml(file, name, side);
}

// Lines are formatted, which is where a missing text would hurt, and then dropped.
standin::RequestOptions with_chosen_logs(Choices& choices, standin::RequestOptions options) {
    static std::ostream nowhere(nullptr);
    if (choices.one_in(kSeldom)) options.log = options.lightweight_trace = options.notes = &nowhere;
    return options;
}

standin::Interceptor::Function choose_failure(Choices& choices) {
    const werrno code = choices.among(kFailures);
    return [code, failing = choices.below(kLastFailingCall), made = std::size_t{0}](
               const standin::PlatformCall& call) mutable { return call.can_fail && made++ == failing ? code : 0; };
}

// The address lookup keeps its connection, which would make one input depend on those before it.
void close_kept_connection() {
    static auto* const kept = plugin().symbol<imc_connection*>("ifip_oc_imc_conn_ctx");
    if (*kept != nullptr) imc_control_server_unbind(kept, 0);
    *kept = nullptr;
}

void require_nothing_open() {
    const standin::OpenResources& open = standin::open_resources();
    require(open.sysdb_bindings == 0, "a SysDB binding is open");
    require(open.sysdb_lists == 0, "a SysDB list is open");
    require(open.connections == 0, "a connection to the interface manager is open");
    require(open.address_lists == 0, "an address list is not released");
    require(standin::open_bag_records() == 0, "a decoded record is not released");
}

}  // namespace

// Never unloaded: the fuzzer reads the library's counters until the program ends.
const standin::Plugin& plugin() {
    static const auto* const library = new standin::Plugin(PLUGIN_PATH);
    return *library;
}

standin::Device example_device(const std::string& name) { return standin::Device(read_example(name, Side::native)); }

standin::Device rich_device() {
    const standin::Device device = example_device("device.xml");
    const auto edit = standin::map_edit(plugin(), device, {}, *read_example("every-leaf.xml", Side::openconfig));
    standin::apply_edit(device.document(), edit->root());
    std::stringstream saved;
    standin::write_xml(saved, device.document().root());
    return standin::Device(standin::read_xml(saved, "rich device", Side::native));
}

standin::RequestOptions choose_edit_options(Choices& choices) {
    constexpr std::array kKinds = {YFW_MAP_REQ_EDIT_1, YFW_MAP_REQ_EDIT_8, YFW_MAP_REQ_EDIT_15};
    return with_chosen_logs(choices, {.kind = choices.among(kKinds)});
}

standin::RequestOptions choose_read_options(Choices& choices) {
    constexpr std::array kKinds = {YFW_MAP_REQ_READ_ALL, YFW_MAP_REQ_READ_CONFIG};
    return with_chosen_logs(choices, {.kind = choices.among(kKinds), .state_only = choices.one_in(kSeldom)});
}

void run(Choices& choices, const std::function<void()>& request) {
    try {
        std::optional<standin::Interceptor> failure;
        if (choices.one_in(kSeldom)) failure.emplace(choose_failure(choices));
        request();
    } catch (const standin::Refusal&) {
        // The plug-in may refuse any input,
    } catch (const standin::InputError&) {
        // and so may the host.
    }
    close_kept_connection();
    require_nothing_open();
}

void hand_over(standin::Session& session, yfw_map_handler* entry, const standin::Node& node,
               const standin::Output& output) {
    session.call(entry, node, output);
    require(session.hierarchy().empty(), "a node is still on the hierarchy");
    require(session.state().output_list_depth == 0, "an entry is still on the output list");
    require(session.state().whole_subtree_flag == 0, "the walk of a whole subtree has not ended");
    require(session.state().list_delete_mode == YFW_MAP_LIST_DELETE_NONE, "the delete of a list has not ended");
}

}  // namespace fuzz
