// The framework's calls on the output tree.
#include <sstream>

#include "standin/data/schema.h"
#include "standin/framework/session.h"
#include "standin/probe.h"

using standin::intercept;
using standin::Node;
using standin::observe;
using standin::Session;
using standin::Tree;
using standin::view_of;

namespace {

// Of a namespace, the last word is enough.
std::string qualified(std::string_view name_space, std::string_view path) {
    // Without a ':' or '/' in the namespace, find_last_of returns npos, and npos + 1 wraps to 0,
    // so all of it stays. Namespace "a:b/c" with path "/d" gives "c:/d".
    return std::string(name_space.substr(name_space.find_last_of(":/") + 1)).append(":").append(path);
}

// For example "module:/a/b=1500 op=0 flags=0,1". The value and the source's operation show only where they were
// passed, and the parent where it is not the root.
std::string describe(const standin::Addition& addition, uint32_t placement, bool sets_anchor) {
    std::ostringstream text;
    text << qualified(addition.name_space, addition.path);
    if (addition.value != nullptr) text << "=" << addition.value;
    if (addition.source != nullptr) text << " op=" << addition.source->edit_oper;
    text << " flags=" << addition.starts_entry << "," << placement;
    if (addition.parent.host.parent != nullptr) text << " below " << addition.parent.tag;
    if (sets_anchor) text << " as anchor";
    return text.str();
}

// The steps are joined as they stand, with no separator put between them. The namespace goes
// straight into a string_view, so it must not be null when a probe wants this text.
std::string describe(const char* name_space, std::span<const char* const> steps) {
    std::string text = qualified(name_space, "");
    for (const char* step : steps) text += step;
    return text;
}

// Besides the two outputs, the list walkers add to the request itself: the key that a read leaves out.
Node* add(Session& session, const standin::Addition& addition) {
    // The parent alone decides where the node goes: the tree that owns it is compared by address
    // with the two outputs. An output may drop the path and return null, while the plain append at
    // the end yields a node.
    Tree& tree = Tree::owner_of(addition.parent);
    if (&tree == &session.native().tree()) return session.native().add(addition);
    if (&tree == &session.openconfig().tree()) return session.openconfig().add(addition);
    return &tree.append(addition.parent, addition.path, addition.name_space);
}

// The keys are not quoted, and a name has slashes in it, so the path is taken apart at its fixed texts.
std::optional<standin::Subinterface> parse_entry_path(std::string_view path) {
    constexpr std::string_view kStart = "/interfaces/interface[name=";
    constexpr std::string_view kMiddle = "]/subinterfaces/subinterface[index=";
    constexpr std::string_view kEnd = "]/";
    // The two texts cannot overlap, since the start has no ']' in it, so the length taken in the
    // next step cannot wrap below zero.
    if (!path.starts_with(kStart) || !path.ends_with(kEnd)) return std::nullopt;
    path = path.substr(kStart.size(), path.size() - kStart.size() - kEnd.size());
    // For "/interfaces/interface[name=Ethernet0/1]/subinterfaces/subinterface[index=0]/" the text
    // is by now "Ethernet0/1]/subinterfaces/subinterface[index=0", which splits into "Ethernet0/1"
    // and "0". The last match counts, so whatever stands before it belongs to the name.
    const std::size_t middle = path.rfind(kMiddle);
    if (middle == std::string_view::npos) return std::nullopt;
    return standin::Subinterface{std::string(path.substr(0, middle)),
                                 std::string(path.substr(middle + kMiddle.size()))};
}

// A router finds an entry by the leaf that the key name names, and only in the namespace given, if one is.
bool is_found_by(const Node& entry, std::string_view key_name, const char* name_space) {
    // Only the first key of the list is compared. A node that is no list entry has no List here,
    // and is not found.
    const standin::List* const list = standin::list_of(standin::Side::openconfig, entry);
    return list != nullptr && list->keys().front() == key_name &&
           (name_space == nullptr || standin::namespace_of(entry) == name_space);
}

}  // namespace

