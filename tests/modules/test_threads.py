"""Python threads: a script may end while a daemon thread is in any call, and a run lets the other threads go on."""

import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import part_files
import pytest
import reservoirs

from _pelsor import LoadSimulator, SimulationOptions

PROLOGUE = """
import builtins, io, numbers, sys, threading, time, types
inside = threading.Event()

def linger(*_, sleep=time.sleep):
    inside.set()
    while True:
        sleep(0.001)

class SlowExit:
    def __del__(self, sleep=time.sleep):
        sleep(0.1)

sys.modules["slow"] = types.ModuleType("slow")
sys.modules["slow"].exit = SlowExit()
"""

EPILOGUE = """
threading.Thread(target=work, daemon=True).start()
assert inside.wait(60)
"""

SCRIPT = PROLOGUE + """
import _mardekstd, _pelsor, _tarvocore, _tarvoskiret, reservoirs, numpy as np
simulator, reader = reservoirs.flood(reservoirs.Square(2)), _tarvoskiret.TarvSkiretOxraPartReader()
mesh, values = simulator.GetMesh(), _mardekstd.vector_double(np.linspace(0, 1, 8))

def File(methods):
    return type("File", (io.RawIOBase,), methods)()

def Number(base, **methods):
    return type("Number", (base,), methods)(1)

def work():
    {work}
""" + EPILOGUE

# The first import of a module, in the daemon thread; the module imports others at once.
FIRST_IMPORT = PROLOGUE + """
def work(load=builtins.__import__):
    builtins.__import__ = lambda name, *rest: linger() if name == "_tarvocore" else load(name, *rest)
    import _pelsor
""" + EPILOGUE

# The daemon thread stays in the script's code, called from inside one of ours.
LINGERING = {
    "simulator": "simulator.RegisterStatusCallback(linger); simulator.CheckSetup(); simulator.Execute()",
    "reader": "reader.Register(linger); reader.Open(sys.argv[1]); reader.GetVolume(0)",
    "file": "values.fromfile(File({'read': linger}), 1)",
    "read attribute": "values.fromfile(File({'read': property(linger)}), 1)",
    "bytes read": "values.fromfile(File({'read': lambda *_: type('Bytes', (), {'__iter__': linger})()}), 1)",
    "write attribute": "values.tofile(File({'write': property(linger)}))",
    "number": "_mardekstd.vector_int().append(type('Number', (), {'__index__': linger})())",
    "abstract number": "type('Hook', (numbers.Real,), {'__subclasshook__': classmethod(linger)}); values.append(object())",
    "iterable": "_mardekstd.vector_int(type('Items', (list,), {'__iter__': lambda _: map(linger, [0])})([0]))",
    "float element": "values.append(Number(float, __float__=linger))",
    "int element": "_mardekstd.pair_double()[0] = Number(int, __float__=linger)",
    "float argument": "_pelsor.WellImpl().SetRadius(Number(float, __float__=linger))",
    "int argument": "_pelsor.WellImpl().SetRadius(Number(int, __float__=linger))",
    "truth argument": """function = _tarvocore.create_grid_function(_tarvocore.create_array([0.0]), _tarvocore.onCell)
    function.create_histogram(_tarvocore.create_topology(0, [[0]]), 0, 1, 1, None, Number(int, __bool__=linger))""",
    "file descriptor": """file = open(sys.argv[1] + ".bin", "wb", buffering=0)
    file.fileno = linger
    _mardekstd.vector_double(np.zeros(40_000)).tofile(file)""",
}

# Each spends its time in conversions, not in the script's code; where it is when the script ends is left to chance.
RUN_FOR_EVER = """simulator.RegisterStatusCallback({}); simulator.CheckSetup(); inside.set()
    while True: simulator.Execute()"""
REPEATING = {
    "report to a lambda": RUN_FOR_EVER.format("lambda message, percent: None"),
    "report to a built-in": RUN_FOR_EVER.format("slice"),
    "solution names": """inside.set()
    while True: mesh.AddElementSolution(0, "Saturação", "fração", "<frac>", values); list(mesh.GetSolutions())""",
}


def exit_statuses(script, arguments, times):
    """What `times` interpreters that run `script` side by side end with: status and standard error."""
    command = [sys.executable, "-c", script, *arguments]
    with ThreadPoolExecutor(times) as pool:
        runs = pool.map(lambda _: subprocess.run(command, stderr=subprocess.PIPE, text=True, timeout=120), range(times))
        return [(run.returncode, run.stderr) for run in runs]


SCRIPTS = {name: SCRIPT.format(work=work) for name, work in {**LINGERING, **REPEATING}.items()}
SCRIPTS["import hook"] = FIRST_IMPORT
TIMES = 6


@pytest.mark.parametrize("script", SCRIPTS.values(), ids=SCRIPTS)
def test_script_may_end_while_a_daemon_thread_is_in_a_call(script, tmp_path):
    (tmp_path / "mesh.part").write_bytes(part_files.box(1, 1, 1).to_bytes())
    assert exit_statuses(script, [tmp_path / "mesh.part"], TIMES) == [(0, "")] * TIMES


@pytest.mark.parametrize("callable", [None, slice], ids=["default callable", "built-in callable"])
def test_other_threads_watch_a_run_in_a_worker_thread(callable):
    simulator = reservoirs.flood(reservoirs.Square(16))
    simulator.GetSimulationOptions().SetOption(SimulationOptions.oSavingIntervalGridFunctions, 0)
    if callable:
        simulator.RegisterStatusCallback(callable)
    assert simulator.CheckSetup()[0]
    mesh = simulator.GetMesh()

    worker = threading.Thread(target=simulator.Execute)
    worker.start()
    seen = set()
    while worker.is_alive():
        seen.add(len(mesh.GetReportTimes()))
    worker.join()
    reports = len(mesh.GetReportTimes())
    assert reports > 20
    assert len(seen - {0, reports}) > 3


