#pragma once

#include "pelsor/RockFluidProperties.hpp"
#include "pelsor/SimulationOptions.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace pelsor {

/// A symmetric tensor in m².
struct Permeability {
    double xx = 0;
    double yy = 0;
    double xy = 0;

    double Determinant() const { return xx * yy - xy * xy; }
    bool IsBarrier() const { return xx == 0 && yy == 0 && xy == 0; }
};

/// One value for each element.
struct RockInput {
    std::vector<double> porosity;
    std::vector<double> permeabilityXX;
    std::vector<double> permeabilityYY;
    std::vector<double> permeabilityXY;

    Permeability PermeabilityOf(std::size_t element) const
    {
        return {permeabilityXX[element], permeabilityYY[element], permeabilityXY[element]};
    }
};

/// The water saturations between which both phases move.
struct SaturationRange {
    double minimum = 0;
    double maximum = 0;
};

struct FluidInput {
    double waterViscosity = 0;
    double oilViscosity = 0;
    SaturationRange saturationRange;
    RockFluidProperties::TRelativePermeabilityType curveType{};
    std::vector<double> injectedParameters;
    std::vector<double> displacedParameters;
};

/// In seconds or in injected pore volumes, as `quantityType` says.
struct Schedule {
    SimulationOptions::QuantityType quantityType = SimulationOptions::qtTime;
    double finalValue = 0;
    double gridSavingInterval = 0;
    double wellSavingInterval = 0;
};

/// Which results are written. The time log and the series are files, which only an engine without an owner writes.
struct OutputSwitches {
    bool saturation = true;
    bool pressure = true;
    bool velocity = true;
    bool timeLog = false;
    bool waterCutSeries = true;
    bool oilProductionSeries = true;
    bool waterInjectionSeries = true;
    bool wellPressureSeries = true;
    bool flowRateSeries = true;
};

/// The bound on the saturation step.
struct StableStepSettings {
    bool recomputeEachStep = true;
    double factor = 1;
    double threshold = 1e-6; ///< A node whose saturation changes less than this in its own stable step doesn't count.
};

/// The controller of the interval between pressure solves.
struct ControllerSettings {
    bool isAdaptive = true;
    double target = 0.1;
    double exponent1 = 1; ///< Of the measure's distance from the target.
    double exponent2 = 0; ///< Of its curvature.
    double exponent3 = 0; ///< Of its trend.
    double smallestFactor = 0.5;
    double largestFactor = 1.25;
};

/// Everything about a model but its shape and wells, in SI units. The front end can't change the last three members.
struct SimulationInput {
    RockInput rock;
    FluidInput fluids;
    double initialWaterSaturation = 0;
    std::uint32_t referencePressureNode = 0; ///< Not used: the wells with a prescribed pressure set the level.
    Schedule schedule;
    std::string importFailure; ///< The refusal for the first thing that the front end didn't deliver, if any.

    OutputSwitches outputs;
    StableStepSettings stableStep;
    ControllerSettings controller;
};

} // namespace pelsor
