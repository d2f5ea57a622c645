// One call of a handler that turns an OpenConfig node into native configuration, or into native request paths.
#pragma once

#include "core/frame.h"
#include "core/interface_name.h"
#include "core/model_paths.h"

namespace ifip::to_native {

class Call : public Frame {
  public:
    Call(yfw_map_ctx ctx, const char* name, const Node* node, Node* out, unsigned child_count = 0);

    bool edits_by_delete() const { return !is_read() && is_delete(); }
    // For a leaf of an entry's `config`: the whole entry goes, so the leaf needs no delete of its own.
    bool goes_with_entry() const { return edits_by_delete() && in_whole_subtree() && !has_tag(node(), "config"); }
    // The request is above any one interface.
    bool covers_all_interfaces() const { return Text(request_ctx().current_ifname).is_blank(); }

    // What the request sets another leaf of the container at that path to. One that it deletes may have a value too.
    Text sibling_value(const Path& container, const char* leaf) const;

    // Fails the call when the name does not fit.
    FullName full_name();

    // A native node without an operation: the way to another node, or what a read asks for.
    werrno add(const Path& path, Text value = {}, Starts starts = Starts::nothing);
    // A native node with the operation of the OpenConfig node, or with the one given.
    werrno write(const Path& path, Text value = {}, Starts starts = Starts::nothing);
    werrno write_as(widl_yfw_edit_oper operation, const Path& path, Text value = {}, Starts starts = Starts::nothing);

    // What most nodes share: `add` in a read and `write` in an edit.
    werrno map(const Path& path, Text value, Starts starts = Starts::nothing);
    // An entry that carries the OpenConfig node's operation only if that is a delete.
    werrno start_entry(const Path& list);

    werrno add_path(const Path& path, Text value, const Node* source, Starts starts, std::uint32_t placement,
                    Node** added = nullptr);

    // Traces whether the container has children, and says so.
    bool trace_children() const;
    werrno refuse_boolean() const;

  private:
    werrno add_placed(const Path& path, Text value, const Node* source, Starts starts);
};

// While a list is being deleted, the framework takes every add as part of that list. This lets a rule write
// elsewhere, and leaves the mode as deleting all of it.
class ListDeleteSuspended {
  public:
    explicit ListDeleteSuspended(const Call& call)
        : mode_(call.request_ctx().list_delete_mode), was_deleting_(mode_ != YFW_MAP_LIST_DELETE_NONE) {
        mode_ = YFW_MAP_LIST_DELETE_NONE;
    }
    ListDeleteSuspended(const ListDeleteSuspended&) = delete;
    ListDeleteSuspended& operator=(const ListDeleteSuspended&) = delete;
    ~ListDeleteSuspended() {
        if (was_deleting_) mode_ = YFW_MAP_LIST_DELETE_ALL;
    }

  private:
    std::uint32_t& mode_;
    bool was_deleting_;
};

}  // namespace ifip::to_native
