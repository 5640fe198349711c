#pragma once

/// The module's classes, in groups that compile side by side.
namespace mardek::bindings {

/// Vectors of strings, characters and integers of up to 32 bits.
void expose_narrow_vectors();

/// Vectors of 64-bit integers, real numbers and pairs.
void expose_wide_vectors();

void expose_maps();

} // namespace mardek::bindings
