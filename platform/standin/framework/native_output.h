// The native edit, or the native request paths, that an OpenConfig request turns into.
#pragma once

#include <span>

#include "platform/request.h"
#include "standin/framework/output.h"

namespace standin {

class NativeOutput : public Output {
  public:
    NativeOutput(const yfw_map_request_ctx& request, std::string_view envelope) : Output(envelope), request_(request) {}

    Node* add(const Addition& addition) override;
    // A leaf of a private model, below entries that are keyed as the request's are.
    void add_private_leaf(std::string_view name_space, std::span<const char* const> steps, const Node* request_node);
    void remove_interface_configuration();

    // Leaves out of an edit what means nothing: entries without a key, operations on keys, and the contents of
    // what is removed.
    void tidy_edit();

  private:
    Node& interface_configuration();
    Node& find_or_append(Node& parent, std::string_view tag, std::string_view name_space);
    Node& keyed_entry(Node& parent, std::string_view tag, std::string_view key, std::string_view value);

    const yfw_map_request_ctx& request_;
};

}  // namespace standin
