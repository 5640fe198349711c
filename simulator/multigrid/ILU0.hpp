#pragma once

#include "simulator/multigrid/AMGLevel.hpp"

namespace pelsor {

/// The incomplete LU factorisation on a matrix's own pattern, as a smoother. Rows are walked in their stored order, so
/// it is the whole ILU(0) only where the columns of every row ascend.
class ILU0 {
public:
    explicit ILU0(const SparseMatrix& matrix);

    /// x += (L U)⁻¹ (b - A x), `sweeps` times, on the level whose matrix was factorised.
    void ILU0Smooth(AMGLevel& level, int sweeps);

private:
    void ILU0Factorize(const IndexLists& pattern);
    void Eliminate(const IndexLists& pattern, Index row, Index entry);
    void Substitute(const IndexLists& pattern);

    std::vector<Index> m_diagonals; ///< The entry of each row's diagonal.
    std::vector<double> m_lower;
    std::vector<double> m_upper;
    std::vector<double> m_correction;
};

} // namespace pelsor
