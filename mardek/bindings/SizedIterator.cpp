/*
 * Pairs a Python iterator with a countdown that starts at the iterable's length and drops with
 * each item handed out.
 */
#include "mardek/bindings/SizedIterator.hpp"

#include "mardek/bindings/Interpreter.hpp"

namespace bp = boost::python;

namespace mardek::bindings {
namespace {

bp::object iterator_of(const bp::object& iterable)
{
    PyObject* iterator = run_script_code(PyObject_GetIter, iterable.ptr());
    // Only a TypeError gets this message; `adopt` passes on other errors, such as one raised
    // inside `__iter__`.
    if (!iterator && PyErr_ExceptionMatches(PyExc_TypeError))
        raise_error(PyExc_TypeError, "an iterable is required as first argument");
    return adopt(iterator);
}

} // namespace

SizedIterator::SizedIterator(const bp::object& iterable)
    : m_iterator(iterator_of(iterable)), m_remaining(length(iterable))
{}

std::optional<bp::object> SizedIterator::next()
{
    PyObject* reference = run_script_code(PyIter_Next, m_iterator.ptr());
    if (!reference && !PyErr_Occurred())
        return std::nullopt;
    const bp::object item = adopt(reference);
    // Tested after the fetch, since only asking reveals the end: with length 2, the third call may
    // still end normally.
    if (m_remaining == 0)
        raise_error(PyExc_ValueError, "the iterable has more items than its length");
    --m_remaining;
    return item;
}

} // namespace mardek::bindings
