/*
 * Allocates and deletes the simulator in one place; running out of memory yields null instead of
 * an exception.
 */
#include "simulator/EbVFMSimulator.hpp"

#include <new>

pelsor::Simulator* CreateSimulator()
{
    try {
        return new pelsor::EbVFMSimulator;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void DestroySimulator(pelsor::Simulator* simulator)
{
    delete simulator;
}
