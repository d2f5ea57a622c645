// NETCONF-style XML, read as a stream straight into a tree, and written from one.
#pragma once

#include <array>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "standin/data/schema.h"
#include "standin/data/tree.h"

namespace standin {

inline constexpr std::string_view kNetconfNamespace = "urn:ietf:params:xml:ns:netconf:base:1.0";

struct OperationName {
    std::string_view name;
    widl_yfw_edit_oper operation;
};

inline constexpr auto kOperationNames = std::to_array<OperationName>({
    {"merge", WIDL_YFW_EDIT_OPER_MERGE},
    {"replace", WIDL_YFW_EDIT_OPER_REPLACE},
    {"delete", WIDL_YFW_EDIT_OPER_DELETE},
    {"remove", WIDL_YFW_EDIT_OPER_REMOVE},
});

inline constexpr std::string_view kFilterTakesNoOperation = "a filter takes no operation";

// A filter refuses them all, known to the framework or not.
enum class Operations { taken, refused };

// The root is the document's element. An empty element has no value on the OpenConfig side, and the empty text
// on the native side, where it may be an empty leaf. Throws InputError, which names `source`.
std::unique_ptr<Tree> read_xml(std::istream& input, const std::string& source, Side side,
                               Operations operations = Operations::taken);

void write_xml(std::ostream& output, const Node& root);

}  // namespace standin
