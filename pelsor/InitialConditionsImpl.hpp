#pragma once

#include "pelsor/InitialConditions.hpp"

namespace pelsor {

/// The initial conditions that a script hands to a simulator. Like their interface, they hold nothing.
class InitialConditionsImpl : public InitialConditions {};

} // namespace pelsor
