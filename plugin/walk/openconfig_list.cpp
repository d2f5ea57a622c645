// The walk of one list entry of an OpenConfig request, or of an ancestor that stands for the whole list.
#include "core/guards.h"
#include "walk/openconfig_walker.h"
#include "walk/request_walker.h"

namespace ifip::walk::openconfig {
namespace {

// Holds what one visit learns about its entry. run checks the entry, puts it on the hierarchy,
// scans its keys and then makes one pass, or two for a replace. The key facts are members because
// the scan, the handler call and the child walk each add to them or depend on them, and both
// passes of a replace share them.
class ListWalk {
  public:
    explicit ListWalk(RequestWalker& walker)
        : walker_(walker), schema_(walker.schema()), ctx_(walker.ctx()), entry_(walker.node()) {}

    werrno run() {
        if (const werrno failure = check_has_children()) return failure;
        const auto on_hierarchy = walker_.visit(YFW_MAP_HIER_LIST_ENTRY, YFW_MAP_NODE_LIST);
        if (const werrno failure = make_current_and_check_key()) {
            return walker_.with_own_place(walk_whole_list_despite(failure));
        }

        const werrno result = is_replace(entry_) ? walk_replace() : walk_pass();
        if (frame_ != nullptr && frame_->instances != nullptr) yfw_map_util_itree_stack_pop(ctx_);
        return walker_.with_own_place(result);  // while the entry is on the hierarchy, so that the path has its key
    }

  private:
    // Only the first key of the schema is looked at, so the schema of a list must name at least
    // one.
    const char* key_tag() const { return schema_.keys.front(); }
    bool is_key(const Node& child) const { return has_tag(child, key_tag()) && walker_.is_own(child); }
    std::uint32_t& delete_mode() const { return walker_.request_ctx().list_delete_mode; }
    // False when entry_ may be an ancestor standing in for the list, or when an enclosing deletion
    // already covers it. The key rules apply to real entries alone.
    bool is_real_entry() const { return !walker_.in_whole_subtree() && !walker_.is_deleting_list(); }

    // These three kinds must name an entry by exactly one key with a value. The other kinds may
    // also leave the key out.
    bool needs_key() const {
        const yfw_map_request_kind kind = walker_.request_kind();
        return kind == YFW_MAP_REQ_EDIT_1 || kind == YFW_MAP_REQ_EDIT_8 || kind == YFW_MAP_REQ_EDIT_15;
    }

    // Only the key of an entry that goes counts. What else it names must not be merged on the way out.
    bool goes_by_key_alone() const { return walker_.in_removing_pass() || (!walker_.is_read() && walker_.is_delete()); }

    werrno check_has_children() const {
        if (const werrno failure = walker_.check_children(entry_)) return failure;
        if (!children_of(entry_).empty()) return 0;
        walker_.report_missing_keys();
        if (!is_real_entry() || !needs_key()) return 0;
        // The first line is routine, since every walk of a whole list writes it. The second marks a refusal.
        walker_.report_missing_keys();
        return YFW_MAP_ERR_NO_SUBTREE;
    }

    werrno make_current_and_check_key() {
        // The call is made for its effect on the context even where its result is dropped.
        const werrno result = yfw_map_update_current_list_node(ctx_, schema_.list_path);
        // An ancestor is no entry, so the framework may refuse it. The list must be read or deleted all the same.
        if (walker_.in_whole_subtree()) return 0;
        if (children_of(entry_).empty() || !is_real_entry()) return result;
        // If the update failed, the scan is left out and key_count_ stays 0. A kind that needs a
        // key then reports a key error, and the others return the update's own result.
        if (result == 0) {
            if (const werrno failure = scan_keys()) return failure;
        }
        // For a kind that needs a key, one key with a value passes, while none, two, or an empty
        // one is refused. For the others none or one passes, empty or not, and two are refused.
        if (needs_key() ? key_count_ == 1 && !has_empty_key_ : key_count_ <= 1) return result;
        YMAP_ERROR(walker_, "List key node error.");
        return walker_.refuse_node(key_tag(), YFW_MAP_ERR_LIST_KEY);
    }

    // Anything that is not the key counts as more than the key, including a node from another
    // namespace. An empty key is only noted, since the caller decides whether the request kind
    // allows it.
    werrno scan_keys() {
        for (Node& child : children_of(entry_)) {
            if (!is_key(child)) {
                names_more_than_key_ = true;
                continue;
            }
            if (const werrno failure = check_leafref()) return failure;
            ++key_count_;
            has_key_ = true;
            has_empty_key_ = has_empty_key_ || !yfw_datatree_has_value(&child);
            yfw_datatree_set_key_mark(&child);
        }
        return 0;
    }

    werrno check_leafref() const {
        if (!needs_key()) return 0;
        const werrno result =
            yfw_map_check_oc_leafref(ctx_, schema_.unprefixed_list_path, "config", key_tag(), &entry_);
        if (result != 0) YMAP_ERROR(walker_, "leafref value check fail");
        return result;
    }

