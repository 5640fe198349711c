"""The part-file reader of _tarvoskiret, and the grid parts that it makes."""

import dataclasses
import os
import random
import re
import struct
import subprocess
import sys
from pathlib import Path

import numpy as np
import pytest
from part_files import Line, Mesh, PointGroup, Surface, Volume, box

import _mardekstd as std
import _tarvocore as core
import _tarvoskiret as skiret

VERSIONS = ["1.0", "1.1", "1.2"]
KINDS = ["Volume", "Surface", "Line", "PointGroup"]
NODES = "Reading nodes coordinates ..."
TOO_EARLY = "The file ends too early"
BAD_VERSION = "Precondition Violated:\n0\nUnknown or unsupported version found"

# A brick of 2 x 3 x 4, and a node that no cell uses.
BRICK = [(x, y, z) for z in (0, 4) for x, y in ((0, 0), (2, 0), (2, 3), (0, 3))] + [(0.1, -1e30, 1e-40)]
HEXA, WEDGE, PYRAMID, TETRA = [0, 1, 2, 3, 4, 5, 6, 7], [0, 1, 3, 4, 5, 7], [0, 1, 2, 3, 4], [0, 1, 3, 4]
SAMPLE = Mesh(
    BRICK,
    [
        Volume([HEXA] * 2, [WEDGE], [PYRAMID] * 3, [TETRA] * 4, [3, 5], [1], [2, 9]),
        Volume(tetras=[TETRA], attached_surfaces=[5, 5, 7], attached_point_groups=[9]),
        Volume(),
    ],
    [Surface(b"floor and wall", [[0, 1, 2, 3]], [[0, 1, 5], [0, 3, 4]]), Surface(b"top", [[4, 5, 6, 7]])],
    [Line(b"edge", [[0, 1], [1, 2]])],
    [PointGroup(b"", [[7], [0], [3]])],
    couples=11,
)


@pytest.fixture
def path(tmp_path):
    return tmp_path / "mesh.part"


@pytest.fixture
def reader():
    return skiret.TarvSkiretOxraPartReader()


@pytest.fixture
def load(reader, path):
    """Has the reader open a mesh, or bytes, in place of whatever it has open."""

    def load(content, version="1.2"):
        reader.Close()
        path.unlink(missing_ok=True)
        path.write_bytes(content.to_bytes(version) if isinstance(content, Mesh) else content)
        reader.Open(path)

    return load


def listen(reader):
    reports = []
    reader.Register(lambda *report: reports.append(report))
    return reports


def parts(reader, kind):
    return [getattr(reader, f"Get{kind}")(i) for i in range(getattr(reader, f"GetNumberOf{kind}s")())]


def cells_of(part):
    topology = part.topology()
    return [topology.cell_vertices(i) for i in range(topology.number_of_cells())]


def points_of(part):
    return np.asarray(part.geometry().points())


def measure(part, quantity):
    return np.asarray(getattr(part.geometry(), f"{quantity}_function")().create_array(part.topology()))


@pytest.mark.parametrize("version", VERSIONS)
def test_a_file_comes_back_as_it_was_written(reader, load, version):
    load(SAMPLE.to_bytes(version) + b"what follows the last table is not read")
    assert reader.GetVersion() == version
    for name in SAMPLE.header("1.2"):
        assert getattr(reader.GetGridInfo(), f"number_of_{name}") == SAMPLE.header(version).get(name, 0)

    tables = [SAMPLE.volumes, SAMPLE.surfaces] + ([SAMPLE.lines, SAMPLE.point_groups] if version == "1.2" else [[], []])
    for dimension, kind, table in zip((3, 2, 1, 0), KINDS, tables):
        for index, (part, written) in enumerate(zip(parts(reader, kind), table, strict=True)):
            cells = [cell for shape in written.shapes for cell in getattr(written, shape)]
            assert type(part) is getattr(core, f"GridPart{dimension}D")
            assert cells_of(part) == cells
            assert part.topology().number_of_vertices() == max(map(max, cells), default=-1) + 1
            assert np.array_equal(points_of(part), np.float32(BRICK))

            info = getattr(reader, f"Get{kind}Info")(index)
            for shape in written.shapes:
                assert getattr(info, f"number_of_{shape}") == len(getattr(written, shape))
            if kind != "Volume":
                assert info.name == ("" if version == "1.0" else written.name.decode())

        for getter in (f"Get{kind}", f"Get{kind}Info"):
            with pytest.raises(IndexError, match="^invalid vector<T> subscript$"):
                getattr(reader, getter)(len(table))

    assert measure(reader.GetVolume(0), "volume") == pytest.approx([24] * 2 + [12] + [8] * 3 + [4] * 4)
    assert measure(reader.GetSurface(0), "cell_area") == pytest.approx([6, 4, 6])


