#pragma once

#include <memory_resource>

namespace standin {

// The heap, but large blocks are put on huge pages where the system has them, which spares a large tree most of its
// page faults: in the benchmark, ifip-map takes a fifth to a third longer without this.
std::pmr::memory_resource* huge_page_heap();

}  // namespace standin
