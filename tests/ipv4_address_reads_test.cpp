// Native IPv4 addresses, and the one that DHCP has learnt, as a reply shows them.
#include <sstream>

#include "support/ipv4_addresses.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

// With only state asked for, the primary is left with its bare entry, while the secondary gets its
// address, length and origin.
TEST(Ipv4Reads, OnlyASecondaryGetsItsStateFromTheConfiguration) {
    EXPECT_EQ(Router(with_two_addresses()).read({.kind = YFW_MAP_REQ_READ_ALL, .state_only = true}),
              (Facts{"Ethernet0/1 ipv4/addresses/address[192.0.2.1]",
                     "Ethernet0/1 ipv4/addresses/address[198.51.100.1]/state/ip=198.51.100.1",
                     "Ethernet0/1 ipv4/addresses/address[198.51.100.1]/state/prefix-length=25",
                     "Ethernet0/1 ipv4/addresses/address[198.51.100.1]/state/origin=STATIC"}));
}

TEST(Ipv4Reads, AnAddressIsAskedForAsPrimaryAndAsSecondary) {
    // The key alone does not tell which of the two an address is, so both native places are
    // requested.
    EXPECT_THAT(Router().request_paths(on(kEthernet, addresses("address{ip=192.0.2.1}")), YFW_MAP_REQ_READ_CONFIG),
                HasSubstr("primary{address=192.0.2.1 netmask} secondaries{secondary{address=192.0.2.1 netmask}}"));
}

TEST(Ipv4Reads, OnlyThePrimaryOfATunnelShowsBelowTunnel) {
    // The names differ in their number, so that the facts of both devices can share one set. The
    // capital letter of the second keeps its addresses from showing below tunnel.
    Facts copies = Router(with_two_addresses("tunnel-ip5")).get_config();
    copies.merge(Router(with_two_addresses("Tunnel-ip6")).get_config());
    // A fact is a name, a blank and a path. With the blank in front, only a path that begins with
    // "tunnel/" is found, and not the name "tunnel-ip5".
    std::erase_if(copies, [](const std::string& fact) { return fact.find(" tunnel/") == std::string::npos; });
    EXPECT_THAT(copies, ElementsAre("tunnel-ip5 tunnel/ipv4/addresses/address[192.0.2.1]/config/ip=192.0.2.1",
                                    "tunnel-ip5 tunnel/ipv4/addresses/address[192.0.2.1]/config/prefix-length=24"));
}

TEST(Ipv4Reads, ANetmaskThatIsNoAddressCostsOnlyThePrefixLength) {
    // The bad netmask stands before its address, and the second one has no value at all. Neither
    // may cost the reply the address beside it or the MTU behind them.
    const Router router(configured(kEthernet, R"(ipv4-network{addresses{
        primary{netmask=255.255.0 address=192.0.2.1}
        secondaries{secondary{address=198.51.100.1 netmask}}} mtu=1500})"));
    std::ostringstream log;
    EXPECT_THAT(router.read({.kind = YFW_MAP_REQ_READ_CONFIG, .log = &log}),
                ElementsAre("Ethernet0/1 ipv4/addresses/address[192.0.2.1]/config/ip=192.0.2.1",
                            "Ethernet0/1 ipv4/addresses/address[198.51.100.1]/config/ip=198.51.100.1",
                            "Ethernet0/1 ipv4/config/mtu=1500"));
    EXPECT_THAT(log.str(), testing::ContainsRegex("ERR: [^\n]*Netmask '255.255.0'"));
}

TEST(Ipv4Reads, ALongNameOrIndexIsCarriedWhole) {
    // Reading has to manage names far beyond the 63 characters at which an edit refuses. The index
    // is the largest that 32 unsigned bits hold.
    for (const std::string& name : {std::string(200, 'E'), std::string(200, 'E') + ".4294967295"}) {
        EXPECT_THAT(Router(with_two_addresses(name)).get_config(),
                    Contains(name + " ipv4/addresses/address[192.0.2.1]/config/prefix-length=24"));
    }
}

// Joins the configuration with the operational data of the same interface. The length is text, so
// a test can also give "0", for which no learnt address is shown.
std::string with_lease(const std::string& other_addresses, const std::string& length) {
    return configured("Ethernet0/1.100", "ipv4-network{addresses{" + other_addresses + " dhcp}}") +
           "ipv4-network@ipv4-io-oper{nodes{node{node-name=node0 interface-data{vrfs{vrf{vrf-name=default details{"
           "detail{interface-name=Ethernet0/1.100 primary-address=203.0.113.20 prefix-length=" +
           length + "}}}}}}}}";
}

const Facts kClientAlone = {"Ethernet0/1.100 ipv4/config/dhcp-client=true",
                            "Ethernet0/1.100 ipv4/state/dhcp-client=true"};

TEST(DhcpLease, TheLearntAddressIsStateWithAnEntryOfItsOwn) {
    // The configured secondary is there to show that the two origins, STATIC and DYNAMIC, are kept
    // apart within one list.
    EXPECT_THAT(Router(with_lease(kNativeSecondaries, "26")).get(),
                IsSupersetOf({"Ethernet0/1.100 ipv4/addresses/address[198.51.100.1]/state/origin=STATIC",
                              "Ethernet0/1.100 ipv4/addresses/address[203.0.113.20]/state/ip=203.0.113.20",
                              "Ethernet0/1.100 ipv4/addresses/address[203.0.113.20]/state/prefix-length=26",
                              "Ethernet0/1.100 ipv4/addresses/address[203.0.113.20]/state/origin=DYNAMIC"}));
    // The learnt address must not show up as configuration, where only the client itself belongs.
    EXPECT_THAT(Router(with_lease("", "26")).get_config(), ElementsAre("Ethernet0/1.100 ipv4/config/dhcp-client=true"));
}

TEST(DhcpLease, TheClientShowsBeforeAnAddressIsLearnt) {
    // Here the operational data is present but has the length 0; in the next line there is none,
    // and both must give the same reply.
    EXPECT_EQ(Router(with_lease("", "0")).get(), kClientAlone);
    EXPECT_EQ(Router(configured("Ethernet0/1.100", "ipv4-network{addresses{dhcp}}")).get(), kClientAlone);
}

TEST(DhcpLease, TheClientShowsWhenSysdbCannotTell) {
    // One call at a time is made to fail. Each failure costs the learnt address only, for the
    // client is known from the configuration.
    for (const char* call : {"sysdb_client_library_file", "_sysdb_bind", "sysdb_item_get", "bag_decode"}) {
        const Router router(with_lease("", "26"));
        const standin::Interceptor broken = failing(call, 5);
        EXPECT_EQ(router.get(), kClientAlone) << call;
    }
}

}  // namespace
}  // namespace test
