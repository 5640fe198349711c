#pragma once

#include <array>

/// What the host can ask of a module. Each module keeps one array until the process exits.
struct Module {
    std::array<const void*, 3> (*singletons)();

    /// Returns the new array's storage, for another module to `share`.
    void* (*create)(bool in_vtk, unsigned size);
    void (*share)(void* storage);
    void (*resize)(unsigned size);
    unsigned (*size)();
    const void* (*data)();
};