werrno yfw_map_datatree_add_path_flagged(yfw_map_ctx ctx, Node* parent, const char* path, const char* name_space,
                                         const char* value, const Node* source, Node** added, uint32_t new_entry,
                                         uint32_t placement) {
    // This must come before the Addition is built, which binds a reference to *parent.
    if (parent == nullptr || path == nullptr) return YFW_MAP_ERR_INVALID_ARGS;
    const standin::Addition addition{*parent, path, view_of(name_space), value, source, new_entry != 0};
    Session& session = Session::of(ctx);
    // It is the address of the caller's result pointer that tells, not what it points to: the
    // plug-in sets the anchor by passing the state's own field as `added`.
    const bool sets_anchor = added == &session.state().output_anchor;
    // The text is built only under a probe, which spares each ordinary call the formatting.
    if (const werrno failure =
            standin::is_probed() ? intercept(__func__, describe(addition, placement, sets_anchor)) : 0) {
        // A failure directly below the native root is noted in the session too, so that a read
        // still fails when the plug-in ignores the code. Below any other parent the code is just
        // returned.
        return parent == &session.native().root() ? session.lose_request_path(failure) : failure;
    }

    Node* const node = add(session, addition);
    // A dropped path stores null here and still counts as success, so a caller has to look at the
    // node as well as the code. After a failure *added is left as it was.
    if (added != nullptr) *added = node;
    return 0;
}

// This call writes to the native output whatever tree the caller names, so a probe's failure goes
// through lose_request_path without a look at the parent.
werrno yfw_map_add_leaf_from_xpath(yfw_map_ctx ctx, const Node* node, Node* /*out*/, const char* /*first_component*/,
                                   const char* name_space, const char* const* components, uint32_t component_count) {
    const std::span steps(components, component_count);
    if (const werrno failure = standin::is_probed() ? intercept(__func__, describe(name_space, steps)) : 0) {
        return Session::of(ctx).lose_request_path(failure);
    }
    Session::of(ctx).native().add_private_leaf(name_space, steps, node);
    return 0;
}

werrno yfw_map_search_list(yfw_map_ctx ctx, Node* parent, Node** found, const char* list_path, const char* key_value,
                           const char* key_name, const char* name_space) {
    if (parent == nullptr || key_value == nullptr || key_name == nullptr) return YFW_MAP_ERR_INVALID_ARGS;
    observe(__func__, list_path);
    Node* const entry = Session::of(ctx).openconfig().find(*parent, list_path, key_value);
    // The entry was found by its key's value alone, so the key's name and the namespace are
    // checked afterwards. A mismatch reads as absence, and *found stays untouched.
    if (entry == nullptr || !is_found_by(*entry, key_name, name_space)) return standin::code_for_absent();
    *found = entry;
    return 0;
}

werrno yfw_map_search_or_add_list(yfw_map_ctx ctx, Node* parent, Node** entry, const char* list_path,
                                  const char* key_value, const char* /*key_name*/, const char* name_space) {
    if (const werrno failure = intercept(__func__, list_path)) return failure;
    *entry = &Session::of(ctx).openconfig().find_or_add(*parent, list_path, name_space, key_value);
    // find_or_add returns a reference, so on success *entry is not null, whether the entry was
    // there before or is new.
    return 0;
}

// The path stays in force in the OpenConfig output until the matching free call, or another call
// of this one, replaces it.
void yfw_map_copy_trim_path_list_ctx(yfw_map_ctx ctx, const char* path) {
    observe(__func__, path);
    Session::of(ctx).openconfig().set_trim_path(path);
}

void yfw_map_free_trim_path_list_ctx(yfw_map_ctx ctx) {
    observe(__func__);
    Session::of(ctx).openconfig().set_trim_path({});
}

werrno yfw_map_stitch_list_to_list(yfw_map_ctx ctx, const yfw_map_stitch_record* record) {
    if (const werrno failure = intercept(__func__, record->target_entry_path)) return failure;
    const std::optional<standin::Subinterface> target = parse_entry_path(record->target_entry_path);
    // A path of another form is an invalid argument, while a well-formed one whose subinterface
    // cannot be stitched is reported as not found.
    if (!target) return YFW_MAP_ERR_INVALID_ARGS;
    return Session::of(ctx).openconfig().stitch(*target) ? 0 : YFW_MAP_ERR_NOT_FOUND;
}
