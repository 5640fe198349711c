/*
 * Finds grid functions by name with a linear scan.
 */
#include "core/grid_part/IGridPart.hpp"

namespace tarvo::core {

auto IGenericGridPart::grid_function(const std::string& name) const -> FunctionPointer
{
    // Holding the pointer keeps the list alive while `pos` points into it.
    const auto functions = do_get_grid_functions();
    const auto pos = find_by_name(*functions, name);
    if (pos == functions->end())
        MARDEK_PRECONDITION(0, "This GridPart does not have a GridFunction named \"" << name << "\".");
    return *pos;
}

auto IGenericGridPart::find_by_name(FunctionList& functions, const std::string& name) -> FunctionList::iterator
{
    // Empty entries are skipped before their name is asked. Without a match this is `end()`.
    return std::ranges::find_if(functions,
                                [&](const FunctionPointer& entry) { return entry && entry->name() == name; });
}

} // namespace tarvo::core
