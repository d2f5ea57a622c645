// The two IPv6 switches, and router advertisement.
#include "to_native/templates.h"

namespace ifip::to_native {

YMAP_EXPORT yfw_map_handler ymap_oz_ocifip_openconfigifipext_augment_lvla_ipv6;

namespace {

constexpr Path kAutoConfiguration = native::kIpv6Network / "addresses/auto-configuration";
constexpr Path kDiscovery = native::kInterfaceConfiguration.in(native::kStaticNeighbors.name_space()) / "ipv6-neighbor";
constexpr Path kInterval = kDiscovery / "ra-interval";

// In seconds.
constexpr int kShortestInterval = 4;
constexpr int kLongestInterval = 1800;
constexpr int kLongestLifetime = 9000;

// RFC 4861, 6.2.1: a third of the maximum, unless that would be under three seconds.
std::uint32_t minimum_interval(std::uint32_t maximum) {
    constexpr std::uint32_t kShortestMinimum = 3;
    return maximum / 3 >= kShortestMinimum ? maximum / 3 : maximum;
}

}  // namespace

// This rule and the next put every value on the error log, accepted or not. The lines are part of the library's log
// output, and with tracing off they are all that shows the number behind a refusal.
YMAP_RULE(ymap_oz_ipv6_router_advertisement_interval) {
    if (call.is_read()) return call.add(kInterval / "maximum", call.value());
    if (call.is_delete()) return call.write(kInterval);

    const int interval = parse_number<int>(call.value()).value_or(0);
    YMAP_ERROR(call, "interval %d", interval);
    if (interval < kShortestInterval || interval > kLongestInterval) {
        return call.refuse_value("interval is not in the supported range.");
    }
    const auto maximum = static_cast<std::uint32_t>(interval);
    call.write(kInterval / "maximum", DecimalText(maximum).get());
    return call.write(kInterval / "minimum", DecimalText(minimum_interval(maximum)).get());
}

YMAP_RULE(ymap_oz_ipv6_router_advertisement_lifetime) {
    if (!call.is_read() && !call.is_delete()) {
        const std::optional<int> lifetime = parse_number<int>(call.value());
        YMAP_ERROR(call, "lifetime %d", lifetime.value_or(0));
        if (!lifetime || *lifetime < 0 || *lifetime > kLongestLifetime) {
            return call.refuse_value("lifetime is not in the supported range.");
        }
    }
    return config_leaf(call, kDiscovery / "ra-lifetime");
}

YMAP_RULE(ymap_oz_ocifip_openconfigifip_leaf_lvlb_ipv6_config_enabled) {
    constexpr Path kEnable = kAutoConfiguration / "enable";
    return call.is_read() ? call.add(kEnable) : write_switch(call, kEnable, {});
}

YMAP_RULE(ymap_oz_ocifip_openconfigifipext_man_leaf_lvla_autoconf_config_createglobaladdresses) {
    constexpr Path kSlaac = kAutoConfiguration / "auto-config-slaac";
    return call.is_read() ? call.add(kSlaac, call.value()) : write_switch(call, kSlaac, "");
}

// Leads to `autoconf`, which is also part of a read or delete of `ipv6` or an ancestor. Other modules' nodes pass.
YMAP_RULE(ymap_oz_ocifip_openconfigifip_lvla_ipv6_parse_augments) {
    const char* const tag = yfw_datatree_get_tag(&call.node());
    if (tag == nullptr) return call.report_missing_tag();
    YMAP_TRACE(call, "Processing tag '%s'", tag);

    if (!call.in_whole_subtree() && !is_in_namespace(call.node(), YFW_NS_OPENCONFIG_IF_IP_EXT)) return 0;
    const werrno result = ymap_oz_ocifip_openconfigifipext_augment_lvla_ipv6(call.ctx(), &call.node(), call.out());
    return call.is_read() ? 0 : result;
}

}  // namespace ifip::to_native
