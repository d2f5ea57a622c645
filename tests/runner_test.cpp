// The contract of ifip-map, as a shell sees it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/namespaces.h"
#include "support/notation.h"
#include "support/runner_fixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string request(const std::string& entries) {
    return to_xml("interfaces{" + entries + "}", standin::Side::openconfig);
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST_F(Runner, SavesOverTheDeviceFileAndReadsItBack) {
    const fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder() / "two-addresses.xml", permissions);
    fs::create_symlink("two-addresses.xml", folder() / "link.xml");

    const Outcome edit = run("edit --device link.xml --save link.xml - <delete-primary.xml");
    EXPECT_EQ(edit.status, 0);
    EXPECT_THAT(edit.out, AllOf(testing::StartsWith("<config"), HasSubstr("<secondary nc:operation=\"delete\">")));
    EXPECT_EQ(edit.err, "");

    EXPECT_THAT(run("get-config --device two-addresses.xml").out,
                AllOf(testing::StartsWith("<data>"), HasSubstr("<ip>198.51.100.1</ip>"), Not(HasSubstr("192.0.2.1"))));
    EXPECT_EQ(fs::status(folder() / "two-addresses.xml").permissions(), permissions);

    ASSERT_EQ(run("edit --save new.xml delete-primary.xml", "umask 027").status, 0);
    EXPECT_EQ(fs::status(folder() / "new.xml").permissions(), permissions);
}

TEST_F(Runner, EachReadCommandAsksForItsOwnKindOfData) {
    const auto config = HasSubstr("<config>");
    const auto state = HasSubstr("<state>");
    EXPECT_THAT(run("get-config --device device.xml").out, AllOf(config, Not(state)));
    EXPECT_THAT(run("get --device device.xml").out, AllOf(config, state));
    EXPECT_THAT(run("get --state-only --device device.xml").out, AllOf(Not(config), state));
    EXPECT_THAT(run("get --request-paths counters-filter.xml").out, HasSubstr("<ipv4-state>"));
    EXPECT_EQ(run("get").out, "<data/>\n");

    // A filter in a file is read as one: its empty `counters` selects what lies below it, and nothing else of `state`.
    EXPECT_THAT(run("get --device device.xml counters-filter.xml").out,
                AllOf(HasSubstr("<in-pkts>20</in-pkts>"), Not(HasSubstr("dhcp-client"))));
}

TEST_F(Runner, ARefusalIsOneLineAndSavesNothing) {
    const std::string path = " at /interfaces/interface[name='Ethernet0/1']/subinterfaces/subinterface[index='0']";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ipv4{config{mtu=1500 enabled=true}}",
         "YFW_MAP_ERR_UNSUPPORTED_NODE (0xaaf2ee00)" + path + "/ipv4/config, tag 'enabled'\n"},
        // In openconfig-if-ip's namespace, it is the plug-in's to refuse.
        {"ipv6{autoconf@" YFW_NS_OPENCONFIG_IF_IP "{config{create-global-addresses=true}}}",
         "YFW_MAP_ERR_UNSUPPORTED_NODE (0xaaf2ee00)" + path + "/ipv6, tag 'autoconf'\n"},
        {"ipv6{router-advertisement{config{interval=3}}}",
         "YFW_MAP_ERR_VALUE_CHECK (0xaaf2f400)" + path +
             "/ipv6/router-advertisement/config, tag 'interval': interval is not in the supported range.\n"},
        // The removing pass of the replace leaves a tag behind, which has nothing to do with the refusal.
        {"ipv4!replace{addresses{address{ip=192.0.2.9 config{prefix-length=33}}}}",
         "IFIP_RC_BAD_PREFIX_LEN (16)" + path +
             "/ipv4/addresses/address[ip='192.0.2.9']/config, tag 'prefix-length'\n"},
    };
    const std::string before = read("device.xml");
    for (const auto& [content, line] : cases) {
        write("edit.xml", request(on("Ethernet0/1", "config{description=uplink} " + content)));
        expect_one_line(run("edit --device device.xml --save device.xml edit.xml"), 1, line);
        EXPECT_EQ(read("device.xml"), before);
    }
}

TEST_F(Runner, OtherPluginsNodesGetANoteAndLogLinesNeedTheTraceFlag) {
    write("edit.xml", request(on("Ethernet0/1",
                                 "config{index=0 description=uplink} "
                                 "ipv6{router-advertisement{config{interval=30}}}")));
    const Outcome quiet = run("edit edit.xml");
    EXPECT_EQ(quiet.status, 0);
    EXPECT_THAT(quiet.err, testing::MatchesRegex("note: [^\n]*/config/description[^\n]*\n"));

    const Outcome traced = run("edit --trace edit.xml");
    EXPECT_EQ(traced.out, quiet.out);
    EXPECT_THAT(traced.err, AllOf(HasSubstr("TRC: YFW: ctx="), HasSubstr(",interval 30\n")));
}

