#pragma once

#include <cstdint>

#include "core/export.h"
#include "core/tree.h"

// The netmask for a prefix-length leaf, as netmask_text gives it. Null unless the leaf holds a number.
YMAP_EXPORT const char* oc_plat_to_zq_inv_name_conv_prefixlength(yfw_map_ctx ctx, const ifip::Node* node);

namespace ifip::to_native {

// The text lasts until the next address is converted.
const char* netmask_text(std::uint32_t prefix_length);

}  // namespace ifip::to_native
