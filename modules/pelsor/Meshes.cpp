/*
 * Registers the mesh that a simulator writes into and the implementation that keeps the results.
 * The free functions stand between scripts and the C++ methods wherever a name or a text is
 * passed. Those that write convert it with Text::from_python; those that look up go through
 * NameToFind, and report a miss without asking the mesh if it yields no key. Results are filed
 * under time indices, which AddReportTime and AddWellReportTime return, so a script adds the
 * report before its values.
 */
#include "mardek/bindings/ExposeClass.hpp"
#include "mardek/bindings/ExposeEnum.hpp"
#include "mardek/bindings/MapWrapper.hpp"
#include "modules/pelsor/Classes.hpp"
#include "pelsor/MeshImpl.hpp"
#include "pelsor/bindings/Text.hpp"

#include <boost/python/copy_const_reference.hpp>
#include <boost/python/return_value_policy.hpp>
#include <boost/python/scope.hpp>

namespace bp = boost::python;
using namespace mardek::bindings;

namespace pelsor::bindings {

namespace {

using Copy = bp::return_value_policy<bp::copy_const_reference>;

// The method is a template argument, so one body serves both element and node fields, and each
// instantiation is an ordinary function whose address def() can take.
template <auto Add>
void AddField(Mesh& mesh, int time, const bp::object& name, const bp::object& quantity, const bp::object& unit,
              const std::vector<double>& values)
{
    (mesh.*Add)(time, Text::from_python(name), Text::from_python(quantity), Text::from_python(unit), values);
}

// Kept apart from AddField because a well result has a well index and a single number instead of a
// vector with the values of a whole field.
void AddWellSolution(Mesh& mesh, int time, int well, const bp::object& name, const bp::object& quantity,
                     const bp::object& unit, double value)
{
    mesh.AddWellSolution(time, well, Text::from_python(name), Text::from_python(quantity), Text::from_python(unit),
                         value);
}

// The method cannot be bound directly: the topology and geometry pass on as shared pointers, but
// the Python dict must first become a MeshImpl::Properties.
void SetGridPart(MeshImpl& mesh, boost::shared_ptr<MeshImpl::Topology> topology,
                 boost::shared_ptr<MeshImpl::Geometry> geometry, const Dict& properties)
{
    mesh.SetGridPart(topology, geometry, *map_from_dict<MeshImpl::Properties>(properties));
}

// An empty pointer reaches Python as None, so a name without a key and a field that the mesh does
// not return look the same to a script.
template <auto Get>
MeshImpl::GridFunctionPointer GetField(const MeshImpl& mesh, int time, const bp::object& name)
{
    const auto key = NameToFind(name);
    return key ? (mesh.*Get)(time, *key) : nullptr;
}

// Turns the output parameter of the C++ method into a second result. A script must test the first
// one, since 0 is also a possible value.
bp::tuple GetWellSolution(const MeshImpl& mesh, int time, int well, const bp::object& name)
{
    const auto key = NameToFind(name);
    // Initialised because the mesh is not called when there is no key; the script then gets
    // (False, 0.0).
    double value = 0;
    // A statement of its own, so that value is filled before make_tuple reads it; the order of
    // evaluation among arguments of one call is not fixed.
    const bool found = key && mesh.GetWellSolution(time, well, *key, value);
    return bp::make_tuple(found, value);
}

bool HasWellSolution(const MeshImpl& mesh, int well, const bp::object& name)
{
    const auto key = NameToFind(name);
    return key && mesh.HasWellSolution(well, *key);
}

// The smallest value is above the largest in the pair for "none", so a script can detect it by
// comparing the two, without an exception or a None.
std::pair<double, double> GetLimits(const MeshImpl& mesh, int time, const bp::object& name)
{
    const auto key = NameToFind(name);
    return key ? mesh.GetLimits(time, *key) : MeshImpl::noLimits;
}

void ExposeMesh()
{
    // While inMesh lives, new classes and enums become attributes of Mesh, as in Mesh.TElement.
    // Copy() gives scripts a report time vector of their own, which does not grow when the mesh
    // gets further reports.
    const bp::scope inMesh =
        expose_class<Mesh>("Mesh", "The triangles and rock of a reservoir, into which a simulator writes its results.")
            .def("GetNumberOfElements", &Mesh::GetNumberOfElements)
            .def("GetElement", &Mesh::GetElement, "Fills a TElement; False if there is no such triangle.")
            .def("GetNumberOfNodes", &Mesh::GetNumberOfNodes)
            .def("GetNode", &Mesh::GetNode, "Fills a TNode; False if there is no such node.")
            .def("GetProperty", &Mesh::GetProperty, "A copy of the value of each element; empty if it is not set.")
            .def("ClearSolutions", &Mesh::ClearSolutions, "Removes all results but the well report times and well ids.")
            .def("AddReportTime", &Mesh::AddReportTime, "Returns the time index of the new report.")
            .def("GetReportTimes", &Mesh::GetReportTimes, Copy(), "The seconds at each time index of the fields.")
            .def("AddWellReportTime", &Mesh::AddWellReportTime, "Returns the time index of the new well report.")
            .def("GetWellReportTimes", &Mesh::GetWellReportTimes, Copy(),
                 "The seconds at each time index of the wells.")
            .def("AddElementSolution", &AddField<&Mesh::AddElementSolution>, "(time, name, quantity, unit, values)")
            .def("AddNodeSolution", &AddField<&Mesh::AddNodeSolution>, "(time, name, quantity, unit, values)")
            .def("AddWellSolution", &AddWellSolution, "(time, well, name, quantity, unit, value)");

    // GetElement and GetNode fill an object that the caller passes in, so scripts must be able to
    // construct these two types.
    ExposeConstructible<Mesh::TElement>("TElement", "The nodes of a triangle.")
        .def_readwrite("node1", &Mesh::TElement::node1)
        .def_readwrite("node2", &Mesh::TElement::node2)
        .def_readwrite("node3", &Mesh::TElement::node3);
    ExposeConstructible<Mesh::TNode>("TNode", "A position in metres.")
        .def_readwrite("x", &Mesh::TNode::x)
        .def_readwrite("y", &Mesh::TNode::y);
    // These are the arguments of GetProperty and the keys of the dict that SetGridPart takes.
    // Through export_values they can be written as Mesh.pPorosity too.
    expose_enum<Mesh::Property>("Property")
        .value("pPorosity", Mesh::pPorosity)
        .value("pPermeabilityXX", Mesh::pPermeabilityXX)
        .value("pPermeabilityXY", Mesh::pPermeabilityXY)
        .value("pPermeabilityYY", Mesh::pPermeabilityYY)
        .value("pInitialWaterSaturation", Mesh::pInitialWaterSaturation)
        .export_values();
}

void ExposeMeshImpl()
{
    // With Mesh as its base, a MeshImpl has the writing methods as well, and can be passed
    // wherever C++ takes a Mesh.
    ExposeConstructible<MeshImpl, Mesh>("MeshImpl", "A mesh over a plane grid, which keeps the results of a run.")
        .def("SetGridPart", &SetGridPart, "Shares a topology, a geometry and a dict of grid functions by Property.")
        .def("GetTopology", &MeshImpl::GetTopology)
        .def("GetGeometry", &MeshImpl::GetGeometry)
        .def("GetWellIDs", &MeshImpl::GetWellIDs, Copy(), "The wells that ever had a solution.")
        .def("GetElementSolution", &GetField<&MeshImpl::GetElementSolution>, "The function at (time, name), or None.")
        .def("GetNodeSolution", &GetField<&MeshImpl::GetNodeSolution>, "The function at (time, name), or None.")
        .def("GetWellSolution", &GetWellSolution, "(found, value) at (time, well, name).")
        .def("HasWellSolution", &HasWellSolution, "Whether (well, name) has a value at time index 0.")
        .def("GetLimits", &GetLimits, "The smallest and largest value at (time, name); (0, -1) if there is none.")
        .def("GetSolutions", &MeshImpl::GetSolutions, Copy(), "The descriptions of the fields, by name.")
        .def("GetWellSolutions", &MeshImpl::GetWellSolutions, Copy(), "The descriptions of the well values, by name.");
}

} // namespace

void ExposeMeshes()
{
    // The order matters: Boost.Python needs the class of a base to exist when a derived class is
    // registered, and the import would fail otherwise.
    ExposeMesh();
    ExposeMeshImpl();
}

} // namespace pelsor::bindings
