#pragma once

#include "pelsor/FluidProperties.hpp"
#include "pelsor/InitialConditions.hpp"
#include "pelsor/Mesh.hpp"
#include "pelsor/RockFluidProperties.hpp"
#include "pelsor/SimulationOptions.hpp"
#include "pelsor/Well.hpp"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <string>
#include <utility>
#include <vector>

namespace pelsor {

/// What a simulator plug-in implements. The front end and the plug-in both compile the inline functions, so the order
/// and types of the members and of the virtual functions must not change. Messages are in code page 1252.
class Simulator {
public:
    /// Receives a message and the progress in percent. The last step of a run may report more than 100.
    using StatusCallback = boost::function<void(std::string, float)>;

    virtual ~Simulator() = default;

    virtual std::string GetVersion() { return "1.0"; }

    /// Runs the model that `CheckSetup` last accepted and writes the results into the mesh. The last status report says
    /// how the run ended.
    virtual bool Execute() = 0;

    /// Takes in the model as it is now. When it can't be run, returns false with the reason in `message`.
    virtual bool CheckSetup(std::string& message) = 0;

    void RegisterStatusCallback(StatusCallback callback) { m_statusCallback.swap(callback); }
    StatusCallback GetStatusCallback() const { return m_statusCallback; }

    /// Calls the status callback, if there is one. It may replace itself meanwhile, since a copy is called.
    void NotifyStatus(std::string message, float progress) const
    {
        if (const StatusCallback callback = GetStatusCallback())
            callback(std::move(message), progress);
    }

    void SetMesh(boost::shared_ptr<Mesh> mesh) { m_mesh.swap(mesh); }
    boost::shared_ptr<Mesh> GetMesh() const { return m_mesh; }

    void SetWells(std::vector<boost::shared_ptr<Well>> wells) { m_wells.swap(wells); }
    const std::vector<boost::shared_ptr<Well>>& GetWells() const { return m_wells; }

    void SetReferencePressureNodeID(unsigned int node) { m_referencePressureNodeID = node; }
    unsigned int GetReferencePressureNodeID() const { return m_referencePressureNodeID; }

    void SetFluidProperties(boost::shared_ptr<FluidProperties> properties) { m_fluidProperties.swap(properties); }
    boost::shared_ptr<FluidProperties> GetFluidProperties() const { return m_fluidProperties; }

    void SetRockFluidProperties(boost::shared_ptr<RockFluidProperties> properties)
    {
        m_rockFluidProperties.swap(properties);
    }
    boost::shared_ptr<RockFluidProperties> GetRockFluidProperties() const { return m_rockFluidProperties; }

    void SetInitialConditions(boost::shared_ptr<InitialConditions> conditions) { m_initialConditions.swap(conditions); }
    boost::shared_ptr<InitialConditions> GetInitialConditions() const { return m_initialConditions; }

    void SetSimulationOptions(boost::shared_ptr<SimulationOptions> options) { m_simulationOptions.swap(options); }
    boost::shared_ptr<SimulationOptions> GetSimulationOptions() const { return m_simulationOptions; }

private:
    // The setters swap, so that an old object's destructor, which may run a script's code, finds the new one in place.
    StatusCallback m_statusCallback;
    boost::shared_ptr<Mesh> m_mesh;
    std::vector<boost::shared_ptr<Well>> m_wells;
    unsigned int m_referencePressureNodeID = 0;
    boost::shared_ptr<FluidProperties> m_fluidProperties;
    boost::shared_ptr<RockFluidProperties> m_rockFluidProperties;
    boost::shared_ptr<InitialConditions> m_initialConditions;
    boost::shared_ptr<SimulationOptions> m_simulationOptions;
};

} // namespace pelsor

/// The two functions that a plug-in exports.
extern "C" {

/// A new simulator, or null. The caller gives it back to `DestroySimulator` of the same library.
pelsor::Simulator* CreateSimulator();

/// Does nothing for null.
void DestroySimulator(pelsor::Simulator* simulator);
}
