#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

/// The time that `work` takes, by the wall clock.
double Seconds(auto work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The smallest of several measurements: other work on the machine only ever adds to one.
double BestOf(int repeats, auto measure)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < repeats; ++i)
        best = std::min(best, measure());
    return best;
}
