// A short way to write trees in tests:
//
//     addresses{ address!delete{ip=192.0.2.1} address{ip=192.0.2.2 config{prefix-length=24}} }
//
// `!` gives an operation. `@` gives a native module without its "Vexor-RUK-ZQ-", as in `vrrp@ipv4-vrrp-oper`, or
// else a whole namespace. The OpenConfig nodes and native configuration nodes that begin a module need none.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "standin/data/schema.h"
#include "standin/data/tree.h"

namespace test {

std::string to_xml(std::string_view notation, standin::Side side);
std::unique_ptr<standin::Tree> parse(std::string_view notation, standin::Side side);

// The node's children, in order, without namespaces.
std::string notation_of(const standin::Node& parent);

// A reply as a set of lines, one for each leaf that is no key, and one for each entry that holds nothing else:
//
//     Ethernet0/1.100 ipv4/addresses/address[192.0.2.1]/config/prefix-length=24
//
// Subinterface 0 has the interface's own name, and so has `tunnel`. Empty containers and subinterfaces give none.
using Facts = std::multiset<std::string>;
Facts facts_of(const standin::Node& reply);

// The `interface` entry around what a request or filter says of the subinterface with that full name.
std::string on(std::string_view full_name, std::string_view content, std::string_view operation = "");
// An `interface-configuration` entry inside its list, for a device.
std::string configured(std::string_view full_name, std::string_view content);

}  // namespace test
