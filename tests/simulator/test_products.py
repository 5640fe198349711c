"""What the simulator's build and runs leave behind, as outside tools see it."""

import os
import re
import subprocess

import numpy as np
from vtkmodules.util.numpy_support import vtk_to_numpy
from vtkmodules.vtkIOGeometry import vtkTecplotReader


def output_of(tool, *arguments, cwd=None):
    return subprocess.run([os.environ[tool], *arguments], cwd=cwd, check=True, capture_output=True, text=True).stdout


def test_plugin_exports_exactly_its_two_functions():
    symbols = output_of("NM", "--dynamic", "--defined-only", "--format=just-symbols", os.environ["PLUGIN"])
    assert sorted(symbols.split()) == ["CreateSimulator", "DestroySimulator"]


def test_plugin_links_only_the_standard_runtime():
    needed = set(re.findall(r"NEEDED.*\[lib(.+?)\.so", output_of("READELF", "--dynamic", os.environ["PLUGIN"])))
    assert needed - {"asan", "ubsan", "gcc_s", "m"} == {"stdc++", "c"}


def test_vtk_reads_the_mesh_and_the_first_zone_of_the_plot_file(tmp_path):
    saturation, pressure = np.loadtxt(output_of("WRITE_RESULT_FILES", cwd=tmp_path).splitlines())
    reader = vtkTecplotReader()
    reader.SetFileName(str(tmp_path / "Solution.dat"))
    reader.Update()
    zone = reader.GetOutput().GetBlock(0)

    points = vtk_to_numpy(zone.GetPoints().GetData())
    assert points.tolist() == [[40 * i, 40 * j, 0] for j in range(6) for i in range(6)]
    triangles = vtk_to_numpy(zone.GetCells().GetConnectivityArray()).reshape(-1, 3)
    corners = [6 * j + i for j in range(5) for i in range(5)]
    assert triangles.tolist() == [t for c in corners for t in ([c, c + 1, c + 7], [c, c + 7, c + 6])]
    np.testing.assert_allclose(vtk_to_numpy(zone.GetPointData().GetArray("Saturation")), saturation, rtol=1e-6)
    np.testing.assert_allclose(vtk_to_numpy(zone.GetPointData().GetArray("Pressure")), pressure, rtol=1e-6)
