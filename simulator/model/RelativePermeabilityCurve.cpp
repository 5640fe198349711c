/*
 * A saturation is first scaled to its position s in the range, then put into the formula that the
 * type selects. The single-value `Evaluate` goes through the span version, while `Derivative`
 * differentiates the same formulas by hand, so a change to a formula has to be made in both
 * switches. `Setup` has to come first, with as many parameters as the type indexes, because the
 * switches read them unchecked.
 */
#include "simulator/model/RelativePermeabilityCurve.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace pelsor {

namespace {

/// The position of a saturation in the range, from 0 to 1.
double Normalise(double saturation, SaturationRange range)
{
    // Clamping makes the curves constant beyond the range: from 0.2 to 0.8, a saturation of 0.35
    // gives 0.25 and one of 0.9 gives 1.
    const double inRange = std::min(std::max(saturation, range.minimum), range.maximum);
    return (inRange - range.minimum) / (range.maximum - range.minimum);
}

/// Calls `use` with the function that raises to `exponent`. The usual small exponents are spared the cost of `pow`.
template <class Use>
void WithPower(double exponent, Use use)
{
    // The exponent is tested once for a whole span, and `use` is instantiated for each lambda, so
    // its loop calls a function known at compile time.
    if (exponent == 1)
        use([](double x) { return x; });
    else if (exponent == 2)
        use([](double x) { return x * x; });
    else if (exponent == 3)
        use([](double x) { return x * x * x; });
    else if (exponent == 4)
        use([](double x) { return (x * x) * (x * x); });
    else
        use([exponent](double x) { return std::pow(x, exponent); });
}

} // namespace

void RelativePermeabilityCurve::Setup(std::string phaseName, Type type, std::vector<double> parameters,
                                      SaturationRange range)
{
    m_isInjected = phaseName == "I";
    m_type = type;
    m_parameters = std::move(parameters);
    m_range = range;
}

double RelativePermeabilityCurve::Evaluate(double saturation) const
{
    double permeability = 0;
    Evaluate({&saturation, 1}, {&permeability, 1});
    return permeability;
}

void RelativePermeabilityCurve::Evaluate(std::span<const double> saturations, std::span<double> permeabilities) const
{
    const auto tabulate = [&, range = m_range](auto formula) {
        std::ranges::transform(saturations, permeabilities.begin(),
                               [=](double saturation) { return formula(Normalise(saturation, range)); });
    };
    const auto ofPhase = [isInjected = m_isInjected](double ofWater) { return isInjected ? ofWater : 1 - ofWater; };
    const std::vector<double>& p = m_parameters;

    switch (m_type) {
    case RockFluidProperties::rptCorey:
        return WithPower(p[1], [&](auto power) {
            tabulate([=, endPoint = p[0]](double s) { return endPoint * power(ofPhase(s)); });
        });
    case RockFluidProperties::rptChierici:
        return WithPower(p[2], [&](auto power) {
            tabulate([=, endPoint = p[0], coefficient = p[1]](double s) {
                const double x = ofPhase(s);
                // The quotient would divide by zero at x = 0; for a positive coefficient and
                // exponent the curve tends to 0 there.
                return x == 0 ? 0 : endPoint * std::exp(-coefficient * power((1 - x) / x));
            });
        });
    case RockFluidProperties::rptPiston:
        return WithPower(p[1], [&](auto power) {
            tabulate([=, viscosityRatio = p[0]](double s) {
                // The phase is applied to the finished fraction, not to s as in the other types:
                // with a ratio of 4, an exponent of 1 and s = 0.5, the injected phase gets 0.5 /
                // 2.5 = 0.2 and the displaced one 0.8.
                const double t = power(s);
                return ofPhase(t / ((1 - t) * viscosityRatio + t));
            });
        });
    // The call is made once, so a whole span gives one message.
    default: std::ranges::fill(permeabilities, Unsupported());
    }
}

double RelativePermeabilityCurve::Derivative(double saturation) const
{
    const double s = Normalise(saturation, m_range);
    const double x = m_isInjected ? s : 1 - s;
    // The slope of x against the saturation; its sign also turns the piston's slope around for the
    // displaced phase.
    const double dx = (m_isInjected ? 1 : -1) / (m_range.maximum - m_range.minimum);
    const std::vector<double>& p = m_parameters;

    switch (m_type) {
    case RockFluidProperties::rptCorey: return p[0] * dx * p[1] * std::pow(x, p[1] - 1);
    case RockFluidProperties::rptChierici:
        // `Evaluate` supplies the end point times the exponential; 1 / x² comes from
        // differentiating (1 - x) / x.
        return x == 0 ? 0 : std::pow((1 - x) / x, p[2] - 1) * Evaluate(saturation) * dx * p[1] * p[2] / (x * x);
    case RockFluidProperties::rptPiston: {
        const double t = std::pow(s, p[1]);
        const double denominator = t + (1 - t) * p[0];
        return std::pow(s, p[1] - 1) * p[0] * p[1] * dx / (denominator * denominator);
    }
    default: return Unsupported();
    }
}

double RelativePermeabilityCurve::Unsupported() const
{
    std::cerr << "\nERRO: Parameterization not supported: " << m_type << std::endl;
    return 0;
}

} // namespace pelsor
