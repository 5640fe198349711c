// Runs a small five-spot twice: without an owner, into the working directory; and with one, printing the saturation and
// the pressure of the first report, a line each.

#include "simulator/EbVFMSimulator.hpp"
#include "simulator/model/ImportModel.hpp"
#include "simulator/support/CodePage1252.hpp"
#include "tests/simulator/TestModel.hpp"

#include <iostream>

int main()
{
    using namespace pelsor;
    const testing::TestModel model = testing::FiveSpot(5);
    model.options->values = {0.5, 0.25, 0.25};
    EbVFMSimulator simulator;
    model.HandTo(simulator);

    const ModelInput input = ImportModel(simulator);
    EbVFMEngine engine;
    std::string message;
    if (!engine.Setup(input.simulation, input.mesh, "", message, nullptr) || !simulator.CheckSetup(message) ||
        !simulator.Execute())
        return 1;
    engine.Run();

    for (const std::string& name : {"Saturação"_cp1252, "Pressão"_cp1252}) {
        for (const double value : model.mesh->fields[name].at(0))
            std::cout << value << ' ';
        std::cout << '\n';
    }
}
