#pragma once

#include <string>

#include "generator/model.h"

namespace generator {

// The source file of a module: its exported handlers, its node tables, and its exported roots and entries.
std::string emit_module(const Model& model);

}  // namespace generator
