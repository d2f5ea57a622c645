// Derives a bag's format texts and layout, at compile time, from one list of fields per type.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "bags/records.h"
#include "platform/bag.h"

namespace ifip {

struct BagField {
    std::string_view name;
    std::string_view format;  // long form
    std::size_t offset;
};

#define BAG_FIELD(record, member, format) \
    ::ifip::BagField { #member, format, offsetof(record, member) }

struct BagType {
    std::uint32_t number;
    std::size_t size;
    std::span<const BagField> fields;
};

namespace schema {

// Counts what does not fit, so that a first pass without storage measures the second.
template <typename Item>
struct Output {
    std::span<Item> storage = {};
    std::size_t count = 0;

    constexpr void put(Item item) {
        if (count < storage.size()) storage[count] = item;
        ++count;
    }
};

constexpr void put_text(Output<char>& out, std::string_view text) {
    for (const char letter : text) out.put(letter);
}

constexpr void put_decimal(Output<char>& out, std::uint32_t number) {
    constexpr std::uint32_t kBase = 10;
    if (number >= kBase) put_decimal(out, number / kBase);
    out.put(static_cast<char>('0' + number % kBase));
}

constexpr void put_long_field(Output<char>& out, const BagField& field) {
    if (!field.name.empty()) {
        out.put('{');
        put_text(out, field.name);
        out.put('}');
    }
    put_text(out, field.format);
}

constexpr void put_short_field(Output<char>& out, const BagField& field) {
    const bool is_enumeration = field.format.starts_with('[');
    put_text(out, is_enumeration ? "e" : field.format);
    // With no name after it, a type number could run into the next field's count.
    if (field.format.starts_with('$')) out.put('.');
}

template <auto kPutField>
constexpr void put_format(Output<char>& out, std::span<const BagType> types) {
    for (const BagType& type : types) {
        out.put('$');
        put_decimal(out, type.number);
        out.put('=');
        for (const BagField& field : type.fields) kPutField(out, field);
        out.put(';');
    }
    out.put('\0');
}

constexpr void put_offsets(Output<std::uint64_t>& out, std::span<const BagType> types) {
    for (const BagType& type : types) {
        for (const BagField& field : type.fields) {
            if (field.name.empty()) continue;
            out.put(field.offset);
            if (field.format.starts_with("a(")) out.put(field.offset + offsetof(BagArray<char>, data));
        }
    }
}

template <typename Item, auto kPut>
constexpr std::size_t measure(std::span<const BagType> types) {
    Output<Item> out;
    kPut(out, types);
    return out.count;
}

template <typename Item, auto kPut, const auto& kTypes>
constexpr auto collect() {
    std::array<Item, measure<Item, kPut>(kTypes)> items{};
    Output<Item> out{items};
    kPut(out, std::span(kTypes));
    return items;
}

// `offsets` holds the offset tables of all the types, end to end.
template <std::size_t kCount>
constexpr auto lay_out(const BagType (&types)[kCount], std::span<const std::uint64_t> offsets) {
    std::array<bag_layout_row, kCount> rows{};
    for (std::size_t i = 0; i < kCount; ++i) {
        const std::size_t own = measure<std::uint64_t, put_offsets>({&types[i], 1});
        rows[i] = {i == 0 ? kCount - 1 : types[i].number, types[i].size, own == 0 ? nullptr : offsets.data()};
        offsets = offsets.subspan(own);
    }
    return rows;
}

}  // namespace schema

// kTypes is an array of BagType: the top type, then the nested types in ascending number.
template <const auto& kTypes>
struct BagSchema {
    static constexpr auto kLongFormat = schema::collect<char, schema::put_format<schema::put_long_field>, kTypes>();
    static constexpr auto kShortFormat = schema::collect<char, schema::put_format<schema::put_short_field>, kTypes>();
    static constexpr auto kOffsets = schema::collect<std::uint64_t, schema::put_offsets, kTypes>();
    static constexpr auto kLayout = schema::lay_out(kTypes, kOffsets);
};

}  // namespace ifip
