// Which interface holds each static ARP entry. The native list is keyed by address alone, so the same key on two
// subinterfaces is one entry, and a rule must know whose it is before it touches it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/interface_name.h"
#include "core/ipv4.h"

namespace ifip::to_native {

// A hash table by address and by interface, so that a request costs the same per neighbour however many there are.
// Its rows lie right behind it, because the host frees a record as one block. Zeroed, it is empty. Names are internal.
class ArpHolders {
  public:
    struct Row {
        Ipv4Address address;
        std::array<char, kInterfaceNameSize + 1> holder;  // a name that is cut to fit equals none that a request has
        bool is_written;                                  // by this request

        // Row numbers count from 1, and 0 ends a chain. Each row is also the place of two chains' beginnings.
        struct Chain {
            std::uint32_t first;
            std::uint32_t next;
        } by_address, by_holder;

        bool is_held_by(Text name) const { return name == holder.data(); }
        // An entry that names no interface is nobody's.
        bool is_held_by_another(Text name) const { return holder.front() != '\0' && !is_held_by(name); }
        void give_to(Text name);
    };

    std::uint32_t capacity() const { return capacity_; }
    bool is_full() const { return size_ == capacity_; }
    // For when the block has been given room for that many rows.
    void grow_to(std::uint32_t capacity);

    Row* find(Ipv4Address address);
    // For an address that has no row yet, in a table that is not full.
    Row& add(Ipv4Address address, Text holder);

    // The device's entries are added once, when a rule first needs them.
    bool knows_device() const { return knows_device_; }
    void note_device_added();

    // The addresses that the interface had before the request, in their order, less those that it has written.
    template <typename Visit>
    werrno for_each_old_address(Text name, Visit visit) {
        if (size_ == 0) return 0;
        for (Row* row = row_at(bucket_of(name).by_holder.first); row != nullptr; row = row_at(row->by_holder.next)) {
            if (row->is_written || !row->is_held_by(name)) continue;
            if (const werrno failure = visit(row->address)) return failure;
        }
        return 0;
    }

  private:
    std::span<Row> rows() { return {reinterpret_cast<Row*>(this + 1), capacity_}; }
    Row* row_at(std::uint32_t number) { return number != 0 ? &rows()[number - 1] : nullptr; }
    Row& bucket_of(Ipv4Address address);
    Row& bucket_of(Text name);
    void link_all();

    alignas(Row) std::uint32_t capacity_;
    std::uint32_t size_;
    bool knows_device_;
};

}  // namespace ifip::to_native
