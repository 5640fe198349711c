"""How data cross between NumPy and the core, and what a script is told when they can't."""

import gc
import inspect
import subprocess
import sys

import numpy as np
import pytest

import _tarvocore as core

GRID = np.arange(24).reshape(6, 4)


@pytest.mark.parametrize(
    "values, dtype",
    [
        ([1.5, 2], np.float64),
        ([(0.0, 1), (2, 3)], np.float64),
        (GRID.astype(np.float32)[::-2, 1:], np.float64),
        (np.asfortranarray(GRID[:, :2], ">f8"), np.float64),
        (np.broadcast_to(0.5, 4), np.float64),
        (np.empty((0, 3)), np.float64),
        (range(3), np.uint32),
        (GRID.astype(np.int8)[:, 2], np.uint32),
        ([0, 2**32 - 1], np.uint32),
        (np.empty(0, int), np.uint32),
    ],
)
def test_arrays_make_the_round_trip(values, dtype):
    array = core.create_array(values)
    result = np.asarray(array)
    assert (len(array), result.dtype, result.shape) == (len(values), dtype, np.shape(values))
    assert np.array_equal(result, values)


def test_arrays_cross_as_copies():
    values = np.ones(3)
    array = core.create_array(values)
    values[0] = np.asarray(array)[1] = 7
    assert np.asarray(array, dtype=int).tolist() == [1, 1, 1]


@pytest.mark.parametrize(
    "values, error",
    [
        (None, TypeError),
        ("abc", TypeError),
        ([True], TypeError),
        ([1j], TypeError),
        ([2**70], TypeError),
        (iter(int, 1), TypeError),
        (1.0, ValueError),
        (np.ones((2, 4)), ValueError),
        (np.ones((2, 2, 2)), ValueError),
        (GRID[:, :2], ValueError),
        ([-1], ValueError),
        ([2**32], ValueError),
        (np.broadcast_to(0, 2**40), ValueError),
        (np.broadcast_to(0.0, 2**31), RuntimeError),
    ],
)
def test_create_array_refuses(values, error):
    with pytest.raises(error):
        core.create_array(values)


@pytest.mark.parametrize(
    "dimension, cells, types",
    [
        (0, [[4]], [core.etPoint]),
        (1, np.array([[3, 1], [0, 2]], np.uint8).T, [core.etBar] * 2),
        (2, [(0, 1, 2), np.array([2, 1, 3, 9])], [core.etTri, core.etQuad]),
        (3, [range(n) for n in (4, 5, 6, 8)], [core.etTetra, core.etPyra, core.etWedge, core.etHexa]),
        (3, np.empty((0, 8), int), []),
        (2, [], []),
    ],
)
def test_topologies_keep_their_cells(dimension, cells, types):
    topology = core.create_topology(dimension, cells)
    indices = np.arange(topology.number_of_cells())
    assert topology.dimension() == dimension
    assert topology.number_of_vertices() == max((max(cell) + 1 for cell in cells), default=0)
    assert [topology.cell_type(i) for i in indices] == types
    assert [topology.cell_vertices(i) for i in indices] == [list(cell) for cell in cells]


@pytest.mark.parametrize(
    "dimension, cells, error",
    [
        (4, [], ValueError),
        (1, None, TypeError),
        (1, [0, 1], TypeError),
        (1, [(0.0, 1.0)], TypeError),
        (1, np.ones((1, 2)), TypeError),
        (1, iter(lambda: (0, 1), None), TypeError),
        (1, np.array([0, 1]), ValueError),
        (1, [(0, -1)], ValueError),
        (1, np.array([(0, 2**32)]), ValueError),
        (1, [range(10**12)], ValueError),
        (1, [(0, 2**32 - 1)], RuntimeError),
        (1, [(0, 1, 2)], RuntimeError),
        (1, np.empty((10**12, 0), int), RuntimeError),
    ],
)
def test_create_topology_refuses(dimension, cells, error):
    with pytest.raises(error):
        core.create_topology(dimension, cells)


@pytest.mark.parametrize("dimension, points", [(3, np.ones((4, 2))), (2, np.ones(4)), (2, [1, 2, 3])])
def test_create_geometry_refuses_points_that_do_not_suit_the_topology(dimension, points):
    with pytest.raises(ValueError, match="points must be"):
        core.create_geometry(core.create_topology(dimension, []), core.create_array(points))


def test_a_function_outlives_all_that_it_was_made_from():
    points = core.create_array([(0.0, 0), (4, 0), (0, 1)])
    areas = core.create_geometry(core.create_topology(2, [(0, 1, 2)]), points).cell_area_function()
    del points
    gc.collect()
    assert areas.get_as_float64(0) == 2


def test_a_grid_function_writes_into_its_array():
    array = core.create_array([1.0, 2.0])
    function = core.create_grid_function(array, core.onNode, "pressão")
    function.set_as_float64(np.int64(1), np.float32(0.5))

    assert np.asarray(array).tolist() == np.asarray(function.get_array()).tolist() == [1, 0.5]
    assert (function.name(), function.location(), function.number_of_elements()) == ("pressão", core.onNode, 2)
    assert str(function).startswith('GridFunction\n  Name: "pressão"\n')


def test_histogram_agrees_with_numpy():
    values, weights = np.random.default_rng(3).normal(size=(2, 5000))
    values[0] = 2
    topology = core.create_topology(0, np.zeros((len(values), 1), int))
    function, weight = (core.create_grid_function(core.create_array(v), core.onCell) for v in (values, weights))

    counts = np.asarray(function.create_histogram(topology, -1, 2, 7, include_max=True))
    assert counts.tolist() == [sum(values < -1), *np.histogram(values, 7, (-1, 2))[0], sum(values > 2)]
    sums = np.asarray(function.create_histogram(topology, -1, 2, 7, weight, True))
    assert sums[1:-1] == pytest.approx(np.histogram(values, 7, (-1, 2), weights=weights)[0])


def test_every_class_and_function_has_a_one_line_docstring():
    items = [item for name, item in vars(core).items() if callable(item) and not name.startswith("_")]
    classes = [item for item in items if inspect.isclass(item)]
    methods = [item for c in classes for name, item in vars(c).items() if callable(item) and not name.startswith("_")]
    assert [item for item in items + methods if len((item.__doc__ or "").strip().splitlines()) != 1] == []


@pytest.mark.parametrize(
    "hide_numpy",
    ["sys.modules['numpy'] = None", "sys.path[:] = [p for p in path if not os.path.isdir(os.path.join(p, 'numpy'))]"],
)
@pytest.mark.parametrize("module", ["_tarvocore", "_tarvoskiret", "_pelsor", "_mardekstd"])
def test_a_module_without_numpy_says_that_it_misses_it_and_imports_once_it_is_there(module, hide_numpy):
    script = f"""
import os, sys
path = list(sys.path)
{hide_numpy}
try:
    import {module}
    {module}.TestReturnArray([1])
except ImportError as error:
    print(type(error).__name__, error)
sys.modules.pop("numpy", None)
sys.path[:] = path
import {module}, _tarvocore
print(len(_tarvocore.create_array([1.0, 2.0])))
"""
    run = subprocess.run([sys.executable, "-c", script], check=True, capture_output=True, text=True)
    missing, imported = run.stdout.splitlines()
    assert missing.startswith("ModuleNotFoundError") and "numpy" in missing
    assert imported == "2"
