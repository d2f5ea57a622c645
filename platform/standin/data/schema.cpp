#include "standin/data/schema.h"

#include <arpa/inet.h>

#include <algorithm>

#include "platform/namespaces.h"

namespace standin {
namespace {

constexpr auto kOpenConfigLists = std::to_array<List>({
    {"interfaces", "interface", {"name"}},
    {"subinterfaces", "subinterface", {"index"}},
    {"addresses", "address", {"ip"}},
    {"neighbors", "neighbor", {"ip"}},
    {"vrrp", "vrrp-group", {"virtual-router-id"}},
});

// Those that edits and request paths reach.
constexpr auto kNativeLists = std::to_array<List>({
    {"interface-configurations", "interface-configuration", {"interface-name"}},
    {"secondaries", "secondary", {"address"}},
    {"regular-addresses", "regular-address", {"address"}},
    {"arpgmp", "vrf", {"vrf-name"}, true},
    {"entries", "entry", {"address"}},
    {"neighbors", "neighbor", {"neighbor-address", "interface-name"}},
    {"interfaces", "interface", {"interface-name"}, true},
    {"virtual-routers", "virtual-router", {"vr-id"}},
    {"secondary-ipv4-addresses", "secondary-ipv4-address", {"ip-address"}},
    {"global-ipv6-addresses", "global-ipv6-address", {"ip-address"}},
    {"tracks", "track", {"interface-name"}},
    {"nodes", "node", {"node-name"}},
    {"neighbor-interfaces", "neighbor-interface", {"interface-name"}},
    {"host-addresses", "host-address", {"host-address"}},
});

constexpr std::string_view kIp = YFW_NS_OPENCONFIG_IF_IP;
constexpr std::string_view kIpExt = YFW_NS_OPENCONFIG_IF_IP_EXT;

// A `state` holds all that the `config` beside it holds, so only what it has besides is listed for it.
constexpr auto kFamilyNodes = std::to_array<FamilyNodes>({
    {"ipv4", kIp, "addresses proxy-arp neighbors unnumbered config state"},
    {"ipv6", kIp, "addresses router-advertisement neighbors unnumbered config state"},
    {"subinterface/ipv6", kIpExt, "autoconf"},
    {"ipv4/config", kIp, "enabled mtu dhcp-client"},
    {"ipv6/config", kIp, "enabled mtu dup-addr-detect-transmits dhcp-client"},
    {"ipv4/state", kIp, "counters"},
    {"ipv6/state", kIp, "counters"},
    {"state/counters", kIp,
     "in-pkts in-octets in-error-pkts in-forwarded-pkts in-forwarded-octets in-discarded-pkts "
     "out-pkts out-octets out-error-pkts out-forwarded-pkts out-forwarded-octets out-discarded-pkts"},
    {"addresses", kIp, "address"},
    {"addresses/address", kIp, "ip config state vrrp"},
    {"address/config", kIp, "ip prefix-length"},
    {"address/state", kIp, "origin"},
    {"ipv6/addresses/address/state", kIp, "status"},
    {"address/vrrp", kIp, "vrrp-group"},
    {"vrrp/vrrp-group", kIp, "virtual-router-id config state interface-tracking"},
    {"vrrp-group/config", kIp,
     "virtual-router-id virtual-address priority preempt preempt-delay accept-mode advertisement-interval"},
    {"vrrp-group/state", kIp, "current-priority"},
    {"ipv6/addresses/address/vrrp/vrrp-group/config", kIp, "virtual-link-local"},
    {"vrrp-group/interface-tracking", kIp, "config state"},
    {"interface-tracking/config", kIp, "track-interface priority-decrement"},
    {"neighbors", kIp, "neighbor"},
    {"neighbors/neighbor", kIp, "ip config state"},
    {"neighbor/config", kIp, "ip link-layer-address"},
    {"neighbor/state", kIp, "origin"},
    {"ipv6/neighbors/neighbor/state", kIp, "is-router neighbor-state"},
    {"proxy-arp", kIp, "config state"},
    {"proxy-arp/config", kIp, "mode"},
    {"router-advertisement", kIp, "config state"},
    {"router-advertisement/config", kIp, "interval lifetime suppress"},
    {"unnumbered", kIp, "config state interface-ref"},
    {"unnumbered/config", kIp, "enabled"},
    {"interface-ref", kIp, "config state"},
    {"interface-ref/config", kIp, "interface subinterface"},
    {"autoconf", kIpExt, "config state"},
    {"autoconf/config", kIpExt,
     "create-global-addresses create-temporary-addresses temporary-valid-lifetime temporary-preferred-lifetime"},
});

bool has_word(std::string_view words, std::string_view word) {
    for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
    }
    return false;
}

// Whether the path ends at the node, whose `state` stands for the `config` beside it too.
bool ends_at(const Node& node, std::string_view path) {
    const std::string_view last = take_last_step(path);
    if (last != tag_of(node) && (last != "config" || tag_of(node) != "state")) return false;
    for (const Node* above = node.host.parent; !path.empty(); above = above->host.parent) {
        if (above == nullptr || take_last_step(path) != tag_of(*above)) return false;
    }
    return true;
}

bool is_envelope(const Node& node) { return node.host.parent == nullptr && tag_of(node) != "interfaces"; }

std::string predicates_of(const Node& node) {
    const Side side = namespace_of(node).starts_with(YFW_NS_NATIVE("")) ? Side::native : Side::openconfig;
    const List* const list = list_of(side, node);
    if (list == nullptr) return {};
    std::string predicates;
    for (const std::string_view key : list->keys()) {
        const Node* const leaf = find_own_child(node, key);
        if (leaf == nullptr || leaf->value == nullptr) return {};
        predicates.append("[").append(key).append("='").append(value_of(*leaf)).append("']");
    }
    return predicates;
}

}  // namespace

