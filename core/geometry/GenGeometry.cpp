/*
 * Computes quantities of a mesh for its vertices, cells and faces, among them centers, volumes,
 * areas and skews, and offers them as grid functions. The constructor wraps the methods as
 * functions built on a plain pointer to the geometry, and `share` hands one out in a pointer that
 * keeps the geometry alive meanwhile. A measure gathers a cell's corners with `CellPoints`, which
 * refuses a geometry with too few points, and then picks a formula by the cell's type.
 * Interpolation instead blends a function's values at a cell's vertices.
 */
#include "core/geometry/Geometry.hpp"

#include "core/CheckedPointerCast.hpp"
#include "core/geometry/EquiangleSkew.hpp"
#include "core/grid_function/FunctorImpl.hpp"

namespace tarvo::core {

namespace {

// Wraps the method `Member` as a const grid function over `Location`. `Handle` is what the method
// takes: a `Handle1` for vertices and cells, the topology's own handle for faces.
template <auto Member, class Location, class Handle = Handle1, class G>
std::unique_ptr<IGridFunction> make_function(const G* geometry)
{
    using Impl = FunctorImpl<G, Member, Location, Handle>;
    return std::make_unique<GridFunction<Impl, PassHandleMapper, is::Const>>(Location::location, Impl(geometry));
}

// Surplus points are allowed: for 8 vertices, 8 or 10 points pass and 7 are refused.
template <class G>
void check_points(const G& geometry)
{
    const handle_t points = geometry.points().size();
    const handle_t vertices = geometry.topology()->number_of_vertices();
    MARDEK_PRECONDITION(points >= vertices,
                        "The geometry has " << points << " points for the topology's " << vertices << " vertices.");
}

/// The points of one cell in space: those with two coordinates lie in the plane z = 0.
template <class G>
class CellPoints {
public:
    // Checks once per cell, before a corner can be read, so that `operator[]` need not repeat it.
    CellPoints(const G& geometry, handle_t cell)
        : m_geometry(geometry), m_vertices(geometry.topology()->cell_vertices(cell))
    {
        check_points(geometry);
    }

    // `corner` is a position within the cell, not a vertex id: in a cell with the vertices 7, 2
    // and 9, corner 1 is point 2.
    Vector3 operator[](unsigned corner) const { return in_space(m_geometry.point_ref(m_vertices[corner])); }

private:
    static Vector3 in_space(const Vector3& point) { return point; }
    static Vector3 in_space(const qel::RigidVector<2, double>& point) { return {point[0], point[1], 0}; }

