"""The vectors, maps and pairs of _mardekstd."""

import contextlib
import gc
import gzip
import io
import itertools
import operator
import os
import resource
import weakref

from fractions import Fraction

import numpy as np
import pytest

import _mardekstd as std
import _pelsor as pelsor
import _tarvoskiret as skiret

NUMBER_VECTORS = {
    std.vector_uchar: np.ubyte,
    std.vector_short: np.short,
    std.vector_ushort: np.ushort,
    std.vector_int: np.intc,
    std.vector_uint: np.uintc,
    std.vector_long: np.int64,
    std.vector_ulong: np.uint64,
    std.vector_longlong: np.longlong,
    std.vector_ulonglong: np.ulonglong,
    std.vector_float: np.single,
    std.vector_double: np.double,
}


@contextlib.contextmanager
def fails(error, text):
    with pytest.raises(error) as caught:
        yield
    assert str(caught.value) == text


class Meddler:
    """An integer that runs `action` when it is converted."""

    def __init__(self, value, action):
        self.value, self.action = value, action

    def __index__(self):
        self.action()
        return self.value


class Endless:
    def __len__(self):
        return 3

    def __getitem__(self, index):
        return 1


class Trickle(io.RawIOBase):
    """A file that moves at most five bytes a call, keeps the buffers it is given, and runs `action` each time."""

    def __init__(self, contents=b"", action=lambda: None, limit=5):
        self.stream, self.action, self.limit, self.kept = io.BytesIO(contents), action, limit, []

    def readinto(self, buffer):
        self.action()
        self.kept.append(buffer)
        return self.stream.readinto(memoryview(buffer)[: self.limit])

    def write(self, buffer):
        self.action()
        self.kept.append(buffer[: self.limit])
        return self.stream.write(buffer[: self.limit])


def test_module_names_its_classes_in_order():
    vectors = "string char uchar short ushort int uint size_t long ulong longlong ulonglong float double pair_double"
    others = "MapIterator map_string_string map_string_double map_int_double pair_double pair_int"
    expected = [f"vector_{name}" for name in vectors.split()] + others.split() + ["TestReturnDouble", "TestReturnArray"]
    assert [name for name in vars(std) if not name.startswith("_")] == expected
    assert std.vector_size_t is std.vector_uint
    assert type(iter(std.map_int_double())) is std.MapIterator


def test_probe_functions():
    assert std.TestReturnDouble(2.5) == 2.5
    assert std.TestReturnArray(np.arange(6.0)[::2]) == [0, 2, 4]
    for wrong in [1.0, 2.0], np.array(1.0):
        with pytest.raises(TypeError):
            std.TestReturnArray(wrong)


def test_vector_behaves_like_a_list():
    vector = std.vector_int((1, 2))
    vector.append(3)
    vector.push_back(4)
    copy = std.vector_int(vector)
    assert copy == vector and not copy != vector
    vector[-4] = 7
    assert copy != vector and not copy == vector and copy != [1, 2, 3, 4]
    vector.extend(vector)
    vector.reserve(100)
    assert list(vector) == [7, 2, 3, 4] * 2 and vector.size() == len(vector) == 8
    vector.resize(1)
    vector.resize(3)
    assert list(vector) == [7, 0, 0] and vector[np.int64(-3)] == 7


@pytest.mark.parametrize(
    "sequence, index",
    [(std.vector_int(), 0), (std.vector_int(), -1), (std.pair_int(), 2), (std.pair_int(), -3)]
    + [(std.vector_int([1, 2, 3]), index) for index in (3, -4, 2**32, -(2**63), 10**30)],
)
def test_index_out_of_range(sequence, index):
    with fails(IndexError, "index out of range"):
        sequence[index]
    with fails(IndexError, "index out of range"):
        sequence[index] = 0


