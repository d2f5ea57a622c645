// The interface statistics bags.
#include "bags/family.h"
#include "bags/opaque.h"

namespace ifip {

constexpr BagFamily kFamily{.library = "libstatsd_bags.so", .major_version = 5, .minor_version = 4};

// Name, top type, nested types. A placeholder is kOpaque<number, size, fields>.
#define STATISTICS_BAGS(BAG)                                                                                          \
    BAG(ifstatsbag_generic, kOpaque<2, 192, 37>)                                                                      \
    BAG(ifstatsbag_basic, kOpaque<3, 80, 16>)                                                                         \
    BAG(statsdbag_datarate, kOpaque<4, 80, 13>)                                                                       \
    BAG(ifstatsbag_proto, kOpaque<5, 88, 11>)                                                                         \
    BAG(statsbag_accounting, kOpaque<6, 32, 4>)                                                                       \
    BAG(statsbag_flow, kOpaque<7, 32, 4>)                                                                             \
    BAG(ifstatsbag_srp, kOpaque<12, 132, 5>, kOpaque<8, 36>, kOpaque<10, 28>)                                         \
    BAG(statsbag_ethernet_l1, kOpaque<21, 80, 11>, kOpaque<13, 16>, kOpaque<15, 24>, kOpaque<17, 8>, kOpaque<19, 12>) \
    BAG(statsbag_ethernet_l2, kOpaque<26, 472, 59>, kOpaque<22, 440>, kOpaque<24, 220>)

YMAP_BAG_FAMILY(bag_register_all_statsd_bags, STATISTICS_BAGS)

}  // namespace ifip
