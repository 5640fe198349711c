/*
 * Keeps one list of the meshes being filled; a constructor searches and adds under a single lock,
 * so two runs cannot both claim a mesh.
 */
#include "simulator/output/MeshClaim.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

namespace pelsor {

namespace {

std::mutex claimsGuard;
std::vector<const Mesh*> claimedMeshes; ///< Guarded by `claimsGuard`.

} // namespace

MeshClaim::MeshClaim(const Mesh* mesh)
{
    if (!mesh)
        return;
    const std::scoped_lock lock(claimsGuard);
    m_isRefused = std::ranges::find(claimedMeshes, mesh) != claimedMeshes.end();
    if (!m_isRefused) {
        claimedMeshes.push_back(mesh);
        m_mesh = mesh;
    }
}

MeshClaim::~MeshClaim()
{
    // A refused claim has a null `m_mesh`, so its end leaves the holder's claim in place.
    if (!m_mesh)
        return;
    const std::scoped_lock lock(claimsGuard);
    std::erase(claimedMeshes, m_mesh);
}

} // namespace pelsor
