"""Calls every operation of every module with wrong arguments, all in one interpreter, which must live to tell."""

import copy
import io
import itertools
from math import inf, nan

import numpy as np
import part_files
import pytest
import reservoirs

import _mardekstd as std
import _pelsor as pelsor
import _tarvocore as core
import _tarvoskiret as skiret

BoundFunction, BoundClass = type(core.create_array), type(core.Array)
MEMBERS = [value for owner in (std, core, skiret, pelsor, pelsor.Mesh) for value in vars(owner).values()]
CLASSES = list(dict.fromkeys(value for value in MEMBERS if isinstance(value, BoundClass)))
FUNCTIONS = [value for module in (std, core, pelsor) for value in vars(module).values() if type(value) is BoundFunction]

STRANGER = object()
WRONG = [STRANGER, None, -1, 0, 1000, 2**32 - 1, 2**70, nan, inf, "", "\udc80", b"\0", (0, 1000), [None], {0: None}]
WRONG += [io.BytesIO(), std.vector_short()]
ERRORS = (TypeError, ValueError, LookupError, OverflowError, EOFError, RuntimeError, StopIteration)

TAKE_ANYTHING = {"__array__", "__contains__", "has_key", "Register", "RegisterStatusCallback"}
TAKE_A_SIZE = {"reserve", "resize", "fromfile"}  # 2**32 - 1 is a valid one, and slow to allocate


@pytest.fixture
def specimens(tmp_path):
    """Objects of all classes, most of them in use."""
    simulator = reservoirs.flood(reservoirs.Square(2))
    mesh = reservoirs.run(simulator)
    found = [simulator, mesh, mesh.GetTopology(), mesh.GetGeometry(), mesh.GetGeometry().points()]
    found += [mesh.GetNodeSolution(0, "Pressão"), mesh.GetSolutions(), mesh.GetWellSolutions(), simulator.GetWells()]
    found += [iter(mesh.GetWellSolutions()), iter(std.map_int_double()), core.create_array([0, 1])]

    file = part_files.box(1, 1, 1)
    file.surfaces = [part_files.Surface(quads=[[0, 1, 3, 2]])]
    file.lines = [part_files.Line(segments=[[0, 1]])]
    file.point_groups = [part_files.PointGroup(points=[[0]])]
    (tmp_path / "mesh.part").write_bytes(file.to_bytes())
    reader = skiret.TarvSkiretOxraPartReader()
    reader.Open(tmp_path / "mesh.part")
    found += [reader, reader.GetVolume(0).geometry().volume_function()]
    for part in reader.GetVolume(0), reader.GetSurface(0), reader.GetLine(0), reader.GetPointGroup(0):
        found += [part, part.topology(), part.geometry(), part.geometry().cell_center_function()]

    missing = [cls for cls in CLASSES if not any(isinstance(value, cls) for value in found)]
    return found + [cls() for cls in missing if not cls.__subclasses__()]


def operations_of(cls):
    for name, value in vars(cls).items():
        if isinstance(value, property):
            yield from ((name, accessor) for accessor in (value.fget, value.fset) if accessor)
        elif isinstance(value, BoundFunction):
            yield name, value


def is_refused(function, arguments):
    try:
        return function(*arguments) is NotImplemented
    except ERRORS:
        return True


def attempt(name, function, arguments):
    """A call may succeed, since some of these arguments are right for it, but not with a stranger among them."""
    if not is_refused(function, arguments) and name not in TAKE_ANYTHING:
        assert all(argument is not STRANGER for argument in arguments), (name, arguments)


@pytest.mark.parametrize("cls", CLASSES, ids=lambda cls: f"{cls.__module__}.{cls.__name__}")
def test_methods(cls, specimens):
    instances = [value for value in specimens if isinstance(value, cls)]
    assert instances
    unbuilt = cls.__new__(cls)  # holds no C++ object
    for name, function in operations_of(cls):
        wrong = [value for value in WRONG if name not in TAKE_A_SIZE or value != 2**32 - 1]
        tails = [(), *zip([*wrong, *specimens, unbuilt]), *itertools.product(wrong, repeat=2)]
        for instance, tail in itertools.product(instances, tails):
            attempt(name, function, (instance, *tail))

        for foreign, tail in itertools.product([None, STRANGER] + [unbuilt] * (name != "__init__"), tails):
            assert is_refused(function, (foreign, *tail)), (name, foreign, tail)


