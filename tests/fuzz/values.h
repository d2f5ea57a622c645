// Texts for leaves: mostly ones that the example devices know or the rules look for, sometimes anything at all.
#pragma once

#include <string>
#include <string_view>

#include "fuzz/choices.h"

namespace fuzz {

enum class Family { ipv4, ipv6 };

std::string choose_value(Choices& choices, std::string_view tag, Family family = Family::ipv4);
std::string choose_odd_text(Choices& choices);

}  // namespace fuzz
