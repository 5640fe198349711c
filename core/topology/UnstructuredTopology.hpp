#pragma once

#include "core/IAvailabilityException.hpp"
#include "core/topology/LocalFace.hpp"
#include "core/topology/UnstructuredTopologyBase.hpp"

namespace tarvo::core {

/// How a topology of dimension D names its faces.
template <int D>
class UnstructuredTopologyDimBase : public UnstructuredTopologyBase {
public:
    /// For solids: the cell, and the face's index within it.
    using face_handle_type = std::conditional_t<D == 3, Handle2, std::conditional_t<D == 2, Handle1, InvalidHandle>>;

    face_handle_type from_continuous(on::Face, handle_t) const requires(D != 2) { TARVO_NOT_IMPLEMENTED(); }
};

/// Cells of dimension D = 0 to 3, in any mix of shapes. `UnstructuredTopologyBuilder` makes one.
template <int D>
class UnstructuredTopology final : public UnstructuredTopologyDimBase<D> {
    static_assert(D >= 0 && D <= 3);

public:
    static constexpr int dimensions = D;

    /// Stands for the fourth vertex of a triangular face.
    static constexpr unsigned no_vertex = Inf<handle_t>();

    unsigned dimension() const override { return D; }

    ElementType cell_type(const AnyHandle& cell) const override { return cell_type(cell.get<Handle1>()); }

    ElementType cell_type(Handle1 cell) const
    {
        const std::size_t vertices = this->cell_vertices(cell).size();
        return static_cast<ElementType>(D == 3 ? vertices : vertices - 1);
    }

    /// Refuses a cell or a face that is out of range.
    const LocalFace& local_face(const Handle2& face) const requires(D == 3)
    {
        const auto faces = faces_of(cell_type(face[0]));
        MARDEK_PRECONDITION(face[1] < faces.size(), "Face " << face[1] << " is out of range: cell " << face[0]
                                                            << " has " << faces.size() << " faces.");
        return faces[face[1]];
    }

    qel::RigidVector<4, unsigned int> face_vertices(const Handle2& face) const requires(D == 3)
    {
        const auto& [type, corners] = local_face(face);
        const auto ids = this->cell_vertices(face[0]);
        return {ids[corners[0]], ids[corners[1]], ids[corners[2]], type == etQuad ? ids[corners[3]] : no_vertex};
    }

protected:
    void do_for_each_cell(IFunctor&) const override { TARVO_NOT_IMPLEMENTED(); }
};

} // namespace tarvo::core