    werrno walk_replace() {
        // walk_instance does not take an entry with an empty key as named by its key alone.
        // Without this reset, such an entry would keep the removing pass from covering what lies
        // below it.
        has_empty_key_ = false;
        walker_.begin_removing_pass();
        werrno result = walk_pass();
        walker_.begin_merging_pass();
        if (result == 0) result = walk_pass();
        walker_.end_replace();
        return result;
    }

    werrno walk_pass() {
        // In a replace that names the key and a container, the scan has set this flag. Cleared
        // here, it lets the removing pass delete by key and go on to the whole entry. In the
        // merging pass walk_child sets it again when it meets the container.
        if (goes_by_key_alone()) names_more_than_key_ = false;
        // A childless ancestor in a delete means that this whole list goes. The mode then holds
        // for the entire pass, and call_handler and walk_whole_list see that a deletion is already
        // under way. In other cases the mode is overridden with itself.
        const bool deletes_whole_list = walker_.is_delete() && !walker_.is_deleting_list() &&
                                        walker_.in_whole_subtree() && children_of(entry_).empty();
        const Override mode(delete_mode(), deletes_whole_list ? YFW_MAP_LIST_DELETE_ALL : delete_mode());

        const werrno result = call_handler();
        if (result != 0) return result == YFW_MAP_SKIP_ENTRY ? 0 : result;
        // Set after the handler and before the children, so what runs below finds this entry's
        // operation, or 0 if it has none.
        ctx_->current_list_edit_oper = yfw_datatree_has_edit_oper(&entry_) ? yfw_datatree_get_edit_oper(&entry_) : 0;

        if (const werrno failure = walk_instances()) return failure;
        return add_key_for_response();
    }

    werrno call_handler() {
        const std::uint32_t depth = yfw_map_util_itree_stack_size(ctx_);
        // key_count_ comes from scan_keys, which is not run for an ancestor, so only a real entry
        // is deleted by key. The result is a member because walk_whole_entry needs it after the
        // override below has ended.
        deletes_by_key_ =
            walker_.is_delete() && !names_more_than_key_ && key_count_ != 0 && !walker_.is_deleting_list();

        const Override mode(delete_mode(), deletes_by_key_ ? YFW_MAP_LIST_DELETE_BY_KEY : delete_mode());
        const werrno result = schema_.handler(ctx_, &entry_, walker_.out());
        // A deeper stack means that the handler call left a frame there. If the size goes from 1
        // to 2, the top frame belongs to this entry; if it stays at 1, the top belongs to an outer
        // list and must not be used.
        if (result != YFW_MAP_SKIP_ENTRY && yfw_map_util_itree_stack_size(ctx_) > depth) {
            yfw_map_util_itree_stack_peak(ctx_, &frame_);
        }
        return result;
    }

    // During the handler the framework may have expanded the entry into several instances.
    werrno walk_instances() {
        if (frame_ == nullptr || frame_->count == 0) return walk_instance(entry_);
        for (Node& instance : std::span(frame_->instances, frame_->count)) {
            if (const werrno failure = walk_expanded_instance(instance)) return failure;
        }
        return 0;
    }

    werrno walk_expanded_instance(Node& instance) {
        std::optional<OnHierarchy> on_hierarchy;
        // The first instance uses the place that entry_ already has. Each later one needs its own
        // place and its own current list node, and the optional is declared outside the block so
        // that the place lasts until its children are walked.
        if (&instance != frame_->instances) {
            on_hierarchy.emplace(ctx_, instance, YFW_MAP_HIER_LIST_ENTRY);
            if (const werrno failure = yfw_map_update_current_list_node(ctx_, schema_.list_path)) return failure;
        }
        if (frame_->callback != nullptr) {
            // Set before the callback, so that the callback and the walk below both find the
            // operation on the instance.
            if (walker_.is_delete()) yfw_datatree_set_edit_oper(&instance, WIDL_YFW_EDIT_OPER_REMOVE);
            frame_->callback(ctx_, &instance, walker_.out(), 0);
        }
        return walk_instance(instance);
    }

    werrno walk_instance(Node& instance) {
        const std::span<Node> children = children_of(instance);
        // Without children there is no key to pick an entry by, so a read or delete means the
        // whole list. Other requests have nothing to do.
        if (children.empty()) return walker_.may_cover_subtree() ? walk_whole_list() : 0;

        if (const werrno failure =
                walker_.for_each_child(children, [this](Node& child) { return walk_child(child); })) {
            return failure;
        }
        // Tested after the children, because walking them can still change these flags. An entry
        // with only a filled key is widened to all below it. An empty key, or a key beside a
        // container, is not.
        const bool names_key_alone = has_key_ && !has_empty_key_ && !names_more_than_key_;
        return names_key_alone && walker_.may_cover_subtree() ? walk_whole_entry(instance) : 0;
    }

