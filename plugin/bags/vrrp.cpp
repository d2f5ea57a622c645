// The VRRP bags.
#include <cstdint>
#include <iterator>

#include "bags/family.h"
#include "bags/vrrp_summary.h"
#include "bags/vrrp_types.h"

namespace ifip {

constexpr BagFamily kFamily{.library = "libvrrp_bags.so", .major_version = 2, .minor_version = 7};

// Name, top type, nested types.
#define VRRP_BAGS(BAG)                                                                           \
    BAG(vrrp_trackitem_info, kTrackedItem)                                                       \
    BAG(vrrp_vrouter_info, kVirtualRouter, kIpv6Address, kTimestamp, kStateChange, kTrackedItem) \
    BAG(vrrp_interface_info, kInterface)                                                         \
    BAG(vrrp_mgo_info, kMgoSession, kSlave)                                                      \
    BAG(vrrp_summary_info, kSummary)

YMAP_BAG_FAMILY(bag_register_all_vrrp_bags, VRRP_BAGS)

// This family alone also publishes its descriptors' contents as plain data.

#define BAG_NAME(bag, ...) bag##_bag.name,
#define EXPORT_FORMAT_AND_VERSION(bag, ...)                                                \
    YMAP_EXPORT constexpr const char* bag_bytecode_##bag = bag##_bag.long_format;          \
    YMAP_EXPORT constexpr std::uint32_t bag_major_version_##bag = bag##_bag.major_version; \
    YMAP_EXPORT constexpr std::uint32_t bag_minor_version_##bag = bag##_bag.minor_version;

YMAP_EXPORT constexpr const char* bag_filename = "vrrp";
YMAP_EXPORT constexpr const char* bag_vrrp_bags[] = {VRRP_BAGS(BAG_NAME)};
YMAP_EXPORT constexpr std::uint32_t bag_vrrp_bag_count = std::size(bag_vrrp_bags);
VRRP_BAGS(EXPORT_FORMAT_AND_VERSION)

}  // namespace ifip
