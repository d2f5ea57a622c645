// Texts as the framework hands them over, and the strict reading of numbers in them.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace ifip {

// The owner label of the framework memory that the plug-in takes.
inline constexpr const char* kMemoryOwner = "YFW MAP";

// A borrowed C string that may be absent. An absent text equals nothing.
class Text {
  public:
    constexpr Text() = default;
    constexpr Text(const char* text) : text_(text) {}  // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return text_ != nullptr; }
    bool operator==(std::string_view other) const { return text_ != nullptr && other == text_; }
    bool is_blank() const { return text_ == nullptr || *text_ == '\0'; }

    const char* get() const { return text_; }
    const char* or_empty() const { return text_ != nullptr ? text_ : ""; }
    std::string_view view() const { return or_empty(); }

  private:
    const char* text_ = nullptr;
};

// A writable copy of a text of any length. Only one far longer than any real name takes memory.
class TextCopy {
  public:
    // Keeps at most the first `length` characters.
    explicit TextCopy(const char* text, std::size_t length = std::string_view::npos);
    TextCopy(const TextCopy&) = delete;
    TextCopy& operator=(const TextCopy&) = delete;
    ~TextCopy();

    // Null when memory has run out.
    char* get() const { return text_; }

  private:
    static constexpr std::size_t kInlineSize = 128;

    std::array<char, kInlineSize> inline_;
    char* text_;
};

class DecimalText {
  public:
    explicit DecimalText(std::uint64_t number) { std::to_chars(digits_.data(), &digits_.back(), number); }
    const char* get() const { return digits_.data(); }

  private:
    std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 2> digits_{};
};

// Takes leading blanks and a '+', and nothing else but a decimal number that fits.
template <std::integral Number = std::uint32_t>
std::optional<Number> parse_number(Text text) {
    std::string_view digits = text.view();
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t\n\v\f\r"), digits.size()));
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    Number number{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

void make_upper_case(char* text);

}  // namespace ifip
