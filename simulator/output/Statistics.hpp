#pragma once

#include "simulator/support/Timer.hpp"

#include <cstdint>
#include <string>

namespace pelsor {

/// They sum over every set-up and run of an engine.
struct EngineTimers {
    Timer setup;
    Timer run;
    Timer saturation;
    Timer velocity;
    Timer assembly;
    Timer linearSolve;
};

/// The size of one run.
struct RunCounts {
    std::size_t nodes = 0;
    std::size_t elements = 0;
    double injectedPoreVolumes = 0;
    std::int64_t saturationSteps = 0;
    std::int64_t velocitySteps = 0; ///< Those before the first saturation step don't count.
};

/// Writes "Statistics.txt".
void WriteStatistics(const std::string& directory, const RunCounts& counts, const EngineTimers& timers);

} // namespace pelsor
