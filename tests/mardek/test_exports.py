"""Every library means the same types by the base library's exceptions: theirs, exported once."""

import os
import pathlib
import subprocess

import pytest

LIBRARIES = pathlib.Path(os.environ["PYTHONPATH"].split(os.pathsep)[0])
EXCEPTIONS = ["IException", "IHeaderException", "IPreconditionException", "IPosconditionException",
              "IRuntimeErrorException"]


def defined_symbols(library, *options):
    # The sanitizers' runtime, which the tests preload, has no business in nm.
    environment = {key: value for key, value in os.environ.items() if key != "LD_PRELOAD"}
    listing = subprocess.run(["nm", "--demangle", "--defined-only", *options, library], env=environment,
                             capture_output=True, text=True, check=True).stdout
    return {line.split(" ", 2)[2] for line in listing.splitlines() if line.count(" ") >= 2}


@pytest.mark.parametrize("exception", EXCEPTIONS)
def test_type_information_lives_in_the_base_library_alone(exception):
    symbol = f"typeinfo for mardek::{exception}"
    assert symbol in defined_symbols(LIBRARIES / "libmardeksys.so", "--dynamic")
    others = [library.name for library in LIBRARIES.glob("*.so") if library.name != "libmardeksys.so"]
    assert others, "no other library to compare with"
    assert [name for name in others if symbol in defined_symbols(LIBRARIES / name)] == []
