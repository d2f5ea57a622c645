/*
 * Builds an item by walking the top record's fields in format order and appending each one's bytes
 * to a single buffer. encode_bag looks each field up by name: a given value goes to the put
 * overload for its type, which rejects a field of the wrong kind, and an absent one goes to
 * put_empty. The result has the layout that the decoder reads.
 */
#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>
#include <utility>

#include "standin/bags/bags.h"
#include "standin/bags/shape.h"

namespace standin {
namespace {

using Kind = BagShape::Kind;

static_assert(std::endian::native == std::endian::little, "a number is narrowed by dropping its last bytes");

class Encoder {
  public:
    explicit Encoder(std::size_t expected_size) { item_.reserve(expected_size); }

    // A text, an array or a pointer shrinks to a zero count of four bytes, while plain fields keep
    // their full width and records are emptied field by field.
    void put_empty(const BagShape& shape) {
        if (shape.kind == Kind::kRecord) {
            for (const BagShape& field : shape.parts) put_empty(field);
        } else if (shape.kind == Kind::kPlain) {
            item_.resize(item_.size() + shape.size);
        } else {
            put_count(0);
        }
    }

    void put(const BagShape& field, std::uint64_t number) {
        require_fit(field.kind == Kind::kPlain, field);
        put_padded(std::as_bytes(std::span(&number, 1)), field.size);
    }

    // Inline bytes are padded or cut to the field's width. A text is written whole after its
    // length, without a terminator; its maximum length is checked on decoding.
    void put(const BagShape& field, const std::string& text) {
        require_fit(field.kind == Kind::kPlain || field.kind == Kind::kText, field);
        if (field.kind == Kind::kText) put_count(text.size());
        put_padded(std::as_bytes(std::span(text)), field.kind == Kind::kText ? text.size() : field.size);
    }

    void put(const BagShape& field, const std::vector<std::uint32_t>& elements) {
        // The kind is tested first because only then is there sure to be an element shape to look
        // at.
        require_fit(field.kind == Kind::kCountedArray && field.parts.front().size == sizeof(std::uint32_t), field);
        put_count(elements.size());
        const auto bytes = std::as_bytes(std::span(elements));
        put_padded(bytes, bytes.size());
    }

    std::vector<std::uint8_t> finish() && { return std::move(item_); }

  private:
    static void require_fit(bool fits, const BagShape& field) {
        if (!fits) throw std::invalid_argument("wrong kind of value for bag field " + field.name);
    }

    void put_count(std::size_t count) { put_padded(std::as_bytes(std::span(&count, 1)), sizeof(std::uint32_t)); }

    // The resize adds zero bytes, which serve as padding when the value is short. In a two-byte
    // field the number 0x12345 becomes 45 23, and inline "a" becomes 61 00.
    void put_padded(std::span<const std::byte> bytes, std::size_t width) {
        item_.resize(item_.size() + width);
        const auto room = std::as_writable_bytes(std::span(item_).last(width));
        std::copy_n(bytes.begin(), std::min(bytes.size(), width), room.begin());
    }

    std::vector<std::uint8_t> item_;
};

}  // namespace

std::vector<std::uint8_t> encode_bag(const bag_descriptor& descriptor, const BagFields& fields) {
    const BagShape& record = bag_shape(descriptor);
    Encoder encoder(2 * record.size);  // room for the usual texts and arrays too
    std::size_t used = 0;
    for (const BagShape& field : record.parts) {
        if (const auto given = fields.find(field.name); given != fields.end()) {
            std::visit([&](const auto& value) { encoder.put(field, value); }, given->second);
            ++used;
        } else {
            encoder.put_empty(field);
        }
    }
    // Each match used up one given value, so a shortfall means that some name is not in the top
    // record: three given and two used throws.
    if (used != fields.size()) throw std::invalid_argument(std::string("no such field in bag ") + descriptor.name);
    return std::move(encoder).finish();
}

}  // namespace standin
