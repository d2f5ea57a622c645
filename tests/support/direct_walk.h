#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/router.h"

namespace test {

using Lines = std::vector<std::string>;

// One request in which the test, and not the host, hands a tree to an exported name.
class DirectWalk {
  public:
    DirectWalk(const Router& router, standin::Side side, std::string_view input, yfw_map_request_kind kind)
        : side_(side),
          input_(parse(input, side)),
          session_(router.plugin(), router.device(), {.kind = kind, .log = &log_, .lightweight_trace = &trace_}) {
        session_.set_interface({"Ethernet0/1", "0"});
    }

    // A list on the path means its first entry.
    standin::Node& node(std::string_view path = "") const { return *standin::descend(&input_->root(), path); }
    standin::Session& session() { return session_; }
    yfw_map_request_ctx& state() { return session_.state(); }
    std::string error_tag() { return std::string(standin::view_of(state().error_tag)); }
    standin::Node& output() {
        return side_ == standin::Side::native ? session_.openconfig().root() : session_.native().root();
    }

    // However the walk ends, it must have undone all that it pushed or switched on.
    werrno run(const std::string& name, const standin::Node* start) {
        log_.str("");
        trace_.str("");
        const werrno result = session_.plugin().symbol<yfw_map_handler>(name)(session_.ctx(), start, &output());
        EXPECT_TRUE(session_.hierarchy().empty());
        EXPECT_TRUE(session_.itree().empty());
        EXPECT_EQ(state().output_list_depth, 0U);
        EXPECT_EQ(state().whole_subtree_flag, 0U);
        EXPECT_EQ(state().list_delete_mode, YFW_MAP_LIST_DELETE_NONE);
        EXPECT_EQ(state().pass_flags & ~YFW_MAP_WALK_XPATH_ERROR_MARK, 0U);
        return result;
    }
    werrno run(const std::string& name) { return run(name, &node()); }

    // Both are of the last run.
    std::string log() const { return log_.str(); }
    std::string lightweight_trace() const { return trace_.str(); }

    // The lightweight trace as "function: message".
    Lines trace() const {
        Lines lines;
        std::istringstream text(trace_.str());
        for (std::string index, label, place, rest; text >> index >> label >> place && std::getline(text, rest);) {
            lines.push_back(place.substr(0, place.find(':')) + ": " + rest.substr(rest.find(',') + 1));
        }
        return lines;
    }

    // The messages that were logged as errors.
    Lines errors() const {
        Lines lines;
        std::istringstream text(log_.str());
        for (std::string line; std::getline(text, line);) {
            if (line.starts_with("ERR")) lines.push_back(line.substr(line.find(',') + 1));
        }
        return lines;
    }

  private:
    standin::Side side_;
    std::unique_ptr<standin::Tree> input_;
    std::ostringstream log_;
    std::ostringstream trace_;
    standin::Session session_;
};

}  // namespace test
