// Fails the first platform call of a request, then the second, and so on to the last. Each run has a library and a
// device of its own, and the Router checks that it leaves nothing open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <string>

#include "support/router.h"

namespace test {
namespace {

using testing::Contains;
using testing::IsEmpty;

// While it exists, one call fails: the one at that position among those that can.
class Fault {
  public:
    explicit Fault(std::size_t position)
        : interceptor_([this, position](const standin::PlatformCall& call) -> werrno {
              if (!call.can_fail || calls_++ != position) return 0;
              name_ = call.name;
              detail_ = call.detail;
              return EIO;
          }) {}

    bool has_struck() const { return !name_.empty(); }
    const std::string& name() const { return name_; }
    const std::string& detail() const { return detail_; }

  private:
    std::size_t calls_ = 0;
    std::string name_;
    std::string detail_;
    standin::Interceptor interceptor_;
};

// Judges each run that is not refused against one without a fault. Returns the names of the calls that it failed.
template <typename MakeRouter, typename Request, typename Judge>
std::multiset<std::string> sweep(MakeRouter make_router, Request request, Judge judge) {
    const auto run = [&] {
        Router router = make_router();
        return request(router);
    };
    const auto right = run();
    std::multiset<std::string> failed;
    while (true) {
        const Fault fault(failed.size());
        std::optional<decltype(run())> result;
        try {
            result = run();
        } catch (const standin::Refusal&) {
            EXPECT_TRUE(fault.has_struck());
        }
        if (!fault.has_struck()) break;
        SCOPED_TRACE("call " + std::to_string(failed.size()) + " failed: " + fault.name() + " " + fault.detail());
        if (result) judge(*result, right, fault);
        failed.insert(fault.name());
    }
    return failed;
}

std::string configured_with_every_leaf() {
    Router router;
    router.edit(example_request("every-leaf.xml"));
    return router.native();
}

std::multiset<std::string> sweep_edit(const std::string& device, const std::string& request) {
    return sweep([&] { return Router(device); },
                 [&](Router& router) {
                     router.edit(request);
                     return router.native();
                 },
                 [](const std::string& edited, const std::string& right, const Fault&) { EXPECT_EQ(edited, right); });
}

struct Edit {
    const char* name;
    std::string request;
    const char* reaches;  // a call without which the case has lost its point
};

class EditSweep : public testing::TestWithParam<Edit> {};

TEST_P(EditSweep, IsRefusedOrWhollyDone) {
    EXPECT_THAT(sweep_edit(configured_with_every_leaf(), GetParam().request), Contains(GetParam().reaches));
}

std::string in_group(const std::string& content, const std::string& operation = "") {
    return on("Ethernet0/1", "ipv4{addresses{address{ip=192.0.2.1 vrrp{vrrp-group" + operation +
                                 "{virtual-router-id=1 " + content + "}}}}}");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EditSweep,
    testing::Values(
        Edit{"Promotion", on("Ethernet0/1", "ipv4{addresses{address!delete{ip=192.0.2.1}}}"), "imc_attr_query"},
        Edit{"NewSecondary",
             on("Ethernet0/1", "ipv4{addresses{address{ip=203.0.113.1 config{ip=203.0.113.1 prefix-length=24}}}}"),
             "imc_attr_query"},
        Edit{"DeleteOfAnIpv6Address", on("Ethernet0/1", "ipv6{addresses{address!delete{ip=2001:db8:a::1}}}"),
             "yfw_map_datatree_add_path_flagged"},
        Edit{"DeleteOfLists",
             on("Ethernet0/1", "ipv4{addresses!delete neighbors!delete} ipv6{addresses!delete neighbors!delete}"),
             "bag_decode"},
        Edit{"MoveOfANeighbor",
             on("Ethernet0/2", "ipv4{neighbors{neighbor{ip=192.0.2.7 config{link-layer-address=00:00:5e:00:53:07}}}}") +
                 on("Ethernet0/1", "ipv4{neighbors{neighbor!delete{ip=192.0.2.7}}}"),
             "bag_decode"},
        Edit{"DeleteOfEverything", "interfaces!delete", "sysdb_datalist_next"},
        Edit{"ReplaceOfASubinterface",
             on("Ethernet0/1",
                "ipv4{addresses{address{ip=203.0.113.1 config{prefix-length=24}}} config{mtu=1400}}"
                "ipv6{neighbors{neighbor{ip=2001:db8:a::8 config{link-layer-address=00:00:5e:00:53:08}}}}",
                "replace"),
             "sysdb_datalist_next"},
        Edit{"ReplaceOfAddresses",
             on("Ethernet0/1", "ipv4{addresses!replace{address{ip=192.0.2.129 config{prefix-length=26}}}}"), "calloc"},
        Edit{"NewVirtualAddress", in_group("config{virtual-address=192.0.2.12}"), "bag_decode"},
        Edit{"PromotionOfAVirtualAddress", in_group("config{virtual-address!delete=192.0.2.10}"), "bag_decode"},
        Edit{"ReplaceOfAGroup",
             in_group("config{virtual-address=192.0.2.12 priority=90}"
                      "interface-tracking{config{track-interface=Ethernet0/7 priority-decrement=5}}",
                      "!replace"),
             "calloc"}),
    [](const auto& edit) { return edit.param.name; });

TEST(FaultSweep, AMergeOfEveryLeafIsRefusedOrWhollyDone) {
    // The record of the request, its room for ARP entries, and the record of a VRRP group.
    EXPECT_GE(sweep_edit("", example_request("every-leaf.xml")).count("calloc"), 3U);
}

TEST(FaultSweep, APromotionFromBeyondTheAddressTableIsRefusedOrWhollyDone) {
    std::string secondaries;
    std::string deletes;
    for (int host = 0; host <= 255; ++host) {
        const std::string ip = "198.51.100." + std::to_string(host);
        secondaries += "secondary{address=" + ip + " netmask=255.255.255.0} ";
        if (host < 255) deletes += "address!delete{ip=" + ip + "} ";
    }
    const std::string device = configured("Ethernet0/1", "ipv4-network{addresses{secondaries{" + secondaries + "}}}");
    EXPECT_EQ(sweep_edit(device, on("Ethernet0/1", "ipv4{addresses{" + deletes + "}}")).count("calloc"), 2U);
}

Facts without(const Facts& facts, const Facts& others) {
    Facts rest;
    std::ranges::set_difference(facts, others, std::inserter(rest, rest.end()));
    return rest;
}

// A lookup that fails may cost the reply some state. A call to the framework that fails may cost it nothing.
void judge_reply(const Facts& reply, const Facts& right, const Fault& fault) {
    EXPECT_THAT(without(reply, right), IsEmpty()) << "is not on the device";
    Facts missing = without(right, reply);
    if (!fault.name().starts_with("yfw_map_")) {
        std::erase_if(missing, [](const std::string& fact) { return fact.find("/state/") != std::string::npos; });
    }
    EXPECT_THAT(missing, IsEmpty()) << "is missing";
}

TEST(FaultSweep, AReadOfTheConfigurationIsRefusedOrWhole) {
    const std::string device = configured_with_every_leaf();
    EXPECT_THAT(sweep([&] { return Router(device); }, [](Router& router) { return router.get_config(); }, judge_reply),
                Contains("imc_attr_query"));
}

std::multiset<std::string> sweep_read(const std::string& example, const std::string& filter = "") {
    return sweep([&] { return Router::from_example(example); }, [&](Router& router) { return router.get(filter); },
                 judge_reply);
}

TEST(FaultSweep, AReadOfEverythingIsRefusedOrLacksOnlyState) {
    EXPECT_THAT(sweep_read("device.xml"), Contains("yfw_map_stitch_list_to_list"));
}

TEST(FaultSweep, AReadOfSingleLeavesIsRefusedOrLacksOnlyState) {
    const std::string filter = on("Ethernet0/1",
                                  "ipv4{neighbors{neighbor{config{link-layer-address} state{origin}}}"
                                  "state{counters{in-pkts}}} ipv6{addresses{address{state{status}}}}");
    EXPECT_THAT(sweep_read("device.xml", filter), Contains("yfw_map_add_leaf_from_xpath"));
}

TEST(FaultSweep, AReadOfOneSubtreeIsRefusedOrLacksOnlyState) {
    EXPECT_THAT(sweep_read("device.xml", on("Ethernet0/1", "ipv4{neighbors proxy-arp}")),
                Contains("yfw_map_datatree_add_path_flagged"));
}

TEST(FaultSweep, AReadOfALeaseIsRefusedOrLacksOnlyState) {
    EXPECT_THAT(sweep_read("dhcp-lease.xml"), Contains("sysdb_item_get"));
}

}  // namespace
}  // namespace test
