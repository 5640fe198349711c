#include "simulator/multigrid/StoppingRule.hpp"

#include <algorithm>

namespace pelsor {

namespace {

/// A norm within this many times the rounding error is close to it. There a solve ends once its norm has not fallen by
/// a tenth for `stallCycles` cycles: the rounding of every product it takes then moves the norm as much as a cycle
/// does.
constexpr double roundingBand = 8;
constexpr double progressRatio = 0.9;
constexpr int stallCycles = 50;

} // namespace

StoppingRule::StoppingRule(double tolerance, double norm, double roundingError)
    : m_tolerance(tolerance), m_smallestNorm(norm), m_lastNorm(norm), m_roundingError(roundingError),
      m_progressNorm(norm)
{}

void StoppingRule::CountProgress(double norm)
{
    if (norm < progressRatio * m_progressNorm) {
        m_progressNorm = norm;
        m_cyclesSinceProgress = 0;
    } else {
        ++m_cyclesSinceProgress;
    }
}

bool StoppingRule::HasConverged() const
{
    return IsMet(m_smallestNorm, std::max(m_tolerance, m_roundingError));
}

bool StoppingRule::IsNearRounding() const
{
    return m_smallestNorm <= roundingBand * m_roundingError;
}

bool StoppingRule::ShouldStop() const
{
    return !std::isfinite(m_lastNorm) || HasConverged() || (IsNearRounding() && m_cyclesSinceProgress >= stallCycles);
}

bool StoppingRule::IsGoodEnough() const
{
    return m_smallestNorm <= std::max(m_tolerance, roundingBand * m_roundingError);
}

} // namespace pelsor
