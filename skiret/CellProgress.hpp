#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace tarvo::skiret {

/// Takes a percentage and a message.
using ProgressCallback = std::function<void(double, const std::string&)>;

/// Counts the cells of a part as they are read, and reports each tenth of them, rounded down to whole cells. So a part
/// of fewer than ten cells has no reports, and the last report may come a few cells before the end.
class CellProgress {
public:
    /// The ten reports rise evenly from `startPercentage` to 100.
    CellProgress(std::uint64_t total, double startPercentage, ProgressCallback notify)
        : m_notify(std::move(notify)), m_total(total), m_interval(total / reports), m_percentage(startPercentage),
          m_step((100 - startPercentage) / reports)
    {}

    std::uint64_t CellsToNextReport() const
    {
        const bool isLastReportSent = m_count >= reports * m_interval;
        return isLastReportSent ? std::numeric_limits<std::uint64_t>::max() : m_interval - m_count % m_interval;
    }

    /// Counts so many more cells: no more than `CellsToNextReport`.
    void ReportCellProgress(std::uint64_t cells)
    {
        const bool isDue = cells == CellsToNextReport();
        m_count += cells;
        if (isDue) {
            m_percentage += m_step;
            m_notify(m_percentage, "Reading cell " + std::to_string(m_count) + " of " + std::to_string(m_total));
        }
    }

private:
    static constexpr unsigned reports = 10;

    ProgressCallback m_notify;
    std::uint64_t m_total;
    std::uint64_t m_interval;
    std::uint64_t m_count = 0;
    double m_percentage;
    double m_step;
};

} // namespace tarvo::skiret
