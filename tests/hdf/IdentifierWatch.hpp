#pragma once

#include "hdf/Identifier.hpp"

#include <array>

/// Counts the HDF5 identifiers that were made since its construction and are still open.
class IdentifierWatch {
public:
    int CountOpen() const
    {
        auto count = static_cast<int>(H5Fget_obj_count(H5F_OBJ_ALL, H5F_OBJ_ALL));
        const auto end = Marks();
        for (std::size_t kind = 0; kind < end.size(); ++kind)
            for (hid_t id = m_begin[kind]; id < end[kind]; ++id)
                count += H5Iis_valid(id) > 0;
        return count;
    }

private:
    /// HDF5 does not count dataspaces and property lists, but it numbers each kind consecutively.
    static std::array<hid_t, 2> Marks()
    {
        using tarvo::hdf::Identifier;
        return {Identifier(H5Screate(H5S_SCALAR)), Identifier(H5Pcreate(H5P_FILE_ACCESS))};
    }

    std::array<hid_t, 2> m_begin = Marks();
};
