#pragma once

#include "pelsor/Mesh.hpp"

namespace pelsor {

/// A run's hold on the mesh that it fills, so that no other run of this plug-in, on any thread, writes into the same
/// mesh meanwhile. All simulators of the loaded library share the claims; a mesh is known by its address, which the
/// claiming run keeps alive.
class MeshClaim {
public:
    /// Claims `mesh` unless another claim holds it. A null mesh receives nothing, and needs no claim.
    explicit MeshClaim(const Mesh* mesh);
    ~MeshClaim();
    MeshClaim(const MeshClaim&) = delete;
    MeshClaim& operator=(const MeshClaim&) = delete;

    /// Whether another run is filling the mesh.
    bool Refused() const { return m_isRefused; }

private:
    const Mesh* m_mesh = nullptr; ///< Null unless this claim holds it.
    bool m_isRefused = false;
};

} // namespace pelsor
