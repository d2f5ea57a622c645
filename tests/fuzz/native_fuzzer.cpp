// Native trees: mapped to OpenConfig, and as the live state that an edit meets.
#include <vector>

#include "fuzz/grower.h"
#include "fuzz/harness.h"
#include "standin/device/apply.h"
#include "support/notation.h"

namespace fuzz {
namespace {

Shape native_trees;

// This reaches the trees that no registration names, too.
void hand_over_directly(Choices& choices, const standin::Device& device, const std::vector<Handover>& handovers) {
    standin::Session session(plugin(), device, choose_read_options(choices));
    for (const auto& [entry, node] : handovers) {
        const std::string name = choose_value(choices, "interface-name");
        session.set_interface({name, {}});
        standin::OpenConfigOutput& reply = session.openconfig();
        reply.start_over(choices.one_in(2) ? &reply.find_or_add(standin::Subinterface::from_full_name(name)) : nullptr);
        hand_over(session, entry, choices.one_in(8) ? *node->host.parent : *node, reply);
    }
}

// It looks up everything that the device has.
void delete_everything(Choices& choices, const standin::Device& device) {
    const auto request = test::parse("interfaces!delete", standin::Side::openconfig);
    const auto edit = standin::map_edit(plugin(), device, choose_edit_options(choices), *request);
    standin::apply_edit(device.document(), edit->root());
}

void use_device(Choices& choices) {
    const bool is_direct = choices.one_in(2);
    const bool is_edit = choices.one_in(4);
    Grower grower(choices, Document::device);
    const standin::Device device(grower.grow(native_trees));

    if (is_direct) {
        hand_over_directly(choices, device, grower.handovers());
    } else if (is_edit) {
        delete_everything(choices, device);
    } else {
        standin::map_read(plugin(), device, choose_read_options(choices), nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    native_trees = read_shapes(plugin(), generator::Direction::to_openconfig);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choices choices(data, size);
    run(choices, [&] { use_device(choices); });
    return 0;
}

}  // namespace fuzz
