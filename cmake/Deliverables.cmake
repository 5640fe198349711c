# Libraries, the plug-in and the Python modules share one folder, built or installed, and find each other there.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH $ORIGIN)

install(EXPORT Tarvo NAMESPACE Tarvo:: FILE TarvoTargets.cmake DESTINATION lib/cmake/Tarvo)
# The package config hands consumers the HDF5 found here.
get_target_property(TARVO_HDF5_LIBRARY hdf5::hdf5 LOCATION)
get_target_property(TARVO_HDF5_INCLUDE_DIRS hdf5::hdf5 INTERFACE_INCLUDE_DIRECTORIES)
get_target_property(TARVO_HDF5_DEFINITIONS hdf5::hdf5 INTERFACE_COMPILE_DEFINITIONS)
# A target may leave these unset, which reads as <variable>-NOTFOUND and would reach consumers as a definition.
foreach(variable TARVO_HDF5_INCLUDE_DIRS TARVO_HDF5_DEFINITIONS)
    if(NOT ${variable})
        set(${variable} "")
    endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/TarvoConfig.cmake.in TarvoConfig.cmake @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/TarvoConfig.cmake DESTINATION lib/cmake/Tarvo)

# Headers are included by their path from the repository root.
include_directories(${PROJECT_SOURCE_DIR})

# tarvo_add_library(<name> STATIC|SHARED <source>...)
# A library that C++ users can link as Tarvo::<name> once it is installed.
function(tarvo_add_library name)
    add_library(${name} ${ARGN})
    target_compile_features(${name} PUBLIC cxx_std_20)
    install(TARGETS ${name} EXPORT Tarvo DESTINATION lib INCLUDES DESTINATION include/tarvo)
endfunction()

# tarvo_install_headers()
# Installs the headers in and below the calling folder, under their path from the repository root.
# The Python bindings serve only the modules of this project, and are left out.
function(tarvo_install_headers)
    install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} DESTINATION include/tarvo FILES_MATCHING PATTERN *.hpp
            PATTERN bindings EXCLUDE)
endfunction()

# tarvo_add_python_module(<name> <source>...)
function(tarvo_add_python_module name)
    Python3_add_library(${name} MODULE WITH_SOABI ${ARGN})
    target_link_libraries(${name} PRIVATE Boost::${TARVO_BOOST_PYTHON})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    install(TARGETS ${name} DESTINATION lib)
endfunction()
