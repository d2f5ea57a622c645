// Pieces of the C++ that the generator writes.
#pragma once

#include <string>
#include <vector>

#include "generator/model.h"
#include "generator/names.h"

namespace generator {

enum class Binding { strong, weak };

std::string literal(const std::string& text);
std::string literal_array(const std::string& name, const std::vector<std::string>& texts);
std::string namespace_of(const std::string& module);

// Exported functions with a handler's signature. Containers have one of their own.
std::string declaration(const std::string& name, Kind kind = Kind::leaf);
std::string alias(const std::string& name, const std::string& original, Kind kind);
std::string function(Binding binding, const std::string& name, const std::string& body, Kind kind = Kind::leaf);
std::string framed_call(const std::string& body_function);

// The definition of a handler, or its declaration when it is written by hand.
std::string handler_text(Binding binding, const NodeNames& names, const Handler& handler, Kind kind);

}  // namespace generator
