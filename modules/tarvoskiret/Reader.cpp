/*
 * Exposes the part file reader to Python. A script opens a file, asks for counts, and then fetches
 * records or grid parts by index. Most methods are bound directly; those that take a path or a
 * number go through small functions that convert the Python argument first. A derived class adds
 * `Register`, which turns a Python callable into the reader's progress callback.
 */
#include "mardek/bindings/CheckedSelf.hpp"
#include "mardek/bindings/Conversion.hpp"
#include "mardek/bindings/ExposeClass.hpp"
#include "mardek/bindings/Interpreter.hpp"
#include "modules/tarvoskiret/Classes.hpp"
#include "skiret/TarvSkiretOxraPartReader.hpp"

namespace bp = boost::python;
using namespace mardek::bindings;

namespace tarvo::bindings {

/// The reader, reporting its progress to a Python callable.
class TarvSkiretOxraPartReaderWrapper final : public skiret::TarvSkiretOxraPartReader {
public:
    // The lambda keeps its own reference to `callable`, so a script needn't hold on to it. It
    // accepts whatever arguments the reader reports and passes them on in order. Registering again
    // replaces the earlier callable instead of adding a second one.
    void Register(const bp::object& callable)
    {
        // The previous callable is released last, because its going may run code that uses the reader.
        skiret::ProgressCallback callback = [callable](const auto&... report) { call(callable, report...); };
        m_progressCallback.swap(callback);
    }
};

namespace {

using Reader = TarvSkiretOxraPartReaderWrapper;

void open(Reader& reader, const bp::object& path)
{
    // The conversion runs first, so an argument that it refuses by raising never reaches the
    // reader.
    reader.Open(path_from_python(path));
}

/// Calls a method with an index or id, which may also be a NumPy integer.
template <auto method>
auto with_number(Reader& reader, const bp::object& number)
{
    // The method is a template argument, so each instantiation is an ordinary function that
    // Boost.Python can bind: `with_number<&Reader::GetLine>` converts the number and then calls
    // `GetLine`. The `auto` return type drops references, so the result is returned by value.
    return (reader.*method)(Conversion<unsigned>::from_python(number));
}

} // namespace

void expose_reader()
{
    // Exposes the derived class rather than the plain reader, because `Register` exists only
    // there. The getters return records and grid parts, whose Python classes must be registered by
    // the time a script calls them.
    expose_class<Reader>("TarvSkiretOxraPartReader", "Reads one part file at a time.")
        .def(bp::init<>()[CheckedSelf<Reader>()])
        .def("Open", &open, "Reads a file's header and tables. A file refused for its contents stays open until Close.")
        .def("Close", &Reader::Close, "Closes the file, if one is open. Its records and parts stay valid.")
        .def("GetNumberOfVolumes", &Reader::GetNumberOfVolumes, "The number of volumes.")
        .def("GetNumberOfSurfaces", &Reader::GetNumberOfSurfaces, "The number of surfaces.")
        .def("GetNumberOfLines", &Reader::GetNumberOfLines, "The number of lines.")
        .def("GetNumberOfPointGroups", &Reader::GetNumberOfPointGroups, "The number of point groups.")
        .def("GetGridInfo", &Reader::GetGridInfo, "The reader's own record of the header.")
        .def("GetVolumeInfo", &with_number<&Reader::GetVolumeInfo>, "The reader's own record of volume i.")
        .def("GetSurfaceInfo", &with_number<&Reader::GetSurfaceInfo>, "The reader's own record of surface i.")
        .def("GetLineInfo", &with_number<&Reader::GetLineInfo>, "The reader's own record of line i.")
        .def("GetPointGroupInfo", &with_number<&Reader::GetPointGroupInfo>, "The reader's own record of point group i.")
        .def("GetVolume", &with_number<&Reader::GetVolume>, "Volume i, as a new grid part.")
        .def("GetSurface", &with_number<&Reader::GetSurface>, "Surface i, as a new grid part.")
        .def("GetLine", &with_number<&Reader::GetLine>, "Line i, as a new grid part.")
        .def("GetPointGroup", &with_number<&Reader::GetPointGroup>, "Point group i, as a new grid part.")
        .def("GetVolumesAttachedToSurface", &with_number<&Reader::GetVolumesAttachedToSurface>,
             "The indices of the volumes whose attached_surfaces hold this id.")
        .def("GetVolumesAttachedToLine", &with_number<&Reader::GetVolumesAttachedToLine>,
             "The indices of the volumes whose attached_lines hold this id.")
        .def("GetVolumesAttachedToPointGroup", &with_number<&Reader::GetVolumesAttachedToPointGroup>,
             "The indices of the volumes whose attached_point_groups hold this id.")
        .def("GetVersion", &Reader::GetVersion, "The file's version: '1.0', '1.1' or '1.2'.")
        .def("Register", &Reader::Register, "From now on calls callable(percentage, message) while a part is read.");
}

} // namespace tarvo::bindings
