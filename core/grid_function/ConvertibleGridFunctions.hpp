#pragma once

#include "core/grid_function/ArrayGridFunctionImpl.hpp"

namespace tarvo::core {

namespace detail {

using boost::mp11::mp_append;
using boost::mp11::mp_list;
using qel::RigidVector;

using Numbers = mp_list<double, float, int, unsigned int, short, unsigned short, signed char, unsigned char>;
using HeldValues = mp_append<Numbers, mp_list<Handle3, RigidVector<3, double>, Handle4, RigidVector<6, double>, bool>>;
using TypedValues = mp_append<Numbers, mp_list<RigidVector<3, double>, const RigidVector<3, double>&,
                                               RigidVector<2, double>, const RigidVector<2, double>&, const Handle3&,
                                               const Handle4&, RigidVector<6, double>, const RigidVector<6, double>&>>;

} // namespace detail

/// The grid functions of which a topology makes arrays and histograms, in the order in which it tries them. Those that
/// hold an array come first, because they are typed functions as well.
using ConvertibleGridFunctions =
    boost::mp11::mp_append<boost::mp11::mp_transform<ArrayGridFunction, detail::HeldValues>,
                           boost::mp11::mp_transform<ITypeGridFunction, detail::TypedValues>>;

} // namespace tarvo::core