@pytest.mark.parametrize(
    "value, text",
    [
        (std.vector_int(), "vector([])"),
        (std.vector_double([1.5, 2, 1234567.0]), "vector([1.5, 2, 1.23457e+06])"),
        (std.vector_string(["ação", "", "b"]), "vector([ação, , b])"),
        (std.vector_char("a\xe9"), "vector([a, \xe9])"),
        (std.vector_uchar([65, 255]), "vector([A, \xff])"),
        (std.vector_pair_double([std.pair_double(1, 2)]), "vector([pair(1,2)])"),
        (std.pair_double(1.5, 2), "pair(1.5,2)"),
    ],
)
def test_repr(value, text):
    assert repr(value) == text


@pytest.mark.parametrize(
    "cls, value, error",
    [
        (std.vector_int, 1.5, TypeError),
        (std.vector_int, np.float32(1.5), TypeError),
        (std.vector_int, 2**31, OverflowError),
        (std.vector_uchar, 256, OverflowError),
        (std.vector_ulong, -1, OverflowError),
        (std.vector_double, "1", TypeError),
        (std.vector_char, "ab", TypeError),
        (std.vector_char, "\u0100", ValueError),
        (std.vector_string, None, TypeError),
        (std.vector_pair_double, None, TypeError),
    ],
)
def test_value_that_does_not_fit_is_refused(cls, value, error):
    vector = cls()
    with pytest.raises(error):
        vector.append(value)
    assert len(vector) == 0


def test_every_byte_crosses_and_comes_back():
    every_byte = bytes(range(256))
    characters = std.vector_char()
    characters.fromfile(io.BytesIO(every_byte), 256)
    assert [ord(character) for character in characters] == list(every_byte)
    assert std.vector_char(list(characters)) == characters
    strings = std.vector_string([every_byte])
    assert std.vector_string(list(strings)) == strings


def test_extend_failures():
    vector = std.vector_int([1])
    for operation in vector.extend, std.vector_int:
        with fails(TypeError, "an iterable is required as first argument"):
            operation(5)
    with pytest.raises(TypeError, match="has no len"):
        vector.extend(itertools.count())
    with pytest.raises(ValueError, match="more items than its length"):
        vector.extend(Endless())
    with pytest.raises(TypeError):
        vector.extend([2, "x", 3])
    assert list(vector) == [1, 2]


@pytest.mark.parametrize("count", [-2, 2**32, 2**40, 2**63 - 1, -(2**63), 10**30])
def test_absurd_length_is_refused(count):
    vector = std.vector_double([1])
    operations = [vector.resize, vector.reserve, lambda n: vector.fromfile(io.BytesIO(), n)]
    if 0 < count < 2**63:
        operations.append(lambda n: vector.extend(range(n)))
    for operation in operations:
        with fails(RuntimeError, "vector<T> too long"):
            operation(count)
    assert list(vector) == [1]


def test_argument_may_change_the_vector_while_it_is_converted():
    vector = std.vector_int()
    zero = Meddler(0, lambda: vector.resize(0))
    for operation, *arguments in [("__getitem__", zero), ("__setitem__", zero, 1), ("__setitem__", 0, zero)]:
        vector.resize(10)
        with pytest.raises(IndexError):
            getattr(vector, operation)(*arguments)
    vector.extend([1, Meddler(2, lambda: vector.resize(1000)), 3])
    assert list(vector) == [0] * 1000 + [1, 2, 3]


def test_element_is_a_copy():
    vector = std.vector_pair_double([std.pair_double(1, 2)])
    element = vector[0]
    element.first = 5
    vector.resize(1000)
    assert (tuple(element), tuple(vector[0]), tuple(vector[-1])) == ((5, 2), (1, 2), (0, 0))


@pytest.mark.parametrize("cls, dtype", NUMBER_VECTORS.items())
def test_raw_file_is_the_one_numpy_writes(cls, dtype):
    limits = (np.finfo if issubclass(dtype, np.floating) else np.iinfo)(dtype)
    values = np.array([limits.min, 1, limits.max], dtype)
    file = io.BytesIO()
    cls(values).tofile(file)
    assert file.getvalue() == values.tobytes()
    vector = cls([7])
    vector.fromfile(io.BytesIO(values.tobytes()), 3)
    assert list(vector) == [7] + values.tolist()


