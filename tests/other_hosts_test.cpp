// The plug-in must not lean on a choice that a router is free to make differently from the stand-in.
#include <gmock/gmock.h>

#include "core/guards.h"
#include "support/router.h"

namespace test {
namespace {

using standin::OtherWay;

std::string in_group(const std::string& content) {
    return on("Ethernet0/1",
              "ipv4{addresses{address{ip=192.0.2.1 vrrp{vrrp-group{virtual-router-id=1 " + content + "}}}}}");
}

// The neighbour and the router are on interfaces that are not there. The router has the id of the group that the
// edits give Ethernet0/1, so that a lookup which is answered with it must see that it is another's.
const std::string kDevice = configured("Ethernet0/1", "") +
                            "arpgmp{vrf{vrf-name=default entries{entry{address=203.0.113.7 interface=Ethernet0/8.1}}}} "
                            "vrrp{interfaces{interface{interface-name=Ethernet0/9 ipv4{version3{virtual-routers{"
                            "virtual-router{vr-id=1 primary-ipv4-address=203.0.113.10}}}}}}}";

// Each goes on from the one before.
const std::vector<std::string> kEdits = {
    example_request("every-leaf.xml"),
    in_group("config{preempt=true}"),
    // The interface manager knows neither.
    on("Ethernet0/2.5", "ipv4{addresses{address{ip=203.0.113.9 config{prefix-length=29}}}}"),
    on("Ethernet0/3",
       "ipv4{addresses{address!remove{ip=203.0.113.17}}} ipv6{addresses{address!remove{ip=2001:db8::1}}}"),
    in_group("config{preempt!delete=false preempt-delay=30}"),
    in_group("config{preempt!delete=false preempt-delay!delete=30}"),
    in_group("interface-tracking{config{track-interface=Ethernet0/7 priority-decrement!delete=5}}"),
    on("Ethernet0/1", "ipv4{addresses!replace{address{ip=203.0.113.1 config{prefix-length=24}}} neighbors!delete}"),
    on("Ethernet0/1", "", "delete"),
};

// For each edit: the native edit, and then what a read asks for and what it gives.
std::vector<std::string> answers_on(OtherWay way) {
    const ifip::Override host(standin::other_way(), way);
    Router router(kDevice);
    std::vector<std::string> answers;
    for (const std::string& request : kEdits) {
        answers.push_back(router.edit(request));
        answers.push_back(router.request_paths(on("Ethernet0/1", "")));
        answers.push_back(router.raw_reply());
    }
    return answers;
}

struct Host {
    const char* name;
    OtherWay way;
};

class OtherHosts : public testing::TestWithParam<Host> {};

TEST_P(OtherHosts, GetTheSameAnswers) {
    EXPECT_THAT(answers_on(GetParam().way), testing::ElementsAreArray(answers_on(OtherWay::none)));
}

INSTANTIATE_TEST_SUITE_P(Where, OtherHosts,
                         testing::Values(Host{"AbsentHasAnotherCode", OtherWay::absent_has_another_code},
                                         Host{"AnUnknownInterfaceIsAResult", OtherWay::unknown_interface_is_a_result},
                                         Host{"AnAddressListPointsIntoItsTlv",
                                              OtherWay::address_list_points_into_its_tlv},
                                         Host{"ADeletedLeafShowsItsValue", OtherWay::deleted_leaf_shows_its_value},
                                         Host{"OnlyAnEntryCanBeCurrent", OtherWay::only_an_entry_can_be_current},
                                         Host{"ADataListHoldsMore", OtherWay::data_list_holds_more}),
                         [](const auto& host) { return host.param.name; });

// A merge or a replace from a client writes no delete of what may be absent, as every leaf of a new group is.
TEST(ARouterThatRefusesToDeleteWhatIsAbsent, TakesTheSameWholeConfigurationTwice) {
    const ifip::Override host(standin::other_way(), OtherWay::deleting_what_is_absent_fails);
    const std::string groups =
        "vrrp{vrrp-group{virtual-router-id=2 config{virtual-router-id=2 preempt=true accept-mode=true}} "
        "vrrp-group{virtual-router-id=3 config{virtual-router-id=3 preempt-delay=0}}}";
    const std::string configuration =
        example_request("every-leaf.xml") +
        on("Ethernet0/3", "ipv4{addresses{address{ip=198.51.100.1 config{ip=198.51.100.1 prefix-length=24} " + groups +
                              "}}} ipv6{addresses{address{ip=2001:db8:c::1 config{ip=2001:db8:c::1 prefix-length=64} " +
                              groups + "}}}");
    for (const char* operation : {"", "!replace"}) {
        Router router;
        for (const char* push : {"first", "second"}) {
            EXPECT_NO_THROW(router.edit(std::string("interfaces") + operation + "{" + configuration + "}"))
                << operation << " " << push;
        }
    }
}

}  // namespace
}  // namespace test
