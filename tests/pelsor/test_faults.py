"""SeparateFaults and its points array."""

import itertools

import numpy as np
import pytest

import _pelsor as pelsor
import _tarvocore as core
from reservoirs import Square

# Square(4):  20 21 22 23 24
#             15 16 17 18 19
#             10 11 12 13 14
#              5  6  7  8  9
#              0  1  2  3  4


def ids(values):
    return core.create_array(np.array(values, int))


@pytest.mark.parametrize("corners", [3, 4])
@pytest.mark.parametrize(
    "fault, duplicated, is_right",
    [
        ([2, 7, 12, 17, 22], [2, 7, 12, 17, 22], lambda x, y: x > 100),
        ([22, 17, 12, 7, 2], [22, 17, 12, 7, 2], lambda x, y: x < 100),
        ([7, 12, 17], [12], lambda x, y: x > 100),
        ([10, 11, 12], [10, 11], lambda x, y: y < 100),
        ([12, 13, 14], [13, 14], lambda x, y: y < 100),
        ([2, 7, 12, 13, 14], [2, 7, 12, 13, 14], lambda x, y: (x > 100) & (y < 100)),
        ([7, 12], [], lambda x, y: x > 100),
        ([0, 1, 2, 3], [1, 2], lambda x, y: y < 0),
        ([3, 2, 1, 0], [2, 1], lambda x, y: y > 0),
        ([1, 2, 7], [2], lambda x, y: x > 100),
    ],
)
def test_cells_right_of_the_fault_take_the_duplicates(corners, fault, duplicated, is_right):
    square = Square(4, corners)
    expected, points = square.cells(), np.asarray(square.points)
    right = is_right(*points[expected].mean(axis=1).T)
    for k, node in enumerate(duplicated):
        expected[right[:, None] & (expected == node)] = 25 + k

    assert square.cut(fault) == duplicated
    assert np.array_equal(square.cells(), expected)
    assert square.topology.number_of_vertices() == expected.max() + 1
    assert np.array_equal(square.points, np.vstack([points, points[duplicated]]))


def test_single_edge_between_boundaries_splits_both_ends():
    square = Square(1)
    assert square.cut([0, 3]) == [0, 3]
    assert square.cells().tolist() == [[4, 1, 5], [0, 3, 2]]


def test_right_side_that_the_boundary_interrupts_is_renumbered_in_both_parts():
    square = Square(2, corners=4)
    square.topology = core.create_topology(2, square.cells()[[0, 2, 3]])
    assert square.cut([3, 4, 7]) == [3, 4, 7]
    assert square.cells().tolist() == [[0, 1, 10, 9], [3, 4, 7, 6], [10, 5, 8, 11]]


def test_second_fault_may_end_on_the_first():
    square = Square(4)
    square.cut([2, 7, 12, 17, 22])
    assert square.cut([10, 11, 12]) == [10, 11, 12]
    cells = square.cells()
    x, y = np.asarray(square.points)[cells].mean(axis=1).T
    blocks = [set(cells[inside].flat) for inside in (x > 100, (x < 100) & (y < 100), (x < 100) & (y > 100))]
    assert all(a.isdisjoint(b) for a, b in itertools.combinations(blocks, 2))


@pytest.mark.parametrize("fault", [[], [7]])
def test_fault_without_an_edge_changes_nothing(fault):
    duplicated = ids([9])
    assert pelsor.SeparateFaults(Square(4).topology, duplicated, 25, ids(fault)) is False
    assert np.array_equal(duplicated, [9])


@pytest.mark.parametrize(
    "fault, first_new_id, flipped_cells, text",
    [
        ([2, 7, 25], 25, [], "Fault node 25 is out of range"),
        ([2, 7, 12], 24, [], "is taken"),
        ([2, 7, 12], 2**32 - 2, [], "is too large"),
        ([2, 2], 25, [], "is not an edge"),
        ([2, 7, 12, 22], 25, [], "can't be followed at node 12"),
        ([2, 7, 12, 13, 8, 7], 25, [], "meets itself at node 7"),
        ([2, 7, 12, 17, 22], 25, [20], "can't be followed"),
    ],
)
def test_refused_fault_changes_nothing(fault, first_new_id, flipped_cells, text):
    square, duplicated = Square(4), ids([9])
    cells = square.cells()
    cells[flipped_cells] = cells[flipped_cells, ::-1]
    square.topology = core.create_topology(2, cells)
    with pytest.raises(RuntimeError, match=text):
        pelsor.SeparateFaults(square.topology, duplicated, first_new_id, ids(fault))
    assert np.array_equal(square.cells(), cells) and square.topology.number_of_vertices() == 25
    assert np.array_equal(duplicated, [9])


def test_any_cut_of_any_cells_ends_and_keeps_their_shapes():
    random = np.random.default_rng(1)
    outcomes = set()
    for _ in range(500):
        square = Square(2)
        cells = random.integers(0, 5, (6, 3))
        square.topology = core.create_topology(2, cells)
        try:
            sources = [*range(9), *square.cut(random.integers(0, 5, random.integers(2, 5)))]
        except RuntimeError:
            sources = range(9)
        assert np.array_equal(np.take(sources, square.cells()), cells)
        outcomes.add(np.array_equal(square.cells(), cells))
    assert outcomes == {True, False}


def test_points_go_to_another_array_unless_a_node_has_none():
    points, new_points = core.create_array([[0.0, 1], [2, 3]]), core.create_array(np.ones((5, 2)))
    pelsor.CreatePointsArrayForSeparateFaults(new_points, points, ids([1]))
    with pytest.raises(RuntimeError, match="Duplicated node 2 is out of range"):
        pelsor.CreatePointsArrayForSeparateFaults(new_points, points, ids([0, 2]))
    assert np.array_equal(new_points, [[0, 1], [2, 3], [2, 3]]) and len(points) == 2
