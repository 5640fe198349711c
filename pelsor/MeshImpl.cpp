/*
 * Implements a triangle mesh on top of a shared grid and stores the results a simulator writes.
 * Shape and rock properties are read from the grid that `SetGridPart` installs; until then the
 * mesh reports no elements and no nodes. Results are kept in maps keyed by time index and name,
 * with the well id added for wells. Separate maps describe each name's quantity and unit, and keep
 * the first description given until `ClearSolutions`.
 */
#include "pelsor/MeshImpl.hpp"

#include "pelsor/FindOr.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <limits>

using namespace tarvo::core;

namespace pelsor {

void MeshImpl::SetGridPart(boost::shared_ptr<Topology> topology, boost::shared_ptr<Geometry> geometry,
                           Properties properties)
{
    // Releasing the old grid may run a script's code, which must find the whole new one in place.
    m_topology.swap(topology);
    m_geometry.swap(geometry);
    // After the three swaps the parameters hold the old grid, which is released when they are
    // destroyed at the end of the call.
    m_properties.swap(properties);
}

unsigned int MeshImpl::GetNumberOfElements() const
{
    return m_topology ? m_topology->number_of_cells() : 0;
}

bool MeshImpl::GetElement(unsigned int index, TElement& element)
{
    // The count is 0 without a topology, so the index test also guards the pointer. A
    // quadrilateral gives false too, so an index below `GetNumberOfElements` can still be refused.
    if (index >= GetNumberOfElements() || m_topology->cell_type(index) != etTri)
        return false;
    const auto vertices = m_topology->cell_vertices(index);
    element = {vertices[0], vertices[1], vertices[2]};
    return true;
}

unsigned int MeshImpl::GetNumberOfNodes() const
{
    return m_geometry ? m_geometry->points().size() : 0;
}

bool MeshImpl::GetNode(unsigned int index, TNode& node) const
{
    if (index >= GetNumberOfNodes())
        return false;
    const auto& point = m_geometry->point_ref(index);
    node = {point[0], point[1]};
    return true;
}

std::vector<double> MeshImpl::GetProperty(Property property) const
{
    // A property that is missing, null or of another type, such as integers, comes out of the cast
    // as null and is reported as empty.
    const auto field = boost::dynamic_pointer_cast<const Field>(FindOr(m_properties, property, nullptr));
    if (!field)
        return {};
    const auto values = field->array().elements();
    return {values.begin(), values.end()};
}

void MeshImpl::ClearSolutions()
{
    // With the report times gone, the next `AddReportTime` returns index 0 again.
    m_reportTimes.clear();
    m_elementSolutions.clear();
    m_nodeSolutions.clear();
    m_wellSolutions.clear();
    // Forgetting the descriptions lets a name come back with another quantity or unit.
    m_solutionInfos.clear();
    m_wellSolutionInfos.clear();
}

void MeshImpl::AddElementSolution(int timeIndex, const std::string& name, const std::string& quantity,
                                  const std::string& unit, const std::vector<double>& values)
{
    AddField(m_elementSolutions, timeIndex, name, {onCell, quantity, unit}, values);
}

void MeshImpl::AddNodeSolution(int timeIndex, const std::string& name, const std::string& quantity,
                               const std::string& unit, const std::vector<double>& values)
{
    AddField(m_nodeSolutions, timeIndex, name, {onNode, quantity, unit}, values);
}

void MeshImpl::AddField(FieldsByTimeAndName& fields, int timeIndex, const std::string& name,
                        const TGridFunctionSolutionInfo& info, const std::vector<double>& values)
{
    // Throws if there are more values than `handle_t` can count, before anything is stored, so the
    // mesh stays as it was.
    Array<double, 1> copy(*tarvo::vtk::vtk_array_impl_factory, boost::numeric_cast<handle_t>(values.size()));
    std::ranges::copy(values, copy.elements().begin());
    const auto field = boost::make_shared<Field>(info.location, copy);
    field->set_name(name);

    fields.insert_or_assign({timeIndex, name}, field);
    // The field is replaced on a repeat, but its description is not: adding "p" in Pa and again in
    // bar keeps the new values and the unit Pa. Element and node solutions share this map, so the
    // location also stays that of the first one added.
    m_solutionInfos.try_emplace(name, info);
}

void MeshImpl::AddWellSolution(int timeIndex, int wellId, const std::string& name, const std::string& quantity,
                               const std::string& unit, double value)
{
    m_wellSolutions.insert_or_assign({timeIndex, wellId, name}, value);
    m_wellSolutionInfos.try_emplace(name, TWellSolutionInfo{quantity, unit});
    // The search keeps ids unique and in order of first appearance: wells 7, 3, 7 give 7, 3.
    if (std::ranges::find(m_wellIDs, wellId) == m_wellIDs.end())
        m_wellIDs.push_back(wellId);
}

MeshImpl::GridFunctionPointer MeshImpl::GetElementSolution(int timeIndex, const std::string& name) const
{
    return FindOr(m_elementSolutions, {timeIndex, name}, nullptr);
}

MeshImpl::GridFunctionPointer MeshImpl::GetNodeSolution(int timeIndex, const std::string& name) const
{
    return FindOr(m_nodeSolutions, {timeIndex, name}, nullptr);
}

bool MeshImpl::GetWellSolution(int timeIndex, int wellId, const std::string& name, double& value) const
{
    const auto entry = m_wellSolutions.find({timeIndex, wellId, name});
    if (entry == m_wellSolutions.end())
        return false;
    value = entry->second;
    return true;
}

bool MeshImpl::HasWellSolution(int wellId, const std::string& name) const
{
    return m_wellSolutions.contains({0, wellId, name});
}

std::pair<double, double> MeshImpl::GetLimits(int timeIndex, const std::string& name) const
{
    const std::pair key(timeIndex, name);
    // The node lookup is the fallback of the element lookup, so an element solution wins when both
    // have this name and time.
    const auto field = FindOr(m_elementSolutions, key, FindOr(m_nodeSolutions, key, nullptr));
    if (!field)
        return noLimits;

    // Starting from the infinities, the first ordinary value replaces both limits.
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -smallest;
    for (const double value : field->array().elements()) {
        // The running limit must stay the first argument: comparisons with NaN are false, so
        // `std::min` and `std::max` then keep it. Values 3, NaN, 1 give (1, 3).
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }
    return {smallest, largest};
}

} // namespace pelsor
