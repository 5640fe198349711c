#pragma once

namespace pelsor {

/// Carries nothing: the initial water saturation comes with the mesh, as `Mesh::pInitialWaterSaturation`.
class InitialConditions {
public:
    virtual ~InitialConditions() = default;
};

} // namespace pelsor