    werrno walk_child(Node& child) {
        const Schema* const schema = walker_.schema_of(child);
        // The key comes before the test below, so it is walked and checked even in a pass that
        // ignores all else the entry names.
        if (schema != nullptr && schema->is_key) return walk_key(*schema, child);
        if (goes_by_key_alone()) return 0;

        if (schema != nullptr || !walker_.is_own(child)) names_more_than_key_ = true;
        if (schema != nullptr) return walk(*schema, ctx_, &child, walker_.out());
        return walker_.handle_unknown(child, schema_.parse_augments);
    }

    werrno walk_key(const Schema& schema, Node& key) {
        if (needs_key() && !yfw_datatree_has_value(&key)) {
            YMAP_ERROR(walker_, "Empty list key specified.");
            return walker_.refuse_node(key_tag(), YFW_MAP_ERR_LIST_KEY);
        }
        if (is_delete(key)) {
            YMAP_ERROR(walker_, "The key node should not have delete operation.");
            yfw_oc_error_path(ctx_);
            return YFW_MAP_ERR_KEY_DELETE;
        }
        const werrno result = walk(schema, ctx_, &key, walker_.out());
        // scan_keys saw only the children of entry_. An expanded instance brings its own key,
        // which is noted and marked here.
        has_key_ = has_key_ || yfw_datatree_has_value(&key);
        yfw_datatree_set_key_mark(&key);
        return result;
    }

    // An entry that is named by its key alone stands for all that lies below it.
    werrno walk_whole_entry(Node& instance) {
        const Override whole_subtree(walker_.request_ctx().whole_subtree_flag, 1U);
        // The handler has already dealt with the entry by its key. Lists below it go as a whole,
        // so they must find a deletion under way and not start their own.
        const Override mode(delete_mode(), deletes_by_key_ ? YFW_MAP_LIST_DELETE_ALL : delete_mode());
        if (walker_.is_delete()) yfw_datatree_set_edit_oper(&instance, WIDL_YFW_EDIT_OPER_REMOVE);

        // The span must be taken before the children are hidden. The pushed frame keeps the key
        // within reach of the framework while the handlers below get an instance that looks
        // childless. The guards end in reverse order, so the children return before the frame is
        // popped.
        const std::span<Node> key = children_of(instance);
        yfw_map_util_itree_stack_push(ctx_, key.data(), static_cast<std::uint32_t>(key.size()), nullptr);
        const AtScopeEnd pop([this] { yfw_map_util_itree_stack_pop(ctx_); });
        const HiddenChildren hidden(instance);

        for (const Schema& child : schema_.children()) {
            // The key was walked with the other children, so a second visit is left out. A failure
            // is noted and does not stop the loop.
            if (!child.is_key) walker_.walk_in_place_of(child, instance);
        }
        walker_.dispatch_in_place_of_augments(instance, schema_.parse_augments);
        return walker_.failure();
    }

    werrno walk_whole_list() {
        // A read, or a deletion that an outer level has begun, keeps the mode it finds.
        const bool starts_deleting = walker_.is_delete() && !walker_.is_deleting_list();
        const Override mode(delete_mode(), starts_deleting ? YFW_MAP_LIST_DELETE_ALL : delete_mode());
        return walker_.walk_whole_subtree();
    }

    werrno walk_whole_list_despite(werrno failure) {
        // The result is dropped on purpose, since the caller has to see the first failure.
        if (children_of(entry_).empty() && walker_.may_cover_subtree()) walk_whole_list();
        return failure;
    }

    // A reply needs the key of every entry in it, whether or not the read asked for it.
    werrno add_key_for_response() const {
        // has_key_ prevents a second key node when the input already has one. An ancestor is not
        // an entry of the reply and gets none.
        if (!walker_.is_read() || walker_.in_whole_subtree() || !names_more_than_key_ || has_key_) return 0;
        Node* key = nullptr;
        const werrno result =
            yfw_map_datatree_add_path_flagged(ctx_, &entry_, key_tag(), yfw_datatree_get_namespace(&entry_), nullptr,
                                              nullptr, &key, 0, YFW_MAP_PLACE_AS_GIVEN);
        if (key != nullptr) yfw_datatree_set_key_mark(key);
        return result;
    }

    RequestWalker& walker_;
    const Schema& schema_;
    yfw_map_ctx ctx_;
    Node& entry_;

    unsigned key_count_ = 0;
    bool has_key_ = false;
    bool has_empty_key_ = false;
    bool names_more_than_key_ = false;
    bool deletes_by_key_ = false;
    yfw_map_itree_entry* frame_ = nullptr;
};

}  // namespace

werrno walk_list_entry(RequestWalker& walker) { return ListWalk(walker).run(); }

}  // namespace ifip::walk::openconfig
