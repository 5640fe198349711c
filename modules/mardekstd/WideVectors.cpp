/*
 * Registers the vectors of wider elements in the module being imported.
 */
#include "mardek/bindings/VectorWrapper.hpp"
#include "modules/mardekstd/Classes.hpp"

void mardek::bindings::expose_wide_vectors()
{
    VectorWrapper<long>::expose("vector_long");
    VectorWrapper<unsigned long>::expose("vector_ulong");
    // `long long` is a distinct C++ type from `long` even at equal width, so it needs its own
    // class.
    VectorWrapper<long long>::expose("vector_longlong");
    VectorWrapper<unsigned long long>::expose("vector_ulonglong");
    VectorWrapper<float>::expose("vector_float");
    VectorWrapper<double>::expose("vector_double");
    VectorWrapper<std::pair<double, double>>::expose("vector_pair_double");
}
