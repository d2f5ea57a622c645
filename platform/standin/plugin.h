// The library, loaded as the framework loads it: with dlopen, and everything in it found by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/framework.h"

namespace standin {

// What a module adds to another module's node, and the entry that takes it.
struct Augment {
    const char* tag;
    const char* name_space;
    yfw_map_handler* entry;
};

// Throws std::runtime_error when the library, or a name in it, is missing.
class Plugin {
  public:
    explicit Plugin(const std::string& file);

    template <typename Symbol>
    Symbol* symbol(const std::string& name) const {
        return reinterpret_cast<Symbol*>(address_of(name));
    }

    // In the order in which a read hands their trees over: configuration, operational data, private models.
    const std::vector<yfw_map_registration>& registrations() const { return registrations_; }

    const std::vector<Augment>& subinterface_augments() const { return subinterface_augments_; }
    const std::vector<Augment>& routed_vlan_augments() const { return routed_vlan_augments_; }
    const std::vector<Augment>& interface_configuration_augments() const { return interface_configuration_augments_; }

  private:
    void* address_of(const std::string& name) const;
    std::vector<Augment> find_ip_augments(const std::string& augmented) const;
    std::vector<Augment> find_native_augments() const;

    std::unique_ptr<void, int (*)(void*)> library_;
    std::vector<yfw_map_registration> registrations_;
    std::vector<Augment> subinterface_augments_;
    std::vector<Augment> routed_vlan_augments_;
    std::vector<Augment> interface_configuration_augments_;
};

}  // namespace standin
