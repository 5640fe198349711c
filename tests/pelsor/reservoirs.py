"""Meshes and models that the tests share."""

from pathlib import Path

import numpy as np

import _mardekstd as std
import _pelsor as pelsor
import _tarvocore as core
from _pelsor import FluidProperties, Mesh, RockFluidProperties, SimulationOptions, Well

PLUGIN = Path(pelsor.__file__).with_name("libsimulator.so")


class Square:
    """200 m of n by n squares, each cut from lower left to upper right unless `corners` is 4."""

    def __init__(self, n, corners=3):
        self.ids = np.arange((n + 1) ** 2).reshape(n + 1, n + 1).T  # by (column, row)
        a = self.ids[:-1, :-1].T.ravel()
        quads = np.column_stack([a, a + 1, a + n + 2, a + n + 1])
        cells = quads if corners == 4 else quads[:, [0, 1, 2, 0, 2, 3]].reshape(-1, 3)
        x, y = np.meshgrid(*2 * [np.linspace(0, 200, n + 1)])
        self.topology = core.create_topology(2, cells)
        self.points = core.create_array(np.column_stack([x.ravel(), y.ravel()]))

    def cells(self):
        return np.array([self.topology.cell_vertices(i) for i in range(self.topology.number_of_cells())])

    def cut(self, fault):
        """Returns the duplicated nodes."""
        duplicated = core.create_array(np.empty(0, int))
        assert pelsor.SeparateFaults(self.topology, duplicated, len(self.points), core.create_array(fault))
        pelsor.CreatePointsArrayForSeparateFaults(self.points, self.points, duplicated)
        return np.asarray(duplicated).tolist()

    def mesh(self, permeability=1e-13):
        """`permeability` is isotropic: a value, or one for each cell."""
        rock = {
            Mesh.pPorosity: 0.2,
            Mesh.pPermeabilityXX: permeability,
            Mesh.pPermeabilityXY: 0.0,
            Mesh.pPermeabilityYY: permeability,
            Mesh.pInitialWaterSaturation: 0.2,
        }
        for key, value in rock.items():
            values = core.create_array(np.broadcast_to(value, self.topology.number_of_cells()).astype(float))
            rock[key] = core.create_grid_function(values, core.onCell)
        mesh = pelsor.MeshImpl()
        mesh.SetGridPart(self.topology, core.create_geometry(self.topology, self.points), rock)
        return mesh


def well(kind, node):
    result = pelsor.WellImpl()
    result.SetType(kind)
    result.SetNode(node)
    result.SetRadius(0.1)
    if kind == Well.tInjector:
        result.SetFlowRate(1e-4)
    else:
        result.SetPressure(1e7)
    return result


def flood(square, injector=(0, 0), producer=(-1, -1), pore_volumes=0.5):
    """A simulator that saves once, at the end. The default wells make it a quarter of a five-spot."""
    fluids = pelsor.FluidPropertiesImpl()
    fluids.SetProperty(FluidProperties.pWaterViscosity, 1e-3)
    fluids.SetProperty(FluidProperties.pOilViscosity, 5e-3)

    curves = pelsor.RockFluidPropertiesImpl()
    curves.SetProperty(RockFluidProperties.pMinSaturation, 0.2)
    curves.SetProperty(RockFluidProperties.pMaxSaturation, 0.8)
    curves.SetRelativePermeabilityType(RockFluidProperties.rptCorey)
    curves.SetInjectedRelativePermeabilityParameters(std.vector_double([1, 2]))
    curves.SetDisplacedRelativePermeabilityParameters(std.vector_double([1, 2]))

    options = pelsor.SimulationOptionsImpl()
    options.SetQuantityType(SimulationOptions.qtPVI)
    for option in SimulationOptions.Option.values.values():
        options.SetOption(option, pore_volumes)

    simulator = pelsor.LoadSimulator(PLUGIN)
    simulator.SetMesh(square.mesh())
    simulator.SetFluidProperties(fluids)
    simulator.SetRockFluidProperties(curves)
    simulator.SetInitialConditions(pelsor.InitialConditionsImpl())
    simulator.SetSimulationOptions(options)
    wells = [well(Well.tInjector, square.ids[injector]), well(Well.tProducer, square.ids[producer])]
    simulator.SetWells(pelsor.vector_Well(wells))
    return simulator


def run(simulator):
    """Returns the mesh with the results."""
    assert simulator.CheckSetup() == (True, "Setup Ok.")
    assert simulator.Execute() is True
    return simulator.GetMesh()


def node_values(mesh, name):
    return np.asarray(mesh.GetNodeSolution(0, name).get_array())
