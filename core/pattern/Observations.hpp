#pragma once

#include "core/pattern/Singleton.hpp"

#include <map>
#include <set>

namespace tarvo::core {

class IObserver;
class ISubject;

/// Every link between a subject and an observer in the process, whichever module made it.
class Observations : public Singleton<Observations> {
public:
    void attach(const ISubject* subject, IObserver* observer);
    void detach(const ISubject* subject, IObserver* observer);

    void forget(const ISubject* subject);
    void forget(IObserver* observer);

    /// The observer of `subject` that follows `previous` in order of address; null is before the first and after the
    /// last. A walk by this step survives any change of the links.
    IObserver* next_observer(const ISubject* subject, IObserver* previous) const;

private:
    std::map<const ISubject*, std::set<IObserver*>> m_map;
    std::map<IObserver*, std::set<const ISubject*>> m_subjects;
};

namespace detail {

// A module takes its share as it loads, so that the registry outlasts the module's own static objects.
TARVO_PER_MODULE inline const Observations* const observations_at_load = &Observations::instance();

} // namespace detail

} // namespace tarvo::core
