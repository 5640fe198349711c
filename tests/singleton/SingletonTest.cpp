/*
 * Checks the life of a singleton through its registry record and its count of users, where each
 * module counts once however often it asks. The tests change that count directly to play a second
 * module or a damaged record. Each ends with the instance released, because the next one starts
 * from none.
 */
#include "core/pattern/Singleton.hpp"
#include "tests/Failures.hpp"

using namespace tarvo::core;

namespace {

struct Counted : Singleton<Counted> {
    static inline int alive = 0;
    static inline bool fail = false;

    Counted()
    {
        if (fail)
            throw std::runtime_error("no instance");
        ++alive;
    }
    ~Counted() { --alive; }

    using Singleton::singleton_data;
};

bool is_published()
{
    return tarvo::singleton::singleton_registry_instance().contains(typeid(Singleton<Counted>).name());
}

} // namespace

TEST(Singleton, LivesFromFirstUseToLastRelease)
{
    Counted::fail = true;
    // A constructor that throws must leave no record behind, or the next call would find a
    // singleton that was never made.
    EXPECT_THROW(Counted::instance(), std::runtime_error);
    EXPECT_FALSE(is_published());
    Counted::fail = false;

    EXPECT_EQ(&Counted::instance(), &Counted::instance());
    int& users = *Counted::singleton_data().singleton_count_ptr;
    EXPECT_EQ(users, 1);

    // Plays a second module, making 2 users. The first release brings that to 1; the second finds
    // that this module has no use left to give up.
    ++users;
    Counted::release();
    Counted::release();
    EXPECT_EQ(Counted::alive, 1) << "a module gives up only its own use";

    // Takes this module's use again, so the count is 2 until the other user leaves and the last
    // release destroys the instance.
    Counted::instance();
    --users;
    Counted::release();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_FALSE(is_published());
}

TEST(Singleton, ReleaseRefusesADamagedRecord)
{
    Counted::instance();
    // The pointer is saved so that the record can be mended and the instance released at the end.
    int* const users = std::exchange(Counted::singleton_data().singleton_count_ptr, nullptr);
    EXPECT_FAILURE(mardek::IPosconditionException, Counted::release(),
                   "Singleton Count Ptr should be a valid pointer here.");

    Counted::singleton_data().singleton_count_ptr = users;
    *users = 0;
    EXPECT_FAILURE(mardek::IPosconditionException, Counted::release(),
                   "Singleton Count should be greater than zero here.");

    *users = 1;
    Counted::release();
}
