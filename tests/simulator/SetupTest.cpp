/*
 * Checks which models the simulator refuses, and with what text, by spoiling a small five-spot.
 * Tables pair a change to the model with the message expected, and RefusalOf hands the spoiled
 * model to a new simulator and returns its answer. One test piles its faults onto a single model
 * to fix the order of the checks, while the other tables start each row from a new one. The last
 * tests cover a check that throws and the neighbour lists of a mesh.
 */
#include "simulator/discretisation/Connectivity.hpp"
#include "tests/simulator/Simulation.hpp"

#include <cmath>

namespace pelsor::testing {
namespace {

using namespace ::testing;

struct Fault {
    // Only lambdas without captures convert to this pointer, so a fault must reach what it changes
    // through the model.
    void (*spoil)(TestModel&);
    std::string refusal;
};

std::string RefusalOf(const TestModel& model)
{
    EbVFMSimulator simulator;
    model.HandTo(simulator);
    std::string message;
    EXPECT_FALSE(simulator.CheckSetup(message));
    // Refusal has to hold at both steps: a caller that ignores the failed check must not get a run
    // either.
    EXPECT_FALSE(simulator.Execute());
    return message;
}

// Needs a mesh. A property that is missing would be added as an empty map.
std::vector<double>& Map(TestModel& model, Mesh::Property property)
{
    return model.mesh->properties[property];
}

TEST(Setup, ReportsTheFirstInconsistency)
{
    // Each fault comes on top of those before it, and takes precedence.
    const Fault faults[] = {
        {[](TestModel& m) { m.fluids.reset(); }, "As propriedades dos fluidos não foram definidas"_cp1252},
        {[](TestModel& m) { m.curves->displaced.push_back(1); },
         "Número incorreto de parâmetros para definir curvas de permeabilidade relativa"_cp1252},
        {[](TestModel& m) { m.wells[1]->condition = Well::wbcPrescribedFlowRate; },
         "Pelo menos um poço deve possuir condição de pressão prescrita"_cp1252},
        {[](TestModel& m) { std::swap(m.mesh->elements[3].node1, m.mesh->elements[3].node2); },
         "Conectividade de elemento com ordenação dos nós incorreta"_cp1252},
        {[](TestModel& m) { Map(m, Mesh::pPermeabilityXY).clear(); },
         "O tamanho do mapa de permeabilidade não coincide com o número de elementos da malha"_cp1252},
        {[](TestModel& m) { Map(m, Mesh::pPorosity).push_back(0.2); },
         "O tamanho do mapa de porosidade não coincide com o número de elementos da malha"_cp1252},
        {[](TestModel& m) { m.wells.pop_back(); }, "Não existem poços produtores no reservatório"_cp1252},
        {[](TestModel& m) { m.wells.clear(); }, "Não existem poços injetores no reservatório"_cp1252},
        {[](TestModel& m) { m.mesh->elements[0].node3 = 25; }, "Conectividade definida com nós inexistentes"_cp1252},
    };
    // The model is kept for the whole table, so the rows go from the check made last to the one
    // made first. With 4 by 4 squares it has 32 elements and the nodes 0 to 24, which makes 25 the
    // first node that does not exist.
    TestModel model = FiveSpot(4);
    for (const auto& [spoil, refusal] : faults) {
        spoil(model);
        EXPECT_EQ(RefusalOf(model), refusal);
    }
}

TEST(Setup, RefusesWhatWouldCrashOrGiveNaN)
{
    // Some rows rest on numbers of the mesh. Porosity 0 is within range, but element 6, {3, 4, 9},
    // is the only one at corner node 4, which is left without pore volume. A kxy of 2e-13 beside
    // kxx = kyy = 1e-13 gives the eigenvalues 3e-13 and -1e-13. With kxx = kyy = -1 the
    // determinant is +1, so its sign alone would not reveal two negative eigenvalues.
    const Fault faults[] = {
        {[](TestModel& m) { m.mesh.reset(); }, "A malha não foi"_cp1252},
        {[](TestModel& m) { m.curves.reset(); }, "rocha-fluido"},
        {[](TestModel& m) { m.options.reset(); }, "As opções"_cp1252},
        {[](TestModel& m) { m.wells.emplace_back(); }, "Um dos poços"_cp1252},
        {[](TestModel& m) { Map(m, Mesh::pInitialWaterSaturation).clear(); }, "inicial"},
        {[](TestModel& m) { m.mesh->deliversNodes = false; }, "seus nós"_cp1252},
        {[](TestModel& m) { m.mesh->deliversElements = false; }, "seus elementos"},
        {[](TestModel& m) { m.wells[0]->node = 25; }, "inexistente"},
        {[](TestModel& m) { m.wells[0]->node = m.wells[1]->node; }, "Mais de um poço definido no mesmo nó"_cp1252},
        {[](TestModel& m) {
             // Two faults at once: the producer already at node 24 also loses its radius, yet the
             // shared node must be what is reported.
             m.AddWell(Well::tProducer, 24, Well::wbcPrescribedFlowRate, 1e-5), m.wells[1]->radius = 0;
         },
         "mesmo nó"_cp1252},
        {[](TestModel& m) { m.mesh->nodes.emplace_back(), m.wells[0]->node = 25; }, "nenhum elemento"},
        {[](TestModel& m) { m.wells[1]->radius = 0; }, "raio"},
        {[](TestModel& m) { m.wells[0]->value = -1e-4; }, "injetor não pode ser negativa"_cp1252},
        {[](TestModel& m) {
             m.wells[1]->condition = Well::wbcPrescribedFlowRate, m.wells[1]->value = -1e-4;
             // Keeps a prescribed pressure in the model, whose absence is a fault of its own, so
             // that the negative rate is the only one.
             m.AddWell(Well::tProducer, 2, Well::wbcPrescribedPressure, 0);
         },
         "produtor não pode ser negativa"_cp1252},
        {[](TestModel& m) { m.mesh->properties[Mesh::pInitialWaterSaturation][0] = 20; }, "entre 0 e 1"},
        {[](TestModel& m) {
             // Nodes 0, 1 and 2 lie on the bottom edge, at x = 0, 50 and 100, so this triangle is
             // flat.
             m.mesh->elements[0] = {0, 1, 2};
         },
         "sem área"_cp1252},
        {[](TestModel& m) { m.mesh->nodes[7].y = NAN; }, "Coordenada"},
        {[](TestModel& m) { Map(m, Mesh::pPermeabilityYY)[9] = INFINITY; }, "permeabilidade com valor"},
        {[](TestModel& m) { m.wells[1]->value = NAN; }, "poço com valor"_cp1252},
        {[](TestModel& m) { Map(m, Mesh::pInitialWaterSaturation)[0] = NAN; }, "saturação com valor"_cp1252},
        {[](TestModel& m) { m.curves->displaced[1] = NAN; }, "relativa com valor"},
        {[](TestModel& m) { m.options->values[0] = INFINITY; }, "simulação com valor"_cp1252},
        {[](TestModel& m) { m.fluids->oil = 0; }, "viscosidades"},
        {[](TestModel& m) { Map(m, Mesh::pPorosity)[6] = -0.1; }, "porosidade de cada elemento"},
        {[](TestModel& m) { Map(m, Mesh::pPorosity).assign(32, 2); }, "porosidade de cada elemento"},
        {[](TestModel& m) { Map(m, Mesh::pPorosity)[6] = 0; }, "volume poroso"},
        {[](TestModel& m) { Map(m, Mesh::pPermeabilityXY)[9] = 2e-13; }, "autovalor"},
        {[](TestModel& m) { Map(m, Mesh::pPermeabilityXX)[9] = Map(m, Mesh::pPermeabilityYY)[9] = -1; }, "autovalor"},
        {[](TestModel& m) { m.curves->maximum = 0.2; }, "máxima"_cp1252},
        {[](TestModel& m) { m.curves->type = {}; }, "Tipo de curva"},
        {[](TestModel& m) { m.curves->type = RockFluidProperties::rptChierici; }, "incorreto"},
        {[](TestModel& m) { m.curves->type = RockFluidProperties::rptPiston; }, "incorreto"},
        {[](TestModel& m) { m.options->type = {}; }, "Tipo de grandeza"},
        {[](TestModel& m) { BuildWall(m, 4, 1); }, "Cada região"_cp1252},
        {[](TestModel& m) { Map(m, Mesh::pPermeabilityYY).assign(32, 0); }, "sem permeabilidade"},
        {[](TestModel& m) { BuildWall(m, 4, 3), m.AddWell(Well::tProducer, 2, Well::wbcPrescribedPressure, 0); },
         "sem permeabilidade"},
    };
    // The wall in column 1 cuts the injector off from the only prescribed pressure. The one in
    // column 3 encloses the producer of node 24 in impermeable rock, while the extra producer at
    // node 2 gives the injector's side a pressure.
    for (const auto& [spoil, refusal] : faults) {
        TestModel model = FiveSpot(4);
        spoil(model);
        EXPECT_THAT(RefusalOf(model), HasSubstr(refusal));
    }
}

// Sets both lists to three parameters: terminal point, coefficient and exponent. The two of the
// default Corey curves would be refused as a wrong count.
void UseChierici(TestModel& model)
{
    model.curves->type = RockFluidProperties::rptChierici;
    model.curves->injected = model.curves->displaced = {1, 0.8, 1.2};
}

void UsePiston(TestModel& model, double exponent)
{
    model.curves->type = RockFluidProperties::rptPiston;
    model.curves->injected = {exponent};
}

std::string NotPositive(const std::string& parameter, const std::string& phase)
{
    return parameter + " da curva de permeabilidade relativa da fase " + phase + " deve ser positivo";
}

TEST(Setup, RefusesSaturationsOutsideAFractionAndCurvesThatCannotRiseFromZero)
{
    const std::string range = "As saturações mínima e máxima devem estar entre 0 e 1"_cp1252;
    const Fault faults[] = {
        {[](TestModel& m) { m.curves->maximum = 1.2; }, range},
        {[](TestModel& m) { m.curves->minimum = -0.1; }, range},
        {[](TestModel& m) { m.curves->minimum = -1e300, m.curves->maximum = 1e300; }, range},
        {[](TestModel& m) { m.curves->injected[0] = 0; }, NotPositive("O ponto terminal", "injetada")},
        {[](TestModel& m) { m.curves->displaced[0] = -1; }, NotPositive("O ponto terminal", "deslocada")},
        {[](TestModel& m) { m.curves->injected[1] = -2; }, NotPositive("O expoente", "injetada")},
        {[](TestModel& m) { m.curves->displaced[1] = 0; }, NotPositive("O expoente", "deslocada")},
        {[](TestModel& m) { UseChierici(m), m.curves->displaced[0] = 0; },
         NotPositive("O ponto terminal", "deslocada")},
        {[](TestModel& m) { UseChierici(m), m.curves->injected[1] = 0; }, NotPositive("O coeficiente", "injetada")},
        {[](TestModel& m) { UseChierici(m), m.curves->injected[1] = -1; }, NotPositive("O coeficiente", "injetada")},
        {[](TestModel& m) { UseChierici(m), m.curves->displaced[2] = 0; }, NotPositive("O expoente", "deslocada")},
        {[](TestModel& m) { UsePiston(m, 0); }, NotPositive("O expoente", "injetada")},
        {[](TestModel& m) { UsePiston(m, -1.5); }, NotPositive("O expoente", "injetada")},
    };
    for (const auto& [spoil, refusal] : faults) {
        TestModel model = FiveSpot(4);
        spoil(model);
        EXPECT_EQ(RefusalOf(model), refusal);
    }

    // A piston's curves take one parameter; the displaced list goes unread.
    TestModel model = FiveSpot(4);
    UsePiston(model, 2);
    // For Corey curves, a single value would be a wrong count and -1 a refused terminal point;
    // here neither may stop the run.
    model.curves->displaced = {-1};
    Simulation(model).Complete();
}

TEST(Setup, ThatThrowsLeavesNothingToRun)
{
    const TestModel model = FiveSpot(4);
    Simulation simulation(model);
    simulation.Complete();
    // The const model still shares its options with the simulator, so emptying them makes
    // GetOption throw during the next check.
    model.options->values.clear();
    std::string message;
    EXPECT_THROW(simulation.simulator.CheckSetup(message), std::out_of_range);

    simulation.messages.clear();
    // The setup accepted before the throw must no longer count, although it has already carried a
    // complete run.
    EXPECT_FALSE(simulation.simulator.Execute());
    EXPECT_THAT(simulation.messages,
                ElementsAre("Execução abortada: Setup físico não consistente ou não foi checado!!!"_cp1252));
    EXPECT_THAT(model.mesh->GetReportTimes(), SizeIs(1));
}

TEST(Setup, ListsNeighboursInTheOrderInWhichTheyAreMet)
{
    // Node 3 occurs only in {2, 1, 3}, so its items 11 to 13 keep that order, itself included.
    // Nodes 1 and 2 share both triangles but list each other once. Node 4 is in no triangle, and
    // its list is empty, from 14 to 14.
    const IndexLists neighbours = BuildNeighbourLists(std::vector<Triangle>{{0, 1, 2}, {2, 1, 3}}, 5);
    EXPECT_THAT(neighbours.starts, ElementsAre(0, 3, 7, 11, 14, 14));
    EXPECT_THAT(neighbours.items, ElementsAre(0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3, 2, 1, 3));
}

} // namespace
} // namespace pelsor::testing
