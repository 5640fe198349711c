/*
 * Discretises Darcy's law in two passes. AddElementTerms writes each face's flux into the system
 * as coefficients of the unknown nodal pressures; UpdateFaceFluxes evaluates the same expression
 * as numbers once pressures are known. The first pass only adds, so old values must be cleared
 * beforehand, and the matrix must have the pattern of the domain's neighbour lists.
 */
#include "simulator/discretisation/DarcyFlow.hpp"

#include <algorithm>
#include <cmath>

namespace pelsor {
namespace {

/// The pressure equation and the fluxes must use the same ones, or the fluxes would not balance.
Triple<double> ComputeFaceMobilities(const FlowDomain& domain, Index element, std::span<const double> mobility)
{
    return TriangleElement::InterpolateAtFaces(domain.Nodes(element), mobility);
}

} // namespace

// The flux through a face is minus the sum of conductance times pressure, so the outflow through
// face a enters row a with a minus sign and the inflow through the next face with a plus. What a
// face takes from one row it gives to another.
void AddElementTerms(const FlowDomain& domain, std::span<const double> mobility, PressureSystem& system)
{
    for (Index element = 0; element < domain.ElementCount(); ++element) {
        const Triple<double> faceMobility = ComputeFaceMobilities(domain, element, mobility);
        Triple<Triple<double>> conductance;
        for (int face = 0; face < 3; ++face)
            for (int b = 0; b < 3; ++b)
                conductance[face][b] = domain.Geometry(element).FluxCoefficient(face, b) * faceMobility[face];

        // Face a leads out of the volume of node a, and the next face into it.
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                system.AddToEntry(domain.Entry(element, a, b),
                                  conductance[TriangleElement::Next(a)][b] - conductance[a][b]);
    }
}

// `fluxes` must already have an item for each element, since its old values are read before they
// are replaced.
double UpdateFaceFluxes(const FlowDomain& domain, std::span<const double> mobility, std::span<const double> pressure,
                        FaceFluxes& fluxes)
{
    Triple<double> largestChange{};
    for (Index element = 0; element < domain.ElementCount(); ++element) {
        const Triple<double> faceMobility = ComputeFaceMobilities(domain, element, mobility);
        const FaceGeometry geometry = domain.Geometry(element);
        const Triple<double> nodePressure = GatherElementValues(domain.Nodes(element), pressure);
        for (int face = 0; face < 3; ++face) {
            const double flux = -geometry.FaceFlux(face, nodePressure) * faceMobility[face];
            // Per metre of face, changes in large and small elements compare: 0.02 m³/s through 4
            // m is 0.005 m/s.
            const double change = std::abs(flux - fluxes[element][face]) / geometry.FaceLength(face);
            largestChange[face] = std::max(largestChange[face], change);
            fluxes[element][face] = flux;
        }
    }
    return std::ranges::max(largestChange);
}

} // namespace pelsor
