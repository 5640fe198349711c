# Debian's interpreter sees Debian's NumPy and matches Debian's Boost.Python; the first one on PATH may not.
set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "The interpreter that the modules are built for")
find_package(Python3 REQUIRED COMPONENTS Interpreter Development.Module)

set(TARVO_BOOST_PYTHON python${Python3_VERSION_MAJOR}${Python3_VERSION_MINOR})
set(TARVO_BOOST_NUMPY numpy${Python3_VERSION_MAJOR}${Python3_VERSION_MINOR})
find_package(Boost 1.74 REQUIRED COMPONENTS ${TARVO_BOOST_PYTHON} ${TARVO_BOOST_NUMPY})

find_package(VTK 9 REQUIRED COMPONENTS CommonCore)

set(HDF5_PREFER_PARALLEL OFF)
find_package(HDF5 REQUIRED COMPONENTS C)
