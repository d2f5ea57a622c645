// The first reading of a model file: its lines as words, nested by their indentation.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace generator {

class ModelError : public std::runtime_error {
  public:
    ModelError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

struct Line {
    int number = 0;
    std::vector<std::string> words;  // never empty; a bracket is a word of its own
    std::vector<Line> children;
};

std::vector<Line> read_outline(std::istream& text);

}  // namespace generator
