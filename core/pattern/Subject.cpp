/*
 * Keeps each link twice, keyed by subject and keyed by observer, so that either end can be dropped
 * without a search through all the others. Subjects pass themselves as the key to the one
 * `Observations` instance, and both destructors remove their own links there. Notification asks
 * that instance for one observer at a time and holds no iterator while an update runs.
 */
#include "core/pattern/ISubject.hpp"

#include <cxxabi.h>

#include <exception>

namespace tarvo::core {

void Observations::attach(const ISubject* subject, IObserver* observer)
{
    // If memory runs out half-way, an observer is left that is not notified, never one that cannot be forgotten.
    m_subjects[observer].insert(subject);
    m_map[subject].insert(observer);
}

void Observations::detach(const ISubject* subject, IObserver* observer)
{
    // Both checks come before the first erasure, so that a refused call leaves the two maps in
    // agreement.
    const auto map_it = m_map.find(subject);
    MARDEK_PRECONDITION(map_it != m_map.end(), "Trying to remove an invalid observation");
    const auto obs_it = map_it->second.find(observer);
    MARDEK_PRECONDITION(obs_it != map_it->second.end(), "Trying to remove an invalid observation");

    m_subjects[observer].erase(subject);
    map_it->second.erase(obs_it);
}

void Observations::forget(const ISubject* subject)
{
    // The entry leaves the map before the loop mirrors its removal; an unknown subject gives an
    // empty node, which tests false.
    if (const auto entry = m_map.extract(subject))
        for (IObserver* observer : entry.mapped())
            m_subjects[observer].erase(subject);
}

void Observations::forget(IObserver* observer)
{
    if (const auto entry = m_subjects.extract(observer))
        for (const ISubject* subject : entry.mapped())
            m_map[subject].erase(observer);
}

IObserver* Observations::next_observer(const ISubject* subject, IObserver* previous) const
{
    const auto entry = m_map.find(subject);
    if (entry == m_map.end())
        return nullptr;
    // With observers at 0x10, 0x20 and 0x30, the step after 0x20 is 0x30, even if 0x20 was
    // detached meanwhile: `previous` is compared, not dereferenced.
    const auto next = entry->second.upper_bound(previous);
    return next == entry->second.end() ? nullptr : *next;
}

IObserver::~IObserver()
{
    Observations::instance().forget(this);
}

ISubject::~ISubject()
{
    Observations::instance().forget(this);
}

void ISubject::attach(IObserver* observer)
{
    MARDEK_PRECONDITION(observer, "Trying to attach a null observer.");
    Observations::instance().attach(this, observer);
}

void ISubject::detach(IObserver* observer)
{
    Observations::instance().detach(this, observer);
}

void ISubject::notify()
{
    // Update every observer before rethrowing: an array that is skipped would point into a buffer that has moved.
    std::exception_ptr first_failure;
    IObserver* observer = nullptr;
    while ((observer = Observations::instance().next_observer(this, observer))) {
        try {
            observer->update();
        } catch (const abi::__forced_unwind&) {
            throw; // ends the thread
        } catch (...) {
            // Later failures are dropped in favour of the first.
            if (!first_failure)
                first_failure = std::current_exception();
        }
    }
    if (first_failure)
        std::rethrow_exception(first_failure);
}

} // namespace tarvo::core
