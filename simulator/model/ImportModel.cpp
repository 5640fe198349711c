/*
 * Copies what the simulator's objects hold into a plain `ModelInput`, which the setup checks then
 * judge. A part that is absent doesn't stop the import: its fields keep their initial values and
 * the reason is noted in `importFailure`, which `CheckImport` turns into a refusal. The order of
 * the steps in `ImportModel` matters, because only the first reason is kept.
 */
#include "simulator/model/ImportModel.hpp"

#include "simulator/support/CodePage1252.hpp"

#include <limits>

namespace pelsor {

namespace {

// Later failures are dropped, so the message names the earliest one in the order of import.
void NoteFailure(ModelInput& model, std::string refusal)
{
    if (model.simulation.importFailure.empty())
        model.simulation.importFailure = std::move(refusal);
}

void ImportNodes(const Mesh& mesh, ModelInput& model)
{
    // A made-up position could turn an element over, which would be refused for the wrong reason.
    constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
    // Each node has its place from the start, so one that the mesh doesn't give leaves the indices
    // of the others as they are, and the elements still refer to the right nodes.
    model.mesh.nodes.assign(mesh.GetNumberOfNodes(), {unknown, unknown});
    for (unsigned int i = 0; i < model.mesh.nodes.size(); ++i) {
        if (Mesh::TNode node; mesh.GetNode(i, node))
            model.mesh.nodes[i] = {node.x, node.y};
        else
            NoteFailure(model, "A malha não forneceu um de seus nós"_cp1252);
    }
}

void ImportElements(Mesh& mesh, ModelInput& model)
{
    // An element that can't be read keeps its place too, so the ones after it stay in line with
    // their values in the rock maps.
    model.mesh.elements.resize(mesh.GetNumberOfElements());
    for (unsigned int i = 0; i < model.mesh.elements.size(); ++i) {
        if (Mesh::TElement element; mesh.GetElement(i, element))
            model.mesh.elements[i] = {element.node1, element.node2, element.node3};
        else
            NoteFailure(model, "A malha não forneceu um de seus elementos como triângulo"_cp1252);
    }
}

void ImportWell(const Well& well, MeshInput& mesh)
{
    // A well of any type other than `tInjector` goes to the producers.
    WellInput& input = (well.GetType() == Well::tInjector ? mesh.injectors : mesh.producers).emplace_back();
    input.node = well.GetNode();
    input.radius = well.GetRadius();
    input.condition = well.GetCondition();
    // The condition must be set before this test. Only the quantity that it prescribes is read, so
    // whatever the well holds for the other can't get the model refused.
    if (input.HasPrescribedPressure())
        input.pressure = well.GetPressure();
    else
        input.flowRate = well.GetFlowRate();
}

// The maps are taken at whatever length the mesh gives; `CheckCounts` compares them with the
// number of elements.
void ImportRock(const Mesh& mesh, RockInput& rock)
{
    rock.porosity = mesh.GetProperty(Mesh::pPorosity);
    rock.permeabilityXX = mesh.GetProperty(Mesh::pPermeabilityXX);
    rock.permeabilityXY = mesh.GetProperty(Mesh::pPermeabilityXY);
    rock.permeabilityYY = mesh.GetProperty(Mesh::pPermeabilityYY);
}

void ImportViscosities(const FluidProperties& properties, FluidInput& fluids)
{
    fluids.waterViscosity = properties.GetProperty(FluidProperties::pWaterViscosity);
    fluids.oilViscosity = properties.GetProperty(FluidProperties::pOilViscosity);
}

// The parameter lists are copied whatever their length, since how many are needed depends on the
// curve type; `CheckCurveParameters` decides that.
void ImportCurves(const RockFluidProperties& properties, FluidInput& fluids)
{
    fluids.saturationRange = {properties.GetProperty(RockFluidProperties::pMinSaturation),
                              properties.GetProperty(RockFluidProperties::pMaxSaturation)};
    fluids.curveType = properties.GetRelativePermeabilityType();
    fluids.injectedParameters = properties.GetInjectedRelativePermeabilityParameters();
    fluids.displacedParameters = properties.GetDisplacedRelativePermeabilityParameters();
}

void ImportInitialSaturation(const Mesh& mesh, ModelInput& model)
{
    // The run starts from a single saturation, the first value of the map: {0.2, 0.3} gives 0.2.
    if (const std::vector<double> values = mesh.GetProperty(Mesh::pInitialWaterSaturation); !values.empty())
        model.simulation.initialWaterSaturation = values.front();
    else
        NoteFailure(model, "A saturação inicial de água não foi definida"_cp1252);
}

Schedule ImportSchedule(const SimulationOptions& options)
{
    // The values fill the fields of `Schedule` by position, and the last three are all numbers, so
    // a swap would still compile. The final value is in the unit of the quantity type, seconds or
    // pore volumes, despite the name of its option.
    return {options.GetQuantityType(), options.GetOption(SimulationOptions::oFinalTime),
            options.GetOption(SimulationOptions::oSavingIntervalGridFunctions),
            options.GetOption(SimulationOptions::oSavingIntervalWells)};
}

} // namespace

ModelInput ImportModel(const Simulator& simulator)
{
    ModelInput model;
    // Notes the refusal when the object is null and tells the caller whether it may be
    // dereferenced.
    const auto isSet = [&](const auto& object, std::string refusal) {
        if (!object)
            NoteFailure(model, std::move(refusal));
        return static_cast<bool>(object);
    };

    const auto mesh = simulator.GetMesh();
    if (isSet(mesh, "A malha não foi definida"_cp1252)) {
        ImportNodes(*mesh, model);
        ImportElements(*mesh, model);
    }
    // The loop runs over a copy of the list, so it doesn't depend on the simulator's own list
    // staying unchanged.
    for (const auto& well : std::vector(simulator.GetWells()))
        if (isSet(well, "Um dos poços não foi definido"_cp1252))
            ImportWell(*well, model.mesh);
    // Tested without `isSet`, since the absence of a mesh has been noted above.
    if (mesh)
        ImportRock(*mesh, model.simulation.rock);
    if (const auto fluids = simulator.GetFluidProperties();
        isSet(fluids, "As propriedades dos fluidos não foram definidas"_cp1252))
        ImportViscosities(*fluids, model.simulation.fluids);
    if (const auto curves = simulator.GetRockFluidProperties();
        isSet(curves, "As propriedades de rocha-fluido não foram definidas"_cp1252))
        ImportCurves(*curves, model.simulation.fluids);
    // Without a mesh this is skipped, and the missing mesh stays the reason given.
    if (mesh)
        ImportInitialSaturation(*mesh, model);
    if (const auto options = simulator.GetSimulationOptions();
        isSet(options, "As opções de simulação não foram definidas"_cp1252))
        model.simulation.schedule = ImportSchedule(*options);
    model.simulation.referencePressureNode = simulator.GetReferencePressureNodeID();
    return model;
}

} // namespace pelsor
