#pragma once

#include "simulator/sparse/SparseMatrix.hpp"

namespace pelsor {

/// The LU factors of a small matrix, by Gaussian elimination with partial pivoting. A zero pivot is reported on the
/// standard error stream, and makes the solutions not finite.
class DenseFactors {
public:
    explicit DenseFactors(const SparseMatrix& matrix);

    /// Solves A x = b by repeating the elimination on b, column by column.
    void DenseGE(std::span<const double> b, std::span<double> x) const;

    /// Solves A x = b by substitution through the lower factor, row by row.
    void DenseLU(std::span<const double> b, std::span<double> x) const;

private:
    void FillDenseMatrix(const SparseMatrix& matrix);
    void DenseLUFactorize();
    void ChoosePivot(Index column);
    void SubstituteBackwards(std::span<double> x) const;

    /// The k-th pivot row: its multipliers before column k, and the upper factor from there on.
    double* Row(Index k) { return &m_factors[std::size_t{m_permutation[k]} * m_size]; }
    const double* Row(Index k) const { return &m_factors[std::size_t{m_permutation[k]} * m_size]; }

    Index m_size;
    std::vector<double> m_factors;
    std::vector<Index> m_permutation;
};

} // namespace pelsor
