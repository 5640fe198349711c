"""h5py reads what the library writes, and writes what the library reads. Peer.cpp acts for the library."""

import os
import subprocess

import h5py
import numpy as np
import pytest
from h5py import h5d, h5s, h5t

# The peer is instrumented itself, so it needs none of the interpreter's sanitizer settings and is checked for leaks.
ENVIRONMENT = {key: value for key, value in os.environ.items() if key not in ("LD_PRELOAD", "ASAN_OPTIONS")}


@pytest.fixture
def path(tmp_path):
    return tmp_path / "test.h5"


def peer(path, *arguments):
    command = [os.environ["HDF_PEER"], path, *map(str, arguments)]
    result = subprocess.run(command, capture_output=True, text=True, env=ENVIRONMENT)
    assert (result.returncode, result.stderr) == (0, "")
    return result.stdout.splitlines()


def error(message):
    return ["error: " + message]


def store(path, **options):
    with h5py.File(path, "w") as file:
        file.create_dataset("x", **options)


def extremes(dtype):
    limits = np.finfo(dtype) if np.dtype(dtype).kind == "f" else np.iinfo(dtype)
    return np.array([limits.min, 1, limits.max], dtype)


CODES = {
    1: "i1", 2: "u1", 3: "i2", 4: "u2", 5: "i4", 6: "u4", 9: "i8", 10: "u8", 11: "i8", 12: "u8", 13: "f4", 14: "f8",
}
SAMPLES = {f"code{code}": extremes(dtype) for code, dtype in CODES.items()} | {
    "matrix": np.array([[1, 2, 3], [4, 5, 6]], "f4"),
    "empty": np.array([], "i4"),
    "strings": np.array([b"oil", b"water"]),
    "blanks": np.array([b"", b""], "S1"),
    "regrown": np.array([1, 2], "i4"),
    "points": np.array([[1, 2], [3, 4], [5, 6]], "f8"),
    "grid": np.array([1, 2, 3, 4], "i4"),
    "ids": np.array([-1, 2**40], "i8"),
}


@pytest.mark.parametrize("level", [0, 6])
def test_layout_of_written_arrays(path, level):
    assert peer(path, "write-samples", "a/b", level) == []
    with h5py.File(path) as file:
        group = file["a/b"]
        assert set(group) == set(SAMPLES)
        for name, expected in SAMPLES.items():
            dataset = group[name]
            assert (dataset.dtype, dataset.shape, dataset.maxshape) == (expected.dtype, expected.shape, expected.shape)
            assert dataset.chunks == tuple(max(extent, 1) for extent in expected.shape)
            assert (dataset.compression, dataset.compression_opts) == (("gzip", level) if level else (None, None))
            assert list(dataset.attrs) == (["unit"] if name == "strings" else [])
            np.testing.assert_array_equal(dataset[()], expected)

        assert group["strings"].id.get_type().get_strpad() == h5t.STR_NULLPAD
        unit = group["strings"].attrs.get_id("unit")
        assert (unit.shape, unit.dtype, unit.get_type().get_strpad()) == ((1,), "S3", h5t.STR_NULLTERM)
        assert group["strings"].attrs["unit"][0] == b"bar"


@pytest.mark.parametrize("values, level", [([3, 4], 4), ([3, 4, 5], None)])
def test_an_existing_array_keeps_its_filter_only_when_overwritten_in_place(path, values, level):
    store(path, data=[1.0, 2.0], compression=4)
    assert peer(path, "write-doubles", "x", *values) == []
    with h5py.File(path) as file:
        assert (list(file), list(file["x"]), file["x"].compression_opts) == (["x"], values, level)


@pytest.mark.parametrize("dtype", ["int8", "uint8", "int16", "uint16", "int32", "uint32", "float32", "float64"])
def test_numbers_are_read_from_any_storage(path, dtype):
    store(path, data=np.arange(100, dtype=dtype), chunks=(7,), compression="gzip", shuffle=True)
    assert peer(path, "numbers", "x") == [dtype, *map(str, range(100))]


@pytest.mark.parametrize(
    "data, command, expected",
    [
        (np.zeros((4, 1), "i4"), "shape", ["5", "4", "1"]),
        (np.zeros((4, 3), "u8"), "shape", ["8", "4", "3"]),
        (np.zeros((4, 3), "S5"), "shape", ["17", "4", "5"]),
        (np.zeros((2, 3, 4)), "shape", error("there's no support for arrays with more than 2 dimensions")),
        (np.zeros(2, "i4,f8"), "shape", error("invalid HDF type")),
        (2.5, "numbers", ["float64", "2.5"]),
        (h5py.Empty("f8"), "numbers", ["float64"]),
        (np.array([b"oil", b"", b"water"]), "strings", ["oil", "", "water"]),
        (np.array([[b"a", b"bc", b"d"], [b"ef", b"g", b"hi"]]), "strings", ["a", "bc", "d", "ef", "g", "hi"]),
        (["óleo", "", "a rather long text"], "strings", ["óleo", "", "a rather long text"]),
        ([["a", "b"], ["c", "d"]], "strings", ["a", "b", "c", "d"]),
        ("scalar", "strings", ["scalar"]),
        (np.array([b"gas", b"oil"]), "packed-strings", ["gasoil"]),
        (np.zeros((2, 30), "S4"), "packed-strings", error("error reading from dataset as string")),
        (["variable"], "packed-strings", error("error reading from dataset as string")),
    ],
)
def test_shapes_and_strings(path, data, command, expected):
    store(path, data=data)
    assert peer(path, command, "x") == expected


