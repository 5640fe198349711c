"""Writes part files from the format alone, sharing nothing with the reader.

Cells are sequences or arrays of shape (n, k) whose ids count from 0, as they do in a grid part.
"""

from dataclasses import dataclass, field
from typing import Sequence

import numpy as np


@dataclass
class Volume:
    hexas: Sequence = ()
    wedges: Sequence = ()
    pyramids: Sequence = ()
    tetras: Sequence = ()
    attached_surfaces: Sequence = ()
    attached_lines: Sequence = ()
    attached_point_groups: Sequence = ()
    shapes = ("hexas", "wedges", "pyramids", "tetras")


@dataclass
class Surface:
    name: bytes = b""
    quads: Sequence = ()
    triangles: Sequence = ()
    shapes = ("quads", "triangles")


@dataclass
class Line:
    name: bytes = b""
    segments: Sequence = ()
    shapes = ("segments",)


@dataclass
class PointGroup:
    name: bytes = b""
    points: Sequence = ()
    shapes = ("points",)


@dataclass
class Mesh:
    nodes: Sequence
    volumes: list = field(default_factory=list)
    surfaces: list = field(default_factory=list)
    lines: list = field(default_factory=list)
    point_groups: list = field(default_factory=list)
    couples: int = 0

    def header(self, version):
        """The header's counts by name, in the order of the file."""
        tables = ["volumes", "surfaces"] + (["lines", "point_groups"] if version == "1.2" else [])
        totalled = {Volume: self.volumes}
        if version == "1.2":
            totalled |= {Surface: self.surfaces, Line: self.lines, PointGroup: self.point_groups}

        counts = {"nodes": len(self.nodes)}
        for kind, parts in totalled.items():
            counts |= {shape: sum(len(getattr(part, shape)) for part in parts) for shape in kind.shapes}
        return counts | {table: len(getattr(self, table)) for table in tables} | {"couples": self.couples}

    def to_bytes(self, version="1.2"):
        """The file, without whatever `version` has no place for."""
        return b"".join(self._fields(version))

    def _fields(self, version):
        if version != "1.0":
            yield version.encode().ljust(8, b"\0")
        yield _words(list(self.header(version).values()))
        yield np.asarray(self.nodes, "<f4").tobytes()

        for volume in self.volumes:
            lists = [volume.attached_surfaces, volume.attached_lines, volume.attached_point_groups]
            for ids in lists if version == "1.2" else lists[:1]:
                yield _words([len(ids), *ids])
            yield from _counts_and_cells(volume)

        for part in self.surfaces + (self.lines + self.point_groups if version == "1.2" else []):
            if version != "1.0":
                yield part.name.ljust(80, b"\0")
            yield from _counts_and_cells(part)


def box(nx, ny, nz):
    """A mesh of one volume of nx * ny * nz unit cubes."""
    nodes = np.indices((nx + 1, ny + 1, nz + 1)).reshape(3, -1).T
    ids = np.arange(len(nodes), dtype=np.uint32).reshape(nx + 1, ny + 1, nz + 1)
    corners = [ids[i : i + nx, j : j + ny, k : k + nz] for k in (0, 1) for i, j in ((0, 0), (1, 0), (1, 1), (0, 1))]
    return Mesh(nodes, [Volume(hexas=np.stack(corners, axis=-1).reshape(-1, 8))])


def _words(values):
    return np.asarray(values, "<u4").tobytes()


def _counts_and_cells(part):
    runs = [getattr(part, shape) for shape in part.shapes]
    yield _words([len(cells) for cells in runs])
    for cells in runs:
        yield _words(np.asarray(cells) + 1)
