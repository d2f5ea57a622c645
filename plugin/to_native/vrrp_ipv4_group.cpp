// An IPv4 group and its virtual addresses. The values arrive one call at a time, and are written together after
// the last of them.
#include <algorithm>

#include "core/record.h"
#include "live/virtual_router.h"
#include "to_native/common_data.h"
#include "to_native/vrrp_interface.h"
#include "to_native/vrrp_selection.h"

namespace ifip::to_native {
namespace {

constexpr Path kPrimaryAddress = kIpv4.virtual_router / "primary-ipv4-address";
constexpr Path kSecondaryAddresses = kIpv4.virtual_router / "secondary-ipv4-addresses";
constexpr Path kSecondaryEntry = kSecondaryAddresses / "secondary-ipv4-address";
constexpr Path kSecondaryKey = kSecondaryEntry / "ip-address";
constexpr Path kId = kIpv4.virtual_router / "vr-id";

struct vrrp_db_info {
    VirtualAddresses current;
    RequestedAddresses requested;
    std::size_t virtual_address_count;
    std::size_t processed_count;
};

vrrp_db_info* group_record(const Call& call) { return static_cast<vrrp_db_info*>(call.ctx()->vrrp_db_ptr); }

// SysDB goes on showing a group that this request has removed.
void remember_removal(const Call& call, Text id_text) {
    Ipv4Progress* const progress = progress_of(call);
    const auto id = parse_group_id(id_text);
    if (progress != nullptr && id) progress->forget_old_group(*id);
}

werrno refuse_group_id(const Call& call, Text text) {
    YMAP_ERROR(call, "Virtual router id is not valid :%s\n", text.or_empty());
    return call.refuse_node(kGroupIdTag, YFW_MAP_ERR_NO_SUBTREE);
}

// As a number, so that "01" is group 1. What is no id gets here only in a read, or as the key of a delete.
werrno map_group_id(Call& call, Text text) {
    const auto id = parse_group_id(text);
    return call.map(kId, id ? DecimalText(*id).get() : text);
}

werrno count_virtual_addresses(Call& call, vrrp_db_info& record) {
    const auto is_value = [](const Node& child) { return has_tag(child, "virtual-address"); };
    record.virtual_address_count = count_own_children(call.node(), is_value);
    if (record.virtual_address_count <= kMostVirtualAddresses) return 0;
    return call.refuse_value("A VRRP group takes at most 255 virtual addresses in one request.");
}

// A second choice of the primary would not know of the first, and overwrite it.
werrno claim_virtual_addresses(const Call& call, Ipv4Progress& progress, std::uint32_t id) {
    if (progress.has_given_virtual_addresses(id)) {
        return call.refuse_value("A request gives a VRRP group's virtual addresses once.");
    }
    progress.note_virtual_addresses_given(id);
    return 0;
}

werrno load_current_addresses(Call& call, const Ipv4Progress& progress, std::uint32_t id, vrrp_db_info& record) {
    const FullName name = call.full_name();
    if (call.failure() != 0 || progress.old_group_is_gone(id)) return call.failure();
    return live::vrrp_get_info_from_sysdb(call.ctx(), name, id, record.current);
}

werrno prepare_group(Call& call, vrrp_db_info& record) {
    if (const werrno failure = count_virtual_addresses(call, record)) return failure;
    const bool gives_addresses = record.virtual_address_count != 0;
    const Node* const own_id = find_child(call.node(), kGroupIdTag);
    if (own_id == nullptr && !gives_addresses) return 0;

    const Text id_text = own_id != nullptr ? value_of(*own_id) : call.leaf_of_current(kIpv4.vrrp_group, kGroupIdTag);
    const auto id = parse_group_id(id_text);
    if (!id) return refuse_group_id(call, id_text);
    Ipv4Progress* const progress = progress_of(call);
    if (progress == nullptr) return IFIP_RC_NO_ADDR_RECORD;

    if (const werrno failure = load_current_addresses(call, *progress, *id, record)) return failure;
    return gives_addresses ? claim_virtual_addresses(call, *progress, *id) : 0;
}

void write_secondary(Call& call, widl_yfw_edit_oper operation, Ipv4Address address) {
    call.write_as(operation, kSecondaryEntry, {}, Starts::entry);
    call.add(kSecondaryKey, zq_inet_ntoa(address));
}

void add_delete_sec_ip_list(Call& call, const AddressSet& addresses, widl_yfw_edit_oper operation) {
    for (const Ipv4Address address : addresses) write_secondary(call, operation, address);
}

void write_new_addresses(Call& call, const Selection& selection) {
    const BorrowedOperation merge(call.node(), WIDL_YFW_EDIT_OPER_MERGE);
    call.write(kPrimaryAddress, zq_inet_ntoa(selection.primary), Starts::entry);
    for (const Ipv4Address address : selection.new_secondaries) {
        call.write(kSecondaryEntry, {}, Starts::entry);
        call.write(kSecondaryKey, zq_inet_ntoa(address), Starts::entry);
    }
}

void write_selection(Call& call, const Selection& selection) {
    using enum Selection::Primary;
    if (selection.change == is_promoted) {
        write_secondary(call, WIDL_YFW_EDIT_OPER_DELETE, selection.primary);
        call.write_as(WIDL_YFW_EDIT_OPER_MERGE, kPrimaryAddress, zq_inet_ntoa(selection.primary));
    } else if (selection.change == goes) {
        call.write_as(WIDL_YFW_EDIT_OPER_DELETE, kPrimaryAddress, zq_inet_ntoa(selection.primary), Starts::entry);
    }
    if (selection.change == is_added) {
        write_new_addresses(call, selection);
    } else {
        add_delete_sec_ip_list(call, selection.new_secondaries, WIDL_YFW_EDIT_OPER_MERGE);
    }
    add_delete_sec_ip_list(call, selection.deleted_secondaries, WIDL_YFW_EDIT_OPER_DELETE);
}

// A replace on the last value replaces the whole set.
void process_ip_list_based_on_vip_status(Call& call, vrrp_db_info& record) {
    if (is_replace(call.node())) {
        if (!record.current.secondaries.empty()) call.write(kSecondaryAddresses);
        if (record.current.has_primary) record.requested.deletions.erase(record.current.primary);  // it is no secondary
        record.current = {};
    }
    write_selection(call, select_virtual_addresses(record.current, record.requested));
}

werrno write_after_last_value(Call& call, vrrp_db_info& record) {
    if (++record.processed_count != record.virtual_address_count) return call.failure();
    process_ip_list_based_on_vip_status(call, record);
    release_record(call.ctx()->vrrp_db_ptr);
    YMAP_TRACE(call, "Memory free done for VRRP\n");
    return call.failure();
}

// Those that the request adds stay, even if they stand before the delete.
werrno delete_old_addresses(Call& call, vrrp_db_info& record) {
    call.write(kPrimaryAddress);
    // No lookup comes before a whole-subtree delete, but its remove may name what is not there.
    if (call.in_whole_subtree() || !record.current.secondaries.empty()) call.write(kSecondaryAddresses);
    record.current = {};
    record.requested.deletions = {};
    // An ancestor is no value, and the merging pass of its replace still needs the record.
    return call.in_whole_subtree() ? call.failure() : write_after_last_value(call, record);
}

werrno collect_address(Call& call, vrrp_db_info& record) {
    const std::optional<Ipv4Address> address = parse_ipv4(call.value());
    if (!address) {
        YMAP_ERROR(call, "VRRP virtual ip : %s is not valid.\n", call.value().or_empty());
        return call.refuse_own_node(YFW_MAP_ERR_UNSUPPORTED_NODE);
    }
    if (is_remove(call.node()) && !record.current.contains(*address)) {
        // Unlike a delete, a remove asks for nothing that is not there, and a router refuses to delete what is absent.
        record.requested.additions.erase(*address);
    } else if (call.is_delete()) {
        record.requested.remove(*address);
    } else {
        record.requested.add(*address);
    }
    return write_after_last_value(call, record);
}

}  // namespace

YMAP_RULE(ymap_oz_ocifip_openconfigifip_list_lvla_ipv4_vrrp_vrrpgroup) {
    call.start_entry(kIpv4.virtual_router);
    if (call.is_read()) return 0;
    const Text id = child_value(call.node(), kGroupIdTag);
    if (call.is_delete()) {
        remember_removal(call, id);
    } else if (!parse_group_id(id)) {
        return refuse_group_id(call, id);
    }

    // Without a record the rules that need one fail; the group's other leaves can do without.
    if (renew_record<vrrp_db_info>(call.ctx()->vrrp_db_ptr) == nullptr) {
        YMAP_ERROR(call, "Memory allocation failed for VRRP.");
    } else {
        YMAP_TRACE(call, "Memory alloc done for VRRP.\n");
    }
    return 0;
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_vrrpgroup_virtualrouterid) {
    return map_group_id(call, call.value());
}

YMAP_WEAK_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvla_ipv4_config_virtualrouterid) {
    return map_group_id(call, call.edits_by_delete() ? Text() : call.value());
}

