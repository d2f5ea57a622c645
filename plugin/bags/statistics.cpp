// The interface statistics bags.
#include "bags/family.h"

namespace ifip {

constexpr BagFamily kFamily{.library = "libstatsd_bags.so", .major_version = 5, .minor_version = 4};

// Name, top type, nested types. A type that is never decoded here is just {number, size}.
#define STATISTICS_BAGS(BAG)                                                   \
    BAG(ifstatsbag_generic, {2, 192})                                          \
    BAG(ifstatsbag_basic, {3, 80})                                             \
    BAG(statsdbag_datarate, {4, 80})                                           \
    BAG(ifstatsbag_proto, {5, 88})                                             \
    BAG(statsbag_accounting, {6, 32})                                          \
    BAG(statsbag_flow, {7, 32})                                                \
    BAG(ifstatsbag_srp, {12, 132}, {8, 36}, {10, 28})                          \
    BAG(statsbag_ethernet_l1, {21, 80}, {13, 16}, {15, 24}, {17, 8}, {19, 12}) \
    BAG(statsbag_ethernet_l2, {26, 472}, {22, 440}, {24, 220})

YMAP_BAG_FAMILY(bag_register_all_statsd_bags, STATISTICS_BAGS)

}  // namespace ifip
