#pragma once

#include "simulator/sparse/SlicedMatrix.hpp"
#include "simulator/sparse/SparseMatrix.hpp"

#include <utility>

namespace pelsor {

/// One system A x = b of the hierarchy. Below the finest level, b is the restricted residual and x the correction.
struct AMGLevel {
    explicit AMGLevel(SparseMatrix levelMatrix)
        : matrix(std::move(levelMatrix)), sliced(matrix.pattern), x(sliced.SlotCount()), b(sliced.SlotCount()),
          residual(sliced.SlotCount())
    {}

    void UpdateResidual() { sliced.Residual(b, x, residual); }

    SparseMatrix matrix; ///< Serves the set-up and the factorisations.
    SlicedMatrix sliced; ///< The same matrix, for the cycles.

    // Row i has its value at `sliced.Slot(i)`.
    std::vector<double> x;
    std::vector<double> b;
    std::vector<double> residual;
};

} // namespace pelsor
