#pragma once

#include "simulator/model/SimulationInput.hpp"

#include <span>

namespace pelsor {

/// The relative permeability of one phase as a function of the water saturation, constant beyond the range. A curve of
/// an unknown type complains on the standard error stream and gives 0.
class RelativePermeabilityCurve {
public:
    using Type = RockFluidProperties::TRelativePermeabilityType;

    /// The phase "I" is the injected one, any other the displaced one. The parameters are (end point, exponent) for
    /// Corey, (end point, coefficient, exponent) for Chierici, and (oil over water viscosity, exponent) for a piston.
    void Setup(std::string phaseName, Type type, std::vector<double> parameters, SaturationRange range);

    double Evaluate(double saturation) const;
    void Evaluate(std::span<const double> saturations, std::span<double> permeabilities) const;

    /// Beyond the range, this is the slope at the nearer end.
    double Derivative(double saturation) const;

private:
    double Unsupported() const;

    bool m_isInjected = true;
    Type m_type{};
    std::vector<double> m_parameters;
    SaturationRange m_range;
};

} // namespace pelsor
