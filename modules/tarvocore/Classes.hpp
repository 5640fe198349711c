#pragma once

/// The module's classes and functions, in groups that compile side by side.
namespace tarvo::bindings {

void expose_arrays();
void expose_topologies();
void expose_geometries();
void expose_grid_functions();
void expose_grid_parts();

} // namespace tarvo::bindings
