// Static and learnt neighbours. Both meet in one entry: the static one gives `config`, and the learnt one `state`.
#include "core/bounded_copy.h"
#include "to_openconfig/find_or_create.h"
#include "to_openconfig/templates.h"

namespace ifip::to_openconfig {
namespace {

// An ARP state has to fit in this with its terminator. If the copy fails, the state rule returns
// that failure and writes no origin.
constexpr std::size_t kArpStateSize = 50;

// The static and the learnt model name their interface leaf differently, so the caller passes the
// leaf name. Only the interface name is checked here; the address goes on to the lookup as it was
// read.
werrno locate_arp_entry(Call& call, const Path& entry, const char* interface_leaf, const KeyFlags& flags) {
    const Text name = call.leaf_of_current(entry, interface_leaf);
    if (name.is_blank()) {
        YMAP_TRACE(call, "Interface name is not present");
        return YFW_MAP_SKIP_ENTRY;
    }
    return ymap_zo_find_or_create_oc_entry(call, name, {kIpv4.neighbor, flags}, call.leaf_of_current(entry, "address"));
}

// Unlike the ARP lookup, which skips an entry without an interface name, this one reports an error
// for it.
werrno locate_ipv6_neighbor(Call& call, Text name, Text address, const KeyFlags& flags) {
    if (name.is_blank()) {
        YMAP_ERROR(call, "No valid interface name returned.");
        return YFW_MAP_ERR_NO_SUBTREE;
    }
    return ymap_zo_find_or_create_oc_entry(call, name, {kIpv6.neighbor, flags}, address);
}

// Writes one value twice: as the `ip` key of the neighbour and as its twin in `config` or `state`.
// Neither write depends on which part is being read.
werrno add_key_and(Call& call, const Family& family, const char* twin) {
    call.add(family.neighbor / "ip", call.value());
    return call.add(family.neighbor / twin, call.value());
}

// The match is on the whole text, so any state but these two, an unfamiliar one included, gives
// "OTHER".
const char* origin_of_arp_state(Text state) {
    if (state == "state-static") return "STATIC";
    return state == "state-dynamic" ? "DYNAMIC" : "OTHER";
}

// The two models spell these enumerations alike, but for their case.
werrno add_in_upper_case(Call& call, const char* leaf) {
    if (call.value().is_blank()) return 0;
    // The case is changed in place, so this works on a copy and leaves the native node's text
    // alone. A value of "reachable" is added as "REACHABLE".
    const TextCopy value(call.value().get());
    if (value.get() == nullptr) return IFIP_ERR_NO_MEMORY;
    make_upper_case(value.get());
    return call.add(kIpv6.neighbor / leaf, value.get());
}

}  // namespace

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4arpcfg_list_lvla_arpgmp_entries_entry) {
    return locate_arp_entry(call, native::kStaticArpEntry, "interface", kEveryKeyStartsEntry);
}

// Writes `config/ip` even for a read of state alone.
YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4arpcfg_leaf_lvla_arpgmp_entry_address) {
    return add_key_and(call, kIpv4, "config/ip");
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4arpoper_list_lvla_arp_entries_entry) {
    return locate_arp_entry(call, native::kArpEntry, "interface-name", {.index_of_new_interface = Starts::entry});
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4arpoper_leaf_lvla_arp_entry_address) {
    return add_key_and(call, kIpv4, "state/ip");
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv4arpoper_man_leaf_lvla_arp_entry_state) {
    if (call.value().is_blank()) return 0;
    std::array<char, kArpStateSize> state{};
    if (const werrno failure = copy_text(call, state, call.value().get())) {
        // This way out returns the copy's failure without an End trace, while a blank state above
        // counts as success.
        call.omit_end_trace();
        return failure;
    }
    return call.add(kIpv4.neighbor / "state/origin", origin_of_arp_state(state.data()));
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6ndcfg_list_lvla_ipv6neighbor_neighbors_neighbor) {
    const Text name = call.leaf_of_current(native::kStaticNeighbor, "interface-name");
    const Text address = call.leaf_of_current(native::kStaticNeighbor, "neighbor-address");
    return locate_ipv6_neighbor(call, name, address, kEveryKeyStartsEntry);
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6ndcfg_leaf_lvla_ipv6neighbor_neighbor_neighboraddress) {
    call.add(kIpv6.neighbor / "ip", call.value());
    // The key above is added for any read, while this twin goes through `add_config`. The static
    // ARP rule adds both outright.
    return call.add_config(kIpv6.neighbor, "ip", call.value());
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6ndoper_list_lvla_ipv6nodediscovery_hostaddresses_hostaddress) {
    // The interface name and the host address are read below two different native paths, since the
    // name is not taken from the host entry itself.
    const Text name = call.leaf_of_current(native::kNeighborInterface, "interface-name");
    const Text address = call.leaf_of_current(native::kHostAddress, "host-address");
    return locate_ipv6_neighbor(call, name, address, {.name = Starts::nothing});
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6ndoper_leaf_lvla_ipv6nodediscovery_hostaddress_hostaddress) {
    return add_key_and(call, kIpv6, "state/ip");
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6ndoper_leaf_lvla_ipv6nodediscovery_hostaddress_reachabilitystate) {
    return add_in_upper_case(call, "state/neighbor-state");
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6ndoper_leaf_lvla_ipv6nodediscovery_hostaddress_originencapsulation) {
    return add_in_upper_case(call, "state/origin");
}

YMAP_RULE(ymap_zo_ocifip_vexorrukzqipv6ndoper_leaf_lvla_ipv6nodediscovery_hostaddress_isrouter) {
    // A blank value adds no leaf. Any other is passed on unchanged, without the change of case
    // that the two enumerations above need.
    return call.value().is_blank() ? 0 : state_leaf(call, kIpv6.neighbor / "state/is-router");
}

}  // namespace ifip::to_openconfig
