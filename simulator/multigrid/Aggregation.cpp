#include "simulator/multigrid/Aggregation.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelsor {

namespace {

/// A row joins an aggregate only through a connection that is at least a share of those it competes with.
constexpr double firstStrengthDivisor = 2;
constexpr double secondStrengthDivisor = 4;

/// Rows on either side of a barrier of rock share no aggregate: one across it would tie the level of the region behind
/// the barrier to that of its surroundings, and the cycles would stall. A connection below this share of the strongest
/// connection of a row is negligible to that row. No aggregate is founded through a connection negligible to both of
/// its rows, and none grows into a row through a connection negligible to that row, unless rows joined by connections
/// that are negligible to neither of them lead around it within the `detourRows` rows nearest to the row that would
/// found the aggregate, or to the member that it would grow from: around the hypotenuse of a right-angled triangle,
/// whose coupling is zero up to the rounding of the coordinates, or around a tight cell. A row whose every connection
/// is weak, as in a cell of shale, has no region of its own: nothing is negligible to it, so it joins its neighbours,
/// but no aggregate grows through it into a region that hardly feels it.
constexpr double separatingShare = 1e-8;
constexpr std::size_t detourRows = 64;

/// A row is held by its diagonal, as the node of a well with a prescribed pressure is, when its sum is more than this
/// share of its diagonal; a row of the rock alone sums to zero. An aggregate with a held row has its correction pinned
/// near zero. That suits neighbours that feel the row, but not those that hardly do, as where the rock around the well
/// is some decades tighter than theirs: their error is not the well's, and the cycles would stall. So a held row whose
/// every connection is below `hardlyFeltShare` of the strongest of the neighbour at its other end stays alone; the
/// smoother solves it from its neighbours.
constexpr double heldShare = 0.5;
constexpr double hardlyFeltShare = 2e-3;

/// The graph of a matrix, made symmetric. Row i lists the columns of its off-diagonal entries, then the rows that reach
/// it only through the transpose; the weight of a connection is the larger of |a_ij| and |a_ji|.
SparseMatrix BuildWeights(const SparseMatrix& matrix)
{
    const IndexLists columns = GroupPositions(matrix.pattern.items, matrix.RowCount());
    const std::vector<Index> entryRows = ListOfEachItem(matrix.pattern);

    SparseMatrix graph;
    graph.pattern.items.reserve(matrix.values.size());
    graph.values.reserve(matrix.values.size());
    for (Index row = 0; row < matrix.RowCount(); ++row) {
        const auto connect = [&](Index neighbour, Index entry) {
            if (neighbour == row)
                return;
            const Index connection = graph.pattern.Insert(neighbour);
            graph.values.resize(graph.pattern.items.size());
            graph.values[connection] = std::max(graph.values[connection], std::abs(matrix.values[entry]));
        };
        for (const Index entry : matrix.Entries(row))
            connect(matrix.Column(entry), entry);
        for (const Index entry : columns[row])
            connect(entryRows[entry], entry);
        graph.pattern.EndList();
    }
    return graph;
}

/// A connection is an entry of the graph. A row is free until it has an aggregate, unless it stands alone.
class Aggregator {
public:
    explicit Aggregator(const SparseMatrix& matrix)
        : m_graph(BuildWeights(matrix)), m_map{std::vector<Index>(matrix.RowCount(), noIndex)},
          m_strongest(matrix.RowCount()), m_standsAlone(matrix.RowCount()), m_reached(matrix.RowCount())
    {
        for (Index row = 0; row < matrix.RowCount(); ++row)
            for (const Index connection : m_graph.Entries(row))
                m_strongest[row] = std::max(m_strongest[row], Weight(connection));
        for (Index row = 0; row < matrix.RowCount(); ++row)
            m_standsAlone[row] = IsHeld(matrix, row) && IsHardlyFelt(row);
    }

    AggregateMap Run(int aggregateSize) &&
    {
        for (Index row = 0; row < m_graph.RowCount(); ++row)
            if (IsFree(row))
                FoundAggregate(row, aggregateSize);
        for (Index row = 0; row < m_graph.RowCount(); ++row)
            if (m_map.ofRow[row] == noIndex)
                PlaceLeftOver(row);
        return std::move(m_map);
    }

private:
    static bool IsHeld(const SparseMatrix& matrix, Index row)
    {
        double sum = 0, diagonal = 0;
        for (const Index entry : matrix.Entries(row)) {
            sum += matrix.values[entry];
            if (matrix.Column(entry) == row)
                diagonal = matrix.values[entry];
        }
        return std::abs(sum) > heldShare * std::abs(diagonal);
    }

    bool IsHardlyFelt(Index row) const
    {
        return std::ranges::none_of(m_graph.Entries(row), [&](Index connection) {
            return Weight(connection) >= hardlyFeltShare * m_strongest[Neighbour(connection)];
        });
    }

    /// Whether a row may still found an aggregate or be added to one.
    bool IsFree(Index row) const { return m_map.ofRow[row] == noIndex && !m_standsAlone[row]; }
    Index Neighbour(Index connection) const { return m_graph.Column(connection); }
    double Weight(Index connection) const { return m_graph.values[connection]; }

    bool Touches(Index row, Index aggregate) const
    {
        return std::ranges::any_of(m_graph.pattern[row], [&](Index other) { return m_map.ofRow[other] == aggregate; });
    }

    bool IsNegligibleTo(Index row, Index connection) const
    {
        return Weight(connection) < separatingShare * m_strongest[row];
    }

    bool IsNegligibleToEither(Index row, Index connection) const
    {
        return IsNegligibleTo(row, connection) || IsNegligibleTo(Neighbour(connection), connection);
    }

