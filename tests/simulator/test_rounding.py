"""How close the pressure solver comes to what double arithmetic allows, with a direct factorisation as the judge."""

import os
import subprocess

import numpy as np
import pytest
import scipy.sparse
import scipy.sparse.linalg


@pytest.fixture(scope="module")
def solves(tmp_path_factory):
    directory = tmp_path_factory.mktemp("systems")
    output = subprocess.run(
        [os.environ["SOLVE_BELOW_ROUNDING"], str(directory)], check=True, capture_output=True, text=True
    ).stdout
    return directory, [line.split() for line in output.splitlines()]


def system(directory, name):
    b = np.fromfile(directory / f"{name}.b")
    rows, columns = (np.fromfile(directory / f"{name}.{part}", np.uint32) for part in ("rows", "columns"))
    matrix = scipy.sparse.csc_matrix((np.fromfile(directory / f"{name}.values"), (rows, columns)), shape=(b.size,) * 2)
    return matrix, b


def norm(values):
    """The Euclidean norm, scaled so that no square overflows or underflows."""
    largest = np.abs(values).max()
    return largest * np.linalg.norm(values / largest) if largest > 0 else 0.0


def test_every_solve_below_rounding_ends_quietly_near_what_a_direct_solve_leaves(solves):
    directory, lines = solves
    assert len(lines) == 48
    for key, cycles, printed in lines:
        name = key.rsplit("_", 2)[0]
        matrix, b = system(directory, name)
        direct = norm(matrix @ scipy.sparse.linalg.splu(matrix).solve(b) - b)
        reached = norm(matrix @ np.fromfile(directory / f"{key}.x") - b)
        assert reached <= 3 * direct, key
        assert int(cycles) < 4000 and printed == "0", key
