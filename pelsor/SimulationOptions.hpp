#pragma once

namespace pelsor {

/// When a run ends and how often it saves results. Plug-ins rely on the order of the virtual functions.
class SimulationOptions {
public:
    /// What the options are measured in: seconds, or injected pore volumes.
    enum QuantityType : int { qtTime = 1, qtPVI = 2 };

    /// A saving interval of 0 saves after every step.
    enum Option : int { oFinalTime = 0, oSavingIntervalGridFunctions = 1, oSavingIntervalWells = 2 };

    virtual ~SimulationOptions() = default;

    virtual QuantityType GetQuantityType() const = 0;

    /// 0 for an option that was never set.
    virtual double GetOption(Option option) const = 0;
};

} // namespace pelsor