YMAP_CONTAINER_RULE(ymap_oz_ocifip_openconfigifip_cont_lvla_ipv4_vrrpgroup_config) {
    if (call.is_read()) return 0;
    vrrp_db_info* const record = group_record(call);
    if (record == nullptr) {
        YMAP_ERROR(call, "VRRP db found NULL which is unexpected\n");
        return YFW_MAP_ERR_NO_SUBTREE;
    }
    if (const werrno failure = call.check_children(call.node())) return failure;
    if (call.is_delete() && !call.in_whole_subtree())
        remember_removal(call, call.leaf_of_current(kIpv4.vrrp_group, kGroupIdTag));
    return prepare_group(call, *record);
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv4_config_virtualaddress) {
    if (call.is_read()) {
        call.add_path(kSecondaryKey, call.value(), nullptr, Starts::entry, YFW_MAP_PLACE_IN_INTERFACE);
        return call.add(kPrimaryAddress, call.value());
    }
    vrrp_db_info* const record = group_record(call);
    if (record == nullptr) {
        YMAP_ERROR(call, "VRRP db found NULL which is unexpected while edit/delete config.\n");
        return YFW_MAP_ERR_NO_SUBTREE;
    }
    return call.is_delete() && !call.value() ? delete_old_addresses(call, *record) : collect_address(call, *record);
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_man_leaf_lvla_ipv4_state_virtualaddress) {
    if (!call.is_read()) return 0;
    call.add(kPrimaryAddress);
    return call.add(kSecondaryKey);
}

}  // namespace ifip::to_native
