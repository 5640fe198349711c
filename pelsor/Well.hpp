#pragma once

namespace pelsor {

/// A well at one node of the mesh. Plug-ins rely on the order of the virtual functions.
class Well {
public:
    enum Type : int { tInjector = 0, tProducer = 1 };

    /// Which of the flow rate and the pressure is given; the simulator computes the other.
    enum WellCondition : int { wbcPrescribedFlowRate = 0, wbcPrescribedPressure = 1 };

    virtual ~Well() = default;

    virtual Type GetType() const = 0;

    /// In metres.
    virtual double GetRadius() const = 0;

    virtual WellCondition GetCondition() const = 0;

    /// In m³/s, positive both for what an injector injects and for what a producer produces.
    virtual double GetFlowRate() const = 0;

    /// The bottom-hole pressure in Pa.
    virtual double GetPressure() const = 0;

    virtual unsigned int GetNode() const = 0;
};

} // namespace pelsor
