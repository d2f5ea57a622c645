/*
 * Converts an item's packed bytes into a C record and later releases what that record holds, with
 * the same shape tree steering both directions. bag_decode zeroes the record and lets a Decoder
 * fill it front to back; bag_free_indirections frees the blocks and clears their pointers. Both
 * adjust one shared count of open records. A record must be released before it is decoded into
 * again, because the zeroing would lose its blocks.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <stdexcept>

#include "standin/bags/bags.h"
#include "standin/bags/shape.h"
#include "standin/probe.h"

namespace standin {
namespace {

using Kind = BagShape::Kind;

// Counts records, not blocks: a decode that allocates five blocks adds one, and a decode that
// allocates none adds nothing.
std::size_t open_records = 0;

template <typename Value>
Value load(const std::byte* place) {
    Value value;
    std::memcpy(&value, place, sizeof value);
    return value;
}

template <typename Value>
void store(std::byte* place, const Value& value) {
    std::memcpy(place, &value, sizeof value);
}

// What a text, an array or a pointer leads to.
CountedArray load_target(const BagShape& shape, const std::byte* place) {
    if (shape.kind == Kind::kCountedArray) return load<CountedArray>(place);
    // A text yields count 0 even when it is set, so release() frees its block without looking for
    // an element shape.
    auto* const target = load<std::byte*>(place);
    return {shape.kind == Kind::kPointer && target ? 1U : 0U, target};
}

// Leaves null pointers behind, so that a second release is harmless. Tells whether there was anything to release.
bool release(const BagShape& shape, std::byte* place) {
    if (shape.kind == Kind::kPlain) return false;
    if (shape.kind == Kind::kRecord) {
        bool released = false;
        // The |= does not short-circuit, so fields after the first one that held memory are
        // released too.
        for (const BagShape& field : shape.parts) released |= release(field, place + field.offset);
        return released;
    }
    const auto [count, elements] = load_target(shape, place);
    // Elements go before their block, since the pointers to any nested blocks are stored inside
    // it.
    for (std::size_t i = 0; i < count; ++i) release(shape.parts.front(), elements + i * shape.parts.front().size);
    const bool held_memory = elements != nullptr;
    delete[] elements;
    std::memset(place, 0, shape.size);
    return held_memory;
}

// Fills a zeroed record. Each block is linked in before it is filled, so release() can undo a decode at any point.
class Decoder {
  public:
    explicit Decoder(std::span<const std::byte> item) : rest_(item) {}

    // False means that the item ran out or broke a limit. What was filled so far stays in place
    // for the caller to release.
    bool read(const BagShape& shape, std::byte* place) {
        switch (shape.kind) {
            case Kind::kPlain: return read_bytes(place, shape.size);
            case Kind::kText: return read_text(shape, place);
            case Kind::kRecord: return read_fields(shape, place);
            case Kind::kCountedArray:
            case Kind::kPointer: return read_elements(shape, place);
        }
        return false;
    }

    bool at_end() const { return rest_.empty(); }
    bool has_allocated() const { return has_allocated_; }

  private:
    bool read_bytes(void* place, std::size_t size) {
        if (size > rest_.size()) return false;
        std::copy_n(rest_.begin(), size, static_cast<std::byte*>(place));
        rest_ = rest_.subspan(size);
        return true;
    }

    // Whatever is counted takes at least a byte, which keeps a false count from claiming gigabytes.
    bool read_count(std::uint32_t& count) { return read_bytes(&count, sizeof count) && count <= rest_.size(); }

    // The length must fit both the rest of the item and the field's limit. The block has one more
    // byte, left zero as the terminator: length 3 allocates 4 bytes. An empty text therefore still
    // gets a block, unlike an empty array, which stays null.
    bool read_text(const BagShape& shape, std::byte* place) {
        std::uint32_t length = 0;
        if (!read_count(length) || length > shape.max_length) return false;
        std::byte* const text = allocate(std::size_t{length} + 1);
        store(place, text);
        return read_bytes(text, length);
    }

    bool read_fields(const BagShape& record, std::byte* place) {
        return std::ranges::all_of(record.parts,
                                   [&](const BagShape& field) { return read(field, place + field.offset); });
    }

    bool read_elements(const BagShape& shape, std::byte* place) {
        std::uint32_t count = 0;
        if (!read_count(count) || (shape.kind == Kind::kPointer && count > 1)) return false;
        if (count == 0) return true;

        const BagShape& element = shape.parts.front();
        // Sized by the element's layout in memory, which can differ from its size in the item.
        // Three 32-bit numbers take 16 bytes of the item, 4 for the count and 12 for the elements,
        // and a block of 12 bytes here.
        std::byte* const elements = allocate(count * element.size);
        if (shape.kind == Kind::kPointer) {
            store(place, elements);
        } else {
            store(place, CountedArray{count, elements});
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!read(element, elements + i * element.size)) return false;
        }
        return true;
    }

    std::byte* allocate(std::size_t size) {
        has_allocated_ = true;
        return new std::byte[size]{};
    }

    std::span<const std::byte> rest_;
    bool has_allocated_ = false;
};

werrno decode(std::span<const std::byte> item, const BagShape& shape, std::byte* record) {
    std::memset(record, 0, shape.size);
    Decoder decoder(item);
    // Bytes left over after the last field make the item as invalid as missing ones. On failure
    // the pointers are null again and the open count is unchanged, though plain fields may keep
    // what was read.
    if (!decoder.read(shape, record) || !decoder.at_end()) {
        release(shape, record);
        return EBADMSG;
    }
    if (decoder.has_allocated()) ++open_records;
    return 0;
}

}  // namespace

std::size_t open_bag_records() { return open_records; }

}  // namespace standin

werrno bag_decode(const void* data, uint32_t length, void* record, const bag_descriptor* descriptor) {
    // An intercepted call returns before the record is touched, so it is not even zeroed.
    if (const werrno failure = standin::intercept("bag_decode", descriptor->name)) return failure;
    try {
        return standin::decode({static_cast<const std::byte*>(data), length}, standin::bag_shape(*descriptor),
                               static_cast<std::byte*>(record));
    } catch (const std::invalid_argument&) {
        return EINVAL;
    }
}

void bag_free_indirections(void* record, const bag_descriptor* descriptor) {
    standin::observe("bag_free_indirections", descriptor->name);
    // The count drops only if a pointer was still set, so releasing a record twice lowers it once.
    if (standin::release(standin::bag_shape(*descriptor), static_cast<std::byte*>(record))) --standin::open_records;
}
