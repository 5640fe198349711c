/*
 * Decides whether a model can be run and, if not, gives the reason as a message in Portuguese.
 * `CheckModel` takes the raw input through a fixed chain of checks, which the first refusal ends.
 * Sizes and element indices come first, then finiteness, then the values themselves, so that later
 * checks can index and compare without guarding. `CheckWellConnections` needs the wells of the
 * discretised model, so its turn comes once `CheckModel` has let the input through. No state is
 * kept between calls.
 */
#include "simulator/engine/SetupChecks.hpp"

#include "simulator/support/AreFinite.hpp"
#include "simulator/support/CodePage1252.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelsor {

namespace {

using std::ranges::all_of;
using std::ranges::any_of;

// The predicate may be a lambda or a pointer to a member function, as in `CheckPressureLevel`,
// since the range algorithms call it through `std::invoke`.
bool AnyWell(const MeshInput& mesh, auto predicate)
{
    return any_of(mesh.injectors, predicate) || any_of(mesh.producers, predicate);
}

// Indexes by node without a bounds test, so `CheckCounts` must have passed. Nodes that no element
// names stay false.
std::vector<bool> NodesInElements(const MeshInput& mesh)
{
    std::vector<bool> isInElement(mesh.nodes.size());
    for (const Triangle& element : mesh.elements)
        for (const Index node : element)
            isInElement[node] = true;
    return isInElement;
}

/// A node keeps one well's results, under its own id. The nodes must exist.
bool WellsShareANode(const MeshInput& mesh)
{
    std::vector<bool> hasWell(mesh.nodes.size());
    // One set of marks serves both lists, so an injector and a producer at node 4 are caught just
    // like two injectors there.
    for (const WellInputList* wells : {&mesh.injectors, &mesh.producers})
        for (const WellInput& well : *wells) {
            if (hasWell[well.node])
                return true;
            hasWell[well.node] = true;
        }
    return false;
}

/// Whether the area is more than the rounding error of computing it.
bool HasArea(const Triangle& element, std::span<const Vector2> nodes)
{
    double sumOfSquaredEdges = 0;
    for (int local = 0; local < 3; ++local) {
        const Vector2 from = nodes[element[local]], to = nodes[element[TriangleElement::Next(local)]];
        const Vector2 edge{to.x - from.x, to.y - from.y};
        sumOfSquaredEdges += Dot(edge, edge);
    }
    // The bound grows with the squared edges, so the test doesn't depend on the unit of length:
    // edges of 3, 4 and 5 give a sum of 50 and a bound of about 1.1e-14. The comparison is strict,
    // so a triangle whose corners coincide, with 0 on both sides, has no area.
    return TriangleElement::SubControlVolume(element, nodes) >
           std::numeric_limits<double>::epsilon() * sumOfSquaredEdges;
}

Refusal CheckCounts(const MeshInput& mesh, const SimulationInput& input)
{
    // Nodes count from 0, so with 5 nodes the largest index that passes is 4. `CheckElements`
    // looks up coordinates by these indices.
    if (any_of(mesh.elements, [&](const Triangle& nodes) { return std::ranges::max(nodes) >= mesh.nodes.size(); }))
        return "Conectividade definida com nós inexistentes"_cp1252;
    if (mesh.injectors.empty())
        return "Não existem poços injetores no reservatório"_cp1252;
    if (mesh.producers.empty())
        return "Não existem poços produtores no reservatório"_cp1252;

    const RockInput& rock = input.rock;
    // `CheckRock` looks the maps up by element, so each needs exactly one value per element.
    if (rock.porosity.size() != mesh.elements.size())
        return "O tamanho do mapa de porosidade não coincide com o número de elementos da malha"_cp1252;
    for (const std::vector<double>* map : {&rock.permeabilityXX, &rock.permeabilityYY, &rock.permeabilityXY})
        if (map->size() != mesh.elements.size())
            return "O tamanho do mapa de permeabilidade não coincide com o número de elementos da malha"_cp1252;
    return {};
}

// Refuses only a negative signed area. An area of 0 is left to `HasArea`, and a NaN compares
// false, so a node that the import couldn't read isn't reported as a wrong node order.
Refusal CheckElements(const MeshInput& mesh, const SimulationInput&)
{
    for (const Triangle& element : mesh.elements)
        if (TriangleElement::SubControlVolume(element, mesh.nodes) < 0)
            return "Conectividade de elemento com ordenação dos nós incorreta"_cp1252;
    return {};
}

// With flow rates alone the pressure would be determined only up to a constant. This looks at the
// mesh as a whole; `CheckWellConnections` asks the same of each region that has wells.
Refusal CheckPressureLevel(const MeshInput& mesh, const SimulationInput&)
{
    if (!AnyWell(mesh, &WellInput::HasPrescribedPressure))
        return "Pelo menos um poço deve possuir condição de pressão prescrita"_cp1252;
    return {};
}

Refusal CheckCurveParameters(const MeshInput&, const SimulationInput& input)
{
    const auto type = input.fluids.curveType;
    const std::size_t injected = input.fluids.injectedParameters.size();
    const std::size_t displaced = input.fluids.displacedParameters.size();
    // A piston curve takes its exponent from the injected parameters alone, so the displaced ones
    // may have any count. An unknown type passes here and is refused in `CheckFluids`.
    if ((type == RockFluidProperties::rptCorey && (injected != 2 || displaced != 2)) ||
        (type == RockFluidProperties::rptChierici && (injected != 3 || displaced != 3)) ||
        (type == RockFluidProperties::rptPiston && injected != 1))
        return "Número incorreto de parâmetros para definir curvas de permeabilidade relativa"_cp1252;
    return {};
}

// Stands after the checks of counts, so a model without producers is refused for that even when
// its import failed too.
Refusal CheckImport(const MeshInput&, const SimulationInput& input)
{
    // The empty `Refusal` is spelled out because an optional that holds an empty string would
    // still count as a refusal.
    return input.importFailure.empty() ? Refusal() : input.importFailure;
}

// Must come before the checks of values: a NaN radius would make `well.radius <= 0` false and so
// pass `CheckWells`.
Refusal CheckFiniteness(const MeshInput& mesh, const SimulationInput& input)
{
    const auto finite = [](auto... values) { return (std::isfinite(values) && ...); };
    const RockInput& rock = input.rock;
    const FluidInput& fluids = input.fluids;
    const Schedule& schedule = input.schedule;

    if (!all_of(mesh.nodes, [&](Vector2 node) { return finite(node.x, node.y); }))
        return "Coordenada de nó com valor não finito"_cp1252;
    if (!AreFinite(rock.porosity) || !AreFinite(rock.permeabilityXX) || !AreFinite(rock.permeabilityYY) ||
        !AreFinite(rock.permeabilityXY))
        return "Porosidade ou permeabilidade com valor não finito"_cp1252;
    if (AnyWell(mesh, [&](const WellInput& well) { return !finite(well.flowRate, well.pressure, well.radius); }))
        return "Vazão, pressão ou raio de poço com valor não finito"_cp1252;
    if (!finite(fluids.waterViscosity, fluids.oilViscosity, fluids.saturationRange.minimum,
                fluids.saturationRange.maximum, input.initialWaterSaturation))
        return "Viscosidade ou saturação com valor não finito"_cp1252;
    // `Fluids` replaces the displaced parameters of a piston curve, so those needn't be finite.
    if (!AreFinite(fluids.injectedParameters) ||
        (fluids.curveType != RockFluidProperties::rptPiston && !AreFinite(fluids.displacedParameters)))
        return "Parâmetro de permeabilidade relativa com valor não finito"_cp1252;
    if (!finite(schedule.finalValue, schedule.gridSavingInterval, schedule.wellSavingInterval))
        return "Opção de simulação com valor não finito"_cp1252;
    return {};
}

Refusal CheckWells(const MeshInput& mesh, const SimulationInput&)
{
    // Has to be first, since the two tests after it use the node as an index.
    if (AnyWell(mesh, [&](const WellInput& well) { return well.node >= mesh.nodes.size(); }))
        return "Poço definido em nó inexistente"_cp1252;
    if (WellsShareANode(mesh))
        return "Mais de um poço definido no mesmo nó"_cp1252;
    const std::vector<bool> isInElement = NodesInElements(mesh);
    // `CheckRock` passes over nodes outside the elements, so one that carries a well must be
    // refused here.
    if (AnyWell(mesh, [&](const WellInput& well) { return !isInElement[well.node]; }))
        return "Poço definido em nó que não pertence a nenhum elemento"_cp1252;
    if (AnyWell(mesh, [](const WellInput& well) { return well.radius <= 0; }))
        return "O raio de cada poço deve ser positivo"_cp1252;
    // Rates are magnitudes for both kinds of well, so a producer's isn't written as negative. A
    // rate of 0 is accepted.
    if (any_of(mesh.injectors, [](const WellInput& well) { return well.flowRate < 0; }))
        return "A vazão de um poço injetor não pode ser negativa"_cp1252;
    if (any_of(mesh.producers, [](const WellInput& well) { return well.flowRate < 0; }))
        return "A vazão de um poço produtor não pode ser negativa"_cp1252;
    return {};
}

Refusal CheckRock(const MeshInput& mesh, const SimulationInput& input)
{
    if (!all_of(mesh.elements, [&](const Triangle& element) { return HasArea(element, mesh.nodes); }))
        return "Existe elemento sem área na malha"_cp1252;

    if (!all_of(input.rock.porosity, [](double porosity) { return porosity >= 0 && porosity <= 1; }))
        return "A porosidade de cada elemento deve estar entre 0 e 1"_cp1252;

    // An element may have a porosity of 0 as long as its nodes get pore volume from other
    // elements. The negated test below also refuses a NaN, and a volume that overflowed is refused
    // as infinite.
    const std::vector<bool> isInElement = NodesInElements(mesh);
    const std::vector<double> poreVolumes = NodalPoreVolumes(mesh, input.rock.porosity);
    for (Index node = 0; node < mesh.nodes.size(); ++node)
        if (isInElement[node] && !(poreVolumes[node] > 0 && std::isfinite(poreVolumes[node])))
            return "O volume poroso de cada nó deve ser positivo"_cp1252;

    // A symmetric 2×2 tensor has no negative eigenvalue exactly when both diagonal terms and the
    // determinant are at least 0. With xx = 4 and yy = 1, xy = 2 gives a determinant of 0 and
    // passes, while xy = 3 gives -5 and is refused. The diagonal needs its own test, since xx = yy
    // = -1 with xy = 0 has a determinant of 1.
    for (Index element = 0; element < mesh.elements.size(); ++element)
        if (const Permeability k = input.rock.PermeabilityOf(element); k.xx < 0 || k.yy < 0 || k.Determinant() < 0)
            return "Existe tensor de permeabilidade com autovalor negativo"_cp1252;
    return {};
}

// The names stand in the order of the parameters, and their count sets how many `CheckCurve`
// reads. They are plain ASCII, so they need no conversion to code page 1252.
std::vector<std::string> ParameterNames(RockFluidProperties::TRelativePermeabilityType type)
{
    switch (type) {
    case RockFluidProperties::rptCorey: return {"O ponto terminal", "O expoente"};
    case RockFluidProperties::rptChierici: return {"O ponto terminal", "O coeficiente", "O expoente"};
    default: return {"O expoente"};
    }
}

/// A curve rises from 0 to its end point only if each of its parameters is positive: a Corey or piston exponent of 0
/// makes it a constant, and a negative one makes a Corey curve infinite at 0 and a piston curve fall; a Chierici
/// coefficient or exponent that is not positive keeps it from 0. The count of the parameters has been checked.
Refusal CheckCurve(RockFluidProperties::TRelativePermeabilityType type, std::span<const double> parameters,
                   const char* phase)
{
    // For a Corey curve with the parameters {0.8, 0}, the first passes and the second is refused
    // under the name "O expoente".
    const std::vector<std::string> names = ParameterNames(type);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!(parameters[i] > 0))
            return names[i] + " da curva de permeabilidade relativa da fase "_cp1252 + phase +
                   " deve ser positivo"_cp1252;
    return {};
}

