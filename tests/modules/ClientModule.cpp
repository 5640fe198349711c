// A module that uses the container templates, and the classes of _mardekstd, as other modules do.

#include "mardek/bindings/MapWrapper.hpp"
#include "mardek/bindings/VectorWrapper.hpp"

#include <boost/python/def.hpp>
#include <boost/python/module.hpp>

namespace bp = boost::python;
using namespace mardek::bindings;

namespace {

struct Record {
    std::vector<unsigned int> ids;

    bool operator==(const Record&) const = default;
};

// A template argument can't be a string literal, so the name of the code page needs an array with
// static storage.
constexpr char codePage[] = "cp1252";

std::map<std::string, Record> records_by_name()
{
    // In cp1252 the bytes E7 and E3 are c with cedilla and a with tilde, and 80 is the euro sign.
    // No character is assigned to 81, so the second key tests text that the code page can't fully
    // decode.
    return {{"Satura\xE7\xE3o", {{1, 2}}}, {"\x80\x81", {}}};
}

} // namespace

BOOST_PYTHON_MODULE(_container_client)
{
    // Held by boost::shared_ptr, the same pointer type that the vector below stores.
    bp::class_<Record, boost::shared_ptr<Record>>("Record", bp::init<>()[CheckedSelf<Record>()])
        .def_readwrite("ids", &Record::ids);
    VectorWrapper<boost::shared_ptr<Record>>::expose("vector_Record");
    MapWrapper<std::string, Record, TextConversion<codePage>>::expose("map_Record");
    bp::def("records_by_name", &records_by_name);
}
