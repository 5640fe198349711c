#pragma once

#include "pelsor/Simulator.hpp"
#include "simulator/engine/EbVFMEngine.hpp"
#include "simulator/output/MeshWriter.hpp"

namespace pelsor {

/// The simulator of this plug-in. A status callback may replace itself or any model object without affecting the run
/// under way; if it calls `Execute` or `CheckSetup`, they return false and change nothing. An `Execute` whose mesh
/// another run is filling, on this thread or another, changes nothing either: it reports why and returns false. A run
/// holds its mesh from before its first report until after its final one.
class EbVFMSimulator final : public Simulator, private EngineOwner {
public:
    bool Execute() override;
    bool CheckSetup(std::string& message) override;

    const EbVFMEngine& Engine() const { return m_engine; }

private:
    struct Ending {
        bool succeeded;
        std::string message;
    };

    Ending RunEngine(const boost::shared_ptr<Mesh>& mesh);
    /// Makes the final report, and returns whether the run succeeded.
    bool Report(Ending ending);
    ResultWriter& Results() override { return *m_results; }
    void ReportProgress(std::string message, float percent) override { NotifyStatus(std::move(message), percent); }

    EbVFMEngine m_engine;
    bool m_setupSucceeded = false;
    bool m_isBusy = false;
    std::optional<MeshWriter> m_results; ///< Its mesh is only valid during a run.
};

} // namespace pelsor
