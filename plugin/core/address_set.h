#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace ifip {

// The most virtual addresses that one request, or one router, can hold besides its primary.
inline constexpr std::size_t kMostVirtualAddresses = 255;

// IPv4 addresses in the order of their arrival, each once. It is trivial, so that a working record can hold it;
// zeroed, it is empty.
class AddressSet {
  public:
    const std::uint32_t* begin() const { return addresses_.data(); }
    const std::uint32_t* end() const { return begin() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool contains(std::uint32_t address) const { return std::find(begin(), end(), address) != end(); }

    // A full set stays as it is.
    void insert(std::uint32_t address) {
        if (size_ < addresses_.size() && !contains(address)) addresses_[size_++] = address;
    }

    void erase(std::uint32_t address) {
        size_ = static_cast<std::size_t>(std::remove(addresses_.data(), addresses_.data() + size_, address) - begin());
    }

    template <typename Less>
    void sort(Less less) {
        std::sort(addresses_.data(), addresses_.data() + size_, less);
    }

  private:
    std::array<std::uint32_t, kMostVirtualAddresses> addresses_;
    std::size_t size_;
};

// The virtual addresses that an IPv4 virtual router has.
struct VirtualAddresses {
    bool has_primary;
    std::uint32_t primary;
    AddressSet secondaries;

    bool contains(std::uint32_t address) const {
        return (has_primary && address == primary) || secondaries.contains(address);
    }
};

}  // namespace ifip