Refusal CheckFluids(const MeshInput&, const SimulationInput& input)
{
    const FluidInput& fluids = input.fluids;
    const SaturationRange range = fluids.saturationRange;
    // `Fluids` divides by both viscosities.
    if (fluids.waterViscosity <= 0 || fluids.oilViscosity <= 0)
        return "As viscosidades dos fluidos devem ser positivas"_cp1252;
    // Together with the next test this leaves 0 <= minimum < maximum <= 1. Equal ends would give
    // `Fluids` a range of no width in which to seek the steepest slope.
    if (range.maximum <= range.minimum)
        return "A saturação máxima deve ser maior que a saturação mínima"_cp1252;
    if (range.minimum < 0 || range.maximum > 1)
        return "As saturações mínima e máxima devem estar entre 0 e 1"_cp1252;
    if (input.initialWaterSaturation < 0 || input.initialWaterSaturation > 1)
        return "A saturação inicial de água deve estar entre 0 e 1"_cp1252;
    // Takes Corey as the first of the types and piston as the last. It must precede `CheckCurve`,
    // where `ParameterNames` would treat an unknown type as a piston and have a parameter read
    // that `CheckCurveParameters` hasn't counted.
    if (fluids.curveType < RockFluidProperties::rptCorey || fluids.curveType > RockFluidProperties::rptPiston)
        return "Tipo de curva de permeabilidade relativa desconhecido"_cp1252;
    if (Refusal refusal = CheckCurve(fluids.curveType, fluids.injectedParameters, "injetada"))
        return refusal;
    if (fluids.curveType != RockFluidProperties::rptPiston)
        return CheckCurve(fluids.curveType, fluids.displacedParameters, "deslocada");
    return {};
}

