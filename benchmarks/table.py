"""Prints the table of benchmarks. Every time is a ratio against a yardstick timed in the same run."""

import argparse
import itertools
import multiprocessing
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import h5py
import numpy as np
from h5py import h5d, h5p, h5s, h5t
from vtkmodules.util.numpy_support import numpy_to_vtk, numpy_to_vtkIdTypeArray, vtk_to_numpy
from vtkmodules.vtkCommonCore import vtkPoints
from vtkmodules.vtkCommonDataModel import VTK_HEXAHEDRON, vtkCellArray, vtkUnstructuredGrid
from vtkmodules.vtkFiltersVerdict import vtkMeshQuality

import part_files
from _mardekstd import vector_double
from _tarvoskiret import TarvSkiretOxraPartReader

REPETITIONS = 15


def best_time(work, prepare=lambda: None):
    """The shortest of several runs. Neither `prepare` nor the release of a result is timed."""
    times = []
    for _ in range(REPETITIONS):
        prepare()
        start = time.perf_counter()
        result = work()
        times.append(time.perf_counter() - start)
        del result
    return min(times)


def figures_of(*command):
    output = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout
    return {key: float(value) for key, value in map(str.split, output.splitlines())}


def simulator_rows(program, tiny):
    figures = figures_of(program, *["--tiny"] * tiny)
    cycles = {key.split("_")[-1]: value for key, value in figures.items() if key.startswith("first_solve_cycles_")}

    products, n = "matrix-vector products", int(figures["five_spot_n"])
    yield f"Five-spot, n = {n}, the whole run", products, figures["five_spot_products"], 800_000, 400_000
    yield "One F-cycle iteration on its matrix", products, figures["f_cycle_products"], 9.5, 5
    for n, count in cycles.items():
        yield f"First pressure solve, n = {n}", "cycles", count, 300, 150
    yield f"Peak memory, n = {n}", "KiB a node", figures["peak_kib_per_node"], 2, 1


def multigrid_rows(program, tiny):
    figures = figures_of(program, *["--tiny"] * tiny)
    systems = {
        "five_spot": "five-spot",
        "anisotropic_cuts": "60² at 100:1, 45°",
        "drift": "drift",
        "log_normal": "log-normal",
        "tight_cells": "tight cells",
        "tight_producer": "producer in tight rock",
    }
    for key, system in systems.items():
        cycles = max(value for name, value in figures.items() if name.startswith(f"cycles_{key}_"))
        yield f"Multigrid from 0, {system}", "cycles, slowest method", cycles, 1000, 250


def vtk_volume_filter(points, cells):
    vtk_points, vtk_cells, grid = vtkPoints(), vtkCellArray(), vtkUnstructuredGrid()
    vtk_points.SetData(numpy_to_vtk(points.astype(float), deep=True))
    vtk_cells.SetData(8, numpy_to_vtkIdTypeArray(cells.astype(np.int64).ravel(), deep=True))
    grid.SetPoints(vtk_points)
    grid.SetCells(VTK_HEXAHEDRON, vtk_cells)

    quality = vtkMeshQuality()
    quality.SetInputData(grid)
    quality.SetHexQualityMeasureToVolume()
    return quality


def hexahedron_rows(path, n):
    mesh = part_files.box(n, n, n)
    cells = mesh.volumes[0].hexas
    path.write_bytes(mesh.to_bytes())
    reader = TarvSkiretOxraPartReader()

    def read_with_numpy():
        # The nodes follow the version and the header; the cells end the file.
        points = np.fromfile(path, "<f4", mesh.nodes.size, offset=8 + 4 * len(mesh.header("1.2")))
        ids = np.fromfile(path, "<u4", offset=path.stat().st_size - 4 * cells.size)
        ids -= 1
        return points.astype(float), ids

    ours = best_time(lambda: reader.GetVolume(0), lambda: (reader.Close(), reader.Open(path)))
    yield f"`GetVolume`, {n**3:,} hexahedra", "times NumPy", ours / best_time(read_with_numpy), 3, 1.5

    part = reader.GetVolume(0)
    volumes, quality = part.geometry().volume_function(), vtk_volume_filter(mesh.nodes, cells)
    ratio = best_time(lambda: volumes.create_array(part.topology())) / best_time(quality.Update, quality.Modified)
    by_vtk = vtk_to_numpy(quality.GetOutput().GetCellData().GetArray("Quality"))
    np.testing.assert_allclose(np.asarray(volumes.create_array(part.topology())), np.abs(by_vtk))
    yield "Their volumes as an array", "times `vtkMeshQuality`", ratio, 0.5, 0.25


