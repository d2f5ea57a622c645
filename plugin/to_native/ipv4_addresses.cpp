// `ipv4` and its addresses. Which of them is the primary is settled in ipv4_primary.h.
#include "to_native/ipv4_primary.h"
#include "to_native/netmask.h"
#include "to_native/templates.h"

namespace ifip::to_native {
namespace {

Ipv4Progress* start_afresh(Call& call) {
    ifip_common_data* const record = require_common_data(call);
    if (record == nullptr) return nullptr;
    record->addresses = {};
    record->progress = {};
    return &record->progress;
}

// The removing pass of a replace ends here; the merging pass must not take the old addresses for current.
werrno remember_removal(Call& call) {
    if (Ipv4Progress* progress = start_afresh(call)) progress->note_ipv4_removed(call.full_name());
    return call.failure();
}

bool was_removed_earlier(Call& call) {
    if ((call.request_ctx().pass_flags & YFW_MAP_WALK_REPLACE_PASS2) != 0) return true;
    const Ipv4Progress* const progress = progress_of(call);
    return progress != nullptr && progress->has_removed_ipv4_of(call.full_name());
}

werrno begin_subinterface(Call& call) {
    const bool removed = was_removed_earlier(call);
    Ipv4Progress* const progress = start_afresh(call);
    if (progress == nullptr) return call.failure();
    if (removed) {
        progress->forget_old_addresses();
        progress->forget_old_groups();
    }

    if (const werrno failure = call.check_children(call.node())) return failure;
    if (const Node* addresses = find_child(call.node(), "addresses")) return call.check_children(*addresses);
    YMAP_TRACE(call, "Failed to find 'addresses' container!");
    return 0;
}

// A read cannot know which of the two holds an address.
werrno request_from_both(Call& call, const char* leaf, Text value) {
    call.add(kPrimary / leaf, value);
    return call.add(kSecondary / leaf, value);
}

bool is_written_as_primary(const Call& call) {
    const Ipv4Progress* const progress = progress_of(call);
    return progress != nullptr && progress->written_as_primary();
}

werrno write_entry_leaf(Call& call, const char* leaf, Text value) {
    return call.write((is_written_as_primary(call) ? kPrimary : kSecondary) / leaf, value);
}

// The native `addresses` holds the DHCP client too, so one that the request has set has just gone with it.
werrno restore_dhcp_client(Call& call) {
    const Ipv4Progress* const progress = progress_of(call);
    if (progress == nullptr || !progress->has_set_dhcp_client()) return 0;
    return call.write_as(WIDL_YFW_EDIT_OPER_MERGE, kDhcp, "true");
}

werrno delete_all_addresses(Call& call) {
    if (Ipv4Progress* progress = progress_of(call)) progress->forget_old_addresses();
    const ListDeleteSuspended suspended(call);
    call.write(kPrimary, call.value());
    return call.write(kSecondaries, call.value(), Starts::entry);
}

werrno delete_address(Call& call, const Ipv4Progress& progress) {
    const ListDeleteSuspended suspended(call);
    if (progress.written_as_primary()) return call.write(kPrimary);  // replaced: it comes back in the merging pass
    if (progress.entry_is_current_primary()) return 0;               // its successor has taken its place already
    return call.write(kSecondary, {}, Starts::entry);
}

werrno add_address(Call& call, const Ipv4Progress& progress) {
    if (progress.written_as_primary()) {
        return call.write(kPrimary, call.value(),
                          progress.entry_is_current_primary() ? Starts::entry : Starts::nothing);
    }
    if (progress.entry_is_current_primary()) return YFW_MAP_SKIP_ENTRY;  // a later entry deletes it
    return call.write(kSecondary, call.value(), Starts::entry);
}

werrno edit_address(Call& call) {
    ifip_common_data* const record = common_data(call);
    if (record == nullptr) return IFIP_RC_NO_ADDR_RECORD;
    if (const werrno failure = call.check_children(call.node())) return failure;

    const Text key = child_value(call.node(), "ip");
    if (!key) {
        YMAP_ERROR(call, "Missing key.Key is mandatory for edit-config request");
        return YFW_MAP_ERR_LIST_KEY;
    }
    const std::optional<Ipv4Address> address = parse_ipv4(key);
    if (!address) return call.refuse_value("Ipv4 address is not in correct format");

    call.request_ctx().current_addr_edit_oper = yfw_datatree_get_edit_oper(&call.node());
    record->progress.enter_entry(*address, is_current_primary(call, record->addresses, *address));
    return call.is_delete() ? delete_address(call, record->progress) : add_address(call, record->progress);
}

// Only a secondary needs its key in order to go.
bool entry_goes_without_key(const Call& call) {
    const widl_yfw_edit_oper operation = call.request_ctx().current_addr_edit_oper;
    const Ipv4Progress* const progress = progress_of(call);
    return (operation == WIDL_YFW_EDIT_OPER_DELETE || operation == WIDL_YFW_EDIT_OPER_REMOVE) && progress != nullptr &&
           (progress->written_as_primary() || progress->entry_is_current_primary());
}

}  // namespace

YMAP_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv4) {
    if (const werrno failure = path_container(call, native::kIpv4Network)) return failure;
    if (call.child_count() == 0) return call.edits_by_delete() ? remember_removal(call) : 0;
    return call.in_whole_subtree() ? 0 : begin_subinterface(call);
}

YMAP_WEAK_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv4_addresses) {
    if (const werrno failure = path_container(call, kIpv4Addresses)) return failure;
    if (call.edits_by_delete()) return restore_dhcp_client(call);
    if (call.is_read() || call.child_count() == 0) return 0;
    ifip_common_data* const record = common_data(call);
    return record != nullptr ? choose_primary(call, *record) : IFIP_RC_NO_ADDR_RECORD;
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_list_lvla_ipv4_addresses_address) {
    if (call.is_read()) {
        call.add(kPrimary, call.value());
        return call.add(kSecondary, {}, Starts::entry);
    }
    if (call.is_delete() && call.covers_all_interfaces()) {
        YMAP_TRACE(call, "Delete at interfaces, do nothing for ipv4");
        return 0;
    }
    return call.is_delete() && call.in_whole_subtree() ? delete_all_addresses(call) : edit_address(call);
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_address_ip) {
    if (call.is_read()) return request_from_both(call, "address", call.value());
    if (call.is_delete() || entry_goes_without_key(call)) return 0;
    return write_entry_leaf(call, "address", call.value());
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_config_ip) {
    if (call.is_read()) return request_from_both(call, "address", call.value());
    if (!call.is_delete()) return write_entry_leaf(call, "address", call.value());
    return call.in_whole_subtree() || is_written_as_primary(call) ? 0 : call.write(kSecondary / "address");
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_config_prefixlength) {
    if (call.is_read()) {
        call.add(kPrimary / "address");  // no key, so it does not come unasked
        return request_from_both(call, "netmask", oc_plat_to_zq_inv_name_conv_prefixlength(call.ctx(), &call.node()));
    }
    if (call.is_delete()) return call.goes_with_entry() ? 0 : write_entry_leaf(call, "netmask", {});

    const auto length = parse_number(call.value());
    if (!length || *length > ZQ_IPV4_BITS) return refuse_prefix_length(call);
    return write_entry_leaf(call, "netmask", netmask_text(*length));
}

}  // namespace ifip::to_native
