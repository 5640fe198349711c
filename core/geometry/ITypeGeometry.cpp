// What a typed geometry refuses unless it overrides it.

#include "core/geometry/ITypeGeometry.hpp"

namespace tarvo::core {

template <class T, int N>
auto IDimGeometry<T, N>::do_get_basis() const -> const basis_type&
{
    // Geometry doesn't override this, so basis() ends here for it.
    TARVO_NOT_AVAILABLE();
}

template <class T, int N>
boost::shared_ptr<IArray> IDimGeometry<T, N>::do_interpolate_points(natural_points_type,
                                                                    boost::shared_ptr<IGridFunction>,
                                                                    const IArrayImplFactory&) const
{
    TARVO_NOT_AVAILABLE();
}

// This and the next overload are separate virtuals: overriding one leaves the other refusing.
template <class T, int N>
auto IDimGeometry<T, N>::do_physical_to_natural_points(boost::shared_ptr<IGeometry>, boost::shared_ptr<locator_type>,
                                                       Array<bool, 1>) const -> natural_points_type
{
    TARVO_NOT_AVAILABLE();
}

template <class T, int N>
auto IDimGeometry<T, N>::do_physical_to_natural_points(const Array<point_type, 1>&, boost::shared_ptr<locator_type>,
                                                       Array<bool, 1>) const -> natural_points_type
{
    TARVO_NOT_AVAILABLE();
}

// The header declares these two instantiations extern, so other translation units link to the ones
// made here. Another scalar type or dimension needs its own line here, since these member
// definitions aren't visible from the header.
template class IDimGeometry<double, 2>;
template class IDimGeometry<double, 3>;

} // namespace tarvo::core