    // A reference and a view, so the object must not outlive the geometry or a change of the
    // topology's cells.
    const G& m_geometry;
    std::span<const unsigned int> m_vertices;
};

double face_skew(const auto& p, const LocalFace& face)
{
    // The corners are positions in the cell, as `p` expects them. A triangle leaves `d` unused.
    const auto [a, b, c, d] = face.corners;
    return face.type == etTri ? triangle_equiangle_skew(p[a], p[b], p[c])
                              : quadrilateral_equiangle_skew(p[a], p[b], p[c], p[d]);
}

// The weighted sum of the values at the cell's vertices. Types other than triangle and
// quadrilateral give 0.
double interpolate(const IGridFunction& function, ElementType type, std::span<const unsigned int> vertices, double xi,
                   double eta)
{
    if (type != etTri && type != etQuad)
        return 0;
    // The fourth weight is zero, and a triangle does not reach it. At xi = 0.25 and eta = 0.5 the
    // triangle's weights are 0.25, 0.25 and 0.5, and the quadrilateral's 0.375, 0.125, 0.125 and
    // 0.375; both sum to 1.
    const std::array<double, 4> linear = {1 - xi - eta, xi, eta};
    const std::array<double, 4> bilinear = {(1 - xi) * (1 - eta), xi * (1 - eta), xi * eta, (1 - xi) * eta};
    const auto& weights = type == etTri ? linear : bilinear;

    double value = 0;
    for (std::size_t j = 0; j < vertices.size(); ++j)
        value += function.get_as_float64(vertices[j]) * weights[j];
    return value;
}

} // namespace

// `Impl` is built first and takes the topology; the functions then get `this`. Those that do not
// suit the dimension are made all the same and refuse when evaluated, as `volume` does for a
// triangle.
template <class Impl, class Topology>
Geometry<Impl, Topology>::Geometry(boost::shared_ptr<Topology> topology)
    : Impl(std::move(topology)), m_point_function(make_function<&Geometry::point, on::Vertex>(this)),
      m_cell_center_function(make_function<&Geometry::cell_center, on::Cell>(this)),
      m_volume_function(make_function<&Geometry::volume, on::Cell>(this)),
      m_face_area_function(make_function<&Geometry::face_area, on::Face, typename Topology::face_handle_type>(this)),
      m_cell_area_function(make_function<&Geometry::cell_area, on::Cell>(this)),
      m_dz_function(make_function<&Geometry::dz, on::Cell>(this)),
      m_equiangle_skew_function(make_function<&Geometry::equiangle_skew, on::Cell>(this))
{}

// The geometry keeps owning `function`; the pointer returned only prolongs the geometry's life.
// Its deleter therefore deletes nothing.
template <class Impl, class Topology>
boost::shared_ptr<IGridFunction> Geometry<Impl, Topology>::share(IGridFunction& function) const
{
    // While an earlier pointer is in use, the new one joins its count. Once the last is gone the
    // lock fails, and a fresh pointer is made below.
    if (const auto shared = function.weak_from_this().lock())
        return {shared, &function};

    // Empty for a geometry on the stack and also while its constructor still runs, so no function
    // can be shared then.
    auto geometry = this->weak_from_this().lock();
    MARDEK_PRECONDITION(geometry, "Only a geometry that a shared pointer owns can hand out its grid functions.");

    // The function's link to itself keeps the deleter in being, so the deleter has to let go of the geometry itself.
    return {&function, [geometry = std::move(geometry)](IGridFunction*) mutable { geometry.reset(); }};
}

template <class Impl, class Topology>
auto Geometry<Impl, Topology>::point(handle_t vertex) const -> point_type
{
    check_points(*this);
    return this->point_ref(vertex);
}

// The mean of the vertices, not the centroid: for the corners (0, 0), (4, 0), (1, 1) and (0, 1) it
// gives y = 0.5, while the centroid lies at y = 0.4.
template <class Impl, class Topology>
auto Geometry<Impl, Topology>::cell_center(handle_t cell) const -> point_type
{
    const auto vertices = this->topology()->cell_vertices(cell);
    // The braces matter, since a `RigidVector` declared without them is left unset.
    point_type sum{};
    for (const unsigned vertex : vertices)
        sum = sum + point(vertex);
    return sum / static_cast<double>(vertices.size());
}

template <class Impl, class Topology>
double Geometry<Impl, Topology>::volume(handle_t cell) const
{
    const CellPoints p(*this, cell);
    // The formulas take the corners in the order in which the cell lists its vertices. Flat cells,
    // lines and points end in the refusal.
    switch (const ElementType type = this->topology()->cell_type(cell)) {
    case etTetra: return tetrahedron_volume(p[0], p[1], p[2], p[3]);
    case etPyra: return pyramid_volume(p[0], p[1], p[2], p[3], p[4]);
    case etWedge: return wedge_volume(p[0], p[1], p[2], p[3], p[4], p[5]);
    case etHexa: return hexahedron_volume(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    default: MARDEK_PRECONDITION(0, "Cell type not supported in volume grid function: " << element_type_name(type));
    }
}

template <class Impl, class Topology>
double Geometry<Impl, Topology>::face_area([[maybe_unused]] typename Topology::face_handle_type face) const
{
    MARDEK_PRECONDITION(TopologyDimensions_ == 3, "Cannot get face area of non-3D topology.");
    // Compiled for three dimensions alone, so that other topologies need not offer `local_face`.
    // For them the condition above refuses at run time.
    if constexpr (TopologyDimensions_ == 3) {
        // The handle's first entry is the cell. Its local face then tells which of the cell's
        // corners bound the face.
        const CellPoints p(*this, face[0]);
        const LocalFace& local = this->topology()->local_face(face);
        const auto [a, b, c, d] = local.corners;
        switch (local.type) {
        case etTri: return triangle_area(p[a], p[b], p[c]);
        case etQuad: return quadrilateral_area(p[a], p[b], p[c], p[d]);
        default:
            MARDEK_PRECONDITION(
                0, "Face type not supported in face area grid function: " << element_type_name(local.type));
        }
    }
}

template <class Impl, class Topology>
double Geometry<Impl, Topology>::cell_area(handle_t cell) const
{
    // Points with two coordinates get z = 0 here, so the same area formulas serve plane meshes and
    // surfaces in space.
    const CellPoints p(*this, cell);
    switch (const ElementType type = this->topology()->cell_type(cell)) {
    case etTri: return triangle_area(p[0], p[1], p[2]);
    case etQuad: return quadrilateral_area(p[0], p[1], p[2], p[3]);
    default: MARDEK_PRECONDITION(0, "Cell type not supported in area grid function: " << element_type_name(type));
    }
}

template <class Impl, class Topology>
double Geometry<Impl, Topology>::dz(handle_t p_cell_handle) const
{
    MARDEK_PRECONDITION(this->topology()->cell_type(p_cell_handle) == etHexa,
                        "This geometry function (dz) is only available for Hexahedra.");
    const CellPoints p(*this, p_cell_handle);
    const auto z = [&](unsigned corner) { return p[corner][2]; };
    // The distance between the mean heights of corners 0 to 3 and 4 to 7, whichever lies on top.
    // With z = 1 for the first four and 3.5 for the others it is |4 - 14| * 0.25 = 2.5.
    return std::abs(((z(1) + z(0) + z(2) + z(3)) - z(4) - z(5) - z(6) - z(7)) * 0.25);
}

template <class Impl, class Topology>
double Geometry<Impl, Topology>::equiangle_skew(handle_t cell) const
{
    if (TopologyDimensions_ < 2)
        MARDEK_PRECONDITION(0, "Equiangle skew function does not exist for 0D or 1D topologies.");

    const CellPoints p(*this, cell);
    const ElementType type = this->topology()->cell_type(cell);
    // A flat cell is its own single face, so its corners map to themselves.
    if (type == etTri || type == etQuad)
        return face_skew(p, {type, {0, 1, 2, 3}});

    const auto faces = faces_of(type);
    // Without this refusal a type with no faces would skip the loop and come out as 0, the mark of
    // a perfect cell.
    if (faces.empty())
        MARDEK_PRECONDITION(0, "Cell type not supported in equiangle skew function: " << element_type_name(type));
    double worst = 0;
    // A solid is as bad as its worst face: skews of 0.1, 0.4 and 0.2 give 0.4.
    for (const LocalFace& face : faces)
        worst = std::max(worst, face_skew(p, face));
    return worst;
}

template <class Impl, class Topology>
bool Geometry<Impl, Topology>::do_is_equal(const IGeometry& other) const
{
    // The cast gives null for a geometry of another class, so a different topology or number of
    // coordinates already means unequal.
    const auto* same_class = dynamic_cast<const Geometry*>(&other);
    return same_class && *this == *same_class;
}

// Gives one value per natural point, in the same order, in storage of the factory's kind. The
// function is read by vertex id, so its values must belong to vertices.
template <class Impl, class Topology>
boost::shared_ptr<IArray> Geometry<Impl, Topology>::do_interpolate_points(natural_points_type natural_points,
                                                                          boost::shared_ptr<IGridFunction> function,
                                                                          const IArrayImplFactory& factory) const
{
    MARDEK_PRECONDITION(function, "Interpolate points needs a grid function.");
    const ValueShape value_shape = function->value_shape();
    // Shapes such as (5, 1) or (3, 3) fail here; a vector of shape (3, 1) passes and is refused by
    // the next condition, with its own message.
    MARDEK_PRECONDITION(value_shape[1] == 1 && value_shape[0] >= 1 && value_shape[0] <= 4,
                        "Interpolate points only accepts scalar and vectorial grid functions with dim <= 4.");
    MARDEK_PRECONDITION(value_shape[1] == 1 && value_shape[0] == 1,
                        "Vectorial grid functions not implemented yet in interpolate points.");
    check_points(*this);

    const Topology& topology = *this->topology();
    const auto values = boost::make_shared<Array<double, 1>>(factory, natural_points.size());
    std::ranges::transform(natural_points.elements(), values->elements().begin(), [&](const auto& natural) {
        // A natural point is a cell and its coordinates in that cell, of which the first two serve
        // as xi and eta.
        const auto& [cell, coordinates] = natural;
        return interpolate(*function, topology.cell_type(cell), topology.cell_vertices(cell), coordinates[0],
                           coordinates[1]);
    });
    return values;
}

template <class Impl, class Topology>
auto Geometry<Impl, Topology>::physical_to_natural_points(const Array<point_type, 1>&, boost::shared_ptr<locator_type>,
                                                          Array<bool, 1>) const -> natural_points_type
{
    TARVO_NOT_IMPLEMENTED();
}

template <class Impl, class Topology>
auto Geometry<Impl, Topology>::do_physical_to_natural_points(const Array<point_type, 1>& points,
                                                             boost::shared_ptr<locator_type> locator,
                                                             Array<bool, 1> mask) const -> natural_points_type
{
    return physical_to_natural_points(points, std::move(locator), mask);
}

template <class Impl, class Topology>
auto Geometry<Impl, Topology>::do_physical_to_natural_points(boost::shared_ptr<IGeometry> geometry,
                                                             boost::shared_ptr<locator_type> locator,
                                                             Array<bool, 1> mask) const -> natural_points_type
{
    MARDEK_PRECONDITION(geometry, "Finding natural points needs a geometry.");
    const auto source = checked_pointer_cast<typename Impl::IDimGeometry>(geometry, __FILE__, __LINE__);
    // Samples the points over the source's own topology, not this geometry's, so that the overload
    // for arrays can take them.
    const auto array = source->point_function()->create_array(source->topology(), *vector_array_impl_factory);
    const auto points = checked_pointer_cast<Array<point_type, 1>>(array, __FILE__, __LINE__);
    return do_physical_to_natural_points(*points, std::move(locator), mask);
}

// The member definitions are visible in this file alone, so a further pairing of topology and
// coordinates needs its own line here. Topologies of dimension 2 come with two coordinates or
// three.
template class Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<0>, 3>, UnstructuredTopology<0>>;
template class Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<1>, 3>, UnstructuredTopology<1>>;
template class Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<2>, 2>, UnstructuredTopology<2>>;
template class Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<2>, 3>, UnstructuredTopology<2>>;
template class Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<3>, 3>, UnstructuredTopology<3>>;

} // namespace tarvo::core
