/*
 * Registers three maps, each with its own iterator class; the module's `MapIterator` name ends up
 * on the last.
 */
#include "mardek/bindings/MapWrapper.hpp"
#include "modules/mardekstd/Classes.hpp"

void mardek::bindings::expose_maps()
{
    MapWrapper<std::string, std::string>::expose("map_string_string");
    MapWrapper<std::string, double>::expose("map_string_double");
    MapWrapper<int, double>::expose("map_int_double");
}
