// How an unstructured topology answers the queries and algorithms of ITopology.

#include "core/topology/UnstructuredTopology.hpp"

#include "core/algorithm/CreateHistogram.hpp"
#include "core/grid_function/ConvertibleGridFunctions.hpp"

namespace tarvo::core {

namespace {

using namespace boost::mp11;

/// Calls `algorithm` with `p_gf` as the first of `Types` that it is.
template <class Result, class Types = ConvertibleGridFunctions>
Result with_concrete_type(const IGridFunction& p_gf, const auto& algorithm)
{
    // Each recursion drops the front of the list until it is empty, which means that no type
    // matched. The order of the list matters: a type must precede any of its own bases, or the
    // base would catch it first. The cast works on a pointer, so a mismatch gives null and not an
    // exception.
    if constexpr (mp_empty<Types>::value)
        MARDEK_PRECONDITION(
            0, "Can not convert this grid function, because there is no conversion registered for its type: \n"
                   << name_of(typeid(p_gf)));
    else if (const auto* concrete = dynamic_cast<const mp_front<Types>*>(&p_gf))
        return algorithm(*concrete);
    else
        return with_concrete_type<Result, mp_rest<Types>>(p_gf, algorithm);
}

std::string count_mismatch(const IGridFunction& p_gf, handle_t count, const char* entities)
{
    // For 10 elements against 12 cells, the last line reads "Topology has: 12 cells."
    std::ostringstream text;
    text << "Trying to create array for a grid function with an invalid number of elements:\n"
         << "    Grid function has: " << p_gf.number_of_elements() << " elements\n"
         << "    Topology has: " << count << ' ' << entities << ".\n";
    return text.str();
}

} // namespace

handle_t UnstructuredTopologyBase::number_of_edges() const
{
    TARVO_NOT_IMPLEMENTED();
}

handle_t UnstructuredTopologyBase::number_of_faces() const
{
    TARVO_NOT_IMPLEMENTED();
}

// This query and the next are pure virtual in `ITopology`, so they need a body here for any
// concrete topology to be instantiated.
void UnstructuredTopologyBase::do_get_elements_on(LocationType, const AnyHandle&, LocationType, const CellPredicate&,
                                                  HandleCollection&) const
{
    TARVO_NOT_IMPLEMENTED();
}

void UnstructuredTopologyBase::do_get_adjacents_of(LocationType, const AnyHandle&, LocationType, LocationType,
                                                   const CellPredicate&, AdjacentsCollection&) const
{
    TARVO_NOT_IMPLEMENTED();
}

template <class T, class GF>
boost::shared_ptr<Array<T, 1>> UnstructuredTopologyBase::create_array(const GF& p_gf,
                                                                      const IArrayImplFactory& p_factory) const
{
    // The branches are chosen at compile time, so a function that is not backed by an array needs
    // no `array()`. It is refreshed here, before its element count and values are read. Factories
    // are compared by address: two separate factory objects of one kind lead to a copy.
    if constexpr (!ArrayBacked<GF>)
        p_gf.refresh();
    else if (&p_gf.array().factory() == &p_factory)
        return boost::make_shared<Array<T, 1>>(p_gf.array());

    const auto result = boost::make_shared<Array<T, 1>>(p_factory);
    switch (p_gf.location()) {
    case onVertex:
    case onNode:
        // A count of `Inf` fits every topology, and the result then takes its length from the
        // topology. With 12 vertices, a function of `Inf` or of 12 elements passes, and one of 10
        // does not.
        MARDEK_PRECONDITION(p_gf.number_of_elements() == Inf<handle_t>() ||
                                this->vertices_shape() == p_gf.number_of_elements(),
                            count_mismatch(p_gf, number_of_vertices(), "vertices"));
        result->resize(number_of_vertices());
        break;
    case onCell:
        MARDEK_PRECONDITION(p_gf.number_of_elements() == Inf<handle_t>() || this->shape() == p_gf.number_of_elements(),
                            count_mismatch(p_gf, number_of_cells(), "cells"));
        result->resize(number_of_cells());
        break;
    // Values on faces end here, as there is no count of faces to size the result by.
    default: TARVO_NOT_AVAILABLE();
    }

    // The span is taken after the resize, so it covers the final length; the loop below evaluates
    // the function once for each handle from 0.
    const auto values = result->elements();
    if constexpr (ArrayBacked<GF>)
        std::ranges::copy(p_gf.array().elements(), values.begin());
    else
        for (handle_t i = 0; i < values.size(); ++i)
            values[i] = p_gf.get(i);
    return result;
}

boost::shared_ptr<IArray> UnstructuredTopologyBase::do_create_array(const IGridFunction& p_gf,
                                                                    const IArrayImplFactory& p_factory) const
{
    // The concrete type supplies `value_type`, and with it the element type of the result, which
    // the caller sees only as an `IArray`.
    return with_concrete_type<boost::shared_ptr<IArray>>(
        p_gf, [&]<class GF>(const GF& concrete) { return create_array<typename GF::value_type>(concrete, p_factory); });
}

Array<double, 1> UnstructuredTopologyBase::do_create_histogram(const IGridFunction& p_gf, double p_min, double p_max,
                                                               int p_bins, const IGridFunction& p_weight,
                                                               const IArrayImplFactory& p_factory,
                                                               bool p_include_max) const
{
    return with_concrete_type<Array<double, 1>>(p_gf, [&](const auto& concrete) {
        // The qualifier is needed: inside the class, the plain name would find the member function
        // of `ITopology`. Only `p_gf` is resolved to its concrete type; the weight is passed on
        // through its interface.
        return core::create_histogram(*this, concrete, p_min, p_max, p_bins, p_weight, p_factory, p_include_max);
    });
}

} // namespace tarvo::core
