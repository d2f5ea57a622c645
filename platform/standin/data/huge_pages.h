#pragma once

#include <memory_resource>

namespace standin {

// The heap, but large blocks are put on huge pages where the system has them. A large tree would otherwise spend
// more time in page faults than in being built: in the benchmark, ifip-map takes 1.5 to 2 times as long without this.
std::pmr::memory_resource* huge_page_heap();

}  // namespace standin
