#pragma once

#include "core/pattern/IObserver.hpp"

namespace tarvo::core {

/// Something that announces its changes to observers. It owns none of them, and its links end with it.
class ISubject {
public:
    virtual ~ISubject();

    void attach(IObserver* observer);

    /// Refuses an observer that is not attached.
    void detach(IObserver* observer);

    /// Updates every observer, even if some throw, and then passes the first failure on.
    void notify();
};

} // namespace tarvo::core
