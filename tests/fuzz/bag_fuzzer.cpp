// Bag data: decoded with each of the library's descriptors, and as the SysDB items that its lookups meet.
#include <array>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "fuzz/values.h"
#include "standin/bags/bags.h"
#include "standin/bags/shape.h"
#include "support/notation.h"

namespace fuzz {
namespace {

using standin::BagShape;
using Item = std::vector<std::uint8_t>;

constexpr std::size_t kSeldom = 8;
constexpr std::size_t kRarely = 64;
// More than a VRRP group has room for.
constexpr std::size_t kMostNumbers = 300;
constexpr std::size_t kMostElements = 4;
constexpr std::size_t kLongestDamage = 16;

struct Lookup {
    const char* bind_path;
    const char* bag;
    const char* subinterface;  // the edit that makes the lookup; none for a read
};

constexpr auto kLookups = std::to_array<Lookup>({
    {"/oper/ipv4-arp-gmp/gl/", "arp_gmp_config_entry", "ipv4{neighbors!delete}"},
    {"/ipc/gl/ipv6-nd/node/", "arp_gmp_config_entry", "ipv6{neighbors!delete}"},
    {"/oper/ip-vrrp/gl/", "vrrp_vrouter_info",
     "ipv4{addresses{address{ip=192.0.2.1 vrrp{vrrp-group{virtual-router-id=1 config{"
     "virtual-address!delete=192.0.2.254 virtual-address=192.0.2.10}}}}}}"},
    {"/oper/ipv4-io/", "ipv4_if_detail", nullptr},
});

std::vector<std::string> bag_names;

const bag_descriptor& bag(const std::string& name) { return *plugin().symbol<const bag_descriptor>(name + "_bag"); }

void append(Item& item, std::string_view bytes) { item.insert(item.end(), bytes.begin(), bytes.end()); }

void append_count(Item& item, std::size_t count) {
    const auto number = static_cast<std::uint32_t>(count);
    append(item, {reinterpret_cast<const char*>(&number), sizeof number});
}

// Mostly the number 1, which is both the handle and the group that the lookups ask for.
std::string choose_plain(Choices& choices, std::size_t size) {
    std::string bytes = choices.one_in(2) ? choices.bytes(size) : "\1";
    bytes.resize(size);
    return bytes;
}

std::size_t choose_count(Choices& choices, const BagShape& shape) {
    if (shape.kind == BagShape::Kind::kPointer) return choices.below(2);
    return choices.below(shape.parts.front().kind == BagShape::Kind::kPlain ? kMostNumbers : kMostElements);
}

void append_chosen(Choices& choices, const BagShape& shape, Item& item) {
    if (shape.kind == BagShape::Kind::kPlain) {
        append(item, choose_plain(choices, shape.size));
    } else if (shape.kind == BagShape::Kind::kText) {
        const std::string text = standin::internal_name(choose_value(choices, "name"));
        append_count(item, text.size());
        append(item, text);
    } else if (shape.kind == BagShape::Kind::kRecord) {
        for (const BagShape& field : shape.parts) append_chosen(choices, field, item);
    } else {
        const std::size_t count = choose_count(choices, shape);
        append_count(item, count);
        for (std::size_t i = 0; i < count; ++i) append_chosen(choices, shape.parts.front(), item);
    }
}

// A sound item, or one with a stretch overwritten or its end cut off.
Item choose_item(Choices& choices, const bag_descriptor& descriptor) {
    const bool is_overwritten = choices.one_in(kSeldom);
    const bool is_cut = choices.one_in(kRarely);
    Item item;
    append_chosen(choices, standin::bag_shape(descriptor), item);
    if (is_overwritten) {
        const std::size_t start = choices.below(item.size());
        std::ranges::copy(choices.bytes(std::min(kLongestDamage, item.size() - start)), &item[start]);
    }
    if (is_cut) item.resize(choices.below(item.size()));
    item.shrink_to_fit();
    return item;
}

void decode(Choices& choices) {
    const bag_descriptor& descriptor = bag(choices.among(bag_names));
    const Item item = choose_item(choices, descriptor);
    std::vector<std::byte> record(descriptor.layout->size);
    if (bag_decode(item.data(), static_cast<std::uint32_t>(item.size()), record.data(), &descriptor) == 0) {
        bag_free_indirections(record.data(), &descriptor);
    }
}

void replace_items(Choices& choices, standin::Session& session, const Lookup& lookup) {
    for (auto& [path, directory] : session.sysdb(lookup.bind_path)) {
        for (standin::SysdbItem& item : directory.items) {
            if (choices.one_in(kSeldom)) item.name = choose_odd_text(choices);
            item.data = choose_item(choices, bag(lookup.bag));
        }
    }
}

void look_up_in_edit(Choices& choices, const Lookup& lookup) {
    static const standin::Device kDevice = example_device("device.xml");
    standin::Session session(plugin(), kDevice, choose_edit_options(choices));
    replace_items(choices, session, lookup);
    const auto request =
        test::parse("interfaces{" + test::on("Ethernet0/1", lookup.subinterface) + "}", standin::Side::openconfig);
    hand_over(session, plugin().registrations().front().to_native_root, request->root(), session.native());
}

void look_up_in_read(Choices& choices, const Lookup& lookup) {
    static const standin::Device kDevice = example_device("dhcp-lease.xml");
    standin::Session session(plugin(), kDevice, choose_read_options(choices));
    replace_items(choices, session, lookup);
    standin::walk_read(session, standin::Tree("interfaces").root());
}

void use_bag(Choices& choices) {
    if (choices.one_in(2)) return decode(choices);
    const Lookup& lookup = choices.among(kLookups);
    return lookup.subinterface != nullptr ? look_up_in_edit(choices, lookup) : look_up_in_read(choices, lookup);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    for (const std::string family : {"arp_gmp_edm", "ipv4_ma_oper_interface", "ipv6_nd", "statsd", "vrrp"}) {
        plugin().symbol<werrno()>("bag_register_all_" + family + "_bags")();
    }
    bag_names = standin::take_registered_bags();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choices choices(data, size);
    run(choices, [&] { use_bag(choices); });
    return 0;
}

}  // namespace fuzz
