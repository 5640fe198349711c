#pragma once

#include "core/grid_function/ArrayGridFunctionImpl.hpp"
#include "core/topology/ITopology.hpp"

namespace tarvo::core {

namespace detail {

/// Finds a value's entry in a histogram: 0 below the range, 1 to `bins` inside it, `bins` + 1 above it.
class HistogramBins {
public:
    HistogramBins(double p_min, double p_max, int p_bins, bool p_include_max);

    handle_t entries() const { return m_bins + 2; }

    handle_t entry_of(double value) const
    {
        MARDEK_PRECONDITION(!std::isnan(value), "A histogram has no entry for a value that is not a number.");
        if (value < m_min)
            return 0;
        if (value >= m_max)
            return m_include_max && value == m_max ? m_bins : m_bins + 1;
        // Rounding can carry a value just below the maximum past the last bin.
        return std::min(static_cast<handle_t>((value - m_min) / m_width) + 1, m_bins);
    }

private:
    double m_min;
    double m_max;
    double m_width;
    handle_t m_bins;
    bool m_include_max;
};

/// How many vertices or cells a histogram visits. Refuses values and weights that do not cover them.
handle_t count_histogram_elements(const ITopology& topology, const IGridFunction& p_gf, const IGridFunction& p_weight);

} // namespace detail

/// The algorithm behind `ITopology::create_histogram`, for a grid function whose type is known.
template <class GF>
Array<double, 1> create_histogram(const ITopology& topology, const GF& p_gf, double p_min, double p_max, int p_bins,
                                  const IGridFunction& p_weight, const IArrayImplFactory& p_factory, bool p_include_max)
{
    const auto value_at = [&](handle_t i) -> double {
        if constexpr (ArrayBacked<GF> && is_scalar_type<typename GF::value_type>::value)
            return p_gf.array().elements()[i];
        else
            return p_gf.get_as_float64(i);
    };

    const detail::HistogramBins bins(p_min, p_max, p_bins, p_include_max);

    // Unlike a factory, resize holds the size against the storage's limit.
    Array<double, 1> histogram(p_factory);
    histogram.resize(bins.entries());
    std::ranges::fill(histogram.elements(), 0.0);

    const handle_t count = detail::count_histogram_elements(topology, p_gf, p_weight);
    for (handle_t i = 0; i < count; ++i) {
        const handle_t entry = bins.entry_of(value_at(i));
        histogram[entry] += p_weight.get_as_float64(i);
    }
    return histogram;
}

} // namespace tarvo::core
