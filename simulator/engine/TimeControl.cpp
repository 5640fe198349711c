/*
 * Moves a run through time and tells the caller what is due after each step. The caller sets a
 * step and calls `Advance`, which moves the clock and sets the flags for a pressure solve and the
 * outputs; these hold until the next `Advance`. `AdaptStep` then scales the interval to the next
 * solve. They share `m_run`, which `Reset` replaces while the log stays open.
 */
#include "simulator/engine/TimeControl.hpp"

#include "simulator/support/CodePage1252.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pelsor {

namespace {

/// How far short of a mark still counts as reaching it.
constexpr double endTolerance = -1e-12;

} // namespace

TimeControl::TimeControl(const Schedule& schedule, const ControllerSettings& controller)
    : m_schedule(schedule), m_controller(controller)
{}

void TimeControl::OpenTimeLog(const std::string& directory, const std::string& name)
{
    m_timeLog.emplace(directory, name) << "Time\tTimestep\tSecondary\n";
    m_timeLog->Flush();
}

void TimeControl::Advance(double poreVolumeRate)
{
    const double time = m_run.time + m_run.step;
    if (!std::isfinite(time))
        throw std::runtime_error("O passo de tempo não é finito"_cp1252);
    // At 1e9 s neighbouring doubles lie about 1.2e-7 apart, so a step of 1e-8 s would leave the
    // time unchanged.
    if (time <= m_run.time)
        throw std::runtime_error("O passo de tempo é pequeno demais para avançar o tempo"_cp1252);
    // Steps too small to change the final value would stop changing the time, or the injected pore volumes, before
    // they reach it. The first step, which is set by the injectors and never longer than 1e30 s, may be far shorter
    // than the stable steps after it.
    const double advance =
        m_schedule.quantityType == SimulationOptions::qtPVI ? poreVolumeRate * m_run.step : m_run.step;
    if (HasStarted() && m_schedule.finalValue + advance == m_schedule.finalValue)
        throw std::runtime_error("O passo de tempo é pequeno demais para chegar ao valor final"_cp1252);

    // Set only now, since `HasStarted` above must see the time before the step.
    m_run.time = time;
    m_run.injectedPoreVolumes += poreVolumeRate * m_run.step;
    CheckPressureSolveDue();
    UpdateOutputsDue(Position());
    if (m_timeLog)
        WriteTimeLog();
}

void TimeControl::AdaptStep(double measure)
{
    if (!m_controller.isAdaptive)
        return;
    const std::optional<double> last = m_run.lastMeasure;
    const std::optional<double> previous = m_run.previousMeasure;
    // With an `exponent1` of 0.5, a measure of twice the target gives a factor of about 0.71. The
    // other two factors are 1 while the measure stays the same.
    double factor = std::pow(m_controller.target / measure, m_controller.exponent1);
    if (last)
        factor *= std::pow(*last / measure, m_controller.exponent3);
    if (last && previous)
        factor *= std::pow(*last * *last / *previous / measure, m_controller.exponent2);

    m_run.pressureInterval *= std::max(std::min(factor, m_controller.largestFactor), m_controller.smallestFactor);
    m_run.previousMeasure = last;
    m_run.lastMeasure = measure;
}

bool TimeControl::HasFinished() const
{
    // Ten steps of 0.1 sum to 0.9999999999999999, which the tolerance counts as having reached 1.
    return Position() - m_schedule.finalValue >= endTolerance;
}

double TimeControl::Position() const
{
    return m_schedule.quantityType == SimulationOptions::qtPVI ? m_run.injectedPoreVolumes : m_run.time;
}

void TimeControl::CheckPressureSolveDue()
{
    m_run.isPressureSolveDue = m_run.lastPressureSolveTime + m_run.pressureInterval <= m_run.time;
    if (m_run.isPressureSolveDue) {
        // The interval becomes the time that really passed, for `AdaptStep` to scale: a solve at
        // 100, an interval of 25 and a step ending at 130 give 30. This needs the old solve time,
        // so it precedes the next line.
        m_run.pressureInterval = m_run.time - m_run.lastPressureSolveTime;
        m_run.lastPressureSolveTime = m_run.time;
    }
}

void TimeControl::UpdateOutputsDue(double position)
{
    m_run.gridOutput.Update(position, m_schedule.gridSavingInterval);
    m_run.wellOutput.Update(position, m_schedule.wellSavingInterval);
}

void TimeControl::Output::Update(double position, double interval)
{
    // The next mark is (count + 1) * interval: with an interval of 10 and a count of 2, position
    // 30 is due. A step counts one mark at most, so others that it passed fall due on the steps
    // after it.
    isDue = position - count * interval - interval > endTolerance;
    if (isDue)
        ++count;
}

void TimeControl::WriteTimeLog()
{
    *m_timeLog << m_run.time << '\t' << m_run.step;
    if (m_run.isPressureSolveDue)
        *m_timeLog << '\t' << m_run.pressureInterval;
    *m_timeLog << '\n';
    m_timeLog->Flush();
}

} // namespace pelsor