@pytest.mark.parametrize("buffering", [0, -1])
def test_large_file_is_used_at_its_own_position(tmp_path, buffering):
    values = np.random.default_rng(1).random((300_001, 2))
    pairs = std.vector_pair_double()
    with open(tmp_path / "pairs", "w+b", buffering) as file:
        file.write(b"abc" + values.tobytes() + b"xyz")
        file.seek(0)
        assert file.read(3) == b"abc"
        pairs.fromfile(file, len(values))
        assert file.read(1) == b"x"
        pairs.tofile(file)
        file.write(b"end")
        assert file.tell() == 7 + 2 * values.nbytes
    assert tuple(pairs[-1]) == tuple(values[-1])
    assert (tmp_path / "pairs").read_bytes() == b"abc" + values.tobytes() + b"x" + values.tobytes() + b"end"


@pytest.mark.parametrize("open_file", [open, gzip.open])
def test_large_write_follows_what_the_file_has_buffered(tmp_path, open_file):
    vector = std.vector_int()
    vector.resize(100_000)
    for mode in "wb", "ab":
        with open_file(tmp_path / "zeros", mode) as file:
            file.write(b"head")
            vector.tofile(file)
    with open_file(tmp_path / "zeros", "rb") as file:
        assert file.read() == (b"head" + bytes(400_000)) * 2


def test_large_write_that_stops_half_way_is_raised(tmp_path):
    vector = std.vector_int()
    vector.resize(100_000)
    limits = resource.getrlimit(resource.RLIMIT_FSIZE)
    with open(tmp_path / "limited", "wb") as file, pytest.raises(OSError, match="too large"):
        resource.setrlimit(resource.RLIMIT_FSIZE, (1000, limits[1]))
        try:
            vector.tofile(file)
        finally:
            resource.setrlimit(resource.RLIMIT_FSIZE, limits)


@pytest.mark.parametrize("open_file", [io.BytesIO, Trickle])
def test_short_file_gives_its_whole_elements(open_file):
    vector = std.vector_double([9])
    file = open_file(np.array([1.0, 2.0, 3.0]).tobytes()[:-1])
    vector.fromfile(file, 0)
    vector.fromfile(file, -1)
    with pytest.raises(EOFError):
        vector.fromfile(file, 5)
    assert list(vector) == [9, 1, 2]


def test_file_may_write_partly_and_keep_the_buffer():
    vector = std.vector_double([1, 2, 3])
    file = Trickle()
    vector.tofile(file)
    vector[0] = 0
    vector.resize(1000)
    assert file.stream.getvalue() == b"".join(file.kept) == np.array([1.0, 2.0, 3.0]).tobytes()


def test_file_may_change_the_vector():
    values = np.arange(100_000.0)
    vector = std.vector_double(values)
    moving = Trickle(action=lambda: vector.reserve(len(values) + 1000 * len(moving.kept) + 1), limit=50_000)
    vector.tofile(moving)
    assert moving.stream.getvalue() == values.tobytes()
    with pytest.raises(RuntimeError, match="changed size"):
        vector.tofile(Trickle(action=lambda: vector.resize(0), limit=50_000))
    vector.fromfile(Trickle(values.tobytes(), lambda: vector.resize(1000), limit=8), 3)
    assert list(vector)[1000:] == [2]


def test_failure_of_the_file_is_raised():
    vector = std.vector_int([1])
    with open("/dev/full", "wb", buffering=0) as full, pytest.raises(OSError):
        vector.tofile(full)
    with pytest.raises(OSError):
        vector.tofile(Trickle(limit=0))
    reading, writing = os.pipe2(os.O_NONBLOCK)
    with open(reading, "rb", buffering=0) as empty, open(writing, "wb"), pytest.raises(BlockingIOError):
        vector.fromfile(empty, 1)
    too_generous = io.BytesIO()
    too_generous.read = lambda size: bytes(size + 4)
    with pytest.raises(OSError):
        vector.fromfile(too_generous, 1)
    assert list(vector) == [1]


