#pragma once

#include "pelsor/Mesh.hpp"
#include "simulator/output/ResultWriter.hpp"

namespace pelsor {

/// Stores results as solutions of the front end's mesh, which must outlive it. A well's id is its node.
class MeshWriter : public ResultWriter {
public:
    explicit MeshWriter(Mesh& mesh) : m_mesh(mesh) {}

    void Write(const FieldResults& results) override;
    void Write(const WellResults& results) override;

private:
    Mesh& m_mesh;
};

} // namespace pelsor
