// Native data names an interface in one text, and comes module by module. Each list rule therefore finds or
// creates the OpenConfig interface, subinterface and entry that its data belongs in, and anchors there.
#pragma once

#include "core/interface_name.h"
#include "to_openconfig/call.h"

namespace ifip::to_openconfig {

// The framework ignores "starts an entry" on a key leaf, but each module has always passed its own values.
struct KeyFlags {
    Starts name = Starts::entry;
    Starts index_of_new_interface = Starts::nothing;
    Starts index = Starts::nothing;
};

inline constexpr KeyFlags kEveryKeyStartsEntry{Starts::entry, Starts::entry, Starts::entry};

// A list below the subinterface, keyed by `ip`.
struct EntryForm {
    const Path& list;
    KeyFlags flags = {};
    // For data that only adds to what the configuration shows: an entry that is missing below a subinterface
    // that is there is skipped, and one that must be made gets its key at once.
    bool only_decorates = false;
    // Leaves the list's path as the trim path, for the leaf rules that follow.
    bool keeps_trim_path = true;
};

// Two levels, for the `interface-configuration` being walked. The host anchors a name with a '.' itself.
werrno anchor_at_subinterface(Call& call);

// Three levels. Unless the form says otherwise, a new entry is left for its key leaf's rule to name.
werrno ymap_zo_find_or_create_oc_entry(Call& call, Text interface_name, const EntryForm& form, Text key);

// The single steps. Each returns null when there is no such entry, or the call has failed.
Search find_interface(Call& call, const SplitName& name);
Node* find_subinterface(Call& call, Node* interface, const char* index);
Node* add_interface(Call& call, const SplitName& name, Starts name_flag = Starts::entry);

}  // namespace ifip::to_openconfig
