/*
 * Supplies the parts of a grid function that do not depend on its value type: the printed summary,
 * the default refusal to move to another location and the text for a refused handle. The summary
 * asks the virtual getters, so it shows what the concrete class reports.
 */
#include "core/grid_function/IGridFunction.hpp"

#include "core/IAvailabilityException.hpp"

namespace tarvo::core {

// The caller's title is ignored in favour of a fixed one.
void IGridFunction::print(std::ostream& stream, std::string indent, std::string) const
{
    ITarvObject::print(stream, indent, "GridFunction");
    stream << indent << "  Accepted Handles: " << accepted_handles() << '\n';
    stream << indent << "  Location: " << std::to_string(m_location) << '\n';
    stream << indent << "  Result Scalar Type: " << scalar_type_name(scalar_type()) << '\n';
    stream << indent << "  Result Shape: " << value_shape() << '\n';
    stream << indent << "  Number of Elements: ";
    // The largest `handle_t` marks an unbounded function, so it is printed as a word instead of a
    // number.
    const handle_t count = number_of_elements();
    stream << (count == Inf<handle_t>() ? "(infinity)" : std::to_string(count)) << '\n';
}

bool IGridFunction::do_change_location(LocationType)
{
    TARVO_NOT_AVAILABLE_BECAUSE("Can't change this GridFunction location.");
}

std::string IGridFunction::wrong_handle_message(const AnyHandle& handle) const
{
    std::ostringstream text;
    text << "\nTrying to access a grid function with the wrong handle type.\nHandle passed: ";
    handle.visit([&](const auto& value) { text << value; });
    text << " (" << handle.type() << ")\nAccepted handles: (" << accepted_handles() << ")\n";
    return text.str();
}

} // namespace tarvo::core
