// Edits of IPv4 addresses: one flat list on one side, a primary and its secondaries on the other.
#include "support/ipv4_addresses.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The form is that of addresses_of: the address, a slash and the netmask, with nothing after the
// slash if the netmask is absent. The lengths 24 and 25 correspond to these two masks.
const std::string kOldPrimary = "192.0.2.1/255.255.255.0";
const std::string kOldSecondary = "198.51.100.1/255.255.255.128";

// On a router without addresses, the order of the request decides: the first entry becomes the
// primary and the second a secondary. The longer name checks the same for a subinterface with an
// index.
TEST(Ipv4Addresses, TheFirstAddressBecomesThePrimary) {
    for (const std::string name : {"Ethernet0/1", "Ethernet0/1.1000"}) {
        Router router;
        // The blank makes up for the one that ends the notation of with_two_addresses, so the edit
        // has to yield the very configuration that other tests start from.
        EXPECT_EQ(router.edit(on(name, addresses(merged(kPrimary, 24) + merged(kSecondary, 25)))) + " ",
                  with_two_addresses(name));
        EXPECT_EQ(router.get_config(), (Facts{name + " ipv4/addresses/address[192.0.2.1]/config/ip=192.0.2.1",
                                              name + " ipv4/addresses/address[192.0.2.1]/config/prefix-length=24",
                                              name + " ipv4/addresses/address[198.51.100.1]/config/ip=198.51.100.1",
                                              name + " ipv4/addresses/address[198.51.100.1]/config/prefix-length=25"}));
    }
}

// Each case starts from the same two addresses, and the result is compared in order, with the
// primary first.
TEST(Ipv4Addresses, AnEditLeavesTheAddressesAskedFor) {
    const std::string only_new = "addresses{" + merged(kNew, 8) + "}";
    struct Case {
        const char* what;
        std::string request;
        Addresses expected;
    };
    const std::vector<Case> cases = {
        {"a length is not passed on to the next entry",
         on(kEthernet, addresses(merged(kNew, 8) + "address{ip=198.51.100.1 config{ip=198.51.100.1}}")),
         {kOldPrimary, kOldSecondary, "203.0.113.1/255.0.0.0"}},
        {"a promoted secondary keeps its length",
         on(kEthernet, addresses(deleted(kPrimary) + "address{ip=198.51.100.1}")),
         {kOldSecondary}},
        {"a deleted entry's other children do not count",
         on(kEthernet, addresses(entry("delete", kPrimary, "8"))),
         {kOldSecondary}},
        {"delete the primary's length",
         on(kEthernet, addresses("address{ip=192.0.2.1 config{prefix-length!delete}}")),
         {"192.0.2.1/", kOldSecondary}},
        {"delete a secondary's length",
         on(kEthernet, addresses("address{ip=198.51.100.1 config{prefix-length!delete}}")),
         {kOldPrimary, "198.51.100.1/"}},
        {"replace the primary's config",
         on(kEthernet, addresses("address{ip=192.0.2.1 config!replace{ip=192.0.2.1 prefix-length=8}}")),
         {"192.0.2.1/255.0.0.0", kOldSecondary}},
        {"replace addresses with the secondary",
         on(kEthernet, "ipv4{addresses!replace{" + merged(kSecondary, 8) + merged(kPrimary, 24) + "}}"),
         {"198.51.100.1/255.0.0.0", kOldPrimary}},
        {"replace ipv4", on(kEthernet, "ipv4!replace{" + only_new + "}"), {"203.0.113.1/255.0.0.0"}},
        {"replace the subinterface", on(kEthernet, "ipv4{" + only_new + "}", "replace"), {"203.0.113.1/255.0.0.0"}},
        {"replace everything",
         "interfaces!replace{" + on(kEthernet, "ipv4{" + only_new + "}") + "}",
         {"203.0.113.1/255.0.0.0"}},
        {"delete addresses", on(kEthernet, "ipv4{addresses!delete}"), {}},
        {"delete ipv4", on(kEthernet, "ipv4!delete"), {}},
    };
    for (const auto& [what, request, expected] : cases) {
        // A router of its own keeps the edit of one case from changing what the next one starts
        // from.
        Router router(with_two_addresses());
        router.edit(request);
        EXPECT_EQ(addresses_of(router), expected) << what;
    }
}

// One request edits three interfaces in a row, and what was found out about one must not be used
// for the next. The first loses its primary, the second has one already and so gets the new
// address as a secondary, and the third has none and gets it as its primary.
TEST(Ipv4Addresses, EachInterfaceOfARequestHasItsOwnPrimary) {
    const std::string add = addresses(merged(kNew, 8));
    // The primary can go by itself or with all of ipv4, and neither may mark the other interfaces
    // as being without one.
    for (const std::string& first : {addresses(deleted(kPrimary)), std::string("ipv4!delete")}) {
        Router router(with_two_addresses());
        router.edit(on("Ethernet0/2.5", addresses(merged(kPrimary, 24) + merged(kSecondary, 25))));
        router.edit(on(kEthernet, first) + on("Ethernet0/2.5", add) + on("Ethernet0/3", add));
        EXPECT_THAT(addresses_of(router, "Ethernet0/2.5"),
                    ElementsAre(kOldPrimary, kOldSecondary, "203.0.113.1/255.0.0.0"));
        EXPECT_THAT(addresses_of(router, "Ethernet0/3"), ElementsAre("203.0.113.1/255.0.0.0"));
    }
}