def test_a_run_refuses_to_start_again_from_another_thread():
    simulator = reservoirs.flood(reservoirs.Square(2))
    reported, answered = threading.Event(), threading.Event()
    simulator.RegisterStatusCallback(lambda message, percent: reported.set() or answered.wait(60))
    assert simulator.CheckSetup()[0]
    worker = threading.Thread(target=simulator.Execute)
    worker.start()
    assert reported.wait(60)
    refusals = simulator.Execute(), simulator.CheckSetup()
    answered.set()
    worker.join()
    assert refusals == (False, (False, "O setup não pode ser checado durante uma execução"))


BUSY_MESH = "Execução abortada: A malha já está sendo preenchida por outra execução"


def ten_reports():
    simulator = reservoirs.flood(reservoirs.Square(4))
    for option in SimulationOptions.oSavingIntervalGridFunctions, SimulationOptions.oSavingIntervalWells:
        simulator.GetSimulationOptions().SetOption(option, 0.05)
    assert simulator.CheckSetup()[0]
    return simulator


def twin(simulator, mesh):
    """Another simulator of the same model objects, on `mesh`, that records its status reports."""
    result, reports = LoadSimulator(reservoirs.PLUGIN), []
    result.SetMesh(mesh)
    result.SetWells(simulator.GetWells())
    result.SetFluidProperties(simulator.GetFluidProperties())
    result.SetRockFluidProperties(simulator.GetRockFluidProperties())
    result.SetInitialConditions(simulator.GetInitialConditions())
    result.SetSimulationOptions(simulator.GetSimulationOptions())
    result.RegisterStatusCallback(lambda *report: reports.append(report))
    assert result.CheckSetup()[0]
    return result, reports


def results(mesh):
    """Of the last run: the field report times and saturations, and the well reports, which save as often."""
    times = list(mesh.GetReportTimes())
    fields = [np.asarray(mesh.GetNodeSolution(i, "Saturação").get_array()) for i in range(len(times))]
    later = range(len(mesh.GetWellReportTimes()) - len(times), len(mesh.GetWellReportTimes()))
    wells = [mesh.GetWellSolution(i, well, "Vazão Total") for i in later for well in mesh.GetWellIDs()]
    return times, np.array(fields), wells


@pytest.fixture(scope="module")
def undisturbed():
    simulator = ten_reports()
    assert simulator.Execute()
    return results(simulator.GetMesh())


def same_results(mesh, expected):
    times, fields, wells = results(mesh)
    return len(times) == 10 and times == expected[0] and np.array_equal(fields, expected[1]) and wells == expected[2]


def run_while_the_first_waits(first, second, waits):
    """Runs `first` in a worker thread, whose status callable waits at the first report for which `waits(message)`
    holds, and meanwhile `second` in this one; returns whether each succeeded."""
    reported, answered = threading.Event(), threading.Event()

    def wait(message, percent):
        if waits(message) and not reported.is_set():
            reported.set()
            answered.wait(60)

    first.RegisterStatusCallback(wait)
    outcome = {}
    worker = threading.Thread(target=lambda: outcome.update(first=first.Execute()))
    worker.start()
    assert reported.wait(60)
    outcome["second"] = second.Execute()
    answered.set()
    worker.join()
    return outcome


def test_a_run_on_a_mesh_that_a_worker_thread_fills_is_refused(undisturbed):
    first = ten_reports()
    second, reports = twin(first, first.GetMesh())
    outcome = run_while_the_first_waits(first, second, lambda _: first.GetMesh().GetReportTimes())
    assert outcome == {"first": True, "second": False}
    assert reports == [(BUSY_MESH, 100)]
    assert same_results(first.GetMesh(), undisturbed)


def test_a_run_fills_the_mesh_that_it_took_at_its_start(undisturbed):
    first = ten_reports()
    taken, other = first.GetMesh(), reservoirs.Square(4).mesh()
    on_taken, refusals = twin(first, taken)
    on_other, reports = twin(first, other)
    started = []

    def start_others(message, percent):
        if not started:
            first.SetMesh(other)
            started.extend([on_taken.Execute(), on_other.Execute()])

    first.RegisterStatusCallback(start_others)
    assert first.Execute()
    assert started == [False, True] and refusals == [(BUSY_MESH, 100)] and reports[-1] == ("Concluido.", 100)
    assert same_results(taken, undisturbed) and same_results(other, undisturbed)
    assert on_taken.Execute() and same_results(taken, undisturbed)


def test_a_run_holds_its_mesh_until_it_has_reported_the_end(undisturbed):
    first = ten_reports()
    second, reports = twin(first, first.GetMesh())
    outcome = run_while_the_first_waits(first, second, lambda message: message == "Concluido.")
    assert outcome == {"first": True, "second": False}
    assert reports == [(BUSY_MESH, 100)]
    assert same_results(first.GetMesh(), undisturbed)

    # A callable that raises at the final report leaves the mesh free all the same.
    first.RegisterStatusCallback(lambda message, percent: message != "Concluido." or 1 / 0)
    with pytest.raises(ZeroDivisionError):
        first.Execute()
    assert second.Execute() and reports[-1] == ("Concluido.", 100)
    assert same_results(first.GetMesh(), undisturbed)
