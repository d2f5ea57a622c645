// Builds, at compile time, the hashed and sorted tables that bag_fetch_string searches.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bags/schema.h"
#include "platform/bag.h"

namespace ifip {

struct BagString {
    const char* key;
    const char* text;
};

constexpr bag_string_row string_row(const BagString& string) {
    constexpr std::uint32_t kMultiplier = 33;
    std::uint32_t hash = 0;
    for (const char letter : std::string_view(string.key))
        hash = hash * kMultiplier + static_cast<unsigned char>(letter);
    return {static_cast<std::int32_t>(hash), string.key, string.text};
}

template <std::size_t kCount>
constexpr auto string_table(const BagString (&strings)[kCount]) {
    std::array<bag_string_row, kCount> rows{};
    std::transform(strings, strings + kCount, rows.begin(), string_row);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return rows;
}

// A row for the record, which comes first in `help`, and one for each field. A field without help shows its name.
template <std::size_t kFieldCount, std::size_t kHelpCount>
constexpr auto string_table(const BagField (&fields)[kFieldCount], const BagString (&help)[kHelpCount]) {
    BagString strings[kFieldCount + 1] = {help[0]};
    std::transform(fields, fields + kFieldCount, strings + 1, [&](const BagField& field) {
        for (const BagString& string : help) {
            if (field.name == string.key) return string;
        }
        return BagString{field.name.data(), field.name.data()};
    });
    return string_table(strings);
}

}  // namespace ifip
