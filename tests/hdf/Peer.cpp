// The library's side of test_h5py.py: `hdf_peer FILE COMMAND NAME [ARGUMENT...]` prints one value to a line, or
// "error: " and the message. It fails if an identifier stays open.

#include "hdf/IFile.hpp"
#include "tests/core/Arrays.hpp"
#include "tests/hdf/IdentifierWatch.hpp"

#include <boost/make_shared.hpp>
#include <vtkIdTypeArray.h>
#include <vtkNew.h>

#include <functional>
#include <iostream>
#include <map>

using namespace tarvo;
using namespace tarvo::hdf;

namespace {

using Strings = std::vector<std::string>;

// The fold over the comma operator prints the values from left to right, each on its own line.
template <class... Values>
void Print(const Values&... values)
{
    ((std::cout << values << '\n'), ...);
}

void PrintAll(const auto& values)
{
    for (const auto& value : values)
        Print(value);
}

// Prints the name of the scalar type, then the elements. with_scalar_type turns the runtime type
// into the template argument T, which the cast needs to reach the typed elements.
void PrintCoreArray(const core::IArray& array)
{
    Print(core::scalar_type_name(array.scalar_type()));
    core::with_scalar_type(array.scalar_type(), [&]<class T>(std::type_identity<T>) {
        // The unary plus promotes the character types to int, so a byte of 65 prints as 65 and not
        // as A.
        for (const T value : dynamic_cast<const core::Array<T, 1>&>(array).elements())
            Print(+value);
    });
}

// Takes a group name and a compression level, and fills the group with one array for each kind of
// content.
void WriteSamples(IGroup& root, const Strings& arguments)
{
    // Must precede CreateGroup, because a group receives its parent's default compression when its
    // object is made.
    root.SetDefaultCompression(std::stoi(arguments.at(1)));
    const auto group = root.CreateGroup(arguments.at(0));
    boost::mp11::mp_for_each<NumberTypes>([&]<class T>(T) {
        using Limits = std::numeric_limits<T>;
        // The name carries the datatype code, so the reader can tell which type each array was
        // written with.
        group->CreateArray("code" + std::to_string(dataTypeOf<T>), std::vector<T>{Limits::lowest(), 1, Limits::max()});
    });

    const float matrix[] = {1, 2, 3, 4, 5, 6};
    group->CreateArray("matrix", TDataType::dtFloat32LE, matrix, 2, 3);
    group->CreateArray("empty", std::vector<int>{});
    group->CreateArray("strings", Strings{"oil", "water"})->SetAttr("unit", "bar");
    group->CreateArray("blanks", Strings{"", ""});
    // Created with one value and then set to two, so the dataset has to change its size.
    group->CreateArray("regrown", std::vector{1})->Set(std::vector{1, 2});

    using Point = qel::RigidVector<2, double>;
    group->CreateArray("points", boost::make_shared<core::Array<Point, 1>>(array_of<Point>({{1, 2}, {3, 4}, {5, 6}})));
    // Builds the two-dimensional array on the implementation of a flat array with four values,
    // giving two by two.
    group->CreateArray("grid",
                       boost::make_shared<core::Array<int, 2>>(array_of<int>({1, 2, 3, 4}).implementation(), 2));

    vtkNew<vtkIdTypeArray> ids;
    ids->InsertNextValue(-1);
    // The value 1099511627776 needs more than 32 bits. The cast comes before the shift, since
    // shifting a plain int by 40 is undefined.
    ids->InsertNextValue(vtkIdType{1} << 40);
    group->CreateArray("ids", ids);
}

void WriteDoubles(IGroup& root, const Strings& arguments)
{
    std::vector<double> values;
    // Argument 0 is the array name, so the numbers start at 1. With no numbers an empty array is
    // written.
    for (std::size_t i = 1; i < arguments.size(); ++i)
        values.push_back(std::stod(arguments[i]));
    root.SetDefaultCompression(9);
    root.CreateArray(arguments.at(0), values);
}

// Prints a line for each child with its name, its type and three digits, 0 or 1, for group, array
// and table, followed by the lists of names by kind.
void PrintChildren(IGroup& root, const Strings& arguments)
{
    const auto group = root.GetGroup(arguments.at(0));
    for (int i = 0; i < static_cast<int>(group->GetNumberOfChilds()); ++i) {
        const std::string name = group->GetChildName(i);
        std::cout << name << ' ' << group->GetChildType(i) << ' ' << group->HasGroup(name) << group->HasArray(name)
                  << group->HasTable(name) << '\n';
    }
    const auto printNames = [](const auto& nodes) {
        // Each name ends with a semicolon, and an empty list still yields an empty line, so the
        // last three lines keep their meaning.
        for (const auto& node : nodes)
            std::cout << node->GetName() << ';';
        std::cout << '\n';
    };
    printNames(group->ListGroups());
    printNames(group->ListArrays());
    printNames(group->ListTables());
}

void PrintShape(IGroup& root, const Strings& arguments)
{
    const auto array = root.GetArray(arguments.at(0));
    Print(array->GetType(), array->GetLength(), array->GetComponents());
}

/// Reads into a vector that holds the further arguments.
void PrintStrings(IGroup& root, const Strings& arguments)
{
    Strings strings(arguments.begin() + 1, arguments.end());
    root.GetArray(arguments.at(0))->Get(strings);
    PrintAll(strings);
}

void PrintPackedStrings(IGroup& root, const Strings& arguments)
{
    const auto array = root.GetArray(arguments.at(0));
    // Room for all strings side by side: 2 strings of 5 bytes need 10. The question marks reveal
    // bytes that GetString leaves unwritten, and printing a std::string includes null bytes.
    std::string packed(array->GetLength() * array->GetStringSize(), '?');
    array->GetString(packed.data());
    Print(packed);
}

void PrintColumns(IGroup& root, const Strings& arguments)
{
    const auto table = root.GetTable(arguments.at(0));
    Print(table->GetNumberOfRows());
    for (int i = 0; i < static_cast<int>(table->GetNumberOfColumns()); ++i)
        Print(table->GetColumnName(i), table->GetColumnDataType(i));
}

void PrintStringColumn(IGroup& root, const Strings& arguments)
{
    // Starts with ten old entries, so the output shows what FeedStringVector does with earlier
    // contents and size.
    Strings strings(10, "stale");
    root.GetTable(arguments.at(0))->FeedStringVector(strings, std::stoi(arguments.at(1)));
    PrintAll(strings);
}

const std::map<std::string, std::function<void(IGroup&, const Strings&)>> commands{
    {"write-samples", WriteSamples},
    {"write-doubles", WriteDoubles},
    {"children", PrintChildren},
    {"shape", PrintShape},
    {"strings", PrintStrings},
    {"packed-strings", PrintPackedStrings},
    {"columns", PrintColumns},
    {"string-column", PrintStringColumn},
    {"numbers", [](IGroup& root, const Strings& a) { PrintCoreArray(*root.GetArray(a.at(0))->GetTarvArray()); }},
    {"number-column",
     [](IGroup& root, const Strings& a) {
         // The table and the array are temporaries that live until the end of this statement, so
         // the reference stays valid while printing.
         PrintCoreArray(*root.GetTable(a.at(0))->GetNumericArray(std::stoi(a.at(1))));
     }},
    {"attribute", [](IGroup& root, const Strings& a) { Print(root.GetAttr(a.at(0)), root.GetAttrType(a.at(0))); }},
    {"attributes", [](IGroup& root, const Strings& a) { PrintAll(root.GetGroup(a.at(0))->ListAttrs()); }},
    {"set-attribute", [](IGroup& root, const Strings& a) { root.SetAttr(a.at(0), a.at(1)); }},
};

} // namespace

// Expects a file, a command and usually a name. The exit code is 1 if the command changed the
// number of open identifiers, even when it reported an error.
int main(int argc, char* argv[])
{
    const IdentifierWatch watch;
    const auto file = IFile::Open(argv[1], "r+");
    // Counted after opening, so that the identifiers of the file itself belong to the baseline.
    const int openBefore = watch.CountOpen();
    try {
        // The root group and the results of the command are destroyed before the final count. An
        // unknown command makes at() throw std::out_of_range, which is a logic_error and passes
        // the handler below.
        commands.at(argv[2])(*file->GetRoot(), Strings(argv + 3, argv + argc));
    } catch (const std::runtime_error& failure) {
        std::cout << "error: " << failure.what() << '\n';
    }
    return watch.CountOpen() != openBefore;
}
