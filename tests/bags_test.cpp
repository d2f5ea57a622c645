/*
 * Checks the bag descriptors that a plug-in exports, and the platform calls that register, encode
 * and decode records through them. Descriptors, registration functions, tables and text fetchers
 * are looked up by symbol name in the loaded plug-in, so a renamed export breaks these tests even
 * when its content is right. Registration is checked through the list of names that the host
 * collects, and layouts by comparing a descriptor's size table with its format text. The last
 * tests turn field values into an item and decode it into the C++ record. The host's list of names
 * and its count of open records outlive a test, so the fixture empties the first beforehand and
 * checks the second afterwards.
 */
#include "standin/bags/bags.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "bags/records.h"
#include "standin/bags/shape.h"
#include "standin/plugin.h"
#include "standin/probe.h"

namespace {

using Addresses = std::vector<std::uint32_t>;
using Item = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;

class Bags : public testing::Test {
  protected:
    // Taking the names also empties the host's list, so bags that an earlier test registered don't
    // show up in this one.
    void SetUp() override { standin::take_registered_bags(); }
    // A record that was decoded and not released fails the test that left it open, whatever else
    // that test checked.
    void TearDown() override { EXPECT_EQ(standin::open_bag_records(), 0U); }

    // The reference points into the plug-in's own data, so a test that wants to change a
    // descriptor must copy it first.
    const bag_descriptor& bag(const std::string& name) { return *plugin.symbol<const bag_descriptor>(name + "_bag"); }

    // Looks up the family's function and calls it at once: `vrrp` runs
    // `bag_register_all_vrrp_bags`. The result is the first failure, or 0.
    werrno register_family(const std::string& family) {
        return plugin.symbol<werrno()>("bag_register_all_" + family + "_bags")();
    }

    // The fixed suffix is the version that the family table below expects of `vrrp`, 2 and 7, so
    // this helper fits that family's tables, and a new version there means a new suffix here.
    const char* fetch(const std::string& table, const char* key) {
        return plugin.symbol<const char*(const char*)>("bag_fetch_" + table + "_2_7")(key);
    }

