// A bag's format text, parsed into the tree that the encoder and the decoder walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/bag.h"

namespace standin {

// How a(t) lies in a decoded record.
struct CountedArray {
    std::uint32_t count;
    std::byte* elements;
};

struct BagShape {
    enum class Kind {
        kPlain,  // a number, or bytes held inline
        kText,
        kRecord,  // also an inline array, whose elements are fields without names
        kCountedArray,
        kPointer,
    };

    Kind kind;
    std::size_t size;
    std::size_t alignment;
    std::vector<BagShape> parts = {};  // a record's fields, or the one type that is pointed at
    std::size_t max_length = std::numeric_limits<std::uint32_t>::max();  // of a text
    std::string name = {};                                               // as a field
    std::size_t offset = 0;                                              // as a field
};

// Throws std::invalid_argument when the format is malformed or the descriptor's layout disagrees with it.
BagShape parse_bag_shape(const bag_descriptor& descriptor);

// The same, parsed once for each format.
const BagShape& bag_shape(const bag_descriptor& descriptor);

}  // namespace standin
