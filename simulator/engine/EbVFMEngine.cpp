#include "simulator/engine/EbVFMEngine.hpp"

#include "simulator/engine/Results.hpp"
#include "simulator/engine/RunChecks.hpp"
#include "simulator/engine/SetupChecks.hpp"
#include "simulator/support/CodePage1252.hpp"

#include <algorithm>
#include <iomanip>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace pelsor {

namespace {

/// In m³/s. The first solve must be exact, since it finds the injection rate that the later tolerance is a share of;
/// where the injectors take less than 1e-11 m³/s, it leaves at most this share of what they take.
constexpr double firstTolerance = 1e-15;
constexpr double firstShare = 1e-4;

/// What a solve may leave of the residual, for the rate that the injectors take.
double SolveTolerance(double injectionRate)
{
    constexpr double share = 5e-7;
    return share * injectionRate;
}

constexpr double secondsPerDay = 86400;

} // namespace

bool EbVFMEngine::Setup(const SimulationInput& input, const MeshInput& mesh, const std::string& outputDirectory,
                        std::string& message, EngineOwner* owner)
{
    const Timer::Scope timing(m_timers.setup);
    m_isSetUp = false;
    m_files.reset();
    m_owner = owner;
    m_outputDirectory = outputDirectory;
    if (!LoadModel(mesh, input, message))
        return false;

    m_pressureSystem.SetSparsity(m_domain.Neighbours());
    m_transport = WaterTransport(m_domain, m_fluids, input.stableStep);
    m_clock = TimeControl(input.schedule, input.controller);
    m_initialSaturation = input.initialWaterSaturation;
    m_saturationBounds = {std::min(input.fluids.saturationRange.minimum, m_initialSaturation),
                          std::max(input.fluids.saturationRange.maximum, m_initialSaturation)};
    m_recomputesStep = input.stableStep.recomputeEachStep;
    m_outputs = input.outputs;
    if (!owner) {
        m_files.emplace(outputDirectory, mesh, input.outputs);
        if (input.outputs.timeLog)
            m_clock.OpenTimeLog(outputDirectory, "Times.txt");
    }
    m_isSetUp = true;
    return true;
}

bool EbVFMEngine::LoadModel(const MeshInput& mesh, const SimulationInput& input, std::string& message)
{
    Refusal refusal = CheckModel(mesh, input);
    if (!refusal) {
        m_domain = FlowDomain(mesh, input.rock);
        m_fluids = Fluids(input.fluids);
        m_initialWells = WellSet(mesh, input.rock, m_domain, m_fluids);
        refusal = CheckWellConnections(m_initialWells);
    }
    if (refusal)
        message = *refusal;
    return !refusal;
}

void EbVFMEngine::Run()
{
    if (!m_isSetUp)
        throw std::runtime_error("Nenhum modelo foi aceito para execução"_cp1252);
    {
        const Timer::Scope timing(m_timers.run);
        Initialise();
        while (!m_clock.HasFinished())
            TakeStep();
    }
    m_counts.injectedPoreVolumes = m_clock.InjectedPoreVolumes();
    if (!m_owner)
        WriteStatistics(m_outputDirectory, m_counts, m_timers);
}

void EbVFMEngine::AllocateFields()
{
    m_saturation.assign(m_domain.NodeCount(), m_initialSaturation);
    m_pressureDrop.assign(m_domain.NodeCount(), 0);
    m_mobility.assign(m_domain.NodeCount(), 0);
    m_fluxes.assign(m_domain.ElementCount(), {});
}

void EbVFMEngine::Initialise()
{
    AllocateFields();
    m_wells = m_initialWells;
    m_counts = {.nodes = m_domain.MeshNodeCount(), .elements = m_domain.MeshElementCount()};
    m_clock.Reset();

    m_pressureSystem.SetTolerance(firstTolerance);
    UpdateFlow();
    SetSolverTolerance();
    m_clock.SetStep(m_transport.StepForFlushingTime(m_wells.MinInjectorTime(m_domain.PoreVolumes())));
}

void EbVFMEngine::SetSolverTolerance()
{
    m_pressureSystem.SetTolerance(SolveTolerance(m_wells.NetInjectionRate()));
}

void EbVFMEngine::TakeStep()
{
    SaturationStep();
    if (m_clock.IsPressureSolveDue())
        UpdateFlow();
    if (m_clock.IsGridOutputDue())
        WriteFieldResults();
    if (m_clock.IsWellOutputDue())
        WriteWellResults();
    if (m_owner)
        ReportProgress();
}

void EbVFMEngine::SaturationStep()
{
    const Timer::Scope timing(m_timers.saturation);
    m_transport.ComputeWaterInflow(m_domain, m_saturation);
    if (m_recomputesStep && m_clock.HasStarted())
        m_clock.SetStep(m_transport.StableTimeStep());
    m_clock.Advance(m_wells.NetInjectionRate() / m_domain.TotalPoreVolume());

    m_transport.Advance(m_saturation, m_clock.Step());
    RequireFiniteSaturation(m_saturation);
    RequireSaturationWithin(m_saturation, m_saturationBounds);
    m_wells.Accumulate(m_fluids, m_saturation, m_clock.Step());
    ++m_counts.saturationSteps;
}

