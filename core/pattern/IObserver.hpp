#pragma once

#include "core/pattern/Observations.hpp"

namespace tarvo::core {

/// Something that wants to know when a subject changes. Its links end with it.
class IObserver {
public:
    virtual ~IObserver();

    virtual void update() = 0;
};

} // namespace tarvo::core
