#pragma once

#include "pelsor/FindOr.hpp"
#include "pelsor/FluidProperties.hpp"

#include <map>

namespace pelsor {

/// Keeps the values as they are given; a simulator's `CheckSetup` judges them.
class FluidPropertiesImpl : public FluidProperties {
public:
    double GetProperty(Property property) const override { return FindOr(m_properties, property, 0); }
    void SetProperty(Property property, double value) { m_properties[property] = value; }

private:
    std::map<Property, double> m_properties;
};

} // namespace pelsor
