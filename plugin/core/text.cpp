#include "core/text.h"

#include "platform/bounded_strings.h"

namespace ifip {

TextCopy::TextCopy(const char* text, std::size_t length) {
    const std::string_view kept = std::string_view(text).substr(0, length);
    if (kept.size() < inline_.size()) {
        text_ = inline_.data();
        kept.copy(text_, kept.size());
    } else {
        text_ = yfw_strdup(text, kMemoryOwner);
    }
    if (text_ != nullptr) text_[kept.size()] = '\0';
}

TextCopy::~TextCopy() {
    if (text_ != inline_.data()) dov_named_free(text_);
}

// Not toupper: the result must not depend on the host's locale.
void make_upper_case(char* text) {
    for (; *text != '\0'; ++text) {
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
    }
}

}  // namespace ifip
