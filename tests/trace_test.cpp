// What the lightweight trace shows of a request: a frame for each rule, from its Start to its End, and no error when
// the request succeeds.
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/router.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

struct TraceLine {
    std::string label;  // TRC or ERR
    std::string function;
    std::string message;
};

// A message with a line feed of its own goes on over the lines that follow.
std::vector<TraceLine> lines_of(const std::string& trace) {
    static const std::regex kLine("#[0-9]+: (TRC|ERR): (\\w+):[0-9]+ ctx=0x[0-9a-f]+,(.*)");
    std::vector<TraceLine> lines;
    std::istringstream text(trace);
    for (std::string line; std::getline(text, line);) {
        std::smatch parts;
        if (std::regex_match(line, parts, kLine)) {
            lines.push_back({parts[1], parts[2], parts[3]});
        } else if (!lines.empty()) {
            lines.back().message += "\n" + line;
        } else {
            ADD_FAILURE() << "not a trace line: " << line;
        }
    }
    return lines;
}

// They trace their End and never a Start, so their frame begins with their first line: the native handlers that do
// nothing, the private models' list handlers, which never read their node, and two lookups that rules call.
bool ends_without_starting(const std::string& function) {
    static const std::regex kNames(
        "ymap_zo_\\w+_duck_map_(container|list|leaf)|ymap_zo_ocifip_vexorrukzqprivateocifipv[46]maoper_list_\\w+|"
        "get_interface_addr_info|vrrp_get_info_from_sysdb");
    return std::regex_match(function, kNames);
}

// Frames nest, and any line of a function, its End above all, ends the frames that began inside its own. Those that
// end so, without an End of their own, are given as "NAME: no End", and an End that ends no frame as "NAME: no Start".
Lines unended_frames(const std::vector<TraceLine>& lines) {
    Lines found;
    std::vector<std::string> open;
    const auto end_inside = [&](std::size_t depth) {
        for (; open.size() > depth; open.pop_back()) found.push_back(open.back() + ": no End");
    };
    for (const TraceLine& line : lines) {
        const bool is_end = line.message == "End";
        const auto own = std::find(open.rbegin(), open.rend(), line.function);
        if (line.message == "Start") {
            open.push_back(line.function);
        } else if (own != open.rend()) {
            end_inside(static_cast<std::size_t>(open.rend() - own));
            if (is_end) open.pop_back();
        } else if (ends_without_starting(line.function)) {
            if (!is_end) open.push_back(line.function);
        } else if (is_end) {
            found.push_back(line.function + ": no Start");
        }  // else a helper without a frame speaks inside its caller's
    }
    end_inside(0);
    return found;
}

// These report nothing wrong: a whole subtree walks its lists without keys, and the router-advertisement rules log
// the values that they check.
bool reports_nothing_wrong(const std::string& message) {
    static const std::regex kMessages("No keys specified with a list node\\.|interval [0-9]+|lifetime [0-9]+");
    return std::regex_match(message, kMessages);
}

// A rule that stops short traces no End: the walker of a node that its handler skips, here the `vrrp` of a deleted
// address, which the rule of `addresses` has seen to, the lookup of a VRRP group that finds none, and the DHCP rule
// of an interface without a lease.
const std::string kSkippedGroups = "ymap_oz_ocifip_openconfigifip_lvla_ipv4_address_vrrp: no End";
const std::string kNoGroup = "vrrp_get_ipv4_addr_list: no End";
const std::string kNoLease = "ymap_zq_2_oc_v4_dhcpclient: no End";
// The conversion of an address's state never ends its frame.
const std::string kAddressState = "ymap_zo_ocifip_return_address_state: no End";

struct Case {
    const char* what;
    const char* device;  // a file in examples/, or empty
    yfw_map_request_kind kind;
    std::string request;  // an edit, or the filter of a read
    Lines unended;
};

std::string trace_of(const Case& each) {
    Router router = *each.device == '\0' ? Router() : Router::from_example(each.device);
    std::ostringstream trace;
    const standin::RequestOptions options{.kind = each.kind, .lightweight_trace = &trace};
    if (each.kind == YFW_MAP_REQ_EDIT_1) {
        standin::map_edit(router.plugin(), router.device(), options, *parse_request(each.request));
    } else {
        router.read(options, each.request);
    }
    return trace.str();
}

TEST(Trace, EachFrameEndsUnlessItsRuleStopsShortAndASuccessLogsNoError) {
    const std::string every_leaf = example_request("every-leaf.xml");
    const std::vector<Case> cases = {
        {"every leaf", "", YFW_MAP_REQ_EDIT_1, every_leaf, {kNoGroup, kNoGroup}},
        {"every leaf again", "device.xml", YFW_MAP_REQ_EDIT_1, every_leaf, {kNoGroup}},
        {"a deleted primary",
         "two-addresses.xml",
         YFW_MAP_REQ_EDIT_1,
         example_request("delete-primary.xml"),
         {kSkippedGroups}},
        {"deleted IPv6 neighbours", "device.xml", YFW_MAP_REQ_EDIT_1, on("Ethernet0/1", "ipv6{neighbors!delete}"), {}},
        {"everything deleted", "device.xml", YFW_MAP_REQ_EDIT_1, "interfaces!delete", {}},
        {"everything read", "device.xml", YFW_MAP_REQ_READ_ALL, "", {kNoLease, kAddressState, kAddressState}},
        {"the configuration read", "device.xml", YFW_MAP_REQ_READ_CONFIG, "", {kNoLease}},
        {"the counters read", "device.xml", YFW_MAP_REQ_READ_ALL, example_request("counters-filter.xml"), {kNoLease}},
        {"a lease read", "dhcp-lease.xml", YFW_MAP_REQ_READ_ALL, "", {}},
        {"two addresses read", "two-addresses.xml", YFW_MAP_REQ_READ_ALL, "", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::vector<TraceLine> lines = lines_of(trace_of(each));
        EXPECT_THAT(unended_frames(lines), testing::UnorderedElementsAreArray(each.unended));
        for (const TraceLine& line : lines) {
            if (line.label == "ERR") {
                EXPECT_TRUE(reports_nothing_wrong(line.message)) << line.function << ": " << line.message;
            }
        }
    }
}

}  // namespace
}  // namespace test
