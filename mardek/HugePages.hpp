#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>

namespace mardek {

/// Asks the kernel to back a large block of memory with huge pages. Filling a fresh block otherwise takes longer in
/// page faults than in copying. Only a hint: it has no other effect, and none on a small block.
inline void prefer_huge_pages(void* block, std::size_t size)
{
    constexpr std::size_t hugePageSize = 2 * 1024 * 1024;
    if (std::align(hugePageSize, hugePageSize, block, size))
        madvise(block, size - size % hugePageSize, MADV_HUGEPAGE);
}

} // namespace mardek
