/*
 * Computes each well's index as 2πk / ln(re / r), where re is the equivalent radius, at which a
 * radial pressure profile takes the value of the well's node. That radius comes from the pressure
 * matrix for a mobility of 1, so it reflects the mesh and the permeability around the well. Each
 * record must already hold its mesh node, domain node and radius.
 */
#include "simulator/discretisation/WellIndex.hpp"

#include "simulator/discretisation/DarcyFlow.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelsor {

namespace {

/// Keeps the index finite and positive for a well that is wider than its equivalent radius.
constexpr double smallestRadiusRatio = 1.00001;

// The geometric mean of the principal permeabilities: 4 and 9 give 6.
double ElementTensorNorm(const RockInput& rock, Index element)
{
    return std::sqrt(rock.PermeabilityOf(element).Determinant());
}

/// For each mesh node, the mean over its elements.
std::vector<double> MeanPermeabilities(const MeshInput& mesh, const RockInput& rock)
{
    std::vector<double> means(mesh.nodes.size());
    std::vector<int> counts(mesh.nodes.size());
    for (Index element = 0; element < mesh.elements.size(); ++element) {
        for (const Index node : mesh.elements[element]) {
            means[node] += ElementTensorNorm(rock, element);
            ++counts[node];
        }
    }
    std::ranges::transform(means, counts, means.begin(), std::divides());
    return means;
}

// Assumes that the pressure at distance d exceeds the node's by q ln(d / re) / (2πk), and that the
// transmissibilities T carry the rate q. Then the sum of T ln(d / re) is 2πk, which is solved for
// re. Four neighbours at distance h with T = k give h exp(-π/2), about 0.208 h.
double EquivalentRadius(const MeshInput& mesh, const FlowDomain& domain, const PressureSystem& transmissibilities,
                        const WellRecord& well, double radialConductance)
{
    const Vector2 centre = mesh.nodes[well.node];
    double sum = 0;
    double sumOfLogs = 0;
    for (const Index neighbour : domain.Neighbours()[well.domainNode]) {
        // The well's own node is at distance 0, whose logarithm is minus infinity.
        if (neighbour == well.domainNode)
            continue;
        const Vector2 position = mesh.nodes[domain.MeshNode(neighbour)];
        const double transmissibility = std::abs(transmissibilities.GetEntry(well.domainNode, neighbour));
        sum += transmissibility;
        sumOfLogs += transmissibility * std::log(std::hypot(position.x - centre.x, position.y - centre.y));
    }
    return std::exp((sumOfLogs - radialConductance) / sum);
}

} // namespace

void ComputeWellIndices(const MeshInput& mesh, const RockInput& rock, const FlowDomain& domain,
                        std::span<WellRecord> wells)
{
    const std::vector<double> permeabilities = MeanPermeabilities(mesh, rock);
    PressureSystem transmissibilities;
    transmissibilities.SetSparsity(domain.Neighbours());
    AddElementTerms(domain, std::vector<double>(domain.NodeCount(), 1), transmissibilities);

    for (WellRecord& well : wells) {
        const double radialConductance = 2 * std::numbers::pi * permeabilities[well.node];
        const double radius = EquivalentRadius(mesh, domain, transmissibilities, well, radialConductance);
        // For k = 1, an equivalent radius of 20.8 and a well radius of 0.1, this is 6.283 / 5.338,
        // about 1.18.
        well.wellIndex = radialConductance / std::log(std::max(radius / well.radius, smallestRadiusRatio));
    }
}

} // namespace pelsor
