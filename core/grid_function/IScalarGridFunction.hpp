#pragma once

#include "core/grid_function/IGridFunction.hpp"

namespace tarvo::core {

/// Marks the grid functions whose values are scalars.
class IScalarGridFunction : public IGridFunction {};

} // namespace tarvo::core
