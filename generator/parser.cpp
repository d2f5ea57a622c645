#include <algorithm>
#include <regex>
#include <set>

#include "generator/handler_words.h"
#include "generator/model.h"

namespace generator {
namespace {

std::string quoted(const std::string& word) { return "'" + word + "'"; }

// What the `use` statements around a line have set.
struct Scope {
    std::map<std::string, std::string> parameters;
    bool unmapped = false;
};

// The words of a line, with parameters replaced, taken one after the other.
class Words {
  public:
    explicit Words(const Line& line, const Scope& scope = {}) : line_(line.number) {
        for (const std::string& word : line.words) {
            if (std::string plain = substitute(word, scope); !plain.empty()) words_.push_back(std::move(plain));
        }
    }

    bool at_end() const { return next_ == words_.size(); }
    const std::string& peek() const { return words_[next_]; }

    std::string take(const std::string& expected) {
        if (at_end()) fail(expected + " is missing");
        return words_[next_++];
    }

    bool take_if(const std::string& word) {
        if (at_end() || peek() != word) return false;
        ++next_;
        return true;
    }

    void expect_end() const {
        if (!at_end()) fail("unexpected " + quoted(peek()));
    }

    [[noreturn]] void fail(const std::string& message) const { throw ModelError(line_, message); }

  private:
    std::string substitute(std::string word, const Scope& scope) const {
        static const std::regex kParameter(R"(\$([a-z_]+))");
        for (std::smatch match; std::regex_search(word, match, kParameter);) {
            const auto parameter = scope.parameters.find(match[1]);
            if (parameter == scope.parameters.end()) fail("unknown parameter " + quoted(match[0]));
            word = match.prefix().str() + parameter->second + match.suffix().str();
        }
        return word;
    }

    int line_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

Kind parse_kind(Words& words) {
    static const std::map<std::string, Kind> kKinds = {
        {"container", Kind::container}, {"list", Kind::list}, {"leaf", Kind::leaf}, {"leaf-list", Kind::leaf_list}};
    const std::string word = words.take("a kind of node");
    if (!kKinds.contains(word)) words.fail("unknown statement " + quoted(word));
    return kKinds.at(word);
}

std::vector<std::string> parse_keys(Words& words) {
    std::vector<std::string> keys;
    if (!words.take_if("[")) return keys;
    while (!words.take_if("]")) keys.push_back(words.take("']'"));
    return keys;
}

bool is_attribute(const std::string& word) { return word == "unwalked" || word.find('=') != std::string::npos; }

void parse_attributes(Words& words, Node& node) {
    const std::string name_attribute = "name=";
    while (!words.at_end()) {
        const std::string word = words.take("an attribute");
        if (word == "unwalked") {
            node.is_walked = false;
        } else if (word == "augments=rule") {
            node.has_own_dispatcher = true;
        } else if (word.starts_with(name_attribute)) {
            node.name = word.substr(name_attribute.size());
        } else {
            words.fail("unknown attribute " + quoted(word));
        }
    }
}

class Parser {
  public:
    Model parse(const std::vector<Line>& outline) {
        if (outline.empty() || outline.front().words.front() != "module") {
            throw ModelError(outline.empty() ? 1 : outline.front().number, "a model begins with 'module'");
        }
        for (const Line& line : outline) parse_statement(line);
        return model_;
    }

  private:
    void parse_statement(const Line& line) {
        Words words(line);
        if (words.take_if("grouping")) {
            define(groupings_, words, words.take("the grouping's name"), &line);
        } else if (words.take_if("augment")) {
            add_tree(words, words.take("the augmented path"), parse_nodes(line.children, {}));
        } else if (parse_setting(words)) {
            if (!line.children.empty()) words.fail("nothing belongs below this statement");
        } else {
            add_tree(words, "", parse_nodes({line}, {}));
            return;
        }
        words.expect_end();
    }

    bool parse_setting(Words& words) {
        if (model_.module.empty() && words.take_if("module")) {
            parse_module(words);
        } else if (words.take_if("default")) {
            const Kind kind = parse_kind(words);
            model_.defaults[handler_kind(kind)] = parse_handler(words, kind);
        } else if (words.take_if("path")) {
            const std::string alias = words.take("the alias");
            define(paths_, words, alias, Target{words.take("the module"), words.take("the path")});
        } else {
            return false;
        }
        return true;
    }

    void parse_module(Words& words) {
        model_.module = words.take("the module's name");
        const auto plain = [](const char* word) { return Handler{word, {}, {}}; };
        if (words.take_if("to-native")) {
            model_.defaults = {
                {Kind::container, plain("pass")}, {Kind::list, plain("no-op")}, {Kind::leaf, plain("refuse")}};
            return;
        }
        if (!words.take_if("to-openconfig")) words.fail("the direction is 'to-native' or 'to-openconfig'");
        model_.direction = Direction::to_openconfig;
        model_.defaults = {
            {Kind::container, plain("no-op")}, {Kind::list, plain("no-op")}, {Kind::leaf, plain("no-op")}};
        model_.form = words.take("the form");
        if (!std::set<std::string>{"marking", "unmarked", "bare"}.contains(model_.form)) {
            words.fail("unknown form " + quoted(model_.form));
        }
        model_.state_only = words.take_if("state-only");
        model_.exports_default_handlers = !words.take_if("no-default-handlers");
    }

