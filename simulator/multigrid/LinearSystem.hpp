#pragma once

#include "simulator/sparse/IndexLists.hpp"

namespace pelsor {

/// A view of the system A x = b that a caller hands to the solver. A has a value, a row and a column for each entry.
class LinearSystem {
public:
    /// Throws `std::invalid_argument` unless there is an equation and the sizes agree.
    LinearSystem(std::span<const double> values, std::span<const Index> rows, std::span<const Index> columns,
                 std::span<const double> b, std::span<const double> x);

    /// The pattern of A. Throws `std::invalid_argument` unless the rows ascend, and each holds its diagonal and no
    /// column twice.
    IndexLists CompressRows() const;

    bool HasPattern(const IndexLists& pattern) const;

    /// The Euclidean norm of A x - b, given the pattern of A.
    double Residual(const IndexLists& pattern) const;

private:
    std::span<const double> m_values;
    std::span<const Index> m_rows;
    std::span<const Index> m_columns;
    std::span<const double> m_b;
    std::span<const double> m_x;
};

} // namespace pelsor
