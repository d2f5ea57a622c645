// A router, as one document of native configuration and operational data.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "standin/data/tree.h"

namespace standin {

// An interface as OpenConfig names it.
struct Subinterface {
    std::string interface;
    std::string index;

    static Subinterface from_full_name(std::string_view full_name);
    std::string full_name() const;
};

std::string internal_name(std::string_view full_name);

class Device {
  public:
    Device() : Device(std::make_unique<Tree>("data")) {}
    // Throws InputError.
    explicit Device(std::unique_ptr<Tree> document);

    // Changing it leaves the device out of date. To go on from an edit, write the document and read it again.
    Tree& document() const { return *document_; }
    // Null when the device has no such data.
    Node* find(std::string_view module, std::string_view path) const;
    Node* interface_configurations() const { return find("Vexor-RUK-ZQ-ifmgr-cfg", "interface-configurations"); }

    // The interface manager's view. Handles count from 1, in the order of the file.
    std::optional<std::uint32_t> handle_of(const std::string& internal) const;
    Node* configuration_of(std::uint32_t handle) const;

    // Interface names with the indexes of their subinterfaces, from all configuration that names one.
    using Subinterfaces = std::map<std::string, std::set<std::string>>;
    const Subinterfaces& subinterfaces() const;

    Children static_arp_entries() const;
    Children static_ipv6_neighbors() const;
    Children vrrp_interfaces() const;

  private:
    void check_modules() const;
    void index_interfaces();

    std::unique_ptr<Tree> document_;
    std::vector<Node*> configurations_;
    std::unordered_map<std::string, std::uint32_t> handles_;
    mutable std::optional<Subinterfaces> subinterfaces_;
};

// Scans a short list for the entry with that key.
Node* find_entry(const Node* parent, std::string_view key, std::string_view value);

}  // namespace standin
