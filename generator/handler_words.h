// The handlers that a model file can name.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "generator/model.h"

namespace generator {

enum class Argument { none, rule, target, config_target };

struct HandlerWord {
    std::string_view word;
    Argument argument;
    std::optional<Direction> direction;  // none: both
    std::optional<Kind> kind;            // none: any; `leaf` includes leaf-lists
};

inline constexpr auto kHandlerWords = std::to_array<HandlerWord>({
    {"rule", Argument::none, {}, {}},
    {"pass", Argument::none, {}, {}},
    {"no-op", Argument::none, {}, {}},
    {"delegate", Argument::none, {}, Kind::leaf},
    {"calls", Argument::rule, {}, Kind::leaf},
    {"config-leaf", Argument::target, {}, Kind::leaf},
    {"state-leaf", Argument::target, {}, Kind::leaf},
    {"list-entry", Argument::target, {}, Kind::list},
    {"refuse", Argument::none, Direction::to_native, Kind::leaf},
    {"whole-state-leaf", Argument::target, Direction::to_native, Kind::leaf},
    {"key-leaf", Argument::target, Direction::to_native, Kind::leaf},
    {"private-state-leaf", Argument::target, Direction::to_native, Kind::leaf},
    {"config-and-state", Argument::config_target, Direction::to_openconfig, Kind::leaf},
    {"config-and-state-list", Argument::config_target, Direction::to_openconfig, Kind::leaf},
    {"empty-container", Argument::target, Direction::to_openconfig, Kind::container},
});

inline constexpr std::string_view kConfigStep = "/config/";

// Leaves and leaf-lists share their handlers.
inline Kind handler_kind(Kind kind) { return kind == Kind::leaf_list ? Kind::leaf : kind; }

inline const HandlerWord* find_handler_word(std::string_view word) {
    const auto* const found = std::ranges::find(kHandlerWords, word, &HandlerWord::word);
    return found != kHandlerWords.end() ? found : nullptr;
}

}  // namespace generator
