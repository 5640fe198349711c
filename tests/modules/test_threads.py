"""Python threads: a script may end while a daemon thread is in any call, and a run lets the other threads go on."""

import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor

import part_files
import pytest
import reservoirs

from _pelsor import SimulationOptions

SCRIPT = """
import io, numbers, sys, threading, time, types, _mardekstd, _tarvoskiret, reservoirs, numpy as np
simulator, reader = reservoirs.flood(reservoirs.Square(2)), _tarvoskiret.TarvSkiretOxraPartReader()
mesh, values = simulator.GetMesh(), _mardekstd.vector_double(np.linspace(0, 1, 8))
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

def File(methods):
    return type("File", (io.RawIOBase,), methods)()

def work():
    {work}

threading.Thread(target=work, daemon=True).start()
assert inside.wait(60)
"""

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


@pytest.mark.parametrize("work, times", [(w, 1) for w in LINGERING.values()] + [(w, 6) for w in REPEATING.values()],
                         ids=[*LINGERING, *REPEATING])
def test_script_may_end_while_a_daemon_thread_is_in_a_call(work, times, tmp_path):
    (tmp_path / "mesh.part").write_bytes(part_files.box(1, 1, 1).to_bytes())
    assert exit_statuses(SCRIPT.format(work=work), [tmp_path / "mesh.part"], times) == [(0, "")] * times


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