def hdf_rows(program, path, count):
    values, copy = np.arange(count, dtype=float), np.ones(count)

    def write():
        # Like the library, and unlike create_dataset, this spares HDF5 a copy of the chunk.
        properties = h5p.create(h5p.DATASET_CREATE)
        properties.set_chunk(values.shape)
        properties.set_fill_time(h5d.FILL_TIME_NEVER)
        with h5py.File(path, "w") as file:
            dataset = h5d.create(file.id, b"values", h5t.NATIVE_DOUBLE, h5s.create_simple(values.shape), properties)
            dataset.write(h5s.ALL, h5s.ALL, values)

    def read():
        with h5py.File(path) as file:
            file["values"].read_direct(copy)

    ours, size = figures_of(program, path, str(count)), f"{values.nbytes / 1e6:g} MB"
    yield f"Writing {size} to HDF5", "times h5py", ours["write"] / best_time(write, path.unlink), 1.2, 1
    yield f"Reading {size} from HDF5", "times h5py", ours["read"] / best_time(read), 1.2, 1


def raw_file_rows(path, count):
    def write(container):
        with open(path, "wb") as file:
            container.tofile(file)

    def read_vector():
        vector = vector_double()
        with open(path, "rb") as file:
            vector.fromfile(file, count)
        return vector

    values = np.arange(count, dtype=float)
    write(values)
    vector = read_vector()

    ratio = best_time(lambda: write(vector), path.unlink) / best_time(lambda: write(values), path.unlink)
    yield f"`tofile`, {count:,} doubles", "times NumPy", ratio, 1.5, 1
    ratio = best_time(read_vector) / best_time(lambda: np.fromfile(path))
    yield f"`fromfile`, {count:,} doubles", "times NumPy", ratio, 1.5, 1


def element_rows(count):
    def append(value):
        vector = vector_double()
        vector.reserve(count)
        add = vector.append
        start = time.perf_counter()
        for _ in itertools.repeat(None, count):
            add(value)
        return time.perf_counter() - start

    # Taken in turns, so that a change in the machine's speed touches both alike.
    subclass = type("Real", (float,), {})(1.5)
    times = [(append(subclass), append(1.5)) for _ in range(REPETITIONS)]
    ratio = min(seconds for seconds, _ in times) / min(seconds for _, seconds in times)
    yield "`append` of a `float` subclass", "times a `float`", ratio, 1.5, 1.25


def print_row(work, unit, measured, must, aim):
    print(f"| {work:<36} | {unit:<22} | {measured:>8} | {must:>10} | {aim:>7} |", flush=True)


def print_rows(rows):
    for work, unit, measured, *targets in rows:
        print_row(work, unit, *(f"{figure:,g}" for figure in (float(f"{measured:.3g}"), *targets)))


def main():
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__)
    parser.add_argument("--tiny", action="store_true", help="use sizes that take a moment, and mean nothing")
    parser.add_argument("--programs", type=Path, required=True, help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    programs, tiny = arguments.programs, arguments.tiny

    print_row("Work", "Unit", "Measured", "Must reach", "Aim for")
    print_row(*("-" * width for width in (36, 22, 8, 10, 7)))
    with tempfile.TemporaryDirectory() as folder:
        for rows in (
            simulator_rows(programs / "bench_simulator", tiny),
            multigrid_rows(programs / "bench_multigrid", tiny),
            hexahedron_rows(Path(folder, "box.part"), 10 if tiny else 100),
            hdf_rows(programs / "bench_hdf", Path(folder, "values.h5"), 12_500 if tiny else 12_500_000),
            raw_file_rows(Path(folder, "values.raw"), 10_000 if tiny else 10_000_000),
            element_rows(10_000 if tiny else 1_000_000),
        ):
            # Memory that an earlier benchmark has freed would spare one side of a comparison its page faults.
            process = multiprocessing.get_context("fork").Process(target=print_rows, args=[rows])
            process.start()
            process.join()
            if process.exitcode != 0:
                sys.exit("A benchmark failed.")


if __name__ == "__main__":
    main()
