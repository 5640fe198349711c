"""An installed Tarvo works from wherever it is, without the build or the sources."""

import os
import subprocess
import sys
from pathlib import Path

import h5py
import pytest

CMAKE = os.environ["CMAKE"]


def run(*command, **options):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True, **options).stdout


@pytest.fixture(scope="module")
def prefix(tmp_path_factory):
    folder = tmp_path_factory.mktemp("install")
    run(CMAKE, "--install", os.environ["BUILD_DIR"], "--prefix", folder / "installed")
    return (folder / "installed").rename(folder / "moved")


def test_modules_find_their_libraries_and_the_plugin(prefix):
    script = """
import os, _pelsor, _tarvoskiret
simulator = _pelsor.LoadSimulator(os.path.join(os.path.dirname(_pelsor.__file__), "libsimulator.so"))
print(open("/proc/self/maps").read())
"""
    mapped = run(sys.executable, "-c", script, env={"PYTHONPATH": prefix / "lib"})
    for name in "_mardekstd", "_tarvocore", "libmardeksys", "libtarvosingleton", "libsimulator":
        assert str(prefix / "lib" / name) in mapped
    assert os.environ["BUILD_DIR"] not in mapped


def test_a_cmake_project_builds_against_it(prefix, tmp_path):
    run(CMAKE, "-GNinja", "-S", Path(__file__).with_name("consumer"), "-B", tmp_path, f"-DCMAKE_PREFIX_PATH={prefix}")
    run(CMAKE, "--build", tmp_path)
    run(tmp_path / "consumer", tmp_path / "result.h5")
    with h5py.File(tmp_path / "result.h5") as file:
        assert list(file["volumes"]) == [4.5]
