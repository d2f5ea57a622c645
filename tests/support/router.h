#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/host.h"
#include "standin/probe.h"
#include "support/notation.h"

namespace test {

// A device, with the real library freshly loaded. Requests and filters are in the notation, and are either a
// whole `interfaces` or the entries inside one. When it goes, it checks that the plug-in has given everything back.
class Router {
  public:
    // What lies inside `data`.
    explicit Router(std::string_view native = "");
    // A file in examples/.
    static Router from_example(const std::string& name);
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;
    ~Router();

    // Applies the edit, and returns the native edit.
    std::string edit(std::string_view request, yfw_map_request_kind kind = YFW_MAP_REQ_EDIT_1);
    // Fails the test if the request succeeds.
    standin::Refusal refusal_of(std::string_view request, yfw_map_request_kind kind = YFW_MAP_REQ_EDIT_1);

    Facts get_config(std::string_view filter = "") const { return read({.kind = YFW_MAP_REQ_READ_CONFIG}, filter); }
    Facts get(std::string_view filter = "") const { return read({.kind = YFW_MAP_REQ_READ_ALL}, filter); }
    Facts read(const standin::RequestOptions& options, std::string_view filter = "") const;
    // The whole reply as the plug-in wrote it, before the host drops keyless entries, joins repeated ones and cuts.
    std::string raw_reply(const standin::RequestOptions& options = {.kind = YFW_MAP_REQ_READ_ALL}) const;
    std::string request_paths(std::string_view filter, yfw_map_request_kind kind = YFW_MAP_REQ_READ_ALL) const;

    // The device in the notation, or what lies below a path in it. A list on the path means its first entry.
    std::string native(std::string_view path = "") const;

    const standin::Plugin& plugin() const { return plugin_; }
    const standin::Device& device() const { return device_; }
    void expect_nothing_open() const;

  private:
    explicit Router(std::unique_ptr<standin::Tree> document);

    standin::Plugin plugin_{PLUGIN_PATH};
    standin::Device device_;
};

std::unique_ptr<standin::Tree> parse_request(std::string_view request);
// The `interface` entries of a request in examples/, in the notation.
std::string example_request(const std::string& name);

// While it exists, each platform call of that name fails.
standin::Interceptor failing(std::string call, werrno code);

// Collects "name detail" of the platform calls whose name begins so.
class CallLog {
  public:
    explicit CallLog(std::string prefix = "");
    const std::vector<std::string>& calls() const { return calls_; }

  private:
    std::vector<std::string> calls_;
    standin::Interceptor interceptor_;
};

}  // namespace test
