#include "to_native/arp_holders.h"

#include <utility>

namespace ifip::to_native {
namespace {

// FNV-1a.
std::uint32_t hash_of(std::span<const std::byte> bytes) {
    constexpr std::uint32_t kOffsetBasis = 2166136261;
    constexpr std::uint32_t kPrime = 16777619;
    std::uint32_t hash = kOffsetBasis;
    for (const std::byte byte : bytes) hash = (hash ^ std::to_integer<std::uint32_t>(byte)) * kPrime;
    return hash;
}

}  // namespace

void ArpHolders::Row::give_to(Text name) { holder[name.view().copy(holder.data(), holder.size() - 1)] = '\0'; }

void ArpHolders::grow_to(std::uint32_t capacity) {
    capacity_ = capacity;
    link_all();
}

ArpHolders::Row* ArpHolders::find(Ipv4Address address) {
    Row* row = size_ != 0 ? row_at(bucket_of(address).by_address.first) : nullptr;
    while (row != nullptr && row->address != address) row = row_at(row->by_address.next);
    return row;
}

ArpHolders::Row& ArpHolders::add(Ipv4Address address, Text holder) {
    Row& row = rows()[size_++];
    row.address = address;
    row.give_to(holder);
    row.by_address.next = std::exchange(bucket_of(address).by_address.first, size_);
    return row;
}

void ArpHolders::note_device_added() {
    knows_device_ = true;
    link_all();
}

ArpHolders::Row& ArpHolders::bucket_of(Ipv4Address address) {
    return rows()[hash_of(std::as_bytes(std::span(&address, 1))) % capacity_];
}

ArpHolders::Row& ArpHolders::bucket_of(Text name) {
    return rows()[hash_of(std::as_bytes(std::span(name.view()))) % capacity_];
}

// From the last row to the first, so that each chain is in the order of the rows.
void ArpHolders::link_all() {
    for (Row& bucket : rows()) bucket.by_address.first = bucket.by_holder.first = 0;
    for (std::uint32_t number = size_; number != 0; --number) {
        Row& row = *row_at(number);
        row.by_address.next = std::exchange(bucket_of(row.address).by_address.first, number);
        if (!row.is_written) row.by_holder.next = std::exchange(bucket_of(row.holder.data()).by_holder.first, number);
    }
}

}  // namespace ifip::to_native
