/*
 * Copies a sparse matrix into a dense array, factorises it in place, and solves with the factors.
 * Rows are reached through the permutation, so pivoting swaps two indices and moves no values.
 * Both solves take b in permuted order, go forwards through the multipliers, and share the
 * backward substitution.
 */
#include "simulator/multigrid/DenseFactors.hpp"

#include <cmath>
#include <iostream>
#include <numeric>

namespace pelsor {

DenseFactors::DenseFactors(const SparseMatrix& matrix)
    : m_size(matrix.RowCount()), m_factors(std::size_t{m_size} * m_size), m_permutation(m_size)
{
    // Row looks rows up in the permutation, so it has to be the identity before the matrix is
    // filled in.
    std::iota(m_permutation.begin(), m_permutation.end(), 0);
    FillDenseMatrix(matrix);
    DenseLUFactorize();
}

void DenseFactors::FillDenseMatrix(const SparseMatrix& matrix)
{
    for (Index row = 0; row < m_size; ++row)
        for (const Index entry : matrix.Entries(row))
            Row(row)[matrix.Column(entry)] = matrix.values[entry];
}

void DenseFactors::ChoosePivot(Index column)
{
    Index best = column;
    for (Index i = column + 1; i < m_size; ++i)
        if (std::abs(Row(i)[column]) > std::abs(Row(best)[column]))
            best = i;
    std::swap(m_permutation[column], m_permutation[best]);
}

void DenseFactors::DenseLUFactorize()
{
    for (Index k = 0; k < m_size; ++k) {
        ChoosePivot(k);
        const double* pivotRow = Row(k);
        if (pivotRow[k] == 0) {
            std::cerr << "Direct Solver -> error 1: A(" << k << ',' << k << ")= " << pivotRow[k] << std::endl;
            continue;
        }
        for (Index i = k + 1; i < m_size; ++i) {
            double* row = Row(i);
            if (row[k] == 0)
                continue;
            // The multiplier stays in the place of the entry that it eliminates: a 2 under a pivot
            // of 4 becomes 0.5, and a 6 further along the pivot row then takes 3 from the value in
            // its column.
            const double multiplier = row[k] /= pivotRow[k];
            for (Index j = k + 1; j < m_size; ++j)
                row[j] -= pivotRow[j] * multiplier;
        }
    }
}

void DenseFactors::DenseGE(std::span<const double> b, std::span<double> x) const
{
    // b is read out of order while x is written, so the two must not share storage.
    for (Index i = 0; i < m_size; ++i)
        x[i] = b[m_permutation[i]];
    for (Index k = 0; k < m_size; ++k)
        for (Index i = k + 1; i < m_size; ++i)
            x[i] -= x[k] * Row(i)[k];
    SubstituteBackwards(x);
}

void DenseFactors::DenseLU(std::span<const double> b, std::span<double> x) const
{
    // The lower factor has an implied unit diagonal, so nothing is divided here.
    for (Index i = 0; i < m_size; ++i)
        x[i] = b[m_permutation[i]] - std::transform_reduce(Row(i), Row(i) + i, x.begin(), 0.0);
    SubstituteBackwards(x);
}

void DenseFactors::SubstituteBackwards(std::span<double> x) const
{
    for (Index i = m_size; i-- > 0;)
        x[i] = (x[i] - std::transform_reduce(Row(i) + i + 1, Row(i) + m_size, x.begin() + i + 1, 0.0)) / Row(i)[i];
}

} // namespace pelsor