    template <typename Value>
    static void define(std::map<std::string, Value>& names, const Words& words, const std::string& name, Value value) {
        if (!names.emplace(name, std::move(value)).second) words.fail(quoted(name) + " is defined twice");
    }

    void add_tree(const Words& words, const std::string& augmented_path, const std::vector<Node>& nodes) {
        if (nodes.size() != 1 || nodes.front().kind != Kind::container)
            words.fail("a tree has one container at its top");
        model_.trees.push_back({augmented_path, nodes.front()});
    }

    std::vector<Node> parse_nodes(const std::vector<Line>& lines, const Scope& scope) {
        std::vector<Node> nodes;
        for (const Line& line : lines) {
            Words words(line, scope);
            const bool is_use = words.take_if("use");
            for (Node& node : is_use ? expand(words, line, scope) : std::vector{parse_node(words, line, scope)}) {
                if (std::ranges::count(nodes, node.tag, &Node::tag) != 0)
                    words.fail(quoted(node.tag) + " stands twice");
                nodes.push_back(std::move(node));
            }
        }
        return nodes;
    }

    std::vector<Node> expand(Words& words, const Line& line, const Scope& outer) {
        const std::string name = words.take("the grouping's name");
        const auto grouping = groupings_.find(name);
        if (grouping == groupings_.end()) words.fail("unknown grouping " + quoted(name));
        if (!line.children.empty()) words.fail("nothing belongs below 'use'");

        Scope scope{{}, words.take_if("unmapped") || outer.unmapped};
        while (!words.at_end()) {
            const std::string setting = words.take("a parameter");
            const std::size_t equals = setting.find('=');
            if (equals == std::string::npos) words.fail("unexpected " + quoted(setting));
            scope.parameters[setting.substr(0, equals)] = setting.substr(equals + 1);
        }

        if (!expanding_.insert(name).second) words.fail("the grouping " + quoted(name) + " uses itself");
        std::vector<Node> nodes = parse_nodes(grouping->second->children, scope);
        expanding_.erase(name);
        return nodes;
    }

    Node parse_node(Words& words, const Line& line, const Scope& scope) {
        Node node;
        node.kind = parse_kind(words);
        node.name = node.tag = words.take("the tag");
        if (node.kind == Kind::list) node.keys = parse_keys(words);
        if (!words.at_end() && !is_attribute(words.peek())) node.handler = parse_handler(words, node.kind);
        parse_attributes(words, node);

        if (handler_kind(node.kind) == Kind::leaf && !line.children.empty()) words.fail("a leaf has no children");
        if (node.kind == Kind::list && model_.direction == Direction::to_native && node.keys.size() != 1) {
            words.fail("an OpenConfig list has one key");
        }
        if (scope.unmapped) unmap(node);
        node.children = parse_nodes(line.children, scope);
        return node;
    }

    // In an OpenConfig module the node keeps a function of its own, and so its own name in traces.
    void unmap(Node& node) const {
        node.has_own_dispatcher = false;
        if (node.handler && model_.direction == Direction::to_native) {
            node.handler = model_.defaults.at(handler_kind(node.kind));
        } else {
            node.handler.reset();
        }
    }

    Handler parse_handler(Words& words, Kind kind) const {
        Handler handler{words.take("the handler"), {}, {}};
        const HandlerWord* const known = find_handler_word(handler.word);
        if (known == nullptr || known->direction.value_or(model_.direction) != model_.direction) {
            words.fail("unknown handler " + quoted(handler.word));
        }
        if (known->kind && *known->kind != handler_kind(kind)) {
            words.fail(quoted(handler.word) + " does not fit this kind of node");
        }
        if (known->argument == Argument::rule) {
            handler.rule = words.take("the rule's name");
        } else if (known->argument != Argument::none) {
            handler.target = parse_target(words);
        }
        if (known->argument == Argument::config_target && handler.target.path.find(kConfigStep) == std::string::npos) {
            words.fail("the target must be a 'config' leaf");
        }
        return handler;
    }

    Target parse_target(Words& words) const {
        const std::string target = words.take("the target");
        const std::string alias = target.substr(0, target.find('/'));
        const auto base = paths_.find(alias);
        if (base == paths_.end()) words.fail("unknown path " + quoted(alias));
        return {base->second.module, base->second.path + target.substr(alias.size())};
    }

    Model model_;
    std::map<std::string, Target> paths_;
    std::map<std::string, const Line*> groupings_;
    std::set<std::string> expanding_;
};

}  // namespace

Model parse_model(const std::vector<Line>& outline) { return Parser().parse(outline); }

}  // namespace generator
