// The trees below `routed-vlan`, which are walked but map nothing.
#include <gtest/gtest.h>

#include "support/router.h"

namespace test {
namespace {

std::string on_routed_vlan(const std::string& content) { return "interface{name=Vlan10 routed-vlan{" + content + "}}"; }

TEST(RoutedVlan, ALeafIsRefusedWithItsTag) {
    struct Case {
        const char* content;
        yfw_map_request_kind kind;
        const char* tag;
    };
    Router router;
    for (const Case& each : {
             Case{"ipv4{addresses{address{ip=192.0.2.1 config{prefix-length=24}}}}", YFW_MAP_REQ_EDIT_1, "ip"},
             Case{"ipv6{router-advertisement{config{interval=30}}}", YFW_MAP_REQ_EDIT_1, "interval"},
             Case{"ipv4{state{mtu}}", YFW_MAP_REQ_READ_ALL, "mtu"},
         }) {
        const standin::Refusal refusal = router.refusal_of(on_routed_vlan(each.content), each.kind);
        EXPECT_EQ(refusal.code, YFW_MAP_ERR_UNSUPPORTED_NODE) << each.content;
        EXPECT_EQ(refusal.tag, each.tag);
    }
}

TEST(RoutedVlan, AChildlessContainerPassesAndMapsNothing) {
    Router router(configured("Vlan10", "ipv4-network{mtu=1500} ipv6-network{mtu=1500}"));
    for (const char* content : {"ipv4", "ipv4!delete", "ipv6!replace", "ipv6{addresses!delete}"}) {
        EXPECT_EQ(router.edit(on_routed_vlan(content)), "") << content;
    }
    EXPECT_EQ(router.request_paths(on_routed_vlan("ipv4 ipv6")), "");
}

}  // namespace
}  // namespace test
