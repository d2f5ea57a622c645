// The fuzzer's bytes, read as a series of choices. Once they run out, every choice is the first, or "no".
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <iterator>
#include <string>

namespace fuzz {

class Choices {
  public:
    Choices(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    std::size_t below(std::size_t limit) { return bytes_.ConsumeIntegralInRange<std::size_t>(0, limit - 1); }
    bool one_in(std::size_t cases) { return below(cases) == cases - 1; }
    std::string bytes(std::size_t most) { return bytes_.ConsumeBytesAsString(most); }

    template <typename Range>
    const auto& among(const Range& range) {
        return std::data(range)[below(std::size(range))];
    }

  private:
    FuzzedDataProvider bytes_;
};

}  // namespace fuzz
