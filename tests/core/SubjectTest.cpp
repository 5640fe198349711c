/*
 * Checks the links between a subject and its observers: attaching, detaching, notifying, and the
 * end of either side. The observer counts its updates and then runs a reaction, which lets a test
 * detach or throw in the middle of notify().
 */
#include "core/pattern/ISubject.hpp"
#include "tests/Failures.hpp"

#include <functional>
#include <optional>

using namespace tarvo::core;

namespace {

struct Observer : IObserver {
    int updates = 0;
    std::function<void()> reaction = [] {};

    void update() override
    {
        ++updates;
        reaction();
    }
};

} // namespace

TEST(Subject, KeepsOneLinkPerObserver)
{
    ISubject subject;
    Observer observer;
    // A subject that never had a link fails at the map lookup. After an attach and a detach the
    // map entry remains, so the last check fails at the list instead.
    EXPECT_REFUSED(subject.detach(&observer), "map_it != m_map.end()\nTrying to remove an invalid observation");

    subject.attach(&observer);
    subject.attach(&observer);
    subject.notify();
    subject.detach(&observer);
    subject.notify();
    EXPECT_EQ(observer.updates, 1);
    EXPECT_REFUSED(subject.detach(&observer), "obs_it != map_it->second.end()\n");
}

TEST(Subject, LinksEndWithEitherSide)
{
    std::optional<ISubject> subject(std::in_place);
    std::optional<Observer> observer(std::in_place);

    subject->attach(&*observer);
    // emplace destroys the old object and builds a new one at the same address. A link left behind
    // would therefore reach the new observer and raise its count. Replacing the subject tests the
    // same thing from the other side.
    observer.emplace();
    subject->notify();

    subject->attach(&*observer);
    subject.emplace();
    subject->notify();
    EXPECT_EQ(observer->updates, 0);
}

TEST(Subject, UpdatesAllObserversAndPassesTheFirstFailureOn)
{
    ISubject subject;
    Observer observers[4];
    for (Observer& observer : observers)
        subject.attach(&observer);
    // Observer 0 removes itself while notify() is running, which must not make it skip observer 1.
    observers[0].reaction = [&] { subject.detach(&observers[0]); };
    observers[1].reaction = [] { throw std::runtime_error("first"); };
    observers[2].reaction = [] { throw std::runtime_error("second"); };

    // The first exception is held back until the rest have been updated; the second one is
    // dropped.
    EXPECT_FAILURE(std::runtime_error, subject.notify(), "first");
    for (const Observer& observer : observers)
        EXPECT_EQ(observer.updates, 1);
}
