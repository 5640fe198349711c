/*
 * Reorders the rows of a sparse matrix into slots and computes its products, residuals and
 * Gauss-Seidel passes four rows at a time. The constructor fixes the layout from the pattern alone
 * and records which entry fills each place; SetValues then gathers the numbers, and can be called
 * again for new values on the same pattern. Until its first call the matrix acts as zero.
 * Residual, Product and GaussSeidelPass share Sweep and differ in how they use the diagonal. Their
 * vectors are in slot order, not row order.
 */
#include "simulator/sparse/SlicedMatrix.hpp"

#include "simulator/sparse/Norm.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pelsor {

namespace {

/// Puts each row in the first wavefront after those of the earlier rows that it reads or is read by.
IndexLists Wavefronts(const IndexLists& pattern)
{
    std::vector<Index> front(pattern.Count());
    Index frontCount = 0;
    // Ascending order makes front[row] final when its turn comes: the earlier rows that read it
    // have already raised it, and those it reads are final themselves. If row 1 is coupled with 0,
    // and 2 with 1, the fronts are 0, 1 and 2; if 2 is coupled with 0 only, they are 0, 1 and 1.
    for (Index row = 0; row < pattern.Count(); ++row) {
        for (const Index column : pattern[row])
            if (column < row)
                front[row] = std::max(front[row], front[column] + 1);
        for (const Index column : pattern[row])
            if (column > row)
                front[column] = std::max(front[column], front[row] + 1);
        frontCount = std::max(frontCount, front[row] + 1);
    }
    return GroupPositions(front, frontCount);
}

bool AreConsecutive(std::span<const Index> slots)
{
    return std::ranges::adjacent_find(slots, [](Index a, Index b) { return b != a + 1; }) == slots.end();
}

/// Fills up the last slice of each wavefront with `noIndex`.
std::vector<Index> RowOfEachSlot(const IndexLists& pattern, Index sliceHeight)
{
    const IndexLists fronts = Wavefronts(pattern);
    std::vector<Index> rows;
    for (Index front = 0; front < fronts.Count(); ++front) {
        const auto first = rows.insert(rows.end(), fronts[front].begin(), fronts[front].end());
        // Rows of like width share a slice, to keep the padding small.
        std::stable_sort(first, rows.end(), [&](Index a, Index b) { return pattern[a].size() > pattern[b].size(); });
        // Whole slices keep two wavefronts apart: with four lanes, fronts of 5 and 2 rows take 8
        // and 4 slots. The gaps come after the rows, which lets AppendSlice stop at the first one.
        while (rows.size() % sliceHeight != 0)
            rows.push_back(noIndex);
    }
    return rows;
}

} // namespace

SlicedMatrix::SlicedMatrix(const IndexLists& pattern) : m_slots(pattern.Count())
{
    const std::vector<Index> rows = RowOfEachSlot(pattern, height);
    // Each row's slot must be known before the first slice is built, because a row may refer to
    // rows of later slices.
    for (Index slot = 0; slot < rows.size(); ++slot)
        if (rows[slot] != noIndex)
            m_slots[rows[slot]] = slot;
    for (Index slot = 0; slot < rows.size(); slot += height)
        AppendSlice(pattern, std::span(rows).subspan(slot, height));
    m_diagonals.resize(m_slices.size());
    m_inverseDiagonals.resize(m_slices.size());
    m_termValues.resize(m_termSlots.size());
}

void SlicedMatrix::AppendSlice(const IndexLists& pattern, std::span<const Index> rows)
{
    // Padding reads the lane's own slot, which is a valid index, and has no source, so its value
    // is 0. The third slice starts from slots 8, 9, 10 and 11. This must come before the push
    // below, which changes the size.
    Lanes<Index> ownSlots;
    std::iota(ownSlots.begin(), ownSlots.end(), m_diagonalSources.size() * height);
    Lanes<Index> noSources;
    noSources.fill(noIndex);

    const std::size_t firstTerm = m_termSlots.size();
    m_diagonalSources.push_back(noSources);
    for (Index lane = 0; lane < height && rows[lane] != noIndex; ++lane) {
        std::size_t term = firstTerm;
        for (const Index entry : pattern.Positions(rows[lane])) {
            if (pattern.items[entry] == rows[lane]) {
                m_diagonalSources.back()[lane] = entry;
                continue;
            }
            // The widest row so far decides the number of terms; narrower rows leave padding in
            // the rest.
            if (term == m_termSlots.size()) {
                m_termSlots.push_back(ownSlots);
                m_termSources.push_back(noSources);
            }
            m_termSlots[term][lane] = m_slots[pattern.items[entry]];
            m_termSources[term++][lane] = entry;
        }
    }
    const auto terms = std::span(m_termSlots).subspan(firstTerm);
    m_slices.push_back({static_cast<Index>(terms.size()), std::ranges::all_of(terms, AreConsecutive)});
}