@pytest.mark.parametrize("version", VERSIONS)
def test_attachments(reader, load, version):
    load(SAMPLE, version)
    info = reader.GetVolumeInfo(0)
    assert list(info.attached_surfaces) == [3, 5]
    assert [list(reader.GetVolumesAttachedToSurface(i)) for i in (5, 7, 4)] == [[0, 1], [1], []]

    lists = [info.attached_lines, info.attached_point_groups]
    lists += [reader.GetVolumesAttachedToLine(1), reader.GetVolumesAttachedToPointGroup(9)]
    assert [list(ids) for ids in lists] == ([[1], [2, 9], [0], [0, 1]] if version == "1.2" else [[]] * 4)


def test_blocks_of_many_pieces(reader, load):
    mesh = box(40, 40, 30)
    load(mesh)
    part = reader.GetVolume(0)
    assert np.array_equal(points_of(part), mesh.nodes)
    assert np.array_equal(cells_of(part), mesh.volumes[0].hexas)


def test_parts_beyond_four_gibibytes(reader, path):
    hexas = 2**27 + 1
    with path.open("wb") as file:
        file.write(Mesh(BRICK, [Volume()], [Surface()]).to_bytes("1.0")[: 32 + 12 * len(BRICK)])
        file.write(struct.pack("<5I", 0, hexas, 0, 0, 0))
        file.seek(32 * hexas, os.SEEK_CUR)
        file.write(struct.pack("<5I", 0, 1, 3, 2, 1))
    reader.Open(path)
    path.unlink()
    assert cells_of(reader.GetSurface(0)) == [[2, 1, 0]]


@pytest.mark.parametrize(
    "stored, name", [(b"x" * 80, "x" * 79), (b"in\0let", "in"), ("válvula".encode(), "válvula"), (b"v\xe1", "v\udce1")]
)
def test_names(reader, load, stored, name):
    load(Mesh([], lines=[Line(stored)]))
    assert reader.GetLineInfo(0).name == name
    record = skiret.SurfaceInfo()
    record.name = name
    assert record.name == name


@pytest.mark.parametrize("nodes", [11776, 0x2E31, 12031, 0x12E00])
def test_version_1_0_with_a_point_in_its_number_of_nodes(reader, load, nodes):
    data = Mesh(np.ones((nodes, 3)), [Volume(tetras=[[0, 1, 2, nodes - 1]])]).to_bytes("1.0")
    load(data + b"tail")
    assert reader.GetVersion() == "1.0"
    assert cells_of(reader.GetVolume(0)) == [[0, 1, 2, nodes - 1]]
    with pytest.raises(RuntimeError, match=BAD_VERSION):
        load(data[:-1])


@pytest.mark.parametrize("field", [b"1.0", b"1.3", b"1.20", b"1.234567"])
def test_an_unknown_version_is_refused_and_stays_open(reader, load, path, field):
    load(SAMPLE)
    with pytest.raises(RuntimeError, match=BAD_VERSION):
        load(field.ljust(8, b"\0") + SAMPLE.to_bytes()[8:])
    assert (reader.GetVersion(), reader.GetNumberOfVolumes(), reader.GetGridInfo().number_of_nodes) == ("", 0, 0)
    with pytest.raises(RuntimeError, match="^A file is already opened. Close it first.$"):
        reader.Open(path)


