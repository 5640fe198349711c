/*
 * Registers one list-like class per element type in the module being imported.
 */
#include "mardek/bindings/VectorWrapper.hpp"
#include "modules/mardekstd/Classes.hpp"

#include <boost/python/scope.hpp>

void mardek::bindings::expose_narrow_vectors()
{
    VectorWrapper<std::string>::expose("vector_string");
    VectorWrapper<char>::expose("vector_char");
    VectorWrapper<unsigned char>::expose("vector_uchar");
    VectorWrapper<short>::expose("vector_short");
    VectorWrapper<unsigned short>::expose("vector_ushort");
    VectorWrapper<int>::expose("vector_int");
    // A second name for the same class object, so a `vector_size_t` holds `unsigned int` elements,
    // not `size_t` ones.
    boost::python::scope().attr("vector_size_t") = VectorWrapper<unsigned int>::expose("vector_uint");
}
