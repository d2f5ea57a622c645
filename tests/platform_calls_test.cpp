// Transcripts of what the plug-in asks of its host. The stand-in needs few of the flags, trim paths and modes in
// them to place a node, but a router's framework goes by them.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/direct_walk.h"

namespace test {
namespace {

// Records the platform calls that an edit or a read makes and compares them, in order, with
// written transcripts. A Transcript listens from its construction on, passes over the walkers' own
// calls, shortens names and paths by this table, and gives each add the anchor and list delete
// mode in force at that moment. Routers and walks are therefore set up first, the Transcript is
// made next, and the request comes last. Some tests compare every line and others filter first,
// then hand both lists to expect_same. Two tests drive a single native walk directly instead of
// sending a request through a router.
const std::vector<std::pair<std::string_view, std::string_view>> kShortForms = {
    {"yfw_map_datatree_add_path_flagged", "add"},
    {"yfw_map_copy_trim_path_list_ctx", "trim"},
    {"yfw_map_free_trim_path_list_ctx", "untrim"},
    {"yfw_map_search_list", "search"},
    {"yfw_map_get_node_info", "leaf"},
    {"Vexor-RUK-ZQ-", ""},
    {"/interface-configurations/interface-configuration", "$CONFIGURATION"},
    {"/vrrp/interfaces/interface/ipv4/version3/virtual-routers", "$ROUTERS"},
    {"/interfaces/interface/subinterfaces/subinterface", "$SUB"},
    {"/ipv4/addresses/address", "$ADDRESS"},
};

// The walkers' own calls have their own tests.
bool is_a_walkers(std::string_view call) {
    // Each word is looked for anywhere in the name, so `hierarchy` covers
    // yfw_map_add_to_node_hierarchy and `current_list` covers yfw_map_update_current_list_node. A
    // new word here takes matching calls out of every transcript below.
    const std::initializer_list<std::string_view> words = {"hierarchy", "current_list", "output_list",
                                                           "leafref",   "error_path",   "strdup"};
    return std::ranges::any_of(words, [&](std::string_view word) { return call.find(word) != std::string_view::npos; });
}

// An add also shows the anchor and the list delete mode, where there is one.
class Transcript {
  public:
    const Lines& lines() const { return lines_; }

  private:
    static std::string line_for(const standin::PlatformCall& call) {
        std::string line = std::string(call.name).append(call.detail.empty() ? "" : " ").append(call.detail);
        // Several forms can apply to one line, each to its first occurrence. A path through a
        // subinterface to an IPv4 address becomes `$SUB$ADDRESS`, while the IPv6 one keeps
        // `/ipv6/addresses/address` after `$SUB`.
        for (const auto& [text, short_form] : kShortForms) {
            if (const auto at = line.find(text); at != std::string::npos) line.replace(at, text.size(), short_form);
        }
        // This runs on the shortened line, so it relies on the table turning the name of the add
        // call into `add`. Other calls are done here and show neither anchor nor mode.
        if (!line.starts_with("add ")) return line;

        // Read during the call, not after the request, because the anchor and the mode change from
        // one add to the next.
        const yfw_map_request_ctx& state = standin::Session::current().state();
        if (state.output_anchor != nullptr) line.append(" @").append(state.output_anchor->tag);
        // Nothing is written for the mode NONE, so an expected add without `mode=` also asserts
        // that no list delete was in force, just as one without `@` asserts that there was no
        // anchor.
        if (state.list_delete_mode != YFW_MAP_LIST_DELETE_NONE)
            line += " mode=" + std::to_string(state.list_delete_mode);
        return line;
    }