    // GoogleTest makes a new fixture object for each test, so the plug-in is there before `SetUp`
    // and until after `TearDown`.
    standin::Plugin plugin{PLUGIN_PATH};
};

// A successful decode can leave memory that belongs to the record, which the caller gives back
// with `bag_free_indirections`.
werrno decode(std::span<const std::uint8_t> item, void* record, const bag_descriptor& descriptor) {
    return bag_decode(item.data(), static_cast<std::uint32_t>(item.size()), record, &descriptor);
}

// Copies the elements out, so the result stays valid after the record is released. An array with a
// count of 0 gives an empty vector.
Addresses addresses(const ifip::BagArray<ifip::BagIpv4Address>& array) {
    return {array.data, array.data + array.count};
}

// The host refuses a descriptor whose sizes or offsets disagree with its format, so this checks every layout too.
TEST_F(Bags, EveryFamilyRegistersItsDescriptors) {
    // The bag count is the number of names that one registration adds to the host's list. The two
    // versions hold for all bags of the family.
    struct Family {
        const char* name;
        std::size_t bag_count;
        std::uint32_t major_version, minor_version;
    };
    const std::vector<Family> families = {
        {"arp_gmp_edm", 4, 0, 3}, {"vrrp", 5, 2, 7}, {"statsd", 9, 5, 4}, {"ipv4_ma_oper_interface", 6, 4, 2},
        {"ipv6_nd", 18, 2, 8},
    };
    for (const auto& family : families) {
        SCOPED_TRACE(family.name);
        ASSERT_EQ(register_family(family.name), 0U);
        // Because this empties the list, the next family starts from nothing and its count isn't a
        // running total.
        const Names names = standin::take_registered_bags();
        EXPECT_EQ(names.size(), family.bag_count);
        for (const std::string& name : names) {
            // Compares addresses and not contents: the getter has to hand out the exported
            // descriptor itself, not a copy of it.
            EXPECT_EQ(plugin.symbol<const bag_descriptor*()>(name + "_bag_getfn")(), &bag(name));
            EXPECT_EQ(bag(name).major_version, family.major_version);
            EXPECT_EQ(bag(name).minor_version, family.minor_version);
        }
    }
}

// What each record is on the router, placeholders included: top type, size, number of fields, and the nested types
// with their sizes. A host that decodes a record relies on all of them.
TEST_F(Bags, EachDescriptorHasTheTypesSizesAndFieldCountsOfItsRecord) {
    // `nested` lists the rows after the first of the layout table, in their order, each as its
    // type number with its size in parentheses. It is empty for a record without nested types.
    struct Descriptor {
        const char* name;
        std::uint64_t top_type, size;
        std::size_t field_count;
        std::string nested;
    };
    // There are 42 rows, as many as the bag counts of the five families add up to (4 + 5 + 9 + 6 +
    // 18). A new bag needs a row here as well as a higher count there, since nothing compares the
    // two tables.
    const std::vector<Descriptor> descriptors = {
        {"arp_gmp_vrf_entry", 1, 24, 5, ""},
        {"arp_gmp_config_entry", 2, 32, 5, ""},
        {"arp_gmp_route_entry", 3, 32, 4, ""},
        {"arp_gmp_intf_entry", 4, 40, 3, "2(32)"},
        {"vrrp_trackitem_info", 13, 44, 6, ""},
        {"vrrp_vrouter_info", 14, 488, 76, "3(16) 6(8) 8(20) 13(44)"},
        {"vrrp_interface_info", 15, 20, 5, ""},
        {"vrrp_mgo_info", 17, 48, 6, "16(68)"},
        {"vrrp_summary_info", 18, 184, 46, ""},
        {"ifstatsbag_generic", 2, 192, 37, ""},
        {"ifstatsbag_basic", 3, 80, 16, ""},
        {"statsdbag_datarate", 4, 80, 13, ""},
        {"ifstatsbag_proto", 5, 88, 11, ""},
        {"statsbag_accounting", 6, 32, 4, ""},
        {"statsbag_flow", 7, 32, 4, ""},
        {"ifstatsbag_srp", 12, 132, 5, "8(36) 10(28)"},
        {"statsbag_ethernet_l1", 21, 80, 11, "13(16) 15(24) 17(8) 19(12)"},
        {"statsbag_ethernet_l2", 26, 472, 59, "22(440) 24(220)"},
        {"ipv4_if_brief", 43, 24, 4, ""},
        {"multi_acl_config", 47, 120, 3, "42(8)"},
        {"ipv4_if_detail", 52, 408, 41, "42(8) 44(4) 45(16) 46(32) 47(120) 48(16) 49(16) 50(12) 51(24)"},
        {"ipv4_if_summary", 54, 52, 5, "53(12)"},
        {"ipv4_ma_oc_if_summary", 56, 56, 5, "1(48) 2(24) 45(16) 55(64)"},
        {"ipv4_ma_oc_client_summary", 57, 40, 4, "1(48) 2(24)"},
        {"ipv6_nd_neighbor_entry", 2, 88, 14, "1(8)"},
        {"ipv6_nd_if_params", 3, 84, 21, ""},
        {"ipv6_nd_bl_node_entry", 4, 56, 11, "1(8)"},
        {"ipv6_nd_addr", 5, 56, 7, ""},
        {"ipv6_nd_gspnode", 6, 8, 2, ""},
        {"ipv6_nd_if_entry", 7, 256, 18, "3(84) 5(56) 6(8)"},
        {"ipv6_nd_neighbor_entry_summary", 9, 56, 7, "8(28)"},
        {"ipv6_nd_vr_entry", 10, 112, 9, "5(56)"},
        {"ipv6_nd_clear_params", 11, 24, 2, ""},
        {"ipv6_nd_prefixQ", 12, 56, 7, ""},
        {"ipv6_nd_ra_info", 13, 96, 15, "1(8) 12(56)"},
        {"ipv6_nd_slaac_intfs_info", 14, 32, 3, "1(8) 12(56) 13(96)"},
        {"ipv6_nd_dbg_ns", 15, 16, 1, ""},
        {"ipv6_nd_dbg_ra", 16, 1, 1, ""},
        {"ipv6_nd_dbg_na", 17, 24, 3, ""},
        {"ipv6_nd_dbg_gl", 18, 1, 1, ""},
        {"ipv6_nd_dbg_re", 19, 16, 1, ""},
        {"ipv6_nd_dbg_packet", 21, 104, 9, "1(8) 15(16) 16(1) 17(24) 18(1) 19(16) 20(32)"},
    };
    for (const auto& [name, top_type, size, field_count, nested] : descriptors) {
        SCOPED_TRACE(name);
        const bag_descriptor& descriptor = bag(name);
        // The long format starts with the top type, as in `$2={IPAddress}...`. Skipping the `$`
        // lets the conversion read 2 and stop at the `=`.
        EXPECT_EQ(std::strtoull(descriptor.long_format + 1, nullptr, 10), top_type);
        EXPECT_EQ(descriptor.layout[0].size, size);
        EXPECT_EQ(standin::bag_shape(descriptor).parts.size(), field_count);
        std::string rows;
        // In row 0 `number` is how many nested rows follow, while in the later rows it is the type
        // number. For `arp_gmp_intf_entry` row 0 says 1, and row 1 holds 2 and 32, which gives
        // `2(32)`.
        for (std::uint64_t row = 1; row <= descriptor.layout[0].number; ++row) {
            rows += (rows.empty() ? "" : " ") + std::to_string(descriptor.layout[row].number) + "(" +
                    std::to_string(descriptor.layout[row].size) + ")";
        }
        EXPECT_EQ(rows, nested);
    }
}

TEST_F(Bags, AnOffsetThatDisagreesWithTheFormatIsRefused) {
    // The third offset is the wrong one. The hardware address takes 6 bytes from offset 4 and so
    // ends at 10, and an enum that starts right there lacks the padding that its alignment asks
    // for.
    const std::vector<std::uint64_t> offsets = {0, 4, 10, 16, 24};
    const bag_layout_row layout{0, sizeof(ifip::arp_gmp_config_entry), offsets.data()};
    // Works on a copy, so the plug-in's descriptor keeps its layout. The size and the number of
    // offsets stay right, which leaves the one offset as the reason for the refusal.
    bag_descriptor misaligned = bag("arp_gmp_config_entry");
    misaligned.layout = &layout;
    EXPECT_EQ(bag_register(&misaligned), werrno{EINVAL});
}

TEST_F(Bags, ATypeWhoseFieldsDoNotFillItIsRefused) {
    bag_descriptor descriptor = bag("ipv6_nd_neighbor_entry_summary");
    // Seven fields of 8 bytes make 56, the size of this record, so the top type is right wherever
    // this text is used. Nested type 8 has 28 bytes: a field of 27 falls one short, and a type
    // without fields fills nothing.
    const std::string top = "$9={A}8x{B}8x{C}8x{D}8x{E}8x{F}8x{G}8x;";
    const std::map<std::string, werrno> results = {
        {top + "$8={A}28x;", 0},
        {top + "$8={A}27x;", EINVAL},
        {top + "$8=;", EINVAL},
        {"$9=;$8={A}28x;", EINVAL},
    };
    for (const auto& [format, result] : results) {
        // The pointer stays valid during the call because the text is a key of the map, which
        // outlives the loop.
        descriptor.long_format = format.c_str();
        EXPECT_EQ(bag_register(&descriptor), result) << format;
    }
}

TEST_F(Bags, AFailedRegistrationStopsAndIsAbortedOnlyWhileOpen) {
    constexpr werrno kFailure = 5;
    const std::string start = "bag_register_start";
    const std::string one = "bag_register";
    // `failing_call` counts from 1 over all platform calls, and `calls` is the full sequence
    // expected up to the end of the registration.
    struct Case {
        std::size_t failing_call;
        Names calls;
    };
    // The family has four bags, so a full run makes six calls: start, four registrations and end.
    // When call 1 fails nothing is open yet, and when call 6 fails the end has already been tried,
    // so neither is followed by an abort. Call 4 is the third registration: the fourth is skipped
    // and the abort follows.
    const std::vector<Case> cases = {
        {1, {start}},
        {4, {start, one, one, one, "bag_register_abort"}},
        {6, {start, one, one, one, one, "bag_register_end"}},
    };
    for (const auto& expected : cases) {
        Names calls;
        const standin::Interceptor guard([&](const standin::PlatformCall& call) -> werrno {
            calls.emplace_back(call.name);
            // The name is added before the comparison, so the size is the number of the current
            // call. The abort itself gets 0, and the caller must still see the earlier failure.
            return calls.size() == expected.failing_call ? kFailure : 0;
        });
        EXPECT_EQ(register_family("arp_gmp_edm"), kFailure);
        EXPECT_EQ(calls, expected.calls);
        EXPECT_EQ(standin::take_registered_bags(), Names{});
    }
}

TEST_F(Bags, FormatTextsAreDerivedFromTheFields) {
    // The long text carries the field names in braces and the enum names in brackets. The short
    // texts below have neither, but keep the type numbers and the order of the fields.
    EXPECT_STREQ(bag("arp_gmp_config_entry").long_format,
                 "$2={IPAddress}N{HardwareAddress}6x%m{EncapsulationType}[arp_gmp_bag_encap]e"
                 "{EntryType}[arp_gmp_bag_entry_type]e{InterfaceName}Ps;");
    EXPECT_STREQ(bag("ipv4_if_detail").short_format,
                 "$52=NDPDPseDDDa($44)Dbbbbbbssa($45)b$46.$47.p($48)$49.$51.bbIHIeNebeeeHNDb;$42=s;$44=N;$45=NDDD;"
                 "$46=ssss;$47=5A($42)5A($42)5A($42);$48=a(N);$49=bbbe;$50=bbb;$51=$50.$50.;");
    EXPECT_STREQ(bag("vrrp_vrouter_info").short_format,
                 "$14=PD%h64sDCe16x%SDb16x%SCCa(N)Na($3)Ca(N)a($3)16x%seN16x%sCeesDDDDbDDbbbbbICCDDDDDa($13)"
                 "DDDDDDDDDDDDDDDDDeDDN16x%sb$6.$6.a($8)N16x%s6x%me;$3=16x%s;$6=DD;$8=eee$6.;$13=D%hDI32x%SCC;");
}

TEST_F(Bags, OpaqueFieldsShareTheSizeOfTheirRecord) {
    // The widths follow from cutting the record at `i * size / count`, rounded down. For 132 bytes
    // and 5 fields the cuts are 0, 26, 52, 79, 105 and 132, which gives 26, 26, 27, 26 and 27. The
    // 112 bytes and 9 fields of the next record work the same way.
    EXPECT_STREQ(bag("ifstatsbag_srp").long_format,
                 "$12={Opaque1}26x{Opaque2}26x{Opaque3}27x{Opaque4}26x{Opaque5}27x;$8={Opaque1}36x;$10={Opaque1}28x;");
    EXPECT_STREQ(bag("ipv6_nd_vr_entry").short_format, "$10=12x12x13x12x13x12x13x12x13x;$5=8x8x8x8x8x8x8x;");
}

TEST_F(Bags, TheVrrpTablesMirrorTheDescriptors) {
    ASSERT_EQ(register_family("vrrp"), 0U);
    // The symbol is an array of names and its length is a separate symbol. The comparison includes
    // the order, so the table must list the bags as they are registered.
    const auto* const names = plugin.symbol<const char* const>("bag_vrrp_bags");
    const std::uint32_t count = *plugin.symbol<const std::uint32_t>("bag_vrrp_bag_count");
    EXPECT_EQ(Names(names, names + count), standin::take_registered_bags());
    EXPECT_STREQ(*plugin.symbol<const char* const>("bag_bytecode_vrrp_vrouter_info"),
                 bag("vrrp_vrouter_info").long_format);
    EXPECT_EQ(*plugin.symbol<const std::uint32_t>("bag_minor_version_vrrp_mgo_info"), 7U);
}

TEST_F(Bags, FetchersFindTextsByKey) {
    EXPECT_STREQ(fetch("vrrp_bag_protocol_state", "%ids%"), "1:StateInitial;2:StateBackup;3:StateMaster;");
    EXPECT_STREQ(fetch("vrrp_state_change_info_type", "Time"), "Time of state change");
    EXPECT_STREQ(fetch("vrrp_vrouter_info", "vrrp_vrouter_info"), "Detailed vrID specific information");
    EXPECT_STREQ(fetch("vrrp_vrouter_info", "PrimaryVirtualIP"), "Configured IPv4 Primary address");
    EXPECT_STREQ(fetch("vrrp_vrouter_info", "VirtualMACAddressState"), "VirtualMACAddressState");
    // `Time` is a key of another table, as the second check shows, so keys aren't shared between
    // tables and an unknown one gives null. A text that merely repeats its key, as in the line
    // above, still counts as found.
    EXPECT_EQ(fetch("vrrp_vip_state", "Time"), nullptr);
}

TEST_F(Bags, EveryVrrpRecordAndEachOfItsFieldsHasAHelpText) {
    const std::map<std::string, std::size_t> field_counts = {
        {"vrrp_trackitem_info", 6}, {"vrrp_vrouter_info", 76}, {"vrrp_interface_info", 5},
        {"vrrp_mgo_info", 6},       {"vrrp_summary_info", 46},
    };
    for (const auto& [name, field_count] : field_counts) {
        SCOPED_TRACE(name);
        const auto& fields = standin::bag_shape(bag(name)).parts;
        // Without this check, a shape with no fields would pass the loop below without testing
        // anything.
        EXPECT_EQ(fields.size(), field_count);
        EXPECT_NE(fetch(name, name.c_str()), nullptr);
        for (const auto& field : fields) EXPECT_NE(fetch(name, field.name.c_str()), nullptr) << field.name;
    }
}

TEST_F(Bags, FieldsSurviveEncodingAndDecoding) {
    const bag_descriptor& descriptor = bag("vrrp_vrouter_info");
    // Values are given by field name, and the fields left out must come back empty, as the down
    // list and the authentication string do. The addresses are in network byte order: 0x010200c0,
    // stored low byte first, is c0 00 02 01, or 192.0.2.1.
    const Item item = standin::encode_bag(descriptor, {{"InterfaceName", "Ethernet0/1"},
                                                       {"SessionName", "blue"},
                                                       {"OperationalAddressCount", 2U},
                                                       {"OperationalAddressList", Addresses{0x010200c0, 0x020200c0}},
                                                       {"PrimaryVirtualIP", 0x010200c0U},
                                                       {"VirtualMACAddressState", 3U}});
    ifip::vrrp_vrouter_info router{};
    ASSERT_EQ(decode(item, &router, descriptor), 0U);
    EXPECT_STREQ(router.InterfaceName, "Ethernet0/1");
    EXPECT_STREQ(router.SessionName, "blue");
    EXPECT_EQ(router.OperationalAddressCount, 2);
    EXPECT_EQ(addresses(router.OperationalAddressList), (Addresses{0x010200c0, 0x020200c0}));
    EXPECT_EQ(router.PrimaryVirtualIP, 0x010200c0U);
    EXPECT_EQ(router.VirtualMACAddressState, 3U);
    EXPECT_EQ(addresses(router.IPv4ConfiguredDownAddressList), Addresses{});
    EXPECT_STREQ(router.AuthenticationString, "");

    // The decoded record counts as open until its indirections are released, so the reads of its
    // strings and arrays come first.
    EXPECT_EQ(standin::open_bag_records(), 1U);
    bag_free_indirections(&router, &descriptor);
}

TEST_F(Bags, AnItemOfTheWrongLengthIsRefusedAndLeavesNothingToRelease) {
    const bag_descriptor& descriptor = bag("ipv4_if_detail");
    Item item = standin::encode_bag(descriptor, {{"VRFName", "default"}, {"MulticastGroups", Addresses{1, 2}}});
    const std::size_t right_length = item.size();
    // The extra byte lets the loop also try an item that is one byte too long, besides every
    // shorter length down to 0.
    item.push_back(0);
    for (std::size_t length = 0; length <= item.size(); ++length) {
        if (length == right_length) continue;
        ifip::ipv4_if_detail detail{};
        ASSERT_EQ(decode(std::span(item).first(length), &detail, descriptor), werrno{EBADMSG}) << length;
        // The record starts zeroed on each pass, so a null name shows that a refused item leaves
        // no pointer behind that somebody might release. `TearDown` then checks that no record
        // stayed open.
        ASSERT_EQ(detail.VRFName, nullptr) << length;
    }
}

}  // namespace
