#pragma once

#include <boost/python/class.hpp>
#include <boost/shared_ptr.hpp>

namespace mardek::bindings {

/// Adds to the module being imported a class whose objects are shared with C++, never copied, and not yet
/// constructible from Python.
template <class T, class... Bases>
auto expose_class(const char* name, const char* doc)
{
    namespace bp = boost::python;
    return bp::class_<T, boost::shared_ptr<T>, bp::bases<Bases...>, boost::noncopyable>(name, doc, bp::no_init);
}

} // namespace mardek::bindings
