/*
 * Loads the plug-in with dlopen, finds its create and destroy functions by name, runs a small
 * model through the simulator they manage, and closes the library again.
 */
#include "tests/simulator/TestModel.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace pelsor::testing {
namespace {

TEST(Plugin, RunsAModelAndThenUnloads)
{
    void* library = dlopen(PLUGIN_PATH, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto create = reinterpret_cast<decltype(&CreateSimulator)>(dlsym(library, "CreateSimulator"));
    const auto destroy = reinterpret_cast<decltype(&DestroySimulator)>(dlsym(library, "DestroySimulator"));
    ASSERT_TRUE(create && destroy);

    const TestModel model = FiveSpot(8);
    Simulator* simulator = create();
    model.HandTo(*simulator);
    std::string message;
    EXPECT_EQ(simulator->GetVersion(), "1.0");
    EXPECT_TRUE(simulator->CheckSetup(message));
    EXPECT_TRUE(simulator->Execute());
    destroy(simulator);
    destroy(nullptr);

    dlclose(library);
    // RTLD_NOLOAD loads nothing and yields a handle only while the library is still resident, so
    // null shows that dlclose really unloaded it.
    EXPECT_EQ(dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(model.mesh->fields.size(), 6);
}

} // namespace
} // namespace pelsor::testing
