/*
 * Gives tests a simulator that is ready to run and the names of quantities in code page 1252.
 * Constructing a Simulation hands over the model, starts recording status reports and expects the
 * setup to pass; Complete then runs it and expects silence and a final success message.
 */
#pragma once

#include "simulator/EbVFMSimulator.hpp"
#include "simulator/support/CodePage1252.hpp"
#include "tests/simulator/TestModel.hpp"

#include <gmock/gmock.h>

namespace pelsor::testing {

inline const std::string saturationName = "Saturação"_cp1252;
inline const std::string pressureName = "Pressão"_cp1252;
inline const std::string oilProducedName = "Produção Acumulada de Óleo"_cp1252;
inline const std::string wellPressureName = "Pressão no Poço"_cp1252;
inline const std::string totalRateName = "Vazão Total"_cp1252;
inline const std::string wellStateName = "Estado do Poço (aberto/fechado)"_cp1252;

/// A simulator that has accepted a model, with a record of its status reports.
struct Simulation {
    explicit Simulation(const TestModel& model)
    {
        model.HandTo(simulator);
        // The callback holds the address of this object, so a copy's simulator would still report
        // to the original.
        simulator.RegisterStatusCallback([this](std::string message, float percent) {
            messages.push_back(message);
            progress.push_back(percent);
        });
        std::string message;
        EXPECT_TRUE(simulator.CheckSetup(message));
        EXPECT_EQ(message, "Setup Ok.");
    }

    /// Expects a run to succeed, with nothing printed.
    void Complete()
    {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const bool succeeded = simulator.Execute();
        EXPECT_EQ(::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(succeeded);
        EXPECT_EQ(messages.back(), "Concluido.");
    }

    EbVFMSimulator simulator;
    // Each report adds one entry here and one to `progress`, so equal indices belong together
    // until a test clears just one of them.
    std::vector<std::string> messages;
    std::vector<float> progress;
};

} // namespace pelsor::testing
