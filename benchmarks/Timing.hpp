#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>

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

/// Whether the program was asked, by its only argument --tiny, to show at small sizes that it still runs. Any other
/// argument ends it with its usage.
inline bool IsTiny(int argc, char** argv)
{
    const bool isTiny = argc == 2 && std::string_view(argv[1]) == "--tiny";
    if (argc > 1 && !isTiny) {
        std::cerr << "Usage: " << argv[0] << " [--tiny]\n";
        std::exit(2);
    }
    return isTiny;
}

/// One figure, as a line `key<TAB>value` for the table of benchmarks.
inline void Print(const std::string& key, double value)
{
    std::cout << key << '\t' << value << std::endl;
}
