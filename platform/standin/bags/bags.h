// The host's side of the bag library: making items, and seeing what a plug-in has done with the library.
//
// An item is its fields in format order, without padding. Numbers and inline bytes appear as they do in the
// record; a text, an array or a pointer is a 32-bit count and then that many bytes or elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/bag.h"

namespace standin {

// A number (an IPv4 address as the record holds it), a text or inline bytes, or an array of 32-bit elements.
using BagValue = std::variant<std::uint64_t, std::string, std::vector<std::uint32_t>>;
using BagFields = std::map<std::string, BagValue, std::less<>>;

// Absent fields are zero or empty, and numbers and inline bytes are cut to their field's width.
// Throws std::invalid_argument for a name that the top record lacks or a value of the wrong kind.
std::vector<std::uint8_t> encode_bag(const bag_descriptor& descriptor, const BagFields& fields);

// How many decoded records still hold memory that bag_free_indirections must release.
std::size_t open_bag_records();

// The names of the bags of the families registered since the last call, in order.
std::vector<std::string> take_registered_bags();

}  // namespace standin
