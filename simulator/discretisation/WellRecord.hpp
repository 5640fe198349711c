#pragma once

#include "simulator/model/Fluids.hpp"
#include "simulator/model/MeshInput.hpp"

namespace pelsor {

/// A well during a run. Of its flow rate and pressure, the one that isn't prescribed follows from the last pressure
/// solve; both are 0 once it has closed.
struct WellRecord : WellInput {
    Well::Type kind = Well::tInjector;
    std::uint32_t domainNode = 0; ///< Its node's number in the `FlowDomain`.
    std::uint32_t region = 0;
    double wellIndex = 0; ///< The flow rate for a unit of mobility and of pressure difference with the node.
    bool isOpen = true;
    double cumulativeVolume = 0; ///< The water injected or the oil produced so far, in m³.

    bool IsInjector() const { return kind == Well::tInjector; }
    bool HoldsPressure() const { return isOpen && HasPrescribedPressure(); }

    /// The water's share of the flow rate, given the saturation over the `FlowDomain`.
    double WaterCut(const Fluids& fluids, std::span<const double> saturation) const
    {
        return IsInjector() ? 1 : fluids.MobilityAt(saturation[domainNode]).FractionalFlow();
    }
};

} // namespace pelsor