def test_a_large_file_of_an_unknown_version_does_not_pass_for_nodes(reader, path):
    path.write_bytes(b"1.3")
    size_as_nodes = 32 + 12 * int.from_bytes(b"1.3", "little")
    os.truncate(path, size_as_nodes + 1000)
    with pytest.raises(RuntimeError, match=BAD_VERSION):
        reader.Open(path)

    reader.Close()
    os.truncate(path, size_as_nodes)
    reader.Open(path)
    assert reader.GetVersion() == "1.0"


def test_without_an_open_file_every_getter_refuses(reader, load):
    reports = listen(reader)
    for _ in ("never opened", "closed"):
        reader.Close()
        for name in [name for name in dir(reader) if name.startswith("Get")]:
            arguments = [] if re.match("GetNumberOf|GetGridInfo|GetVersion", name) else [0]
            with pytest.raises(RuntimeError, match="^There is no opened file.$"):
                getattr(reader, name)(*arguments)
        load(SAMPLE)
    assert reports == []


def test_a_second_file_replaces_the_first_whose_parts_live_on(reader, load):
    load(SAMPLE)
    part, header = reader.GetVolume(0), reader.GetGridInfo()
    load(box(2, 1, 1), "1.0")
    assert [len(parts(reader, kind)) for kind in KINDS] == [1, 0, 0, 0]
    assert measure(reader.GetVolume(0), "volume") == pytest.approx([1, 1])
    assert (measure(part, "volume")[0], header.number_of_couples) == (pytest.approx(24), 11)


def test_paths(reader, tmp_path):
    os.mkfifo(tmp_path / "pipe")
    for unreadable in ["", tmp_path / "missing", tmp_path, tmp_path / "pipe", "/dev/zero", "x" * 10000]:
        with pytest.raises(RuntimeError, match="^could not read oxra file$"):
            reader.Open(unreadable)

    path = tmp_path / os.fsdecode(b"m\xe1lha")
    path.write_bytes(SAMPLE.to_bytes())
    for wrong, error in [(None, TypeError), (0, TypeError), (f"{path}\0", ValueError)]:
        with pytest.raises(error):
            reader.Open(wrong)
    for form in (str, bytes, Path):
        reader.Open(form(path))
        assert reader.GetNumberOfVolumes() == 3
        reader.Close()


@pytest.mark.parametrize("version", VERSIONS)
def test_a_file_cut_at_any_byte_is_refused(load, version):
    data = SAMPLE.to_bytes(version)
    places = []
    for size in range(len(data)):
        with pytest.raises(RuntimeError, match=TOO_EARLY) as failure:
            load(data[:size])
        places.append(re.search("in the (.*):", str(failure.value))[1])
    sections = ["header", "node block", "volume table", "surface table", "line table", "point-group table"]
    assert list(dict.fromkeys(places)) == sections[: 6 if version == "1.2" else 4]


def peak_address_space():
    return 1024 * int(re.search(r"VmPeak:\s*(\d+)", Path("/proc/self/status").read_text())[1])


