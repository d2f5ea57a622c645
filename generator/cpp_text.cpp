/*
 * Builds fragments of C++ source as strings: literals, signatures, declarations and whole
 * functions. In handler_text a handler's word decides the form: a bare declaration, a framed call,
 * or a call of a template with its constants. The bodies come from framed_call and template_body,
 * and function puts the link guard, linkage and signature around them. Nothing here keeps state or
 * writes output.
 */
#include "generator/cpp_text.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "generator/handler_words.h"

namespace generator {
namespace {

std::string identifier(std::string word) {
    std::ranges::replace(word, '-', '_');
    return word;
}

std::string signature(const std::string& name, Kind kind) {
    // Only a container's function takes child_count, so a declaration and its definition must be
    // given the same kind.
    const std::string child_count = kind == Kind::container ? "[[maybe_unused]] unsigned child_count, " : "";
    return "werrno " + name + "(yfw_map_ctx ctx, [[maybe_unused]] const Node* node, " + child_count +
           "[[maybe_unused]] Node* out)";
}

// Stops the link when a rule of the same name is written by hand, as for a node whose line lacks `rule`. Both
// definitions may be weak, and then one of them would be dropped unseen.
std::string defined_here(const std::string& name) { return "YMAP_DEFINED_HERE(" + name + ");\n"; }

std::vector<std::string> steps_of(const std::string& path) {
    std::vector<std::string> steps;
    // Without its leading slash the path yields no empty first step: /a/b gives /a and /b. The
    // path must not be empty, or substr throws.
    std::istringstream stream(path.substr(1));
    for (std::string step; std::getline(stream, step, '/');) steps.push_back("/" + step);
    return steps;
}

std::string target_constant(const Target& target) {
    return "static constexpr Path kTarget{" + namespace_of(target.module) + ", " + literal(target.path) + "}; ";
}

// The constants that a template needs, and its arguments after the call itself.
struct TemplateArguments {
    std::string constants;
    std::string list;
};

TemplateArguments template_arguments(const Handler& handler, Kind kind) {
    const Target& target = handler.target;
    if (handler.word == "private-state-leaf") {
        return {"static " + literal_array("kSteps", steps_of(target.path)), namespace_of(target.module) + ", kSteps"};
    }
    if (find_handler_word(handler.word)->argument == Argument::config_target) {
        // Splits at the last kConfigStep: what precedes it becomes the target, what follows it a
        // second argument, and the step itself is in neither. The path has to contain it.
        const std::size_t config = target.path.rfind(kConfigStep);
        return {target_constant({target.module, target.path.substr(0, config)}),
                "kTarget, " + literal(target.path.substr(config + kConfigStep.size()))};
    }
    return {target_constant(target), kind == Kind::leaf_list ? "kTarget, Starts::entry" : "kTarget"};
}

std::string template_body(const Handler& handler, Kind kind) {
    const TemplateArguments arguments = template_arguments(handler, kind);
    const std::string child_count = kind == Kind::container ? ", child_count" : "";
    // For a leaf whose word is a-b and takes a plain target, the call is a_b(call, kTarget), so a
    // template of that name must exist.
    return arguments.constants + "return run(Call(ctx, __func__, node, out" + child_count +
           "), [](Call& call) { return " + identifier(handler.word) + "(call, " + arguments.list + "); });";
}

}  // namespace

// Does not escape, so the text must hold no quotes or backslashes.
std::string literal(const std::string& text) { return '"' + text + '"'; }

std::string literal_array(const std::string& name, const std::vector<std::string>& texts) {
    std::string array = "constexpr const char* " + name + "[] = {";
    for (const std::string& text : texts) array += literal(text) + ", ";
    return array + "};\n";
}

std::string namespace_of(const std::string& module) {
    // openconfig-interfaces becomes YFW_NS_OPENCONFIG_INTERFACES, while any other module's name is
    // passed to one macro as a string.
    if (!module.starts_with("openconfig-")) return "YFW_NS_NATIVE(" + literal(module) + ")";
    std::string macro = "YFW_NS_" + identifier(module);
    std::ranges::transform(macro, macro.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return macro;
}

std::string declaration(const std::string& name, Kind kind) { return "YMAP_DECLARE " + signature(name, kind) + ";\n"; }

std::string alias(const std::string& name, const std::string& original, Kind kind) {
    // The attribute takes a symbol's name as the linker sees it, and its target must be defined in
    // the same translation unit.
    return defined_here(name) + "YMAP_WEAK_EXPORT " + signature(name, kind) + " __attribute__((alias(" +
           literal(original) + ")));\n";
}

std::string function(Binding binding, const std::string& name, const std::string& body, Kind kind) {
    const std::string linkage = binding == Binding::weak ? "YMAP_WEAK_EXPORT " : "YMAP_EXPORT ";
    return defined_here(name) + linkage + signature(name, kind) + " {\n    " + body + "\n}\n";
}

std::string framed_call(const std::string& body_function) {
    return "return run(Frame(ctx, __func__, node, out), " + body_function + ");";
}

std::string handler_text(Binding binding, const NodeNames& names, const Handler& handler, Kind kind) {
    const auto define = [&](const std::string& body) { return function(binding, names.handler, body, kind); };
    if (handler.word == "rule") return declaration(names.handler, kind);
    if (handler.word == "no-op") return define("return no_op(ctx, __func__);");
    if (handler.word == "pass" || handler.word == "refuse") return define(framed_call(handler.word));
    if (handler.word == "delegate" || handler.word == "calls") {
        // A rule named by the handler wins over the node's delegate. It is declared with the
        // default kind, so it takes no child_count even when the handler is a container's.
        const std::string rule = handler.rule.empty() ? names.delegate : handler.rule;
        return declaration(rule) + define(framed_call("[=](Frame&) { return " + rule + "(ctx, node, out); }"));
    }
    return define(template_body(handler, kind));
}

}  // namespace generator
