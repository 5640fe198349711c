#include "simulator/model/Fluids.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace pelsor {
namespace {

constexpr auto corey = RockFluidProperties::rptCorey;
constexpr auto chierici = RockFluidProperties::rptChierici;
constexpr auto piston = RockFluidProperties::rptPiston;

RelativePermeabilityCurve Curve(const char* phase, RelativePermeabilityCurve::Type type, std::vector<double> parameters)
{
    RelativePermeabilityCurve curve;
    curve.Setup(phase, type, parameters, {0.2, 0.8});
    return curve;
}

TEST(Curve, HasTheValuesAndSlopesOfItsFamily)
{
    struct Case {
        RelativePermeabilityCurve curve;
        double below, atAQuarter, above;
    };
    const Case cases[] = {
        {Curve("I", corey, {0.5, 1}), 0, 0.125, 0.5},
        {Curve("I", corey, {1, 3}), 0, 1.0 / 64, 1},
        {Curve("I", corey, {1, 2.5}), 0, 1.0 / 32, 1},
        {Curve("D", corey, {1, 4}), 1, 81.0 / 256, 0},
        {Curve("I", chierici, {0.7, 0.5, 2}), 0, 0.7 * std::exp(-4.5), 0.7},
        {Curve("D", chierici, {0.9, 3, 1}), 0.9, 0.9 * std::exp(-1), 0},
        {Curve("I", piston, {5, 2}), 0, 1.0 / 76, 1},
        {Curve("D", piston, {5, 2}), 1, 75.0 / 76, 0},
    };
    for (const auto& [curve, below, atAQuarter, above] : cases) {
        EXPECT_EQ(curve.Evaluate(0.1), below);
        EXPECT_NEAR(curve.Evaluate(0.35), atAQuarter, 1e-14);
        EXPECT_EQ(curve.Evaluate(0.9), above);
        EXPECT_NEAR(curve.Derivative(0.4), (curve.Evaluate(0.4 + 1e-6) - curve.Evaluate(0.4 - 1e-6)) / 2e-6, 1e-7);
    }
    EXPECT_DOUBLE_EQ(Curve("I", corey, {0.6, 1}).Derivative(0.1), 1);
}

TEST(Curve, OfAnUnknownTypeComplains)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Curve("I", RelativePermeabilityCurve::Type{9}, {}).Evaluate(0.5), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nERRO: Parameterization not supported: 9\n");
}

TEST(Fluids, PistonCurvesMakeTheFractionalFlowAPower)
{
    const Fluids fluids({1e-3, 5e-3, {0.2, 0.8}, piston, {3}, {}});
    EXPECT_NEAR(fluids.MobilityAt(0.5).FractionalFlow(), 0.125, 1e-14);
    EXPECT_NEAR(fluids.MaxFractionalFlowDerivative(), 3 / 0.6, 1e-12);
}

/// The largest slope of the fractional flow of quadratic Corey curves, f = s² / (s² + r (1 − s)²) with r the ratio of
/// the water's viscosity to the oil's, over a range of width 0.6: f′ = 2 r s (1 − s) / (s² + r (1 − s)²)² / 0.6,
/// whose logarithm falls through 0 once.
double QuadraticCoreyMaxSlope(double r)
{
    const auto slope = [r](double s) { return 2 * r * s * (1 - s) / std::pow(s * s + r * (1 - s) * (1 - s), 2) / 0.6; };
    const auto rising = [r](double s) {
        const double d = s * s + r * (1 - s) * (1 - s);
        return 1 / s - 1 / (1 - s) - 2 * (2 * s - 2 * r * (1 - s)) / d > 0;
    };
    double low = 0, high = 1;
    for (int i = 0; i < 200; ++i)
        (rising((low + high) / 2) ? low : high) = (low + high) / 2;
    return slope((low + high) / 2);
}

TEST(Fluids, FindsTheLargestSlopeOfANarrowPeakNearAnEndOfTheRange)
{
    // Water 2·10⁴ and 2·10⁵ times as viscous as the oil puts the peak 0.4 % and 0.13 % of the range below its top,
    // where a hundred even samples find a half and a thirtieth of it; oil 10⁶ times as viscous puts it 0.06 % above
    // the bottom.
    for (const auto& [water, oil] : {std::pair{100.0, 5e-3}, {1000.0, 5e-3}, {1e-3, 1000.0}}) {
        const Fluids fluids({water, oil, {0.2, 0.8}, corey, {1, 2}, {1, 2}});
        const double exact = QuadraticCoreyMaxSlope(water / oil);
        EXPECT_NEAR(fluids.MaxFractionalFlowDerivative(), exact, 1e-6 * exact) << water << ' ' << oil;
    }
}

} // namespace
} // namespace pelsor
