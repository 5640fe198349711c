/*
 * Ties the wells to the pressure solve and reads their rates and pressures back from its solution.
 * A pressure is held as the level of a region plus a drop at the node, so a level and its drops
 * have to move together. Wells add their terms before a solve; afterwards provisional rates can be
 * read from the drops and levels may move. Update comes last and stores the rates that the later
 * sums and cumulative volumes use.
 */
#include "simulator/discretisation/WellSet.hpp"

#include "simulator/discretisation/WellIndex.hpp"
#include "simulator/sparse/Norm.hpp"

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

// Update passes only wells that are still open, so a closure is final. A rate of 0 or NaN fails
// the comparison and closes the well as a negative one does.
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
    // Injectors and Producers split the list at m_injectorCount, so the injectors have to go in
    // first.
    add(mesh.injectors, Well::tInjector);
    add(mesh.producers, Well::tProducer);
    ComputeWellIndices(mesh, rock, domain, m_wells);

    Index regionCount = 0;
    for (const WellRecord& well : m_wells)
        regionCount = std::max<Index>(regionCount, well.region + 1);
    m_levels.assign(regionCount, 0);
    for (Index region = 0; region < regionCount; ++region)
        m_levels[region] = MiddleOfOpenWells(region).value_or(0);
}

bool WellSet::HasPressureSupport(const WellRecord& well) const
{
    return well.HoldsPressure() || std::ranges::any_of(m_wells, [&](const WellRecord& other) {
               return other.region == well.region && other.HoldsPressure();
           });
}

double WellSet::Conductance(const WellRecord& well, std::span<const double> mobility) const
{
    // An injector's conductance stays the same through a run, whatever the saturation at its node;
    // a producer's follows the total mobility there.
    return well.wellIndex * (well.IsInjector() ? m_injectionMobility : mobility[well.domainNode]);
}

double WellSet::RateOfPressureWell(const WellRecord& well, std::span<const double> mobility,
                                   std::span<const double> pressureDrop) const
{
    const double ratePerDrawdown = OutflowSign(well) * Conductance(well, mobility);
    // Both sides of the difference are relative to the region's level. With a level of 200, a
    // producer held at 150 and a drop of -20 at its node, it is -20 - (-50) = 30, an outflow; an
    // injector there would get a negative rate.
    return ratePerDrawdown * (pressureDrop[well.domainNode] - (well.pressure - m_levels[well.region]));
}

std::optional<double> WellSet::MiddleOfOpenWells(Index region) const
{
    double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
    for (const WellRecord& well : m_wells) {
        if (well.region == region && well.HoldsPressure()) {
            lowest = std::min(lowest, well.pressure);
            highest = std::max(highest, well.pressure);
        }
    }
    // Without an open pressure well the limits are still infinities in reverse order, and the test
    // fails. Pressures of 100 and 300 give 200.
    if (lowest <= highest)
        return lowest + (highest - lowest) / 2;
    return std::nullopt;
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
        // A prescribed rate enters the right-hand side with a plus for an injector and a minus for
        // a producer. In the last case insert succeeds only for the first closed well of a region,
        // which makes one tie, to the drop of the previous solve.
        if (!well.HasPrescribedPressure())
            system.AddToRightHandSide(well.domainNode, -OutflowSign(well) * well.flowRate);
        else if (well.isOpen)
            tieNodeTo(well, well.pressure - m_levels[well.region]);
        else if (!HasPressureSupport(well) && regionsAtRest.insert(well.region).second)
            tieNodeTo(well, pressureDrop[well.domainNode]);
    }
}

std::vector<double> WellSet::InjectionRatesAt(std::span<const double> mobility,
                                              std::span<const double> pressureDrop) const
{
    std::vector<double> sums(m_levels.size(), 0);
    // The stored rates of pressure wells predate this solve, so they are worked out from the
    // drops. A negative one counts as 0, because Update would close that injector.
    for (const WellRecord& well : Injectors())
        sums[well.region] +=
            well.HoldsPressure() ? std::max(RateOfPressureWell(well, mobility, pressureDrop), 0.0) : well.flowRate;
    return sums;
}

