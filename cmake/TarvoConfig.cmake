# What find_package(Tarvo) reads. VTK and HDF5 can only be found by a project that has C enabled.
include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74)
find_dependency(VTK 9 COMPONENTS CommonCore)
find_dependency(HDF5 COMPONENTS C)

include(${CMAKE_CURRENT_LIST_DIR}/TarvoTargets.cmake)
