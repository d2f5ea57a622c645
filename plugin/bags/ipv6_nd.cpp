// The IPv6 neighbour discovery bags.
#include "bags/family.h"

namespace ifip {

constexpr BagFamily kFamily{.library = "libipv6_nd_bags.so", .major_version = 2, .minor_version = 8};

// Name, top type, nested types. A type that is never decoded here is just {number, size}.
#define IPV6_ND_BAGS(BAG)                                               \
    BAG(ipv6_nd_neighbor_entry, {2, 88}, {1, 8})                        \
    BAG(ipv6_nd_if_params, {3, 84})                                     \
    BAG(ipv6_nd_bl_node_entry, {4, 56}, {1, 8})                         \
    BAG(ipv6_nd_addr, {5, 56})                                          \
    BAG(ipv6_nd_gspnode, {6, 8})                                        \
    BAG(ipv6_nd_if_entry, {7, 256}, {3, 84}, {5, 56}, {6, 8})           \
    BAG(ipv6_nd_neighbor_entry_summary, {9, 56}, {8, 28})               \
    BAG(ipv6_nd_vr_entry, {10, 112}, {5, 56})                           \
    BAG(ipv6_nd_clear_params, {11, 24})                                 \
    BAG(ipv6_nd_prefixQ, {12, 56})                                      \
    BAG(ipv6_nd_ra_info, {13, 96}, {1, 8}, {12, 56})                    \
    BAG(ipv6_nd_slaac_intfs_info, {14, 32}, {1, 8}, {12, 56}, {13, 96}) \
    BAG(ipv6_nd_dbg_ns, {15, 16})                                       \
    BAG(ipv6_nd_dbg_ra, {16, 1})                                        \
    BAG(ipv6_nd_dbg_na, {17, 24})                                       \
    BAG(ipv6_nd_dbg_gl, {18, 1})                                        \
    BAG(ipv6_nd_dbg_re, {19, 16})                                       \
    BAG(ipv6_nd_dbg_packet, {21, 104}, {1, 8}, {15, 16}, {16, 1}, {17, 24}, {18, 1}, {19, 16}, {20, 32})

YMAP_BAG_FAMILY(bag_register_all_ipv6_nd_bags, IPV6_ND_BAGS)

}  // namespace ifip
