// The handlers that model files name, and that rules build on. models/README.md says what each is for.
#pragma once

#include "to_openconfig/call.h"

namespace ifip::to_openconfig {

werrno config_leaf(Call& call, const Path& leaf);
werrno state_leaf(Call& call, const Path& leaf);
werrno config_and_state(Call& call, const Path& parent, const char* leaf);
werrno config_and_state_list(Call& call, const Path& parent, const char* leaf_list);
werrno list_entry(Call& call, const Path& list);
werrno empty_container(Call& call, const Path& container);

}  // namespace ifip::to_openconfig
