"""The geometry's quantities, against analytic values, SciPy and VTK."""

import itertools

import numpy as np
import pytest
from scipy.spatial import ConvexHull
from vtkmodules.vtkCommonDataModel import vtkHexahedron, vtkPyramid, vtkTetra, vtkWedge

import _tarvocore as core

TRIANGLE = [(0, 0, 0), (1, 0, 0), (0, 1, 0)]
SQUARE = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
TETRAHEDRON = TRIANGLE + [(0, 0, 1)]
PYRAMID = SQUARE + [(0.3, 0.6, 1)]
WEDGE = TRIANGLE + [(x, y, 1) for x, y, _ in TRIANGLE]
CUBE = SQUARE + [(x, y, 1) for x, y, _ in SQUARE]

SHEAR = np.array([[2, 0.5, -0.3], [0.1, 1.5, 0.7], [0.4, -0.2, 3]])
MAPS = [np.eye(3), SHEAR, SHEAR * (-1, 1, 1)]


def geometry_of(dimension, points, cells=None):
    cells = [range(len(points))] if cells is None else cells
    return core.create_geometry(core.create_topology(dimension, cells), core.create_array(np.array(points, float)))


def values(geometry, quantity):
    return np.asarray(getattr(geometry, f"{quantity}_function")().create_array(geometry.topology()))


def mapped(points, matrix):
    return np.array(points) @ matrix.T + (10, -20, 30)


def polygon_area(points):
    return np.linalg.norm(np.cross(points, np.roll(points, -1, axis=0)).sum(axis=0)) / 2


def polygon_skew(points):
    edges = np.roll(points, -1, axis=0) - points
    edges /= np.linalg.norm(edges, axis=1, keepdims=True)
    angles = np.arccos(-np.sum(edges * np.roll(edges, 1, axis=0), axis=1))
    ideal = np.pi * (len(points) - 2) / len(points)
    return max((angles.max() - ideal) / (np.pi - ideal), (ideal - angles.min()) / ideal)


def faces_by_vtk(cell_class, points):
    cell = cell_class()
    for i in range(len(points)):
        cell.GetPointIds().SetId(i, i)
    for i in range(cell.GetNumberOfFaces()):
        face = cell.GetFace(i)
        yield points[[face.GetPointId(j) for j in range(face.GetNumberOfPoints())]]


@pytest.mark.parametrize("matrix", MAPS)
@pytest.mark.parametrize(
    "cell, cell_class, volume",
    [(TETRAHEDRON, vtkTetra, 1 / 6), (PYRAMID, vtkPyramid, 1 / 3), (WEDGE, vtkWedge, 1 / 2), (CUBE, vtkHexahedron, 1)],
)
def test_solids_keep_their_measures_when_sheared_and_mirrored(cell, cell_class, volume, matrix):
    points = mapped(cell, matrix)
    geometry = geometry_of(3, points)
    faces = list(faces_by_vtk(cell_class, points))
    areas = [geometry.face_area_function().get_as_float64((0, face)) for face in range(len(faces))]

    assert values(geometry, "volume") == pytest.approx([volume * abs(np.linalg.det(matrix))], rel=1e-13)
    assert sorted(areas) == pytest.approx(sorted(map(polygon_area, faces)), rel=1e-12)
    assert sum(areas) == pytest.approx(ConvexHull(points).area, rel=1e-12)
    assert values(geometry, "equiangle_skew") == pytest.approx([max(map(polygon_skew, faces))])
    assert values(geometry, "cell_center")[0] == pytest.approx(points.mean(axis=0))


@pytest.mark.parametrize("matrix", MAPS)
@pytest.mark.parametrize("cell, area", [(TRIANGLE, 1 / 2), (SQUARE, 1)])
def test_polygons_keep_their_measures_in_space_and_in_the_plane(cell, area, matrix):
    in_space = area * np.linalg.norm(np.cross(matrix[:, 0], matrix[:, 1]))
    in_plane = area * abs(np.linalg.det(matrix[:2, :2]))
    for points, expected in (mapped(cell, matrix), in_space), (mapped(cell, matrix)[:, :2], in_plane):
        geometry = geometry_of(2, points)
        assert values(geometry, "cell_area") == pytest.approx([expected], rel=1e-13)
        assert values(geometry, "equiangle_skew") == pytest.approx([polygon_skew(points)])
        assert values(geometry, "cell_center")[0] == pytest.approx(points.mean(axis=0))
        assert np.array_equal(values(geometry, "point"), points)


