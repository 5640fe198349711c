#pragma once

#include "simulator/model/SimulationInput.hpp"
#include "simulator/support/TextFile.hpp"

#include <optional>

namespace pelsor {

/// The clock of a run: the time and the injected pore volumes, and when a pressure solve or an output is due.
class TimeControl {
public:
    TimeControl() = default;
    TimeControl(const Schedule& schedule, const ControllerSettings& controller);

    /// From now on, `Advance` writes a line to this file.
    void OpenTimeLog(const std::string& directory, const std::string& name);

    /// Goes back to the start. A pressure solve is due after the first step, which so becomes the first interval.
    void Reset() { m_run = {}; }

    double Step() const { return m_run.step; }
    void SetStep(double step) { m_run.step = step; }

    /// Takes one saturation step, during which `poreVolumeRate` pore volumes are injected each second. Throws
    /// `std::runtime_error` when the step is not finite, too small to change the time, or so small that steps like it
    /// could never reach the final value.
    void Advance(double poreVolumeRate);

    /// Scales the interval between pressure solves, so as to bring the measure of change between them to its target.
    void AdaptStep(double measure);

    double Time() const { return m_run.time; }
    double InjectedPoreVolumes() const { return m_run.injectedPoreVolumes; }
    bool HasStarted() const { return m_run.time > 0; }

    /// The last step isn't shortened, so it may pass the final value.
    bool HasFinished() const;
    double PercentDone() const { return Position() / m_schedule.finalValue * 100; }

    bool IsPressureSolveDue() const { return m_run.isPressureSolveDue; }
    bool IsGridOutputDue() const { return m_run.gridOutput.isDue; }
    bool IsWellOutputDue() const { return m_run.wellOutput.isDue; }

private:
    struct Output {
        void Update(double position, double interval);

        std::int64_t count = 0;
        bool isDue = false;
    };

    struct RunState {
        double time = 0;
        double injectedPoreVolumes = 0;
        double step = 0;
        double pressureInterval = 0;
        double lastPressureSolveTime = 0;
        bool isPressureSolveDue = false;
        std::optional<double> lastMeasure;
        std::optional<double> previousMeasure;
        Output gridOutput;
        Output wellOutput;
    };

    /// The time or the injected pore volumes, whichever the schedule is in.
    double Position() const;
    void CheckPressureSolveDue();
    void UpdateOutputsDue(double position);
    void WriteTimeLog();

    Schedule m_schedule;
    ControllerSettings m_controller;
    RunState m_run;
    std::optional<TextFile> m_timeLog;
};

} // namespace pelsor
