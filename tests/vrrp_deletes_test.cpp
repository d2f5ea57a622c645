// Deletes and replaces of a group and of everything above it, and whose groups they must leave alone.
#include "support/vrrp.h"

namespace test {
namespace {

// This is subinterface 100 of the same interface, so an edit that reaches too far within the
// interface shows here.
constexpr const char* kNeighborPort = "Ethernet0/1.100";

// Sets both virtual addresses, the other config leaves and the tracking, so a group that survives
// only in part fails the comparison.
std::string full_group() {
    return group(1,
                 "virtual-address=$V1 virtual-address=$V2 priority=120 preempt=true preempt-delay=30 "
                 "accept-mode=false advertisement-interval=100",
                 "interface-tracking{config{track-interface=A track-interface=B priority-decrement=7}}");
}
std::string second_group() { return group(2, "virtual-address=$V5"); }
std::string both_groups() { return full_group() + second_group(); }
// The groups stand below $P alone, because a reply reports a family's groups below its first
// address.
std::string all_addresses() { return addresses(address("$P", vrrp(both_groups())) + address("$S")); }

// The text with an operation on the first node of that tag.
std::string with_operation(std::string text, const std::string& tag, const std::string& operation) {
    // The brace is part of the search, so "vrrp" passes over "vrrp-group{", and "vrrp{" becomes
    // "vrrp!replace{". The tag must occur in the text with a brace right after it, or the position
    // is meaningless.
    return text.insert(text.find(tag + "{") + tag.size(), "!" + operation);
}

// Both families of two subinterfaces have the same two groups.
class VrrpLevels : public testing::TestWithParam<IpFamily> {
  protected:
    // The family that is not under test. It is configured beside the tested one to show that an
    // edit of one leaves the other's groups alone. The tags are compared as text, not as pointers.
    static std::string other_family() { return (GetParam().tag == std::string(kV4.tag) ? kV6 : kV4)(all_addresses()); }
    static std::string neighbor() { return on(kNeighborPort, kV4(all_addresses()) + kV6(all_addresses())); }

    // `after` is what the port is left with, and the neighbour keeps all it has.
    static void expect_result(const std::string& request, const std::string& after) {
        // Request and result may hold text already filled in for a family, such as other_family().
        // It has no $ words left, so passing it through family again changes nothing.
        const IpFamily& family = GetParam();
        Router router;
        router.edit(on(kPort, family(all_addresses()) + other_family()) + neighbor());
        const std::string native_edit = router.edit(family(request));
        // The expected reply is written in the same notation as the request, and both sides are
        // cut down to their VRRP facts. Differences in the addresses themselves do not fail the
        // test.
        const Facts expected = vrrp_in(on(kPort, family(after)) + neighbor());
        EXPECT_THAT(vrrp_only(router.get_config()), testing::ContainerEq(expected)) << request << "\n" << native_edit;
    }

