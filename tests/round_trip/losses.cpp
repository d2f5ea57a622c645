#include "round_trip/losses.h"

#include <algorithm>
#include <iterator>

namespace test {
namespace {

Element leaf(std::string tag, std::string value) { return {.tag = std::move(tag), .value = std::move(value)}; }
Element config_with(Element content) { return {.tag = "config", .children = {std::move(content)}}; }

Element removal_of(std::string tag, std::string identity = "") {
    return {.tag = std::move(tag), .identity = std::move(identity), .operation = Operation::remove};
}

bool is_family(const Element& node) { return node.tag == "ipv4" || node.tag == "ipv6"; }

std::vector<Element>::iterator place_of(Element& parent, std::string_view tag) {
    return std::ranges::find(parent.children, tag, &Element::tag);
}

// The first of the family's addresses that the request does not delete.
Element first_survivor(const Element& family, const Element& held) {
    if (family.child("addresses").discards_old_content()) return {};
    for (const Element& address : held.child("addresses").children) {
        if (!family.child("addresses").counterpart(address).goes()) return address;
    }
    return {};
}

// Edits that do more than they say. Each function rewrites a node of the request; `held` is that node in the data.

// Groups belong to the interface, whichever address they are written under. The old ones go with its first address,
// and with the `vrrp` of any.
void groups_belong_to_the_family(Element& family, const Element& held) {
    if (!is_family(family) || !family.has("addresses")) return;
    Element& addresses = *place_of(family, "addresses");
    const Element& first = held.child("addresses").child("address");

    Element groups{.tag = "vrrp"};
    bool old_ones_go = addresses.discards_old_content() || addresses.counterpart(first).discards_old_content();
    for (Element& address : addresses.children) {
        old_ones_go = old_ones_go || address.child("vrrp").discards_old_content();
        std::ranges::copy(address.child("vrrp").children, std::back_inserter(groups.children));
        address.drop("vrrp");
    }
    if (old_ones_go) groups.operation = Operation::replace;
    family.children.push_back(groups);
}

// Natively the DHCP client lies inside `addresses`. It is the old one that goes, so this comes before all else.
void dhcp_goes_with_the_addresses(Element& family) {
    if (family.tag != "ipv4" || !family.child("addresses").discards_old_content()) return;
    family.children.insert(family.children.begin(), config_with(removal_of("dhcp-client")));
}

// Order matters only in that it decides which address is first. The IPv4 primary keeps its place.
void a_replaced_address_moves_to_the_end(Element& family, const Element& held) {
    if (!is_family(family) || !family.has("addresses")) return;
    Element& addresses = *place_of(family, "addresses");
    const std::string primary = family.tag == "ipv4" ? first_survivor(family, held).identity : "";

    std::vector<Element> changes;
    for (const Element& address : addresses.children) {
        if (address.operation == Operation::replace && address.identity != primary) {
            changes.push_back(removal_of(address.tag, address.identity));
        }
        changes.push_back(address);
    }
    addresses.children = changes;
}

// A promotion writes what the interface manager reports, and to that an address without a length is a host.
void a_promoted_address_always_has_a_length(Element& family, const Element& held) {
    if (family.tag != "ipv4") return;
    Element primary = first_survivor(family, held);
    const bool is_promoted =
        !primary.tag.empty() && primary.identity != held.child("addresses").child("address").identity;
    if (!is_promoted || primary.child("config").has("prefix-length")) return;
    edit_child(primary, config_with(leaf("prefix-length", "32")));
    std::vector<Element>& changes = place_of(family, "addresses")->children;
    changes.insert(changes.begin(), primary);
}

// They share one native leaf.
void naming_preempt_or_its_delay_resets_the_other(Element& config) {
    if (!config.has("preempt") && !config.has("preempt-delay")) return;
    config.children.insert(config.children.begin(), {removal_of("preempt"), removal_of("preempt-delay")});
}

void adding_a_tracked_interface_replaces_the_set(Element& config) {
    const auto adds = [](const Element& each) { return each.tag == "track-interface" && !each.goes(); };
    if (std::ranges::any_of(config.children, adds)) config.operation = Operation::replace;
}

void replacing_a_virtual_address_replaces_the_set(Element& config, const Element& held) {
    if (config.child("virtual-address").operation != Operation::replace) return;
    for (const Element& old : held.children) {
        if (old.tag == "virtual-address")
            config.children.insert(config.children.begin(), removal_of(old.tag, old.identity));
    }
}

void collect_written_ipv4_neighbors(Element& change, NeighborEntries& entries) {
    if (change.goes() || change.tag == "ipv6") return;
    if (change.tag == "neighbor") entries[change.identity].push_back(&change);
    for (Element& child : change.children) collect_written_ipv4_neighbors(child, entries);
}

// Static ARP entries are keyed by address alone. This drops the old entry from the data, wherever it is, and the
// edit then writes all of the new one.
void a_written_ipv4_neighbor_leaves_its_old_place(Element& node, const NeighborEntries& written) {
    std::erase_if(node.children,
                  [&](const Element& each) { return each.tag == "neighbor" && written.contains(each.identity); });
    for (Element& child : node.children) a_written_ipv4_neighbor_leaves_its_old_place(child, written);
}

// Data that reads back otherwise than it was written. Each function rewrites a node of the data.

// Each is an empty native leaf that stands for the other value.
void a_switch_at_rest_is_absent(Element& config) {
    std::erase_if(config.children, [](const Element& each) {
        if (each.tag == "accept-mode") return each.value == "true";
        return (each.tag == "dhcp-client" || each.tag == "enabled" || each.tag == "create-global-addresses") &&
               each.value == "false";
    });
}

// "false" wins over a delay, a delay implies "true", and "true" without a delay is absent.
void preempt_follows_its_delay(Element& config) {
    const bool is_off = config.child("preempt").value == "false";
    if (is_off || config.child("preempt-delay").value == "0") config.drop("preempt-delay");
    if (is_off) return;
    config.drop("preempt");
    if (config.has("preempt-delay")) edit_child(config, leaf("preempt", "true"));
}

void the_decrement_lives_in_the_tracked_interfaces(Element& config) {
    if (!config.has("track-interface")) {
        config.drop("priority-decrement");
    } else if (!config.has("priority-decrement")) {
        edit_child(config, leaf("priority-decrement", "10"));
    }
}

void config_always_repeats_the_key(Element& entry) {
    if (entry.tag != "address" && entry.tag != "neighbor" && entry.tag != "vrrp-group") return;
    edit_child(entry, config_with(entry.children.front()));
}

void settle(Element& node) {
    for (Element& child : node.children) settle(child);
    a_switch_at_rest_is_absent(node);
    preempt_follows_its_delay(node);
    the_decrement_lives_in_the_tracked_interfaces(node);
    config_always_repeats_the_key(node);
}

void widen(Element& change, const Element& held_before) {
    const Element nothing;
    const Element& held = change.discards_old_content() ? nothing : held_before;
    groups_belong_to_the_family(change, held);
    dhcp_goes_with_the_addresses(change);
    a_promoted_address_always_has_a_length(change, held);
    a_replaced_address_moves_to_the_end(change, held);
    naming_preempt_or_its_delay_resets_the_other(change);
    adding_a_tracked_interface_replaces_the_set(change);
    replacing_a_virtual_address_replaces_the_set(change, held);
    for (Element& child : change.children) widen(child, held.counterpart(child));
}

}  // namespace

NeighborEntries written_ipv4_neighbors(Element& request) {
    NeighborEntries entries;
    collect_written_ipv4_neighbors(request, entries);
    return entries;
}

void edit_with_losses(Element& data, Element request) {
    a_written_ipv4_neighbor_leaves_its_old_place(data, written_ipv4_neighbors(request));
    widen(request, data.counterpart(request));
    edit_child(data, request);
    settle(data);
}

Element as_reported(Element data) {
    if (is_family(data) && data.child("addresses").has("address") && data.has("vrrp")) {
        place_of(data, "addresses")->children.front().children.push_back(data.child("vrrp"));
        data.drop("vrrp");
    }
    for (Element& child : data.children) child = as_reported(std::move(child));
    return data;
}

}  // namespace test
