#pragma once

#include "simulator/discretisation/DarcyFlow.hpp"
#include "simulator/discretisation/WellRecord.hpp"
#include "simulator/model/Fluids.hpp"

namespace pelsor {

/// The explicit step of the water saturation. Water crosses each face with the fractional flow f of the node upstream
/// of it, so while the total fluxes stay as they are, the net inflow of water is `injection - U f` for one matrix U.
class WaterTransport {
public:
    WaterTransport() = default;
    WaterTransport(const FlowDomain& domain, const Fluids& fluids, const StableStepSettings& settings);

    /// Builds U and the injection from new fluxes and well rates.
    void BuildUpwindWeights(const FlowDomain& domain, const FaceFluxes& fluxes, std::span<const WellRecord> wells);

    /// Computes the net inflow of water, on which the next two functions work.
    void ComputeWaterInflow(const FlowDomain& domain, std::span<const double> saturation);

    /// The longest step in which no saturation front crosses more than one control volume. Only the nodes whose
    /// saturation is changing count; when there are none, all do.
    double StableTimeStep() const;

    /// The stable step for a control volume that is flushed in `time` seconds.
    double StepForFlushingTime(double time) const { return time * m_settings.factor / m_maxDerivative; }

    void Advance(std::span<double> saturation, double step) const;

private:
    Fluids m_fluids;
    StableStepSettings m_settings;
    double m_maxDerivative = 0;

    std::vector<double> m_inversePoreVolume;
    std::vector<Index> m_diagonals;
    std::vector<double> m_weights; ///< The values of U, on the pattern of the neighbour lists.

    // In m³/s for each node.
    std::vector<double> m_injection;
    std::vector<double> m_totalOutflow;
    std::vector<double> m_waterInflow;

    std::vector<double> m_fractionalFlow;
};

} // namespace pelsor
