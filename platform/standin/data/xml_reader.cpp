#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "standin/data/xml.h"

namespace standin {
namespace {

// Far deeper than any of the models, and far from what the stack can take.
constexpr std::size_t kDeepestNesting = 64;
constexpr std::string_view kBlanks = " \t\r\n";

std::string_view text_of(const xmlChar* text) { return view_of(reinterpret_cast<const char*>(text)); }

std::string_view text_of(const xmlChar* begin, const xmlChar* end) {
    return {reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin)};
}

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// As libxml2 lays an attribute out.
struct Attribute {
    const xmlChar* name;
    const xmlChar* prefix;
    const xmlChar* name_space;
    const xmlChar* value;
    const xmlChar* value_end;
};

class Reader {
  public:
    Reader(std::istream& input, const std::string& source, Side side, Operations operations)
        : input_(input), side_(side), operations_(operations), tree_(std::make_unique<Tree>("", source)) {}

    std::unique_ptr<Tree> read() {
        xmlSAXHandler handler = make_handler();
        parser_.reset(xmlCreateIOParserCtxt(&handler, this, read_some, nullptr, this, XML_CHAR_ENCODING_NONE));
        if (!parser_) throw std::bad_alloc();
        xmlCtxtUseOptions(parser_.get(), XML_PARSE_NONET);
        xmlParseDocument(parser_.get());

        if (input_.bad()) reject("cannot be read");
        if (error_) std::rethrow_exception(error_);
        if (nodes_.size() != 1 || !open_.empty()) reject("the document is incomplete");
        tree_->root() = nodes_.front();
        claim_children(tree_->root());
        return std::move(tree_);
    }

  private:
    static xmlSAXHandler make_handler() {
        xmlSAXHandler handler{};
        handler.initialized = XML_SAX2_MAGIC;
        handler.startElementNs = [](void* self, const xmlChar* tag, const xmlChar*, const xmlChar* name_space, int,
                                    const xmlChar**, int count, int, const xmlChar** attributes) {
            const std::span all(reinterpret_cast<const Attribute*>(attributes), static_cast<std::size_t>(count));
            guarded(self, [&](Reader& reader) { reader.open(text_of(tag), text_of(name_space), all); });
        };
        handler.endElementNs = [](void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
            guarded(self, [](Reader& reader) { reader.close(); });
        };
        handler.characters = [](void* self, const xmlChar* text, int length) {
            guarded(self, [&](Reader& reader) { reader.text_ += text_of(text, text + length); });
        };
        handler.internalSubset = [](void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
            guarded(self, [](Reader& reader) { reader.reject("a DOCTYPE is not allowed"); });
        };
        handler.serror = [](void* self, auto* error) { static_cast<Reader*>(self)->note(*error); };
        return handler;
    }

    static int read_some(void* self, char* buffer, int size) {
        return static_cast<int>(static_cast<Reader*>(self)->input_.read(buffer, size).gcount());
    }

    // No exception may pass through the parser's own frames.
    template <typename Step>
    static void guarded(void* self, Step step) {
        Reader& reader = *static_cast<Reader*>(self);
        try {
            if (!reader.error_) step(reader);
        } catch (...) {
            reader.error_ = std::current_exception();
            xmlStopParser(reader.parser_.get());
        }
    }

    void note(const xmlError& error) {
        if (error_ || error.level == XML_ERR_WARNING) return;
        const std::string_view message = view_of(error.message);
        error_ = std::make_exception_ptr(InputError(tree_->source(), static_cast<unsigned>(error.line),
                                                    std::string(message.substr(0, message.find('\n')))));
    }

    unsigned line() const { return static_cast<unsigned>(xmlSAX2GetLineNumber(parser_.get())); }

    [[noreturn]] void reject(const std::string& message) const { throw InputError(tree_->source(), line(), message); }

    void open(std::string_view tag, std::string_view name_space, std::span<const Attribute> attributes) {
        if (open_.size() == kDeepestNesting) reject("elements are nested too deeply");
        drop_blanks_between_elements();
        open_.push_back(nodes_.size());
        Node& node = nodes_.emplace_back();
        node.tag = tree_->intern(tag);
        node.name_space = tree_->intern(name_space);
        node.host.source_line = line();
        for (const Attribute& attribute : attributes) read_attribute(node, attribute);
    }

    // Passing over an attribute could turn a delete into a merge, so none is passed over.
    void read_attribute(Node& node, const Attribute& attribute) const {
        const std::string name(text_of(attribute.name));
        const std::string_view value = text_of(attribute.value, attribute.value_end);
        if (name == "type" && value == "subtree" && tag_of(node) == "filter") return;
        if (name != "operation") reject("unknown attribute '" + name + "'");
        if (text_of(attribute.name_space) != kNetconfNamespace) {
            reject("'operation' must be in the namespace " + std::string(kNetconfNamespace));
        }
        if (operations_ == Operations::refused) reject(std::string(kFilterTakesNoOperation));
        const auto* const known = std::ranges::find(kOperationNames, value, &OperationName::name);
        if (known == kOperationNames.end()) {
            reject(value == "create" ? "'create' is a NETCONF operation that the framework does not take; it takes "
                                       "merge, replace, delete and remove"
                                     : "unknown operation '" + std::string(value) + "'");
        }
        yfw_datatree_set_edit_oper(&node, known->operation);
    }

    void close() {
        const std::size_t position = open_.back();
        open_.pop_back();
        Node& node = nodes_[position];
        if (const auto children = std::span(nodes_).subspan(position + 1); !children.empty()) {
            drop_blanks_between_elements();
            tree_->adopt(node, children);
            nodes_.resize(position + 1);
        } else if (const std::string_view value = trimmed(text_); !value.empty() || side_ == Side::native) {
            tree_->set_value(node, value);
        }
        text_.clear();
    }

    void drop_blanks_between_elements() {
        if (!trimmed(text_).empty()) reject("text stands between elements");
        text_.clear();
    }

    std::istream& input_;
    Side side_;
    Operations operations_;
    std::unique_ptr<Tree> tree_;
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> parser_{nullptr, xmlFreeParserCtxt};
    std::exception_ptr error_;

    std::vector<Node> nodes_;        // each open element, followed by the children that it has so far
    std::vector<std::size_t> open_;  // where in that the open elements are
    std::string text_;
};

}  // namespace

std::unique_ptr<Tree> read_xml(std::istream& input, const std::string& source, Side side, Operations operations) {
    return Reader(input, source, side, operations).read();
}

}  // namespace standin
