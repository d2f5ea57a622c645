// The handlers that model files name, and that rules build on. models/README.md says what each is for.
#pragma once

#include <span>

#include "to_native/call.h"

namespace ifip::to_native {

werrno refuse(Frame& frame);
werrno config_leaf(Call& call, const Path& leaf);
werrno key_leaf(Call& call, const Path& leaf, Starts starts = Starts::nothing);
werrno state_leaf(Call& call, const Path& leaf, Starts starts = Starts::nothing);
// Refuses a request that names the leaf, but asks for the native leaf in a read of all of its `state`.
werrno whole_state_leaf(Call& call, const Path& leaf);
werrno private_state_leaf(Call& call, const char* name_space, std::span<const char* const> steps);
werrno list_entry(Call& call, const Path& list);

// Adds the container when the request names what is in it, and deletes it when the request deletes it.
werrno path_container(Call& call, const Path& container);

// The edit of a boolean whose native leaf means "true" by being there. `value` is what that leaf holds.
werrno write_switch(Call& call, const Path& leaf, Text value);

}  // namespace ifip::to_native
