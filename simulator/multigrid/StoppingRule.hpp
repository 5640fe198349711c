#pragma once

#include <cmath>

namespace pelsor {

/// Decides when a solve has gone far enough, from the residual norm of each iterate and the norm that rounding alone
/// can leave at it, ε ‖diag(A) x‖. A direct factorisation leaves two thirds to all of that on the systems measured, and
/// the cycles reach it as well.
///
/// A solve ends once its smallest norm is below the tolerance, or below the rounding error of that iterate. Within a
/// few times the rounding error the norm no longer falls steadily but wanders, so a solve that has come so close also
/// ends once its norm has not fallen by a tenth for a while. Either way it ends quietly. Further away, the cycle budget
/// ends it, or a norm that is no longer finite; that is reported.
class StoppingRule {
public:
    /// Whether a solve that starts from a residual of this norm has nothing to do: the norm is below the tolerance, or
    /// it is not a number, which no cycle would mend.
    static bool IsMet(double norm, double tolerance) { return !(norm >= tolerance); }

    /// Starts from the norm and the rounding error of the initial guess.
    StoppingRule(double tolerance, double norm, double roundingError);

    /// Records the norm of a new iterate, and returns whether it is the best so far. `roundingError` is called for the
    /// rounding error of an iterate that is.
    template <class RoundingError>
    bool Record(double norm, RoundingError roundingError)
    {
        m_lastNorm = norm;
        const bool isBest = norm < m_smallestNorm;
        if (isBest) {
            m_smallestNorm = norm;
            m_roundingError = roundingError();
        }
        CountProgress(norm);
        return isBest;
    }

    double SmallestNorm() const { return m_smallestNorm; }

    /// Whether cycling on is pointless: the solve has converged, or it has stalled close to the rounding error, or the
    /// last norm is not finite.
    bool ShouldStop() const;

    /// Whether the best iterate is as good as could be asked of it, so that ending there is no failure.
    bool IsGoodEnough() const;

    /// Whether the best iterate is so close to its rounding error that the norm no longer falls steadily.
    bool IsNearRounding() const;

private:
    /// Whether the best iterate has reached what the solve can reach.
    bool HasConverged() const;
    void CountProgress(double norm);

    double m_tolerance;
    double m_smallestNorm;
    double m_lastNorm;
    double m_roundingError; ///< At the iterate of the smallest norm.
    double m_progressNorm;  ///< The last norm that fell by a tenth below the one before it.
    int m_cyclesSinceProgress = 0;
};

} // namespace pelsor
