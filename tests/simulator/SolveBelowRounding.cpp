// Solves, from x = 0 and with a tolerance of 0, pressure-like systems whose solution is large against their right-hand
// side, among them one behind a barrier, one on a mesh of flat triangles, and one scaled far up and far down, with
// every cycle and smoother. Into the given directory it writes each matrix as raw values, rows and columns (doubles and
// 32-bit indices) with its b, and each solution; on the standard output, a line for each solve: its name, its cycles,
// and whether the solver printed anything.

#include "tests/simulator/TestSystem.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

/// A five-spot whose squares are `aspect` times wider than high.
pelsor::testing::TestModel StretchedFiveSpot(unsigned int n, double aspect)
{
    pelsor::testing::TestModel model = pelsor::testing::FiveSpot(n);
    for (pelsor::Mesh::TNode& node : model.mesh->nodes)
        node.y /= aspect;
    return model;
}

/// The system whose right-hand side, and so whose solution, is `scale` times that of `system`.
pelsor::testing::TestSystem Scaled(pelsor::testing::TestSystem system, double scale)
{
    for (double& value : system.b)
        value *= scale;
    return system;
}

template <class T>
void WriteRaw(const std::string& path, const std::vector<T>& values)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(values.data()), std::streamsize(values.size() * sizeof(T)));
}

} // namespace

int main(int argc, char** argv)
{
    using namespace pelsor;
    using namespace pelsor::testing;
    if (argc != 2)
        return 2;
    const std::string directory = argv[1];
    const std::pair<std::string, TestSystem> systems[] = {
        {"log_normal", WithSourceAtTheEnd(LogNormalFivePoint(100))},
        {"anisotropic", WithSourceAtTheEnd(Anisotropic(100))},
        {"five_spot", FirstPressureSystem(FiveSpot(48))},
        {"drift", Diffusion(100)},
        {"ring", FirstPressureSystem(CentredFlood(30, {Well::wbcPrescribedFlowRate, 1e-4}, RingOfShale))},
        {"stretched", FirstPressureSystem(StretchedFiveSpot(32, 1e4))},
        {"five_spot_at_1e160", Scaled(FirstPressureSystem(FiveSpot(48)), 1e160)},
        {"five_spot_at_1e-160", Scaled(FirstPressureSystem(FiveSpot(48)), 1e-160)},
    };
    for (const auto& [name, system] : systems) {
        WriteRaw(directory + '/' + name + ".values", system.values);
        WriteRaw(directory + '/' + name + ".rows", system.rows);
        WriteRaw(directory + '/' + name + ".columns", system.columns);
        WriteRaw(directory + '/' + name + ".b", system.b);
        for (const char cycle : {'V', 'F', 'W'})
            for (const std::string smoother : {"GS", "ILU(0)"}) {
                AMGSolver solver;
                solver.SetCycle(cycle, 4000);
                solver.SetSolvers("GE", smoother, 50, 4);
                std::ostringstream printed;
                std::streambuf* const standardOutput = std::cout.rdbuf(printed.rdbuf());
                const std::vector<double> x = system.Solve(solver, 0);
                std::cout.rdbuf(standardOutput);
                const std::string key = name + '_' + cycle + '_' + smoother;
                WriteRaw(directory + '/' + key + ".x", x);
                std::cout << key << ' ' << solver.LastSolve().cycles << ' ' << !printed.str().empty() << '\n';
            }
    }
}
