#pragma once

#include "simulator/discretisation/WaterTransport.hpp"
#include "simulator/discretisation/WellSet.hpp"
#include "simulator/engine/TimeControl.hpp"
#include "simulator/output/FileWriter.hpp"
#include "simulator/output/Statistics.hpp"

#include <optional>

namespace pelsor {

/// Receives the results of a run, and its progress after each step.
class EngineOwner {
public:
    virtual ResultWriter& Results() = 0;
    virtual void ReportProgress(std::string message, float percent) = 0;

protected:
    ~EngineOwner() = default;
};

/// Simulates the displacement of oil by water with element-based finite volumes on triangles. The saturation advances
/// in explicit steps, and the pressure is solved again whenever the velocities are expected to have changed.
class EbVFMEngine {
public:
    /// Takes in a model. When it can't be run, returns false with the reason in `message`. An engine without an owner
    /// writes files into `outputDirectory`; it creates them here, and throws `std::runtime_error` if it can't.
    bool Setup(const SimulationInput& input, const MeshInput& mesh, const std::string& outputDirectory,
               std::string& message, EngineOwner* owner);

    /// Runs the model of the last `Setup`, which must have succeeded, from its initial state. Throws
    /// `std::runtime_error` when the run can't go on.
    void Run();

    /// As the last pressure solve left it.
    const PressureSystem& GetPressureSystem() const { return m_pressureSystem; }

private:
    bool LoadModel(const MeshInput& mesh, const SimulationInput& input, std::string& message);
    void AllocateFields();
    void Initialise();
    void TakeStep();
    void SaturationStep();
    void UpdateFlow();
    void SolvePressure();
    void AssembleAndSolve();
    std::vector<double> Pressure() const;
    bool UpdateVelocities();
    void SetSolverTolerance();
    void WriteFieldResults();
    void WriteWellResults();
    void ReportProgress();
    ResultWriter& Results() { return m_owner ? m_owner->Results() : *m_files; }

    bool m_isSetUp = false;
    FlowDomain m_domain;
    Fluids m_fluids;
    WellSet m_initialWells;
    double m_initialSaturation = 0;
    SaturationRange m_saturationBounds; ///< The range, widened to take in the initial saturation.
    bool m_recomputesStep = true;

    PressureSystem m_pressureSystem;
    WaterTransport m_transport;
    TimeControl m_clock;
    WellSet m_wells;
    std::vector<double> m_saturation;
    /// The pressure less the level of its region. Only differences of pressure drive the flow, and the residual that a
    /// solve can reach, like the rounding of a difference, grows with the size of the pressure; so the pressure is
    /// solved for, and differenced, from a level that the wells keep near it.
    std::vector<double> m_pressureDrop;
    std::vector<double> m_mobility; ///< The total mobility at the last pressure solve.
    FaceFluxes m_fluxes;

    EngineOwner* m_owner = nullptr;
    OutputSwitches m_outputs;
    std::string m_outputDirectory;
    std::optional<FileWriter> m_files;
    EngineTimers m_timers;
    RunCounts m_counts;
};

} // namespace pelsor
