// The reply to a read. Rules add absolute paths without keys, so each list has a current entry: the one made
// last, or the one that the anchor or a stitch lies in.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/request.h"
#include "standin/data/entry_index.h"
#include "standin/device/device.h"
#include "standin/framework/output.h"

namespace standin {

class OpenConfigOutput : public Output {
  public:
    OpenConfigOutput(yfw_map_request_ctx& request, const std::vector<const Node*>& hierarchy)
        : Output("data"), request_(request), hierarchy_(hierarchy) {}

    Node* add(const Addition& addition) override;
    Node* find(Node& parent, std::string_view list_path, std::string_view key) const;
    Node& find_or_add(Node& parent, std::string_view list_path, std::string_view name_space, std::string_view key);
    Node& find_or_add(const Subinterface& subinterface);

    // Before each root or augment entry.
    void start_over(Node* anchor);
    void set_trim_path(std::string_view path) { trim_path_ = path; }

    // An anchor that a list rule sets lasts as long as its native entry.
    void begin_native_entry();
    void end_native_entry();

    // False when the reply has no such subinterface. A stitch lasts until its native node is left.
    bool stitch(const Subinterface& subinterface);
    void leave(const Node& native);

    // Joins entries that have the same key, drops those without one, and puts the keys first.
    void finish();

  private:
    void follow_anchor();
    std::string_view trimmed(const Addition& addition) const;
    bool belongs_to_no_interface(const Addition& addition) const;
    Node* step_down(Node& parent, std::string_view tag, std::string_view name_space, bool starts_entry);
    Node& append(Node& parent, std::string_view tag, std::string_view name_space);
    void set_value(Node& leaf, std::string_view value);
    Node& keyed_entry(Node& parent, std::string_view tag, std::string_view name_space, std::string_view key);
    Node* stitched_address(Node& addresses);
    Node* tunnel_address(Node& addresses);

    yfw_map_request_ctx& request_;
    const std::vector<const Node*>& hierarchy_;
    EntryIndex index_;
    std::vector<std::pair<Node*, Node*>> repeated_entries_;  // each with the first of its key
    std::unordered_map<const Node*, Node*> tunnel_copies_;

    std::string trim_path_;
    std::vector<Node*> anchors_{nullptr};
    const Node* followed_anchor_ = nullptr;
    const Node* stitched_native_ = nullptr;
};

}  // namespace standin
