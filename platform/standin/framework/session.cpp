/*
 * Sets up the framework's structures for one request, runs the plug-in's handlers on them, and
 * turns a failure into a Refusal. The constructor links the structures to each other and makes the
 * session the newest one; the destructor frees what the plug-in left in them and brings back the
 * session before it. While handlers run, the walk calls keep the hierarchy of nodes, from which
 * the place of an error is taken. A handler's own code takes precedence over a lost path, which is
 * reported only when the handler succeeds.
 */
#include "standin/framework/session.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "platform/bounded_strings.h"
#include "platform/logging.h"

namespace standin {
namespace {

Session* newest_session = nullptr;

std::string describe(werrno code, const std::string& path, const std::string& tag, const std::string& text) {
    std::ostringstream line;
    // Codes up to 65535 are printed in decimal and larger ones in hex, so 22 stays "22" and 65536
    // becomes "0x10000".
    const bool is_plain_number = code <= std::numeric_limits<std::uint16_t>::max();
    line << werr_strerror(code) << " (" << (is_plain_number ? std::dec : std::hex) << std::showbase << code << ")";
    if (!path.empty()) line << " at " << path;
    if (!tag.empty()) line << ", tag '" << tag << "'";
    if (!text.empty()) line << ": " << text;

    std::string one_line = line.str();
    std::ranges::replace(one_line, '\n', ' ');
    return one_line;
}

}  // namespace

// The base class is initialised before the members, so describe reads the strings before they are
// moved from.
Refusal::Refusal(werrno result, std::string error_path, std::string error_tag, std::string error_text)
    : std::runtime_error(describe(result, error_path, error_tag, error_text)),
      code(result),
      path(std::move(error_path)),
      tag(std::move(error_tag)),
      client_text(std::move(error_text)) {}

// Members are initialised in the order of their declaration: options_ is ready when is_read
// chooses the envelope, and state_ and hierarchy_ exist before the outputs that are given them.
Session::Session(const Plugin& plugin, const Device& device, const RequestOptions& options)
    : yfw_map_context{},
      plugin_(plugin),
      device_(device),
      options_(options),
      outer_(std::exchange(newest_session, this)),
      log_{options.log},
      lightweight_trace_{options.lightweight_trace},
      native_(state_, is_read() ? "filter" : "config"),
      openconfig_(state_, hierarchy_) {
    request_.kind = options.kind;
    if (options.state_only) {
        request_.options.presence = YFW_MAP_OPTIONS_HAVE_SELECTOR;
        request_.options.yfw_map_options_selector = YFW_MAP_OPTIONS_NO_CONFIG;
    }
    state_.request = &request_;
    set_interface({});

    request_ctx = &state_;
    err_log = trc_log = &log_;
    if (options.log != nullptr) log_filter.levels = (1U << YFW_LOG_LEVEL_ERROR) | (1U << YFW_LOG_LEVEL_TRACE);
    ltrace_handle = &lightweight_trace_;
    ltrace_on = options.lightweight_trace != nullptr;
}

Session::~Session() {
    dov_named_free(state_.error_tag);
    dov_named_free(state_.client_error_text);
    std::free(state_.common_data_ptr);
    std::free(vrrp_db_ptr);
    // Sessions nest like a stack, so they must end in the reverse order of their start.
    newest_session = outer_;
}

Session& Session::current() { return *newest_session; }

SysdbDirectories& Session::sysdb(const std::string& bind_path) {
    // The plug-in supplies the descriptors, as each record's owner does on a router.
    const auto bag = [&](const char* name) -> const bag_descriptor& {
        return *plugin_.symbol<const bag_descriptor>(name);
    };
    // Contents are derived once for each bind path. Elements of a std::map do not move, so the
    // reference stays good for the session's life.
    const auto [contents, is_new] = sysdb_.try_emplace(bind_path);
    if (is_new) contents->second = derive_sysdb(bind_path, device_, bag);
    return contents->second;
}

// The state borrows its pointers from interface_, so both are set anew whenever that changes.
void Session::set_interface(Subinterface subinterface) {
    interface_ = std::move(subinterface);
    state_.current_ifname = interface_.interface.c_str();
    state_.current_subif_index = interface_.index.c_str();
}

werrno Session::call(yfw_map_handler* handler, const Node& node, const Output& output) {
    const werrno result = handler(ctx(), &node, &output.root());
    // A lost path is the host's own failure, so the plug-in has recorded no place for it.
    if (result != 0 ? error_node_ == nullptr : lost_path_ != 0) error_node_ = &node;
    // lost_path_ is not reset between calls, so a later handler's success does not hide an earlier
    // loss.
    return result != 0 ? result : lost_path_;
}

werrno Session::lose_request_path(werrno code) {
    if (is_read()) lost_path_ = code;
    return code;
}

// The tag and text are copied, since the destructor frees the originals.
Refusal Session::refusal(werrno code) const {
    return {code, error_node_ != nullptr ? path_of(*error_node_) : "", std::string(view_of(state_.error_tag)),
            std::string(view_of(state_.client_error_text))};
}

// The last node is popped whichever one is passed, so nodes must be left in the reverse order of
// entering.
void Session::leave(const Node& node) {
    hierarchy_.pop_back();
    openconfig_.leave(node);
}

void Session::record_error_path() { error_node_ = hierarchy_.empty() ? nullptr : hierarchy_.back(); }

}  // namespace standin
