// The private models repeat the OpenConfig layout. Their entries create nothing: each is stitched onto the
// subinterface that the reply already holds, or skipped.
#include <cstdio>

#include "core/bounded_copy.h"
#include "platform/bounded_strings.h"
#include "to_openconfig/find_or_create.h"

namespace ifip::to_openconfig {
namespace {

using openconfig::kInterface;
using openconfig::kSubinterface;

// What sets the two families apart for the stitch rules: the native interface list, below which
// both the name and the subinterface index are read, and a label that serves the traces alone.
struct PrivateModel {
    Path interface;
    const char* trace_label;
};

constexpr PrivateModel kIpv4Model{
    {YFW_NS_NATIVE("Vexor-RUK-ZQ-PRIVATE-ocifip-v4ma-oper"), "/ocifipv4ma/interfaces/interface"}, "ocifipv4_ma"};
constexpr PrivateModel kIpv6Model{
    {YFW_NS_NATIVE("Vexor-RUK-ZQ-PRIVATE-ocifip-v6ma-oper"), "/ocifipv6ma/interfaces/interface"}, "ocifipv6_ma"};

// Describes the target by its list path and by the path of one entry, then has the platform join
// the current native list to it. Both keys must be present, as they are printed straight into the
// entry path.
werrno stitch(Call& call, Text name, Text index) {
    yfw_map_stitch_record record{};
    record.output_tree = call.out();
    record.first_word = 1;
    record.second_word = 2;
    // The two copies only note a failure. It is checked at the end, before the record is used.
    call.note(copy_text(call, record.target_namespace, kInterface.name_space()));
    call.note(copy_text(call, record.target_list_path, kSubinterface.get()));

    // For the name "eth1" and the index "100" this gives
    // "/interfaces/interface[name=eth1]/subinterfaces/subinterface[index=100]/".
    const int length =
        std::snprintf(record.target_entry_path, sizeof record.target_entry_path,
                      "/interfaces/interface[name=%s]/subinterfaces/subinterface[index=%s]/", name.get(), index.get());
    // `snprintf` returns the length without the terminator, so a length equal to the size of the
    // buffer already means a path cut short. Such a path would not name the intended entry.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof record.target_entry_path) return SAFEC_ERR_NO_SPACE;
    return call.failure() != 0 ? call.failure() : yfw_map_stitch_list_to_list(call.ctx(), &record);
}

// An entry that is not stitched must be skipped, or its counters would land on the previous subinterface.
werrno stitch_subinterface(Call& call, const PrivateModel& model) {
    const Text name = call.leaf_of_current(model.interface, "name");
    if (!name) {
        YMAP_TRACE(call, "%s reverse mapping, interface name is NULL", model.trace_label);
        return YFW_MAP_SKIP_ENTRY;
    }
    const Text index = call.leaf_of_current(model.interface / "subinterfaces/subinterface", "index");
    if (!index) {
        YMAP_TRACE(call, "%s reverse mapping, index val is NULL", model.trace_label);
        return YFW_MAP_SKIP_ENTRY;
    }
    // Looks in the reply for the interface first and for the subinterface inside it second. If
    // either is absent there is no target, and the entry is skipped instead of being created.
    Node* const interface = call.find(call.out(), kInterface.get(), "name", name, kInterface.name_space()).entry;
    if (interface == nullptr || find_subinterface(call, interface, index.get()) == nullptr) return call.skip_entry();
    return stitch(call, name, index);
}

// These rules have no Start trace and no argument check: they never read their node.
werrno run_stitch_rule(Call call, const PrivateModel& model) { return call.end(stitch_subinterface(call, model)); }

// Reads the name from the IPv4 model's interface list, so it suits the IPv4 rules only.
bool is_on_tunnel(const Call& call) { return is_tunnel(call.leaf_of_current(kIpv4Model.interface, "name")); }

}  // namespace

YMAP_EXPORT werrno ymap_zo_ocifip_vexorrukzqprivateocifipv4maoper_list_lvla_ocifipv4ma_subinterfaces_subinterface(
    yfw_map_ctx ctx, const Node* node, Node* out) {
    // The `Call` is built here and not in the shared helper, so that `__func__` gives the name of
    // the exported rule.
    return run_stitch_rule(Call(ctx, __func__, node, out), kIpv4Model);
}

YMAP_EXPORT werrno ymap_zo_ocifip_vexorrukzqprivateocifipv6maoper_list_lvla_ocifipv6ma_subinterfaces_subinterface(
    yfw_map_ctx ctx, const Node* node, Node* out) {
    return run_stitch_rule(Call(ctx, __func__, node, out), kIpv6Model);
}

// Supplies the state of the primary address, for which the configuration rule writes only the key
// and `config`. A tunnel gets the same value under its tunnel address.
YMAP_RULE(ymap_zo_ocifip_vexorrukzqprivateocifipv4maoper_leaf_lvla_ocifipv4ma_state_ip) {
    const bool tunnel = is_on_tunnel(call);
    call.add(kIpv4.address / "state/ip", call.value());
    return tunnel ? call.add(kIpv4.tunnel_address / "state/ip", call.value()) : 0;
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqprivateocifipv4maoper_leaf_lvla_ocifipv4ma_state_prefixlength) {
    const bool tunnel = is_on_tunnel(call);
    call.add(kIpv4.address / "state/prefix-length", call.value());
    // The origin goes to the address alone; the tunnel copy below receives just the prefix length.
    call.add(kIpv4.address / "state/origin", "STATIC");
    return tunnel ? call.add(kIpv4.tunnel_address / "state/prefix-length", call.value()) : 0;
}

}  // namespace ifip::to_openconfig
