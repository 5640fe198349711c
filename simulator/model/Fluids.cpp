#include "simulator/model/Fluids.hpp"

#include <algorithm>
#include <array>
#include <cmath>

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
    const double total = mobility.Total();
    // Each slope counts with the other phase's share of the mobility, so that large mobilities don't overflow. Where
    // that share is 0, so is the term, even where the slope is infinite, as at an end of a curve whose exponent is
    // below 1.
    const auto term = [total](double slope, double share) { return share == 0 ? 0 : slope / total * share; };
    return term(m_waterCurve.Derivative(saturation) * m_waterFluidity, mobility.oil / total) -
           term(m_oilCurve.Derivative(saturation) * m_oilFluidity, mobility.water / total);
}

Fluids::Sample Fluids::SampleAt(double saturation) const
{
    return {saturation, MobilityAt(saturation).FractionalFlow(), FractionalFlowDerivative(saturation)};
}

/// Where the water is far less mobile than the oil, or far more, f rises in a narrow band near an end of the range,
/// and a steep curve can make it rise in a narrow band anywhere. So the slope is taken at even steps and ever nearer to
/// both ends, the intervals over which f rises more steeply than any slope met are halved until they don't, and the
/// peak is sought between the neighbours of the steepest sample.
double Fluids::MaxFractionalFlowDerivative() const
{
    constexpr int evenIntervals = 1024;
    constexpr int halvingsTowardEachEnd = 64;
    const double width = m_range.maximum - m_range.minimum;

    std::vector<Sample> samples;
    for (int i = 0; i <= evenIntervals; ++i)
        samples.push_back(SampleAt(m_range.minimum + width * i / evenIntervals));
    double share = 1.0 / evenIntervals;
    for (int i = 0; i < halvingsTowardEachEnd; ++i) {
        share /= 2;
        samples.push_back(SampleAt(m_range.minimum + width * share));
        samples.push_back(SampleAt(m_range.maximum - width * share));
    }
    std::ranges::sort(samples, {}, &Sample::saturation);

    Steepest steepest;
    for (const Sample& sample : samples)
        steepest.Meet(sample.slope);

    // By the mean value theorem, f is somewhere in an interval at least as steep as its rise over it. So an interval
    // that rises more steeply than any slope met holds a peak that the samples missed. Its halves are tried in turn
    // until a sample meets the peak, or until no saturation lies between their ends: then the step meets that rise.
    // The rise must be steeper by a margin, or one as steep as the slope would be halved down to the last saturation;
    // and a smaller rise of f than a millionth says nothing, since rounding can make one where the mobility of one
    // phase is far larger than that of the other.
    constexpr double margin = 1.01;
    constexpr double smallestRise = 1e-6;
    std::vector<std::pair<Sample, Sample>> steep;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steep.emplace_back(samples[i - 1], samples[i]);
    while (!steep.empty()) {
        const auto [left, right] = steep.back();
        steep.pop_back();
        const double rise = (right.fraction - left.fraction) / (right.saturation - left.saturation);
        if (!(right.fraction - left.fraction > smallestRise && rise > margin * steepest.slope))
            continue;
        steepest.Meet(rise);
        const double middle = left.saturation + (right.saturation - left.saturation) / 2;
        if (middle <= left.saturation || middle >= right.saturation)
            continue;
        const Sample sample = SampleAt(middle);
        steepest.Meet(sample.slope);
        samples.push_back(sample);
        steep.emplace_back(left, sample);
        steep.emplace_back(sample, right);
    }

    std::ranges::sort(samples, {}, &Sample::saturation);
    std::size_t peak = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i].slope > samples[peak].slope || std::isnan(samples[peak].slope))
            peak = i;
    steepest.Meet(SteepestBetween(samples[peak == 0 ? 0 : peak - 1].saturation,
                                  samples[std::min(peak + 1, samples.size() - 1)].saturation));
    return steepest.slope;
}

/// Golden sections, which keep the peak of a slope that has one peak between the bounds.
double Fluids::SteepestBetween(double low, double high) const
{
    constexpr double shrink = 0.6180339887498949; // (√5 − 1) / 2
    constexpr int sections = 100;
    double inner = high - shrink * (high - low), outer = low + shrink * (high - low);
    double innerSlope = FractionalFlowDerivative(inner), outerSlope = FractionalFlowDerivative(outer);
    for (int i = 0; i < sections && low < inner && inner < outer && outer < high; ++i) {
        if (innerSlope > outerSlope) {
            high = outer, outer = inner, outerSlope = innerSlope;
            inner = high - shrink * (high - low);
            innerSlope = FractionalFlowDerivative(inner);
        } else {
            low = inner, inner = outer, innerSlope = outerSlope;
            outer = low + shrink * (high - low);
            outerSlope = FractionalFlowDerivative(outer);
        }
    }
    Steepest steepest;
    steepest.Meet(innerSlope);
    steepest.Meet(outerSlope);
    return steepest.slope;
}

} // namespace pelsor
