/*
 * Writes a tab-separated table whose wells and value are chosen by the member pointers of the
 * series.
 */
#include "simulator/output/SeriesFile.hpp"

namespace pelsor {

SeriesFile::SeriesFile(const std::string& directory, const Series& series, std::size_t wellCount)
    : m_series(series), m_file(directory, series.fileName)
{
    m_file << "TIME\tPVI\t";
    // Wells are numbered from 1 by their place in the list, not by node, so every row must keep
    // that order.
    for (std::size_t number = 1; number <= wellCount; ++number)
        m_file << "WELL " << number << '\t';
    m_file << '\n';
    m_file.Flush();
}

void SeriesFile::WriteRow(const WellResults& results)
{
    m_file << results.time << '\t' << results.injectedPoreVolumes << '\t';
    for (const WellResult& well : results.*m_series.wells)
        m_file << well.*m_series.value << '\t';
    m_file << '\n';
    m_file.Flush();
}

} // namespace pelsor
