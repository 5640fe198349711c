/*
 * Moves water explicitly between control volumes. BuildUpwindWeights turns fluxes and well rates
 * into a matrix, ComputeWaterInflow applies it to the fractional flows of a saturation, and
 * StableTimeStep and Advance read the inflow that this leaves behind. New fluxes or rates call for
 * the first step again, a new saturation for the second. Matrix positions come from the
 * constructor's domain, so later calls need the same one.
 */
#include "simulator/discretisation/WaterTransport.hpp"

#include <algorithm>
#include <cmath>

namespace pelsor {

WaterTransport::WaterTransport(const FlowDomain& domain, const Fluids& fluids, const StableStepSettings& settings)
    : m_fluids(fluids), m_settings(settings), m_maxDerivative(fluids.MaxFractionalFlowDerivative()),
      m_inversePoreVolume(domain.NodeCount()), m_diagonals(domain.NodeCount()),
      m_weights(domain.Neighbours().items.size()), m_injection(domain.NodeCount()), m_totalOutflow(domain.NodeCount()),
      m_waterInflow(domain.NodeCount()), m_fractionalFlow(domain.NodeCount())
{
    for (Index node = 0; node < domain.NodeCount(); ++node) {
        m_inversePoreVolume[node] = 1 / domain.PoreVolumes()[node];
        m_diagonals[node] = domain.Neighbours().Find(node, node);
    }
}

void WaterTransport::BuildUpwindWeights(const FlowDomain& domain, const FaceFluxes& fluxes,
                                        std::span<const WellRecord> wells)
{
    std::ranges::fill(m_weights, 0.0);
    for (Index element = 0; element < domain.ElementCount(); ++element) {
        for (int face = 0; face < 3; ++face) {
            // With a flux of -3 through face 0, node 2 is upstream: entry (2, 2) gains 3 and entry
            // (0, 2) loses 3, so what leaves one volume enters the other.
            const double flux = fluxes[element][face];
            const int upstream = flux > 0 ? face : TriangleElement::Previous(face);
            const int downstream = flux > 0 ? TriangleElement::Previous(face) : face;
            m_weights[domain.Entry(element, upstream, upstream)] += std::abs(flux);
            m_weights[domain.Entry(element, downstream, upstream)] -= std::abs(flux);
        }
    }

    std::ranges::fill(m_injection, 0.0);
    // An injector's whole rate counts as water. A producer draws its node's own mixture, so its
    // rate joins the diagonal, which multiplies that node's fractional flow.
    for (const WellRecord& well : wells)
        (well.IsInjector() ? m_injection[well.domainNode] : m_weights[m_diagonals[well.domainNode]]) += well.flowRate;

    // Has to follow the wells, as the diagonal lacks the producers' share until then.
    for (Index node = 0; node < domain.NodeCount(); ++node)
        m_totalOutflow[node] = std::abs(m_weights[m_diagonals[node]]);
}

void WaterTransport::ComputeWaterInflow(const FlowDomain& domain, std::span<const double> saturation)
{
    m_fluids.FractionalFlows(saturation, m_fractionalFlow);
    for (Index node = 0; node < domain.NodeCount(); ++node)
        m_waterInflow[node] = m_injection[node] - RowProduct(domain.Neighbours(), m_weights, node, m_fractionalFlow);
}

double WaterTransport::StableTimeStep() const
{
    const auto fastestFlushing = [&](auto counts) {
        double fastest = 0;
        for (std::size_t node = 0; node < m_totalOutflow.size(); ++node)
            if (const double rate = m_totalOutflow[node] * m_inversePoreVolume[node]; rate > fastest && counts(node))
                fastest = rate;
        return fastest;
    };
    // The bound grows with the flow through the node, so slow and fast nodes are judged alike.
    const auto isChanging = [&](std::size_t node) {
        return std::abs(m_waterInflow[node]) > m_settings.threshold * m_maxDerivative * m_totalOutflow[node];
    };
    const double rate = fastestFlushing(isChanging);
    // An outflow of 2 m³/s from 10 m³ flushes it in 5 s; with a factor of 0.5 and a largest
    // derivative of 2, the step is 1.25 s. With no outflow anywhere, the division gives infinity.
    return StepForFlushingTime(1 / (rate > 0 ? rate : fastestFlushing([](std::size_t) { return true; })));
}

void WaterTransport::Advance(std::span<double> saturation, double step) const
{
    for (std::size_t node = 0; node < saturation.size(); ++node)
        saturation[node] += m_waterInflow[node] * step * m_inversePoreVolume[node];
}

} // namespace pelsor
