#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace pelsor {

/// The search directions of a flexible generalised conjugate residual method: pairs (z, q = A z) whose q are
/// orthonormal, so that stepping along each in turn minimises the residual over all of them. Any z will do, so the z
/// of each iteration may come from a preconditioner that changes from one to the next.
///
/// Once its room is full, the method starts anew from the residual that it has reached. Where a round of directions
/// has not halved the residual, the room doubles instead, up to a limit, so that only systems that need many
/// directions get the memory for them. The storage and its room are kept from solve to solve.
class ConjugateResiduals {
public:
    /// Drops every direction, for vectors of `size` values.
    void Restart(std::size_t size);

    /// Makes (z, q = A z), in place, orthogonal in q to the directions kept and of a q of unit norm, and keeps it.
    /// `residualNorm` is that of the residual from which z was made; near the rounding error, where the residual only
    /// wanders, more room would not help. Returns the norm of the part of q outside the directions kept; where that is
    /// 0 or not finite, nothing is kept.
    double Add(std::span<double> z, std::span<double> q, double residualNorm, bool isNearRounding);

private:
    static constexpr std::size_t initialRoom = 8;
    static constexpr std::size_t largestRoom = 64;

    /// A round of directions that leaves more than this share of the residual that it started from makes the room
    /// grow.
    static constexpr double slowRound = 0.5;

    /// Where projecting q on the directions kept leaves less than this share of its norm, it is projected again.
    static constexpr double reorthogonalisedShare = 0.5;
    static constexpr std::size_t blockRows = 1024;

    /// Makes room for the next direction: starts anew, or grows.
    void MakeRoom(double residualNorm, bool isNearRounding);

    /// Takes from q its projection on each direction kept, and from z the same share of that direction's z.
    void Project(std::span<double> z, std::span<double> q);

    std::size_t m_size = 0;
    std::size_t m_room = initialRoom;
    std::size_t m_count = 0;
    double m_roundNorm = 0; ///< Of the residual that the latest round of directions started from.
    std::vector<std::vector<double>> m_z;
    std::vector<std::vector<double>> m_q;
    std::vector<double> m_projections; ///< Of q on each direction kept.
};

} // namespace pelsor
