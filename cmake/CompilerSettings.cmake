set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
# Without NDEBUG: the assertions are cheap, and one of them guards a buffer.
set(CMAKE_CXX_FLAGS_RELEASE -O2)

# The presets of the project's own checks make these errors. A newer compiler must not stop anyone else's build.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion)

if(IFIP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1 -O1)
  # With the sanitizers on, g++ warns falsely inside the standard library's <regex>.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=address,undefined)
endif()
# Where tests run, an index out of a standard container's range stops them at once, where it might run on unseen.
if(IFIP_TESTS OR IFIP_SANITIZE)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
if(IFIP_FUZZERS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