    Lines lines_;
    // Declared after `lines_`, which its callback fills: members are destroyed in reverse order,
    // so the interceptor goes first. The callback holds `this`, so a Transcript has to stay where
    // it was made.
    standin::Interceptor interceptor_{[this](const standin::PlatformCall& call) -> werrno {
        if (!is_a_walkers(call.name)) lines_.push_back(line_for(call));
        // The answer is 0 for each call, recorded or not, so that listening makes none of them
        // fail.
        return 0;
    }};
};

// Filters a copy and keeps the order. The text is compared with shortened lines, so it has to be
// written in short forms as well, `$CONFIGURATION` and not the full path.
Lines lines_with(const Transcript& transcript, std::string_view text) {
    Lines lines = transcript.lines();
    std::erase_if(lines, [&](const std::string& line) { return line.find(text) == std::string::npos; });
    return lines;
}

// As two texts, so that a failure shows their difference.
void expect_same(const Lines& made, const Lines& expected) {
    const auto joined = [](const Lines& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    };
    EXPECT_EQ(joined(made), joined(expected));
}

TEST(PlatformCalls, OfAnEdit) {
    Router router = Router::from_example("device.xml");
    // Made after the router, so that the calls for loading the device are not part of the
    // transcript.
    const Transcript transcript;
    // One request mixes deletes and merges in both families. The transcript follows its order: the
    // IPv4 addresses, the group within one of them, the MTU, then the IPv6 addresses and
    // neighbours.
    router.edit(on("Ethernet0/1",
                   "ipv4{addresses{address!delete{ip=198.51.100.1} address{ip=192.0.2.1 vrrp{vrrp-group{"
                   "virtual-router-id=2 config{virtual-address=192.0.2.20 virtual-address=192.0.2.10}}}}} "
                   "config{mtu=1400}} "
                   "ipv6{addresses{address!delete{ip=2001:db8:b::1}} neighbors!delete}"));
    const std::string addresses = "add ipv4-io-cfg:$CONFIGURATION/ipv4-network/addresses";
    const std::string secondary =
        "add ipv4-vrrp-cfg:$ROUTERS/virtual-router/secondary-ipv4-addresses/secondary-ipv4-address";
    const std::string regular = "add ipv6-ma-cfg:$CONFIGURATION/ipv6-network/addresses/regular-addresses";
    const Lines expected = {
        "add ipv4-io-cfg:$CONFIGURATION/ipv4-network flags=0,1",
        addresses + " flags=0,1",
        "event_manager_create",
        "iparm_al_c_init",
        "imc_control_server_bind 10",
        "imc_conn_ctx_to_connid",
        "imc_interface_find Ethernet0_1",
        "imc_attr_query 12",
        "iparm_al_c_tlv2addr",
        "iparm_al_c_free",
        addresses + "/secondaries/secondary op=3 flags=1,1",
        addresses + "/secondaries/secondary/address=198.51.100.1 op=0 flags=0,1",
        addresses + "/primary op=0 flags=1,1",
        addresses + "/primary/address=192.0.2.1 op=0 flags=0,1",

        "add ipv4-vrrp-cfg:/vrrp/interfaces/interface op=0 flags=1,0",
        "add ipv4-vrrp-cfg:/vrrp/interfaces/interface/interface-name=Ethernet0/1 flags=0,0",
        "add ipv4-vrrp-cfg:$ROUTERS flags=0,0",
        "add ipv4-vrrp-cfg:$ROUTERS/virtual-router flags=1,0",
        "add ipv4-vrrp-cfg:$ROUTERS/virtual-router/vr-id=2 op=0 flags=0,0",
        "leaf virtual-router-id",
        "imc_control_server_bind 4",
        "imc_conn_ctx_to_connid",
        "sysdb_client_library_file",
        "_sysdb_bind /oper/ip-vrrp/gl/ 0",
        "imc_s_interface_find Ethernet0_1",
        "sysdb_datalist ipv4/vrouter/Ethernet0_1,2",
        "_sysdb_unbind",
        "imc_control_server_unbind",
        "add ipv4-vrrp-cfg:$ROUTERS/virtual-router/primary-ipv4-address=192.0.2.10 op=0 flags=1,0",
        secondary + " op=0 flags=1,0",
        secondary + "/ip-address=192.0.2.20 op=0 flags=1,0",

        "add ipv4-io-cfg:$CONFIGURATION/ipv4-network/mtu=1400 op=0 flags=0,1",

        regular + " flags=0,1",
        "event_manager_create",
        "iparm_al_c_init",
        "imc_control_server_bind 10",
        "imc_conn_ctx_to_connid",
        "imc_interface_find Ethernet0_1",
        "imc_attr_query 19",
        "iparm_al_c_tlv2addr",
        "imc_control_server_unbind",
        "iparm_al_c_free",
        regular + "/regular-address op=3 flags=1,1 mode=2",
        regular + "/regular-address/address=2001:db8:b::1 op=0 flags=0,1",
        regular + "/regular-address/address op=4 flags=0,1 mode=1",
        regular + "/regular-address/prefix-length op=4 flags=0,1 mode=1",

        "add ipv6-nd-cfg:/ipv6-neighbor/neighbors flags=0,0",
        "_sysdb_bind /ipc/gl/ipv6-nd/node/ 4",
        "platform_get_my_nodeid",
        "sysdb_datalist 821/neighbour-entry/Ethernet0_1/",
        "sysdb_datalist_next",
        "add ipv6-nd-cfg:/ipv6-neighbor/neighbors/neighbor op=4 flags=1,0",
        "add ipv6-nd-cfg:/ipv6-neighbor/neighbors/neighbor/neighbor-address=2001:db8:a::7 flags=0,0",
        "add ipv6-nd-cfg:/ipv6-neighbor/neighbors/neighbor/interface-name=Ethernet0/1 flags=0,0",
        "sysdb_datalist_free",
        "_sysdb_unbind",
    };
    expect_same(transcript.lines(), expected);
}

// The framework goes by list_delete_mode, which the walkers set while a list goes. A rule that writes elsewhere
// meanwhile suspends it, and leaves it as deleting all of the list.
TEST(PlatformCalls, OfDeletesWithinAList) {
    struct Case {
        std::string request;
        std::string kept;  // the lines that hold it
        // The order counts and so do repeats: the last case expects the same line twice.
        Lines expected;
    };
    const std::string ipv4 = "add ipv4-io-cfg:$CONFIGURATION/ipv4-network";
    const std::string arp = "add ipv4-arp-cfg:/arpgmp/vrf";
    const std::string vrrp = "add ipv4-vrrp-cfg:/vrrp/interfaces/interface";
    const std::string regular =
        "add ipv6-ma-cfg:$CONFIGURATION/ipv6-network/addresses/regular-addresses/regular-address";
    // The text in `kept` decides how much a case checks. `add ipv4-io-cfg:` takes the adds of one
    // module, and `flags=1,` takes adds of any module by their first flag. The space at the end of
    // the last one matters: it keeps the VRRP entry itself and drops the longer paths below it. In
    // the delete of the whole subinterface, lines with and without `mode=1` alternate, which is
    // where the mode is suspended and set again.
    const std::vector<Case> cases = {
        // The rule of the addresses deletes what the interface has.
        {on("Ethernet0/1", "ipv4{addresses!delete}"),
         "add ipv4-io-cfg:",
         {
             ipv4 + " flags=0,1",
             ipv4 + "/addresses op=3 flags=0,1",
             ipv4 + "/addresses/primary op=4 flags=0,1",
             ipv4 + "/addresses/secondaries op=4 flags=1,1",
         }},
        // The neighbour's entry is one of the shared list, not of the OpenConfig list that the key names.
        {on("Ethernet0/1", "ipv4{neighbors{neighbor!delete{ip=192.0.2.7}}}"),
         arp + "/entries/entry",
         {
             arp + "/entries/entry op=3 flags=1,0",
             arp + "/entries/entry/address=192.0.2.7 op=0 flags=0,0",
             arp + "/entries/entry/encapsulation=arpa op=0 flags=0,0",
             arp + "/entries/entry/entry-type=static op=0 flags=0,0",
         }},
        // The entries that a deleted subinterface starts. The VRRP entry of the interface is a rule's own, and the
        // virtual routers that follow it belong to the list that is going.
        {on("Ethernet0/1", "", "delete"),
         "flags=1,",
         {
             ipv4 + "/addresses/secondaries op=4 flags=1,1",
             vrrp + " op=4 flags=1,0",
             "add ipv4-vrrp-cfg:$ROUTERS/virtual-router op=4 flags=1,0 mode=1",
             arp + " flags=1,0",
             arp + "/entries/entry op=4 flags=1,0",
             regular + " op=4 flags=1,1 mode=1",
             vrrp + " op=4 flags=1,0",
             vrrp + "/ipv6/version3/virtual-routers/virtual-router op=4 flags=1,0 mode=1",
             "add ipv6-nd-cfg:/ipv6-neighbor/neighbors/neighbor op=4 flags=1,0",
         }},
        // A deleted family removes its groups from within the list of addresses. The walk of a childless `ipv4`
        // comes twice.
        {on("Ethernet0/1", "ipv4!delete"), vrrp + " ", {vrrp + " flags=1,0", vrrp + " flags=1,0"}},
    };
    for (const auto& [request, kept, expected] : cases) {
        SCOPED_TRACE(request);
        // Each case starts from a newly loaded device, so that no delete finds its work done by
        // the case before it.
        Router router = Router::from_example("device.xml");
        const Transcript transcript;
        router.edit(request);
        expect_same(lines_with(transcript, kept), expected);
    }
}

// The old primary is no secondary, so nothing goes as one: a keyless delete of a secondary could take them all.
TEST(PlatformCalls, OfDeletingAPrimaryThatASecondaryReplaces) {
    Router router = Router::from_example("two-addresses.xml");
    const Transcript transcript;
    router.edit(
        on("Ethernet0/1.100", "ipv4{addresses{address!delete{ip=192.0.2.1 config{ip=192.0.2.1 prefix-length=24}}}}"));
    const std::string addresses = "add ipv4-io-cfg:$CONFIGURATION/ipv4-network/addresses";
    expect_same(lines_with(transcript, addresses),
                {
                    addresses + " flags=0,1",
                    addresses + "/secondaries/secondary op=3 flags=1,1",
                    addresses + "/secondaries/secondary/address=198.51.100.1 op=3 flags=0,1",
                    addresses + "/primary op=0 flags=0,1",
                    addresses + "/primary/address=198.51.100.1 op=0 flags=0,1",
                    addresses + "/primary/netmask=255.255.255.128 op=0 flags=0,1",
                });
}

// An added value starts an entry at the entry and at its key; a deleted one at the entry alone.
TEST(PlatformCalls, OfIpv6VirtualAddresses) {
    Router router;
    const Transcript transcript;
    // Both values belong to the same leaf-list, one merged and one deleted, so a single request
    // shows the two ways to start an entry.
    router.edit(on("Ethernet0/1",
                   "ipv6{addresses{address{ip=2001:db8::1 vrrp{vrrp-group{virtual-router-id=1 config{"
                   "virtual-address=2001:db8::10 virtual-address!delete=2001:db8::11}}}}}}"));
    // No space follows this text in the filter below, so it keeps the entry as well as the
    // `ip-address` under it.
    const std::string entry =
        "add ipv4-vrrp-cfg:/vrrp/interfaces/interface/ipv6/version3/virtual-routers/"
        "virtual-router/global-ipv6-addresses/global-ipv6-address";
    expect_same(lines_with(transcript, entry), {
                                                   entry + " op=0 flags=1,0",
                                                   entry + "/ip-address=2001:db8::10 op=0 flags=1,0",
                                                   entry + " op=3 flags=1,0",
                                                   entry + "/ip-address=2001:db8::11 op=3 flags=0,0",
                                               });
}

const std::string kAddressed = "ipv4-network{addresses{primary{address=192.0.2.1 netmask=255.255.255.0}} mtu=1500}";

// Gives the router an id and nothing else. The space at the end lets several of these be joined
// into one list.
std::string with_a_router(const std::string& name) {
    return "interface{interface-name=" + name + " ipv4{version3{virtual-routers{virtual-router{vr-id=1}}}}} ";
}

TEST(PlatformCalls, OfARead) {
    // The ARP entry is on Ethernet0/2.5, which has no configuration of its own, while the address,
    // the MTU and the virtual router belong to Ethernet0/1.
    const Router router(configured("Ethernet0/1", kAddressed) +
                        "arpgmp{vrf{vrf-name=default entries{entry{address=192.0.2.7 interface=Ethernet0/2.5}}}} "
                        "vrrp{interfaces{" +
                        with_a_router("Ethernet0/1") + "}}");
    const Transcript transcript;
    // The keys of `address` and `neighbor` are left out on purpose, and the group asks for its key
    // alone.
    router.get_config(on("Ethernet0/1",
                         "ipv4{addresses{address{vrrp{vrrp-group{virtual-router-id}}}} "
                         "neighbors{neighbor{config{ip}}}}"));
    const Lines expected = {
        "add ipv4-io-cfg:$CONFIGURATION/ipv4-network flags=0,1",
        "add ipv4-io-cfg:$CONFIGURATION/ipv4-network/addresses flags=0,1",
        "add ipv4-io-cfg:$CONFIGURATION/ipv4-network/addresses/primary flags=0,1",
        "add ipv4-io-cfg:$CONFIGURATION/ipv4-network/addresses/secondaries/secondary flags=1,1",
        "add ipv4-vrrp-cfg:/vrrp/interfaces/interface op=0 flags=1,0",
        "add ipv4-vrrp-cfg:/vrrp/interfaces/interface/interface-name=Ethernet0/1 flags=0,0",
        "add ipv4-vrrp-cfg:$ROUTERS flags=0,0",
        "add ipv4-vrrp-cfg:$ROUTERS/virtual-router flags=1,0",
        "add ipv4-vrrp-cfg:$ROUTERS/virtual-router/vr-id flags=0,0",
        "add ip:ip flags=0,0 below address",
        "add ipv4-arp-cfg:/arpgmp/vrf op=0 flags=1,0",
        "add ipv4-arp-cfg:/arpgmp/vrf/vrf-name=default op=0 flags=0,0",
        "add ipv4-arp-cfg:/arpgmp/vrf/entries op=0 flags=0,0",
        "add ipv4-arp-cfg:/arpgmp/vrf/entries/entry flags=1,0",
        "add ipv4-arp-cfg:/arpgmp/vrf/entries/entry/interface=Ethernet0/1 flags=0,0",
        "add ipv4-arp-cfg:/arpgmp/vrf/entries/entry/address flags=0,0",
        "add ip:ip flags=0,0 below neighbor",

        // The host has made the subinterface of the address and the MTU.
        "search /interfaces/interface",
        "search /subinterfaces/subinterface",
        "trim $SUB",
        "untrim",
        "add ip:$SUB$ADDRESS flags=1,1 @subinterface",
        "leaf interface-name",
        "add ip:$SUB$ADDRESS/ip=192.0.2.1 flags=0,1 @subinterface",
        "add ip:$SUB$ADDRESS/config/ip=192.0.2.1 flags=0,1 @subinterface",
        "leaf interface-name",
        "add ip:$SUB$ADDRESS/config/prefix-length=24 flags=0,1 @subinterface",
        "search /interfaces/interface",
        "search /subinterfaces/subinterface",
        "trim $SUB",
        "add ip:$SUB/ipv4/config/mtu=1500 flags=0,1 @subinterface",
        "untrim",

        // The neighbour's interface is new to the reply.
        "leaf interface",
        "leaf address",
        "search /interfaces/interface",
        "add interfaces:/interfaces/interface flags=1,8",
        "add interfaces:/interfaces/interface/name=Ethernet0/2 flags=1,0",
        "trim /interfaces/interface",
        "add interfaces:$SUB flags=1,32 below interface",
        "add interfaces:$SUB/index=5 flags=1,32 below interface",
        "untrim",
        "trim $SUB",
        "add ip:$SUB/ipv4/neighbors/neighbor flags=1,32 below subinterface as anchor",
        "untrim",
        "trim $SUB/ipv4/neighbors/neighbor",
        "add ip:$SUB/ipv4/neighbors/neighbor/ip=192.0.2.7 flags=0,1 @neighbor",
        "add ip:$SUB/ipv4/neighbors/neighbor/config/ip=192.0.2.7 flags=0,1 @neighbor",

        // The group finds its address.
        "leaf interface-name",
        "leaf vr-id",
        "event_manager_create",
        "iparm_al_c_init",
        "imc_control_server_bind 10",
        "imc_conn_ctx_to_connid",
        "imc_interface_find Ethernet0_1",
        "imc_attr_query 12",
        "iparm_al_c_tlv2addr",
        "imc_control_server_unbind",
        "iparm_al_c_free",
        "search /interfaces/interface",
        "search /subinterfaces/subinterface",
        "search $ADDRESS",
        "search /vrrp/vrrp-group",
        "trim $SUB$ADDRESS",
        "add ip:$SUB$ADDRESS/vrrp/vrrp-group flags=1,32 below address as anchor",
        "add ip:$SUB$ADDRESS/vrrp/vrrp-group/virtual-router-id=1 flags=0,32 below address @vrrp-group",
        "untrim",
        "trim $SUB$ADDRESS/vrrp/vrrp-group",
        "add ip:$SUB$ADDRESS/vrrp/vrrp-group/virtual-router-id=1 flags=0,1 @vrrp-group",
        "add ip:$SUB$ADDRESS/vrrp/vrrp-group/config/virtual-router-id=1 flags=0,1 @vrrp-group",
    };
    expect_same(transcript.lines(), expected);
}

// The stand-in makes the subinterface of every configured interface. Here it has made none.
TEST(PlatformCalls, OfGroupsWhoseInterfaceAndSubinterfaceTheReplyLacks) {
    // Two subinterfaces of the same port, so that the second group can find part of what was made
    // for the first.
    const Router router("interface-configurations{interface-configuration{interface-name=Ethernet0/1.5 " + kAddressed +
                        "} interface-configuration{interface-name=Ethernet0/1.6 " + kAddressed + "}}");
    // Just the VRRP data is walked. The interface configuration stays on the router, where the
    // rule can ask for the addresses, and nothing has placed it in the reply.
    DirectWalk walk(
        router, standin::Side::native,
        "vrrp@ipv4-vrrp-cfg{interfaces{" + with_a_router("Ethernet0/1.5") + with_a_router("Ethernet0/1.6") + "}}",
        YFW_MAP_REQ_READ_CONFIG);
    const Transcript transcript;
    EXPECT_EQ(walk.run("ymap_zo_ocifip_vexorrukzqipv4vrrpcfg_lvla_vrrp"), 0U);

    Lines placing = transcript.lines();
    // Keeps the adds that lead to a group, up to the group itself. Those with the anchor
    // `vrrp-group` write its leaves, and the facts at the end check them.
    std::erase_if(placing,
                  [](const std::string& line) { return !line.starts_with("add ") || line.ends_with("@vrrp-group"); });
    // Ethernet0/1 is made once. The second group finds it and begins with its own subinterface,
    // index 6 instead of 5. The parents are added by paths that start below the node made just
    // before, such as `/subinterfaces/subinterface` below `interface`.
    const Lines expected = {
        "add interfaces:/interfaces/interface flags=1,8",
        "add interfaces:/interfaces/interface/name=Ethernet0/1 flags=1,0",
        "add interfaces:/subinterfaces/subinterface flags=1,8 below interface",
        "add interfaces:/subinterfaces/subinterface/index=5 flags=1,8 below interface",
        "add ip:$ADDRESS flags=1,8 below subinterface",
        "add ip:$ADDRESS/ip=192.0.2.1 flags=1,8 below subinterface",
        "add ip:/vrrp/vrrp-group flags=1,8 below address as anchor",

        "add interfaces:/subinterfaces/subinterface flags=1,8 below interface",
        "add interfaces:/subinterfaces/subinterface/index=6 flags=1,8 below interface",
        "add ip:$ADDRESS flags=1,8 below subinterface",
        "add ip:$ADDRESS/ip=192.0.2.1 flags=1,8 below subinterface",
        "add ip:$SUB$ADDRESS/vrrp/vrrp-group flags=1,32 below address as anchor",
    };
    expect_same(placing, expected);

    const std::string group = " ipv4/addresses/address[192.0.2.1]/vrrp/vrrp-group[1]/config/virtual-router-id=1";
    EXPECT_EQ(facts_of(walk.output()), (Facts{"Ethernet0/1.5" + group, "Ethernet0/1.6" + group}));
}

// There is no prefix length here, so the tests below expect `ip` and `config/ip` and no
// `config/prefix-length`.
const std::string kIpv6Addressed = "ipv6-network{addresses{regular-addresses{regular-address{address=2001:db8::1}}}}";

// A port's addresses belong to its subinterface 0, which the rule finds and anchors below. For a subinterface the
// host has anchored already, so the address goes below the output node and the anchor stays.
TEST(PlatformCalls, OfIpv6AddressesOfAPortAndOfASubinterface) {
    const Router router("interface-configurations{interface-configuration{interface-name=Ethernet0/1 " +
                        kIpv6Addressed + "} interface-configuration{interface-name=Ethernet0/2.5 " + kIpv6Addressed +
                        "}}");
    const Transcript transcript;
    // The two texts join into one request, so a single transcript holds both ways of placing an
    // address.
    router.get_config(on("Ethernet0/1", "ipv6{addresses}") + on("Ethernet0/2.5", "ipv6{addresses}"));

    Lines placing = transcript.lines();
    // Drops the lookups of leaves and whatever mentions a native module, whose prefixes end in
    // `-cfg:`. What is left are the searches, trims and adds that place data in the reply.
    std::erase_if(placing, [](const std::string& line) {
        return line.starts_with("leaf ") || line.find("-cfg:") != std::string::npos;
    });
    const std::string address = "add ip:$SUB/ipv6/addresses/address";
    // For the port, the search for the address comes before its add, and the new address then
    // becomes the anchor of its two leaves. For Ethernet0/2.5 there is neither search nor trim,
    // and `@subinterface` stays on all three lines.
    expect_same(placing, {
                             "search /interfaces/interface",
                             "search /subinterfaces/subinterface",
                             "search /ipv6/addresses/address",
                             "trim $SUB",
                             address + " flags=1,32 below subinterface as anchor @subinterface",
                             "untrim",
                             address + "/ip=2001:db8::1 flags=0,1 @address",
                             address + "/config/ip=2001:db8::1 flags=0,1 @address",

                             address + " flags=1,1 @subinterface",
                             address + "/ip=2001:db8::1 flags=0,1 @subinterface",
                             address + "/config/ip=2001:db8::1 flags=0,1 @subinterface",
                         });
}

// Here the host has made nothing, so the rule makes the port, its subinterface 0 and the address.
TEST(PlatformCalls, OfAnIpv6AddressWhosePortTheReplyLacks) {
    // The router has no configuration. The data to read is handed to the walk itself.
    const Router router;
    DirectWalk walk(router, standin::Side::native, configured("Ethernet0/1", kIpv6Addressed), YFW_MAP_REQ_READ_CONFIG);
    // These three steps come before the Transcript, so the calls they make are not in it. They put
    // the session on Ethernet0/1 and start the reply over, which is why the first expected add is
    // the interface itself.
    standin::walk_read(walk.session(), standin::Tree("interfaces").root());
    walk.session().set_interface({"Ethernet0/1", ""});
    walk.session().openconfig().start_over(nullptr);
    const Transcript transcript;
    // The walk is given the `ipv6-network` node and not the top of the native tree, because this
    // entry point handles what lies below an interface configuration.
    EXPECT_EQ(walk.run("ymap_zo_ocifip_vexorrukzqipv6macfg_augment_lvla_interface_configuration",
                       &walk.node("interface-configuration/ipv6-network")),
              0U);

    const std::string address = "add ip:$SUB/ipv6/addresses/address";
    // Ethernet0/1 has no number after a dot, so its subinterface is made with index 0, where
    // Ethernet0/1.5 above gave 5. The address becomes the anchor as soon as it is added, and both
    // of its leaves are placed by that.
    expect_same(lines_with(transcript, "add "), {
                                                    "add interfaces:/interfaces/interface flags=1,8",
                                                    "add interfaces:/interfaces/interface/name=Ethernet0/1 flags=1,0",
                                                    "add interfaces:$SUB flags=1,32 below interface",
                                                    "add interfaces:$SUB/index=0 flags=0,32 below interface",
                                                    address + " flags=1,32 below subinterface as anchor",
                                                    address + "/ip=2001:db8::1 flags=0,1 @address",
                                                    address + "/config/ip=2001:db8::1 flags=0,1 @address",
                                                });
    // Subinterface 0 does not show in a fact: the name is the plain `Ethernet0/1`.
    EXPECT_EQ(facts_of(walk.output()),
              (Facts{"Ethernet0/1 ipv6/addresses/address[2001:db8::1]/config/ip=2001:db8::1"}));
}

}  // namespace
}  // namespace test
