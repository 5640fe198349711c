/*
 * Exposes the reader's plain data records to Python: the header's counts, and one record type each
 * for volumes, surfaces, lines and point groups. Numbers and lists of attached ids are bound
 * straight to the members, so scripts can read and write them. Names go through a getter and
 * setter instead, because their bytes need a conversion of their own. All the classes are made by
 * `expose_record`, which gives them the same holder and constructor.
 */
#include "skiret/Records.hpp"

#include "mardek/bindings/CheckedSelf.hpp"
#include "mardek/bindings/Conversion.hpp"
#include "modules/tarvoskiret/Classes.hpp"

#include <boost/python/class.hpp>
#include <boost/shared_ptr.hpp>

namespace bp = boost::python;
using namespace mardek::bindings;
using namespace tarvo::skiret;

namespace tarvo::bindings {
namespace {

template <class Record>
auto expose_record(const char* name, const char* doc)
{
    // Holding records by `boost::shared_ptr` lets C++ hand an existing record to Python without
    // copying it. Both sides then see the same object, so a change made by a script shows in C++
    // too.
    return bp::class_<Record, boost::shared_ptr<Record>>(name, doc, bp::init<>()[CheckedSelf<Record>()]);
}

/// A name is whatever bytes the file holds, which need not be valid UTF-8.
template <class Record>
bp::object get_name(const Record& record)
{
    return Conversion<std::string>::to_python(record.name);
}

template <class Record>
void set_name(Record& record, const bp::object& name)
{
    // The assignment happens only after the conversion succeeds, so a value refused with an
    // exception leaves the old name in place.
    record.name = Conversion<std::string>::from_python(name);
}

} // namespace

void expose_records()
{
    // The counts are independent members: writing one updates no other, and the grid itself is not
    // touched.
    expose_record<GridInfo>("GridInfo", "The counts in a part file's header.")
        .def_readwrite("number_of_nodes", &GridInfo::number_of_nodes)
        .def_readwrite("number_of_hexas", &GridInfo::number_of_hexas)
        .def_readwrite("number_of_wedges", &GridInfo::number_of_wedges)
        .def_readwrite("number_of_pyramids", &GridInfo::number_of_pyramids)
        .def_readwrite("number_of_tetras", &GridInfo::number_of_tetras)
        .def_readwrite("number_of_quads", &GridInfo::number_of_quads)
        .def_readwrite("number_of_triangles", &GridInfo::number_of_triangles)
        .def_readwrite("number_of_segments", &GridInfo::number_of_segments)
        .def_readwrite("number_of_points", &GridInfo::number_of_points)
        .def_readwrite("number_of_volumes", &GridInfo::number_of_volumes)
        .def_readwrite("number_of_surfaces", &GridInfo::number_of_surfaces)
        .def_readwrite("number_of_lines", &GridInfo::number_of_lines)
        .def_readwrite("number_of_point_groups", &GridInfo::number_of_point_groups)
        .def_readwrite("number_of_couples", &GridInfo::number_of_couples);

    // Boost.Python returns members of class type by reference into the record and keeps the record
    // alive meanwhile. Changing `attached_surfaces` in place therefore changes the record. The
    // types of these members need Python classes of their own before a script reads them.
    expose_record<VolumeInfo>("VolumeInfo", "A volume's numbers of cells, and the ids of the parts attached to it.")
        .def_readwrite("number_of_hexas", &VolumeInfo::number_of_hexas)
        .def_readwrite("number_of_wedges", &VolumeInfo::number_of_wedges)
        .def_readwrite("number_of_pyramids", &VolumeInfo::number_of_pyramids)
        .def_readwrite("number_of_tetras", &VolumeInfo::number_of_tetras)
        .def_readwrite("attached_surfaces", &VolumeInfo::attached_surfaces)
        .def_readwrite("attached_lines", &VolumeInfo::attached_lines)
        .def_readwrite("attached_point_groups", &VolumeInfo::attached_point_groups);

    // The name is a property because Boost's default string conversion decodes UTF-8 in Python 3
    // and would raise on other bytes.
    expose_record<SurfaceInfo>("SurfaceInfo", "A surface's numbers of cells, and its name.")
        .def_readwrite("number_of_quads", &SurfaceInfo::number_of_quads)
        .def_readwrite("number_of_triangles", &SurfaceInfo::number_of_triangles)
        .add_property("name", &get_name<SurfaceInfo>, &set_name<SurfaceInfo>);

    expose_record<LineInfo>("LineInfo", "A line's number of segments, and its name.")
        .def_readwrite("number_of_segments", &LineInfo::number_of_segments)
        .add_property("name", &get_name<LineInfo>, &set_name<LineInfo>);

    // The name accessors are templates over the record, so any record with a `name` string can
    // reuse them, as the three here do.
    expose_record<PointGroupInfo>("PointGroupInfo", "A point group's number of points, and its name.")
        .def_readwrite("number_of_points", &PointGroupInfo::number_of_points)
        .add_property("name", &get_name<PointGroupInfo>, &set_name<PointGroupInfo>);
}

} // namespace tarvo::bindings