TEST_F(Runner, ANodeOfAnotherModuleIsPassedOverBesideThePluginsOwn) {
    const std::string interfaces = YFW_NS_OPENCONFIG_INTERFACES;
    const std::string ip_ext = YFW_NS_OPENCONFIG_IF_IP_EXT;
    const std::vector<std::pair<std::string, std::string>> contents_and_passed = {
        {"ipv4@" + interfaces + "{config{mtu=1400}} ipv4{config{mtu=9000}}", "ipv4"},
        {"ipv4@" + ip_ext + "{config{mtu=1400}} ipv4{config{mtu=9000}}", "ipv4"},
        {"ipv6@" + interfaces + "{config{mtu=1400}} ipv6{config{mtu=9000}}", "ipv6"},
        {"ipv6@" + ip_ext + "{config{mtu=1400}} ipv6{config{mtu=9000}}", "ipv6"},
        {"ipv6{autoconf@urn:example:other{config{create-global-addresses=true}} config{mtu=9000}}", "ipv6/autoconf"},
        {"ipv6{config{mtu=9000} config@urn:example:other{mtu=1400}}", "ipv6/config"},
    };
    for (const auto& [content, passed] : contents_and_passed) {
        write("edit.xml", request(on("Ethernet0/1", content)));
        const Outcome outcome = run("edit edit.xml");
        EXPECT_EQ(outcome.status, 0) << content;
        EXPECT_THAT(outcome.out, AllOf(HasSubstr("<mtu>9000</mtu>"), Not(HasSubstr("1400")), Not(HasSubstr("slaac"))));
        EXPECT_EQ(outcome.err,
                  "note: passed over /interfaces/interface[name='Ethernet0/1']/subinterfaces/"
                  "subinterface[index='0']/" +
                      passed + ", which is not this plug-in's\n");
    }
}

TEST_F(Runner, AnInterfaceOrSubinterfaceOfAnotherModuleIsPassedOverWithAllBelowIt) {
    const std::string other = "@urn:example:other";
    const std::string foreign = "ipv4{config{mtu=1400}}";
    const std::string own = "subinterface{index=5 ipv4{config{mtu=9000}}}";
    const std::string at = "/interfaces/interface[name='Ethernet0/1']";
    const std::vector<std::pair<std::string, std::string>> interfaces_and_passed = {
        // Its name need not be one that ours could have.
        {"interface" + other + "{name=Ethernet0/2.5 subinterfaces{subinterface{index=0 " + foreign + "}}} " +
             "interface{name=Ethernet0/1 subinterfaces{" + own + "}}",
         "/interfaces/interface[name='Ethernet0/2.5']"},
        {"interface{name=Ethernet0/1 subinterfaces" + other + "{subinterface{index=0 " + foreign + "}} " +
             "subinterfaces{" + own + "}}",
         at + "/subinterfaces"},
        {"interface{name=Ethernet0/1 subinterfaces{subinterface" + other + "{index=x " + foreign + "} " + own + "}}",
         at + "/subinterfaces/subinterface[index='x']"},
        {"interface{name" + other + "=Ethernet0/2 name=Ethernet0/1 subinterfaces{" + own + "}}", at + "/name"},
        {"interface{name=Ethernet0/1 subinterfaces{subinterface{index" + other + "=0 index=5 ipv4{config{mtu=9000}}}}}",
         at + "/subinterfaces/subinterface[index='5']/index"},
        {"interface{name=Ethernet0/1 routed-vlan" + other + "{" + foreign + "} subinterfaces{" + own + "}}",
         at + "/routed-vlan"},
    };
    for (const auto& [interfaces, passed] : interfaces_and_passed) {
        write("edit.xml", request(interfaces));
        const Outcome outcome = run("edit edit.xml");
        EXPECT_EQ(outcome.status, 0) << interfaces << "\n" << outcome.err;
        EXPECT_THAT(outcome.out, AllOf(HasSubstr("<interface-name>Ethernet0/1.5</interface-name>"),
                                       HasSubstr("<mtu>9000</mtu>"), Not(HasSubstr("1400")), Not(HasSubstr("0/2"))))
            << interfaces;
        EXPECT_EQ(outcome.err, "note: passed over " + passed + ", which is not this plug-in's\n");
    }

    // Nor does it name a subinterface that a replace keeps.
    write("edit.xml",
          request("interface!replace{name=Ethernet0/1 subinterfaces{subinterface" + other + "{index=100}}}"));
    EXPECT_THAT(run("edit --device device.xml edit.xml").out,
                HasSubstr("<interface-configuration nc:operation=\"remove\">\n"
                          "      <interface-name>Ethernet0/1.100</interface-name>"));
}

TEST_F(Runner, InputThatCannotBeReadIsNamedWithItsLine) {
    const std::string open = "<interfaces xmlns='http://openconfig.net/yang/interfaces'>\n";
    const std::string mtu = "ipv4{config{mtu=1500}}";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "edit.xml:1: "},
        {open + "<interface><name>Ethernet0/1</na", "edit.xml:2: "},
        {open + "<interface></interfaces>", "edit.xml:2: "},
        {open + "<interface nc:operation='delete'/></interfaces>", "edit.xml:2: Namespace prefix nc"},
        {"\n<!DOCTYPE interfaces [<!ENTITY x SYSTEM 'device.xml'>]>" + open + "&x;</interfaces>",
         "edit.xml:2: a DOCTYPE is not allowed"},
        {open + repeated("<a>", 100000), "edit.xml:2: elements are nested too deeply"},
        {open + "<interface operation='delete'/></interfaces>", "edit.xml:2: 'operation' must be in the namespace"},
        {open + "stray<interface/></interfaces>", "edit.xml:2: text stands between elements"},
        {"<interfaces/>", "edit.xml:1: expected <interfaces xmlns="},
        {request("interface!create{name=Ethernet0/1}"),
         "edit.xml:1: 'create' is a NETCONF operation that the framework does not take; it takes merge, replace, "
         "delete and remove"},
        {request("interface!merged{name=Ethernet0/1}"), "edit.xml:1: unknown operation 'merged'"},
        {request("interface{subinterfaces}"), "<interface> needs one <name>"},
        {request("interface{name@urn:example:other=Ethernet0/1 subinterfaces}"), "<interface> needs one <name>"},
        {request(on("Ethernet0/1.x", mtu)), "<index> must be a number"},
        {request(on("Ethernet0/1.5x", mtu)), "<index> must be a number"},
        {request(on("Ethernet0/1.7", mtu) + on("Ethernet0/1.007", mtu)), "<ipv4> of Ethernet0/1.7 stands twice"},
        {request(on("Ethernet0/1.7", mtu) + on("Ethernet0/1.7", "", "delete")),
         "<subinterface> is deleted or replaced after"},
        {request(on("Ethernet0/1", mtu) + "interface!replace{name=Ethernet0/1}"),
         "<interface> is deleted or replaced after"},
        {request(on("Ethernet0/1", mtu) + on("Ethernet0_1", mtu)), "Ethernet0_1 cannot be told from Ethernet0/1"},
    };
    for (const auto& [document, message] : cases) {
        write("edit.xml", document);
        expect_one_line(run("edit edit.xml"), 2, message);
    }

    write("edit.xml", request(on("Ethernet0_1", mtu)));
    expect_one_line(run("edit --device device.xml --save device.xml edit.xml"), 2, "cannot be told from Ethernet0/1");

    write("device.xml", "<data>\n<vrrp/></data>");
    expect_one_line(run("get --device device.xml"), 2, "device.xml:2: <vrrp> is not in a namespace");
    expect_one_line(run("get delete-primary.xml"), 2, "a filter takes no operation");
    write("filter.xml", request("interface!create{name=Ethernet0/1}"));
    expect_one_line(run("get filter.xml"), 2, "filter.xml:1: a filter takes no operation");
}

