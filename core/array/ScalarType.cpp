/*
 * Gives the readable name of a scalar type by using its code as a table index.
 */
#include "core/array/ScalarType.hpp"

namespace tarvo::core {

const char* scalar_type_name(ScalarType type)
{
    static constexpr const char* names[] = {"float32", "float64", "int8",   "int16",  "int32", "int64",
                                            "uint8",   "uint16",  "uint32", "uint64", "bool"};
    // `stNotAScalar` is 11, one past the last entry, so it gets the fallback.
    return type >= stFloat32 && type <= stBool ? names[type] : "<unknown scalar type>";
}

} // namespace tarvo::core
