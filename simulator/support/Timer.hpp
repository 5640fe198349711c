#pragma once

#include <ctime>

namespace pelsor {

/// Sums the processor time between its starts and stops.
class Timer {
public:
    /// Runs a timer until the end of a block.
    class Scope {
    public:
        explicit Scope(Timer& timer) : m_timer(timer) { m_timer.Start(); }
        ~Scope() { m_timer.Stop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Timer& m_timer;
    };

    /// A timer that is running already says so on the standard error stream, and keeps its start.
    void Start();
    void Stop();

    double Seconds() const { return static_cast<double>(m_total) / CLOCKS_PER_SEC; }

private:
    bool m_running = false;
    std::clock_t m_start = 0;
    std::clock_t m_total = 0;
};

} // namespace pelsor