std::string address(const std::string& ip, const std::string& length, const std::string& more = "") {
    return "address{ip=" + ip + " config{ip=" + ip + " prefix-length=" + length + "} " + more + "}";
}

std::string vrrp_group(const std::string& config) {
    return "vrrp{vrrp-group{virtual-router-id=1 config{" + config + "}}}";
}

std::string group_with_id(const std::string& id, const std::string& config_id, const std::string& priority) {
    return "vrrp-group{virtual-router-id=" + id + " config{virtual-router-id=" + config_id + " priority=" + priority +
           "}}";
}

std::string ipv6_groups(const std::string& groups) {
    return "ipv6{addresses{" + address("2001:db8::1", "64", "vrrp{" + groups + "}") + "}}";
}

TEST_F(Runner, ANodeTwiceAmongItsSiblingsIsTurnedAway) {
    const std::vector<std::pair<std::string, std::string>> contents_and_messages = {
        {"ipv4{addresses{" + address("192.0.2.1", "24") + address("192.0.2.1", "25") + "}}",
         "edit.xml:8: <address> 192.0.2.1 stands twice"},
        {"ipv6{addresses{" + address("2001:db8::1", "64") + address("2001:DB8:0::1", "64") + "}}",
         "<address> 2001:DB8:0::1 stands twice"},
        {"ipv4{neighbors{neighbor{ip=192.0.2.7} neighbor!delete{ip=192.0.2.7}}}", "<neighbor> 192.0.2.7 stands twice"},
        {"ipv4{config{mtu=1500 mtu=1500}}", "<mtu> stands twice"},
        {"ipv6{config{mtu=1500} config{enabled=true}}", "<config> stands twice"},
        {"ipv4{addresses{" + address("192.0.2.1", "24", vrrp_group("virtual-address=192.0.2.254 priority=90")) +
             "}} ipv4{config{mtu=1500}}",
         "<ipv4> of Ethernet0/1 stands twice"},
        {"ipv6{addresses{" +
             address("2001:db8::1", "64", vrrp_group("virtual-address=2001:db8::fe virtual-address=2001:DB8::FE")) +
             "}}",
         "<virtual-address> 2001:DB8::FE stands twice"},
        {ipv6_groups(group_with_id("1", "1", "90") + group_with_id("01", "01", "80")), "<vrrp-group> 01 stands twice"},
        {"ipv6{addresses{" +
             address("2001:db8::1", "64", vrrp_group("virtual-link-local=fe80::1 virtual-link-local=fe80::1")) + "}}",
         "<virtual-link-local> stands twice"},
        // A `state` holds what its `config` holds.
        {"ipv4{state{mtu=1500 mtu=1500}}", "<mtu> stands twice"},
        {"ipv6{autoconf{config{create-global-addresses=true create-global-addresses=true}}}",
         "<create-global-addresses> stands twice"},
    };
    for (const auto& [content, message] : contents_and_messages) {
        write("edit.xml", request(on("Ethernet0/1", content)));
        expect_one_line(run("edit edit.xml"), 2, message);
    }
    write("edit.xml", request("interface{name=Vlan10 routed-vlan{ipv4{config config}}}"));
    expect_one_line(run("edit edit.xml"), 2, "<config> stands twice");

    // Entries and values that differ, nodes of other modules, and entries of interfaces and subinterfaces with equal
    // keys.
    write("edit.xml", request(on("Ethernet0/1", "ipv4{addresses{" + address("192.0.2.1", "24") +
                                                    address("192.0.2.2", "24",
                                                            vrrp_group("virtual-address=192.0.2.253 "
                                                                       "virtual-address=192.0.2.254")) +
                                                    "} addresses@urn:example:other!delete}") +
                              on("Ethernet0/1",
                                 "ipv6{config@urn:example:other{mtu=1400} config{mtu=1500} "
                                 "other@urn:example:other{a=1 a=1}}") +
                              on("Ethernet0/1.5", "ipv4{config{mtu=1500}}")));
    const Outcome valid = run("edit edit.xml");
    EXPECT_EQ(valid.status, 0) << valid.err;
    EXPECT_THAT(valid.out, AllOf(HasSubstr("192.0.2.253"), HasSubstr("Ethernet0/1.5"), Not(HasSubstr("1400"))));
}

