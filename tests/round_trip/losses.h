// Where a round trip departs from RFC 6241, because the native models cannot say all that OpenConfig can.
// Each departure is one that docs/mapping.md tells operators of, and none loses what the request itself writes.
#pragma once

#include <map>

#include "round_trip/reference.h"

namespace test {

// The request's `neighbor` entries, by their address.
using NeighborEntries = std::map<std::string, std::vector<Element*>>;
NeighborEntries written_ipv4_neighbors(Element& request);

// Edits the `interfaces` inside `data` as the RFC says, but for the known losses. In `data`, the `vrrp` of a family
// lies beside its `addresses`, and the first IPv4 address is the primary.
void edit_with_losses(Element& data, Element request);

// What a read shows: the groups lie under the first address.
Element as_reported(Element data);

}  // namespace test
