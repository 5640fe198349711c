"""The model, the mesh and the containers of _pelsor. Its plug-ins and faults are tested in tests/pelsor."""

import io
import subprocess
import sys
import weakref
from math import inf

import numpy as np
import pytest

import _mardekstd as std
import _pelsor as pelsor
import _tarvocore as core
from _pelsor import FluidProperties, Mesh, RockFluidProperties, SimulationOptions, Well


def function_of(values):
    return core.create_grid_function(core.create_array(values), core.onCell)


def grid():
    """A triangle and a quadrilateral."""
    topology = core.create_topology(2, [[1, 4, 2], [0, 1, 2, 3]])
    return topology, core.create_geometry(topology, core.create_array([[0.0, 0], [1, 0], [1, 1], [0, 1], [2, 0.5]]))


def test_module_needs_no_other_import():
    script = "import _pelsor as p; p.MeshImpl().GetReportTimes(); p.TGridFunctionSolutionInfo().location"
    subprocess.run([sys.executable, "-W", "error", "-c", script], check=True)


@pytest.mark.parametrize(
    "owner, enumeration, first, names",
    [
        (Mesh, "Property", 0, "pPorosity pPermeabilityXX pPermeabilityXY pPermeabilityYY pInitialWaterSaturation"),
        (Well, "Type", 0, "tInjector tProducer"),
        (Well, "WellCondition", 0, "wbcPrescribedFlowRate wbcPrescribedPressure"),
        (FluidProperties, "Property", 0, "pOilViscosity pWaterViscosity"),
        (RockFluidProperties, "Property", 0, "pMinSaturation pMaxSaturation"),
        (RockFluidProperties, "RelativePermeabilityType", 1, "rptCorey rptChierici rptPiston"),
        (SimulationOptions, "QuantityType", 1, "qtTime qtPVI"),
        (SimulationOptions, "Option", 0, "oFinalTime oSavingIntervalGridFunctions oSavingIntervalWells"),
    ],
)
def test_enumerators_belong_to_their_class_too(owner, enumeration, first, names):
    for value, name in enumerate(names.split(), first):
        assert getattr(owner, name) is getattr(getattr(owner, enumeration), name) == value


@pytest.mark.parametrize(
    "interface", [Mesh, Well, FluidProperties, RockFluidProperties, pelsor.InitialConditions, SimulationOptions]
)
def test_only_implementations_can_be_made(interface):
    pytest.raises(RuntimeError, interface)
    assert isinstance(getattr(pelsor, interface.__name__ + "Impl")(), interface)


@pytest.mark.parametrize(
    "cls, name, key, other_key",
    [
        (pelsor.FluidPropertiesImpl, "Property", FluidProperties.pWaterViscosity, FluidProperties.pOilViscosity),
        (pelsor.RockFluidPropertiesImpl, "Property", *RockFluidProperties.Property.values.values()),
        (pelsor.SimulationOptionsImpl, "Option", SimulationOptions.oSavingIntervalWells, SimulationOptions.oFinalTime),
    ],
)
def test_last_value_counts_and_one_never_set_is_zero(cls, name, key, other_key):
    holder = cls()
    get, put = getattr(holder, "Get" + name), getattr(holder, "Set" + name)
    put(key, 1)
    put(key, np.float32(-2.5))
    assert (get(key), get(other_key)) == (-2.5, 0)
    pytest.raises(TypeError, put, int(key), 1)


def test_curve_parameters_are_copied_both_ways():
    curves, values = pelsor.RockFluidPropertiesImpl(), std.vector_double([1, 2])
    curves.SetInjectedRelativePermeabilityParameters(values)
    values.append(3)
    curves.SetDisplacedRelativePermeabilityParameters(values)
    curves.GetInjectedRelativePermeabilityParameters().append(4)
    assert list(curves.GetInjectedRelativePermeabilityParameters()) == [1, 2]
    assert list(curves.GetDisplacedRelativePermeabilityParameters()) == [1, 2, 3]


