#pragma once

#include "pelsor/Mesh.hpp"

namespace pelsor {

/// A run's hold on the mesh that it fills, so that no other run of this plug-in, on any thread, writes into the same
/// mesh meanwhile. All simulators of the loaded library share the claims; a mesh is known by its address, which the
/// claiming run keeps alive.
///
/// A forked child inherits the claims, as it does each simulator's busy flag. Only the forking thread goes on in the
/// child, so a run under way in another thread never ends there: its mesh stays claimed and its simulator busy for the
/// child's life, while other meshes and simulators run as usual. The claims are kept so that they agree with the busy
/// flags, which no list holds. A fork from Python never finds the guard locked, since runs started from Python take and
/// drop their claims holding the interpreter; a C++ program that forks while another thread is claiming leaves the
/// guard locked in the child.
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
