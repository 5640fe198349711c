#pragma once

#include "pelsor/Well.hpp"

namespace pelsor {

/// Keeps the values as they are given; a simulator's `CheckSetup` judges them. Of the flow rate and the pressure, the
/// one that was set last is prescribed.
class WellImpl : public Well {
public:
    Type GetType() const override { return m_type; }
    double GetRadius() const override { return m_radius; }
    WellCondition GetCondition() const override { return m_condition; }
    double GetFlowRate() const override { return m_flowRate; }
    double GetPressure() const override { return m_pressure; }
    unsigned int GetNode() const override { return m_node; }

    void SetType(Type type) { m_type = type; }
    void SetRadius(double radius) { m_radius = radius; }
    void SetNode(unsigned int node) { m_node = node; }

    void SetFlowRate(double flowRate)
    {
        m_condition = wbcPrescribedFlowRate;
        m_flowRate = flowRate;
    }

    void SetPressure(double pressure)
    {
        m_condition = wbcPrescribedPressure;
        m_pressure = pressure;
    }

private:
    Type m_type = tInjector;
    double m_radius = 0;
    WellCondition m_condition = wbcPrescribedFlowRate;
    double m_flowRate = 0;
    double m_pressure = 0;
    unsigned int m_node = 0;
};

} // namespace pelsor
