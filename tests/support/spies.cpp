/*
 * Defines a few exported handlers that log their call in the live SpiedWalk and return the answer
 * set for them, or 0. A handler receives nothing that leads back to the test, so it finds the walk
 * through one file-wide pointer, which the constructor sets and the destructor clears. A SpiedWalk
 * must therefore exist while these handlers run, and one at a time.
 */
#include "support/spies.h"

#include "core/export.h"

namespace test {
namespace {

using standin::Node;

SpiedWalk* current_walk = nullptr;

// Each word brings its own leading space, so a state with nothing set adds nothing to the call.
std::string describe(const yfw_map_request_ctx& state) {
    std::string text;
    if (state.whole_subtree_flag == 1) text += " whole";
    if (state.list_delete_mode == YFW_MAP_LIST_DELETE_ALL) text += " all";
    if (state.list_delete_mode == YFW_MAP_LIST_DELETE_BY_KEY) text += " by-key";
    if ((state.pass_flags & YFW_MAP_WALK_REPLACE_PASS1) != 0) text += " pass1";
    if ((state.pass_flags & YFW_MAP_WALK_REPLACE_PASS2) != 0) text += " pass2";
    return text;
}

werrno report(const std::string& spy, std::string_view own_tag, const Node& node, const std::string& detail = "") {
    std::string call = spy;
    if (standin::tag_of(node) != own_tag) call.append("(").append(node.tag).append(")");
    if (node.edit_oper == WIDL_YFW_EDIT_OPER_DELETE) call += "!delete";
    if (node.edit_oper == WIDL_YFW_EDIT_OPER_REMOVE) call += "!remove";
    // Recorded before the answer is worked out, so a spy that fails still appears in calls.
    current_walk->calls.push_back(call + detail + describe(current_walk->state()));
    return current_walk->answers.contains(spy) ? current_walk->answers.at(spy)() : 0;
}

}  // namespace

SpiedWalk::SpiedWalk(const std::string& inside_ipv4, yfw_map_request_kind kind)
    : DirectWalk(*this, standin::Side::openconfig, "ipv4{" + inside_ipv4 + "}", kind) {
    current_walk = this;
}

SpiedWalk::~SpiedWalk() { current_walk = nullptr; }

void SpiedWalk::answer(const std::string& spy, werrno result) {
    answers[spy] = [result] { return result; };
}

#define SPY(name, spy, own_tag)                                                                     \
    YMAP_EXPORT werrno ymap_oz_ocifip_openconfigifip_##name(yfw_map_ctx, const Node* node, Node*) { \
        return report(spy, own_tag, *node);                                                         \
    }

// Two leaves share the tag prefix-length, and the spy names length and state tell them apart.
SPY(list_lvlb_ipv4_addresses_address, "address", "address")
SPY(leaf_lvlb_ipv4_address_ip, "key", "ip")
SPY(leaf_lvlb_ipv4_config_prefixlength, "length", "prefix-length")
SPY(leaf_lvlb_ipv4_state_prefixlength, "state", "prefix-length")

YMAP_EXPORT werrno ymap_oz_ocifip_openconfigifip_cont_lvlb_ipv4_address_config(yfw_map_ctx /*ctx*/, const Node* node,
                                                                               unsigned child_count, Node* /*out*/) {
    return report("config", "config", *node, " children=" + std::to_string(child_count));
}

}  // namespace test
