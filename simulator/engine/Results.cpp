/*
 * Derives output from the state of a run: phase velocities for each element, from the pressure
 * gradient and the mobilities, and a split of each well's rate into water and oil. Nothing here
 * changes the state.
 */
#include "simulator/engine/Results.hpp"

namespace pelsor {

ElementVelocities ComputeElementVelocities(const FlowDomain& domain, const Fluids& fluids,
                                           std::span<const double> saturation, std::span<const double> pressure)
{
    const std::vector<double> zeros(domain.MeshElementCount());
    ElementVelocities velocities{zeros, zeros, zeros, zeros};
    for (Index element = 0; element < domain.ElementCount(); ++element) {
        const Triangle& nodes = domain.Nodes(element);
        // Only the gradient is used, so pressures less a level that the three nodes share serve as
        // well as full ones.
        const Vector2 gradient = domain.Geometry(element).FaceGradient(GatherElementValues(nodes, pressure));
        const auto [a, b, c] = GatherElementValues(nodes, saturation);
        const Mobility mobility = fluids.MobilityAt((a + b + c) / 3);

        // The domain numbers its elements apart from the mesh, and the result is indexed by the
        // mesh's number.
        const Index target = domain.MeshElement(element);
        velocities.waterX[target] = -mobility.water * gradient.x;
        velocities.waterY[target] = -mobility.water * gradient.y;
        velocities.oilX[target] = -mobility.oil * gradient.x;
        velocities.oilY[target] = -mobility.oil * gradient.y;
    }
    return velocities;
}

std::vector<WellResult> ComputeWellResults(std::span<const WellRecord> wells, const Fluids& fluids,
                                           std::span<const double> saturation)
{
    std::vector<WellResult> results;
    for (const WellRecord& well : wells) {
        // A water cut of 0.25 splits a rate of 8 into 2 of water and 6 of oil. A closed producer
        // still reports the cut at its node, with both rates 0.
        const double waterCut = well.WaterCut(fluids, saturation);
        results.push_back({.node = well.node,
                           .isOpen = well.isOpen,
                           .pressure = well.pressure,
                           .waterCut = waterCut,
                           .waterRate = waterCut * well.flowRate,
                           .oilRate = (1 - waterCut) * well.flowRate,
                           .cumulativeVolume = well.cumulativeVolume});
    }
    return results;
}

} // namespace pelsor
