#pragma once

#include "simulator/discretisation/FlowDomain.hpp"
#include "simulator/discretisation/PressureSystem.hpp"
#include "simulator/discretisation/WellRecord.hpp"
#include "simulator/model/Fluids.hpp"

namespace pelsor {

/// The wells of a run, which are point sources at nodes. The fields that it takes are over the `FlowDomain`.
class WellSet {
public:
    WellSet() = default;
    WellSet(const MeshInput& mesh, const RockInput& rock, const FlowDomain& domain, const Fluids& fluids);

    /// The injectors, then the producers.
    std::span<const WellRecord> All() const { return m_wells; }
    std::span<const WellRecord> Injectors() const { return All().first(m_injectorCount); }
    std::span<const WellRecord> Producers() const { return All().subspan(m_injectorCount); }

    /// Whether an open well with a prescribed pressure is connected with this one, or is this one.
    bool HasPressureSupport(const WellRecord& well) const;

    /// The pressure from which that of each region is solved for, by the region's number: the middle of the pressures
    /// held by its open wells; in a region at rest, or one without wells, the level that it had before (0 at first).
    std::vector<double> PressureLevels(std::span<const double> previous) const;

    /// `mobility` is the total mobility at the nodes, and `pressureDrop` the pressure less the level of its region, as
    /// the last solve left it. The system is for the pressure drop.
    void AddWellTerms(std::span<const double> mobility, std::span<const double> pressureDrop,
                      std::span<const double> levels, PressureSystem& system) const;

    /// Computes what isn't prescribed. A well whose computed rate isn't positive closes; returns whether any did.
    bool Update(std::span<const double> mobility, std::span<const double> pressureDrop, std::span<const double> levels);

    /// Adds to the cumulative volumes what flows in `step` seconds.
    void Accumulate(const Fluids& fluids, std::span<const double> saturation, double step);

    /// The sum of the injectors' rates.
    double NetInjectionRate() const;

    /// The sum of their magnitudes.
    double TotalInjectionRate() const;

    /// The shortest time in which an injector fills the pore volume of its node.
    double MinInjectorTime(std::span<const double> poreVolumes) const;

private:
    double Conductance(const WellRecord& well, std::span<const double> mobility) const;

    std::vector<WellRecord> m_wells;
    std::size_t m_injectorCount = 0;
    double m_injectionMobility = 0;
};

} // namespace pelsor
