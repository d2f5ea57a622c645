#include "standin/data/huge_pages.h"

#include <sys/mman.h>

namespace standin {
namespace {

constexpr std::size_t kHugePageSize = std::size_t{2} * 1024 * 1024;

bool is_large(std::size_t size) { return size >= kHugePageSize; }

class HugePageHeap : public std::pmr::memory_resource {
    void* do_allocate(std::size_t size, std::size_t alignment) override {
        void* const block = std::pmr::new_delete_resource()->allocate(size, is_large(size) ? kHugePageSize : alignment);
        if (is_large(size)) madvise(block, size, MADV_HUGEPAGE);
        return block;
    }

    void do_deallocate(void* block, std::size_t size, std::size_t alignment) override {
        std::pmr::new_delete_resource()->deallocate(block, size, is_large(size) ? kHugePageSize : alignment);
    }

    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
};

}  // namespace

std::pmr::memory_resource* huge_page_heap() {
    static HugePageHeap heap;
    return &heap;
}

}  // namespace standin