void SlicedMatrix::SetValues(std::span<const double> values)
{
    const auto gather = [&](const Lanes<Index>& sources) {
        Lanes<double> lanes;
        for (Index lane = 0; lane < height; ++lane)
            lanes[lane] = sources[lane] == noIndex ? 0 : values[sources[lane]];
        return lanes;
    };
    std::ranges::transform(m_termSources, m_termValues.begin(), gather);
    std::ranges::transform(m_diagonalSources, m_diagonals.begin(), gather);
    // A lane without a row gets 0 as its inverse instead of 1 / 0, so that a pass on finite input
    // stores 0 there.
    for (std::size_t slice = 0; slice < m_diagonals.size(); ++slice)
        for (Index lane = 0; lane < height; ++lane)
            m_inverseDiagonals[slice][lane] =
                m_diagonalSources[slice][lane] == noIndex ? 0 : 1 / m_diagonals[slice][lane];
}

/// Slice by slice, sets result = finish(slice, lane, b - the off-diagonal part of A x), with b = 0 where it is null.
/// `result` may be `x`.
template <class Finish>
void SlicedMatrix::Sweep(const double* b, const double* x, double* result, Finish finish) const
{
    // Both pointers run on through the terms of all slices without a restart, so the slices must
    // be visited in the order in which they were appended.
    const Lanes<double>* values = m_termValues.data();
    const Lanes<Index>* slots = m_termSlots.data();
    for (std::size_t slice = 0; slice < m_slices.size(); ++slice) {
        Lanes<double> rest;
        for (Index lane = 0; lane < height; ++lane)
            rest[lane] = b ? b[slice * height + lane] : 0;
        const auto subtractTerms = [&](auto slotOf) {
            for (Index term = 0; term < m_slices[slice].termCount; ++term, ++values, ++slots)
                for (Index lane = 0; lane < height; ++lane)
                    rest[lane] -= (*values)[lane] * x[slotOf(lane)];
        };
        if (m_slices[slice].isRegular)
            subtractTerms([&](std::size_t lane) { return slots->front() + lane; });
        else
            subtractTerms([&](std::size_t lane) { return (*slots)[lane]; });
        // All lanes are read before any is stored, or the compiler could not work on them together.
        for (Index lane = 0; lane < height; ++lane)
            rest[lane] = finish(slice, lane, rest[lane]);
        for (Index lane = 0; lane < height; ++lane)
            result[slice * height + lane] = rest[lane];
    }
}

// Here the residual must not be stored in x, or later slices would read residuals in place of the
// solution.
void SlicedMatrix::Residual(std::span<const double> b, std::span<const double> x, std::span<double> residual) const
{
    Sweep(b.data(), x.data(), residual.data(), [&](std::size_t slice, Index lane, double rest) {
        return rest - m_diagonals[slice][lane] * x[slice * height + lane];
    });
}

void SlicedMatrix::Product(std::span<const double> x, std::span<double> result) const
{
    // Starting from zero, rest is minus the off-diagonal part, so subtracting it adds that part.
    // With a diagonal product of 4 and an off-diagonal one of -2, rest is 2 and the result 2.
    Sweep(nullptr, x.data(), result.data(), [&](std::size_t slice, Index lane, double rest) {
        return m_diagonals[slice][lane] * x[slice * height + lane] - rest;
    });
}

void SlicedMatrix::GaussSeidelPass(std::span<const double> b, std::span<double> x) const
{
    // Storing into x lets later slices read the new values. With b = 6, an off-diagonal product of
    // -2 and a diagonal of 4, rest is 8 and x becomes 2.
    Sweep(b.data(), x.data(), x.data(),
          [&](std::size_t slice, Index lane, double rest) { return rest * m_inverseDiagonals[slice][lane]; });
}

double SlicedMatrix::DiagonalNorm(std::span<const double> x) const
{
    const auto termAt = [&](std::size_t row) { return m_diagonals[row / height][row % height] * x[row]; };
    double sumOfSquares = 0;
    for (std::size_t slice = 0; slice < m_diagonals.size(); ++slice)
        for (Index lane = 0; lane < height; ++lane) {
            const double term = m_diagonals[slice][lane] * x[slice * height + lane];
            sumOfSquares += term * term;
        }
    return NormOfSquares(sumOfSquares, m_diagonals.size() * height, termAt);
}

} // namespace pelsor
