/*
 * Writes OpenConfig requests of a chosen size as XML text, and turns such text into trees. Small
 * functions nest elements into addresses, neighbours and subinterfaces, and the request_for_
 * functions repeat these under a single interface. device_after maps a request and applies the
 * result, which gives the device text that parse_device can read back.
 */
#include "bench/workload.h"

#include <sstream>

#include "platform/namespaces.h"
#include "standin/data/xml.h"
#include "standin/device/apply.h"
#include "standin/host.h"

namespace bench {
namespace {

constexpr int kOctetValues = 256;

// Nothing is escaped, so content may itself be markup. Attributes must begin with a space.
std::string element(const std::string& tag, const std::string& content, const std::string& attributes = "") {
    return "<" + tag + attributes + ">" + content + "</" + tag + ">";
}

std::string family(const std::string& tag, const std::string& content) {
    return element(tag, content, " xmlns='" YFW_NS_OPENCONFIG_IF_IP "'");
}

// For example, 300 gives 1.44. Numbers from 0 to 65535 keep both octets in range.
std::string two_octets(int number) {
    return std::to_string(number / kOctetValues) + "." + std::to_string(number % kOctetValues);
}

std::string hex(int number) { return (std::ostringstream() << std::hex << number).str(); }

// The address stands twice, as the entry's own leaf and again within config.
std::string entry(const std::string& list, const std::string& ip, const std::string& leaf) {
    return element(list, element("ip", ip) + element("config", element("ip", ip) + leaf));
}

std::string address(const std::string& ip, const std::string& length) {
    return entry("address", ip, element("prefix-length", length));
}

std::string neighbor(const std::string& ip) {
    return entry("neighbor", ip, element("link-layer-address", "00:00:5e:00:53:01"));
}

std::string subinterface(int index, const std::string& ipv4, const std::string& ipv6,
                         const std::string& attributes = "") {
    return element("subinterface",
                   element("index", std::to_string(index)) + family("ipv4", ipv4) + family("ipv6", ipv6), attributes);
}

std::string addressed_subinterface(int index, const std::string& more_ipv4 = "", const std::string& attributes = "") {
    const std::string network = "10." + two_octets(index);
    const std::string ipv4 = address(network + ".1", "25") + address(network + ".129", "25");
    const std::string ipv6 = address("2001:db8:" + hex(index) + "::1", "64");
    return subinterface(index, element("addresses", ipv4) + element("config", element("mtu", "1500")) + more_ipv4,
                        element("addresses", ipv6), attributes);
}

std::string request(const std::string& subinterfaces) {
    return "<interfaces xmlns='" YFW_NS_OPENCONFIG_INTERFACES "'>" +
           element("interface", element("name", "Ethernet0/1") + element("subinterfaces", subinterfaces)) +
           "</interfaces>";
}

std::unique_ptr<standin::Tree> parse(const std::string& text, standin::Side side) {
    std::istringstream input(text);
    return standin::read_xml(input, "<generated>", side);
}

}  // namespace

std::string request_for_subinterfaces(int count) {
    std::string entries;
    for (int index = 1; index <= count; ++index) entries += addressed_subinterface(index);
    return request(entries);
}

std::string request_for_replacements(int count) {
    // The prefix is declared on the element that uses it, so each entry stands by itself.
    const std::string replace = " xmlns:nc='" + std::string(standin::kNetconfNamespace) + "' nc:operation='replace'";
    std::string entries;
    for (int index = 1; index <= count; ++index) {
        entries +=
            addressed_subinterface(index, element("neighbors", neighbor("10." + two_octets(index) + ".2")), replace);
    }
    return request(entries);
}

std::string request_for_neighbors(int count) {
    std::string ipv4;
    std::string ipv6;
    // An odd count is rounded down: 5 gives two neighbours of each family. With 64,000 the last
    // IPv4 host is number 32,000, or 10.0.125.0.
    for (int host = 1; host <= count / 2; ++host) {
        ipv4 += neighbor("10.0." + two_octets(host));
        ipv6 += neighbor("2001:db8::" + hex(host));
    }
    return request(subinterface(1, element("neighbors", ipv4), element("neighbors", ipv6)));
}

std::unique_ptr<standin::Tree> parse_request(const std::string& request) {
    return parse(request, standin::Side::openconfig);
}

std::unique_ptr<standin::Tree> parse_device(const std::string& device) { return parse(device, standin::Side::native); }

std::string device_after(const standin::Plugin& plugin, const std::string& request) {
    // The edit is mapped against and applied to the same newly made device, so the text shows what
    // this one request leaves there.
    const standin::Device device;
    standin::apply_edit(device.document(), standin::map_edit(plugin, device, {}, *parse_request(request))->root());
    std::ostringstream text;
    standin::write_xml(text, device.document().root());
    return text.str();
}

}  // namespace bench
