/*
 * Runs small five-spot models and checks what a caller sees: the messages and progress sent to the
 * status callback, the results left in the mesh, and the return value or exception that ends a
 * run. A Simulation hands a model to its simulator and records the callbacks; several tests take
 * that recorder and call it from a callback of their own. The later tests let callbacks throw,
 * re-enter the simulator or block, to check that a mesh serves one run at a time and is released
 * when that run ends.
 */
#include "simulator/model/ImportModel.hpp"
#include "tests/Failures.hpp"
#include "tests/simulator/InScratchDirectory.hpp"
#include "tests/simulator/Simulation.hpp"

#include <boost/weak_ptr.hpp>

#include <latch>
#include <thread>

namespace pelsor::testing {
namespace {

using namespace ::testing;

TEST(Run, ReportsEachStepAndPassesTheFinalTime)
{
    const TestModel model = FiveSpot(4);
    model.options->type = SimulationOptions::qtTime;
    model.options->values = {1e7, 4e6, 0};
    Simulation simulation(model);
    simulation.Complete();

    const std::vector<double>& steps = model.mesh->GetWellReportTimes();
    // One message at the start, one for each step and one at the end. The third option of 0 makes
    // every step a well report, so the well report times list all the steps.
    ASSERT_THAT(simulation.messages, SizeIs(steps.size() + 2));
    EXPECT_EQ(simulation.messages.front(), "Inicializando...");
    EXPECT_THAT(simulation.messages[1], MatchesRegex("Avan.o\nTempo: 4\\.[0-9]{3} \\(dias\\)\\.\nVPI:   0\\.005"));
    EXPECT_EQ(simulation.progress.front(), 0);
    // Progress is the percentage of the final time: 100 * t / 1e7 = t / 1e5. The last step isn't
    // shortened to meet 1e7, so this value lies a little above 100 before the final report gives
    // exactly 100.
    EXPECT_FLOAT_EQ(simulation.progress[steps.size()], steps.back() / 1e5);
    EXPECT_EQ(simulation.progress.back(), 100);
    EXPECT_LT(steps[steps.size() - 2], 1e7);
    EXPECT_GT(steps.back(), 1e7);
    // Reports are due every 4e6, and each falls on the first step at or after its due time. The
    // third, at 1.2e7, is beyond the end of the run.
    EXPECT_THAT(model.mesh->GetReportTimes(),
                ElementsAre(*std::ranges::lower_bound(steps, 4e6), *std::ranges::lower_bound(steps, 8e6)));
}

TEST(Run, LabelsItsResultsInCodePage1252)
{
    const TestModel model = FiveSpot(2);
    Simulation(model).Complete();
    // Spelling out the bytes checks the encoding itself. The comparison below relies on _cp1252
    // and couldn't tell if that conversion were wrong in the same way as the labels.
    EXPECT_THAT(model.mesh->labels, StartsWith("node|Satura\xE7\xE3o|"));
    EXPECT_EQ(model.mesh->labels, R"(node|Saturação|fraction|<frac>
node|Pressão|pressure|Pa
element|Velocidade Água X|velocity|m/s
element|Velocidade Água Y|velocity|m/s
element|Velocidade Óleo X|velocity|m/s
element|Velocidade Óleo Y|velocity|m/s
well 8|Corte de Água|fraction|<frac>
well 8|Produção Acumulada de Óleo|volume|m3
well 8|Pressão no Poço|pressure|Pa
well 8|Vazão de Água|volume flow rate|m3/s
well 8|Vazão de Óleo|volume flow rate|m3/s
well 8|Vazão Total|volume flow rate|m3/s
well 8|Estado do Poço (aberto/fechado)|bool|-
well 0|Injeção Acumulada de Água|volume|m3
well 0|Pressão no Poço|pressure|Pa
well 0|Vazão de Água|volume flow rate|m3/s
well 0|Estado do Poço (aberto/fechado)|bool|-
)"_cp1252);
}

TEST(Run, AbortsWithTheReasonWhenItCannotGoOn)
{
    const std::string unreachable = "O passo de tempo é pequeno demais para chegar ao valor final"_cp1252;
    // Each entry pairs a change to a sound model with the start of the reason that the run must
    // then give. The lambdas capture nothing, which is what lets them convert to plain function
    // pointers.
    const std::pair<void (*)(TestModel&), std::string> faults[] = {
        {[](TestModel& m) { m.wells[0]->value = 1e300; }, "A pressão não é finita"_cp1252},
        {[](TestModel& m) { m.fluids->water = 1e306; }, "A pressão de um poço não é finita"_cp1252},
        {[](TestModel& m) { m.fluids->oil = 1e-310; }, "A mobilidade não é finita"_cp1252},
        {[](TestModel& m) {
             // Pore volumes so large that the time to flush them overflows.
             for (Mesh::TNode& node : m.mesh->nodes)
                 node = {node.x * 1e152, node.y * 1e152};
         },
         "O passo de tempo não"_cp1252},
        {[](TestModel& m) {
             m.curves->injected = {1, 0.5};
         },
         "O passo de tempo é pequeno demais para avançar o tempo"_cp1252},
        {[](TestModel& m) { m.curves->maximum = 0.2 + 1e-15; }, unreachable},
        {[](TestModel& m) {
             // The water's curve jumps from 0 to 1 at the middle of the range.
             m.curves->type = RockFluidProperties::rptChierici;
             m.curves->injected = m.curves->displaced = {1, 0.8, 1e300};
         },
         unreachable},
        {[](TestModel& m) { m.options->values[0] = 1e30; }, unreachable},
        {[](TestModel& m) { m.wells[0]->value = 0, m.wells[1]->value = 0; }, "Nenhum poço injetor"_cp1252},
        {[](TestModel& m) { m.wells[0]->condition = Well::wbcPrescribedPressure; }, "Nenhum poço injetor"_cp1252},
        {[](TestModel& m) { m.AddWell(Well::tProducer, 4, Well::wbcPrescribedFlowRate, 2e-4); }, "Restam"},
        {[](TestModel& m) {
             // Hardly anything seeps through rock far tighter than the rest, which rounding leaves out of balance.
             m.wells[0]->condition = Well::wbcPrescribedPressure;
             m.wells[0]->value = 1e8, m.wells[1]->value = 0;
             // The wall has to be built before the loop, which finds its cells by their zero
             // permeability and raises them to 1e-23, so that they conduct a trace instead of
             // nothing.
             BuildWall(m, 4, 2);
             for (const auto map : {Mesh::pPermeabilityXX, Mesh::pPermeabilityYY})
                 for (double& k : m.mesh->properties[map])
                     k = k == 0 ? 1e-23 : k;
         },
         "A solução da pressão não convergiu"_cp1252},
        {[](TestModel& m) { m.mesh->properties[Mesh::pPorosity][6] = 1e-320; }, "A saturação não é finita"_cp1252},
    };
    for (const auto& [spoil, reason] : faults) {
        // The changes reach through the model's pointers, so every fault gets a model built afresh
        // and can't affect the next.
        TestModel model = FiveSpot(4);
        spoil(model);
        Simulation simulation(model);
        EXPECT_FALSE(simulation.simulator.Execute());
        EXPECT_THAT(simulation.messages.back(), StartsWith("Execução abortada. Erro: "_cp1252 + reason));
        // An aborted run also ends its progress at 100.
        EXPECT_EQ(simulation.progress.back(), 100);
    }
}

// The engine writes files when it has no owner, so this suite needs the scratch directory that the
// other tests here do without.
class RunWithoutOwner : public InScratchDirectory {};

TEST_F(RunWithoutOwner, EndsWhenASaturationLeavesItsRange)
{
    const TestModel model = FiveSpot(4);
    EbVFMSimulator simulator;
    model.HandTo(simulator);
    ModelInput input = ImportModel(simulator);
    EbVFMEngine engine;
    std::string message;
    ASSERT_TRUE(engine.Setup(input.simulation, input.mesh, "", message, nullptr));
    // This run has to succeed, as an exception here would fail the test. It shows that the failure
    // below comes from the factor alone, and that an engine can be set up again after a run.
    engine.Run();

    // Explicit steps four times as long as the stable one overshoot; the front end can't ask for them.
    input.simulation.stableStep.factor = 4;
    ASSERT_TRUE(engine.Setup(input.simulation, input.mesh, "", message, nullptr));
    EXPECT_FAILURE(std::runtime_error, engine.Run(),
                   "A saturação saiu do intervalo entre as saturações mínima e máxima"_cp1252);
}

TEST(Run, NeedsAMeshForItsResults)
{
    Simulation simulation(FiveSpot(2));
    // Taking the mesh away doesn't undo the set-up check that the simulation has passed, so the
    // run gets beyond that check and reports the missing mesh instead.
    simulation.simulator.SetMesh({});
    EXPECT_FALSE(simulation.simulator.Execute());
    EXPECT_THAT(simulation.messages.back(), HasSubstr("Erro: Não há malha"_cp1252));
}

TEST(Run, EndsWhenTheCallbackThrows)
{
    Simulation simulation(FiveSpot(2));
    const auto record = simulation.simulator.GetStatusCallback();
    const auto throwAt = [&](std::string start, auto error) {
        // The simulator keeps this callback after throwAt() has returned, so it copies `start` and
        // `error` instead of referring to them. It records before it throws, which leaves the
        // abort message as the last one.
        simulation.simulator.RegisterStatusCallback([=](std::string message, float percent) {
            record(message, percent);
            if (message.starts_with(start))
                throw error;
        });
        return simulation.simulator.Execute();
    };
    // Execute() turns what is thrown during a step into a final message and returns false, with
    // the text of a std::exception but a general message for any other type. What is thrown at the
    // first or the final report reaches its caller instead.
    EXPECT_FALSE(throwAt("Avan", std::logic_error("stop")));
    EXPECT_EQ(simulation.messages.back(), "Execução abortada. Erro: stop"_cp1252);
    EXPECT_FALSE(throwAt("Avan", 1));
    EXPECT_EQ(simulation.messages.back(), "Execução abortada. Erro não esperado!!!"_cp1252);
    EXPECT_THROW(throwAt("Inicializando", 1), int);
    EXPECT_THROW(throwAt("Concluido", 1), int);

    // After four runs cut short by exceptions, the same simulator must still be able to complete
    // one.
    simulation.simulator.RegisterStatusCallback(record);
    simulation.Complete();
}

TEST(Run, SurvivesACallbackThatReplacesEverythingAndCallsBack)
{
    Simulation simulation(FiveSpot(2));
    EbVFMSimulator& simulator = simulation.simulator;
    const boost::weak_ptr<Mesh> firstMesh = simulator.GetMesh();
    const TestModel other = FiveSpot(3);
    std::size_t reportCount = 0;
    // The callback replaces itself while it runs and then still uses its own string, so the
    // simulator must keep the callable alive until the call returns. At 100 characters the string
    // is on the heap, where a use after destruction is easier to detect.
    simulator.RegisterStatusCallback([&, message = std::string(100, ' ')](std::string, float) mutable {
        simulator.RegisterStatusCallback([&](std::string, float) {
            // The simulator holds the other model's mesh by now, so the lock succeeds only while
            // the run itself keeps the first mesh alive. The weak pointer adds no owner, which
            // lets the test see the mesh expire after the run.
            if (const auto mesh = firstMesh.lock())
                reportCount = mesh->GetReportTimes().size();
        });
        other.HandTo(simulator);
        EXPECT_FALSE(simulator.Execute());
        EXPECT_FALSE(simulator.CheckSetup(message));
    });
    EXPECT_TRUE(simulator.Execute());
    EXPECT_EQ(reportCount, 1);
    EXPECT_TRUE(firstMesh.expired());
    // The run went on filling the mesh it had started with, and the nested Execute() filled
    // nothing.
    EXPECT_THAT(other.mesh->fields, IsEmpty());
}

TEST(Run, RefusesAMeshThatARunOnAnotherThreadFills)
{
    const auto tenReports = [] {
        TestModel model = FiveSpot(4);
        model.options->values = {0.5, 0.05, 0.05};
        return model;
    };
    const TestModel alone = tenReports(), shared = tenReports();
    Simulation(alone).Complete();

    Simulation first(shared), second(shared);
    std::latch started(1), refused(1);
    const auto record = first.simulator.GetStatusCallback();
    first.simulator.RegisterStatusCallback([&](std::string message, float percent) {
        record(message, percent);
        // The second message is that of the first step, so the first run stops here, in possession
        // of the mesh, until the other attempts are over. Testing for equality makes it wait just
        // once.
        if (first.messages.size() == 2) {
            started.count_down();
            refused.wait();
        }
    });
    bool firstSucceeded = false;
    std::thread worker([&] { firstSucceeded = first.simulator.Execute(); });
    started.wait();
    const bool secondSucceeded = second.simulator.Execute();
    EbVFMSimulator unchecked; // lacking a set-up outranks finding the mesh busy
    shared.HandTo(unchecked);
    std::string uncheckedEnding;
    unchecked.RegisterStatusCallback([&](std::string message, float) { uncheckedEnding = message; });
    EXPECT_FALSE(unchecked.Execute());
    // This must follow both refused attempts, and nothing above it may leave the test early: the
    // worker would wait for ever, and destroying a thread that hasn't been joined ends the
    // process. Hence no ASSERT between its start and the join.
    refused.count_down();
    worker.join();

    EXPECT_TRUE(firstSucceeded);
    EXPECT_FALSE(secondSucceeded);
    EXPECT_THAT(second.messages,
                ElementsAre("Execução abortada: A malha já está sendo preenchida por outra execução"_cp1252));
    EXPECT_EQ(uncheckedEnding, "Execução abortada: Setup físico não consistente ou não foi checado!!!"_cp1252);
    // Reports every 0.05 up to 0.5 make 0.5 / 0.05 = 10.
    EXPECT_THAT(shared.mesh->GetReportTimes(), SizeIs(10));
    EXPECT_EQ(shared.mesh->GetReportTimes(), alone.mesh->GetReportTimes());
    EXPECT_EQ(shared.mesh->fields, alone.mesh->fields);
    EXPECT_EQ(shared.mesh->wellSeries, alone.mesh->wellSeries);

    // The simulator that was refused can run once the mesh is free. Its results replace those of
    // the first run; had they been appended, the fields would no longer equal those of the run
    // alone.
    second.Complete();
    EXPECT_EQ(shared.mesh->fields, alone.mesh->fields);
}

TEST(Run, HoldsItsMeshUntilItHasReportedTheEnd)
{
    const TestModel shared = FiveSpot(2);
    Simulation first(shared), second(shared);
    const auto record = first.simulator.GetStatusCallback();
    // Starts as true so that the test also fails if the attempt in the callback is never made.
    bool secondSucceeded = true;
    first.simulator.RegisterStatusCallback([&](std::string message, float percent) {
        record(message, percent);
        if (message == "Concluido.")
            std::thread([&] { secondSucceeded = second.simulator.Execute(); }).join();
    });
    EXPECT_TRUE(first.simulator.Execute());
    EXPECT_EQ(first.messages.back(), "Concluido.");
    EXPECT_FALSE(secondSucceeded);
    EXPECT_THAT(second.messages,
                ElementsAre("Execução abortada: A malha já está sendo preenchida por outra execução"_cp1252));

    // A callback that throws at the final report leaves the mesh free all the same.
    first.simulator.RegisterStatusCallback([](std::string message, float) {
        if (message == "Concluido.")
            throw std::logic_error("stop");
    });
    EXPECT_THROW(first.simulator.Execute(), std::logic_error);
    second.Complete();
    // Three runs have filled this mesh, yet it holds the single report of the last one.
    EXPECT_THAT(shared.mesh->GetReportTimes(), SizeIs(1));
}

TEST(Run, GivesRunsOnTwoThreadsTheResultsOfEachAlone)
{
    const auto model = [](unsigned int n) {
        TestModel result = FiveSpot(n);
        result.options->values = {0.3, 0.1, 0.1};
        return result;
    };
    const TestModel alone[] = {model(4), model(6)}, together[] = {model(4), model(6)};
    for (const TestModel& each : alone)
        Simulation(each).Complete();

    // Both threads wait here with their simulators loaded, so that neither run is over before the
    // other begins. Without the latch they might run one after the other and prove nothing about
    // sharing.
    std::latch start(2);
    bool succeeded[2] = {};
    const auto run = [&](int i) {
        EbVFMSimulator simulator;
        together[i].HandTo(simulator);
        std::string message;
        start.arrive_and_wait();
        // Each thread writes its own element, which needs no lock, and the elements are read only
        // after the join.
        succeeded[i] = simulator.CheckSetup(message) && simulator.Execute();
    };
    std::thread worker(run, 0);
    run(1);
    worker.join();

    EXPECT_THAT(succeeded, Each(true));
    for (int i = 0; i < 2; ++i) {
        // The comparison is exact, so even a difference in the last digit, as from state shared
        // between the runs, would fail it.
        EXPECT_EQ(together[i].mesh->fields, alone[i].mesh->fields);
        EXPECT_EQ(together[i].mesh->wellSeries, alone[i].mesh->wellSeries);
    }
}

} // namespace
} // namespace pelsor::testing