const List* find_list(Side side, const Node& parent, std::string_view tag) {
    for (const List& list :
         side == Side::native ? std::span<const List>(kNativeLists) : std::span<const List>(kOpenConfigLists)) {
        if (list.tag == tag && list.parent == tag_of(parent)) return &list;
    }
    return nullptr;
}

const List* list_of(Side side, const Node& node) {
    return node.host.parent != nullptr ? find_list(side, *node.host.parent, tag_of(node)) : nullptr;
}

bool is_openconfig_leaf_list(std::string_view tag) { return tag == "virtual-address" || tag == "track-interface"; }

bool is_family(const Node& node) {
    return (tag_of(node) == "ipv4" || tag_of(node) == "ipv6") && namespace_of(node) == kIp;
}

std::span<const FamilyNodes> family_nodes() { return kFamilyNodes; }

bool is_in_family_models(const Node& node) {
    const Node* const parent = node.host.parent;
    return parent != nullptr && std::ranges::any_of(kFamilyNodes, [&](const FamilyNodes& nodes) {
               return nodes.name_space == namespace_of(node) && has_word(nodes.tags, tag_of(node)) &&
                      ends_at(*parent, nodes.above);
           });
}

bool is_native_empty_leaf(std::string_view tag) {
    return tag == "enable" || tag == "forced" || tag == "accept-mode-disable" || tag == "auto-config-slaac";
}

std::string comparable(std::string_view key) {
    std::string text(key);
    in6_addr address{};
    if (key.find(':') == std::string_view::npos || inet_pton(AF_INET6, text.c_str(), &address) != 1) return text;
    return {std::begin(address.s6_addr), std::end(address.s6_addr)};
}

std::string comparable_in_type(std::string_view tag, std::string_view text) {
    if (tag == "index") return canonical_number<std::uint32_t>(text).value_or(std::string(text));
    if (tag == "virtual-router-id") return canonical_number<std::uint8_t>(text).value_or(std::string(text));
    return comparable(text);
}

std::string comparable_keys(const List& list, const Node& entry) {
    const std::string_view first = list.keys().front();
    std::string keys = comparable_in_type(first, child_value(&entry, first));
    for (const std::string_view key : list.keys().subspan(1)) keys.append(1, '\0').append(child_value(&entry, key));
    return keys;
}

bool has_name(const Node& node, std::string_view tag, std::string_view name_space) {
    return tag_of(node) == tag && namespace_of(node) == name_space;
}

Node* find_own_child(const Node& parent, std::string_view tag) {
    for (Node& child : Children(parent)) {
        if (has_name(child, tag, namespace_of(parent))) return &child;
    }
    return nullptr;
}

std::string_view key_value(const Node& entry, std::string_view key) {
    const Node* const leaf = find_own_child(entry, key);
    return leaf != nullptr ? value_of(*leaf) : "";
}

bool has_keys(const List& list, const Node& entry) {
    return std::ranges::all_of(list.keys(), [&](std::string_view key) {
        const Node* const leaf = find_child(&entry, key);
        return leaf != nullptr && leaf->value != nullptr;
    });
}

bool is_key(const List& list, const Node& child) { return std::ranges::count(list.keys(), tag_of(child)) != 0; }

void put_keys_first(const List& list, Node& entry) {
    for (std::size_t position = list.keys().size(); position > 0; --position) {
        if (Node* const leaf = find_child(&entry, list.keys()[position - 1])) {
            unlink(*leaf);
            link_first(entry, *leaf);
        }
    }
}

std::string path_of(const Node& node) {
    if (is_envelope(node)) return {};
    const std::string above = node.host.parent != nullptr ? path_of(*node.host.parent) : std::string();
    return above + "/" + std::string(tag_of(node)) + predicates_of(node);
}

}  // namespace standin
