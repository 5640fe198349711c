/*
 * Frees the simulator with delete, so it must come from new; null does nothing.
 */
#include "pelsor/Simulator.hpp"

void DestroySimulator(pelsor::Simulator* simulator)
{
    delete simulator;
}
