#pragma once

#include <memory>
#include <string_view>

#include "standin/data/tree.h"

namespace standin {

// One call of yfw_map_datatree_add_path_flagged.
struct Addition {
    Node& parent;
    std::string_view path;
    std::string_view name_space;
    const char* value = nullptr;
    const Node* source = nullptr;
    bool starts_entry = false;
};

// A tree that the plug-in is building.
class Output {
  public:
    explicit Output(std::string_view envelope) : tree_(std::make_unique<Tree>(envelope)) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    virtual ~Output() = default;

    Tree& tree() const { return *tree_; }
    Node& root() const { return tree_->root(); }
    std::unique_ptr<Tree> release() { return std::move(tree_); }

    // Returns the last node of the path, or null when the path leads nowhere and was dropped.
    virtual Node* add(const Addition& addition) = 0;

  private:
    std::unique_ptr<Tree> tree_;
};

}  // namespace standin
