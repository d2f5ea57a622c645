// Registration of descriptors, and look-ups in their string tables.
#include <algorithm>
#include <cerrno>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "standin/bags/bags.h"
#include "standin/bags/shape.h"
#include "standin/probe.h"

namespace {

// Names wait here from bag_register_start until bag_register_end moves them to the registered
// list, so an aborted family never shows up there.
std::vector<std::string> family_in_progress;
std::vector<std::string> registered;

// Wraps modulo 2^32 and is then read as signed, so large hashes become negative ids. "ab" gives 97
// * 33 + 98 = 3299.
std::int32_t string_id(std::string_view key) {
    constexpr std::uint32_t kMultiplier = 33;
    std::uint32_t hash = 0;
    for (const char letter : key) hash = hash * kMultiplier + static_cast<unsigned char>(letter);
    return static_cast<std::int32_t>(hash);
}

}  // namespace

std::vector<std::string> standin::take_registered_bags() { return std::exchange(registered, {}); }

werrno bag_register_start() {
    if (const werrno failure = standin::intercept("bag_register_start")) return failure;
    family_in_progress.clear();
    return 0;
}

werrno bag_register(const bag_descriptor* descriptor) {
    if (const werrno failure = standin::intercept("bag_register", descriptor->name)) return failure;
    try {
        // Called for its check alone: a format that does not parse throws, and the name is not
        // added. Names accepted earlier stay pending.
        standin::parse_bag_shape(*descriptor);
    } catch (const std::invalid_argument&) {
        return EINVAL;
    }
    family_in_progress.emplace_back(descriptor->name);
    return 0;
}

werrno bag_register_end() {
    if (const werrno failure = standin::intercept("bag_register_end")) return failure;
    registered.insert(registered.end(), family_in_progress.begin(), family_in_progress.end());
    family_in_progress.clear();
    return 0;
}

void bag_register_abort() {
    standin::observe("bag_register_abort");
    family_in_progress.clear();
}

const char* bag_fetch_string(const char* key, const bag_string_row* table, uint32_t row_count) {
    standin::observe("bag_fetch_string", key);
    const std::span rows(table, row_count);
    const std::int32_t id = string_id(key);
    // The rows must be in ascending order of signed id for the binary search. Different keys can
    // share an id, as "ab" and "bA" do with 3299, so the loop compares the full key in each row of
    // that id.
    for (auto row = std::ranges::lower_bound(rows, id, {}, &bag_string_row::id); row != rows.end() && row->id == id;
         ++row) {
        if (std::string_view(row->key) == key) return row->text;
    }
    return nullptr;
}
