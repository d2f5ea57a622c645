#pragma once

#include "to_native/call.h"

namespace ifip::to_native {

// Removes the subinterface's virtual routers of one family.
werrno remove_vrrp_groups(Call& call, const Family& family);

}  // namespace ifip::to_native
