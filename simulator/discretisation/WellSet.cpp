#include "simulator/discretisation/WellSet.hpp"

#include "simulator/discretisation/WellIndex.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace pelsor {

namespace {

/// Turns a flow out of the reservoir into the well's rate, and back.
double OutflowSign(const WellRecord& well)
{
    return well.IsInjector() ? -1 : 1;
}

void SetWellRate(WellRecord& well, double rate)
{
    well.isOpen = rate > 0;
    if (well.isOpen)
        well.flowRate = rate;
    else
        well.flowRate = well.pressure = 0;
}

} // namespace

WellSet::WellSet(const MeshInput& mesh, const RockInput& rock, const FlowDomain& domain, const Fluids& fluids)
    : m_injectorCount(mesh.injectors.size()), m_injectionMobility(fluids.InjectionMobility())
{
    const auto add = [&](const WellInputList& wells, Well::Type kind) {
        for (const WellInput& well : wells) {
            const Index node = domain.FromMeshNode(well.node);
            m_wells.push_back({well, kind, node, domain.Region(node)});
        }
    };
    add(mesh.injectors, Well::tInjector);
    add(mesh.producers, Well::tProducer);
    ComputeWellIndices(mesh, rock, domain, m_wells);

    Index regionCount = 0;
    for (const WellRecord& well : m_wells)
        regionCount = std::max<Index>(regionCount, well.region + 1);
    m_levels.assign(regionCount, 0);
    LevelAtOpenWells();
}

bool WellSet::HasPressureSupport(const WellRecord& well) const
{
    return well.HoldsPressure() || std::ranges::any_of(m_wells, [&](const WellRecord& other) {
               return other.region == well.region && other.HoldsPressure();
           });
}

double WellSet::Conductance(const WellRecord& well, std::span<const double> mobility) const
{
    return well.wellIndex * (well.IsInjector() ? m_injectionMobility : mobility[well.domainNode]);
}

void WellSet::LevelAtOpenWells()
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> lowest(m_levels.size(), infinity), highest(m_levels.size(), -infinity);
    for (const WellRecord& well : m_wells) {
        if (well.HoldsPressure()) {
            lowest[well.region] = std::min(lowest[well.region], well.pressure);
            highest[well.region] = std::max(highest[well.region], well.pressure);
        }
    }
    for (Index region = 0; region < m_levels.size(); ++region)
        if (lowest[region] <= highest[region])
            m_levels[region] = lowest[region] + (highest[region] - lowest[region]) / 2;
}

void WellSet::AddWellTerms(std::span<const double> mobility, std::span<const double> pressureDrop,
                           PressureSystem& system) const
{
    const auto tieNodeTo = [&](const WellRecord& well, double drop) {
        const double conductance = Conductance(well, mobility);
        system.AddToEntry(well.domainNode, well.domainNode, conductance);
        system.AddToRightHandSide(well.domainNode, conductance * drop);
    };

    // A region whose wells have all closed would make the matrix singular. Tied at a single node, it comes to rest.
    std::set<Index> regionsAtRest;
    for (const WellRecord& well : m_wells) {
        if (!well.HasPrescribedPressure())
            system.AddToRightHandSide(well.domainNode, -OutflowSign(well) * well.flowRate);
        else if (well.isOpen)
            tieNodeTo(well, well.pressure - m_levels[well.region]);
        else if (!HasPressureSupport(well) && regionsAtRest.insert(well.region).second)
            tieNodeTo(well, pressureDrop[well.domainNode]);
    }
}

bool WellSet::Update(const FlowDomain& domain, std::span<const double> mobility, std::span<double> pressureDrop)
{
    bool anyClosed = false;
    for (WellRecord& well : m_wells) {
        const double ratePerDrawdown = OutflowSign(well) * Conductance(well, mobility);
        const double level = m_levels[well.region];
        if (!well.HasPrescribedPressure()) {
            well.pressure = level + pressureDrop[well.domainNode] - well.flowRate / ratePerDrawdown;
        } else if (well.isOpen) {
            SetWellRate(well, ratePerDrawdown * (pressureDrop[well.domainNode] - (well.pressure - level)));
            anyClosed |= !well.isOpen;
        }
    }
    if (anyClosed) {
        const std::vector<double> previous = m_levels;
        LevelAtOpenWells();
        for (Index node = 0; node < domain.NodeCount(); ++node)
            pressureDrop[node] += previous[domain.Region(node)] - m_levels[domain.Region(node)];
    }
    return anyClosed;
}

void WellSet::Accumulate(const Fluids& fluids, std::span<const double> saturation, double step)
{
    for (WellRecord& well : m_wells) {
        const double share = well.IsInjector() ? 1 : 1 - well.WaterCut(fluids, saturation);
        well.cumulativeVolume += share * well.flowRate * step;
    }
}

double WellSet::NetInjectionRate() const
{
    double sum = 0;
    for (const WellRecord& well : Injectors())
        sum += well.flowRate;
    return sum;
}

double WellSet::TotalInjectionRate() const
{
    double sum = 0;
    for (const WellRecord& well : Injectors())
        sum += std::abs(well.flowRate);
    return sum;
}

double WellSet::MinInjectorTime(std::span<const double> poreVolumes) const
{
    double shortest = 1e30;
    for (const WellRecord& well : Injectors())
        shortest = std::min(shortest, poreVolumes[well.domainNode] / std::abs(well.flowRate));
    return shortest;
}

} // namespace pelsor
