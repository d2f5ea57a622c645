// Native virtual routers, configured and running, as OpenConfig groups.
#include "platform/interface_manager.h"
#include "support/vrrp.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kRunningState =
    "preempt-flag=true preempt-delay-time=3 is-accept-mode=false operational-priority=90";
// The OpenConfig form of `kRunningState`, value for value. The two have to be changed together.
constexpr const char* kReportedState = "preempt=true preempt-delay=3 accept-mode=false current-priority=90";

// An `interface-configuration` entry with $P and $S in both families.
std::string addressed(const std::string& name) {
    // Both families are filled in here, whichever one the test runs with, so a read has to pick
    // the addresses of its own family. In IPv4 the secondary is listed before the primary, yet the
    // tests expect the groups below `$P`. The last brace of the IPv6 part closes the whole entry.
    return "interface-configuration{interface-name=" + name +
           kV4(" ipv4-network{addresses{secondaries{secondary{address=$S netmask=255.255.255.0}} "
               "primary{address=$P netmask=255.255.255.0}}}") +
           kV6(" ipv6-network{addresses{regular-addresses{regular-address{address=$P prefix-length=64} "
               "regular-address{address=$S prefix-length=64}}}}} ");
}

std::string interfaces(const std::string& entries) { return "interface-configurations{" + entries + "} "; }
std::string configuration(const std::string& entries) { return "vrrp{interfaces{" + entries + "}} "; }
// `$F` stays open here and in `routers_of`; it is filled in when the finished text passes through
// a family.
std::string running(const std::string& entries) { return "vrrp@ipv4-vrrp-oper{$F{virtual-routers{" + entries + "}}} "; }

std::string routers_of(const std::string& name, const std::string& routers) {
    return "interface{interface-name=" + name + " $F{version3{virtual-routers{" + routers + "}}}} ";
}

// Running routers form one flat list, so each entry carries its interface name and id itself,
// while a configured router takes its interface from the entry around it.
std::string running_router(const std::string& name, int id, const std::string& state = kRunningState) {
    return "virtual-router{interface-name=" + name + " virtual-router-id=" + std::to_string(id) + " " + state + "} ";
}

// A port whose router 1 has that content.
std::string device_with(const std::string& content) {
    // The port has its addresses too, as a group is placed below one of them. Empty content leaves
    // a router with nothing but its id.
    return interfaces(addressed(kPort)) + configuration(routers_of(kPort, "virtual-router{vr-id=1 " + content + "}"));
}

// Runs every test once for IPv4 and once for IPv6. The helpers above leave placeholders in their
// text, and the two functions here fill them in with the family of the current run, one for the
// native input and the other for the expected OpenConfig groups.
class VrrpRead : public testing::TestWithParam<IpFamily> {
  protected:
    static Router router_with(const std::string& native) { return Router(GetParam()(native)); }

    // Groups are expected below the primary address `$P`; `$S`, which the port also has, is not
    // expected to carry any.
    static std::string below_first(const std::string& groups, const std::string& name = kPort) {
        return GetParam()(on(name, addresses("address{ip=$P " + vrrp(groups) + "}")));
    }
};

INSTANTIATE_TEST_SUITE_P(Both, VrrpRead, testing::Values(kV4, kV6), family_name);

TEST_P(VrrpRead, LeavesTakeTheirOpenConfigFormAndUnit) {
    // A `preempt` of 0 means off and gives no delay, while another number means on and is the
    // delay itself. 65536 would be lost in 16 bits. Milliseconds become hundredths of a second
    // with the rest cut off: 1009 / 10 gives 100. The leaves of the last case, among them an
    // interval in seconds, add nothing to the group.
    const std::vector<std::array<std::string, 2>> cases = {
        {"preempt=0", "preempt=false"},
        {"preempt=300", "preempt=true preempt-delay=300"},
        {"preempt=65536", "preempt=true preempt-delay=65536"},
        {"accept-mode-disable", "accept-mode=false"},
        {"timer{advertisement-time-in-msec=1009 forced}", "advertisement-interval=100"},
        {"timer{advertisement-time-in-sec=3} session-name=a tracked-objects{tracked-object{object-name=b}}", ""},
    };
    for (const auto& [native, config] : cases) {
        EXPECT_EQ(vrrp_only(router_with(device_with(native)).get_config()), vrrp_in(below_first(group(1, config))));
    }
}

TEST_P(VrrpRead, ATimeThatIsNoIntervalFailsTheRead) {
    // A negative number, a word and a leaf without a value. Each has to fail the whole read, not
    // just drop the interval from the reply.
    for (const std::string time : {"=-10", "=soon", ""}) {
        Router router = router_with(device_with("timer{advertisement-time-in-msec" + time + "}"));
        EXPECT_EQ(router.refusal_of("", YFW_MAP_REQ_READ_CONFIG).code, YFW_MAP_ERR_NO_SUBTREE) << time;
    }
}

