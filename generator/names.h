// The exported names of a module. Hosts find symbols by them, so the rule is part of the interface.
#pragma once

#include <map>
#include <string>

#include "generator/model.h"

namespace generator {

struct NodeNames {
    std::string walker;
    std::string handler;
    std::string delegate;
    std::string dispatcher;
};

struct EntryNames {
    std::string entry;
    std::string dispatcher;
};

// Each call counts one more use of a stem, so nodes must be named in the order of the file, depth first.
class Names {
  public:
    explicit Names(const Model& model);

    NodeNames of_node(const Node& node, const Node* parent, const Node& top);
    EntryNames of_entry(const std::string& augmented_path);
    std::string of_default_handler(Kind kind) const;

  private:
    std::string with_level(const std::string& stem);

    std::string prefix_;
    std::map<std::string, int> uses_;
};

}  // namespace generator
