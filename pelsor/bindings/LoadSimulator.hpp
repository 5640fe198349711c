#pragma once

#include "pelsor/Simulator.hpp"

namespace pelsor::bindings {

/// A new simulator from the plug-in at `path`, which stays loaded as long as the simulator lives; null if the plug-in
/// makes none. Throws `std::runtime_error`, and leaves nothing loaded, for a file that is not a plug-in.
boost::shared_ptr<Simulator> LoadSimulator(std::string path);

} // namespace pelsor::bindings