TEST_P(VrrpRead, TrackedInterfacesShareOneContainer) {
    const Router router = router_with(device_with(
        "tracks{track{interface-name=A priority-decrement=7} track{interface-name=B priority-decrement=7}}"));
    // The raw text is compared because it shows the layout: the second track adds its interface to
    // the container that the first one opened, and the decrement they share is written once.
    EXPECT_THAT(router.raw_reply(),
                HasSubstr("interface-tracking{config{track-interface=A priority-decrement=7 track-interface=B} "
                          "state{track-interface=A priority-decrement=7 track-interface=B}}"));
}

TEST_P(VrrpRead, ConfigurationAndStateMeetInOneGroup) {
    const Router router = router_with(device_with("priority=120") + running(running_router(kPort, 1)));
    // `state` combines both sources: the configured priority of 120 and the values of the running
    // router, whose own priority of 90 appears as `current-priority`.
    const std::string state = std::string("state{virtual-router-id=1 priority=120 ") + kReportedState + "}";
    EXPECT_EQ(vrrp_only(router.get()), vrrp_in(below_first(group(1, "priority=120", state))));
    EXPECT_EQ(vrrp_only(router.get_config()), vrrp_in(below_first(group(1, "priority=120"))));
    // With state alone requested, `config` disappears, but the group keeps its key and `state`
    // keeps the configured priority.
    EXPECT_EQ(vrrp_only(router.read({.kind = YFW_MAP_REQ_READ_ALL, .state_only = true})),
              vrrp_in(below_first("vrrp-group{virtual-router-id=1 " + state + "}")));

    const std::string written = router.raw_reply();
    // Equal first and last positions mean that the group was opened once, so the state was added
    // to it and not to a second group with the same key. The comparisons above have already shown
    // that there is a group.
    EXPECT_EQ(written.find("vrrp-group"), written.rfind("vrrp-group")) << written;
}

// The configuration is read first and ends at the last group, but each running router finds its own group.
TEST_P(VrrpRead, EachGroupOfAnAddressMeetsItsOwnState) {
    // The two routers differ in every value, so state that lands in the wrong group is noticed.
    // When the running router 1 is read, group 2 is the latest one, and its values have to go back
    // to group 1.
    const Router router = router_with(
        interfaces(addressed(kPort)) +
        configuration(routers_of(kPort, "virtual-router{vr-id=1 priority=120} virtual-router{vr-id=2 priority=110}")) +
        running(running_router(kPort, 1) +
                running_router(kPort, 2,
                               "preempt-flag=false preempt-delay-time=0 is-accept-mode=true operational-priority=80")));
    const std::string first = std::string("state{virtual-router-id=1 priority=120 ") + kReportedState + "}";
    const std::string second =
        "state{virtual-router-id=2 priority=110 preempt=false preempt-delay=0 accept-mode=true current-priority=80}";
    EXPECT_EQ(vrrp_only(router.get()),
              vrrp_in(below_first(group(1, "priority=120", first) + group(2, "priority=110", second))));
}

TEST_P(VrrpRead, AGroupKnownFromStateAloneHasItsKey) {
    const char* const name = "Ethernet0/2.1000";
    const Router router = router_with(interfaces(addressed(name)) + running(running_router(name, 7)));
    // The key comes from the running router. Its `state` has no `virtual-router-id`, unlike that
    // of a configured group.
    const std::string expected =
        below_first(std::string("vrrp-group{virtual-router-id=7 state{") + kReportedState + "}}", name);
    EXPECT_EQ(vrrp_only(router.get()), vrrp_in(expected));
}

TEST_P(VrrpRead, WithoutAnAddressGroupsShareAnEmptyOne) {
    // The interface is known but has no address to serve as a key. Both groups then go below a
    // single address whose `ip` has no value, not below one each.
    const Router router =
        router_with(interfaces("interface-configuration{interface-name=Ethernet0/1}") +
                    configuration(routers_of(kPort, "virtual-router{vr-id=1} virtual-router{vr-id=2}")));
    EXPECT_EQ(vrrp_only(router.get_config()),
              vrrp_in(GetParam()(on(kPort, addresses("address{ip " + vrrp(group(1) + group(2)) + "}")))));
}

