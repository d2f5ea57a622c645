#include "standin/device/device.h"

#include <algorithm>

#include "platform/namespaces.h"

namespace standin {

Subinterface Subinterface::from_full_name(std::string_view full_name) {
    const std::size_t dot = full_name.find('.');
    const std::string_view index = dot != std::string_view::npos ? full_name.substr(dot + 1) : "";
    return {std::string(full_name.substr(0, dot)), std::string(index.empty() ? "0" : index)};
}

std::string Subinterface::full_name() const {
    return index.empty() || index == "0" ? interface : interface + "." + index;
}

std::string internal_name(std::string_view full_name) {
    std::string name(full_name);
    std::ranges::replace(name, '/', '_');
    return name;
}

Device::Device(std::unique_ptr<Tree> document) : document_(std::move(document)) {
    check_modules();
    index_interfaces();
}

// Several modules have a top node of the same name, so one without its namespace would silently be left out.
void Device::check_modules() const {
    const Node& root = document_->root();
    if (tag_of(root) != "data") document_->reject(root, "a device file holds <data>");
    for (const Node& top : Children(root)) {
        if (!namespace_of(top).starts_with(YFW_NS_NATIVE(""))) {
            document_->reject(top, "<" + std::string(tag_of(top)) + "> is not in a namespace " YFW_NS_NATIVE("MODULE"));
        }
        if (find_module_top(root, tag_of(top), namespace_of(top)) != &top) {
            document_->reject(top, "<" + std::string(tag_of(top)) + "> stands twice");
        }
    }
}

void Device::index_interfaces() {
    for (Node& entry : Children(interface_configurations())) {
        const std::string_view name = child_value(&entry, "interface-name");
        if (name.empty() || name.starts_with('.')) document_->reject(entry, "the entry has no proper interface-name");
        configurations_.push_back(&entry);
        if (!handles_.emplace(internal_name(name), configurations_.size()).second) {
            document_->reject(entry, "the interface " + std::string(name) + " stands twice");
        }
    }
}

Node* Device::find(std::string_view module, std::string_view path) const {
    const std::string_view top = take_first_step(path);
    return descend(find_module_top(document_->root(), top, YFW_NS_NATIVE("") + std::string(module)), path);
}

std::optional<std::uint32_t> Device::handle_of(const std::string& internal) const {
    const auto found = handles_.find(internal);
    return found != handles_.end() ? std::optional(found->second) : std::nullopt;
}

Node* Device::configuration_of(std::uint32_t handle) const {
    return handle >= 1 && handle <= configurations_.size() ? configurations_[handle - 1] : nullptr;
}

const Device::Subinterfaces& Device::subinterfaces() const {
    if (subinterfaces_) return *subinterfaces_;
    Subinterfaces& all = subinterfaces_.emplace();
    const auto collect = [&](Children entries, std::string_view leaf) {
        for (const Node& entry : entries) {
            const Subinterface named = Subinterface::from_full_name(child_value(&entry, leaf));
            if (!named.interface.empty()) all[named.interface].insert(named.index);
        }
    };
    collect(Children(interface_configurations()), "interface-name");
    collect(static_arp_entries(), "interface");
    collect(static_ipv6_neighbors(), "interface-name");
    collect(vrrp_interfaces(), "interface-name");
    return all;
}

Children Device::static_arp_entries() const {
    return Children(
        find_child(find_entry(find("Vexor-RUK-ZQ-ipv4-arp-cfg", "arpgmp"), "vrf-name", "default"), "entries"));
}

Children Device::static_ipv6_neighbors() const {
    return Children(find("Vexor-RUK-ZQ-ipv6-nd-cfg", "ipv6-neighbor/neighbors"));
}

Children Device::vrrp_interfaces() const { return Children(find("Vexor-RUK-ZQ-ipv4-vrrp-cfg", "vrrp/interfaces")); }

Node* find_entry(const Node* parent, std::string_view key, std::string_view value) {
    for (Node& entry : Children(parent)) {
        if (child_value(&entry, key) == value) return &entry;
    }
    return nullptr;
}

}  // namespace standin
