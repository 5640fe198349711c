/*
 * Loads simulators from plug-ins and lets scripts give them a model, check it and run it.
 * GetVersion, Execute and CheckSetup go through CallPlugIn, which turns C++ exceptions into
 * RuntimeError; the setters and getters of the model are bound directly. A script loads a
 * simulator, sets the parts of the model, calls CheckSetup and then Execute. A part that is
 * changed after CheckSetup needs another check, since that call is what takes in the model.
 */
#include "mardek/bindings/ExposeClass.hpp"
#include "mardek/bindings/VectorWrapper.hpp"
#include "modules/pelsor/Classes.hpp"
#include "pelsor/bindings/CallbackHolder.hpp"
#include "pelsor/bindings/LoadSimulator.hpp"
#include "pelsor/bindings/Text.hpp"

#include <boost/python/copy_const_reference.hpp>
#include <boost/python/def.hpp>
#include <boost/python/return_value_policy.hpp>
#include <boost/python/tuple.hpp>

namespace bp = boost::python;
using namespace mardek::bindings;

/// Boost.Python would cache the name of a simulator's dynamic type, and read it after the plug-in has been unloaded.
template <>
struct bp::objects::dynamic_id_generator<pelsor::Simulator> {
    using type = non_polymorphic_id_generator<pelsor::Simulator>;
};

namespace pelsor::bindings {

namespace {

// Takes a finished Python string, so each caller decodes the text in its own way. Being
// [[noreturn]], it lets the catch blocks of functions with a result end without a return.
[[noreturn]] void RaiseRuntimeError(const bp::object& text)
{
    PyErr_SetObject(PyExc_RuntimeError, text.ptr());
    throw bp::error_already_set();
}

boost::shared_ptr<Simulator> Load(const bp::object& path)
{
    // Only std::runtime_error is translated. A Python error raised as error_already_set passes
    // through unchanged, because that class does not derive from std::exception.
    try {
        const boost::shared_ptr<Simulator> simulator = LoadSimulator(path_from_python(path));
        // The simulator has a status callback before a script ever sees it. An empty pointer skips
        // this and becomes None in Python.
        if (simulator)
            simulator->RegisterStatusCallback(&HandleSignals);
        return simulator;
    } catch (const std::runtime_error& failure) {
        // The text of a loading failure is decoded with the file system encoding, unlike the texts
        // of a running plug-in, which go through Text. It must happen here, while failure still
        // owns the characters.
        RaiseRuntimeError(adopt(run_script_code(PyUnicode_DecodeFSDefault, failure.what())));
    }
}

/// Calls into a plug-in, whose exceptions have their texts in its code page.
template <class Operation>
auto CallPlugIn(Operation operation)
{
    try {
        // Plain auto makes a copy even if the operation returns a reference. The operation must
        // return a value, as void would not compile.
        const auto result = operation();
        SettleCaughtError();
        return result;
    } catch (const std::exception& failure) {
        // Comes before the RuntimeError is raised, so that a Python error thrown from here would
        // take precedence over the exception of the plug-in.
        SettleCaughtError();
        RaiseRuntimeError(Text::to_python(failure.what()));
    }
}

bp::object GetVersion(Simulator& simulator)
{
    // The lambda only fetches the version; making the Python string stays outside, so a failure
    // there is not reported as one of the plug-in.
    return Text::to_python(CallPlugIn([&] { return simulator.GetVersion(); }));
}

bool Execute(Simulator& simulator)
{
    return CallPlugIn([&] { return simulator.Execute(); });
}

bp::tuple CheckSetup(Simulator& simulator)
{
    // The plug-in writes its message here through the reference capture. It is returned whatever
    // the outcome, so a script may find a text even when ok is True.
    std::string message;
    const bool ok = CallPlugIn([&] { return simulator.CheckSetup(message); });
    return bp::make_tuple(ok, Text::to_python(message));
}

void RegisterStatusCallback(Simulator& simulator, const bp::object& callable)
{
    simulator.RegisterStatusCallback(CallbackHolder(callable));
}

} // namespace

void ExposeSimulator()
{
    // GetWells returns a copy, so changing that vector has no effect on the simulator until it is
    // passed to SetWells.
    expose_class<Simulator>("Simulator", "A simulator from a plug-in, and the model that it is to run.")
        .def("GetVersion", &GetVersion)
        .def("Execute", &Execute, "Runs the model that CheckSetup accepted; the last status report says how it ended.")
        .def("CheckSetup", &CheckSetup, "Takes in the model as it is now, and returns (ok, message).")
        .def("RegisterStatusCallback", &RegisterStatusCallback, "Has callable(message, percent) called at each step.")
        .def("SetMesh", &Simulator::SetMesh)
        .def("GetMesh", &Simulator::GetMesh)
        .def("SetFluidProperties", &Simulator::SetFluidProperties)
        .def("GetFluidProperties", &Simulator::GetFluidProperties)
        .def("SetRockFluidProperties", &Simulator::SetRockFluidProperties)
        .def("GetRockFluidProperties", &Simulator::GetRockFluidProperties)
        .def("SetInitialConditions", &Simulator::SetInitialConditions)
        .def("GetInitialConditions", &Simulator::GetInitialConditions)
        .def("SetSimulationOptions", &Simulator::SetSimulationOptions)
        .def("GetSimulationOptions", &Simulator::GetSimulationOptions)
        .def("SetWells", &Simulator::SetWells, "Replaces the wells by those of a vector_Well.")
        .def("GetWells", &Simulator::GetWells, bp::return_value_policy<bp::copy_const_reference>(),
             "A new vector_Well of the wells.")
        .def("GetReferencePressureNodeID", &Simulator::GetReferencePressureNodeID)
        .def("SetReferencePressureNodeID", &Simulator::SetReferencePressureNodeID);

    bp::def("LoadSimulator", &Load, bp::arg("path"),
            "A new Simulator from a plug-in, or None if it makes none. The plug-in is unloaded with its last one.");
    // Registered here because SetWells and GetWells exchange this type; the class Well of its
    // elements follows later, in ExposeModel.
    VectorWrapper<boost::shared_ptr<Well>>::expose("vector_Well");
}

} // namespace pelsor::bindings
