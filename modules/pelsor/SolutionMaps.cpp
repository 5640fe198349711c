/*
 * Registers the descriptions of fields and well values, and the maps from names to them that
 * MeshImpl returns. Both descriptions have a quantity and a unit, so one template registers either
 * kind with its map. Their texts pass through Text in both directions instead of being bound as
 * plain strings.
 */
#include "mardek/bindings/MapWrapper.hpp"
#include "modules/pelsor/Classes.hpp"
#include "pelsor/MeshImpl.hpp"
#include "pelsor/bindings/Text.hpp"

namespace bp = boost::python;
using namespace mardek::bindings;

namespace pelsor::bindings {

namespace {

// Field is a pointer to a member given at compile time, so each instantiation is a plain getter
// that add_property can take.
template <class Info, std::string Info::*Field>
bp::object GetText(const Info& info)
{
    return Text::to_python(info.*Field);
}

template <class Info, std::string Info::*Field>
void SetText(Info& info, const bp::object& text)
{
    info.*Field = Text::from_python(text);
}

/// Adds a description's class, which it returns, and then the class of the map from names to such descriptions.
template <class Info>
auto ExposeInfoAndMap(const char* infoName, const char* doc, const char* mapName)
{
    auto infoClass = ExposeConstructible<Info>(infoName, doc);
    infoClass.add_property("quantity", &GetText<Info, &Info::quantity>, &SetText<Info, &Info::quantity>)
        .add_property("unit", &GetText<Info, &Info::unit>, &SetText<Info, &Info::unit>);
    // Gets Text as well, so that the map has the same text conversion at hand as the properties
    // above.
    MapWrapper<std::string, Info, Text>::expose(mapName);
    return infoClass;
}

} // namespace

void ExposeSolutionMaps()
{
    using FieldInfo = MeshImpl::TGridFunctionSolutionInfo;
    // Only fields have a location, so it is added to the returned class here. It is no text and
    // needs no conversion functions.
    ExposeInfoAndMap<FieldInfo>("TGridFunctionSolutionInfo", "Describes a field.", "map_GridFunctionSolutions")
        .def_readwrite("location", &FieldInfo::location);
    ExposeInfoAndMap<MeshImpl::TWellSolutionInfo>("TWellSolutionInfo", "Describes a well value.", "map_WellSolutions");
}

} // namespace pelsor::bindings