double WellSet::InflowAt(std::span<const double> mobility, std::span<const double> pressureDrop) const
{
    double sum = 0;
    for (const WellRecord& well : m_wells) {
        const double rate = well.HoldsPressure() ? RateOfPressureWell(well, mobility, pressureDrop) : well.flowRate;
        // A producer's ordinary outflow counts as 0 here, while a rate of -2 adds 2. Update would
        // set that rate to 0, so this sum has to be taken before it.
        sum += std::max(well.IsInjector() ? rate : -rate, 0.0);
    }
    return sum;
}

bool WellSet::MoveLevelsToLeastRounding(const FlowDomain& domain, const PressureSystem& system,
                                        std::span<const double> largestRounding, std::span<double> pressureDrop)
{
    // Rounding leaves a solve a residual of ε ‖diag(A) x‖, whose square is a sum over the regions. Moving the level of
    // a region by s turns the part of its nodes into Σ (d x - d s)², which is least when s is the mean of x weighted by
    // d², and then smaller by s² Σ d².
    struct Sums {
        double weight = 0, first = 0, second = 0;
    };
    std::vector<Sums> sums(m_levels.size());
    for (Index node = 0; node < domain.NodeCount(); ++node) {
        const double diagonal = system.GetEntry(node, node), weight = diagonal * diagonal, drop = pressureDrop[node];
        Sums& region = sums[domain.Region(node)];
        region.weight += weight;
        region.first += weight * drop;
        region.second += weight * drop * drop;
    }

    // Where the level rounds little more than the best would, the answers stay as they were.
    constexpr double leastGain = 10;
    std::vector<double> levels = m_levels;
    bool anyMoved = false;
    for (Index region = 0; region < m_levels.size(); ++region) {
        const double shift = sums[region].first / sums[region].weight, removed = shift * sums[region].first;
        // With diagonals of 1, drops of 99 and 101 give a shift of 100, and the sum of squares
        // falls from 20002 to 2, enough to move. Drops of 1 and 3 only take it from 10 to 2, short
        // of the hundredfold cut, and the level stays.
        if (RoundingError(std::sqrt(removed)) > largestRounding[region] &&
            (sums[region].second - removed) * leastGain * leastGain < sums[region].second) {
            levels[region] += shift;
            anyMoved = true;
        }
    }
    if (anyMoved)
        MoveLevels(domain, levels, pressureDrop);
    return anyMoved;
}

bool WellSet::Update(const FlowDomain& domain, std::span<const double> mobility, std::span<double> pressureDrop)
{
    std::set<Index> regionsWithClosure;
    for (WellRecord& well : m_wells) {
        if (!well.HasPrescribedPressure()) {
            const double ratePerDrawdown = OutflowSign(well) * Conductance(well, mobility);
            // This is RateOfPressureWell solved for the well's pressure. With a level of 100, a
            // drop of 5, a rate of 4 and a conductance of 2, an injector needs 107 and a producer
            // 103.
            well.pressure = m_levels[well.region] + pressureDrop[well.domainNode] - well.flowRate / ratePerDrawdown;
        } else if (well.isOpen) {
            SetWellRate(well, RateOfPressureWell(well, mobility, pressureDrop));
            if (!well.isOpen)
                regionsWithClosure.insert(well.region);
        }
    }
    if (regionsWithClosure.empty())
        return false;

    std::vector<double> levels = m_levels;
    // Taken after the loop, so that no well about to close still counts towards a middle. The well
    // pressures computed above stay valid, since the move leaves level plus drop unchanged but for
    // rounding.
    for (const Index region : regionsWithClosure)
        levels[region] = MiddleOfOpenWells(region).value_or(levels[region]);
    MoveLevels(domain, levels, pressureDrop);
    return true;
}

void WellSet::MoveLevels(const FlowDomain& domain, std::vector<double> levels, std::span<double> pressureDrop)
{
    // Needs the old levels, so m_levels is replaced afterwards. When a level goes from 200 to 250,
    // a drop of 30 becomes -20 and the pressure stays 230.
    for (Index node = 0; node < domain.NodeCount(); ++node)
        pressureDrop[node] += m_levels[domain.Region(node)] - levels[domain.Region(node)];
    m_levels = std::move(levels);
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
    // A closed injector has a rate of 0, so a positive pore volume gives infinity, which never is
    // the minimum.
    for (const WellRecord& well : Injectors())
        shortest = std::min(shortest, poreVolumes[well.domainNode] / std::abs(well.flowRate));
    return shortest;
}

} // namespace pelsor