@pytest.mark.parametrize("function", FUNCTIONS, ids=lambda function: function.__name__)
def test_functions(function, specimens):
    for count in (1, 2):
        for arguments in itertools.product(WRONG + specimens, repeat=count):
            attempt(function.__name__, function, arguments)


def test_enumerations():
    members = MEMBERS + [value for cls in CLASSES for value in vars(cls).values()]
    enumerations = {value for value in members if isinstance(value, type) and issubclass(value, int)}
    assert len(enumerations) == 10
    for enumeration in enumerations:
        for value in WRONG:
            attempt(enumeration.__name__, lambda value: repr(enumeration(value)), [value])
        for enumerator in enumeration.values.values():
            assert copy.deepcopy(enumerator) == enumerator


def long_calls():
    """Valid calls with more arguments than can be tried in every combination."""
    square = reservoirs.Square(2)
    mesh, values = square.mesh(), std.vector_double([1] * 9)
    geometry, ids = mesh.GetGeometry(), core.create_array([1, 4])
    function = core.create_grid_function(core.create_array(np.arange(8.0)), core.onCell)
    mesh.AddReportTime(1), mesh.AddWellReportTime(1)
    return [
        (core.create_grid_function, ids, core.onCell, "name"),
        (function.create_histogram, square.topology, 0.0, 8.0, 4, function, True),
        (mesh.SetGridPart, square.topology, geometry, {pelsor.Mesh.pPorosity: function}),
        (mesh.GetElement, 0, pelsor.Mesh.TElement()),
        (mesh.GetNode, 0, pelsor.Mesh.TNode()),
        (mesh.AddElementSolution, 0, "name", "quantity", "unit", values),
        (mesh.AddNodeSolution, 0, "name", "quantity", "unit", values),
        (mesh.AddWellSolution, 0, 0, "name", "quantity", "unit", 1.0),
        (mesh.GetWellSolution, 0, 0, "name"),
        (pelsor.SeparateFaults, square.topology, core.create_array([0]), 9, ids),
        (pelsor.CreatePointsArrayForSeparateFaults, square.points, square.points, ids),
    ]


@pytest.mark.parametrize("index", range(len(long_calls())), ids=[call[0].__name__ for call in long_calls()])
def test_one_wrong_argument_among_many(index, specimens):
    function, *valid = long_calls()[index]
    function(*valid)
    for position, wrong in itertools.product(range(len(valid)), WRONG + specimens):
        function, *arguments = long_calls()[index]
        arguments[position] = wrong
        attempt(function.__name__, function, arguments)


class Unknowable:
    """`isinstance` raises what its `__class__` raises."""

    __class__ = property(lambda self: 1 / 0)


class Pretender:
    """`isinstance` takes it for whatever type it names."""

    def __init__(self, cls):
        self.cls = cls

    @property
    def __class__(self):
        return self.cls

    def __index__(self):
        return 7


class NotAFloat(float):
    def __float__(self):
        return "1.0"


# An enumerator or a dict is known by its type: what an object's `__class__` says is not asked.
@pytest.mark.parametrize("call", [
    lambda: pelsor.WellImpl().SetType(Unknowable()),
    lambda: pelsor.WellImpl().SetType(Pretender(type(pelsor.Well.tInjector))),
    lambda: std.map_int_double(Unknowable()),
    lambda: std.map_int_double(Pretender(dict)),
    lambda: pelsor.MeshImpl().SetGridPart(None, None, {Unknowable(): 1.0}),
    lambda: std.TestReturnDouble(NotAFloat(1)),
], ids=["enumeration", "enumerator lookalike", "dict", "dict lookalike", "dict key", "float"])
def test_an_argument_that_does_not_convert_is_a_type_error(call):
    with pytest.raises(TypeError):
        call()


def test_a_scripts_numbers_convert_as_python_converts_them():
    Number = type("Number", (int,), {"__float__": lambda self: 2.5, "__bool__": lambda self: False})
    assert std.TestReturnDouble(Number(1)) == float(Number(1))
    topology = core.create_topology(0, [[0]])
    function = core.create_grid_function(core.create_array([1.0]), core.onCell)
    histogram = [np.asarray(function.create_histogram(topology, 0, 1, 1, None, flag)).tolist()
                 for flag in (Number(1), bool(Number(1)))]
    assert histogram[0] == histogram[1]
