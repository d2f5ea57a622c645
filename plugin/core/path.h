#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

#include "platform/namespaces.h"

namespace ifip {

// A schema path and its namespace. Paths are put together from literals alone, and take no memory.
class Path {
  public:
    constexpr Path(const char* name_space, std::string_view text) : name_space_(name_space) { append(text); }

    constexpr Path operator/(std::string_view steps) const {
        Path longer = *this;
        longer.append("/");
        longer.append(steps);
        return longer;
    }

    // The same path, for a node that another module adds there.
    constexpr Path in(const char* name_space) const { return {name_space, view()}; }

    // What is left of the path below one of its ancestors.
    constexpr const char* below(const Path& ancestor) const { return &text_[ancestor.length_]; }

    constexpr const char* name_space() const { return name_space_; }
    constexpr const char* get() const { return text_.data(); }
    constexpr std::string_view view() const { return {text_.data(), length_}; }

  private:
    static constexpr std::size_t kCapacity = 144;

    constexpr void append(std::string_view text) {
        assert(length_ + text.size() < kCapacity);
        std::copy(text.begin(), text.end(), &text_[length_]);
        length_ += text.size();
    }

    const char* name_space_;
    std::size_t length_ = 0;
    std::array<char, kCapacity> text_{};
};

}  // namespace ifip
