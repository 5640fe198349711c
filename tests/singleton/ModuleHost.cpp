// Loads the two modules named on the command line, and leaves their arrays alive for the exit to clean up.

#include "singleton/Registry.hpp"
#include "tests/singleton/Module.hpp"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

void* libraries[2];

const Module& module(int index)
{
    return *static_cast<const Module*>(dlsym(libraries[index], "test_module"));
}

// Runs when the exit is already under way, so only `_Exit` can still change the status.
void fail_unless_all_was_released()
{
    if (!tarvo::singleton::singleton_registry_instance().empty())
        std::_Exit(EXIT_FAILURE);
}

} // namespace

TEST(Modules, ShareTheirSingletons)
{
    // Different addresses prove that two copies were loaded; one library opened twice would pass
    // the rest trivially.
    ASSERT_NE(&module(0), &module(1));
    EXPECT_EQ(module(0).singletons(), module(1).singletons());

    const auto& registry = tarvo::singleton::singleton_registry_instance();
    EXPECT_EQ(registry.size(), 3u);
    // The second pointer in a record leads to its count of users, which is 2 with one use from
    // each module.
    for (const auto& [key, record] : registry)
        EXPECT_EQ(*static_cast<int* const*>(record)[1], 2) << "users of " << key;
}

TEST(Modules, FollowEachOthersResize)
{
    for (const bool in_vtk : {false, true}) {
        module(1).share(module(0).create(in_vtk, 3));
        module(1).resize(100'000);
        EXPECT_EQ(module(0).size(), 100'000u);
        EXPECT_EQ(module(0).data(), module(1).data());
    }
}

// Has to run last, since `module(0)` can't be called after this. The array of module 1 still holds
// storage that module 0 created in the test before.
TEST(Modules, SurviveTheClosingOfTheOneThatMadeTheSingletons)
{
    ASSERT_EQ(dlclose(libraries[0]), 0);
    module(1).resize(5);
    module(1).create(false, 7);
    EXPECT_EQ(module(1).size(), 7u);
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Exit handlers run in reverse order. Registered before the modules load, this one runs after
    // the destructors that they register while loading.
    std::atexit(fail_unless_all_was_released);
    for (const int index : {0, 1})
        if (argc != 3 || !(libraries[index] = dlopen(argv[index + 1], RTLD_NOW | RTLD_LOCAL)))
            return EXIT_FAILURE;
    return RUN_ALL_TESTS();
}
