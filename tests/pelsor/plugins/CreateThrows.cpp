/*
 * A factory that never returns, since it throws on every call.
 */
#include "pelsor/Simulator.hpp"
#include "tests/pelsor/plugins/PlugInError.hpp"

pelsor::Simulator* CreateSimulator()
{
    throw PlugInError("No licence");
}
