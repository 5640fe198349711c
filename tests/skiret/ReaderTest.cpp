// What Python can't see of the reader; tests/modules/test_tarvoskiret.py has the rest.

#include "skiret/TarvSkiretOxraPartReader.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using namespace tarvo;

namespace {

/// Asks for a surface in the middle of the first report that it gets.
struct NestingReader : skiret::TarvSkiretOxraPartReader {
    void NotifyProgress(double, const std::string&) override
    {
        // The flag is set before the call, so a report made while the surface is being read can't
        // ask again without end.
        if (!std::exchange(hasAsked, true))
            surface = GetSurface(0);
    }

    bool hasAsked = false;
    PartPointer<2> surface;
};

} // namespace

TEST(Reader, PartsOfOneOpeningShareOneVtkStorage)
{
    const std::uint32_t header[] = {1, 0, 0, 0, 0, 1, 1, 0};
    // All zero: 3 words for the node, 5 for the volume and 2 for the surface. The node's last
    // coordinate is thus 0 until the test changes it.
    const std::uint32_t nodeVolumeAndSurface[3 + 5 + 2] = {};
    const std::string path = testing::TempDir() + "tarvo-reader-" + std::to_string(getpid());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // reader opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(header), sizeof(header))
        .write(reinterpret_cast<const char*>(nodeVolumeAndSurface), sizeof(nodeVolumeAndSurface));

    NestingReader reader;
    reader.Open(path);
    const auto volume = reader.GetVolume(0);
    auto& points = volume->geometry()->points();
    // Written through the volume, the 7 must show in the surface taken during a report and in one
    // asked for later.
    points[0][2] = 7;
    EXPECT_EQ(reader.surface->geometry()->point_ref(0)[2], 7);
    EXPECT_EQ(reader.GetSurface(0)->geometry()->point_ref(0)[2], 7);
    EXPECT_EQ(&points.factory(), vtk::vtk_array_impl_factory);
    EXPECT_EQ(&volume->topology()->cells().ids.factory(), vtk::vtk_array_impl_factory);

    // A new opening reads the file into new storage and finds 0 again, while the volume from the
    // first opening keeps its own points and the 7.
    reader.Close();
    reader.Open(path);
    EXPECT_EQ(reader.GetVolume(0)->geometry()->point_ref(0)[2], 0);
    EXPECT_EQ(points[0][2], 7);
    std::filesystem::remove(path);
}