TEST_P(VrrpRead, ARouterThatCannotBePlacedIsLeftOut) {
    // A priority of 1 is used by the strays alone, so it would stand out if one of them reached
    // the reply.
    const std::string stray = "virtual-router{vr-id=1 priority=1}";
    const std::string stray_state = "operational-priority=1";
    const std::string sound = routers_of(kPort, "virtual-router{vr-id=1 priority=120}");
    // The router without an id follows router 2 on the same interface, where its priority could
    // slip into the group just written.
    const std::string last = routers_of("Ethernet0/2", "virtual-router{vr-id=2} virtual-router{priority=1}");
    const std::string ports = interfaces(addressed(kPort) + addressed("Ethernet0/2"));

    const Router router = router_with(
        ports + configuration(sound + routers_of("Unknown0/1", stray) + routers_of("", stray) + last) +
        running(running_router(kPort, 1) + running_router("Unknown0/1", 1, stray_state) +
                "virtual-router{virtual-router-id=1 " + stray_state + "} virtual-router{interface-name=Ethernet0/1 " +
                stray_state + "} " + running_router("Ethernet0/2", 2)));
    const Facts reply = vrrp_only(router.get());
    // The expected reply is a read of the same device without the strays, so leaving them out must
    // neither fail the read nor disturb their neighbours.
    EXPECT_EQ(reply, vrrp_only(router_with(ports +
                                           configuration(sound + routers_of("Ethernet0/2", "virtual-router{vr-id=2}")) +
                                           running(running_router(kPort, 1) + running_router("Ethernet0/2", 2)))
                                   .get()));
    // Two empty replies would be equal as well. This value comes from the last running router, so
    // it also shows that reading goes on after the strays.
    EXPECT_THAT(reply, testing::Contains(testing::EndsWith("vrrp-group[2]/state/current-priority=90")));
}

TEST_P(VrrpRead, AnInterfaceWithoutTheAddressAttributeHasNoGroups) {
    const Router router = router_with(device_with("priority=120"));
    // This code means that there is no address, which is an answer and not an error: the read
    // succeeds without groups. Another code from the same call fails the read, as the next test
    // shows.
    const auto failure = failing("imc_attr_query", IMC_ERR_NO_ATTRIBUTE);
    EXPECT_THAT(vrrp_only(router.get_config()), IsEmpty());
}

TEST_P(VrrpRead, AnUnreachableInterfaceManagerFailsThatReadOnly) {
    // Each call is paired with the code that the client gets when the call returns 1. Converting
    // the address has a code of its own.
    const std::vector<std::pair<const char*, werrno>> cases = {
        {"event_manager_create", YFW_MAP_ERR_NO_SUBTREE},    {"iparm_al_c_init", YFW_MAP_ERR_NO_SUBTREE},
        {"imc_control_server_bind", YFW_MAP_ERR_NO_SUBTREE}, {"imc_interface_find", YFW_MAP_ERR_NO_SUBTREE},
        {"imc_attr_query", YFW_MAP_ERR_NO_SUBTREE},          {"iparm_al_c_tlv2addr", IFIP_ERR_TLV2ADDR},
    };
    for (const auto& [call, code] : cases) {
        SCOPED_TRACE(call);
        Router router = router_with(device_with(""));
        {
            // The failure ends with this block, so the second read below meets a working call.
            const auto failure = failing(call, 1);
            EXPECT_EQ(router.refusal_of("", YFW_MAP_REQ_READ_CONFIG).code, code);
        }
        // The log shows that the second read really makes the call again. Without it, a call that
        // is no longer used could go unnoticed.
        const CallLog log(call);
        EXPECT_EQ(vrrp_only(router.get_config()), vrrp_in(below_first(group(1))));
        EXPECT_THAT(log.calls(), testing::Not(IsEmpty()));
    }
}

TEST_P(VrrpRead, ADeletedRouterMarksItsOwnGroup) {
    const Router router =
        router_with(interfaces(addressed(kPort)) +
                    configuration(routers_of(kPort, "virtual-router{vr-id=1} virtual-router!delete{vr-id=2}")));
    // Group 1 has to appear without the mark, so a delete that spread to its neighbour or to the
    // list would be noticed.
    EXPECT_THAT(router.raw_reply(), testing::AllOf(HasSubstr("vrrp-group{virtual-router-id=1"),
                                                   HasSubstr("vrrp-group!delete{virtual-router-id=2")));
}

TEST_P(VrrpRead, ADeletedTrackMarksItsOwnValue) {
    const Router router = router_with(device_with(
        "tracks{track{interface-name=A priority-decrement=7} track!delete{interface-name=B priority-decrement=9}}"));
    // The mark belongs to the value B alone, in `config` as well as in `state`. The decrement of 7
    // still applies to A, so it stays unmarked, and the 9 of the deleted track is not shown.
    EXPECT_THAT(router.raw_reply(),
                HasSubstr("interface-tracking{config{track-interface=A priority-decrement=7 track-interface!delete=B} "
                          "state{track-interface=A priority-decrement=7 track-interface!delete=B}}"));
}

