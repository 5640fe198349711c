#pragma once

#include "simulator/output/ResultWriter.hpp"
#include "simulator/support/TextFile.hpp"

namespace pelsor {

/// One value of either the injectors or the producers.
struct Series {
    const char* fileName;
    std::vector<WellResult> WellResults::*wells;
    double WellResult::*value;
};

/// The table of a series, with a row for each time and a column for each well.
class SeriesFile {
public:
    SeriesFile(const std::string& directory, const Series& series, std::size_t wellCount);

    void WriteRow(const WellResults& results);

private:
    Series m_series;
    TextFile m_file;
};

} // namespace pelsor