def test_well_prescribes_what_was_set_last():
    well = pelsor.WellImpl()
    well.SetPressure(2)
    assert well.GetCondition() == Well.wbcPrescribedPressure
    well.SetFlowRate(5)
    assert (well.GetCondition(), well.GetFlowRate(), well.GetPressure()) == (Well.wbcPrescribedFlowRate, 5, 2)


def test_mesh_delivers_only_the_triangles_and_nodes_that_it_has():
    mesh, element, node = pelsor.MeshImpl(), Mesh.TElement(), Mesh.TNode()
    assert (mesh.GetNumberOfElements(), mesh.GetNumberOfNodes(), mesh.GetTopology()) == (0, 0, None)
    assert not mesh.GetElement(0, element) and not mesh.GetNode(0, node)

    topology, geometry = grid()
    mesh.SetGridPart(topology, geometry, {})
    assert mesh.GetTopology() is topology and mesh.GetGeometry() is geometry
    assert (mesh.GetNumberOfElements(), mesh.GetNumberOfNodes()) == (2, 5)
    assert [mesh.GetElement(i, element) for i in range(3)] == [True, False, False]
    assert [mesh.GetNode(i, node) for i in (4, 5)] == [True, False]
    assert (element.node1, element.node2, element.node3, node.x, node.y) == (1, 4, 2, 2, 0.5)


def test_properties_are_arrays_of_doubles_and_are_replaced_all_or_not_at_all():
    mesh, (topology, geometry) = pelsor.MeshImpl(), grid()
    mesh.SetGridPart(topology, geometry, {Mesh.pInitialWaterSaturation: function_of([0.2, 0.2])})
    functions = [function_of([0.1, 0.3]), function_of([1, 2]), geometry.cell_area_function(), None]
    mesh.SetGridPart(topology, geometry, dict(zip(Mesh.Property.values.values(), functions)))
    for wrong in ({Mesh.pPorosity: 0.2}, {0: functions[0]}, [(Mesh.pPorosity, functions[0])]):
        pytest.raises(TypeError, mesh.SetGridPart, *grid(), wrong)
    assert [list(mesh.GetProperty(key)) for key in Mesh.Property.values.values()] == [[0.1, 0.3], [], [], [], []]
    assert mesh.GetTopology() is topology


def test_released_grid_may_replace_its_successor():
    mesh = pelsor.MeshImpl()
    mesh.SetGridPart(*grid(), {Mesh.pPorosity: (porosity := function_of([0.1, 0.3]))})
    weakref.finalize(porosity, mesh.SetGridPart, None, None, {})
    del porosity
    mesh.SetGridPart(*grid(), {Mesh.pPorosity: function_of([0.2, 0.2])})
    assert mesh.GetTopology() is None and len(mesh.GetProperty(Mesh.pPorosity)) == 0


def test_fields_are_shared_and_the_first_of_a_name_describes_it():
    mesh = pelsor.MeshImpl()
    mesh.AddElementSolution(0, "S", "fraction", "<frac>", std.vector_double([0]))
    mesh.AddElementSolution(0, "S", "volume", "m3", std.vector_double([3, -2, 7]))
    mesh.AddNodeSolution(0, "S", "pressure", "Pa", std.vector_double([9]))
    mesh.AddNodeSolution(1, "S", "pressure", "Pa", std.vector_double())
    info = mesh.GetSolutions()["S"]
    assert (info.location, info.quantity, info.unit) == (core.onCell, "fraction", "<frac>")
    assert [tuple(mesh.GetLimits(time, "S")) for time in range(3)] == [(-2, 7), (inf, -inf), (0, -1)]
    assert mesh.GetNodeSolution(0, "S").location() == core.onNode and mesh.GetElementSolution(1, "S") is None

    field = mesh.GetElementSolution(0, "S")
    field.set_as_float64(0, 8)
    assert tuple(mesh.GetLimits(0, "S")) == (-2, 8)
    mesh.ClearSolutions()
    assert np.array_equal(field.get_array(), [8, -2, 7])
    assert mesh.GetElementSolution(0, "S") is mesh.GetNodeSolution(0, "S") is None and not mesh.GetSolutions()


