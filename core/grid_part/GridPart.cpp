#include "core/grid_part/GridPart.hpp"

#include <boost/make_shared.hpp>

namespace tarvo::core {

GenericGridPart::GridPart() : m_functions(boost::make_shared<FunctionList>()) {}

GridPart<ITopology, IGeometry, IGridFunction>::~GridPart()
{
    m_topology.reset();
    m_geometry.reset();
    // By index, since a function's going may run code that changes the list.
    for (std::size_t i = 0; i < m_functions->size(); ++i)
        (*m_functions)[i].reset();
}

void GenericGridPart::do_remove_grid_function(const std::string& name)
{
    remove_at(find_by_name(*m_functions, name), name);
}

void GenericGridPart::do_remove_grid_function(FunctionPointer function)
{
    remove_at(std::ranges::find(*m_functions, function), function ? function->name() : "");
}

void GenericGridPart::remove_at(FunctionList::iterator pos, const std::string& function_name)
{
    MARDEK_PRECONDITION(pos != m_functions->end(), "Trying to remove an unexistent grid function ("
                                                       << function_name << ") in this grid part (" << name() << ").");

    // Release it only once the list is whole again: the last owner's going may run a script's code.
    const FunctionPointer removed = std::move(*pos);
    m_functions->erase(pos);
}

} // namespace tarvo::core
