/*
 * Turns the counts and timers into a text report. Three helpers write to the same file, and the
 * order of their calls is the order of its sections: sizes and steps, total times with their
 * shares, and averages per step and node. The figures are derived while writing; neither the
 * counts nor the timers are changed.
 */
#include "simulator/output/Statistics.hpp"

#include "simulator/support/TextFile.hpp"

namespace pelsor {

namespace {

void WriteCounts(TextFile& file, const RunCounts& counts)
{
    // Both step counts are integers, so one is converted before the division: 5 velocity steps to
    // 20 saturation steps give 0.25, not 0.
    file << counts.nodes << "\tNodes on the grid\n"
         << counts.elements << "\tElements on the grid\n"
         << counts.injectedPoreVolumes << "\tPorous volume injected\n\n"
         << counts.saturationSteps << "\tSaturation steps\n"
         << counts.velocitySteps << "\tVelocity steps\n"
         << static_cast<double>(counts.velocitySteps) / counts.saturationSteps
         << "\tVelocity/saturation step ratio\n\n";
}

void WriteTotalTimes(TextFile& file, const EngineTimers& timers)
{
    const double saturation = timers.saturation.Seconds();
    const double velocity = timers.velocity.Seconds();
    // Pressure has no timer of its own and is the sum of its two parts. With 2 s for saturation, 1
    // s for velocity, 3 s for assembly and 4 s for solving, pressure takes 7 s and the simulation
    // 10 s, and the shares are 20, 10 and 70 %.
    const double pressure = timers.assembly.Seconds() + timers.linearSolve.Seconds();
    const double simulation = saturation + velocity + pressure;
    // Deeper indentation marks the parts of the line above them. The run timer is printed as
    // measured and does not enter the shares, which are relative to the sum of the three parts.
    file << timers.setup.Seconds() << "\tInitialization time [s]\n"
         << simulation << "\tSimulation time [s]\n"
         << "   " << saturation << "\tSaturation calculations time [s]\n"
         << "   " << velocity << "\tVelocity calculations time [s]\n"
         << "   " << pressure << "\tPressure calculations time [s]\n"
         << "       " << timers.assembly.Seconds() << "\tPressure assembling time [s]\n"
         << "       " << timers.linearSolve.Seconds() << "\tPressure solving time [s]\n"
         << timers.run.Seconds() << "\tSimulation + auxiliary processes time [s]\n\n"
         << saturation / simulation * 100 << "\tSaturation calculations time [%]\n"
         << velocity / simulation * 100 << "\tVelocity calculations time [%]\n"
         << pressure / simulation * 100 << "\tPressure calculations time [%]\n\n";
}

void WriteTimesPerStep(TextFile& file, const RunCounts& counts, const EngineTimers& timers)
{
    // Assembly and solving are averaged over the velocity steps, as no pressure steps are counted.
    // The figures per node divide these averages again: 6 s over 3 steps is 2 s a step, and on
    // 1000 nodes 0.002 s.
    const double saturation = timers.saturation.Seconds() / counts.saturationSteps;
    const double velocity = timers.velocity.Seconds() / counts.velocitySteps;
    const double assembly = timers.assembly.Seconds() / counts.velocitySteps;
    const double solve = timers.linearSolve.Seconds() / counts.velocitySteps;
    file << saturation << "\tCPU time per saturation update [s]\n"
         << velocity << "\tCPU time per velocity update [s]\n"
         << assembly << "\tCPU time per pressure assembling [s]\n"
         << solve << "\tCPU time per pressure solving [s]\n\n"
         << saturation / counts.nodes << "\tCPU time per saturation update per node [s] \n"
         << velocity / counts.nodes << "\tCPU time per velocity update per node [s]\n"
         << assembly / counts.nodes << "\tCPU time per pressure assembling per node [s]\n"
         << solve / counts.nodes << "\tCPU time per pressure solving per node [s]\n\n";
}

} // namespace

void WriteStatistics(const std::string& directory, const RunCounts& counts, const EngineTimers& timers)
{
    TextFile file(directory, "Statistics.txt");
    WriteCounts(file, counts);
    WriteTotalTimes(file, timers);
    WriteTimesPerStep(file, counts, timers);
    file.Flush();
}

} // namespace pelsor
