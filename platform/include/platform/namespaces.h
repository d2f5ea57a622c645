/* XML namespaces of the models on both sides. */
#pragma once

#define YFW_NS_OPENCONFIG_INTERFACES "http://openconfig.net/yang/interfaces"
#define YFW_NS_OPENCONFIG_IF_IP YFW_NS_OPENCONFIG_INTERFACES "/ip"
#define YFW_NS_OPENCONFIG_IF_IP_EXT YFW_NS_OPENCONFIG_INTERFACES "/ip-ext"
#define YFW_NS_OPENCONFIG_IF_TUNNEL YFW_NS_OPENCONFIG_INTERFACES "/tunnel"
#define YFW_NS_OPENCONFIG_VLAN "http://openconfig.net/yang/vlan"

/* The namespace of a native module, from its name as a string literal. */
#define YFW_NS_NATIVE(module) "urn:vexor:yang:" module
