#include "round_trip/requests.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "round_trip/losses.h"
#include "support/notation.h"

namespace test {
namespace {

using standin::Node;
using standin::Side;

// The next functions write the tree of choices, of which each request is a part. `|` parts a leaf's values.
// There are few of everything, so that requests keep meeting what earlier ones have left.

std::string entry(std::string_view list, std::string_view key, std::string_view name, std::string_view config,
                  std::string_view rest = "") {
    std::ostringstream text;
    text << list << "{" << key << "=" << name << " config{" << key << "=" << name << " " << config << "} " << rest
         << "} ";
    return text.str();
}

std::string vrrp_choices(const std::string& addresses) {
    const std::string config = addresses + R"( priority=90|120 preempt=true|false preempt-delay=0|5|30
        accept-mode=true|false advertisement-interval=10|100)";
    constexpr std::string_view kTracking = R"(interface-tracking{config{
        track-interface=Ethernet0/8 track-interface=Ethernet0/9 priority-decrement=5|20}})";
    return "vrrp{" + entry("vrrp-group", "virtual-router-id", "1", config, kTracking) +
           entry("vrrp-group", "virtual-router-id", "10", config, kTracking) + "}";
}

std::string address_choices(const std::string& stem, std::string_view config, std::string_view vrrp) {
    std::string text = "addresses{";
    for (const char* last : {"1", "2", "3"}) text += entry("address", "ip", stem + last, config, vrrp);
    return text + "} ";
}

std::string neighbor_choices(const std::string& stem) {
    constexpr std::string_view kConfig = "link-layer-address=00:00:5e:00:53:01|00:00:5e:00:53:02";
    std::string text = "neighbors{";
    for (const char* last : {"1", "2", "3"}) text += entry("neighbor", "ip", stem + last, kConfig);
    return text + "} ";
}

// All subinterfaces have the same choices, so addresses and neighbours move between them.
std::string subinterface_choices(const std::string& index) {
    const std::string ipv4_vrrp = vrrp_choices(R"(virtual-address=192.0.2.9 virtual-address=192.0.2.10
        virtual-address=192.0.2.11 virtual-address=192.0.2.12)");
    const std::string ipv6_vrrp = vrrp_choices(R"(virtual-address=2001:db8::9 virtual-address=2001:db8::10
        virtual-link-local=fe80::1|fe80::2)");
    const std::string ipv4 = address_choices("192.0.2.", "prefix-length=8|24|32", ipv4_vrrp) +
                             neighbor_choices("198.51.100.") +
                             "proxy-arp{config{mode=ALL|REMOTE_ONLY}} config{mtu=1400|1500 dhcp-client=true|false}";
    const std::string ipv6 =
        address_choices("2001:db8::", "prefix-length=64|128", ipv6_vrrp) + neighbor_choices("2001:db8::7") + R"(
        router-advertisement{config{interval=4|600 lifetime=0|1800 suppress=true|false}}
        config{enabled=true|false mtu=1280|1500 dup-addr-detect-transmits=0|2}
        autoconf{config{create-global-addresses=true|false}})";
    return "subinterface{index=" + index + " ipv4{" + ipv4 + "} ipv6{" + ipv6 + "}} ";
}

std::string interface_choices(const std::string& name) {
    return "interface{name=" + name + " subinterfaces{" + subinterface_choices("0") + subinterface_choices("1000") +
           "}} ";
}

// One name begins with the other, as one group id does, to catch a comparison that stops early.
const Node& all_choices() {
    static const auto kTree = parse(
        "interfaces{" + interface_choices("Ethernet0/1") + interface_choices("Ethernet0/10") + "}", Side::openconfig);
    return kTree->root();
}

bool is_key_or_its_twin(std::string_view tag) {
    return tag == "name" || tag == "index" || tag == "ip" || tag == "virtual-router-id";
}

// Restriction: a neighbour always comes with its link-layer address. The model makes that leaf mandatory, and it
// is what ties a static ARP entry to its interface.
bool is_mandatory(const Node& choice) {
    return standin::tag_of(choice) == "link-layer-address" ||
           standin::find_child(&choice, "link-layer-address") != nullptr;
}

// Restriction: a decrement without a tracked interface to belong to is refused.
void drop_stray_decrement(Element& config) {
    const auto adds_interface = [](const Element& leaf) { return leaf.tag == "track-interface" && !leaf.goes(); };
    if (std::ranges::none_of(config.children, adds_interface)) config.drop("priority-decrement");
}

