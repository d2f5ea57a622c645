#pragma once

#include "standin/data/node.h"

namespace standin {

// Cuts OpenConfig data down to what a subtree filter selects (RFC 6241, 6), and to the keys that lead there.
// `data` is the reply's envelope and `filter` the filter's `interfaces`.
void apply_filter(Node& data, const Node& filter);

}  // namespace standin
