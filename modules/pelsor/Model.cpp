/*
 * Registers the parts of a model other than the mesh: wells, fluid constants, relative
 * permeabilities, initial conditions and run options. Each part has an interface with getters, if
 * it has any data, and an implementation that scripts construct and fill through setters. The
 * interface comes first, because the implementation names it as its base; that base lets a script
 * hand the implementation to a simulator. Enums are registered while the interface is the current
 * scope, and a block ends that scope before the implementation is added.
 */
#include "mardek/bindings/ExposeClass.hpp"
#include "mardek/bindings/ExposeEnum.hpp"
#include "modules/pelsor/Classes.hpp"
#include "pelsor/FluidPropertiesImpl.hpp"
#include "pelsor/InitialConditionsImpl.hpp"
#include "pelsor/RockFluidPropertiesImpl.hpp"
#include "pelsor/SimulationOptionsImpl.hpp"
#include "pelsor/WellImpl.hpp"

#include <boost/python/scope.hpp>

namespace bp = boost::python;
using namespace mardek::bindings;

namespace pelsor::bindings {

namespace {

// The inner block destroys inWell before WellImpl is registered. Without it, WellImpl would become
// an attribute of Well instead of the module.
void ExposeWell()
{
    {
        const bp::scope inWell = expose_class<Well>("Well", "A well at one node of the mesh.")
                                     .def("GetNode", &Well::GetNode)
                                     .def("GetType", &Well::GetType)
                                     .def("GetRadius", &Well::GetRadius)
                                     .def("GetCondition", &Well::GetCondition)
                                     .def("GetFlowRate", &Well::GetFlowRate)
                                     .def("GetPressure", &Well::GetPressure);
        // Lands in the class as Well.Type, and its values also as Well.tInjector and
        // Well.tProducer.
        expose_enum<Well::Type>("Type")
            .value("tInjector", Well::tInjector)
            .value("tProducer", Well::tProducer)
            .export_values();
        // Scripts can read the condition but have no setter for it: calling SetFlowRate or
        // SetPressure is what chooses it.
        expose_enum<Well::WellCondition>("WellCondition")
            .value("wbcPrescribedFlowRate", Well::wbcPrescribedFlowRate)
            .value("wbcPrescribedPressure", Well::wbcPrescribedPressure)
            .export_values();
    }
    // The sign of the rate does not tell the direction of flow, so the type must be set as well. A
    // producer of 0.01 m3/s is given 0.01, not -0.01.
    ExposeConstructible<WellImpl, Well>("WellImpl",
                                        "A well with its rate or pressure prescribed, whichever is set last.")
        .def("SetNode", &WellImpl::SetNode)
        .def("SetType", &WellImpl::SetType)
        .def("SetRadius", &WellImpl::SetRadius, "In m.")
        .def("SetFlowRate", &WellImpl::SetFlowRate, "In m3/s, positive for injectors and producers alike.")
        .def("SetPressure", &WellImpl::SetPressure, "The bottom-hole pressure in Pa.");
}

void ExposeFluidProperties()
{
    {
        // As an unset property reads as 0, a script cannot tell it from one that was set to 0.
        const bp::scope inFluid = expose_class<FluidProperties>("FluidProperties", "The constants of oil and water.")
                                      .def("GetProperty", &FluidProperties::GetProperty, "0 if it was never set.");
        // The scope keeps this enum apart from the others called Property: scripts write
        // FluidProperties.Property, Mesh.Property or RockFluidProperties.Property.
        expose_enum<FluidProperties::Property>("Property")
            .value("pOilViscosity", FluidProperties::pOilViscosity)
            .value("pWaterViscosity", FluidProperties::pWaterViscosity)
            .export_values();
    }
    // Values in mPa s must be divided by 1000 first: 1 mPa s, about that of water at room
    // temperature, is given as 0.001.
    ExposeConstructible<FluidPropertiesImpl, FluidProperties>("FluidPropertiesImpl", "Viscosities, in Pa s.")
        .def("SetProperty", &FluidPropertiesImpl::SetProperty);
}

void ExposeRockFluidProperties()
{
    using Curves = RockFluidProperties;
    using Impl = RockFluidPropertiesImpl;
    {
        // "Injected" stands for water and "displaced" for oil throughout this interface, as the
        // texts of the setters below say.
        const bp::scope inCurves =
            expose_class<Curves>("RockFluidProperties", "The relative permeabilities of water and oil.")
                .def("GetProperty", &Curves::GetProperty, "0 if it was never set.")
                .def("GetRelativePermeabilityType", &Curves::GetRelativePermeabilityType)
                .def("GetInjectedRelativePermeabilityParameters", &Curves::GetInjectedRelativePermeabilityParameters)
                .def("GetDisplacedRelativePermeabilityParameters", &Curves::GetDisplacedRelativePermeabilityParameters);
        // The saturation limits are single numbers set by key; the parameters of the two curves
        // are vectors with setters of their own.
        expose_enum<Curves::Property>("Property")
            .value("pMinSaturation", Curves::pMinSaturation)
            .value("pMaxSaturation", Curves::pMaxSaturation)
            .export_values();
        // The Python name drops the T of the C++ type, so scripts write
        // RockFluidProperties.RelativePermeabilityType.
        expose_enum<Curves::TRelativePermeabilityType>("RelativePermeabilityType")
            .value("rptCorey", Curves::rptCorey)
            .value("rptChierici", Curves::rptChierici)
            .value("rptPiston", Curves::rptPiston)
            .export_values();
    }
    // The curve type and the two parameter vectors are set by separate calls, so a script that
    // changes the type should look at the parameters too.
    ExposeConstructible<Impl, Curves>("RockFluidPropertiesImpl", "A family of curves, and its parameters.")
        .def("SetProperty", &Impl::SetProperty)
        .def("SetRelativePermeabilityType", &Impl::SetRelativePermeabilityType)
        .def("SetInjectedRelativePermeabilityParameters", &Impl::SetInjectedRelativePermeabilityParameters,
             "Those of the water, as a vector_double.")
        .def("SetDisplacedRelativePermeabilityParameters", &Impl::SetDisplacedRelativePermeabilityParameters,
             "Those of the oil, as a vector_double.");
}

void ExposeInitialConditions()
{
    // Both classes share this text. A local array is enough, because Boost.Python makes a Python
    // string of it while the class is created.
    constexpr char doc[] = "Holds nothing: the initial water saturation comes with the mesh.";
    // The type is registered although it has no methods, since a simulator has a setter and a
    // getter for it. No block is needed here, as no scope is opened.
    expose_class<InitialConditions>("InitialConditions", doc);
    ExposeConstructible<InitialConditionsImpl, InitialConditions>("InitialConditionsImpl", doc);
}

void ExposeSimulationOptions()
{
    using Options = SimulationOptions;
    {
        const bp::scope inOptions =
            expose_class<Options>("SimulationOptions", "When a run ends, and how often it saves results.")
                .def("GetQuantityType", &Options::GetQuantityType)
                .def("GetOption", &Options::GetOption, "0 if it was never set.");
        // Decides the unit of the options. An oFinalTime of 2 means two seconds with qtTime, but
        // two injected pore volumes with qtPVI.
        expose_enum<Options::QuantityType>("QuantityType")
            .value("qtTime", Options::qtTime)
            .value("qtPVI", Options::qtPVI)
            .export_values();
        // Fields and well values have separate saving intervals, so their reports need not fall on
        // the same times; the mesh likewise keeps two lists of report times.
        expose_enum<Options::Option>("Option")
            .value("oFinalTime", Options::oFinalTime)
            .value("oSavingIntervalGridFunctions", Options::oSavingIntervalGridFunctions)
            .value("oSavingIntervalWells", Options::oSavingIntervalWells)
            .export_values();
    }
    // Quantity type and options are set independently, so a script that switches the type must
    // make sure that the numbers are meant in the new unit.
    ExposeConstructible<SimulationOptionsImpl, Options>("SimulationOptionsImpl",
                                                        "Options in seconds (qtTime) or injected pore volumes (qtPVI).")
        .def("SetQuantityType", &SimulationOptionsImpl::SetQuantityType)
        .def("SetOption", &SimulationOptionsImpl::SetOption);
}

} // namespace

// No group derives from a class of another, so their order is free; only the order within each
// group matters.
void ExposeModel()
{
    ExposeWell();
    ExposeFluidProperties();
    ExposeRockFluidProperties();
    ExposeInitialConditions();
    ExposeSimulationOptions();
}

} // namespace pelsor::bindings
