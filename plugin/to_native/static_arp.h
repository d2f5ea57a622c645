// Keeps the neighbours of one subinterface from touching another's static ARP entry.
#pragma once

#include "to_native/call.h"

namespace ifip::to_native {

// For the rule of a `neighbor` entry in an edit. Returns YFW_MAP_SKIP_ENTRY when the entry would take something
// from another interface.
werrno claim_arp_entry(Call& call, const FullName& full_name);

// The entry writes the neighbour without its link-layer address, whose rule otherwise names the interface.
bool names_bare_neighbor(const Node& entry);

// Writes an entry, with the node's operation, for each that the interface had and that has not moved since.
werrno delete_arp_entries(Call& call, const char* internal_name);

}  // namespace ifip::to_native
