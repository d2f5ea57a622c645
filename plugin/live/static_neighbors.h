// The static neighbours of an interface. The native lists are shared by all interfaces, so deleting those of
// one interface means naming each of them.
#pragma once

#include "core/log.h"

namespace ifip::live {

// Borrows a callable that takes a neighbour's address. A failure that it returns ends the lookup.
class NeighborVisitor {
  public:
    template <typename Visit>
    NeighborVisitor(const Visit& visit)  // NOLINT(google-explicit-constructor)
        : callable_(&visit), invoke_([](const void* callable, const char* address) -> werrno {
              return (*static_cast<const Visit*>(callable))(address);
          }) {}

    werrno visit(const char* address) const { return invoke_(callable_, address); }

  private:
    const void* callable_;
    werrno (*invoke_)(const void*, const char*);
};

// Of the default VRF.
werrno for_each_static_arp_entry(const Logger& logger, const char* internal_name, NeighborVisitor visitor);
werrno for_each_static_ipv6_neighbor(const Logger& logger, const char* name, NeighborVisitor visitor);

}  // namespace ifip::live
