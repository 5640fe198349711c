#pragma once

#include <boost/python/object.hpp>

#include <string>
#include <utility>

namespace pelsor::bindings {

/// The status callback that calls a Python object with the message as a `str` and the progress as an `int`, and then
/// lets the other Python threads and the signal handlers run.
///
/// What the callable raises leaves as `error_already_set`. A simulator may catch that and carry on, and the Python
/// error then stays pending: the next report, or `SettleCaughtError`, deals with it.
class CallbackHolder {
public:
    explicit CallbackHolder(boost::python::object callable) : m_callable(std::move(callable)) {}

    void operator()(std::string message, float progress) const;

private:
    boost::python::object m_callable;
};

/// The status callback until a script registers its own: it lets the other Python threads and the signal handlers run,
/// so that Ctrl-C works.
void HandleSignals(std::string message, float progress);

/// For when a call of a simulator has returned. If it caught KeyboardInterrupt or SystemExit from its status callback,
/// raises that again; any other error goes to `sys.unraisablehook`.
void SettleCaughtError();

} // namespace pelsor::bindings
