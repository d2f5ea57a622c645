// The plug-in's working records live in slots of the host's context. The host frees what is left in them when
// the request ends, so they come from calloc and have no destructor.
#pragma once

#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace ifip {

inline void release_record(void*& slot) {
    std::free(slot);
    slot = nullptr;
}

// Zeroes the slot's record, and allocates it only if the slot has none. Null when memory has run out.
template <typename Record>
Record* renew_record(void*& slot) {
    static_assert(std::is_trivial_v<Record>);
    if (slot != nullptr) return new (slot) Record{};
    slot = std::calloc(1, sizeof(Record));
    return static_cast<Record*>(slot);
}

// Moves the slot's record into a larger block, of which the rest is zero. It stays when memory has run out.
inline bool grow_record(void*& slot, std::size_t old_size, std::size_t new_size) {
    void* const larger = std::calloc(1, new_size);
    if (larger == nullptr) return false;
    std::memcpy(larger, slot, old_size);
    std::free(std::exchange(slot, larger));
    return true;
}

}  // namespace ifip
