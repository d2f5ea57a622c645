#include <algorithm>

#include "standin/data/xml.h"

namespace standin {
namespace {

constexpr std::size_t kIndentWidth = 2;
constexpr std::size_t kFlushSize = std::size_t{64} * 1024;

class Writer {
  public:
    explicit Writer(std::ostream& output) : output_(output) {}

    void write(const Node& root) {
        is_edit_ = tag_of(root) == "config";
        write_element(root, "", 0);
        flush();
    }

  private:
    void write_element(const Node& node, std::string_view outer_namespace, std::size_t depth) {
        const std::string_view tag = tag_of(node);
        const std::string_view name_space = namespace_of(node);
        text_.append(depth * kIndentWidth, ' ').append("<").append(tag);
        if (name_space != outer_namespace) write_attribute("xmlns", name_space);
        if (is_edit_ && depth == 0) write_attribute("xmlns:nc", kNetconfNamespace);
        write_operation(node);

        if (has_children(node)) {
            text_ += ">\n";
            for (const Node& child : Children(node)) write_element(child, name_space, depth + 1);
            text_.append(depth * kIndentWidth, ' ').append("</").append(tag).append(">\n");
        } else if (!value_of(node).empty()) {
            text_ += '>';
            write_escaped(value_of(node));
            text_.append("</").append(tag).append(">\n");
        } else {
            text_ += "/>\n";
        }
        if (text_.size() >= kFlushSize) flush();
    }

    // A merge goes without saying.
    void write_operation(const Node& node) {
        if (!is_removed(node) && !is_replaced(node)) return;
        if (!is_edit_) write_attribute("xmlns:nc", kNetconfNamespace);
        write_attribute("nc:operation",
                        std::ranges::find(kOperationNames, node.edit_oper, &OperationName::operation)->name);
    }

    void write_attribute(std::string_view name, std::string_view value) {
        text_.append(" ").append(name).append("=\"");
        write_escaped(value);
        text_ += '"';
    }

    void write_escaped(std::string_view value) {
        for (const char character : value) {
            switch (character) {
                case '&': text_ += "&amp;"; break;
                case '<': text_ += "&lt;"; break;
                case '>': text_ += "&gt;"; break;
                case '"': text_ += "&quot;"; break;
                case '\r': text_ += "&#13;"; break;
                default: text_ += character;
            }
        }
    }

    void flush() {
        output_ << text_;
        text_.clear();
    }

    std::ostream& output_;
    std::string text_;
    bool is_edit_ = false;
};

}  // namespace

void write_xml(std::ostream& output, const Node& root) { Writer(output).write(root); }

}  // namespace standin
