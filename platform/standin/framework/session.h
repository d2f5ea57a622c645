// The framework's side of one request: the context that handlers get, and all the state behind it.
#pragma once

#include <deque>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework.h"
#include "standin/device/sysdb_contents.h"
#include "standin/framework/native_output.h"
#include "standin/framework/openconfig_output.h"
#include "standin/plugin.h"

struct yfw_log {
    std::ostream* stream;
};

namespace standin {

// The plug-in has failed the request. The text says all of it on one line.
class Refusal : public std::runtime_error {
  public:
    Refusal(werrno result, std::string error_path, std::string error_tag, std::string error_text);

    werrno code;
    std::string path;
    std::string tag;
    std::string client_text;
};

struct RequestOptions {
    yfw_map_request_kind kind = YFW_MAP_REQ_EDIT_1;
    bool state_only = false;
    std::ostream* log = nullptr;                // error and trace lines
    std::ostream* lightweight_trace = nullptr;  // the same, with the name of the function that wrote each
    std::ostream* notes = nullptr;              // nodes that the host passes over
    // A router's framework turns away an edit that names a node of the models twice among its siblings below `ipv4`
    // or `ipv6`, and hands on a VRRP group's id as the number that it is. Without this, the plug-in gets both nodes,
    // and takes them in turn, and gets ids as they were written.
    bool refuses_repeats = false;
};

// One at a time: platform calls that get no context go to the newest session.
class Session : private yfw_map_context {
  public:
    Session(const Plugin& plugin, const Device& device, const RequestOptions& options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    static Session& of(yfw_map_ctx ctx) { return static_cast<Session&>(*ctx); }
    static Session& current();

    yfw_map_ctx ctx() { return this; }
    yfw_map_request_ctx& state() { return state_; }
    const RequestOptions& options() const { return options_; }
    bool is_read() const { return options_.kind == YFW_MAP_REQ_READ_CONFIG || options_.kind == YFW_MAP_REQ_READ_ALL; }

    const Plugin& plugin() const { return plugin_; }
    const Device& device() const { return device_; }
    SysdbDirectories& sysdb(const std::string& bind_path);

    NativeOutput& native() { return native_; }
    OpenConfigOutput& openconfig() { return openconfig_; }
    // For nodes that the host makes up, and hands over as if the request had named them.
    Tree& made_up() { return made_up_; }

    void set_interface(Subinterface subinterface);

    // Calls a root or an augment entry, and on failure notes where.
    werrno call(yfw_map_handler* handler, const Node& node, const Output& output);
    Refusal refusal(werrno code) const;
    // A read of a whole subtree goes on when a path cannot be asked for. The host knows that the reply would lack
    // something, and fails the read. Returns the code.
    werrno lose_request_path(werrno code);

    // The nodes being walked.
    const std::vector<const Node*>& hierarchy() const { return hierarchy_; }
    void enter(const Node& node) { hierarchy_.push_back(&node); }
    void leave(const Node& node);
    void record_error_path();

    std::deque<yfw_map_itree_entry>& itree() { return itree_; }

  private:
    const Plugin& plugin_;
    const Device& device_;
    RequestOptions options_;
    Session* outer_;

    yfw_map_request request_{};
    yfw_map_request_ctx state_{};
    yfw_log log_;
    yfw_log lightweight_trace_;
    Subinterface interface_;

    std::vector<const Node*> hierarchy_;
    const Node* error_node_ = nullptr;
    werrno lost_path_ = 0;
    std::deque<yfw_map_itree_entry> itree_;
    std::map<std::string, SysdbDirectories> sysdb_;

    Tree made_up_{"interfaces"};
    NativeOutput native_;
    OpenConfigOutput openconfig_;
};

}  // namespace standin
