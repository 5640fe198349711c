/*
 * Drives the clock by hand, with no simulator behind it. The first test adapts the pressure
 * interval from a measure, then counts one-second steps to the next solve. The second strings the
 * answers of six steps together and compares the pattern.
 */
#include "simulator/engine/TimeControl.hpp"

#include <gtest/gtest.h>

namespace pelsor {
namespace {

/// The number of steps of one second from one pressure solve to the next.
int StepsToPressureSolve(TimeControl& clock)
{
    clock.SetStep(1);
    int steps = 0;
    do {
        clock.Advance(0);
        ++steps;
    } while (!clock.IsPressureSolveDue());
    return steps;
}

std::vector<int> Intervals(const ControllerSettings& controller, std::vector<double> measures)
{
    TimeControl clock({}, controller);
    clock.SetStep(64);
    clock.Advance(0);
    std::vector<int> intervals;
    for (const double measure : measures) {
        clock.AdaptStep(measure);
        intervals.push_back(StepsToPressureSolve(clock));
    }
    return intervals;
}

TEST(TimeControl, SteersThePressureIntervalWithinItsBounds)
{
    // A measure of 0 lengthens 64 by 1.25 to 80, 10 halves that to 40, and 0.1 leaves it alone.
    EXPECT_EQ(Intervals({}, {0, 10, 0.1, 0.13}), (std::vector{80, 40, 40, 31}));
    EXPECT_EQ(Intervals({.isAdaptive = false}, {0, 10}), (std::vector{64, 64}));
    const ControllerSettings withHistory{
        .target = 1, .exponent1 = 0, .exponent2 = 1, .exponent3 = 2, .smallestFactor = 0, .largestFactor = 9};
    // The last two measures are equal, yet their factors are 16/64 = 1/4 and 32/16 = 2, so earlier
    // measures count too.
    EXPECT_EQ(Intervals(withHistory, {1, 2, 2}), (std::vector{64, 16, 32}));
}

TEST(TimeControl, OutputsFollowTheirOwnMarksAndCatchUpOneAStep)
{
    TimeControl clock({SimulationOptions::qtPVI, 7, 2, 0}, {});
    std::string due;
    // The totals run 1, just under 2, 6.5, 6.6, 6.7 and 7.2. The mark at 2 is met despite the tiny
    // shortfall; 6.5 passes both 4 and 6, so 6 has to wait for the next step.
    for (const double step : {1.0, 1 - 1e-13, 4.5, 0.1, 0.1, 0.5}) {
        EXPECT_FALSE(clock.HasFinished());
        clock.SetStep(10 * step);
        clock.Advance(0.1);
        due += clock.IsGridOutputDue() ? 'x' : '-';
        EXPECT_TRUE(clock.IsWellOutputDue());
    }
    EXPECT_EQ(due, "-xxx--");
    EXPECT_TRUE(clock.HasFinished());
}

} // namespace
} // namespace pelsor
