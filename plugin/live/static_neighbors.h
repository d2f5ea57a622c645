// The static neighbours of an interface. The native lists are shared by all interfaces, so deleting those of
// one interface means naming each of them.
#pragma once

#include "core/ipv4.h"
#include "core/log.h"

namespace ifip::live {

// Borrows a callable. A failure that it returns ends the lookup.
template <typename... Arguments>
class Visitor {
  public:
    template <typename Visit>
    Visitor(const Visit& visit)  // NOLINT(google-explicit-constructor)
        : callable_(&visit), invoke_([](const void* callable, Arguments... arguments) -> werrno {
              return (*static_cast<const Visit*>(callable))(arguments...);
          }) {}

    werrno visit(Arguments... arguments) const { return invoke_(callable_, arguments...); }

  private:
    const void* callable_;
    werrno (*invoke_)(const void*, Arguments...);
};

// Gets an entry's address, and the internal name of its interface.
using ArpVisitor = Visitor<Ipv4Address, Text>;
// Gets a neighbour's address.
using NeighborVisitor = Visitor<const char*>;

// Those of every interface in the default VRF: SysDB has no list of one interface's. `asker` is for the trace.
werrno for_each_static_arp_entry(const Logger& logger, const char* asker, ArpVisitor visitor);
werrno for_each_static_ipv6_neighbor(const Logger& logger, const char* name, NeighborVisitor visitor);

}  // namespace ifip::live