// Two of what the models lack are no twins that the runner knows of, so the plug-in's refusal shows.
TEST_F(Runner, ANodeThatThePluginsModelsLackIsLeftForThePluginToRefuse) {
    const std::vector<std::pair<std::string, std::string>> contents_and_tags = {
        {"ipv6{router-advertisement{prefixes{prefix{prefix=2001:db8::/64} prefix{prefix=2001:db8:1::/64}}}}",
         "prefixes"},
        {"ipv4{config{speed=1 speed=1}}", "speed"},
        // An `mtu` belongs to the family's `config`, not to an address's.
        {"ipv4{addresses{address{ip=192.0.2.1 config{mtu=1500 mtu=1500}}}}", "mtu"},
        // Only an IPv6 group has a link-local address.
        {"ipv4{addresses{" +
             address("192.0.2.1", "24", vrrp_group("virtual-link-local=fe80::1 virtual-link-local=fe80::1")) + "}}",
         "virtual-link-local"},
        {"ipv6{autoconf@" YFW_NS_OPENCONFIG_IF_IP "{config} autoconf@" YFW_NS_OPENCONFIG_IF_IP "{config}}", "autoconf"},
    };
    for (const auto& [content, tag] : contents_and_tags) {
        write("edit.xml", request(on("Ethernet0/1", content)));
        const Outcome outcome = run("edit edit.xml");
        expect_one_line(outcome, 1, "YFW_MAP_ERR_UNSUPPORTED_NODE (0xaaf2ee00) at ");
        EXPECT_THAT(outcome.err, testing::EndsWith(", tag '" + tag + "'\n")) << content;
    }
}

// However its id is spelt, a group is one router on the device, and its key matches its twin in `config`.
TEST_F(Runner, AGroupIdIsHandedOnAsTheNumberItIs) {
    write("edit.xml", request(on("Ethernet0/1", ipv6_groups(group_with_id("1", "1", "90")))));
    ASSERT_EQ(run("edit --save groups.xml edit.xml").status, 0);

    const std::vector<std::pair<std::string, std::string>> ids_and_twins = {{"01", "01"}, {"+1", "1"}, {"1", "001"}};
    for (const auto& [id, twin] : ids_and_twins) {
        write("edit.xml", request(on("Ethernet0/1", ipv6_groups(group_with_id(id, twin, "80")))));
        const Outcome outcome = run("edit --device groups.xml edit.xml");
        EXPECT_EQ(outcome.status, 0) << id << " " << twin << "\n" << outcome.err;
        EXPECT_THAT(outcome.out, HasSubstr("<vr-id>1</vr-id>")) << id << " " << twin;
    }

    ASSERT_EQ(run("edit --device groups.xml --save groups.xml edit.xml").status, 0);
    const std::string groups = run("get-config --device groups.xml").out;
    EXPECT_THAT(groups, AllOf(HasSubstr("<priority>80</priority>"), Not(HasSubstr("<priority>90</priority>"))));
    EXPECT_NE(groups.find("<vrrp-group>"), std::string::npos);
    EXPECT_EQ(groups.find("<vrrp-group>"), groups.rfind("<vrrp-group>")) << groups;
}

TEST_F(Runner, WrongUsageSaysWhatIsWrong) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "subcommand is required"},
        {"edit", "REQUEST is required"},
        {"get-config --state-only", "--state-only"},
        {"get --device ''", "the file name is empty"},
        {"get --device missing.xml", "cannot read missing.xml"},
        {"get --device .", "cannot be read"},
        {"get --device - -", "only one file can be standard input"},
        {"edit --save - every-leaf.xml", "--save needs a file"},
        {"get --plugin missing.so", "cannot load the plug-in"},
    };
    for (const auto& [arguments, message] : cases) expect_one_line(run(arguments), 2, message);
    EXPECT_FALSE(fs::exists(folder() / "-"));
    EXPECT_EQ(run("--help").status, 0);
}

TEST_F(Runner, AFailedWriteIsReportedAndLeavesTheDeviceFileAsItWas) {
    const std::string edit = "edit --device device.xml every-leaf.xml --save ";
    const std::string before = read("device.xml");
    run("get");
    fs::create_symlink("nowhere.xml", folder() / "dangling.xml");
    fs::create_symlink("missing/nowhere.xml", folder() / "dangling-folder.xml");
    const auto files = file_count();

    expect_one_line(run(edit + "device.xml", "ulimit -f 1"), 2, "cannot write");
    for (const std::string& command : {edit + "device.xml", std::string("--help"), std::string("edit --help")}) {
        expect_one_line(run(command + " >/dev/full"), 2, "cannot write to standard output: No space left on device");
    }
    expect_one_line(run(edit + "missing/device.xml"), 2, "cannot write");
    expect_one_line(run(edit + "."), 2, "not a regular file");
    // As cp does not write through it: the file that it names may be meant to be made elsewhere.
    for (const std::string link : {"dangling.xml", "dangling-folder.xml"}) {
        expect_one_line(run(edit + link), 2,
                        "cannot write " + link + ": a symbolic link to a file that does not exist");
    }
    EXPECT_EQ(read("device.xml"), before);
    EXPECT_EQ(fs::read_symlink(folder() / "dangling.xml"), "nowhere.xml");
    EXPECT_EQ(file_count(), files);
}

// A file opened while a standard stream is closed would take its number, and the edit printed to standard output
// would end up in the saved device.
TEST_F(Runner, SavesTheDeviceWholeOrNotAtAllWhicheverStandardStreamIsClosed) {
    const std::string edit = "edit --device saved.xml --save saved.xml delete-primary.xml ";
    const std::string before = read("two-addresses.xml");
    ASSERT_EQ(run("edit --device two-addresses.xml --save edited.xml delete-primary.xml").status, 0);
    const std::string edited = read("edited.xml");
    const auto files = file_count() + 1;

    // Only without standard output does the edit fail, since it cannot be printed.
    struct Case {
        std::string closing;
        int status;
        bool saved;
    };
    for (const auto& [closing, status, saved] :
         std::vector<Case>{{"<&-", 0, true}, {">&-", 2, false}, {"2>&-", 0, true}, {">&- 2>&-", 2, false}}) {
        write("saved.xml", before);
        const Outcome outcome = run(edit + closing);
        EXPECT_EQ(outcome.status, status) << closing;
        EXPECT_EQ(read("saved.xml"), saved ? edited : before) << closing;
        EXPECT_EQ(file_count(), files) << closing;
    }
}

