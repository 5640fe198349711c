#pragma once

namespace pelsor {

/// The constants of the oil and the water. Plug-ins rely on the order of the virtual functions.
class FluidProperties {
public:
    /// Viscosities are in Pa·s.
    enum Property : int { pOilViscosity = 0, pWaterViscosity = 1 };

    virtual ~FluidProperties() = default;

    /// 0 for a property that was never set.
    virtual double GetProperty(Property property) const = 0;
};

} // namespace pelsor
