/*
 * Checks create_histogram through two helpers: count puts values on cells and calls histogram,
 * which builds a matching topology. The result has bins + 2 entries: the weight below the range,
 * the bins, and the weight above it. By default an element weighs one, so the entries are plain
 * counts.
 */
#include "core/grid_function/AlwaysOneGridFunction.hpp"
#include "tests/Failures.hpp"
#include "tests/core/Grids.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

#include <cfloat>
#include <climits>

using namespace tarvo::core;
using testing::ElementsAre;

namespace {

const AlwaysOneGridFunction one;

std::vector<double> histogram(const IGridFunction& function, handle_t cells, double min, double max, int bins,
                              const IGridFunction& weight = one, bool include_max = false)
{
    // The cells are points that share vertex 0, so there are as many cells as asked for but just
    // one vertex.
    const auto topology = topology_of<0>(Cells(cells, {0}));
    return values_of(
        function.create_histogram(*topology, min, max, bins, weight, *tarvo::vtk::vtk_array_impl_factory, include_max));
}

template <class T = double>
std::vector<double> count(const std::vector<T>& values, double min, double max, int bins, bool include_max = false)
{
    return histogram(*function_of(onCell, values), values.size(), min, max, bins, one, include_max);
}

} // namespace

TEST(Histogram, HasAnEntryBelowAndOneAboveTheBins)
{
    // With bins of width 2, -INFINITY and -0.5 fall below; 0 and 1.999 go into the first bin, 2
    // into the second, 9.999 into the last; 10 and 12 lie above. With include_max, 10 moves into
    // the last bin.
    const std::vector<double> values = {-INFINITY, -0.5, 0, 1.999, 2, 9.999, 10, 12};
    EXPECT_THAT(count(values, 0, 10, 5), ElementsAre(2, 2, 1, 0, 0, 1, 2));
    EXPECT_THAT(count(values, 0, 10, 5, true), ElementsAre(2, 2, 1, 0, 0, 2, 1));
    // An empty range is allowed: with include_max its bin takes exactly the value 2. In a reversed
    // range the lower bound is tested first, so six values below 10 count as below.
    EXPECT_THAT(count(values, 2, 2, 1, true), ElementsAre(4, 1, 3));
    EXPECT_THAT(count(values, 10, 0, 1), ElementsAre(6, 0, 2));
    // The largest double under 1 belongs in the last bin, so rounding must not push its index one
    // too far.
    EXPECT_THAT(count({std::nextafter(1.0, 0.0)}, 0, 1, 3), ElementsAre(0, 0, 0, 1, 0));
    EXPECT_THAT(count<unsigned>({UINT_MAX}, 0, 1, 1), ElementsAre(0, 0, 1));
    EXPECT_THAT(count<bool>({true, false, true}, 0, 2, 2), ElementsAre(0, 1, 2, 0));
    // Without elements no value is converted, so even vectors pass here; a single one is refused
    // below.
    EXPECT_THAT(count<Point>({}, 0, 1, 1), ElementsAre(0, 0, 0));
}

TEST(Histogram, RefusesWhatHasNoEntry)
{
    EXPECT_REFUSED(count({1}, 0, 1, 0), "p_bins >= 1\nMust have at least 1 bin for histogram.");
    // INT_MAX bins plus the two outer entries do not fit an int, so the size must be refused and
    // not wrap.
    EXPECT_REFUSED(count({1}, 0, 1, INT_MAX), "Trying to resize array to invalid size");
    EXPECT_REFUSED(count({NAN}, 0, 1, 1), "not a number");
    EXPECT_REFUSED(count({1}, -INFINITY, 1, 1), "must be finite");
    EXPECT_REFUSED(count({1}, 0, NAN, 1), "must be finite");
    // The width of the first range overflows to infinity, and half of the smallest double rounds
    // to zero; neither gives a usable bin width.
    EXPECT_REFUSED(count({1}, -DBL_MAX, DBL_MAX, 2), "too wide or too narrow");
    EXPECT_REFUSED(count({0}, 0, DBL_TRUE_MIN, 2), "too wide or too narrow");
    EXPECT_REFUSED(count<Point>({{}}, 0, 1, 1), "is not convertible to float64.");
    EXPECT_REFUSED(count<long long>({1}, 0, 1, 0), "no conversion registered");
}

TEST(Histogram, ValuesAndWeightsMustCoverTheSameElements)
{
    const auto on_cells = function_of<double>(onCell, {0.5, -1});
    const auto on_vertices = function_of<double>(onVertex, {0.5});
    // The function weighs itself: 0.5 adds 0.5 to the bin, and -1 adds -1 to the entry below.
    EXPECT_THAT(histogram(*on_cells, 2, 0, 1, 1, *on_cells), ElementsAre(-1, 0.5, 0));
    // Two cells but one shared vertex, so a single value on vertices is enough.
    EXPECT_THAT(histogram(*on_vertices, 2, 0, 1, 1), ElementsAre(0, 1, 0));

    EXPECT_REFUSED(histogram(*on_cells, 3, 0, 1, 1), "needs 3 values, but there are only 2.");
    EXPECT_REFUSED(histogram(one, 3, 0, 1, 1, *on_cells), "needs 3 weights, but there are only 2.");
    EXPECT_REFUSED(histogram(*on_cells, 1, 0, 1, 1, *on_vertices), "main grid function location (onCell).");
    EXPECT_REFUSED(histogram(*on_vertices, 1, 0, 1, 1, *on_cells), "main grid function location (onVertex).");
    EXPECT_REFUSED(histogram(AlwaysOneGridFunction(onNode), 1, 0, 1, 1),
                   "0\nGrid function location not supported on create_histogram.");
}
