// A user's program: it measures a tetrahedron, and stores the volume in the HDF5 file named on the command line.

#include "core/generator/UnstructuredTopologyBuilder.hpp"
#include "hdf/IFile.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

#include <boost/make_shared.hpp>

int main(int, char* argv[])
{
    using namespace tarvo;
    const auto& storage = *vtk::vtk_array_impl_factory;

    core::UnstructuredTopologyBuilder<3> builder(storage);
    builder.insert_cell({0, 1, 2, 3});
    const auto topology = builder.create_topology();

    const auto geometry = boost::make_shared<core::UnstructuredGeometry<3>>(topology);
    geometry->points() = core::Array<qel::RigidVector<3, double>, 1>(storage, 4, {0, 0, 0});
    for (const unsigned axis : {0, 1, 2})
        geometry->points()[axis][axis] = 3;

    const auto file = hdf::IFile::Open(argv[1], "w");
    file->GetRoot()->CreateArray("volumes", geometry->volume_function()->create_array(topology, storage));
    file->Close();
}
