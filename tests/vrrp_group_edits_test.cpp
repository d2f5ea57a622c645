// Edits inside one VRRP group.
#include "core/guards.h"
#include "support/vrrp.h"

namespace test {
namespace {

// One edit of a group's config. The texts before and after are what config holds, request is what
// the edit puts inside config, and name labels a failure.
struct Change {
    const char* name;
    std::string before;
    std::string request;
    std::string after;
};

std::string tracking(const std::string& config) { return "interface-tracking{config{" + config + "}}"; }

// A request names the id as the key alone.
std::string in_group(const std::string& content) { return "vrrp-group{virtual-router-id=1 " + content + "}"; }

class VrrpGroup : public testing::TestWithParam<IpFamily> {
  protected:
    // The family is applied last, to the whole text, so the $ words of the groups are filled in
    // together with those of the address around them.
    static std::string on_port(const std::string& groups) {
        return GetParam()(on(kPort, addresses(address("$P", vrrp(groups)))));
    }

    // Here before and after are whole groups, while request is only the content of group 1, which
    // in_group wraps. Each call has a router of its own, so cases do not build on one another.
    static void expect_change(const char* name, const std::string& before, const std::string& request,
                              const std::string& after) {
        Router router;
        router.edit(on_port(before));
        std::string native_edit;
        // A refused edit is reported under the case's name, and the comparison still runs, with
        // native_edit left empty.
        EXPECT_NO_THROW(native_edit = router.edit(on_port(in_group(request)))) << name;
        EXPECT_EQ(vrrp_only(router.get_config()), vrrp_in(on_port(after))) << name << "\n" << native_edit;
    }

    static void expect_config_changes(const std::vector<Change>& changes) {
        for (const auto& [name, before, request, after] : changes) {
            expect_change(name, group(1, before), "config{" + request + "}", group(1, after));
        }
    }