/// A well that closes changes the flow, so the pressure is solved again until none does.
void EbVFMEngine::UpdateFlow()
{
    do
        SolvePressure();
    while (UpdateVelocities());
}

/// The pressure is solved again from where a solve left it when that solve may have left more than the share of the
/// injection rate that the run allows: at the start, when the rate is too small for the first tolerance, or when a
/// level far from the pressures of its region puts more rounding into the residual; that level then moves to the
/// solution.
void EbVFMEngine::SolvePressure()
{
    AssembleAndSolve();
    bool solvesAgain = false;
    {
        const Timer::Scope timing(m_timers.assembly);
        std::vector<double> bounds = m_wells.InjectionRatesAt(m_mobility, m_pressureDrop);
        const double injection = std::accumulate(bounds.begin(), bounds.end(), 0.0),
                     firstBound = firstShare * injection;
        if (!m_clock.HasStarted() && firstBound > 0 && firstBound < m_pressureSystem.Tolerance()) {
            m_pressureSystem.SetTolerance(firstBound);
            solvesAgain = true;
        }
        // Each region's level answers to the injection into it, so that one that takes little beside one that takes
        // much keeps its balance; one that takes nothing, to all.
        for (double& bound : bounds)
            bound = SolveTolerance(bound > 0 ? bound : injection);
        solvesAgain |= m_wells.MoveLevelsToLeastRounding(m_domain, m_pressureSystem, bounds, m_pressureDrop);
    }
    if (solvesAgain)
        AssembleAndSolve();
}

void EbVFMEngine::AssembleAndSolve()
{
    {
        const Timer::Scope timing(m_timers.assembly);
        m_fluids.TotalMobilities(m_saturation, m_mobility);
        RequireFiniteMobility(m_mobility);
        m_pressureSystem.Clear();
        AddElementTerms(m_domain, m_mobility, m_pressureSystem);
        m_wells.AddWellTerms(m_mobility, m_pressureDrop, m_pressureSystem);
    }
    const Timer::Scope timing(m_timers.linearSolve);
    m_pressureSystem.Solve(m_pressureDrop);
    RequireFinitePressure(m_pressureDrop, m_pressureSystem.Solver().LastSolve().residualNorm);
}

std::vector<double> EbVFMEngine::Pressure() const
{
    std::vector<double> pressure = m_pressureDrop;
    for (Index node = 0; node < pressure.size(); ++node)
        pressure[node] += m_wells.Level(m_domain.Region(node));
    return pressure;
}

/// Returns whether a well closed.
bool EbVFMEngine::UpdateVelocities()
{
    const Timer::Scope timing(m_timers.velocity);
    const double velocityChange = UpdateFaceFluxes(m_domain, m_mobility, m_pressureDrop, m_fluxes);
    const double inflow = m_wells.InflowAt(m_mobility, m_pressureDrop);
    const bool anyWellClosed = m_wells.Update(m_domain, m_mobility, m_pressureDrop);
    RequireSoundFlow(m_wells, m_pressureSystem.Solver().LastSolve().residualNorm, inflow);
    if (m_clock.HasStarted()) {
        m_clock.AdaptStep(velocityChange / m_wells.TotalInjectionRate() * m_domain.TotalPoreVolume());
        ++m_counts.velocitySteps;
    }
    m_transport.BuildUpwindWeights(m_domain, m_fluxes, m_wells.All());
    return anyWellClosed;
}

void EbVFMEngine::WriteFieldResults()
{
    FieldResults results;
    results.time = m_clock.Time();
    if (m_outputs.saturation)
        results.saturation = m_domain.ToMeshNodes(m_saturation, m_initialSaturation);
    if (m_outputs.pressure)
        results.pressure = m_domain.ToMeshNodes(Pressure(), 0);
    if (m_outputs.velocity) {
        results.velocities = ComputeElementVelocities(m_domain, m_fluids, m_saturation, m_pressureDrop);
        for (const std::vector<double>* velocity : {&results.velocities.waterX, &results.velocities.waterY,
                                                    &results.velocities.oilX, &results.velocities.oilY})
            RequireFiniteVelocity(*velocity);
    }
    Results().Write(results);
}

void EbVFMEngine::WriteWellResults()
{
    Results().Write(WellResults{m_clock.Time(), m_clock.InjectedPoreVolumes(),
                                ComputeWellResults(m_wells.Injectors(), m_fluids, m_saturation),
                                ComputeWellResults(m_wells.Producers(), m_fluids, m_saturation)});
}

void EbVFMEngine::ReportProgress()
{
    std::ostringstream message;
    message << std::fixed << std::setprecision(3) << "Avanço\nTempo: "_cp1252 << m_clock.Time() / secondsPerDay
            << " (dias).\nVPI:   " << m_clock.InjectedPoreVolumes();
    m_owner->ReportProgress(message.str(), static_cast<float>(m_clock.PercentDone()));
}

} // namespace pelsor
