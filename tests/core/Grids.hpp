/*
 * Builds small topologies, geometries and array functions from plain lists, and reads arrays back
 * into vectors for comparison. geometry_of relies on topology_of, and brick on geometry_of.
 */
#pragma once

#include "core/generator/UnstructuredTopologyBuilder.hpp"
#include "core/grid_function/ArrayGridFunctionImpl.hpp"
#include "tests/core/Arrays.hpp"

using Cells = std::vector<std::vector<unsigned>>;
using Point = tarvo::qel::RigidVector<3, double>;

template <int D>
auto topology_of(const Cells& cells)
{
    tarvo::core::UnstructuredTopologyBuilder<D> builder(vectors());
    for (const auto& cell : cells)
        builder.insert_cell(cell);
    return builder.create_topology();
}

template <int D>
auto geometry_of(const Cells& cells, const std::vector<Point>& points)
{
    const auto geometry = boost::make_shared<tarvo::core::UnstructuredGeometry<D>>(topology_of<D>(cells));
    geometry->points() = array_of(points);
    return geometry;
}

/// One hexahedron of 1 by 1 by 2.75.
inline auto brick()
{
    // The four corners at z = 0 come first, going round, then the four above them in the same
    // order. Expected volumes, centers and faces depend on this order.
    return geometry_of<3>(
        {{0, 1, 2, 3, 4, 5, 6, 7}},
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 2.75}, {1, 0, 2.75}, {1, 1, 2.75}, {0, 1, 2.75}});
}

template <class T>
auto function_of(tarvo::core::LocationType location, const std::vector<T>& values)
{
    return boost::make_shared<tarvo::core::ArrayGridFunction<T>>(location, array_of(values));
}

// T must be the exact element type: the cast to a reference throws std::bad_cast for another one,
// so the test fails without reading wrong data.
template <class T>
std::vector<T> values_of(const boost::shared_ptr<tarvo::core::IArray>& array)
{
    return values_of(dynamic_cast<const tarvo::core::Array<T, 1>&>(*array));
}
