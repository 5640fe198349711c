#pragma once

#include "simulator/sparse/IndexLists.hpp"

#include <array>

namespace pelsor {

/// A square sparse matrix laid out for Gauss-Seidel. Its rows are stored in slots, a few slots make a slice, and the
/// rows of a slice are padded to one width and interleaved, so that a kernel works on them all at once.
///
/// A row comes after each earlier row that it is coupled with, and never shares a slice with one, so visiting the
/// slices in turn gives what visiting the rows in ascending order would. Vectors have one value for each slot; a slot
/// without a row acts as a row and a column of zeros.
class SlicedMatrix {
public:
    explicit SlicedMatrix(const IndexLists& pattern);

    Index SlotCount() const { return static_cast<Index>(m_diagonals.size() * height); }
    Index Slot(Index row) const { return m_slots[row]; }

    /// Takes one value for each entry of the pattern.
    void SetValues(std::span<const double> values);

    /// residual = b - A x
    void Residual(std::span<const double> b, std::span<const double> x, std::span<double> residual) const;

    /// result = A x
    void Product(std::span<const double> x, std::span<double> result) const;

    void GaussSeidelPass(std::span<const double> b, std::span<double> x) const;

    /// The Euclidean norm of diag(A) x.
    double DiagonalNorm(std::span<const double> x) const;

private:
    static constexpr Index height = 4;

    /// One value for each row of a slice.
    template <class T>
    using Lanes = std::array<T, height>;

    struct Slice {
        Index termCount;
        bool isRegular; ///< Each term reads consecutive slots, as most do on a structured mesh.
    };

    void AppendSlice(const IndexLists& pattern, std::span<const Index> rows);

    /// Without `b`, from zero.
    template <class Finish>
    void Sweep(const double* b, const double* x, double* result, Finish finish) const;

    std::vector<Index> m_slots;
    std::vector<Slice> m_slices;
    std::vector<Lanes<double>> m_diagonals;
    std::vector<Lanes<double>> m_inverseDiagonals;
    std::vector<Lanes<Index>> m_diagonalSources; ///< For each slice: the pattern's entries that fill it, or `noIndex`.

    // A term is one off-diagonal entry of each row of a slice.
    std::vector<Lanes<double>> m_termValues;
    std::vector<Lanes<Index>> m_termSlots;
    std::vector<Lanes<Index>> m_termSources;
};

} // namespace pelsor
