#pragma once

#include <cstdint>
#include <vector>

namespace pelsor {

/// Darcy velocities in m/s, one for each element.
struct ElementVelocities {
    std::vector<double> waterX;
    std::vector<double> waterY;
    std::vector<double> oilX;
    std::vector<double> oilY;
};

/// The fields over the whole mesh at one time. A field that is switched off is empty.
struct FieldResults {
    double time = 0;
    std::vector<double> saturation;
    std::vector<double> pressure;
    ElementVelocities velocities;
};

struct WellResult {
    std::uint32_t node = 0;
    bool isOpen = true;
    double pressure = 0;
    double waterCut = 0;
    double waterRate = 0;
    double oilRate = 0;
    double cumulativeVolume = 0; ///< The water injected or the oil produced.
};

struct WellResults {
    double time = 0;
    double injectedPoreVolumes = 0;
    std::vector<WellResult> injectors;
    std::vector<WellResult> producers;
};

/// Where the results of a run go. They are in SI units.
class ResultWriter {
public:
    virtual ~ResultWriter() = default;
    virtual void Write(const FieldResults& results) = 0;
    virtual void Write(const WellResults& results) = 0;
};

} // namespace pelsor
