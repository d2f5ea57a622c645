#include "standin/bags/shape.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace standin {
namespace {

using Kind = BagShape::Kind;

void require(bool condition, const char* complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

template <typename Storage>
BagShape stored_as(Kind kind, std::vector<BagShape> parts = {}) {
    return {kind, sizeof(Storage), alignof(Storage), std::move(parts)};
}

std::size_t round_up(std::size_t offset, std::size_t alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

// Places the fields as a C compiler would.
BagShape record_of(std::vector<BagShape> fields) {
    std::size_t end = 0;
    std::size_t alignment = 1;
    for (BagShape& field : fields) {
        field.offset = round_up(end, field.alignment);
        end = field.offset + field.size;
        alignment = std::max(alignment, field.alignment);
    }
    return {Kind::kRecord, round_up(end, alignment), alignment, std::move(fields)};
}

void check_layout(const BagShape& record, const bag_layout_row& row) {
    require(record.size == row.size, "a bag's size disagrees with its format");

    std::vector<std::uint64_t> offsets;
    for (const BagShape& field : record.parts) {
        if (field.name.empty()) continue;
        offsets.push_back(field.offset);
        if (field.kind == Kind::kCountedArray) offsets.push_back(field.offset + offsetof(CountedArray, elements));
    }
    require(row.offsets ? std::equal(offsets.begin(), offsets.end(), row.offsets) : offsets.empty(),
            "a bag's offsets disagree with its format");
}

std::span<const bag_layout_row> nested_rows(const bag_descriptor& descriptor) {
    return {descriptor.layout + 1, descriptor.layout->number};
}

BagShape nested_record(const bag_descriptor& descriptor, std::size_t number);

// Reads one type definition of a long format.
class DefinitionParser {
  public:
    DefinitionParser(const bag_descriptor& descriptor, std::string_view definition)
        : descriptor_(descriptor), rest_(definition) {}

    BagShape record(const bag_layout_row& row) {
        take_until('=');
        std::vector<BagShape> fields;
        while (!take(";")) fields.push_back(field());
        BagShape shape = record_of(std::move(fields));
        check_layout(shape, row);
        return shape;
    }

  private:
    BagShape field() {
        const std::string_view name = take("{") ? take_until('}') : "";
        BagShape shape = type();
        shape.name = name;
        return shape;
    }

    BagShape type() {
        take("P");
        BagShape shape = unmarked_type();
        if (take("%s")) shape.alignment = alignof(std::uint64_t);  // an IPv6 address is kept as two words
        for (const std::string_view hint : {"%h", "%n", "%m", "%S"}) take(hint);
        return shape;
    }

    BagShape unmarked_type() {
        if (const auto count = take_number()) return counted_type(*count);
        if (take("[")) take_until(']');
        if (take("C")) return stored_as<std::uint8_t>(Kind::kPlain);
        if (take("I")) return stored_as<std::uint16_t>(Kind::kPlain);
        if (take("D") || take("N") || take("b") || take("e")) return stored_as<std::uint32_t>(Kind::kPlain);
        if (take("H")) return stored_as<std::uint64_t>(Kind::kPlain);
        if (take("s")) return stored_as<char*>(Kind::kText);
        if (take("a(")) return stored_as<CountedArray>(Kind::kCountedArray, {element_type()});
        if (take("p(")) return stored_as<void*>(Kind::kPointer, {element_type()});
        expect("$");
        return nested_record(descriptor_, take_number().value_or(0));
    }

    BagShape counted_type(std::size_t count) {
        if (take("x")) return {Kind::kPlain, count, 1};
        if (take("A(")) return record_of(std::vector(count, element_type()));
        expect("s");
        BagShape text = stored_as<char*>(Kind::kText);
        text.max_length = count;
        return text;
    }

    BagShape element_type() {
        BagShape shape = type();
        expect(")");
        return shape;
    }

    bool take(std::string_view token) {
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) { require(take(token), "a bag's format is malformed"); }

    std::string_view take_until(char delimiter) {
        const std::string_view text = rest_.substr(0, rest_.find(delimiter));
        rest_.remove_prefix(text.size());
        expect({&delimiter, 1});
        return text;
    }

    std::optional<std::size_t> take_number() {
        std::size_t number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc{}) return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return number;
    }

    const bag_descriptor& descriptor_;
    std::string_view rest_;
};

BagShape nested_record(const bag_descriptor& descriptor, std::size_t number) {
    const auto rows = nested_rows(descriptor);
    const auto row = std::ranges::find(rows, number, &bag_layout_row::number);
    const std::string_view format = descriptor.long_format;
    const std::size_t start = format.find(";$" + std::to_string(number) + '=');
    require(row != rows.end() && start != std::string_view::npos, "a bag refers to a type that it lacks");
    return DefinitionParser(descriptor, format.substr(start + 1)).record(*row);
}

}  // namespace

BagShape parse_bag_shape(const bag_descriptor& descriptor) {
    // A nested type must be sound even if no field refers to it.
    for (const bag_layout_row& row : nested_rows(descriptor)) nested_record(descriptor, row.number);
    return DefinitionParser(descriptor, descriptor.long_format).record(*descriptor.layout);
}

const BagShape& bag_shape(const bag_descriptor& descriptor) {
    // Keyed by text, since a descriptor's address means nothing once its plug-in is unloaded.
    static std::map<std::string, BagShape, std::less<>> shapes;
    const std::string_view format = descriptor.long_format;
    if (const auto known = shapes.find(format); known != shapes.end()) return known->second;
    return shapes.emplace(format, parse_bag_shape(descriptor)).first->second;
}

}  // namespace standin
