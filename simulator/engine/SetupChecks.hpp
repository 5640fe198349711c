#pragma once

#include "simulator/discretisation/WellSet.hpp"

#include <optional>
#include <string>

namespace pelsor {

/// The reason why a model can't be run, in code page 1252; nothing when it can.
using Refusal = std::optional<std::string>;

/// The first thing that keeps a model from being discretised.
Refusal CheckModel(const MeshInput& mesh, const SimulationInput& input);

/// The first thing that keeps the wells of a discretised model from determining its pressure.
Refusal CheckWellConnections(const WellSet& wells);

} // namespace pelsor