@pytest.mark.parametrize(
    "cls, file, text",
    [(std.vector_int, file, "^argument must be file object$") for file in (None, "name", 1, io.StringIO())]
    + [(std.vector_string, io.BytesIO(bytes(64)), "raw file")],
)
def test_raw_file_needs_a_binary_file_and_plain_elements(cls, file, text):
    with pytest.raises(TypeError, match=text):
        cls().tofile(file)
    with pytest.raises(TypeError, match=text):
        cls().fromfile(file, 1)


def test_map_behaves_like_a_sorted_dict():
    mapping = std.map_string_double({"b": 2.0, "a": 1})
    assert mapping == std.map_string_double({"a": 1, "b": 2}) and mapping and mapping.__nonzero__()
    mapping["b"] = 5
    assert mapping != std.map_string_double({"a": 1, "b": 2})
    mapping["B"] = 3
    assert list(mapping) == mapping.keys() == ["B", "a", "b"] and mapping.values() == [3, 1, 5]
    assert mapping.items() == [("B", 3), ("a", 1), ("b", 5)] and mapping.size() == len(mapping) == 3
    assert "a" in mapping and mapping.has_key("a") and "c" not in mapping and mapping["a"] == 1
    mapping.clear()
    assert not mapping and not mapping.__nonzero__()


def test_map_failures():
    with fails(TypeError, "invalid key:x"):
        std.map_string_string()["x"]
    mapping = std.map_int_double()
    with fails(TypeError, "invalid key:7"):
        mapping[7]
    for key, value in ("x", 1), (1, "x"):
        with pytest.raises(TypeError):
            mapping[key] = value
        with pytest.raises(TypeError):
            std.map_int_double({key: value})
    assert len(mapping) == 0


def test_map_iterator_keeps_its_map_and_follows_its_changes():
    mapping = std.map_int_double({1: 0, 2: 0, 3: 0})
    keys, reference = iter(mapping), weakref.ref(mapping)
    del mapping
    assert iter(keys) is keys and keys.next() == 1
    reference().clear()
    reference()[0] = reference()[5] = 0
    assert list(keys) == [5]
    reference()[6] = 0
    with fails(StopIteration, ""):
        next(keys)
    del keys
    assert reference() is None


def test_finaliser_may_clear_a_map_that_is_being_listed():
    entries = {key: 0.5 for key in range(10_000)}
    mapping = std.map_int_double(entries)
    gc.collect()
    cycle = Endless()
    cycle.itself = cycle
    weakref.finalize(cycle, mapping.clear)
    del cycle
    assert mapping.items() == list(entries.items())
    gc.collect()
    assert not mapping


def test_pair_fields_are_its_two_positions():
    pair = std.pair_int()
    assert list(pair) == [0, 0] and len(pair) == 2
    pair[0] = 7
    assert (pair.first, pair.second) == (7, 0)
    pair.second = 8
    with pytest.raises(TypeError):
        pair[-1] = "x"
    assert (pair[-2], pair[-1]) == (7, 8)


class Refusal(Exception):
    pass


def refuse(*_):
    raise Refusal


def number(base, value, **methods):
    return type(base.__name__.title(), (base,), methods)(value)


class Index:
    def __index__(self):
        return 4


class IndexAndFloat(Index):
    def __float__(self):
        return 4.5


