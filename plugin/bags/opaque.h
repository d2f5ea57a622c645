// Placeholders for the types that the plug-in registers but never looks into.
//
// Only a type's number, size and number of fields are known here. The fields are called Opaque1, Opaque2 and so on,
// and are plain bytes that share the size as evenly as they can. They say nothing of what the platform keeps there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "bags/schema.h"

namespace ifip {
namespace opaque {

constexpr auto numbered_text(std::string_view prefix, std::uint32_t number, std::string_view suffix) {
    constexpr std::size_t kRoom = 24;
    std::array<char, kRoom> text{};
    schema::Output<char> out{text};
    schema::put_text(out, prefix);
    schema::put_decimal(out, number);
    schema::put_text(out, suffix);
    return text;
}

// A field only points at its texts, so these give them a lasting home.
template <std::uint32_t kIndex>
constexpr auto kName = numbered_text("Opaque", kIndex + 1, "");
template <std::uint32_t kWidth>
constexpr auto kFormat = numbered_text("", kWidth, "x");

template <std::size_t kSize, std::size_t... kIndex>
constexpr auto share_out(std::index_sequence<kIndex...> /*fields*/) {
    static_assert(sizeof...(kIndex) <= kSize, "a field takes at least a byte");
    constexpr auto kStart = [](std::size_t index) { return kSize * index / sizeof...(kIndex); };
    return std::array{
        BagField{kName<kIndex>.data(), kFormat<kStart(kIndex + 1) - kStart(kIndex)>.data(), kStart(kIndex)}...};
}

template <std::size_t kSize, std::size_t kFieldCount>
constexpr auto kFields = share_out<kSize>(std::make_index_sequence<kFieldCount>());

}  // namespace opaque

// A type whose number of fields is unknown as well is one block of bytes.
template <std::uint32_t kNumber, std::size_t kSize, std::size_t kFieldCount = 1>
constexpr BagType kOpaque{kNumber, kSize, opaque::kFields<kSize, kFieldCount>};

}  // namespace ifip