// As in a bare container or chroot. With no stream closed, nothing needs /dev/null.
TEST_F(Runner, WithoutDevNullAClosedStreamEndsTheRunWithItsReason) {
    const std::string without_dev_null =
        R"(unshare --user --map-root-user --mount sh -c 'mount -t tmpfs none /dev && exec "$0" "$@"')";
    if (std::system("unshare --user --map-root-user --mount true 2>/dev/null") != 0) {
        GTEST_SKIP() << "this machine lets no test hide /dev/null";
    }
    const Outcome open = run("get", ":", without_dev_null);
    EXPECT_EQ(open.status, 0) << open.err;
    EXPECT_EQ(open.out, "<data/>\n");

    const std::string reason = " is closed, and /dev/null cannot hold its place: No such file or directory\n";
    for (const auto& [closing, message] : std::vector<std::pair<std::string, std::string>>{
             {"<&-", "ifip-map: standard input" + reason},
             {">&-", "ifip-map: standard output" + reason},
             {"2>&-", ""},
         }) {
        const Outcome outcome = run("get " + closing, ":", without_dev_null);
        EXPECT_EQ(outcome.status, 2) << closing;
        EXPECT_EQ(outcome.err, message) << closing;
    }
}

// The users and groups of the tests that save another's file, which need not be known to the system.
constexpr uid_t kUser = 1234;
constexpr gid_t kUsersGroup = 1234;
constexpr gid_t kSharedGroup = 2345;

// A root that may not change a file that it has given away, nor another's.
constexpr const char* kAsLimitedRoot = "setpriv --bounding-set=-fowner";

// Root gives the file back to its owner. Another user gives it the group where they are in it, and otherwise keeps
// it as their own, as they would a file that they made in its place. The set-user-ID and set-group-ID bits stay only
// with both the owner and the group, and a root that may not change another's file saves all the same.
TEST_F(Runner, ASaveKeepsTheOwnerGroupAndModeOfItsFileWhereItMay) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const std::string as_user =
        "setpriv --reuid=" + std::to_string(kUser) + " --regid=" + std::to_string(kUsersGroup) + " ";
    constexpr mode_t kMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    constexpr mode_t kSetId = S_ISUID | S_ISGID;
    constexpr mode_t kProgram = S_IRWXU | S_IRWXG | S_IROTH | S_IXOTH;
    const std::string before = read("two-addresses.xml");
    ASSERT_EQ(run("edit --device two-addresses.xml --save edited.xml delete-primary.xml").status, 0);
    const std::string edited = read("edited.xml");
    fs::permissions(folder(), fs::perms::all);
    run_a_copy_of_the_runner();

    struct Case {
        std::string launcher;
        uid_t owner;
        gid_t group;
        mode_t mode;
        uid_t saved_owner;
        gid_t saved_group;
        mode_t saved_mode;
    };
    for (const auto& [launcher, owner, group, mode, saved_owner, saved_group, saved_mode] : std::vector<Case>{
             {"", kUser, kSharedGroup, kSetId | kProgram, kUser, kSharedGroup, kSetId | kProgram},
             {as_user + "--groups=" + std::to_string(kSharedGroup), 0, kSharedGroup, kMode, kUser, kSharedGroup, kMode},
             {as_user + "--clear-groups", 0, kSharedGroup, kSetId | kProgram, kUser, kUsersGroup, kProgram},
             {kAsLimitedRoot, kUser, kSharedGroup, kMode, kUser, kSharedGroup, kMode},
             {kAsLimitedRoot, kUser, kSharedGroup, kSetId | kProgram, kUser, kSharedGroup, kProgram},
         }) {
        const fs::path saved = folder() / "saved.xml";
        write("saved.xml", before);
        ASSERT_EQ(chown(saved.c_str(), owner, group), 0);
        ASSERT_EQ(chmod(saved.c_str(), mode), 0);

        const Outcome outcome = run("edit --device saved.xml --save saved.xml delete-primary.xml", ":", launcher);
        EXPECT_EQ(outcome.status, 0) << launcher << "\n" << outcome.err;
        EXPECT_EQ(read("saved.xml"), edited) << launcher;
        struct stat attributes {};
        ASSERT_EQ(stat(saved.c_str(), &attributes), 0);
        EXPECT_EQ(attributes.st_uid, saved_owner) << launcher;
        EXPECT_EQ(attributes.st_gid, saved_group) << launcher;
        EXPECT_EQ(attributes.st_mode & ALLPERMS, saved_mode) << launcher << " " << std::oct << mode;
    }
}

constexpr const char* kAccessAcl = "system.posix_acl_access";

// Where a file system keeps no ACL, it says so to any question about one.
bool keeps_acls(const fs::path& file) {
    return getxattr(file.c_str(), kAccessAcl, nullptr, 0) >= 0 || errno != EOPNOTSUPP;
}

// The access ACL of a file as the file system keeps it, or nothing where the file has only its mode.
std::string access_acl(const fs::path& file) {
    constexpr std::size_t kLargest = 1024;
    std::string acl(kLargest, '\0');
    const ssize_t size = getxattr(file.c_str(), kAccessAcl, acl.data(), acl.size());
    const int failure = size < 0 ? errno : 0;
    EXPECT_TRUE(failure == 0 || failure == ENODATA) << file << ": " << std::strerror(failure);
    acl.resize(failure == 0 ? static_cast<std::size_t>(size) : 0);
    return acl;
}

