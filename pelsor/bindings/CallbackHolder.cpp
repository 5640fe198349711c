#include "pelsor/bindings/CallbackHolder.hpp"

#include "core/array/ScalarConversion.hpp"
#include "mardek/bindings/Interpreter.hpp"
#include "pelsor/bindings/Text.hpp"

#include <boost/python/str.hpp>

namespace bp = boost::python;

namespace pelsor::bindings {

namespace {

void ShowErrorUnlessItStopsTheScript()
{
    if (PyErr_Occurred() && !PyErr_ExceptionMatches(PyExc_KeyboardInterrupt) &&
        !PyErr_ExceptionMatches(PyExc_SystemExit))
        mardek::bindings::run_script_code(PyErr_WriteUnraisable, bp::str("the status callback").ptr());
}

/// Lets Python code run although an error may be pending. One that stops the script is pending again afterwards, and
/// outranks any raised meanwhile.
class CaughtErrorAside {
public:
    CaughtErrorAside()
    {
        ShowErrorUnlessItStopsTheScript();
        PyErr_Fetch(&m_type, &m_value, &m_traceback);
    }

    ~CaughtErrorAside()
    {
        if (!m_type)
            return;
        ShowErrorUnlessItStopsTheScript();
        PyErr_Restore(m_type, m_value, m_traceback);
    }

    CaughtErrorAside(const CaughtErrorAside&) = delete;
    CaughtErrorAside& operator=(const CaughtErrorAside&) = delete;

private:
    PyObject* m_type = nullptr;
    PyObject* m_value = nullptr;
    PyObject* m_traceback = nullptr;
};

/// What Python's own loop does now and then: a callable that is built in gives the interpreter no occasion to.
void LetOthersRun()
{
    mardek::bindings::let_other_threads_run();
    if (mardek::bindings::run_script_code(PyErr_CheckSignals) < 0)
        throw bp::error_already_set();
}

} // namespace

void CallbackHolder::operator()(std::string message, float progress) const
{
    const CaughtErrorAside aside;
    mardek::bindings::call(m_callable, Text::to_python(std::move(message)),
                           tarvo::core::saturating_cast<int>(progress));
    LetOthersRun();
}

void HandleSignals(std::string /*message*/, float /*progress*/)
{
    const CaughtErrorAside aside;
    LetOthersRun();
}

void SettleCaughtError()
{
    ShowErrorUnlessItStopsTheScript();
    if (PyErr_Occurred())
        throw bp::error_already_set();
}

} // namespace pelsor::bindings
