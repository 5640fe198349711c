#include "simulator/model/Fluids.hpp"

#include <algorithm>
#include <array>

namespace pelsor {

Fluids::Fluids(const FluidInput& input)
    : m_waterFluidity(1 / input.waterViscosity), m_oilFluidity(1 / input.oilViscosity), m_range(input.saturationRange)
{
    std::vector<double> injected = input.injectedParameters;
    std::vector<double> displaced = input.displacedParameters;
    if (input.curveType == RockFluidProperties::rptPiston)
        injected = displaced = {input.oilViscosity / input.waterViscosity, input.injectedParameters.front()};
    m_waterCurve.Setup("I", input.curveType, injected, m_range);
    m_oilCurve.Setup("D", input.curveType, displaced, m_range);
}

Mobility Fluids::MobilityAt(double saturation) const
{
    return {m_waterCurve.Evaluate(saturation) * m_waterFluidity, m_oilCurve.Evaluate(saturation) * m_oilFluidity};
}

/// Works in batches, so that the curves run their loops over memory that stays in the cache.
template <class Quantity>
void Fluids::Tabulate(std::span<const double> saturations, std::span<double> results, Quantity quantity) const
{
    constexpr std::size_t batchSize = 256;
    std::array<double, batchSize> water, oil;
    for (std::size_t first = 0; first < saturations.size(); first += batchSize) {
        const auto batch = saturations.subspan(first, std::min(batchSize, saturations.size() - first));
        m_waterCurve.Evaluate(batch, water);
        m_oilCurve.Evaluate(batch, oil);
        for (std::size_t i = 0; i < batch.size(); ++i)
            results[first + i] = quantity(Mobility{water[i] * m_waterFluidity, oil[i] * m_oilFluidity});
    }
}

void Fluids::TotalMobilities(std::span<const double> saturations, std::span<double> mobilities) const
{
    Tabulate(saturations, mobilities, [](Mobility mobility) { return mobility.Total(); });
}

void Fluids::FractionalFlows(std::span<const double> saturations, std::span<double> fractions) const
{
    Tabulate(saturations, fractions, [](Mobility mobility) { return mobility.FractionalFlow(); });
}

double Fluids::FractionalFlowDerivative(double saturation) const
{
    const Mobility mobility = MobilityAt(saturation);
    const Mobility slope{m_waterCurve.Derivative(saturation) * m_waterFluidity,
                         m_oilCurve.Derivative(saturation) * m_oilFluidity};
    return (slope.water * mobility.oil - slope.oil * mobility.water) / (mobility.Total() * mobility.Total());
}

double Fluids::MaxFractionalFlowDerivative() const
{
    constexpr int intervals = 99;
    double largest = 0;
    for (int i = 0; i <= intervals; ++i) {
        const double saturation = m_range.minimum + (m_range.maximum - m_range.minimum) * i / intervals;
        if (const double derivative = FractionalFlowDerivative(saturation); derivative > largest)
            largest = derivative;
    }
    return largest;
}

} // namespace pelsor
