// The ARP bags.
#include "bags/family.h"
#include "bags/opaque.h"
#include "bags/records.h"

namespace ifip {

constexpr BagFamily kFamily{.library = "libarp_gmp_edm_bags.so", .major_version = 0, .minor_version = 3};

constexpr BagField kArpEntryFields[] = {
    BAG_FIELD(arp_gmp_config_entry, IPAddress, "N"),
    BAG_FIELD(arp_gmp_config_entry, HardwareAddress, "6x%m"),
    BAG_FIELD(arp_gmp_config_entry, EncapsulationType, "[arp_gmp_bag_encap]e"),
    BAG_FIELD(arp_gmp_config_entry, EntryType, "[arp_gmp_bag_entry_type]e"),
    BAG_FIELD(arp_gmp_config_entry, InterfaceName, "Ps"),
};
constexpr BagType kArpEntry{2, sizeof(arp_gmp_config_entry), kArpEntryFields};

// Name, top type, nested types. A placeholder is kOpaque<number, size, fields>.
#define ARP_BAGS(BAG)                           \
    BAG(arp_gmp_vrf_entry, kOpaque<1, 24, 5>)   \
    BAG(arp_gmp_config_entry, kArpEntry)        \
    BAG(arp_gmp_route_entry, kOpaque<3, 32, 4>) \
    BAG(arp_gmp_intf_entry, kOpaque<4, 40, 3>, kArpEntry)

YMAP_BAG_FAMILY(bag_register_all_arp_gmp_edm_bags, ARP_BAGS)

}  // namespace ifip
