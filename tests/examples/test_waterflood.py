"""The example, run as a user runs it, on a coarse grid."""

import subprocess
import sys
from pathlib import Path

import pytest

EXAMPLE = Path(__file__).parents[2] / "examples/waterflood.py"


def test_wells_balance_and_the_picture_is_saved(tmp_path):
    command = [sys.executable, EXAMPLE, "--rows", "8"]
    output = subprocess.run(command, cwd=tmp_path, check=True, stdout=subprocess.PIPE, encoding="utf-8").stdout
    table = {words[0]: words[1:] for words in map(str.split, output.splitlines()) if words}

    injected = sum(float(table[well][1]) for well in ("I1", "I2"))
    produced = sum(float(rate) for well in ("P1", "P2", "P3") for rate in table[well][1:3])
    assert injected == 600 and produced == pytest.approx(injected, abs=0.5)
    assert (tmp_path / "waterflood.png").read_bytes().startswith(b"\x89PNG")
