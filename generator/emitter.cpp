/*
 * Turns a Model into the text of one C++ source: a module constant, then for each tree its
 * handlers, constant tables and entry function. emit_node recurses through a tree and does two
 * things at once: it writes definitions straight to out_, and it returns the node's table row for
 * its caller to place. Children come before their parent's table, because a generated constant
 * must be defined before another refers to it. emit_tree then wraps the top row in a schema.
 */
#include "generator/emitter.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "generator/cpp_text.h"
#include "generator/handler_words.h"
#include "generator/names.h"

namespace generator {
namespace {

// Where a node stands in its tree.
struct Place {
    const Node& top;
    // Null for the top of a tree, which therefore cannot be a key.
    const Node* parent;
    std::string parent_path;
    bool below_state;
};

// A node's row in the table of its parent's children.
struct Row {
    std::string walker;
    std::string initializer;
};

std::string kind_name(Kind kind) {
    static const std::map<Kind, std::string> kNames = {
        {Kind::container, "container"}, {Kind::list, "list"}, {Kind::leaf, "leaf"}, {Kind::leaf_list, "leaf_list"}};
    return "walk::Kind::" + kNames.at(kind);
}

std::string without_prefixes(const std::string& path) {
    // /a:b/a:c becomes /b/c; a step without a prefix stays as it is.
    static const std::regex kPrefix("/[^/:]+:");
    return std::regex_replace(path, kPrefix, "/");
}

class Emitter {
  public:
    explicit Emitter(const Model& model) : model_(model), names_(model) {}

    std::string emit() {
        const std::string side = is_openconfig() ? "to_native" : "to_openconfig";
        out_ << "// Generated from " << model_.module << ".model.\n"
             << "#include " << literal(side + "/templates.h") << "\n"
             << "#include " << literal("walk/" + walker_side() + "_walker.h") << "\n\n"
             << "namespace ifip::" << side << " {\n\n"
             << "constexpr walk::Module kModule{" << namespace_of(model_.module) << ", walk::Form::" << model_.form
             << "};\n";
        if (model_.exports_default_handlers) emit_default_handlers();
        for (const Tree& tree : model_.trees) emit_tree(tree);
        out_ << "\n}\n";
        return out_.str();
    }

  private:
    bool is_openconfig() const { return model_.direction == Direction::to_native; }
    std::string walker_side() const { return is_openconfig() ? "openconfig" : "native"; }
    std::string walker_function(const std::string& name) const { return "walk::" + walker_side() + "::" + name; }

    void emit_default_handlers() {
        for (const auto& [kind, handler] : model_.defaults) {
            // The delegate's name is left empty, so a default that delegates must name its rule.
            out_ << handler_text(Binding::strong, {{}, names_.of_default_handler(kind), {}, {}}, handler, kind);
        }
    }

    void emit_tree(const Tree& tree) {
        const std::optional<Row> top = emit_node(tree.top, {tree.top, nullptr, tree.augmented_path, false});
        // A top that is not walked has its handlers written but gets no schema and no entry
        // function.
        if (!top) return;
        const std::string table = top->walker + "_schema";
        out_ << "constexpr walk::Schema " << table << top->initializer << ";\n";
        // A tree that augments nothing is walked from its own exported function. One that augments
        // another gets a dispatcher, an entry record and a function that enters through that
        // record.
        if (tree.augmented_path.empty()) {
            emit_export(top->walker, "walk", table);
            return;
        }
        const EntryNames names = names_.of_entry(tree.augmented_path);
        emit_dispatcher(names.dispatcher);
        out_ << "constexpr walk::AugmentEntry " << names.entry << "_entry{" << literal(names.entry) << ", &" << table
             << ", " << names.dispatcher << "};\n";
        emit_export(names.entry, "enter", names.entry + "_entry");
    }

    void emit_export(const std::string& name, const std::string& walker, const std::string& table) {
        out_ << function(Binding::strong, name,
                         "return " + walker_function(walker) + "(" + table + ", ctx, node, out);");
    }

