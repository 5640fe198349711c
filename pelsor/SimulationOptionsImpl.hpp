#pragma once

#include "pelsor/FindOr.hpp"
#include "pelsor/SimulationOptions.hpp"

#include <map>

namespace pelsor {

/// Keeps the values as they are given; a simulator's `CheckSetup` judges them.
class SimulationOptionsImpl : public SimulationOptions {
public:
    QuantityType GetQuantityType() const override { return m_quantityType; }
    double GetOption(Option option) const override { return FindOr(m_options, option, 0); }

    void SetQuantityType(QuantityType type) { m_quantityType = type; }
    void SetOption(Option option, double value) { m_options[option] = value; }

private:
    QuantityType m_quantityType = qtTime;
    std::map<Option, double> m_options;
};

} // namespace pelsor
