#include "to_native/static_arp.h"

#include <algorithm>

#include "live/static_neighbors.h"
#include "to_native/common_data.h"

namespace ifip::to_native {
namespace {

ArpHolders& holders(const Call& call) { return common_data(call)->arp; }

// SysDB shows the device as it was all through the request, so one reading serves it, and what it has written holds.
werrno add_device_entries(Call& call, const char* asker) {
    if (holders(call).knows_device()) return 0;
    const werrno result = live::for_each_static_arp_entry(call, asker, [&](Ipv4Address address, Text holder) {
        if (holders(call).find(address) == nullptr) add_arp_holder(call, address, holder);
        return call.failure();
    });
    if (result == 0) holders(call).note_device_added();
    return result;
}

// Only with that does an entry move, or it would take the old interface's along.
bool gives_link_layer_address(const Node& entry) {
    const Node* const config = find_child(entry, "config");
    const Node* const leaf = config != nullptr ? find_child(*config, "link-layer-address") : nullptr;
    return leaf != nullptr && !is_delete(entry) && !is_delete(*leaf);
}

bool deletes_something(const Node& node) { return is_delete(node) || any_own_child(node, deletes_something); }

werrno note_written(Call& call, Ipv4Address address, const char* name) {
    ArpHolders::Row* row = holders(call).find(address);
    if (row == nullptr) row = add_arp_holder(call, address, name);
    if (row == nullptr) return call.failure();
    if (row->is_written && !row->is_held_by(name)) {
        return call.refuse_value("An IPv4 neighbor can be on only one subinterface.");
    }
    row->give_to(name);
    row->is_written = true;
    return 0;
}

}  // namespace

werrno claim_arp_entry(Call& call, const FullName& full_name) {
    // What is no address is the router's to refuse.
    const std::optional<Ipv4Address> address = parse_ipv4(child_value(call.node(), "ip"));
    if (!address || call.failure() != 0 || require_common_data(call) == nullptr) return call.failure();
    const InternalName name(full_name.data());
    if (gives_link_layer_address(call.node())) return note_written(call, *address, name.get());

    if (const werrno failure = add_device_entries(call, name.get())) return failure;
    const ArpHolders::Row* const row = holders(call).find(*address);
    const bool is_anothers = row != nullptr && row->is_held_by_another(name.get());
    if (deletes_something(call.node())) return is_anothers ? YFW_MAP_SKIP_ENTRY : 0;
    if (is_anothers) return call.refuse_value("An IPv4 neighbor needs its link-layer-address in order to move.");
    return note_written(call, *address, name.get());
}

bool names_bare_neighbor(const Node& entry) { return !gives_link_layer_address(entry) && !deletes_something(entry); }

werrno delete_arp_entries(Call& call, const char* internal_name) {
    if (call.failure() != 0 || require_common_data(call) == nullptr) return call.failure();
    if (const werrno failure = add_device_entries(call, internal_name)) return failure;
    return holders(call).for_each_old_address(internal_name, [&](Ipv4Address address) {
        const ListDeleteSuspended suspended(call);
        call.write(native::kStaticArpEntry, {}, Starts::entry);
        return call.write(native::kStaticArpEntry / "address", inet_ntoa_r(address));
    });
}

}  // namespace ifip::to_native
