#pragma once

#include <cstddef>

namespace mardek::bindings {

/// Asks the kernel to back a large block of memory with huge pages. Filling a fresh block otherwise takes longer in
/// page faults than in copying. Only a hint: it has no other effect, and none on a small block.
void prefer_huge_pages(void* block, std::size_t size);

} // namespace mardek::bindings