@pytest.mark.parametrize(
    "dtype, length, arguments, message",
    [
        ("i1", 2**32 + 5, ["numbers", "x"], "HDF Array is too long for a tarvo::IArray"),
        ("i1,i1", 2**32 + 5, ["number-column", "x", 0], "HDF Array is too long for a tarvo::IArray"),
        ("i1,i1", 2**32 + 5, ["columns", "x"], "table has too many rows"),
        ("S16", 2**60 + 1, ["strings", "x"], "too many strings to hold in memory"),
    ],
)
def test_a_length_that_does_not_fit_is_refused(path, dtype, length, arguments, message):
    store(path, shape=(length,), dtype=dtype, chunks=(1024,))
    assert peer(path, *arguments) == error(message)


def store_records(path, records, shape):
    """Variable-length sequences of characters, which only h5py's low level can write."""
    buffers = [np.frombuffer(record, "u1") for record in records]
    descriptors = np.array([(buffer.size, buffer.ctypes.data) for buffer in buffers], np.uintp)
    datatype = h5t.vlen_create(h5t.C_S1)
    with h5py.File(path, "w") as file:
        h5d.create(file.id, b"x", datatype, h5s.create_simple(shape)).write(h5s.ALL, h5s.ALL, descriptors, datatype)


def test_variable_length_records_are_appended_unless_empty(path):
    store_records(path, [b"oil", b"", b"gas\0cut", b"\0"], (4,))
    assert peer(path, "shape", "x") == ["18", "4", "1"]
    assert peer(path, "strings", "x", "kept") == ["kept", "oil", "gas", ""]

    path.write_bytes(path.read_bytes().replace(b"GCOL", b"????"))  # The signature of the heap that holds them.
    assert peer(path, "strings", "x") == error("error reading from dataset")

    store_records(path, [b"a", b"b"], (1, 2))
    refusal = "there's no support for variable length strings with more than 1 dimension"
    assert peer(path, "shape", "x") == error(refusal)


@pytest.mark.parametrize(
    "value, expected",
    [
        ("variável", ["variável", "17"]),
        (np.bytes_("fixed"), ["fixed", "17"]),
        (["first", "second"], ["first", "17"]),
        (np.array([b"ab"] * 100), ["ab", "17"]),
        (h5py.Empty("S3"), ["", "17"]),
        (np.int32(0x4241), ["AB", "5"]),
    ],
)
def test_attributes_are_read_and_strings_among_them_replaced(path, value, expected):
    with h5py.File(path, "w") as file:
        file.attrs["a"] = value
    assert peer(path, "attribute", "a") == expected

    is_string = expected[1] == "17"
    output = peer(path, "set-attribute", "a", "a longer value")
    assert output == ([] if is_string else error("could not write attribute"))
    with h5py.File(path) as file:
        assert dict(file.attrs) == {"a": b"a longer value" if is_string else value}


@pytest.mark.parametrize("options", [{}, {"libver": "latest"}, {"track_order": True}])
def test_one_of_many_attributes_can_grow(path, options):
    names = [f"a{i:02}" for i in range(20)]
    with h5py.File(path, "w", **options) as file:
        file.attrs.update({name: np.bytes_("old") for name in names})
    assert peer(path, "set-attribute", "a05", "longer") == []
    assert sorted(peer(path, "attributes", "/")) == names
    with h5py.File(path) as file:
        assert dict(file.attrs) == dict.fromkeys(names, b"old") | {"a05": b"longer"}


@pytest.mark.parametrize(
    "arguments, expected",
    [
        (["columns"], ["2", "x", "14", "n", "3", "label", "17", "note", "17", "big", "7"]),
        (["number-column", 0], ["float64", "0.5", "-2"]),
        (["number-column", 1], ["int16", "7", "-8"]),
        (["number-column", 2], error("invalid type in IArray::CreateTarvArray")),
        (["number-column", 4], error("invalid type in IArray::CreateTarvArray")),
        (["number-column", -1], error("invalid column index: -1")),
        (["string-column", 2], ["oil", "water"]),
        (["string-column", 3], ["", "of any length"]),
        (["string-column", 0], error("not a string array")),
        (["string-column", 5], error("invalid column index: 5")),
        (["write-doubles", 1], error("could not create dataset")),
    ],
)
def test_tables_are_read_by_column(path, arguments, expected):
    columns = [("x", "f8"), ("n", "i2"), ("label", "S5"), ("note", h5py.string_dtype()), ("big", "i8")]
    store(path, data=np.array([(0.5, 7, b"oil", "", 1), (-2, -8, b"water", "of any length", 2)], columns))
    assert peer(path, arguments[0], "x", *arguments[1:]) == expected


def test_children_are_told_apart(path):
    with h5py.File(path, "w") as file:
        file["array"] = [1.0]
        file["cube"] = np.zeros((2, 2, 2))
        file.create_group("group")
        file["link"] = h5py.SoftLink("/array")
        file["nested"] = np.zeros(2, [("inner", "i4,i4")])
        file["sheet"] = np.zeros((2, 2), "i4,i4")
        file["table"] = np.zeros(2, "i4,i4")
        file["type"] = np.dtype("f8")

    *children, groups, arrays, tables = peer(path, "children", "/")
    # The name, the child type, and HasGroup, HasArray and HasTable as three digits.
    assert children == [
        "array 2 010", "cube 2 010", "group 1 100", "link 0 010",
        "nested 2 010", "sheet 2 010", "table 2 011", "type 3 000",
    ]
    assert (groups, arrays, tables) == ("group;", "array;", "table;")
    assert peer(path, "columns", "nested") == error("invalid HDF type")
    assert peer(path, "columns", "sheet") == error("could not open Table 'sheet'")