// `TimeControl` asks only whether the type is `qtPVI`, so it would run an unknown type as time.
Refusal CheckSchedule(const MeshInput&, const SimulationInput& input)
{
    const auto type = input.schedule.quantityType;
    if (type != SimulationOptions::qtTime && type != SimulationOptions::qtPVI)
        return "Tipo de grandeza das opções de simulação desconhecido"_cp1252;
    return {};
}

} // namespace

// The checks share one signature, even where they ignore an argument, so that they fit in one
// list. When a model has several faults, the order of the list decides which is reported.
Refusal CheckModel(const MeshInput& mesh, const SimulationInput& input)
{
    // Each check relies on those before it.
    for (const auto check : {CheckCounts, CheckElements, CheckPressureLevel, CheckCurveParameters, CheckImport,
                             CheckFiniteness, CheckWells, CheckRock, CheckFluids, CheckSchedule})
        if (Refusal refusal = check(mesh, input))
            return refusal;
    return {};
}

Refusal CheckWellConnections(const WellSet& wells)
{
    // One prescribed pressure isn't enough for a mesh in separate regions: if two have wells and
    // only one has such a well, the pressure in the other has no fixed level.
    if (!all_of(wells.All(), [&](const WellRecord& well) { return wells.HasPressureSupport(well); }))
        return "Cada região da malha que possui poços deve possuir um com condição de pressão prescrita"_cp1252;
    // `CheckRock` accepts a permeability of 0, so a well that nothing can flow to is found only
    // here, by its index.
    if (!all_of(wells.All(), [](const WellRecord& well) { return well.wellIndex > 0; }))
        return "Poço definido em nó sem permeabilidade ao seu redor"_cp1252;
    return {};
}

} // namespace pelsor
