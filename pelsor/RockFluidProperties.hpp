#pragma once

#include <vector>

namespace pelsor {

/// The relative-permeability curves of the injected phase (water) and the displaced phase (oil).
/// Plug-ins rely on the order of the virtual functions.
class RockFluidProperties {
public:
    /// The water saturations between which both phases move.
    enum Property : int { pMinSaturation = 0, pMaxSaturation = 1 };

    enum TRelativePermeabilityType : int {
        rptCorey = 1,    ///< Each phase has an end-point value and an exponent.
        rptChierici = 2, ///< Each phase has an end-point value, a coefficient and an exponent.
        rptPiston = 3,   ///< The injected phase has an exponent, which serves both.
    };

    virtual ~RockFluidProperties() = default;

    /// 0 for a property that was never set.
    virtual double GetProperty(Property property) const = 0;

    virtual TRelativePermeabilityType GetRelativePermeabilityType() const = 0;
    virtual std::vector<double> GetInjectedRelativePermeabilityParameters() const = 0;
    virtual std::vector<double> GetDisplacedRelativePermeabilityParameters() const = 0;
};

} // namespace pelsor
