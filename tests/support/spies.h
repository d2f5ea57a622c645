// The handlers of the routed-VLAN tree are weak, so a program that uses SpiedWalk has spies in the place of a few.
// The walker is the library's own, and so are the other handlers: containers and lists pass, and leaves are refused.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/direct_walk.h"

namespace test {

inline constexpr const char* kEntry = "ymap_oz_ocifip_openconfigifip_augment_lvla_routed_vlan";
inline constexpr const char* kForeignLeaf = "colour@urn:example:paint=red";

// Walks what lies inside `ipv4`. A spy that is handed an ancestor names it in brackets. Then come the node's
// operation and the walk state, as in "length(address)!remove whole all".
class SpiedWalk : private Router, public DirectWalk {
  public:
    explicit SpiedWalk(const std::string& inside_ipv4, yfw_map_request_kind kind = YFW_MAP_REQ_EDIT_1);
    SpiedWalk(const SpiedWalk&) = delete;
    SpiedWalk& operator=(const SpiedWalk&) = delete;
    ~SpiedWalk();

    using DirectWalk::run;
    werrno run() { return run(kEntry); }
    void answer(const std::string& spy, werrno result);

    Lines calls;
    std::map<std::string, std::function<werrno()>> answers;  // by spy; the others answer 0
};

inline std::string entry(const std::string& content, const std::string& operation = "") {
    return "addresses{address" + operation + "{" + content + "}}";
}

}  // namespace test
