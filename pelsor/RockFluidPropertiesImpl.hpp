/*
 * Holds the saturation limits, the curve type and both phases' curve parameters in memory behind
 * the read-only interface. The setters are independent of each other: nothing here ties the number
 * of parameters to the curve type, so they may be called in any order. Each getter returns a copy,
 * which later setter calls leave as it is.
 */
#pragma once

#include "pelsor/FindOr.hpp"
#include "pelsor/RockFluidProperties.hpp"

#include <map>

namespace pelsor {

/// Keeps the values as they are given; a simulator's `CheckSetup` judges them. The curve type starts as 0, which names
/// no family.
class RockFluidPropertiesImpl : public RockFluidProperties {
public:
    double GetProperty(Property property) const override { return FindOr(m_properties, property, 0); }
    TRelativePermeabilityType GetRelativePermeabilityType() const override { return m_type; }
    std::vector<double> GetInjectedRelativePermeabilityParameters() const override { return m_injected; }
    std::vector<double> GetDisplacedRelativePermeabilityParameters() const override { return m_displaced; }

    // A second value for the same property replaces the first.
    void SetProperty(Property property, double value) { m_properties[property] = value; }
    void SetRelativePermeabilityType(TRelativePermeabilityType type) { m_type = type; }
    void SetInjectedRelativePermeabilityParameters(const std::vector<double>& values) { m_injected = values; }
    void SetDisplacedRelativePermeabilityParameters(const std::vector<double>& values) { m_displaced = values; }

private:
    std::map<Property, double> m_properties;
    TRelativePermeabilityType m_type{};
    std::vector<double> m_injected;
    std::vector<double> m_displaced;
};

} // namespace pelsor
