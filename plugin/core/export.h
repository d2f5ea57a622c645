// The library is built with hidden visibility; these mark what a host may find in it by name.
#pragma once

// The library's own uses of the name stay with this definition, whatever else in the process is called the same.
#define YMAP_EXPORT extern "C" YMAP_EXPORTED_VARIABLE
// For the definition of a variable, inside an `extern "C"` block.
#define YMAP_EXPORTED_VARIABLE __attribute__((visibility("protected")))

// A name that a host may replace with its own.
#define YMAP_WEAK_EXPORT YMAP_DECLARE __attribute__((weak))
// Leaves it to the definition which of the two kinds the name is.
#define YMAP_DECLARE extern "C" __attribute__((visibility("default")))

// Goes with each definition of a handler, hand-written or generated. A weak definition beside another of the same
// name would be dropped without a word, so each also defines this strong name, which the linker takes only once: it
// reports "multiple definition of `ifip_definition_of_<name>'". The name stays out of the dynamic symbol table.
#define YMAP_DEFINED_HERE(name) \
    extern "C" __attribute__((visibility("hidden"))) const char ifip_definition_of_##name = 0
