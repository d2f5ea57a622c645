// The IPv6 neighbour discovery bags.
#include "bags/family.h"
#include "bags/opaque.h"

namespace ifip {

constexpr BagFamily kFamily{.library = "libipv6_nd_bags.so", .major_version = 2, .minor_version = 8};

// Name, top type, nested types. A placeholder is kOpaque<number, size, fields>.
#define IPV6_ND_BAGS(BAG)                                                                                   \
    BAG(ipv6_nd_neighbor_entry, kOpaque<2, 88, 14>, kOpaque<1, 8>)                                          \
    BAG(ipv6_nd_if_params, kOpaque<3, 84, 21>)                                                              \
    BAG(ipv6_nd_bl_node_entry, kOpaque<4, 56, 11>, kOpaque<1, 8>)                                           \
    BAG(ipv6_nd_addr, kOpaque<5, 56, 7>)                                                                    \
    BAG(ipv6_nd_gspnode, kOpaque<6, 8, 2>)                                                                  \
    BAG(ipv6_nd_if_entry, kOpaque<7, 256, 18>, BAG_TOP_TYPE(ipv6_nd_if_params), BAG_TOP_TYPE(ipv6_nd_addr), \
        BAG_TOP_TYPE(ipv6_nd_gspnode))                                                                      \
    BAG(ipv6_nd_neighbor_entry_summary, kOpaque<9, 56, 7>, kOpaque<8, 28>)                                  \
    BAG(ipv6_nd_vr_entry, kOpaque<10, 112, 9>, BAG_TOP_TYPE(ipv6_nd_addr))                                  \
    BAG(ipv6_nd_clear_params, kOpaque<11, 24, 2>)                                                           \
    BAG(ipv6_nd_prefixQ, kOpaque<12, 56, 7>)                                                                \
    BAG(ipv6_nd_ra_info, kOpaque<13, 96, 15>, kOpaque<1, 8>, BAG_TOP_TYPE(ipv6_nd_prefixQ))                 \
    BAG(ipv6_nd_slaac_intfs_info, kOpaque<14, 32, 3>, kOpaque<1, 8>, BAG_TOP_TYPE(ipv6_nd_prefixQ),         \
        BAG_TOP_TYPE(ipv6_nd_ra_info))                                                                      \
    BAG(ipv6_nd_dbg_ns, kOpaque<15, 16, 1>)                                                                 \
    BAG(ipv6_nd_dbg_ra, kOpaque<16, 1, 1>)                                                                  \
    BAG(ipv6_nd_dbg_na, kOpaque<17, 24, 3>)                                                                 \
    BAG(ipv6_nd_dbg_gl, kOpaque<18, 1, 1>)                                                                  \
    BAG(ipv6_nd_dbg_re, kOpaque<19, 16, 1>)                                                                 \
    BAG(ipv6_nd_dbg_packet, kOpaque<21, 104, 9>, kOpaque<1, 8>, BAG_TOP_TYPE(ipv6_nd_dbg_ns),               \
        BAG_TOP_TYPE(ipv6_nd_dbg_ra), BAG_TOP_TYPE(ipv6_nd_dbg_na), BAG_TOP_TYPE(ipv6_nd_dbg_gl),           \
        BAG_TOP_TYPE(ipv6_nd_dbg_re), kOpaque<20, 32>)

YMAP_BAG_FAMILY(bag_register_all_ipv6_nd_bags, IPV6_ND_BAGS)

}  // namespace ifip
