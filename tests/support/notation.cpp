/*
 * Turns the short notation into trees and trees back into text that tests can compare. On the way
 * in, write_nodes() translates the notation to XML, and the XML reader builds the tree from that,
 * so parse() needs no tree-building of its own. On the way out, notation_of() keeps the shape and
 * order of a tree, while facts_of() flattens a reply into lines whose order does not matter.
 * Unbalanced braces and a brace without a tag end in std::invalid_argument.
 */
#include "support/notation.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "platform/namespaces.h"
#include "standin/data/xml.h"
#include "standin/device/device.h"

namespace test {
namespace {

using standin::Children;
using standin::Node;
using standin::Side;

constexpr std::string_view kBlanks = " \n";
// A word runs up to one of these, its value included, so a value cannot hold a blank or a brace.
constexpr std::string_view kWordEnds = " \n{}";

// A colon marks a whole namespace, which is returned unchanged; anything else is a short native
// module name and gets the common prefix.
std::string namespace_of_module(const std::string& module) {
    return module.find(':') != std::string::npos ? module : YFW_NS_NATIVE("Vexor-RUK-ZQ-") + module;
}

// By "parent/tag".
std::string usual_module(const std::string& place, Side side) {
    // A key that starts with a slash has an empty parent: it matches a node written at the very
    // top of the notation. That lets a test parse a bare `ipv4{...}` as well as one inside its
    // subinterface.
    static const std::map<std::string, std::string> kOpenConfig = {{"/interfaces", YFW_NS_OPENCONFIG_INTERFACES},
                                                                   {"interface/routed-vlan", YFW_NS_OPENCONFIG_VLAN},
                                                                   {"subinterface/ipv4", YFW_NS_OPENCONFIG_IF_IP},
                                                                   {"subinterface/ipv6", YFW_NS_OPENCONFIG_IF_IP},
                                                                   {"routed-vlan/ipv4", YFW_NS_OPENCONFIG_IF_IP},
                                                                   {"routed-vlan/ipv6", YFW_NS_OPENCONFIG_IF_IP},
                                                                   {"/ipv4", YFW_NS_OPENCONFIG_IF_IP},
                                                                   {"/ipv6", YFW_NS_OPENCONFIG_IF_IP},
                                                                   {"ipv6/autoconf", YFW_NS_OPENCONFIG_IF_IP_EXT},
                                                                   {"/autoconf", YFW_NS_OPENCONFIG_IF_IP_EXT},
                                                                   {"interface/tunnel", YFW_NS_OPENCONFIG_IF_TUNNEL}};
    static const std::map<std::string, std::string> kNative = {
        {"data/interface-configurations", "ifmgr-cfg"},
        {"data/arpgmp", "ipv4-arp-cfg"},
        {"data/ipv6-neighbor", "ipv6-nd-cfg"},
        {"data/vrrp", "ipv4-vrrp-cfg"},
        {"interface-configuration/ipv4-network", "ipv4-io-cfg"},
        {"interface-configuration/ipv4arp", "ipv4-arp-cfg"},
        {"interface-configuration/ipv6-network", "ipv6-ma-cfg"},
        {"interface-configuration/ipv6-neighbor", "ipv6-nd-cfg"}};
    const auto& modules = side == Side::native ? kNative : kOpenConfig;
    // Empty means that write_nodes() writes no xmlns, and the node then inherits its parent's
    // default namespace.
    return modules.contains(place) ? modules.at(place) : "";
}

// Cuts "word<mark>rest" at the mark, and returns the rest.
std::string cut_off(std::string& word, char mark) {
    // Without the mark the word stays whole and the result is empty, so "tag=" and "tag" come out
    // alike.
    const std::size_t position = word.find(mark);
    if (position == std::string::npos) return {};
    std::string rest = word.substr(position + 1);
    word.resize(position);
    return rest;
}

// Writes siblings until the text ends or a '}' comes up, which is left in place for the caller to
// consume or reject. The view is taken by reference, so after a nested call the outer one goes on
// where the inner one stopped.
void write_nodes(std::string_view& text, const std::string& parent, Side side, std::ostream& xml) {
    while (true) {
        // With nothing but blanks left the search gives npos, and min() turns that into the whole
        // remaining length.
        text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
        if (text.empty() || text.front() == '}') return;
        std::string tag(text.substr(0, text.find_first_of(kWordEnds)));
        if (tag.empty()) throw std::invalid_argument("a '{' without a tag: " + std::string(text));
        text.remove_prefix(tag.size());

        // The marks are cut from the right end of "tag@module!operation=value". The value has to
        // go first, because it may itself contain '!' or '@'; the module has to go last, or it
        // would take the operation with it. For "address!delete" the value is empty, the operation
        // is "delete" and the tag is left as "address".
        const std::string value = cut_off(tag, '=');
        const std::string operation = cut_off(tag, '!');
        std::string module = cut_off(tag, '@');
        if (module.empty()) module = usual_module(std::string(parent).append("/").append(tag), side);

        xml << "<" << tag;
        if (!module.empty()) xml << " xmlns='" << namespace_of_module(module) << "'";
        if (!operation.empty())
            xml << " xmlns:nc='" << standin::kNetconfNamespace << "' nc:operation='" << operation << "'";
        // The value goes in unescaped, so it has to be valid XML text already.
        xml << ">" << value;
        if (text.starts_with('{')) {
            text.remove_prefix(1);
            write_nodes(text, tag, side, xml);
            // The nested call stops at a '}' or at the end of the text, so an empty text here
            // means that the brace was not closed.
            if (text.empty()) throw std::invalid_argument("the '}' of " + tag + " is missing");
            text.remove_prefix(1);
        }
        xml << "</" << tag << ">\n";
    }
}

void collect_facts(const Node& node, const std::string& above, Facts& facts) {
    const standin::List* const list = standin::list_of(Side::openconfig, node);
    std::string path = above + node.tag;
    if (list != nullptr) path.append("[").append(standin::child_value(&node, list->keys().front())).append("]");
    if (node.value != nullptr) facts.insert(path + "=" + node.value);

    // Facts is a multiset, so even a line that is already there makes it grow. An unchanged size
    // therefore proves that nothing below this entry gave a line, and the entry is then recorded
    // by its path alone.
    const std::size_t before = facts.size();
    for (const Node& child : Children(node)) {
        if (list == nullptr || !standin::is_key(*list, child)) collect_facts(child, path + "/", facts);
    }
    if (list != nullptr && facts.size() == before) facts.insert(path);
}

}  // namespace

std::string to_xml(std::string_view notation, Side side) {
    std::ostringstream xml;
    write_nodes(notation, "", side, xml);
    // write_nodes() returns with text left over only in front of a '}', and at this level no '{'
    // is open for it to close.
    if (!notation.empty()) throw std::invalid_argument("one '}' too many: " + std::string(notation));
    return xml.str();
}

std::unique_ptr<standin::Tree> parse(std::string_view notation, Side side) {
    std::istringstream xml(to_xml(notation, side));
    return standin::read_xml(xml, "test", side);
}

std::string notation_of(const Node& parent) {
    std::string text;
    for (const Node& node : Children(parent)) {
        text.append(text.empty() ? "" : " ").append(node.tag);
        // Only removals and replacements are spelled out; a node with another operation, such as a
        // merge, is written as if it had none.
        if (standin::is_removed(node) || standin::is_replaced(node)) {
            text.append("!").append(
                std::ranges::find(standin::kOperationNames, node.edit_oper, &standin::OperationName::operation)->name);
        }
        if (!standin::value_of(node).empty()) text.append("=").append(node.value);
        if (standin::has_children(node)) text.append("{").append(notation_of(node)).append("}");
    }
    return text;
}

// Under an interface only `tunnel` and the subinterfaces are looked at; other nodes there give no
// line. The `index` leaf is skipped because the full name in front of each line already tells it.
Facts facts_of(const Node& reply) {
    Facts facts;
    for (const Node& interface : Children(standin::find_child(&reply, "interfaces"))) {
        const std::string name(standin::child_value(&interface, "name"));
        if (const Node* tunnel = standin::find_child(&interface, "tunnel")) collect_facts(*tunnel, name + " ", facts);
        for (const Node& entry : Children(standin::find_child(&interface, "subinterfaces"))) {
            const standin::Subinterface subinterface{name, std::string(standin::child_value(&entry, "index"))};
            for (const Node& child : Children(entry)) {
                if (standin::tag_of(child) != "index") collect_facts(child, subinterface.full_name() + " ", facts);
            }
        }
    }
    return facts;
}

// The operation is put on the subinterface and not on the interface around it. The trailing space
// lets several results be joined into one request.
std::string on(std::string_view full_name, std::string_view content, std::string_view operation) {
    const auto [name, index] = standin::Subinterface::from_full_name(full_name);
    std::ostringstream text;
    text << "interface{name=" << name << " subinterfaces{subinterface" << (operation.empty() ? "" : "!") << operation
         << "{index=" << index << " " << content << "}}} ";
    return text.str();
}

std::string configured(std::string_view full_name, std::string_view content) {
    std::ostringstream text;
    text << "interface-configurations{interface-configuration{interface-name=" << full_name << " " << content << "}} ";
    return text.str();
}

}  // namespace test
