#pragma once

#include "pelsor/Simulator.hpp"
#include "simulator/model/MeshInput.hpp"
#include "simulator/model/SimulationInput.hpp"

namespace pelsor {

struct ModelInput {
    MeshInput mesh;
    SimulationInput simulation;
};

/// Copies the model out of the front end's objects; nothing else reads them. What they don't deliver is left out, and
/// noted in `SimulationInput::importFailure`.
ModelInput ImportModel(const Simulator& simulator);

} // namespace pelsor
