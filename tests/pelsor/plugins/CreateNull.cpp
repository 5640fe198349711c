/*
 * A factory that returns null instead of a simulator, without throwing.
 */
#include "pelsor/Simulator.hpp"

pelsor::Simulator* CreateSimulator()
{
    return nullptr;
}
