// A family is a set of bags that share a version and are registered together.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "bags/schema.h"
#include "core/export.h"
#include "platform/bag.h"

namespace ifip {

struct BagFamily {
    const char* library;
    std::uint32_t major_version;
    std::uint32_t minor_version;
};

template <const auto& kTypes>
constexpr bag_descriptor describe_bag(const char* name, const BagFamily& family) {
    return {
        .revision = BAG_DESCRIPTOR_REVISION,
        .reserved = 0,
        .name = name,
        .major_version = family.major_version,
        .minor_version = family.minor_version,
        .library = family.library,
        .layout = BagSchema<kTypes>::kLayout.data(),
        .long_format = BagSchema<kTypes>::kLongFormat.data(),
        .short_format = BagSchema<kTypes>::kShortFormat.data(),
    };
}

// Registers all of the bags, or none.
werrno register_bag_family(std::initializer_list<const bag_descriptor*> bags);

}  // namespace ifip

// Exports a descriptor and an accessor for each bag, and the entry point that registers them in order.
// BAGS lists BAG(name, top type, nested types...); the file's kFamily supplies what they share.
#define YMAP_BAG_FAMILY(entry_point, BAGS) \
    BAGS(YMAP_DEFINE_BAG)                  \
    YMAP_EXPORT werrno entry_point() { return register_bag_family({BAGS(YMAP_BAG_ADDRESS)}); }

#define YMAP_DEFINE_BAG(name, ...)                                                                \
    constexpr BagType name##_types[] = {__VA_ARGS__};                                             \
    YMAP_EXPORT constexpr bag_descriptor name##_bag = describe_bag<name##_types>(#name, kFamily); \
    YMAP_EXPORT const bag_descriptor* name##_bag_getfn() { return &name##_bag; }

// For a bag that nests the record of an earlier one.
#define BAG_TOP_TYPE(name) name##_types[0]

#define YMAP_BAG_ADDRESS(name, ...) &name##_bag,