    // Gives the one native group of the family as text, for tests that check how a value is stored
    // and not just how it reads back.
    static std::string native_router(const Router& router) {
        return router.native(GetParam()("vrrp/interfaces/interface/$F/version3/virtual-routers/virtual-router"));
    }
};

INSTANTIATE_TEST_SUITE_P(Both, VrrpGroup, testing::Values(kV4, kV6), family_name);

TEST_P(VrrpGroup, LeavesTakeTheirNativeFormAndUnit) {
    // Intervals are stored tenfold, so 4095 becomes 40950. Preemption and its delay share one
    // leaf: false is 0, and true with a delay of 30 is 30. The decrement is repeated in each
    // tracked interface, is 10 when the request names none, and counts even when it comes before
    // the interfaces.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {group(1, "priority=120"), "priority=120"},
        {group(1, "preempt=false"), "preempt=0"},
        {group(1, "preempt=true preempt-delay=30"), "preempt=30"},
        {group(1, "accept-mode=false"), "accept-mode-disable"},
        {group(1, "advertisement-interval=4095"), "timer{advertisement-time-in-msec=40950 forced}"},
        {group(1, "", tracking("track-interface=A track-interface=B")),
         "tracks{track{interface-name=A enable priority-decrement=10} "
         "track{interface-name=B enable priority-decrement=10}}"},
        {group(1, "", tracking("priority-decrement=7 track-interface=A track-interface=B")),
         "tracks{track{interface-name=A enable priority-decrement=7} "
         "track{interface-name=B enable priority-decrement=7}}"},
    };
    for (const auto& [request, native] : cases) {
        Router router;
        router.edit(on_port(request));
        // The whole text is compared, so a leaf written in addition to the expected ones fails the
        // test too.
        EXPECT_EQ(native_router(router), "vr-id=1 " + native);
    }
}

// An id is one octet, and all of them but 0 name a group.
TEST_P(VrrpGroup, TheHighestIdIsAGroupLikeAnyOther) {
    const std::string highest = on_port(group(255, "priority=120 virtual-address=$V1"));
    Router router;
    router.edit(highest);
    EXPECT_EQ(vrrp_only(router.get_config()), vrrp_in(highest));
}

TEST_P(VrrpGroup, OneLeafChangesAndTheOthersStay) {
    // Where a case has a second leaf, it shows that the edit left that one alone. Accept mode is
    // stored as accept-mode-disable when false, so true has no native leaf and is missing from the
    // reply.
    expect_config_changes({
        {"priority", "priority=120 virtual-address=$V1", "priority=90", "priority=90 virtual-address=$V1"},
        {"no priority", "priority=120 preempt=false", "priority!delete", "preempt=false"},
        {"accept mode on reads as absent", "accept-mode=false priority=9", "accept-mode=true", "priority=9"},
        {"no accept mode", "accept-mode=false priority=9", "accept-mode!delete", "priority=9"},
        {"interval", "advertisement-interval=100", "advertisement-interval=5", "advertisement-interval=5"},
        {"no interval", "advertisement-interval=100 priority=9", "advertisement-interval!delete", "priority=9"},
    });
}

TEST_P(VrrpGroup, PreemptionAndItsDelayShareOneNativeLeaf) {
    const std::string off = "preempt=false";
    const std::string delayed = "preempt=true preempt-delay=30";
    // The native leaf is 0 for off, the delay for on with a delay, and absent for on without one.
    // A delay of 0 must therefore remove the leaf, since writing 0 would switch preemption off. A
    // false wins wherever it stands in the request, because a delay written after it would switch
    // preemption on again. A false that is being deleted does not count as one.
    expect_config_changes({
        {"false wins over a later delay", delayed, "preempt=false preempt-delay=5", off},
        {"false wins over an earlier delay", delayed, "preempt-delay=5 preempt=false", off},
        {"false wins over a deleted delay", delayed, "preempt=false preempt-delay!delete", off},
        {"true after its delay", off, "preempt-delay=30 preempt=true", delayed},
        {"a delay alone", "", "preempt-delay=30", delayed},
        {"true alone reads as absent", off, "preempt=true", ""},
        {"true with no delay is not off", off, "preempt=true preempt-delay=0", ""},
        {"delay 0 is not off", delayed, "preempt-delay=0", ""},
        {"deleting preempt", off, "preempt!delete", ""},
        {"deleting the delay", delayed, "preempt-delay!delete", ""},
        {"deleting both by value", off, "preempt!delete=false preempt-delay!delete=30", ""},
        {"a deleted false does not win", off, "preempt!delete=false preempt-delay=30", delayed},
    });
}

// None of these edits writes a delete of what the group lacks, which a router refuses.
TEST_P(VrrpGroup, VirtualAddressesAreASet) {
    // With this setting a needless native delete makes the edit throw, which expect_change
    // reports.
    const ifip::Override host(standin::other_way(), standin::OtherWay::deleting_what_is_absent_fails);
    const std::string v1 = "virtual-address=$V1 ";
    const std::string v2 = "virtual-address=$V2 ";
    const std::string v9 = "virtual-address=$V9 ";
    // A delete of the whole set takes what was there before and not what the request writes, in
    // either order: from $V1 and $V2, deleting all and writing $V1 and $V9 leaves $V1 and $V9.
    // Values marked replace become the entire set. The first and second address are deleted in
    // separate cases because IPv4 stores the first in a leaf of its own, primary-ipv4-address.
    expect_config_changes({
        {"add", v2, v1 + v9, v1 + v2 + v9},
        {"add what is there", v1 + v2, v2 + v1, v1 + v2},
        {"delete the first", v1 + v2, "virtual-address!delete=$V1", v2},
        {"delete the second", v1 + v2, "virtual-address!delete=$V2", v1},
        {"delete the first and add", v1 + v2, "virtual-address!delete=$V1 " + v9, v2 + v9},
        {"exchange the only one", v1, "virtual-address!delete=$V1 " + v9, v9},
        {"delete each", v1 + v2, "virtual-address!delete=$V1 virtual-address!delete=$V2", ""},
        {"delete all", v1 + v2, "virtual-address!delete", ""},
        {"delete all and add", v1 + v2, "virtual-address!delete " + v1 + v9, v1 + v9},
        {"delete the only one, all and add", v1, "virtual-address!delete=$V1 virtual-address!delete " + v9, v9},
        {"add and delete all", v1 + v2, v1 + v9 + "virtual-address!delete", v1 + v9},
        {"replace", v1 + v2, "virtual-address!replace=$V9 virtual-address!replace=$V2", v2 + v9},
        {"replace by one", v1 + v2, "virtual-address!replace=$V2", v2},
    });
}

// A client's delete stays a delete, which a router refuses when the group lacks what it names. Preemption at once,
// without a delay, is the native leaf's absence.
TEST_P(VrrpGroup, WhatAClientDeletesMustBeThere) {
    const ifip::Override host(standin::other_way(), standin::OtherWay::deleting_what_is_absent_fails);
    struct Case {
        std::string before;
        std::string deleted;
        bool present;
    };
    // Hides the function addresses within this test. The fixture's on_port still calls the
    // function.
    const std::string addresses = "virtual-address=$V1 virtual-address=$V2";
    // The flag present tells whether the native leaf exists. For preempt=false it holds 0, so
    // deleting it works. For preempt=true nothing is stored, so a delete of either preempt or its
    // delay is refused.
    const std::vector<Case> cases = {
        {addresses, "virtual-address!delete=$V1", true},
        {addresses, "virtual-address!delete=$V2", true},
        {addresses, "virtual-address!delete=$V9", false},
        {"preempt=false", "preempt!delete", true},
        {"preempt=true", "preempt!delete", false},
        {"preempt=true preempt-delay=30", "preempt-delay!delete", true},
        {"preempt=true", "preempt-delay!delete", false},
    };
    for (const auto& [before, deleted, present] : cases) {
        Router router;
        router.edit(on_port(group(1, before)));
        const std::string request = on_port(in_group("config{" + deleted + "}"));
        if (present) {
            EXPECT_NO_THROW(router.edit(request)) << before << " / " << deleted;
        } else {
            // The refusal must be the router's own for absent data, not an error from the mapping
            // of the request.
            EXPECT_EQ(router.refusal_of(request).tag, "data-missing") << before << " / " << deleted;
        }
    }
}

// A remove asks for nothing that is not there, so a router takes it whether or not the group has the address.
TEST_P(VrrpGroup, ARemovedVirtualAddressNeedNotBeThere) {
    const ifip::Override host(standin::other_way(), standin::OtherWay::deleting_what_is_absent_fails);
    // The second case mixes both kinds in one request: $V2 is there and goes, $V9 is not and is
    // passed over. Taking away $V1 leaves $V2 as the sole address.
    expect_config_changes({
        {"absent", "virtual-address=$V1 virtual-address=$V2", "virtual-address!remove=$V9",
         "virtual-address=$V1 virtual-address=$V2"},
        {"present and absent", "virtual-address=$V1 virtual-address=$V2",
         "virtual-address!remove=$V2 virtual-address!remove=$V9", "virtual-address=$V1"},
        {"the primary", "virtual-address=$V1 virtual-address=$V2", "virtual-address!remove=$V1", "virtual-address=$V2"},
    });
}

TEST_P(VrrpGroup, ConfigIsReplacedOrDeletedWithoutTheTracking) {
    const std::string tracked = tracking("track-interface=A priority-decrement=7");
    const std::string all =
        "virtual-address=$V1 virtual-address=$V2 priority=120 preempt=true preempt-delay=30 accept-mode=false "
        "advertisement-interval=100";
    // The tracking is a sibling of config within the group, so nothing that is done to config may
    // change it.
    const std::string before = group(1, all, tracked);
    // The replacing config may repeat the id, as here, or leave it out, as in the next case. The
    // group is known by its key either way.
    expect_change("by itself", before, "config!replace{virtual-router-id=1 " + all + "}", before);
    expect_change("by less", before, "config!replace{virtual-address=$V2}", group(1, "virtual-address=$V2", tracked));
    // The group outlives its config: it stays, with its id and its tracking.
    expect_change("deleted", before, "config!delete", group(1, "", tracked));
}

TEST_P(VrrpGroup, EachTrackedInterfaceComesAndGoesAlone) {
    // Both interfaces start with a decrement of 7, so a result of 10 shows an entry that was made
    // anew.
    const std::string before = group(1, "", tracking("track-interface=A track-interface=B priority-decrement=7"));
    const std::string only_b = tracking("track-interface=B priority-decrement=7");
    const std::string only_c = tracking("track-interface=C priority-decrement=10");
    // Deleting A leaves B with its 7. Writing C leaves C alone, with the default of 10 and not the
    // 7 of the others, and adding a delete or a replace to that request gives the same result.
    // Once no interface is tracked, the decrement is gone as well, because it is stored nowhere
    // else.
    const std::vector<std::array<std::string, 2>> cases = {
        {tracking("track-interface!delete=A"), only_b},
        {tracking("track-interface!remove=A"), only_b},
        {tracking("track-interface=C"), only_c},
        {tracking("track-interface=C track-interface!delete"), only_c},
        {tracking("track-interface=C priority-decrement!delete=7"), only_c},
        {"interface-tracking{config!replace{track-interface=C}}", only_c},
        {"interface-tracking!replace{config{track-interface=C}}", only_c},
        {tracking("track-interface!delete"), ""},
        {tracking("priority-decrement!delete track-interface!delete"), ""},
        {"interface-tracking{config!delete}", ""},
        {"interface-tracking!delete", ""},
    };
    for (const auto& [request, after] : cases) expect_change(request.c_str(), before, request, group(1, "", after));
    // An empty config names no leaf, so it must not be taken for a wish to clear the tracking.
    expect_change("nothing named", before, "interface-tracking{config}", before);
}

TEST_P(VrrpGroup, ValuesThatMeanNothingAreRefused) {
    // Booleans must be spelled true or false, so 1 is not accepted for true. A decrement is stored
    // inside a tracked interface, so the request that names one must also write an interface to
    // hold it. Deleting a single interface does not meet that, even if the decrement is deleted
    // too.
    const std::vector<std::tuple<std::string, werrno, std::string>> cases = {
        {"config{preempt=yes}", YFW_MAP_ERR_UNSUPPORTED_NODE, "preempt"},
        {"config{accept-mode=1}", YFW_MAP_ERR_UNSUPPORTED_NODE, "accept-mode"},
        {"config{advertisement-interval}", YFW_MAP_ERR_INVALID_ARGS, "advertisement-interval"},
        {"config{advertisement-interval=-1}", YFW_MAP_ERR_INVALID_ARGS, "advertisement-interval"},
        {tracking("track-interface"), YFW_MAP_ERR_LIST_KEY, "track-interface"},
        {tracking("priority-decrement=7"), YFW_MAP_ERR_VALUE_CHECK, "priority-decrement"},
        {tracking("track-interface!delete=A priority-decrement=7"), YFW_MAP_ERR_VALUE_CHECK, "priority-decrement"},
        {tracking("track-interface!delete=A priority-decrement!delete"), YFW_MAP_ERR_VALUE_CHECK, "priority-decrement"},
    };
    for (const auto& [request, code, tag] : cases) {
        // A new router for each case means that the refusal rests on the request alone.
        const standin::Refusal refusal = Router().refusal_of(on_port(in_group(request)));
        EXPECT_EQ(refusal.code, code) << request;
        EXPECT_EQ(refusal.tag, tag) << request;
    }
}

TEST(VrrpIpv4Group, TakesItsVirtualAddressesOnceInARequest) {
    // Both addresses name group 1, which is a single native group, so what they say of it has to
    // fit together.
    const auto under_two_addresses = [](const char* second_config) {
        return kV4(on(kPort, addresses(address("$P", vrrp(group(1, "virtual-address=192.0.2.10"))) +
                                       address("203.0.113.1", vrrp(group(1, second_config))))));
    };
    Router router;
    // The two texts differ in their virtual address, and the group cannot take its addresses
    // twice.
    EXPECT_EQ(router.refusal_of(under_two_addresses("virtual-address=192.0.2.11")).code, YFW_MAP_ERR_VALUE_CHECK);
    router.edit(under_two_addresses("priority=120"));
    EXPECT_EQ(router.native("vrrp/interfaces/interface/ipv4/version3/virtual-routers/virtual-router"),
              "vr-id=1 primary-ipv4-address=192.0.2.10 priority=120");
}

TEST(VrrpLinkLocalAddress, SwitchesAutomaticConfigurationOffWhileItIsThere) {
    const char* const path = "vrrp/interfaces/interface/ipv6/version3/virtual-routers/virtual-router";
    const auto request = [](const char* leaf) {
        return kV6(on(kPort, addresses(address("$P", vrrp(group(1, leaf))))));
    };
    Router router;
    router.edit(request("virtual-link-local=fe80::1"));
    // The client names just the address, and auto-configure=false is written along with it.
    EXPECT_EQ(router.native(path), "vr-id=1 link-local-ipv6-address{ip-address=fe80::1 auto-configure=false}");
    router.edit(request("virtual-link-local!delete"));
    // The delete must take the whole container. If auto-configure=false stayed behind, the group
    // would have neither a given address nor an automatic one.
    EXPECT_EQ(router.native(path), "vr-id=1");
}

}  // namespace
}  // namespace test