TEST_P(VrrpRead, AnInterfaceNameNeedsNoLetter) {
    const Router router =
        router_with(interfaces(addressed("1/2.3")) + configuration(routers_of("1/2.3", "virtual-router{vr-id=1}")));
    EXPECT_EQ(vrrp_only(router.get_config()), vrrp_in(below_first(group(1), "1/2.3")));
}

TEST_P(VrrpRead, StateIsRequestedOnlyWhenItIsRead) {
    const std::string filter = GetParam()(on(kPort, addresses("address{vrrp}")));
    // Running routers are requested directly below the family and configured ones below
    // `version3`, which tells the two requests apart. The text stops after the interface name
    // because it is searched for as a part of the whole request, which already narrows the state
    // to that port.
    const std::string state_request = GetParam()("$F{virtual-routers{virtual-router{interface-name=Ethernet0/1");
    const Router router;
    EXPECT_THAT(router.request_paths(filter), HasSubstr(state_request));
    // The configuration has to be requested here; otherwise an empty request would pass as one
    // without state.
    EXPECT_THAT(
        router.request_paths(filter, YFW_MAP_REQ_READ_CONFIG),
        testing::AllOf(HasSubstr(GetParam()("$F{version3{virtual-routers")), testing::Not(HasSubstr(state_request))));
}

// A condition on one virtual address selects the whole `state`, with what only the running router knows.
TEST_P(VrrpRead, AMatchOnAVirtualAddressSelectsTheWholeState) {
    // The same OpenConfig leaf comes from a single leaf in IPv4 and from a list in IPv6.
    const std::string virtual_address = GetParam().tag == kV4.tag
                                            ? "primary-ipv4-address=$V1"
                                            : "global-ipv6-addresses{global-ipv6-address{ip-address=$V1}}";
    const Router router =
        router_with(device_with(virtual_address + " priority=120") + running(running_router(kPort, 1)));
    // The value makes this leaf a condition. The priority and the running values are not named in
    // the filter, yet they have to be requested and returned.
    const std::string matched = "vrrp-group{virtual-router-id=1 state{virtual-address=$V1}}";
    const std::string whole_state =
        "state{virtual-router-id=1 virtual-address=$V1 priority=120 " + std::string(kReportedState) + "}";
    EXPECT_EQ(vrrp_only(router.get(below_first(matched))),
              vrrp_in(below_first("vrrp-group{virtual-router-id=1 " + whole_state + "}")));
}

TEST(VrrpReadIpv4, StateAsksForAndShowsEveryVirtualAddress) {
    // Serves both as the filter, where `virtual-address` has no value, and as the expected reply,
    // where it has its values.
    const auto with_state = [](const std::string& state) {
        return kV4(on(kPort, addresses("address{ip=$P vrrp{vrrp-group{virtual-router-id=1 state{" + state + "}}}}")));
    };
    // This test has no family parameter, so `kV4` fills in what the helpers left open.
    const Router router(
        kV4(device_with("primary-ipv4-address=$V1 secondary-ipv4-addresses{secondary-ipv4-address{ip-address=$V2}}")));
    // One OpenConfig leaf is stored in two native places, so both have to be requested; otherwise
    // the secondaries would be missing from the reply.
    EXPECT_THAT(router.request_paths(with_state("virtual-address")),
                testing::AllOf(HasSubstr("primary-ipv4-address"), HasSubstr("secondary-ipv4-address{ip-address}")));
    EXPECT_EQ(vrrp_only(router.get(with_state("virtual-address"))),
              vrrp_in(with_state("virtual-address=$V1 virtual-address=$V2")));
}

TEST(VrrpReadIpv4, VersionTwoAndSlaveRoutersAreNotMapped) {
    // Three routers with different ids, so that the reply shows which of them was mapped. Group 1
    // from `version3` is the one expected.
    const Router router(
        interfaces(addressed(kPort)) +
        kV4(configuration(
            "interface{interface-name=Ethernet0/1 ipv4{version3{virtual-routers{virtual-router{vr-id=1}}} "
            "version2{virtual-routers{virtual-router{vr-id=2 priority=5 primary-ipv4-address=$V2}}} "
            "slave-virtual-routers{slave-virtual-router{slave-virtual-router-id=3 "
            "primary-ipv4-address=$V3}}}}")));
    EXPECT_EQ(vrrp_only(router.get_config()), vrrp_in(kV4(on(kPort, addresses(address("$P", vrrp(group(1))))))));
}

}  // namespace
}  // namespace test
