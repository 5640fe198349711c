#include "simulator/EbVFMSimulator.hpp"

#include "simulator/model/ImportModel.hpp"
#include "simulator/output/MeshClaim.hpp"
#include "simulator/support/CodePage1252.hpp"

#include <cxxabi.h>

#include <stdexcept>
#include <utility>

namespace pelsor {

namespace {

/// Holds a flag up until the end of a block.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RaisedFlag() { m_flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& m_flag;
};

} // namespace

bool EbVFMSimulator::CheckSetup(std::string& message)
{
    if (m_isBusy) {
        message = "O setup não pode ser checado durante uma execução"_cp1252;
        return false;
    }
    const RaisedFlag busy(m_isBusy);
    m_setupSucceeded = false;
    const ModelInput model = ImportModel(*this);
    message = "Setup Ok.";
    m_setupSucceeded = m_engine.Setup(model.simulation, model.mesh, "", message, this);
    return m_setupSucceeded;
}

bool EbVFMSimulator::Execute()
{
    // A report of this refusal would only bring the callback here again.
    if (m_isBusy)
        return false;
    const RaisedFlag busy(m_isBusy);

    if (!m_setupSucceeded)
        return Report({false, "Execução abortada: Setup físico não consistente ou não foi checado!!!"_cp1252});

    // The claim lasts until the run has said how it ended, so that no other run clears the mesh before.
    const boost::shared_ptr<Mesh> mesh = GetMesh();
    const MeshClaim claim(mesh.get());
    if (claim.Refused())
        return Report({false, "Execução abortada: A malha já está sendo preenchida por outra execução"_cp1252});
    NotifyStatus("Inicializando...", 0);
    return Report(RunEngine(mesh));
}

bool EbVFMSimulator::Report(Ending ending)
{
    NotifyStatus(std::move(ending.message), 100);
    return ending.succeeded;
}

EbVFMSimulator::Ending EbVFMSimulator::RunEngine(const boost::shared_ptr<Mesh>& mesh)
{
    try {
        if (!mesh)
            throw std::runtime_error("Não há malha para receber os resultados"_cp1252);
        mesh->ClearSolutions();
        m_results.emplace(*mesh);
        m_engine.Run();
        return {true, "Concluido."};
    } catch (const abi::__forced_unwind&) {
        throw; // ends the thread
    } catch (const std::exception& error) {
        return {false, "Execução abortada. Erro: "_cp1252 + error.what()};
    } catch (...) {
        return {false, "Execução abortada. Erro não esperado!!!"_cp1252};
    }
}

} // namespace pelsor
