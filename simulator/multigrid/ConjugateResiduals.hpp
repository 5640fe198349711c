#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace pelsor {

/// The search directions of a flexible generalised conjugate residual method: pairs (z, q = A z) whose q are
/// orthonormal, so that a step along each minimises the residual over all of them. Any z will do, so the z of each
/// iteration may come from a preconditioner that changes from one to the next. The storage is kept from solve to solve.
class ConjugateResiduals {
public:
    /// Keeps at most `capacity` directions, after which the next one starts them anew.
    explicit ConjugateResiduals(std::size_t capacity) : m_capacity(capacity) {}

    /// Drops every direction, for vectors of `size` values.
    void Restart(std::size_t size);

    /// Turns (z, q = A z), in place, into a direction orthogonal in q to those kept, with a q of unit norm, and keeps
    /// it. Returns the norm of the part of q outside those kept; where that is 0 or not finite, nothing is kept.
    double Add(std::span<double> z, std::span<double> q);

private:
    std::size_t m_capacity;
    std::size_t m_size = 0;
    std::size_t m_added = 0; ///< Since the last restart.
    std::vector<std::vector<double>> m_z;
    std::vector<std::vector<double>> m_q;
};

} // namespace pelsor
