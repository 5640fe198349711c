#pragma once

#include <string>

namespace pelsor {

/// The settings of an `AMGSolver`, with their defaults. A cycle, smoother or solver of another name is skipped.
struct AMGOptions {
    int aggregateSize = 7;           ///< Where an aggregate stops growing, and the nominal ratio between levels.
    int coarsestSize = 50;           ///< Levels are added until the nominal size is no more than this.
    bool rebuildEachSolve = false;   ///< Otherwise later solves keep the aggregates and only refresh the values.
    char cycleType = 'F';            ///< F, V or W, in either case.
    int maxCycles = 4000;            ///< For each solve.
    std::string coarseSolver = "GE"; ///< "GE" or "LU".
    std::string smoother = "GS";     ///< "GS" or "ILU(0)".
    int sweeps = 4;                  ///< Gauss-Seidel makes one pass more than this.
    bool writeSolution = false;      ///< To "solution.txt" in the working directory.
};

/// Whether aggregates are read from and written to the coarse-level files.
struct CoarseMapOptions {
    bool loadCoarseMaps = false;
    bool saveCoarseMaps = false;
};

} // namespace pelsor
