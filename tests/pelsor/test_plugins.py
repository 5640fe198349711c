"""Loading and unloading plug-ins, and the status callable."""

import gc
import os
import signal
import sys
import weakref
from pathlib import Path

import pytest

import _pelsor as pelsor
from reservoirs import PLUGIN, Square, flood, node_values, run

ABORTED = ("Execução abortada. Erro não esperado!!!", 100)


def plugin(name):
    return Path(os.environ["TEST_PLUGINS"], f"libplugin_{name}.so")


def is_loaded(path):
    return f"/{path.name}\n" in Path("/proc/self/maps").read_text()


@pytest.fixture
def simulator():
    result = flood(Square(3))
    assert result.CheckSetup()[0]
    return result


def raise_at(simulator, errors):
    """Has the callable raise errors[i] at the report of index i. Returns the list of reports."""
    reports = []

    def report(*status):
        reports.append(status)
        if len(reports) - 1 in errors:
            raise errors[len(reports) - 1]

    simulator.RegisterStatusCallback(report)
    return reports


@pytest.mark.parametrize("path", ["", "/no/such/poço.so", "/no/such/\udcff.so", __file__])
def test_path_that_is_no_library(path):
    with pytest.raises(RuntimeError) as caught:
        pelsor.LoadSimulator(path)
    assert str(caught.value) == "Error opening library: " + path


def test_pipe_is_not_waited_for(tmp_path):
    os.mkfifo(tmp_path / "pipe")
    with pytest.raises(RuntimeError, match="^Error opening library"):
        pelsor.LoadSimulator(tmp_path / "pipe")


@pytest.mark.parametrize(
    "name, text",
    [
        ("without_create", "Library does not have CreateSimulator function"),
        ("without_destroy", "Library does not have DestroySimulator function"),
        ("throwing", "No licence"),
    ],
)
def test_faulty_plugin_is_not_left_loaded(name, text):
    with pytest.raises(RuntimeError, match=f"^{text}$"):
        pelsor.LoadSimulator(plugin(name))
    assert not is_loaded(plugin(name))


def test_plugin_that_makes_no_simulator():
    assert pelsor.LoadSimulator(plugin("null")) is None and not is_loaded(plugin("null"))


def test_plugin_goes_with_its_last_simulator_and_its_results_stay():
    gc.collect()
    first, second = flood(Square(3)), pelsor.LoadSimulator(os.fsencode(PLUGIN))
    mesh = run(first)
    saturation = node_values(mesh, "Saturação")
    del first
    assert is_loaded(PLUGIN) and second.GetVersion() == "1.0"
    del second
    assert not is_loaded(PLUGIN)
    assert (node_values(mesh, "Saturação") == saturation).all() and mesh.GetSolutions()["Pressão"].unit == "Pa"


def test_nothing_of_an_unloaded_plugin_is_remembered():
    # Offering a simulator as another class makes Boost.Python look up its dynamic type.
    for path in (PLUGIN, plugin("awkward")):
        simulator = pelsor.LoadSimulator(path)
        with pytest.raises(TypeError):
            simulator.SetMesh(simulator)
        del simulator
        assert not is_loaded(path)


def test_exception_of_a_plugin_outlives_it():
    with pytest.raises(RuntimeError) as caught:
        pelsor.LoadSimulator(plugin("awkward")).CheckSetup()
    assert not is_loaded(plugin("awkward")) and str(caught.value) == "Pressão"


def test_any_report_reaches_the_callable():
    simulator = pelsor.LoadSimulator(plugin("awkward"))
    reports = raise_at(simulator, {})
    assert simulator.Execute()
    text = bytes(range(256)).decode("cp1252", "surrogateescape")
    assert reports == [(text, percent) for percent in (0, 99, 100, 2**31 - 1, 0)]


def test_simulator_keeps_the_model_that_it_is_given():
    simulator = pelsor.LoadSimulator(PLUGIN)
    for name in ("Mesh", "FluidProperties", "RockFluidProperties", "InitialConditions", "SimulationOptions"):
        get, given = getattr(simulator, "Get" + name), getattr(pelsor, name + "Impl")()
        assert get() is None
        getattr(simulator, "Set" + name)(given)
        assert get() is given

    simulator.SetReferencePressureNodeID(7)
    simulator.SetWells(pelsor.vector_Well([None]))
    simulator.GetWells().append(pelsor.WellImpl())
    assert list(simulator.GetWells()) == [None] and simulator.GetReferencePressureNodeID() == 7
    assert simulator.CheckSetup()[0] is False


@pytest.mark.parametrize(
    "errors, raised, ignored, last_report",
    [
        ({2: ValueError}, None, [ValueError], ABORTED),
        ({2: KeyboardInterrupt}, KeyboardInterrupt, [], ABORTED),
        ({2: SystemExit}, SystemExit, [], ABORTED),
        ({0: ValueError}, ValueError, [], ("Inicializando...", 0)),
        ({2: ValueError, 3: OSError}, OSError, [ValueError], ABORTED),
        ({2: KeyboardInterrupt, 3: OSError}, KeyboardInterrupt, [OSError], ABORTED),
    ],
)
def test_error_in_the_callable_ends_the_run_visibly(simulator, monkeypatch, errors, raised, ignored, last_report):
    reports, shown = raise_at(simulator, errors), []
    monkeypatch.setattr(sys, "unraisablehook", lambda error: shown.append(error.exc_type))
    if raised:
        pytest.raises(raised, simulator.Execute)
    else:
        assert simulator.Execute() is False
    assert shown == ignored and reports[-1] == last_report
    assert simulator.Execute() is True


def test_object_that_is_not_callable_fails_at_the_first_report(simulator):
    simulator.RegisterStatusCallback(None)
    with pytest.raises(TypeError, match="not callable"):
        simulator.Execute()


@pytest.mark.parametrize("built_in_callable", [None, slice])
def test_ctrl_c_stops_a_run_that_executes_no_python(built_in_callable):
    # Some 10¹¹ steps; a final value too large for the steps to change would end the run at once.
    endless = flood(Square(3), pore_volumes=1e9)
    if built_in_callable:
        endless.RegisterStatusCallback(built_in_callable)
    assert endless.CheckSetup()[0]
    signal.signal(signal.SIGALRM, signal.default_int_handler)
    with pytest.raises(KeyboardInterrupt):
        signal.setitimer(signal.ITIMER_REAL, 0.05)
        endless.Execute()


def test_callable_may_meddle_with_its_simulator():
    owner = [flood(Square(3))]
    mesh = run(owner[0])
    expected, nested, later_reports = node_values(mesh, "Saturação"), [], []

    def meddle(message, _):
        if message.startswith("Avanço"):
            simulator = owner.pop()
            simulator.RegisterStatusCallback(lambda *report: later_reports.append(report))
            simulator.SetMesh(None)
            simulator.SetWells(pelsor.vector_Well())
            mesh.SetGridPart(None, None, {})
            nested.extend([simulator.Execute(), simulator.CheckSetup()[0]])

    owner[0].RegisterStatusCallback(meddle)
    meddle = weakref.ref(meddle)
    assert owner[0].Execute() is True
    assert nested == [False, False] and meddle() is None and later_reports[-1] == ("Concluido.", 100)
    assert (node_values(mesh, "Saturação") == expected).all()
