#pragma once

#include <cstdint>
#include <random>

#include "round_trip/reference.h"
#include "standin/data/node.h"

namespace test {

// Random edits of every supported leaf and of every node above one, on two interfaces of two subinterfaces each.
// No request names a node twice, and no value is one that the plug-in refuses. The other restrictions are noted
// where they are made.
//
// A seed gives the same requests everywhere: the standard fixes the output of mt19937, but not that of its
// distributions or of std::shuffle, so neither is used.
class RandomRequests {
  public:
    explicit RandomRequests(std::uint32_t seed) : engine_(seed) {}

    // A whole `interfaces`.
    Element next();

  private:
    Element draw(const standin::Node& choices, std::size_t level);
    void draw_children(Element& parent, const standin::Node& choices, std::size_t level);
    void write_each_ipv4_neighbor_once(Element& request);
    Operation draw_operation();
    std::string draw_value(std::string_view alternatives);

    std::size_t below(std::size_t bound) { return engine_() % bound; }
    bool chance(std::size_t percent);

    std::mt19937 engine_;
    std::size_t percent_named_ = 0;
    std::size_t percent_not_merged_ = 0;
    std::size_t merged_levels_ = 0;
};

}  // namespace test