// setfacl takes its options in their order, so that "-b -m ENTRY" leaves the mode's ACL and that entry alone.
int setfacl(const std::string& options, const fs::path& file) {
    return std::system(("setfacl " + options + " '" + file.string() + "'").c_str());
}

// The saved file is open to whom its file was open, and to no one else: it keeps the file's access ACL, and takes
// none from the folder's default ACL, which is for new files. The ACL goes onto the staged file before a root that
// may not change another's file gives it away.
TEST_F(Runner, ASaveKeepsTheAclOfItsFileAndTakesNoneFromTheFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    if (!keeps_acls(folder())) GTEST_SKIP() << "this file system keeps no ACL";
    constexpr mode_t kReadable = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    constexpr mode_t kGroupReadable = S_IRUSR | S_IWUSR | S_IRGRP;
    const fs::path saved = folder() / "saved.xml";
    const std::string before = read("two-addresses.xml");

    // An entry of the file's access ACL, or of the folder's default ACL.
    struct Case {
        std::string launcher;
        uid_t owner;
        mode_t mode;
        std::string entry;
        std::string inherited;
    };
    for (const auto& [launcher, owner, mode, entry, inherited] : std::vector<Case>{
             {"", 0, kReadable, "u:1234:---", ""},
             {"", 0, kGroupReadable, "u:1234:r--", ""},
             {"", 0, kGroupReadable, "", "u:1234:r--"},
             {kAsLimitedRoot, kUser, kGroupReadable, "u:3456:r--", ""},
             {kAsLimitedRoot, kUser, kGroupReadable, "", "u:3456:r--"},
         }) {
        SCOPED_TRACE(testing::Message() << launcher << " owner " << owner << " " << entry << " default " << inherited);
        write("saved.xml", before);
        ASSERT_EQ(chown(saved.c_str(), owner, kSharedGroup), 0);
        ASSERT_EQ(chmod(saved.c_str(), mode), 0);
        ASSERT_EQ(setfacl(entry.empty() ? "-b" : "-b -m " + entry, saved), 0);
        ASSERT_EQ(setfacl(inherited.empty() ? "-k" : "-d -m " + inherited, folder()), 0);
        const std::string acl = access_acl(saved);

        const Outcome outcome = run("edit --device saved.xml --save saved.xml delete-primary.xml", ":", launcher);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(access_acl(saved), acl);
        struct stat attributes {};
        ASSERT_EQ(stat(saved.c_str(), &attributes), 0);
        EXPECT_EQ(attributes.st_mode & ALLPERMS, mode) << std::oct << mode;
    }

    ASSERT_EQ(setfacl("-d -m u:1234:r--", folder()), 0);
    ASSERT_EQ(run("edit --device saved.xml --save new.xml delete-primary.xml").status, 0);
    EXPECT_NE(access_acl(folder() / "new.xml"), "") << "a new file takes the folder's default ACL, as any does";
}

// A save takes the ACL of the very file that it replaces, where it may read that file, even with no /proc, as in a
// root folder of its own, and never another file's, as where a /proc of that folder's own leads elsewhere. A user who
// may replace the file but not read it needs /proc for its ACL, and without it saves nothing.
TEST_F(Runner, ASaveTakesTheAclOfTheFileThatItReplacesAndOfNoOther) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can hide /proc and save as another user";
    if (!keeps_acls(folder())) GTEST_SKIP() << "this file system keeps no ACL";
    if (std::system("unshare --mount true 2>/dev/null") != 0) GTEST_SKIP() << "this machine lets no test hide /proc";
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "a sanitized runner cannot run without /proc";
#endif
    const std::string hidden = "mount -t tmpfs none /proc";
    // Each descriptor that the run may hold leads to a file that lets user 1234 write it.
    const std::string misleading = hidden + " && mkdir -p /proc/self/fd && for n in $(seq 0 63); do ln -s '" +
                                   (folder() / "shared.xml").string() + "' /proc/self/fd/$n; done";
    const std::string as_user =
        "setpriv --reuid=" + std::to_string(kUser) + " --regid=" + std::to_string(kUsersGroup) + " --clear-groups ";
    write("shared.xml", "");
    ASSERT_EQ(setfacl("-m u:1234:rw-", folder() / "shared.xml"), 0);
    const std::string before = read("two-addresses.xml");
    const fs::path saved = folder() / "saved.xml";
    fs::permissions(folder(), fs::perms::all);
    run_a_copy_of_the_runner();
    run("get");  // for its out and err

    const auto in_a_mount_namespace = [](const std::string& proc_setup, const std::string& user) {
        return "unshare --mount sh -c '" + proc_setup + " && exec " + user + R"("$0" "$@"')";
    };

    struct Case {
        std::string launcher;
        std::string entry;  // of the saved file's own ACL
        bool saves;
    };
    for (const auto& [launcher, entry, saves] : std::vector<Case>{
             {in_a_mount_namespace(hidden, ""), "", true},
             {in_a_mount_namespace(hidden, ""), "u:3456:r--", true},
             {in_a_mount_namespace(misleading, ""), "", true},
             {in_a_mount_namespace(hidden, as_user), "", false},
             {in_a_mount_namespace(misleading, as_user), "", false},
         }) {
        SCOPED_TRACE(testing::Message() << launcher << " " << entry);
        fs::remove(saved);
        write("saved.xml", before);
        ASSERT_EQ(chmod(saved.c_str(), S_IRUSR | S_IWUSR | S_IRGRP), 0);
        ASSERT_EQ(setfacl(entry.empty() ? "-b" : "-m " + entry, saved), 0);
        const std::string acl = access_acl(saved);
        const auto files = file_count();

        const Outcome outcome =
            run("edit --plugin lib/libymap_ocifip.so --device two-addresses.xml --save saved.xml delete-primary.xml",
                ":", launcher);
        if (saves) {
            EXPECT_EQ(outcome.status, 0) << outcome.err;
            EXPECT_NE(read("saved.xml"), before);
        } else {
            expect_one_line(outcome, 2, "ifip-map: cannot write saved.xml: cannot read its ACL without /proc\n");
            EXPECT_EQ(read("saved.xml"), before);
        }
        EXPECT_EQ(access_acl(saved), acl);
        EXPECT_EQ(file_count(), files);
    }
}

