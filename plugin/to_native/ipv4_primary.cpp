#include "to_native/ipv4_primary.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/guards.h"
#include "to_native/netmask.h"
#include "to_native/vrrp_interface.h"

namespace ifip::to_native {
namespace {

// An entry without a proper address counts for nothing here. It fails the request when its turn comes. One of
// another module is none of ours.
std::optional<Ipv4Address> address_of(const Node& addresses, const Node& entry) {
    const bool is_entry = has_tag(entry, "address") && is_own_child(addresses, entry);
    return is_entry ? parse_ipv4(child_value(entry, "ip")) : std::nullopt;
}

werrno load_current_addresses(Call& call, ifip_common_data& record) {
    const Node& first_entry = children_of(call.node()).front();
    if (call.request_kind() == YFW_MAP_REQ_EDIT_8 && !removes(first_entry)) record.progress.forget_old_addresses();
    if (record.progress.old_addresses_are_gone()) {
        record.addresses = {.local_db = {}, .no_current_address = true};
        return 0;
    }

    const FullName name = call.full_name();
    if (call.failure() != 0) return call.failure();
    Ipv4Text primary{};
    std::uint32_t prefix_length = 0;
    const werrno result = get_interface_address(call.ctx(), name.data(), primary.data(), &prefix_length, ZQ_AF_INET);
    return record.addresses.no_current_address ? 0 : result;
}

// Where several entries name one address, the last one holds.
void mark_deletions(Call& call, AddressTable& table) {
    for (const Node& entry : children_of(call.node())) {
        const std::optional<Ipv4Address> address = address_of(call.node(), entry);
        if (!address) continue;
        if (is_current_primary(call, table, *address)) {
            table.current_primary().delete_mark = is_delete(entry);
        } else if (is_delete(entry)) {
            set_delete_flag_for_ip_in_localdb(call.ctx(), &*address, ZQ_IPV4_BITS);
        } else if (ifip_local_db_entry* secondary = table.find_secondary(*address)) {
            secondary->delete_mark = false;
        }
    }
}

bool removes_current_primary(const Call& call, const AddressTable& table) {
    return std::ranges::any_of(children_of(call.node()), [&](const Node& entry) {
        const std::optional<Ipv4Address> address = removes(entry) ? address_of(call.node(), entry) : std::nullopt;
        return address && is_current_primary(call, table, *address);
    });
}

// For when the request deletes all that the table holds. Its entries are sorted, so that none is scanned once for
// each address of the interface.
std::optional<ifip_local_db_entry> first_survivor_beyond_table(Call& call) {
    using Mention = std::pair<Ipv4Address, const Node*>;
    const std::span<const Node> entries = children_of(call.node());
    auto* const mentions = static_cast<Mention*>(std::calloc(entries.size(), sizeof(Mention)));
    const AtScopeEnd release([&] { std::free(mentions); });
    if (mentions == nullptr) {
        call.note(IFIP_ERR_NO_MEMORY);
        return std::nullopt;
    }
    const std::span sorted(mentions, entries.size());
    std::ranges::transform(entries, mentions, [&](const Node& entry) {
        return Mention(address_of(call.node(), entry).value_or(0), &entry);
    });
    std::ranges::sort(sorted);

    const live::AddressQuery query = query_current_addresses(call, call.full_name().data());
    if (query.list == nullptr) {
        call.note(query.code != 0 ? query.code : IFIP_ERR_TLV2ADDR);
        return std::nullopt;
    }
    for (const iparm_secondary* each = query.list->secondaries; each != nullptr; each = each->next) {
        const auto after = std::ranges::upper_bound(sorted, each->address, {}, &Mention::first);
        const bool is_named = after != sorted.begin() && std::prev(after)->first == each->address;
        if (!is_named || !is_delete(*std::prev(after)->second)) return {{each->address, each->prefix_length, false}};
    }
    return std::nullopt;
}

std::optional<Ipv4Address> first_added_address(const Node& addresses) {
    const std::span<const Node> entries = children_of(addresses);
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const std::optional<Ipv4Address> address = is_delete(*entry) ? std::nullopt : address_of(addresses, *entry);
        const auto deletes_it = [&](const Node& later) {
            return is_delete(later) && address_of(addresses, later) == address;
        };
        if (address && std::none_of(entry, entries.end(), deletes_it)) return address;
    }
    return std::nullopt;
}

void promote(Call& call, const ifip_local_db_entry& secondary) {
    if (secondary.prefix_length > ZQ_IPV4_BITS) call.note(refuse_prefix_length(call));
    call.write_as(WIDL_YFW_EDIT_OPER_DELETE, kSecondary, {}, Starts::entry);
    call.write_as(WIDL_YFW_EDIT_OPER_DELETE, kSecondary / "address", zq_inet_ntoa(secondary.address));
    call.write_as(WIDL_YFW_EDIT_OPER_MERGE, kPrimary);
    call.write_as(WIDL_YFW_EDIT_OPER_MERGE, kPrimary / "address", zq_inet_ntoa(secondary.address));
    call.write_as(WIDL_YFW_EDIT_OPER_MERGE, kPrimary / "netmask", netmask_text(secondary.prefix_length));
}

void delete_primary(Call& call, Ipv4Address address) {
    call.write_as(WIDL_YFW_EDIT_OPER_DELETE, kPrimary);
    call.write_as(WIDL_YFW_EDIT_OPER_DELETE, kPrimary / "address", zq_inet_ntoa(address));
}

std::optional<Ipv4Address> find_successor(Call& call, AddressTable& table) {
    const std::uint32_t index = get_secondary_addr_index_to_promote(call.ctx());
    const bool primary_is_deleted = table.current_primary().delete_mark;
    if (primary_is_deleted) YMAP_TRACE(call, "CHOSEN secondary index is %d", static_cast<int>(index));

    std::optional<ifip_local_db_entry> survivor;
    if (index != kNoSecondary) {
        survivor = table.local_db[1 + index];
    } else if (table.is_full()) {
        survivor = first_survivor_beyond_table(call);
    }
    if (survivor) {
        promote(call, *survivor);
        return survivor->address;
    }
    if (primary_is_deleted) delete_primary(call, table.current_primary().address);
    return first_added_address(call.node());
}

}  // namespace

werrno choose_primary(Call& call, ifip_common_data& record) {
    if (children_of(call.node()).empty()) return 0;
    if (const werrno failure = load_current_addresses(call, record)) return failure;
    AddressTable& table = record.addresses;
    if (const werrno failure = settle_vrrp_groups(call, kIpv4, removes_current_primary(call, table))) return failure;
    mark_deletions(call, table);

    const bool primary_survives = !table.no_current_address && !table.current_primary().delete_mark;
    record.progress.set_primary(primary_survives ? table.current_primary().address : find_successor(call, table));
    return call.failure();
}

bool is_current_primary(const Call& call, const AddressTable& table, Ipv4Address address) {
    return !table.no_current_address && is_primary(call.ctx(), &address, ZQ_IPV4_BITS);
}

werrno refuse_prefix_length(const Call& call) {
    YMAP_ERROR(call, "Invalid prefix-length");
    return IFIP_RC_BAD_PREFIX_LEN;
}

}  // namespace ifip::to_native
