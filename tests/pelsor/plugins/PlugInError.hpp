#pragma once

#include <stdexcept>

/// An exception whose code lives in the plug-in, and goes when that is unloaded.
struct PlugInError : std::out_of_range {
    using std::out_of_range::out_of_range;
};