// On the native side dhcp is inside the addresses container and goes when that is deleted, while
// the MTU stands beside the container and has to stay.
TEST(Ipv4Addresses, DeletingAddressesTakesTheDhcpClientAlongButNotTheMtu) {
    Router router(configured(kEthernet, "ipv4-network{addresses{dhcp} mtu=1500}"));
    router.edit(on(kEthernet, "ipv4{addresses!delete}"));
    EXPECT_THAT(router.get_config(), ElementsAre("Ethernet0/1 ipv4/config/mtu=1500"));
}

TEST(Ipv4Addresses, ADhcpClientThatTheRequestSetsOutlastsItsAddresses) {
    const std::string dhcp = "config{dhcp-client=true} ";
    for (const auto& [removal, left] : {std::pair<std::string, Addresses>{"addresses!delete ", {}},
                                        {"addresses!replace{" + merged(kNew, 8) + "} ", {"203.0.113.1/255.0.0.0"}}}) {
        // The client is set before the removal in one round and after it in the other, because the
        // outcome must not depend on the order of the two siblings. A removal handled last could
        // otherwise take the new dhcp with it.
        for (const std::string& content : {dhcp + removal, removal + dhcp}) {
            Router router(with_two_addresses());
            router.edit(on(kEthernet, "ipv4{" + content + "}"));
            EXPECT_THAT(router.get_config(), testing::Contains("Ethernet0/1 ipv4/config/dhcp-client=true")) << content;
            EXPECT_EQ(addresses_of(router), left) << content;
        }
    }
}

TEST(Ipv4Addresses, APrefixLengthBecomesANetmask) {
    // The ends of the range are both valid: 0 gives a mask without ones, and 32 one without zeros.
    // A leading plus is accepted.
    for (const auto& [length, netmask] : {std::pair{"0", "0.0.0.0"},
                                          {"1", "128.0.0.0"},
                                          {"+24", "255.255.255.0"},
                                          {"31", "255.255.255.254"},
                                          {"32", "255.255.255.255"}}) {
        Router router;
        router.edit(on(kEthernet, addresses(entry("merge", kNew, length))));
        EXPECT_THAT(addresses_of(router), ElementsAre(kNew + "/" + netmask));
        // std::stoi drops the plus, so "+24" is expected to read back as 24.
        EXPECT_THAT(router.get_config(), testing::Contains(testing::EndsWith("=" + std::to_string(std::stoi(length)))));
    }
}

TEST(Ipv4Addresses, WhatIsNoPrefixLengthIsRefused) {
    Router router(with_two_addresses());
    // The number 4294967320 is 2 to the 32nd plus 24, so it would pass for a valid 24 if it were
    // cut to 32 bits before the check.
    for (const std::string length : {"33", "-1", "abc", "24x", "4294967320", ""}) {
        // An address that the interface has and one that is new to it are both tried, as the
        // length must be checked for either.
        for (const std::string& ip : {kPrimary, kNew}) {
            EXPECT_EQ(router.refusal_of(on(kEthernet, addresses(entry("merge", ip, length)))).code,
                      IFIP_RC_BAD_PREFIX_LEN)
                << ip << "/" << length;
        }
    }
}

TEST(Ipv4Addresses, WhatIsNoAddressIsRefusedWhereverItStands) {
    Router router(with_two_addresses());
    // The bad address stands alone, behind a valid entry, and in an entry that is only to be
    // deleted. One has three parts, one a part above 255, and one is of the other family.
    for (const std::string& request : {on("Ethernet0/2", addresses(merged("192.0.2", 24))),
                                       on(kEthernet, addresses(merged(kNew, 24) + merged("192.0.2.256", 24))),
                                       on(kEthernet, addresses(deleted("2001:db8::1")))}) {
        const standin::Refusal refusal = router.refusal_of(request);
        EXPECT_EQ(refusal.code, YFW_MAP_ERR_VALUE_CHECK) << request;
        EXPECT_EQ(refusal.client_text, "Ipv4 address is not in correct format") << request;
    }
}

TEST(Ipv4Addresses, ANameOver63CharactersIsRefusedAndNeverCut) {
    const std::string add = addresses(merged(kNew, 8));
    Router router;
    // The name alone is too long, or the index does not fit after it, or not even the dot does.
    for (const std::string& name :
         {std::string(64, 'E'), std::string(59, 'E') + ".1000", std::string(63, 'E') + ".1"}) {
        EXPECT_EQ(router.refusal_of(on(name, add)).code, 406U) << name;
        EXPECT_EQ(router.refusal_of(on(name, "ipv4!delete")).code, 406U) << name;
    }
    // None of the refused edits may have left anything on the device.
    EXPECT_THAT(router.native(), IsEmpty());

    // This is the longest name that fits: 58 characters and the 5 of ".1000" make 63. The blank at
    // the end of the expected text shows that nothing was added to it.
    const std::string longest = std::string(58, 'E') + ".1000";
    EXPECT_THAT(router.edit(on(longest, add)), HasSubstr("interface-name=" + longest + " "));
}

}  // namespace
}  // namespace test
