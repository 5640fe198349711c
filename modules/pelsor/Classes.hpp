#pragma once

#include "mardek/bindings/CheckedSelf.hpp"

#include <boost/python/class.hpp>
#include <boost/shared_ptr.hpp>

namespace pelsor::bindings {

void ExposeSimulator();
void ExposeMeshes();
void ExposeSolutionMaps();
void ExposeModel();

/// Adds to the module a class that scripts construct without arguments.
template <class T, class... Bases>
auto ExposeConstructible(const char* name, const char* doc)
{
    namespace bp = boost::python;
    return bp::class_<T, boost::shared_ptr<T>, bp::bases<Bases...>>(name, doc,
                                                                    bp::init<>()[mardek::bindings::CheckedSelf<T>()]);
}

} // namespace pelsor::bindings