// Restriction: the same id under two addresses is one native router, whose virtual addresses are worked out from
// the device as it was. So a request names it only once.
void name_each_group_once(Element& addresses) {
    std::set<std::string> named;
    const auto is_repeat = [&](const Element& group) { return !named.insert(group.identity).second; };
    for (Element& address : addresses.children) {
        const auto vrrp = std::ranges::find(address.children, "vrrp", &Element::tag);
        if (vrrp != address.children.end()) std::erase_if(vrrp->children, is_repeat);
    }
}

// Restriction: among several virtual addresses, what a replace does depends on its place and on the family.
void replace_only_a_lone_virtual_address(Element& config) {
    if (std::ranges::count(config.children, "virtual-address", &Element::tag) == 1) return;
    for (Element& leaf : config.children) {
        if (leaf.tag == "virtual-address" && leaf.operation == Operation::replace) leaf.operation = Operation::merge;
    }
}

}  // namespace

// Each request only merges down to some depth. Otherwise the deep nodes would seldom live to be edited again.
Element RandomRequests::next() {
    constexpr std::array<std::size_t, 3> kPercentsNamed = {50, 70, 90};
    constexpr std::array<std::size_t, 3> kPercentsNotMerged = {5, 20, 50};
    constexpr std::size_t kLevels = 12;
    percent_named_ = kPercentsNamed.at(below(kPercentsNamed.size()));
    percent_not_merged_ = kPercentsNotMerged.at(below(kPercentsNotMerged.size()));
    merged_levels_ = below(kLevels);
    Element request = draw(all_choices(), 0);
    write_each_ipv4_neighbor_once(request);
    return request;
}

// Restriction: static ARP entries are keyed by address alone, so a request that writes one on two subinterfaces is
// refused. All but one delete it instead, as the request for a move would.
void RandomRequests::write_each_ipv4_neighbor_once(Element& request) {
    for (const auto& [address, entries] : written_ipv4_neighbors(request)) {
        const Element* const kept = entries.at(below(entries.size()));
        for (Element* const each : entries) {
            if (each == kept) continue;
            each->operation = Operation::remove;
            each->drop("config");
        }
    }
}

Element RandomRequests::draw(const Node& choices, std::size_t level) {
    Element element{.tag = choices.tag, .value = draw_value(standin::value_of(choices))};
    if (is_key_or_its_twin(element.tag)) return element;
    if (level >= merged_levels_) element.operation = draw_operation();
    if (element.goes() && is_mandatory(choices)) element.operation = Operation::merge;

    if (standin::is_openconfig_leaf_list(element.tag)) {
        element.identity = element.value;
    } else if (element.goes()) {
        element.value.clear();
    }
    if (!element.goes()) draw_children(element, choices, level + 1);
    if (const standin::List* list = standin::list_of(Side::openconfig, choices)) {
        const Element key = draw(*standin::find_child(&choices, list->keys().front()), level + 1);
        element.identity = key.value;
        element.drop(key.tag);
        element.children.insert(element.children.begin(), key);
    }
    return element;
}

// In any order.
void RandomRequests::draw_children(Element& parent, const Node& choices, std::size_t level) {
    for (const Node& choice : standin::Children(choices)) {
        if (!is_mandatory(choice) && !chance(percent_named_)) continue;
        const auto place = static_cast<std::ptrdiff_t>(below(parent.children.size() + 1));
        parent.children.insert(parent.children.begin() + place, draw(choice, level));
    }
    drop_stray_decrement(parent);
    name_each_group_once(parent);
    replace_only_a_lone_virtual_address(parent);
}

Operation RandomRequests::draw_operation() {
    constexpr std::array kOthers = {Operation::replace, Operation::replace, Operation::erase, Operation::remove};
    return chance(percent_not_merged_) ? kOthers.at(below(kOthers.size())) : Operation::merge;
}

std::string RandomRequests::draw_value(std::string_view alternatives) {
    const auto count = static_cast<std::size_t>(std::ranges::count(alternatives, '|')) + 1;
    for (std::size_t skipped = below(count); skipped != 0; --skipped) {
        alternatives.remove_prefix(alternatives.find('|') + 1);
    }
    return std::string(alternatives.substr(0, alternatives.find('|')));
}

bool RandomRequests::chance(std::size_t percent) {
    constexpr std::size_t kWhole = 100;
    return below(kWhole) < percent;
}

}  // namespace test