// Another user, who watches a folder and tries to open each file staged there for a device, over and over from the
// moment that its name appears until it goes, with no right but their own. A watcher in trouble ends itself, as does
// one whose test has ended.
class StagedFileWatcher {
  public:
    struct Counts {
        int seen = 0;
        int opened = 0;
    };

    StagedFileWatcher(const fs::path& device, uid_t user, gid_t group);
    StagedFileWatcher(const StagedFileWatcher&) = delete;
    StagedFileWatcher& operator=(const StagedFileWatcher&) = delete;
    ~StagedFileWatcher();

    // False if it could not start watching.
    bool watching() const;

    // Nothing if it failed.
    std::optional<Counts> stop();

  private:
    [[noreturn]] static void watch(const fs::path& device, uid_t user, gid_t group, int stop, int reports);
    static void count_queued(int events, const fs::path& device, int stop, Counts& counts);
    static bool opens_before_it_goes(const fs::path& file, int stop);
    bool report(void* into, std::size_t size) const;

    pid_t watcher_ = -1;
    int stop_ = -1;     // closed to stop it
    int reports_ = -1;  // a byte once it watches, then its counts
};

StagedFileWatcher::StagedFileWatcher(const fs::path& device, uid_t user, gid_t group) {
    std::array<int, 2> stop{};
    std::array<int, 2> reports{};
    if (pipe2(stop.data(), O_CLOEXEC) != 0 || pipe2(reports.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    watcher_ = fork();
    if (watcher_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (watcher_ == 0) {
        close(stop[1]);
        close(reports[0]);
        try {
            watch(device, user, group, stop[0], reports[1]);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    close(stop[0]);
    close(reports[1]);
    stop_ = stop[1];
    reports_ = reports[0];
}

StagedFileWatcher::~StagedFileWatcher() {
    if (watcher_ > 0) {
        kill(watcher_, SIGKILL);
        waitpid(watcher_, nullptr, 0);
    }
    if (stop_ >= 0) close(stop_);
    close(reports_);
}

bool StagedFileWatcher::watching() const {
    char ready = 0;
    return report(&ready, 1);
}

std::optional<StagedFileWatcher::Counts> StagedFileWatcher::stop() {
    close(stop_);
    stop_ = -1;
    Counts counts;
    const bool answered = report(&counts, sizeof counts);
    int status = 0;
    waitpid(watcher_, &status, 0);
    watcher_ = -1;
    if (!answered || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) return std::nullopt;
    return counts;
}

// The watcher answers or ends, and once it has ended the pipe reads as empty. So the read needs no time limit, which
// only a slow machine would reach.
bool StagedFileWatcher::report(void* into, std::size_t size) const {
    return ::read(reports_, into, size) == static_cast<ssize_t>(size);
}

// Ends once the test closes its end of the stop pipe, as it does by ending too.
void StagedFileWatcher::watch(const fs::path& device, uid_t user, gid_t group, int stop, int reports) {
    const bool dropped =
        setgroups(0, nullptr) == 0 && setresgid(group, group, group) == 0 && setresuid(user, user, user) == 0;
    const int events = dropped ? inotify_init1(IN_NONBLOCK | IN_CLOEXEC) : -1;
    if (events < 0 || inotify_add_watch(events, device.parent_path().c_str(), IN_CREATE | IN_MOVED_TO) < 0 ||
        ::write(reports, "", 1) != 1) {
        _exit(EXIT_FAILURE);
    }
    Counts counts;
    std::array<pollfd, 2> waiting{{{events, POLLIN, 0}, {stop, POLLIN, 0}}};
    // Each save has queued the name of its staged file before the test stops us, so once the stop shows, all that is
    // queued is still read before the counts go back.
    bool stopped = false;
    while (!stopped && poll(waiting.data(), waiting.size(), -1) > 0) {
        stopped = waiting[1].revents != 0;
        count_queued(events, device, stop, counts);
    }
    _exit(::write(reports, &counts, sizeof counts) == sizeof counts ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Reads the events until none is left, and tries each staged file that they name.
void StagedFileWatcher::count_queued(int events, const fs::path& device, int stop, Counts& counts) {
    const std::string staged_prefix = device.filename().string() + ".";
    alignas(inotify_event) std::array<char, BUFSIZ> buffer{};
    for (ssize_t size = 0; (size = ::read(events, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->len == 0 || !std::string_view(event->name).starts_with(staged_prefix)) continue;
            ++counts.seen;
            if (opens_before_it_goes(device.parent_path() / event->name, stop)) ++counts.opened;
        }
    }
}

bool StagedFileWatcher::opens_before_it_goes(const fs::path& file, int stop) {
    constexpr int kTriesBetweenLooksAtStop = 1000;
    for (int tries = 1;; ++tries) {
        const int opened = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (opened >= 0) {
            close(opened);
            return true;
        }
        if (errno != EACCES) return false;
        pollfd stopped{stop, POLLIN, 0};
        if (tries % kTriesBetweenLooksAtStop == 0 && poll(&stopped, 1, 0) != 0) return false;
    }
}

// The staged file is never open to a user whom the saved file shuts out, not for an instant, however fast they try:
// neither one whom its ACL names, nor one in the group of the run, which the staged file has until it is given the
// device's. Each save replaces a device that shuts the user out, whatever the save before it kept.
TEST_F(Runner, AUserWhomTheSavedFileShutsOutNeverOpensAStagedFile) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can watch as another user";
    if (!keeps_acls(folder())) GTEST_SKIP() << "this file system keeps no ACL";
    constexpr int kSaves = 200;
    const fs::path device = folder() / "device.xml";
    fs::permissions(folder(), fs::perms::all);
    struct Case {
        mode_t mode;
        gid_t group;
        std::string entry;
        gid_t watchers_group;
    };
    for (const auto& [mode, group, entry, watchers_group] : std::vector<Case>{
             {S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH, 0, "u:1234:---", kUsersGroup},
             {S_IRUSR | S_IWUSR | S_IRGRP, kSharedGroup, "", getegid()},
         }) {
        SCOPED_TRACE(testing::Message() << std::oct << mode << " " << entry);
        ASSERT_EQ(setfacl(entry.empty() ? "-b" : "-b -m " + entry, device), 0);
        const std::string acl = access_acl(device);

        StagedFileWatcher watcher(device, kUser, watchers_group);
        ASSERT_TRUE(watcher.watching());
        for (int save = 0; save < kSaves; ++save) {
            ASSERT_EQ(chown(device.c_str(), 0, group), 0);
            ASSERT_EQ(chmod(device.c_str(), mode), 0);
            if (!acl.empty()) {
                ASSERT_EQ(setxattr(device.c_str(), kAccessAcl, acl.data(), acl.size(), 0), 0);
            }
            ASSERT_EQ(run("edit --device two-addresses.xml --save device.xml delete-primary.xml").status, 0);
        }
        const std::optional<StagedFileWatcher::Counts> counts = watcher.stop();
        ASSERT_TRUE(counts) << "the watcher failed";
        EXPECT_EQ(counts->seen, kSaves);
        EXPECT_EQ(counts->opened, 0) << "staged files opened, of " << counts->seen;
    }
}

// Its edit is longer than a pipe holds. So once the first of it is there, the runner has staged the device, and it
// cannot go on until the test reads.
class InterruptedSave : public Runner {
  protected:
    void SetUp() override {
        before = write_large_device();
        ASSERT_EQ(run("edit --device large.xml --save edited.xml delete-all.xml").status, 0);
        edited = read("edited.xml");
        files_ = file_count() + 1;  // with saved.xml
        // A run that a quit ends would leave a core wherever the system is set up for one.
        const rlimit no_core{};
        ASSERT_EQ(setrlimit(RLIMIT_CORE, &no_core), 0);
    }

    // Sends the signal while the save of saved.xml is staged, and gives the status that the run then ends with, as
    // waitpid does. A run says nothing, however it ends, and leaves nothing beside the device but after a kill, which
    // gives it no time to remove its staged file.
    int status_after(int signal, std::vector<std::string> launcher) {
        const fs::path saved = folder() / "saved.xml";
        write("saved.xml", before);
        std::vector<std::string> command = std::move(launcher);
        command.insert(command.end(),
                       {RUNNER_PATH, "edit", "--device", saved, "--save", saved, folder() / "delete-all.xml"});
        RunnerOnAPipe runner(command, folder() / "err");
        if (!runner.wait_for_output()) {
            ADD_FAILURE() << "it ended before its output: " << read("err");
            return -1;
        }
        EXPECT_EQ(file_count(), files_ + 1) << "no staged file";
        runner.send(signal);
        const int status = runner.finish();
        EXPECT_EQ(read("err"), "");
        EXPECT_EQ(file_count(), signal == SIGKILL ? files_ + 1 : files_);
        return status;
    }

    std::string before;
    std::string edited;

  private:
    std::ptrdiff_t files_ = 0;
};

// A signal ends the run as it ends any process, so that a shell can tell which one it was. One that was ignored when
// the run started, as under nohup, stays so.
TEST_F(InterruptedSave, LeavesTheDeviceAsItWasAndNothingBesideIt) {
    for (const int signal : kEndingSignals) {
        SCOPED_TRACE(strsignal(signal));
        const int status = status_after(signal, {});
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(read("saved.xml"), before);
    }
    const int status = status_after(SIGHUP, {"nohup"});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read("saved.xml"), edited);
}

// The staged file that a killed run left stays where it is, for nothing tells the next run that its maker is gone, and
// the next save of the device goes past it.
TEST_F(InterruptedSave, SavesPastTheStagedFileThatAKilledRunLeft) {
    const int status = status_after(SIGKILL, {});
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(read("saved.xml"), before);
    const std::ptrdiff_t files = file_count();
    const Outcome outcome = run("edit --device saved.xml --save saved.xml delete-all.xml");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(read("saved.xml"), edited);
    EXPECT_EQ(file_count(), files);
}

// There a signal at its default action ends nothing, as for the only process of a container.
TEST_F(InterruptedSave, EndsTheFirstProcessOfAPidNamespaceWithTheStatusThatAShellWouldShow) {
    const std::vector<std::string> as_first_process = {"unshare", "--user", "--map-root-user", "--pid", "--fork"};
    if (std::system("unshare --user --map-root-user --pid --fork true 2>/dev/null") != 0) {
        GTEST_SKIP() << "this machine lets no test make a PID namespace";
    }
    constexpr int kEndedBySignalStatus = 128;
    for (const int signal : kEndingSignals) {
        SCOPED_TRACE(strsignal(signal));
        const int status = status_after(signal, as_first_process);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kEndedBySignalStatus + signal) << status;
        EXPECT_EQ(read("saved.xml"), before);
    }
}

}  // namespace
}  // namespace test
