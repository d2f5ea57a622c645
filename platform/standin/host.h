// Plays the framework for one request. Each function throws InputError for a document that makes no sense, and
// Refusal when the plug-in fails the request. Walking a request changes it, so a document serves once.
#pragma once

#include <memory>

#include "standin/framework/session.h"

namespace standin {

// The native edit, inside `config`.
std::unique_ptr<Tree> map_edit(const Plugin& plugin, const Device& device, const RequestOptions& options,
                               Tree& request);

// The native request of a read, inside `filter`. Without a filter, everything is read.
std::unique_ptr<Tree> map_request_paths(const Plugin& plugin, const Device& device, const RequestOptions& options,
                                        Tree* filter);

// The OpenConfig reply, inside `data`.
std::unique_ptr<Tree> map_read(const Plugin& plugin, const Device& device, const RequestOptions& options, Tree* filter);

// The two walks of a read alone, which leave the reply in the session just as the plug-in wrote it.
void walk_read(Session& session, const Node& interfaces);

}  // namespace standin
