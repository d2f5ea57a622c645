// After each of a long run of random edits, the device reads back what RFC 6241 says it should, but for the losses
// in round_trip/losses.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "round_trip/losses.h"
#include "round_trip/requests.h"
#include "support/router.h"

namespace test {
namespace {

constexpr std::uint32_t kSeeds = 40;
constexpr int kEditsPerSeed = 50;

std::string primary_fact(std::string_view full_name, std::string_view address) {
    return std::string(full_name).append(" has the primary ").append(address);
}

Facts expected_facts(const Element& data) {
    Facts facts = facts_of(parse(notation_of(as_reported(data)), standin::Side::openconfig)->root());
    for (const Element& interface : data.child("interfaces").children) {
        for (const Element& entry : interface.child("subinterfaces").children) {
            const std::string& first = entry.child("ipv4").child("addresses").child("address").identity;
            const standin::Subinterface subinterface{interface.identity, entry.identity};
            if (!first.empty()) facts.insert(primary_fact(subinterface.full_name(), first));
        }
    }
    return facts;
}

// A read does not tell the primary from the secondaries, so that comes from the native tree.
Facts actual_facts(const Router& router) {
    Facts facts = router.get_config();
    const standin::Node& native = router.device().document().root();
    for (standin::Node& entry : standin::Children(standin::find_child(&native, "interface-configurations"))) {
        if (const standin::Node* primary = standin::descend(&entry, "ipv4-network/addresses/primary")) {
            facts.insert(
                primary_fact(standin::child_value(&entry, "interface-name"), standin::child_value(primary, "address")));
        }
    }
    return facts;
}

std::string lines_only_in(const Facts& one, const Facts& other, std::string_view label) {
    std::vector<std::string> surplus;
    std::ranges::set_difference(one, other, std::back_inserter(surplus));
    std::string lines;
    for (const std::string& fact : surplus) lines.append(label).append(fact).append("\n");
    return lines;
}

// Empty if there is none.
std::string fault_in_edit(Router& router, const std::string& request, const Facts& expected) {
    try {
        router.edit(request);
        const Facts actual = actual_facts(router);
        return lines_only_in(expected, actual, "missing: ") + lines_only_in(actual, expected, "surplus: ");
    } catch (const std::exception& error) {
        return std::string("failed: ").append(error.what()).append("\n");
    }
}

void run_edits(std::uint32_t seed) {
    RandomRequests requests(seed);
    Router router;
    Element data{.tag = "data"};
    for (int edit = 0; edit < kEditsPerSeed; ++edit) {
        const Element request = requests.next();
        const std::string device = router.native();
        edit_with_losses(data, request);

        const std::string fault = fault_in_edit(router, notation_of(request), expected_facts(data));
        ASSERT_TRUE(fault.empty()) << "seed " << seed << ", edit " << edit << "\n"
                                   << fault << "To reproduce:\nRouter router(\"" << device << "\");\nrouter.edit(\""
                                   << notation_of(request) << "\");";
    }
}

TEST(RoundTrip, RandomEditsReadBackAsTheReferenceSays) {
    for (std::uint32_t seed = 0; seed < kSeeds && !HasFailure(); ++seed) run_edits(seed);
}

}  // namespace
}  // namespace test