    // Here first is the address that should carry the groups after the edit. Where no groups are
    // expected it makes no difference, even if that address was deleted, since only VRRP facts are
    // compared.
    static void expect_groups(const std::string& request, const std::string& first, const std::string& groups) {
        expect_result(on(kPort, request), addresses(address(first, vrrp(groups))) + other_family());
    }
};

// The family's tag becomes the suffix of the test's name, so a failure tells which family it
// concerns.
INSTANTIATE_TEST_SUITE_P(Both, VrrpLevels, testing::Values(kV4, kV6), family_name);

TEST_P(VrrpLevels, ADeleteTakesTheGroupsBelowItAndNoOthers) {
    for (const std::string operation : {"!delete", "!remove"}) {
        // The levels go from the bottom up. Deleting group 1 leaves group 2, while a delete at any
        // level from vrrp to the family takes both.
        const std::string first_group = "vrrp-group" + operation + "{virtual-router-id=1}";
        expect_groups(addresses(address("$P", vrrp(first_group))), "$P", second_group());
        expect_groups(addresses(address("$P", "vrrp" + operation)), "$P", "");
        expect_groups(addresses("address" + operation + "{ip=$P}"), "$P", "");
        expect_groups("$F{addresses" + operation + "}", "$P", "");
        expect_groups("$F" + operation, "$P", "");
        // The operation is passed to on without its exclamation mark. This level also takes the
        // other family, so the port is left with nothing and just the neighbour remains.
        expect_result(on(kPort, "", operation.substr(1)), "");
    }
}

// A router refuses to delete what it lacks. Only a client's delete of a `vrrp` says that the groups are there, so
// only it deletes them; a remove of a `vrrp`, or the delete of the address that holds it, removes them.
TEST_P(VrrpLevels, TheFamilysGroupsAreDeletedOnlyWhenAVrrpIsDeleted) {
    // In the third case one deleted vrrp makes the whole family's operation a delete, although the
    // vrrp of the other address is merely removed.
    const std::vector<std::pair<std::string, std::string>> entries_and_operations = {
        {address("$P", "vrrp!delete"), "!delete"},
        {address("$P", "vrrp!remove"), "!remove"},
        {address("$S", "vrrp!delete") + address("$P", "vrrp!remove"), "!delete"},
        {"address!delete{ip=$P}", "!remove"},
    };
    for (const auto& [entries, operation] : entries_and_operations) {
        Router router;
        router.edit(on(kPort, GetParam()(all_addresses())));
        // The closing braces belong to the text that is sought, so the native interface entry must
        // hold its name and this one operation and nothing else.
        EXPECT_THAT(router.edit(GetParam()(on(kPort, addresses(entries)))),
                    testing::HasSubstr(GetParam()(std::string("vrrp{interfaces{interface{interface-name=") + kPort +
                                                  " $F" + operation + "}}}")))
            << GetParam()(entries);
    }
}

TEST_P(VrrpLevels, AReplaceLeavesExactlyWhatItNames) {
    // Group 1 is replaced by itself, then by a group with just its first virtual address, then by
    // one with just its second. Whatever the new text leaves out, such as the priority, must go.
    for (const std::string& groups : {full_group(), group(1, "virtual-address=$V1"), group(1, "virtual-address=$V2")}) {
        const std::string content = addresses(address("$P", vrrp(groups)));
        // A replace of the group spares group 2, which is its sibling. From vrrp upwards group 2
        // lies inside what is replaced, and goes because the request does not name it.
        expect_groups(with_operation(content, "vrrp-group", "replace"), "$P", groups + second_group());
        for (const char* level : {"vrrp", "addresses", "$F"}) {
            expect_groups(with_operation(content, level, "replace"), "$P", groups);
        }
        // At this level the other family is inside the replaced part too, so the expected result
        // does not have it.
        expect_result(on(kPort, content, "replace"), content);
        // A replaced IPv6 address goes to the end of the device's list, so it stays the first only if it is alone.
        expect_groups(addresses(address("$P", vrrp(groups), "!replace") + "address!delete{ip=$S}"), "$P", groups);
    }
}

TEST_P(VrrpLevels, AReplaceOfSeveralSubinterfacesKeepsEachOnesAddresses) {
    const std::string content = GetParam()(all_addresses());
    // Written out by hand because both subinterfaces must stand in one interface entry. The first
    // also has a replace of its own on vrrp, nested in the one that the loop puts higher up.
    const std::string request = "interface{name=Ethernet0/1 subinterfaces{subinterface{index=0 " +
                                with_operation(content, "vrrp", "replace") + "} subinterface{index=100 " + content +
                                "}}}";
    for (const char* level : {"subinterfaces", "interface", "interfaces"}) {
        Router router;
        router.edit(on(kPort, content + other_family()) + neighbor());
        router.edit(with_operation("interfaces{" + request + "}", level, "replace"));
        // A replace leaves what it names, so the request itself is the expected reply. The other
        // family, which it does not name, is gone from both subinterfaces.
        EXPECT_EQ(vrrp_only(router.get_config()), vrrp_in(request)) << level;
    }
}

TEST_P(VrrpLevels, OnlyTheFirstAddressTakesTheGroupsAlong) {
    // Three edits that do not touch $P: a delete of the second address, a replace of it without
    // any vrrp, and a remove of an address that is not there. Both groups stay in each case.
    expect_groups(addresses("address!delete{ip=$S}"), "$P", both_groups());
    expect_groups(addresses(address("$S", "", "!replace")), "$P", both_groups());
    expect_groups(addresses("address!remove{ip=$X}"), "$P", both_groups());
}

TEST_P(VrrpLevels, AGroupWrittenBelowAnotherAddressIsReportedBelowTheFirst) {
    const std::string added = group(3, "virtual-address=$V9");
    expect_groups(addresses(address("$S", vrrp(added))), "$P", both_groups() + added);
    // Replacing $S does not clear the groups first, although the request writes a group below it:
    // groups 1 and 2 remain and group 3 joins them.
    expect_groups(addresses(address("$S", vrrp(added), "!replace")), "$P", both_groups() + added);
}

TEST_P(VrrpLevels, RenumberingKeepsTheGroupThatComesWithTheNewAddress) {
    const std::string added = address("$X", vrrp(full_group()));
    const std::string deleted = "address!delete{ip=$P} address!delete{ip=$S} ";
    // The result must not depend on whether the new address comes before or after the deletes.
    expect_groups(addresses(added + deleted), "$X", full_group());
    expect_groups(addresses(deleted + added), "$X", full_group());
    // Here $S survives and becomes the first address. Deleting $P takes groups 1 and 2, the new $X
    // brings group 1 back, and the reply shows it below $S.
    expect_groups(addresses(added + "address!delete{ip=$P}"), "$S", full_group());
}

TEST_P(VrrpLevels, TheVrrpOfOneAddressDoesNotTakeTheGroupsThatAnotherAdds) {
    const std::string third = group(3, "virtual-address=$V3");
    const std::string renewed = group(1, "virtual-address=$V2");
    // Each row has two entries and the groups that remain. In the first, both vrrp nodes are
    // replaced, so the old groups 1 and 2 go, and group 3 and the new group 1 stay together. In
    // the last, an empty replace below $S clears the old groups but not the group 3 written below
    // $P.
    const std::vector<std::array<std::string, 3>> entries_and_groups = {
        {address("$P", "vrrp!replace{" + third + "}"), address("$S", "vrrp!replace{" + renewed + "}"), third + renewed},
        {address("$X", vrrp(renewed)), address("$P", "vrrp!delete"), renewed},
        {address("$P", vrrp(third)), address("$S", "vrrp!replace"), third},
    };
    for (const auto& [one, other, groups] : entries_and_groups) {
        expect_groups(addresses(one + other), "$P", groups);
        expect_groups(addresses(other + one), "$P", groups);
    }
    // The same holds within one address, where a vrrp is written and deleted side by side.
    expect_groups(addresses(address("$P", vrrp(third) + "vrrp!delete")), "$P", third);
}

TEST_P(VrrpLevels, AGroupThatIsWrittenCannotBeTakenAwayUnderAnotherAddress) {
    for (const char* removal : {"vrrp-group!delete{virtual-router-id=1}", "vrrp-group!replace{virtual-router-id=1}",
                                "vrrp-group{virtual-router-id=1 config{priority!delete}}"}) {
        const std::string entries = address("$S", vrrp(group(1, "priority=90"))) + address("$P", vrrp(removal));
        // The router starts empty and the text must speak of a VRRP group, so the refusal comes
        // from the conflict within the request and not from a delete of something absent.
        EXPECT_THAT(Router().refusal_of(GetParam()(on(kPort, addresses(entries)))).client_text,
                    testing::HasSubstr("VRRP group"))
            << removal;
    }
}

TEST_P(VrrpLevels, AGroupDeletedEarlierInTheRequestIsNew) {
    const std::string again = group(1, "virtual-address=$V1");
    // The group returns with $V1 alone. Had it counted as the old group, $V2, the priority and the
    // tracking would still be there.
    expect_groups(addresses(address("$P", vrrp("vrrp-group!delete{virtual-router-id=1} " + again))), "$P",
                  again + second_group());
    expect_groups(addresses(address("$P", vrrp("vrrp-group!delete{virtual-router-id=1}")) + address("$S", vrrp(again))),
                  "$P", again + second_group());
}

TEST_P(VrrpLevels, ADeleteDoesNotReachTheInterfaceEditedBeforeIt) {
    // The request writes the neighbour's groups first and then deletes those of the port, so a
    // delete applied to the wrong interface would empty the neighbour.
    expect_result(neighbor() + on(kPort, addresses(address("$P", "vrrp!delete"))), other_family());
}

}  // namespace
}  // namespace test
