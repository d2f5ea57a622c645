/*
 * Runs requests against a device held in memory, through the real plug-in. Notation is parsed on
 * the way in, the host's functions do the mapping, and the result goes back as notation or facts.
 * Edits change the device, so successive calls on one Router build on each other, while reads
 * leave it alone. The interceptors at the end let a test make platform calls fail or record them.
 */
#include "support/router.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/interface_manager.h"
#include "standin/bags/bags.h"
#include "standin/data/xml.h"
#include "standin/device/apply.h"

namespace test {
namespace {

using standin::Side;
using standin::Tree;

std::unique_ptr<Tree> read_example(const std::string& name, Side side) {
    std::ifstream file(SOURCE_DIR "/examples/" + name);
    return standin::read_xml(file, name, side);
}

// No filter at all is a null tree, which differs from an `interfaces` without content.
std::unique_ptr<Tree> parse_filter(std::string_view filter) { return filter.empty() ? nullptr : parse_request(filter); }

}  // namespace

std::unique_ptr<Tree> parse_request(std::string_view request) {
    const std::string text(request);
    // "interfaces!delete" is taken as it is, while "interface{name=...}" lacks the final s and is
    // wrapped.
    return parse(text.starts_with("interfaces") ? text : "interfaces{" + text + "}", Side::openconfig);
}

std::string example_request(const std::string& name) {
    return notation_of(read_example(name, Side::openconfig)->root());
}

Router::Router(std::unique_ptr<Tree> document) : device_(std::move(document)) {}

Router::Router(std::string_view native) : Router(parse("data{" + std::string(native) + "}", Side::native)) {}

Router Router::from_example(const std::string& name) { return Router(read_example(name, Side::native)); }

Router::~Router() {
    // This has to come before the unbind: the check compares the open connections with the kept
    // pointer, which is cleared below. The plug-in is a member and so is still loaded while this
    // body runs.
    expect_nothing_open();
    // The address lookup keeps its connection for as long as the library is loaded.
    auto* const kept = plugin_.symbol<imc_connection*>("ifip_oc_imc_conn_ctx");
    if (*kept != nullptr) imc_control_server_unbind(kept, 0);
    *kept = nullptr;
}

void Router::expect_nothing_open() const {
    const standin::OpenResources& open = standin::open_resources();
    EXPECT_EQ(open.sysdb_bindings, 0U);
    EXPECT_EQ(open.sysdb_lists, 0U);
    EXPECT_EQ(open.address_lists, 0U);
    EXPECT_EQ(standin::open_bag_records(), 0U);
    // One connection is expected while the address lookup holds its own, and none otherwise.
    EXPECT_EQ(open.connections, *plugin_.symbol<imc_connection*>("ifip_oc_imc_conn_ctx") != nullptr ? 1U : 0U);
}

std::string Router::edit(std::string_view request, yfw_map_request_kind kind) {
    // If the mapping throws, the steps below are skipped and the edit is not applied.
    const std::unique_ptr<Tree> native_edit =
        standin::map_edit(plugin_, device_, {.kind = kind}, *parse_request(request));
    standin::apply_edit(device_.document(), native_edit->root());
    // The device is written out and read back, so the next request sees what a device loaded from
    // a saved file would hold, and not leftovers of the edited tree.
    std::stringstream saved;
    standin::write_xml(saved, device_.document().root());
    device_ = standin::Device(standin::read_xml(saved, "saved device", Side::native));
    return notation_of(native_edit->root());
}

// A refusal is the expected outcome, and other exceptions pass through. If the request succeeds,
// the failure is recorded without ending the test, and the caller gets an empty refusal. An edit
// that succeeds has by then changed the device.
standin::Refusal Router::refusal_of(std::string_view request, yfw_map_request_kind kind) {
    try {
        if (kind == YFW_MAP_REQ_READ_CONFIG || kind == YFW_MAP_REQ_READ_ALL) {
            read({.kind = kind}, request);
        } else {
            edit(request, kind);
        }
    } catch (const standin::Refusal& refusal) {
        return refusal;
    }
    ADD_FAILURE() << "not refused: " << request;
    return {0, "", "", ""};
}

Facts Router::read(const standin::RequestOptions& options, std::string_view filter) const {
    return facts_of(standin::map_read(plugin_, device_, options, parse_filter(filter).get())->root());
}

std::string Router::raw_reply(const standin::RequestOptions& options) const {
    standin::Session session(plugin_, device_, options);
    standin::walk_read(session, Tree("interfaces").root());
    return notation_of(session.openconfig().root());
}

std::string Router::request_paths(std::string_view filter, yfw_map_request_kind kind) const {
    return notation_of(
        standin::map_request_paths(plugin_, device_, {.kind = kind}, parse_filter(filter).get())->root());
}

std::string Router::native(std::string_view path) const {
    const standin::Node* const node = standin::descend(&device_.document().root(), path);
    return node != nullptr ? notation_of(*node) : "";
}

standin::Interceptor failing(std::string call, werrno code) {
    // The name has to match in full, unlike the prefix in CallLog; other calls get 0.
    return standin::Interceptor(
        [name = std::move(call), code](const standin::PlatformCall& made) { return made.name == name ? code : 0; });
}

CallLog::CallLog(std::string prefix)
    : interceptor_([this, wanted = std::move(prefix)](const standin::PlatformCall& call) -> werrno {
          if (call.name.starts_with(wanted)) {
              calls_.push_back(std::string(call.name).append(call.detail.empty() ? "" : " ").append(call.detail));
          }
          return 0;
      }) {}

}  // namespace test
