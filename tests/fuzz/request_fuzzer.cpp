// OpenConfig edits and filters, on devices that have something to lose.
#include <array>
#include <vector>

#include "fuzz/grower.h"
#include "fuzz/harness.h"

namespace fuzz {
namespace {

Shape requests;
std::vector<standin::Device> devices;

// For a whole subinterface, a host hands an augment entry the augmented node itself.
void hand_over_directly(Choices& choices, standin::Session& session, const std::vector<Handover>& handovers) {
    constexpr std::array kPasses = {0U, YFW_MAP_WALK_REPLACE_PASS1, YFW_MAP_WALK_REPLACE_PASS2,
                                    YFW_MAP_WALK_XPATH_ERROR_MARK};
    for (const auto& [entry, node] : handovers) {
        session.set_interface({choose_value(choices, "name"), choose_value(choices, "index")});
        session.state().pass_flags = choices.among(kPasses);
        hand_over(session, entry, choices.one_in(4) ? *node->host.parent : *node, session.native());
    }
}

void request(Choices& choices) {
    const standin::Device& device = choices.among(devices);
    const bool is_read = choices.one_in(4);
    const bool is_direct = choices.one_in(2);
    const standin::RequestOptions options = is_read ? choose_read_options(choices) : choose_edit_options(choices);
    Grower grower(choices, is_read ? Document::filter : Document::edit);
    const auto document = grower.grow(requests);

    if (is_direct) {
        standin::Session session(plugin(), device, options);
        hand_over_directly(choices, session, grower.handovers());
    } else if (is_read) {
        standin::map_read(plugin(), device, options, document.get());
    } else {
        standin::map_edit(plugin(), device, options, *document);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    requests = read_shapes(plugin(), generator::Direction::to_native);
    devices.push_back(rich_device());
    devices.push_back(example_device("two-addresses.xml"));
    devices.push_back(example_device("dhcp-lease.xml"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choices choices(data, size);
    run(choices, [&] { request(choices); });
    return 0;
}

}  // namespace fuzz
