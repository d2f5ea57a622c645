#include "to_openconfig/find_or_create.h"

namespace ifip::to_openconfig {
namespace {

using openconfig::kInterface;
using openconfig::kSubinterface;

void add_subinterface(Call& call, Node* interface, const char* index, Starts index_flag, Node*& subinterface) {
    constexpr Path kIndex = kSubinterface / "index";
    const TrimPath trim(call, kInterface);
    call.add_at({interface, YFW_MAP_PLACE_TRIMMED, Starts::entry, &subinterface}, kSubinterface.get(),
                kIndex.name_space());
    call.add_at({interface, YFW_MAP_PLACE_TRIMMED, index_flag}, kIndex.get(), kIndex.name_space(), index);
}

// These two store the subinterface in the slot, and say whether it had to be made.
bool find_or_add_below(Call& call, Node* interface, const char* index, Starts index_flag, Node*& subinterface) {
    if (Node* const found = find_subinterface(call, interface, index)) {
        subinterface = found;
        return false;
    }
    add_subinterface(call, interface, index, index_flag, subinterface);
    return true;
}

bool find_or_add_subinterface(Call& call, Text interface_name, const KeyFlags& flags, Node*& subinterface) {
    const SplitName name(interface_name.or_empty());
    if (Node* const interface = find_interface(call, name).entry) {
        return find_or_add_below(call, interface, name.index(), flags.index, subinterface);
    }
    add_subinterface(call, add_interface(call, name, flags.name), name.index(), flags.index_of_new_interface,
                     subinterface);
    return true;
}

Node* find_entry(const Call& call, Node* subinterface, const EntryForm& form, Text key) {
    return call.find(subinterface, form.list.below(kSubinterface), "ip", key, form.list.name_space()).entry;
}

void add_entry(Call& call, Node* subinterface, const EntryForm& form, Text key) {
    const TrimPath trim(call, kSubinterface);
    const char* const name_space = form.list.name_space();
    call.add_at({subinterface, YFW_MAP_PLACE_TRIMMED, Starts::entry, &call.anchor()}, form.list.get(), name_space);
    if (form.only_decorates) {
        call.add_at({subinterface, YFW_MAP_PLACE_TRIMMED, Starts::nothing}, (form.list / "ip").get(), name_space, key);
    }
}

}  // namespace

Search find_interface(Call& call, const SplitName& name) {
    if (name.interface() == nullptr) call.note(IFIP_ERR_NO_MEMORY);
    return call.find(call.out(), kInterface.get(), "name", name.interface(), kInterface.name_space());
}

Node* find_subinterface(Call& call, Node* interface, const char* index) {
    return call.find(interface, kSubinterface.below(kInterface), "index", index).entry;
}

Node* add_interface(Call& call, const SplitName& name, Starts name_flag) {
    constexpr Path kName = kInterface / "name";
    Node* interface = nullptr;
    call.add_at({call.out(), YFW_MAP_PLACE_NEW_CHAIN, Starts::entry, &interface}, kInterface.get(), kName.name_space());
    call.add_at({call.out(), YFW_MAP_PLACE_AS_GIVEN, name_flag}, kName.get(), kName.name_space(), name.interface());
    return call.failure() == 0 ? interface : nullptr;
}

werrno anchor_at_subinterface(Call& call) {
    const Text name = call.request_ctx().current_ifname;
    if (!ifip_ifname_has_dot(name)) find_or_add_subinterface(call, name, {}, call.anchor());
    return call.failure();
}

werrno ymap_zo_find_or_create_oc_entry(Call& call, Text interface_name, const EntryForm& form, Text key) {
    if (key.is_blank()) return YFW_MAP_SKIP_ENTRY;

    Node* subinterface = nullptr;
    const bool is_new = find_or_add_subinterface(call, interface_name, form.flags, subinterface);
    Node* const found = is_new ? nullptr : find_entry(call, subinterface, form, key);
    if (found != nullptr) {
        call.anchor() = found;
    } else if (form.only_decorates && !is_new) {
        return call.skip_entry();
    } else {
        add_entry(call, subinterface, form, key);
    }
    if (call.failure() == 0 && form.keeps_trim_path) yfw_map_copy_trim_path_list_ctx(call.ctx(), form.list.get());
    return call.failure();
}

// Anchors at the subinterface of the current interface, making it if need be. It never makes the interface.
YMAP_RULE(ymap_zo_ocifip_vexorrukzqifmgrcfg_subinterface_index) {
    const SplitName name(call.request_ctx().current_ifname);
    const auto [interface, result] = find_interface(call, name);
    if (interface == nullptr) return result;

    find_or_add_below(call, interface, name.index(), Starts::nothing, call.anchor());
    return call.failure();
}

}  // namespace ifip::to_openconfig
