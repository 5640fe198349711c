#pragma once

#include "core/array/IArray.hpp"

#include <boost/python/numpy/ndarray.hpp>

namespace tarvo::bindings {

/// Imports NumPy, and lets its scalars stand for numbers in the calls of all modules.
void initialize_numpy();

/// `numpy.asarray(values)`
boost::python::numpy::ndarray as_ndarray(const boost::python::object& values);

bool holds_floats(const boost::python::numpy::ndarray& values);
bool holds_integers(const boost::python::numpy::ndarray& values);

/// Copies into a new array in vector storage, whose elements of `components` scalars take the values in C order.
/// Integers become `unsigned int`, or raise ValueError if they don't fit; floats become doubles.
boost::shared_ptr<core::IArray> from_numpy(const boost::python::numpy::ndarray& values, unsigned components);

/// A copy of shape (n,), or (n, K) for elements of K components.
boost::python::numpy::ndarray to_numpy(const core::IArray& array);

} // namespace tarvo::bindings
