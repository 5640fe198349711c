#pragma once

#include "pelsor/Simulator.hpp"

#include <dlfcn.h>

namespace pelsor::bindings {

/// Gives a simulator back to its plug-in, and then unloads the plug-in once.
struct SimulatorDeleter {
    void* library;
    decltype(&DestroySimulator) destroy;

    void operator()(Simulator* simulator) const
    {
        destroy(simulator);
        dlclose(library);
    }
};

} // namespace pelsor::bindings