@pytest.mark.parametrize("version", VERSIONS)
def test_corruption_is_refused_or_harmless(reader, load, version):
    """Every word takes counts that overflow 32 bits when multiplied by a width; then bytes change at random."""
    data = SAMPLE.to_bytes(version)
    counts = [0, 2**27, 2**28 + 1, 2**30, 2**32 // 12 + 1, 2**32 - 1]
    files = [data[:at] + struct.pack("<I", n) + data[at + 4 :] for at in range(0, len(data), 4) for n in counts]
    rng = random.Random(7)
    files += [bytes(rng.randrange(256) if rng.random() < 0.004 else byte for byte in data) for _ in range(500)]

    peak, refused = peak_address_space(), 0
    for corrupt in files:
        try:
            load(corrupt)
            found = [part for kind in KINDS for part in parts(reader, kind)]
        except RuntimeError as error:
            assert re.search(f"{TOO_EARLY}|{BAD_VERSION}|A cell names node", str(error))
            refused += 1
        else:
            assert all(part.topology().number_of_vertices() <= len(points_of(part)) for part in found)
    assert 0 < refused < len(files)
    assert peak_address_space() - peak < 2**27


@pytest.mark.parametrize("node_id", [0, len(BRICK) + 1])
def test_a_cell_must_name_nodes_that_exist(reader, load, node_id):
    load(dataclasses.replace(SAMPLE, lines=[Line(b"", [[0, len(BRICK) - 1], [0, node_id - 1]])]))
    with pytest.raises(RuntimeError, match=f"A cell names node {node_id}, but node ids run from 1 to 9"):
        reader.GetLine(0)
    assert cells_of(reader.GetVolume(1)) == [TETRA]


@pytest.mark.parametrize("size, block", [(200_000, "node block"), (400_000, "cell block")])
def test_a_file_that_shrinks_while_open_leaves_nothing_half_read(reader, load, path, size, block):
    mesh = box(30, 30, 30)
    load(mesh)
    os.truncate(path, size)
    with pytest.raises(RuntimeError, match=f"{TOO_EARLY}, in the {block}"):
        reader.GetVolume(0)
    path.write_bytes(mesh.to_bytes())
    assert np.array_equal(points_of(reader.GetVolume(0)), mesh.nodes)


def test_parts_follow_the_records_as_far_as_their_blocks_go(reader, load):
    load(SAMPLE)
    for count, message in [(10, "need 120 bytes, but the node block has 108"), (7, "A cell names node 8")]:
        reader.GetGridInfo().number_of_nodes = count
        with pytest.raises(RuntimeError, match=message):
            reader.GetVolume(0)

    load(SAMPLE)
    info = reader.GetVolumeInfo(0)
    for info.number_of_hexas in (3, 2**27 + 2, 2**32 - 1):
        with pytest.raises(RuntimeError, match="but the cell block has 212"):
            reader.GetVolume(0)
    info.number_of_hexas, info.number_of_wedges, info.number_of_pyramids, info.number_of_tetras = 1, 0, 0, 0
    assert cells_of(reader.GetVolume(0)) == [HEXA]


def test_a_list_of_attachments_is_a_view_that_keeps_its_record_alive(reader, load):
    load(SAMPLE)
    view = reader.GetVolumeInfo(2).attached_lines
    reader.GetVolumeInfo(2).attached_lines = std.vector_uint([8])
    view.append(1)
    assert list(reader.GetVolumesAttachedToLine(1)) == [0, 2]
    load(Mesh([]))
    assert list(view) == [8, 1]


@pytest.mark.parametrize("cells", [0, 9, 10, 25, 99, 1000, 100_003])
def test_progress_comes_in_tenths(reader, load, cells):
    load(Mesh(BRICK, [Volume(np.tile(HEXA, (cells // 3, 1)), tetras=np.tile(TETRA, (cells - cells // 3, 1)))]))
    for start, first in [(20, [(0, NODES)]), (0, [])]:
        reports = listen(reader)
        reader.GetVolume(0)
        tenths = [(start + i * (100 - start) / 10, f"Reading cell {cells // 10 * i} of {cells}") for i in range(1, 11)]
        assert reports == first + [(start, "Reading volume cells ...")] + (tenths if cells >= 10 else [])
        assert type(reports[0][0]) is float


def test_progress_names_the_kind_of_part_before_the_index_is_checked(reader, load):
    load(SAMPLE)
    reports = listen(reader)
    for kind in KINDS[1:]:
        with pytest.raises(IndexError):
            getattr(reader, f"Get{kind}")(99)
    expected = [(20, "surface"), (0, "line"), (0, "point group")]
    assert reports == [(0, NODES)] + [(percentage, f"Reading {kind} cells ...") for percentage, kind in expected]


@pytest.mark.parametrize("callback, error", [(None, TypeError), (lambda percentage, _: 1 / 0, ZeroDivisionError)])
def test_a_failing_callback_fails_the_call(reader, load, callback, error):
    load(SAMPLE)
    reader.Register(callback)
    with pytest.raises(error):
        reader.GetVolume(0)


def act_at_report(reader, number, action):
    reports = []

    def callback(*report):
        reports.append(report)
        if len(reports) == number:
            action()

    reader.Register(callback)


@pytest.mark.parametrize("report", [1, 2, 3, 12])
def test_a_callback_that_closes_the_file_fails_the_call(reader, load, report):
    for action in (reader.Close, lambda: load(box(3, 3, 3))):
        load(SAMPLE)
        act_at_report(reader, report, action)
        with pytest.raises(RuntimeError, match="The file was closed while a part was being read"):
            reader.GetVolume(0)
    assert measure(reader.GetVolume(0), "volume") == pytest.approx([1] * 27)


@pytest.mark.parametrize("report", [1, 2, 3, 12])
def test_a_callback_may_replace_itself_and_ask_for_another_part(reader, load, report):
    inner = []
    load(SAMPLE)
    act_at_report(reader, report, lambda: inner.extend([listen(reader), reader.GetSurface(1)]))
    assert cells_of(reader.GetVolume(0)) == [HEXA] * 2 + [WEDGE] + [PYRAMID] * 3 + [TETRA] * 4
    assert cells_of(inner[1]) == [[4, 5, 6, 7]]


def test_a_callback_that_never_stops_asking_gets_an_error(reader, load):
    load(SAMPLE)
    reader.Register(lambda *_: reader.GetVolume(0))
    with pytest.raises(RecursionError):
        reader.GetVolume(0)


def test_indices_are_unsigned_integers(reader, load):
    load(SAMPLE)
    assert cells_of(reader.GetVolume(np.int64(1))) == [TETRA]
    for index, error in [(-1, OverflowError), (2**32, OverflowError), (None, TypeError), (0.0, TypeError)]:
        with pytest.raises(error):
            reader.GetVolume(index)


def test_vectors_hold_parts_of_their_own_dimension(reader, load, path):
    load(SAMPLE)
    found = [parts(reader, kind)[0] for kind in reversed(KINDS)]
    for dimension, part in enumerate(found):
        vector = getattr(skiret, f"vector_unstructured_grid_{dimension}d")([part])
        assert cells_of(vector[0]) == cells_of(part)
        with pytest.raises(TypeError):
            vector.append(found[dimension - 1])
        with path.open("rb") as file, pytest.raises(TypeError, match="raw file"):
            vector.fromfile(file, 1)


def test_a_part_keeps_named_grid_functions(reader, load):
    load(SAMPLE)
    part = reader.GetVolume(1)
    for value in (0.25, 0.5):
        part.add_grid_function(core.create_grid_function(core.create_array([value]), core.onCell, "saturação"))
    for value in (0.25, 0.5):
        assert part.grid_function("saturação").get_as_float64(0) == value
        part.remove_grid_function("saturação")

    for method, message in [(part.grid_function, "does not have"), (part.remove_grid_function, "unexistent")]:
        with pytest.raises(RuntimeError, match=message):
            method("saturação")
    for method in (part.add_grid_function, part.grid_function, part.remove_grid_function):
        with pytest.raises(TypeError):
            method(None)


def test_the_module_imports_what_its_results_need(path):
    path.write_bytes(SAMPLE.to_bytes())
    script = f"""
import _tarvoskiret
reader = _tarvoskiret.TarvSkiretOxraPartReader()
reader.Register(print)
reader.Open({str(path)!r})
print(reader.GetVolumesAttachedToSurface(5), reader.GetVolume(0).topology().number_of_cells())
"""
    assert subprocess.check_output([sys.executable, "-c", script], text=True).endswith("vector([0, 1]) 10\n")
