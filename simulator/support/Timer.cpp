/*
 * Adds up processor time in std::clock ticks; the total grows only in Stop, not during a run.
 */
#include "simulator/support/Timer.hpp"

#include <iostream>

namespace pelsor {

void Timer::Start()
{
    if (m_running) {
        std::cerr << "Timer is already running";
        return;
    }
    m_running = true;
    m_start = std::clock();
}

void Timer::Stop()
{
    m_running = false;
    m_total += std::clock() - m_start;
}

} // namespace pelsor
