#pragma once

#include "simulator/model/RelativePermeabilityCurve.hpp"

namespace pelsor {

/// Relative permeability over viscosity, in 1/(Pa·s).
struct Mobility {
    double water = 0;
    double oil = 0;

    double Total() const { return water + oil; }

    /// The water's share of the flow.
    double FractionalFlow() const { return water / Total(); }
};

/// How the water and the oil move, as functions of the water saturation.
class Fluids {
public:
    Fluids() = default;

    /// The curves must have the number of parameters that their type takes.
    explicit Fluids(const FluidInput& input);

    Mobility MobilityAt(double saturation) const;

    /// The total mobility where the injected water has swept the rock.
    double InjectionMobility() const { return MobilityAt(m_range.maximum).Total(); }

    void TotalMobilities(std::span<const double> saturations, std::span<double> mobilities) const;
    void FractionalFlows(std::span<const double> saturations, std::span<double> fractions) const;

    double FractionalFlowDerivative(double saturation) const;

    /// The largest derivative over the range, to within a few thousandths of itself wherever it peaks, unless f rises
    /// by less than 1e-6 across the peak; never negative. Where f rises between two neighbouring saturations more
    /// steeply than anywhere else, by more than a percent, that rise counts as its slope.
    double MaxFractionalFlowDerivative() const;

private:
    struct Sample {
        double saturation = 0;
        double fraction = 0;
        double slope = 0;
    };

    /// The largest of the slopes that it has met, or 0; it passes over those that are not a number.
    struct Steepest {
        void Meet(double other)
        {
            if (other > slope)
                slope = other;
        }

        double slope = 0;
    };

    Sample SampleAt(double saturation) const;
    double SteepestBetween(double low, double high) const;

    template <class Quantity>
    void Tabulate(std::span<const double> saturations, std::span<double> results, Quantity quantity) const;

    RelativePermeabilityCurve m_waterCurve;
    RelativePermeabilityCurve m_oilCurve;
    double m_waterFluidity = 0; ///< The inverse of the viscosity.
    double m_oilFluidity = 0;
    SaturationRange m_range;
};

} // namespace pelsor
