/*
 * Moves the start up to the next 2 MiB boundary and advises only the whole huge pages from there.
 */
#include "mardek/bindings/HugePages.hpp"

#include <sys/mman.h>

#include <memory>

namespace mardek::bindings {

void prefer_huge_pages(void* block, std::size_t size)
{
    constexpr std::size_t hugePageSize = 2 * 1024 * 1024;
    if (std::align(hugePageSize, hugePageSize, block, size))
        madvise(block, size - size % hugePageSize, MADV_HUGEPAGE);
}

} // namespace mardek::bindings