def test_well_ids_and_well_report_times_survive_clearing():
    mesh = pelsor.MeshImpl()
    assert [mesh.AddReportTime(5), mesh.AddReportTime(3), mesh.AddWellReportTime(4)] == [0, 1, 0]
    for time, well, unit, value in [(0, 3, "m3/s", 1), (1, 1, "bbl/d", 2), (0, 3, "bbl/d", 3)]:
        mesh.AddWellSolution(time, well, "q", "rate", unit, value)
    assert [mesh.GetWellSolution(0, well, "q") for well in (3, 1)] == [(True, 3), (False, 0)]
    assert mesh.HasWellSolution(3, "q") and not mesh.HasWellSolution(1, "q")
    assert mesh.GetWellSolutions()["q"].unit == "m3/s" and list(mesh.GetReportTimes()) == [5, 3]

    mesh.ClearSolutions()
    assert not mesh.HasWellSolution(3, "q") and not mesh.GetWellSolutions()
    assert [mesh.AddReportTime(1), mesh.AddWellReportTime(1)] == [0, 1] and list(mesh.GetWellIDs()) == [3, 1]


@pytest.mark.parametrize("text", ["Saturação", "€\udc81"])
def test_texts_are_str_wherever_they_cross(text):
    mesh = pelsor.MeshImpl()
    mesh.AddNodeSolution(0, text, text, text, std.vector_double([1]))
    mesh.AddWellSolution(0, 1, text, text, text, 2)
    assert mesh.GetNodeSolution(0, text.encode("cp1252", "surrogateescape")).name() == text
    assert mesh.HasWellSolution(1, text) and tuple(mesh.GetLimits(0, text)) == (1, 1)
    for infos in (mesh.GetSolutions(), mesh.GetWellSolutions()):
        assert list(infos) == infos.keys() == [text] and type(infos)(dict(infos.items())) == infos
        info = infos[text]
        info.unit += "³"
        assert (info.quantity, info.unit) == (text, text + "³")
        with pytest.raises(TypeError, match="^invalid key:Pressão$"):
            infos["Pressão"]


def test_name_outside_the_code_page_is_neither_stored_nor_found():
    mesh = pelsor.MeshImpl()
    pytest.raises(UnicodeEncodeError, mesh.AddWellSolution, 0, 1, "Δp", "pressure", "Pa", 1)
    assert mesh.GetNodeSolution(0, "Δp") is None and tuple(mesh.GetLimits(0, "Δp")) == (0, -1)
    assert mesh.GetWellSolution(0, 1, "Δp") == (False, 0) and not mesh.HasWellSolution(1, "Δp")


def test_vector_of_wells_keeps_its_objects_and_has_no_raw_form():
    well = pelsor.WellImpl()
    wells = pelsor.vector_Well([well])
    wells.resize(2)
    assert wells[0] is well and wells[1] is None and wells == pelsor.vector_Well([well, None])
    pytest.raises(TypeError, wells.tofile, io.BytesIO()).match("raw file")
    pytest.raises(TypeError, wells.fromfile, io.BytesIO(bytes(64)), 1).match("raw file")


@pytest.mark.parametrize("release", [lambda wells: wells.resize(0), lambda wells: wells.__setitem__(0, None)])
def test_released_well_may_change_its_vector(release):
    wells = pelsor.vector_Well([pelsor.WellImpl(), pelsor.WellImpl()])
    weakref.finalize(wells[0], wells.resize, 1000)
    release(wells)
    assert len(wells) == 1000


def test_faults_refuse_none_for_any_argument():
    nodes, points = core.create_array([1, 2]), core.create_array(np.zeros((5, 2)))
    for function, arguments in [
        (pelsor.SeparateFaults, [grid()[0], nodes, 5, nodes]),
        (pelsor.CreatePointsArrayForSeparateFaults, [points, points, nodes]),
    ]:
        for i in range(len(arguments)):
            pytest.raises((TypeError, RuntimeError), function, *arguments[:i], None, *arguments[i + 1 :])
