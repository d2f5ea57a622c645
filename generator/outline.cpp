#include "generator/outline.h"

#include <iterator>
#include <sstream>

namespace generator {
namespace {

constexpr std::size_t kIndentWidth = 2;

std::vector<std::string> split_words(const std::string& text) {
    std::string spaced;
    for (const char character : text) {
        const bool is_bracket = character == '[' || character == ']';
        spaced += is_bracket ? std::string{' ', character, ' '} : std::string{character};
    }
    std::istringstream stream(spaced);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<Line>& siblings_at(std::vector<Line>& top, std::size_t indent, int number) {
    if (indent % kIndentWidth != 0) throw ModelError(number, "a level is indented by two blanks");
    std::vector<Line>* siblings = &top;
    for (std::size_t depth = 0; depth < indent / kIndentWidth; ++depth) {
        if (siblings->empty()) throw ModelError(number, "the line is indented too far");
        siblings = &siblings->back().children;
    }
    return *siblings;
}

}  // namespace

std::vector<Line> read_outline(std::istream& text) {
    std::vector<Line> top;
    std::string content;
    for (int number = 1; std::getline(text, content); ++number) {
        content = content.substr(0, content.find('#'));
        if (content.find('\t') != std::string::npos) throw ModelError(number, "a tab stands where blanks belong");
        std::vector<std::string> words = split_words(content);
        if (words.empty()) continue;
        siblings_at(top, content.find_first_not_of(' '), number).push_back({number, std::move(words), {}});
    }
    return top;
}

}  // namespace generator
