// Grows input trees from the fuzzer's choices. They follow the models, with a flaw here and there.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/choices.h"
#include "fuzz/shapes.h"
#include "fuzz/values.h"
#include "standin/data/tree.h"

namespace fuzz {

enum class Document { edit, filter, device };

// A node, and the exported root or augment entry that takes it.
struct Handover {
    yfw_map_handler* entry;
    standin::Node* node;
};

// Owns the nodes and texts of its tree. Each array and text is a block of its own, so that ASan sees an overrun.
class Grower {
  public:
    Grower(Choices& choices, Document document) : choices_(choices), document_(document) {}

    std::unique_ptr<standin::Tree> grow(const Shape& envelope);
    const std::vector<Handover>& handovers() const { return handovers_; }

  private:
    void grow_node(standin::Node& node, const Shape& shape, Family family);
    void grow_children(standin::Node& parent, const Shape& shape, Family family);
    std::vector<const Shape*> choose_children(const Shape& parent);
    std::size_t choose_count(const Shape& shape);
    void choose_leaf_value(standin::Node& leaf, const Shape& shape, Family family);
    void spoil(standin::Node& node);
    void set_value(standin::Node& node, const std::string& text);
    const char* keep(const std::string& text);

    Choices& choices_;
    Document document_;
    std::deque<std::vector<standin::Node>> arrays_;
    std::deque<std::vector<char>> texts_;
    std::map<std::string, std::string> keys_;  // the latest value of each
    std::vector<Handover> handovers_;
};

}  // namespace fuzz
