// The library is built with hidden visibility; these mark what a host may find in it by name.
#pragma once

#define YMAP_EXPORT extern "C" __attribute__((visibility("default")))
#define YMAP_WEAK_EXPORT YMAP_EXPORT __attribute__((weak))
// For the definition of a variable, inside an `extern "C"` block.
#define YMAP_EXPORTED_VARIABLE __attribute__((visibility("default")))