    void emit_dispatcher(const std::string& name) {
        out_ << function(Binding::weak, name, framed_call(walker_function("parse_augments")));
    }

    void emit_handler(const Node& node, const NodeNames& names) {
        // A node without a handler of its own becomes an alias of the exported default where the
        // model exports them, and otherwise gets a definition made from the default. at() throws
        // when the model has no default for the kind.
        if (!node.handler && model_.exports_default_handlers) {
            out_ << alias(names.handler, names_.of_default_handler(node.kind), node.kind);
        } else {
            const Handler handler = node.handler.value_or(model_.defaults.at(handler_kind(node.kind)));
            out_ << handler_text(Binding::weak, names, handler, node.kind);
        }
    }

    // Writes all that the node's row refers to, and returns the row, if the node has one.
    std::optional<Row> emit_node(const Node& node, const Place& place) {
        const NodeNames names = names_.of_node(node, place.parent, place.top);
        emit_handler(node, names);

        const std::string path = place.parent_path + "/" + node.tag;
        // On the OpenConfig side a node named state marks itself and everything below it; on the
        // native side one flag holds for the whole model.
        const bool is_state = is_openconfig() ? place.below_state || node.tag == "state" : model_.state_only;
        const std::string children = emit_children(node, names, {place.top, &node, path, is_state});
        // Comes after the handler and the children, since those are written for a node without a
        // row too.
        if (!node.is_walked) return std::nullopt;

        const bool is_key = place.parent != nullptr && std::ranges::count(place.parent->keys, node.tag) != 0;
        std::ostringstream row;
        // The row is built apart from out_, because the dispatcher and list helpers write
        // definitions there while the row is still growing. The fields must follow the order of
        // the members of walk::Schema, as C++ requires of designated initializers.
        row << std::boolalpha << "{.kind = " << kind_name(node.kind) << ", .tag = " << literal(node.tag)
            << ", .walker_name = " << literal(names.walker) << ", .module = &kModule, .is_state = " << is_state
            << ", .is_key = " << is_key << (node.kind == Kind::container ? ", .container_handler = " : ", .handler = ")
            << names.handler << emit_dispatcher_field(node, names) << children << emit_list_fields(node, names, path)
            << "}";
        return Row{names.walker, row.str()};
    }

    std::string emit_children(const Node& node, const NodeNames& names, const Place& place) {
        std::string rows;
        std::size_t count = 0;
        for (const Node& child : node.children) {
            // emit_node may write whole definitions to out_, so the rows wait in a string until
            // the array can be written in one piece.
            if (const std::optional<Row> row = emit_node(child, place)) {
                rows += "    " + row->initializer + ",\n";
                ++count;
            }
        }
        // C++ has no arrays of length zero, so a node without walked children leaves both fields
        // out.
        if (count == 0) return {};
        out_ << "constexpr walk::Schema " << names.walker << "_children[] = {\n" << rows << "};\n";
        return ", .first_child = " + names.walker + "_children, .child_count = " + std::to_string(count);
    }

    std::string emit_dispatcher_field(const Node& node, const NodeNames& names) {
        if (handler_kind(node.kind) == Kind::leaf) return {};
        if (node.has_own_dispatcher) {
            // The definition of such a dispatcher has to come from elsewhere.
            out_ << declaration(names.dispatcher);
        } else {
            emit_dispatcher(names.dispatcher);
        }
        return ", .parse_augments = " + names.dispatcher;
    }

    std::string emit_list_fields(const Node& node, const NodeNames& names, const std::string& path) {
        if (node.kind != Kind::list) return {};
        std::string paths =
            ", .list_path = " + literal(path) + ", .unprefixed_list_path = " + literal(without_prefixes(path));
        if (node.keys.empty()) return paths;
        out_ << literal_array(names.walker + "_keys", node.keys);
        return ", .keys = " + names.walker + "_keys" + paths;
    }

    // Held by reference, so the model must outlive the emitter.
    const Model& model_;
    Names names_;
    std::ostringstream out_;
};

}  // namespace

std::string emit_module(const Model& model) { return Emitter(model).emit(); }

}  // namespace generator
