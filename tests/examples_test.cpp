// The files in examples/ do what their comments say.
#include <gmock/gmock.h>

#include "support/router.h"

namespace test {
namespace {

TEST(Examples, EverySupportedLeafReadsBackAsWritten) {
    const std::string request = example_request("every-leaf.xml");
    Router router;
    router.edit(request);
    EXPECT_EQ(router.get_config(),
              facts_of(parse("data{interfaces{" + request + "}}", standin::Side::openconfig)->root()));
}

TEST(Examples, TheSecondaryTakesOverFromADeletedPrimary) {
    Router router = Router::from_example("two-addresses.xml");
    router.edit(example_request("delete-primary.xml"));
    EXPECT_EQ(router.native("interface-configurations/interface-configuration/ipv4-network/addresses"),
              "primary{address=198.51.100.1 netmask=255.255.255.128}");
}

TEST(Examples, TheFilterSelectsTheCountersOfOneSubinterface) {
    EXPECT_THAT(Router::from_example("device.xml").get(example_request("counters-filter.xml")),
                testing::ElementsAre("Ethernet0/1.100 ipv4/state/counters/in-octets=2000",
                                     "Ethernet0/1.100 ipv4/state/counters/in-pkts=20",
                                     "Ethernet0/1.100 ipv4/state/counters/out-octets=2100",
                                     "Ethernet0/1.100 ipv4/state/counters/out-pkts=21"));
}

}  // namespace
}  // namespace test
