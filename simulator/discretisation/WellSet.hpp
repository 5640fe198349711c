#pragma once

#include "simulator/discretisation/FlowDomain.hpp"
#include "simulator/discretisation/PressureSystem.hpp"
#include "simulator/discretisation/WellRecord.hpp"
#include "simulator/model/Fluids.hpp"

#include <optional>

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

    /// The pressure from which that of the region with this number is solved for: the middle of the pressures that
    /// its open wells hold, or, once they have all closed, the level that it had; or where `MoveLevelsToLeastRounding`
    /// moved it.
    double Level(Index region) const { return m_levels[region]; }

    /// `mobility` is the total mobility at the nodes, and `pressureDrop` the pressure less the level of its region, as
    /// the last solve left it. The system is for the pressure drop.
    void AddWellTerms(std::span<const double> mobility, std::span<const double> pressureDrop,
                      PressureSystem& system) const;

    /// The sum of the rates of each region's injectors that the drops give, as `Update` would set them, by the region's
    /// number.
    std::vector<double> InjectionRatesAt(std::span<const double> mobility, std::span<const double> pressureDrop) const;

    /// The flow into the reservoir that the drops give: the injectors' rates, and what a producer that is to close
    /// takes in.
    double InflowAt(std::span<const double> mobility, std::span<const double> pressureDrop) const;

    /// Moves the level of a region to where the rounding of the residual of the last solve of `system`, which left
    /// `pressureDrop` over `domain`, is least, if the level alone rounds above the region's `largestRounding` and the
    /// move cuts the rounding there at least tenfold; the drops there follow. Returns whether any level moved, and so
    /// whether the system is to be assembled and solved again.
    bool MoveLevelsToLeastRounding(const FlowDomain& domain, const PressureSystem& system,
                                   std::span<const double> largestRounding, std::span<double> pressureDrop);

    /// Computes what isn't prescribed. A well whose computed rate isn't positive closes; the level of its region then
    /// follows the wells that remain open, and the drops of its nodes over `domain` follow the level. Returns whether
    /// any well closed.
    bool Update(const FlowDomain& domain, std::span<const double> mobility, std::span<double> pressureDrop);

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
    double RateOfPressureWell(const WellRecord& well, std::span<const double> mobility,
                              std::span<const double> pressureDrop) const;
    std::optional<double> MiddleOfOpenWells(Index region) const;
    /// The drops over `domain` follow the levels.
    void MoveLevels(const FlowDomain& domain, std::vector<double> levels, std::span<double> pressureDrop);

    std::vector<WellRecord> m_wells;
    std::size_t m_injectorCount = 0;
    double m_injectionMobility = 0;
    std::vector<double> m_levels; ///< By the region's number.
};

} // namespace pelsor
