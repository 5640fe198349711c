/*
 * Checks a histogram's input before any value is sorted into a bin. The constructor fixes the bin
 * width that `entry_of` divides by, and `count_histogram_elements` settles how many elements the
 * loop in `create_histogram` visits. That loop does not compare its index with the number of
 * values or weights, so it relies on the count returned here.
 */
#include "core/algorithm/CreateHistogram.hpp"

#include "core/grid_function/AlwaysOneGridFunction.hpp"

namespace tarvo::core::detail {

HistogramBins::HistogramBins(double p_min, double p_max, int p_bins, bool p_include_max)
    : m_min(p_min), m_max(p_max), m_bins(static_cast<handle_t>(p_bins)), m_include_max(p_include_max)
{
    MARDEK_PRECONDITION(p_bins >= 1, "Must have at least 1 bin for histogram.");
    MARDEK_PRECONDITION(std::isfinite(p_min) && std::isfinite(p_max), "The bounds of a histogram must be finite.");
    m_width = (p_max - p_min) / p_bins;
    // A width that is zero, subnormal or infinite is refused: bounds of -1e308 and 1e308 overflow
    // to infinity in the subtraction. An empty or reversed range may pass with such a width,
    // because every value is then below the minimum or at least the maximum, and `entry_of`
    // returns before dividing.
    MARDEK_PRECONDITION(p_min >= p_max || std::isnormal(m_width),
                        "The bins of this histogram are too wide or too narrow for float64.");
}

handle_t count_histogram_elements(const ITopology& topology, const IGridFunction& p_gf, const IGridFunction& p_weight)
{
    handle_t count = 0;
    switch (p_gf.location()) {
    case onCell:
        // A weight of exactly this class may have any location; a class derived from it may not.
        // The check of its number of elements below still applies.
        MARDEK_PRECONDITION(
            typeid(p_weight) == typeid(AlwaysOneGridFunction) || p_weight.location() == onCell,
            "Weight grid function location must be the same as of the main grid function location (onCell).");
        count = topology.number_of_cells();
        break;
    case onVertex:
        MARDEK_PRECONDITION(
            typeid(p_weight) == typeid(AlwaysOneGridFunction) || p_weight.location() == onVertex,
            "Weight grid function location must be the same as of the main grid function location (onVertex).");
        count = topology.number_of_vertices();
        break;
    default: MARDEK_PRECONDITION(0, "Grid function location not supported on create_histogram.");
    }

    // The topology sets the count, so surplus values are left out and only a shortage is refused.
    MARDEK_PRECONDITION(p_gf.number_of_elements() >= count, "The histogram needs " << count
                                                                                   << " values, but there are only "
                                                                                   << p_gf.number_of_elements() << '.');
    MARDEK_PRECONDITION(p_weight.number_of_elements() >= count, "The histogram needs "
                                                                    << count << " weights, but there are only "
                                                                    << p_weight.number_of_elements() << '.');
    return count;
}

} // namespace tarvo::core::detail