# A script's numbers, and their ways of being read: by type, by `float()` or by `operator.index`.
NUMBERS = {
    "int": 2,
    "float": 1.5,
    "bool": True,
    "int in thousandths": number(int, 250, __float__=lambda self: int(self) / 1000),
    "int whose float raises": number(int, 2, __float__=refuse),
    "int with an index": number(int, 2, __index__=lambda self: 7),
    "int whose index raises": number(int, 2, __index__=refuse, __int__=refuse),
    "float with an index": number(float, 1.5, __index__=lambda self: 3),
    "float with a float": number(float, 1.5, __float__=lambda self: 2.5),
    "float whose float raises": number(float, 1.5, __float__=refuse),
    "float of unknown class": number(float, 1.5, __class__=property(refuse)),
    "index": Index(),
    "index and float": IndexAndFloat(),
    "fraction": Fraction(3, 2),
    "NumPy float64": np.float64(0.1),
    "NumPy float32": np.float32(0.1),
    "NumPy int64": np.int64(3),
}


def outcome(convert, value):
    """What `convert` gives, or the class of the error it raises."""
    try:
        return convert(value)
    except Exception as error:
        return type(error)


def radius(value):
    well = pelsor.WellImpl()
    well.SetRadius(value)
    return well.GetRadius()


def node(value):
    well = pelsor.WellImpl()
    well.SetNode(value)
    return well.GetNode()


def element_of(cls):
    def put(value):
        vector = cls()
        vector.append(value)
        return vector[0]

    return put


def put_in(container, position, write=operator.setitem, read=operator.getitem):
    def put(value):
        fresh = container()
        write(fresh, position, value)
        return read(fresh, position)

    return put


def map_key(cls, value):
    mapping = cls()
    mapping[value] = 0
    return mapping.keys()[0]


CONTAINERS = {cls.__name__: (dtype, element_of(cls)) for cls, dtype in NUMBER_VECTORS.items()}
CONTAINERS |= {
    "map_string_double value": (np.double, put_in(std.map_string_double, "a")),
    "map_int_double value": (np.double, put_in(std.map_int_double, 1)),
    "map_int_double key": (np.intc, lambda value: map_key(std.map_int_double, value)),
    "pair_double first": (np.double, put_in(std.pair_double, 0)),
    "pair_double second": (np.double, put_in(std.pair_double, "second", setattr, getattr)),
    "pair_int first": (np.intc, lambda value: std.pair_int(value, 0)[0]),
    "pair_int second": (np.intc, put_in(std.pair_int, "second", setattr, getattr)),
}
TEXT_AND_OBJECTS = [std.vector_char, std.vector_string, std.vector_pair_double, pelsor.vector_Well]
TEXT_AND_OBJECTS += [getattr(skiret, f"vector_unstructured_grid_{d}d") for d in range(4)]
CONTAINERS |= {cls.__name__: (None, element_of(cls)) for cls in TEXT_AND_OBJECTS}
CONTAINERS |= {
    f"{cls.__name__} {part}": (None, put)
    for cls in (std.map_string_string, pelsor.map_GridFunctionSolutions, pelsor.map_WellSolutions)
    for part, put in [("key", lambda value, cls=cls: map_key(cls, value)), ("value", put_in(cls, "a"))]
}


def converted(value, dtype):
    """What an element of `dtype` is made from `value`: what the argument of a binding of that type would be. The type
    of `value` is asked, not its `__class__`."""
    if dtype is None:
        return TypeError
    if issubclass(dtype, np.floating):
        real = outcome(float, value)
        if issubclass(type(value), (int, float)):
            assert outcome(std.TestReturnDouble, value) == outcome(radius, value) == real
        return real if isinstance(real, type) else float(dtype(real))
    if issubclass(type(value), float):
        assert issubclass(outcome(node, value), TypeError)
        return TypeError
    if issubclass(type(value), int):
        assert outcome(node, value) == operator.index(value)
    whole = outcome(operator.index, value)
    limits = np.iinfo(dtype)
    return whole if isinstance(whole, type) or limits.min <= whole <= limits.max else OverflowError


@pytest.mark.parametrize("container", CONTAINERS)
@pytest.mark.parametrize("name", NUMBERS)
def test_element_converts_as_an_argument_of_its_type(name, container):
    dtype, put = CONTAINERS[container]
    value, expected = NUMBERS[name], converted(NUMBERS[name], dtype)
    result = outcome(put, value)
    assert result == expected and type(result) is type(expected)
