// IPv6 addresses in both directions.
#include <gmock/gmock.h>

#include "support/router.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

const std::string kEthernet = "Ethernet0/1";
const std::string kFirst = "regular-address{address=2001:db8::1 prefix-length=64}";
const std::string kSecond = "regular-address{address=2001:db8::2 prefix-length=48}";

std::string with_addresses(const std::string& name, const std::string& entries) {
    return configured(name, "ipv6-network{addresses{regular-addresses{" + entries + "}}}");
}

std::string addresses(const std::string& entries) { return "ipv6{addresses{" + entries + "}}"; }

TEST(Ipv6Addresses, AddressesReadBackOnTheirOwnSubinterface) {
    Router router;
    router.edit(on(kEthernet, addresses("address{ip=2001:db8::1 config{ip=2001:db8::1 prefix-length=64}}")) +
                on("Ethernet0/2.1000", addresses("address{ip=2001:db8::2 config{prefix-length=48}}")));
    EXPECT_EQ(router.get(), (Facts{"Ethernet0/1 ipv6/addresses/address[2001:db8::1]/config/ip=2001:db8::1",
                                   "Ethernet0/1 ipv6/addresses/address[2001:db8::1]/config/prefix-length=64",
                                   "Ethernet0/1 ipv6/addresses/address[2001:db8::1]/state/ip=2001:db8::1",
                                   "Ethernet0/1 ipv6/addresses/address[2001:db8::1]/state/prefix-length=64",
                                   "Ethernet0/2.1000 ipv6/addresses/address[2001:db8::2]/config/ip=2001:db8::2",
                                   "Ethernet0/2.1000 ipv6/addresses/address[2001:db8::2]/config/prefix-length=48",
                                   "Ethernet0/2.1000 ipv6/addresses/address[2001:db8::2]/state/ip=2001:db8::2",
                                   "Ethernet0/2.1000 ipv6/addresses/address[2001:db8::2]/state/prefix-length=48"}));
}

TEST(Ipv6Addresses, AnEditLeavesTheAddressesAskedFor) {
    const std::string second = "address{ip=2001:db8::2 config{prefix-length=48}}";
    struct Case {
        const char* what;
        std::string request;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a length passes unchecked", addresses("address{ip=2001:db8::1 config{prefix-length=200}}"),
         "regular-address{address=2001:db8::1 prefix-length=200} " + kSecond},
        {"delete an entry", addresses("address!delete{ip=2001:db8::1}"), kSecond},
        {"delete a length", addresses("address{ip=2001:db8::2 config{prefix-length!delete}}"),
         kFirst + " regular-address{address=2001:db8::2}"},
        {"replace an entry", addresses("address!replace{ip=2001:db8::2 config{ip=2001:db8::2}}"),
         kFirst + " regular-address{address=2001:db8::2}"},
        {"replace addresses", "ipv6{addresses!replace{" + second + "}}", kSecond},
        {"replace ipv6", "ipv6!replace{addresses{" + second + "}}", kSecond},
        {"delete addresses", "ipv6{addresses!delete}", ""},
    };
    for (const auto& [what, request, expected] : cases) {
        Router router(with_addresses(kEthernet, kFirst + kSecond));
        router.edit(on(kEthernet, request));
        EXPECT_EQ(router.native("interface-configurations/interface-configuration/ipv6-network/addresses/"
                                "regular-addresses"),
                  expected)
            << what;
    }
}

TEST(Ipv6Addresses, ANameOver63CharactersIsRefused) {
    EXPECT_EQ(Router().refusal_of(on(std::string(62, 'E') + ".1", addresses("address{ip=2001:db8::1}"))).code, 406U);
}

TEST(Ipv6Addresses, ANativeEntryWithoutItsAddressMakesNothing) {
    const std::string keyless = "regular-address{prefix-length=96} regular-address{address prefix-length=96}";
    for (const std::string name : {"Ethernet0/1", "Ethernet0/1.5"}) {
        const std::string expected = Router(with_addresses(name, kFirst + kSecond)).raw_reply();
        EXPECT_EQ(Router(with_addresses(name, std::string(kFirst).append(keyless).append(kSecond))).raw_reply(),
                  expected);
    }
}

TEST(Ipv6Addresses, EachAddressOfATunnelHasItsOwnCopy) {
    const Router router(with_addresses("tunnel-ip3", kFirst + "regular-address{prefix-length=48 address=2001:db8::2}"));
    EXPECT_THAT(router.get(),
                IsSupersetOf({"tunnel-ip3 tunnel/ipv6/addresses/address[2001:db8::1]/config/ip=2001:db8::1",
                              "tunnel-ip3 tunnel/ipv6/addresses/address[2001:db8::1]/config/prefix-length=64",
                              "tunnel-ip3 tunnel/ipv6/addresses/address[2001:db8::2]/config/prefix-length=48",
                              "tunnel-ip3 tunnel/ipv6/addresses/address[2001:db8::2]/state/ip=2001:db8::2",
                              "tunnel-ip3 tunnel/ipv6/addresses/address[2001:db8::2]/state/prefix-length=48",
                              "tunnel-ip3 ipv6/addresses/address[2001:db8::2]/state/prefix-length=48"}));
}

TEST(Ipv6Addresses, AReadOfStateAloneGetsNoConfigFromTheRules) {
    const std::string reply =
        Router(with_addresses("tunnel-ip3", kFirst)).raw_reply({.kind = YFW_MAP_REQ_READ_ALL, .state_only = true});
    EXPECT_THAT(reply, HasSubstr("address{ip=2001:db8::1 state{ip=2001:db8::1 prefix-length=64}}"));
    EXPECT_THAT(reply, Not(HasSubstr("config")));
}

TEST(Ipv6Addresses, TheStatusOfAnUnknownInterfaceIsAskedOfTheLocalNodeOnly) {
    const Router router(with_addresses("Ethernet0/1.5", kFirst));
    const std::string status = addresses("address{state{status=PREFERRED}}");
    EXPECT_THAT(router.request_paths(on("Ethernet0/1.5", status)),
                HasSubstr("node{node-name interface-data{vrfs{vrf{details{detail{interface-name=Ethernet0/1.5 "
                          "address{address prefix-length address-state"));
    EXPECT_THAT(router.request_paths(on("Ethernet0/9", status)), HasSubstr("node{node-name=node0 "));
}

}  // namespace
}  // namespace test