def test_warped_hexahedra_fill_their_box():
    n = 6
    points = np.stack(np.meshgrid(*[np.arange(n + 1.0)] * 3, indexing="ij"), axis=-1)
    is_inside = (points > 0) & (points < n)
    points += is_inside * np.random.default_rng(1).uniform(-0.3, 0.3, points.shape)
    ids = np.arange((n + 1) ** 3).reshape(points.shape[:3])
    cells = np.stack([ids[i : n + i, j : n + j, k : n + k].ravel() for i, j, k in CUBE], axis=1)
    points = points.reshape(-1, 3) * (1, 2, 3)
    geometry = geometry_of(3, points, cells)

    volumes = values(geometry, "volume")
    assert volumes.std() > 0.1
    assert volumes.sum() == pytest.approx(6 * n**3, rel=1e-13)
    z = points[cells, 2]
    assert values(geometry, "dz") == pytest.approx(z[:, 4:].mean(axis=1) - z[:, :4].mean(axis=1))


def test_six_pyramids_on_warped_bases_fill_their_hexahedron():
    corners = CUBE + np.random.default_rng(2).uniform(-0.2, 0.2, (8, 3))
    pyramids = [[*base, 8] for base in faces_by_vtk(vtkHexahedron, np.arange(8))]
    volumes = values(geometry_of(3, [*corners, corners.mean(axis=0)], [range(8), *pyramids]), "volume")
    assert volumes[1:].sum() == pytest.approx(volumes[0], rel=1e-13)


@pytest.mark.parametrize("corners", [3, 4])
@pytest.mark.parametrize("scale", [1e-200, 0.1, 1 / 3, 7e5, 1e200])
def test_collinear_and_coinciding_points_have_skew_one(corners, scale):
    points = np.outer([0, 1, 3, 7], (0.1, 0.7, 0.3)) * scale
    cells = list(itertools.product(range(4), repeat=corners))
    assert values(geometry_of(2, points, cells), "equiangle_skew") == pytest.approx(1, abs=1e-7)


@pytest.mark.parametrize(
    "dimension, cell, quantity, message",
    [
        (2, SQUARE, "volume", "0\nCell type not supported in volume grid function: Quad\n"),
        (0, CUBE[:1], "volume", "0\nCell type not supported in volume grid function: Point\n"),
        (3, PYRAMID, "cell_area", "0\nCell type not supported in area grid function: Pyra\n"),
        (1, CUBE[:2], "cell_area", "0\nCell type not supported in area grid function: Bar\n"),
        (3, WEDGE, "dz", "== etHexa\nThis geometry function (dz) is only available for Hexahedra.\n"),
        (1, CUBE[:2], "equiangle_skew", "0\nEquiangle skew function does not exist for 0D or 1D topologies.\n"),
        (2, SQUARE, "face_area", "TopologyDimensions_ == 3\nCannot get face area of non-3D topology.\n"),
        (1, CUBE[:2], "face_area", " is not implemented yet for tarvo::core::UnstructuredTopology<1>"),
    ],
)
def test_a_quantity_refuses_cells_without_a_formula(dimension, cell, quantity, message):
    with pytest.raises(RuntimeError) as failure:
        getattr(geometry_of(dimension, cell), f"{quantity}_function")().get_as_float64(0)
    assert str(failure.value).endswith(message)


@pytest.mark.parametrize(
    "quantity, handle",
    [("volume", 1), ("dz", 1), ("cell_area", 1), ("equiangle_skew", 2**32 - 1), ("face_area", (1, 0)), ("face_area", (0, 6))],
)
def test_a_quantity_refuses_what_is_out_of_range(quantity, handle):
    with pytest.raises(RuntimeError, match="out of range"):
        getattr(geometry_of(3, CUBE), f"{quantity}_function")().get_as_float64(handle)
