/*
 * Keeps one array in a loadable library and lets a host create, share, resize and read it through
 * a table of plain functions, found by the name `test_module`. Arrays of two modules work on the
 * same storage once one has passed its pointer to the other.
 */
#include "tests/singleton/Module.hpp"

#include "core/array/Array.hpp"
#include "core/array/VectorArrayImplFactory.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

using namespace tarvo::core;
using tarvo::vtk::vtk_array_impl_factory;

namespace {

Array<double, 1> kept;

void* create(bool in_vtk, unsigned size)
{
    if (in_vtk)
        kept.reset(*vtk_array_impl_factory, size);
    else
        kept.reset(*vector_array_impl_factory, size);
    // This pointer owns nothing: `share` must take its own reference while some array still holds
    // the storage.
    return kept.implementation().get();
}

} // namespace

extern "C" const Module test_module = {
    [] {
        return std::array<const void*, 3>{vector_array_impl_factory, vtk_array_impl_factory, &Observations::instance()};
    },
    create,
    [](void* storage) { kept.set_implementation(static_cast<IArrayImpl*>(storage)->shared_from_this()); },
    [](unsigned size) { kept.resize(size); },
    [] { return kept.size(); },
    []() -> const void* { return kept.data(); },
};