    /// Whether the row at the far end of a member's connection may join the member's aggregate through it.
    bool MayGrow(Index member, Index connection) const
    {
        return !IsNegligibleTo(Neighbour(connection), connection) || AreJoinedAround(member, Neighbour(connection));
    }

    /// Whether `row` reaches the far end of its connection only across a barrier: the connection is negligible to both
    /// of its rows, and no way around it starts from `row`.
    bool Separates(Index row, Index connection) const
    {
        return IsNegligibleTo(row, connection) && IsNegligibleTo(Neighbour(connection), connection) &&
               !AreJoinedAround(row, Neighbour(connection));
    }

    /// Whether connections that are negligible to neither of their rows lead from `row` to `other` within the nearest
    /// `detourRows` rows of `row`.
    bool AreJoinedAround(Index row, Index other) const
    {
        ++m_search;
        m_reached[row] = m_search;
        m_toVisit.assign(1, row);
        for (std::size_t next = 0; next < m_toVisit.size() && m_toVisit.size() < detourRows; ++next) {
            const Index from = m_toVisit[next];
            for (const Index connection : m_graph.Entries(from)) {
                const Index to = Neighbour(connection);
                if (m_reached[to] == m_search || IsNegligibleToEither(from, connection))
                    continue;
                if (to == other)
                    return true;
                m_reached[to] = m_search;
                m_toVisit.push_back(to);
            }
        }
        return false;
    }

    /// Pairs a row with its strongest free neighbour, and grows the pair as a chain from the member added last.
    void FoundAggregate(Index row, int aggregateSize)
    {
        const Index founding = StrongestFreeNeighbour(row);
        if (founding == noIndex || Separates(row, founding))
            return;
        const Index aggregate = m_map.ofRow[row] = m_map.count++;
        Index connection = founding;
        for (int size = 2; connection != noIndex; ++size) {
            const Index member = Neighbour(connection);
            m_map.ofRow[member] = aggregate;
            connection = size < aggregateSize ? NextLink(member, Weight(founding)) : noIndex;
        }
    }

    /// The connection along which the chain goes on from `member`, or `noIndex`.
    Index NextLink(Index member, double foundingWeight) const
    {
        const Index strongest = StrongestFreeNeighbour(member);
        if (strongest == noIndex)
            return noIndex;
        const auto holdsAgainst = [&](Index connection, Index onward) {
            return std::max(Weight(onward), foundingWeight) / firstStrengthDivisor <= Weight(connection);
        };

        if (const Index candidate = BestCandidate(member); candidate != noIndex && MayGrow(member, candidate)) {
            const Index onward = StrongestFreeNeighbour(Neighbour(candidate));
            if (onward == noIndex)
                return candidate;
            if (holdsAgainst(candidate, onward) && Weight(strongest) / secondStrengthDivisor <= Weight(candidate))
                return candidate;
        }
        const Index onward = StrongestFreeNeighbour(Neighbour(strongest));
        return onward != noIndex && holdsAgainst(strongest, onward) && MayGrow(member, strongest) ? strongest : noIndex;
    }

    /// The first of the strongest connections to a free row, or `noIndex`.
    Index StrongestFreeNeighbour(Index row) const
    {
        Index best = noIndex;
        for (const Index connection : m_graph.Entries(row))
            if (IsFree(Neighbour(connection)) && (best == noIndex || Weight(connection) > Weight(best)))
                best = connection;
        return best;
    }

    /// The connection to the free neighbour that touches most other members of the aggregate, the stronger of equals.
    /// Failing that, the first one to a free neighbour that reaches the aggregate through a third row; or `noIndex`.
    Index BestCandidate(Index member) const
    {
        const Index aggregate = m_map.ofRow[member];
        Index best = noIndex;
        int bestCount = 0;
        for (const Index connection : m_graph.Entries(member)) {
            if (!IsFree(Neighbour(connection)))
                continue;
            int count = 0;
            for (const Index third : m_graph.pattern[Neighbour(connection)]) {
                if (third == member)
                    continue;
                if (m_map.ofRow[third] == aggregate)
                    ++count;
                else if (best == noIndex && Touches(third, aggregate))
                    best = connection;
            }
            if (count > bestCount || (count == bestCount && count > 0 && Weight(connection) > Weight(best))) {
                best = connection;
                bestCount = count;
            }
        }
        return best;
    }

    /// Joins the last of the strongest neighbours that are in an aggregate and don't stand alone; or stays alone. No
    /// barrier lies there: the first pass left the row free only when its strongest connection already led into an
    /// aggregate, or the free row it offered was negligible to it and so not its strongest; and the strongest
    /// connection of a row is neither negligible to it nor to a row that stands alone.
    void PlaceLeftOver(Index row)
    {
        Index best = noIndex;
        if (!m_standsAlone[row])
            for (const Index connection : m_graph.Entries(row))
                if (const Index neighbour = Neighbour(connection);
                    m_map.ofRow[neighbour] != noIndex && !m_standsAlone[neighbour] &&
                    (best == noIndex || Weight(connection) >= Weight(best)))
                    best = connection;
        m_map.ofRow[row] = best == noIndex ? m_map.count++ : m_map.ofRow[Neighbour(best)];
    }

    SparseMatrix m_graph;
    AggregateMap m_map;
    std::vector<double> m_strongest; ///< The weight of each row's strongest connection.
    std::vector<bool> m_standsAlone;

    // The rows that the latest search for a way around a barrier has reached, marked with its number, and those of them
    // whose connections it has still to follow.
    mutable std::vector<Index> m_reached;
    mutable Index m_search = 0;
    mutable std::vector<Index> m_toVisit;
};

} // namespace

AggregateMap Aggregate(const SparseMatrix& matrix, int aggregateSize)
{
    return Aggregator(matrix).Run(aggregateSize);
}

} // namespace pelsor
