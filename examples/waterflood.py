"""Fifteen years of waterflood in a heterogeneous reservoir with a sealing fault. Saves waterflood.png."""

import argparse
import sys
from pathlib import Path

import matplotlib.pyplot as plt
import numpy as np
from matplotlib.colors import LogNorm
from matplotlib.tri import Triangulation
from tqdm import tqdm

import _pelsor as pelsor
import _tarvocore as core
from _mardekstd import vector_double
from _pelsor import FluidProperties, Mesh, RockFluidProperties, SimulationOptions, Well

DAY, YEAR, BAR, MILLIDARCY = 86400, 365.25 * 86400, 1e5, 9.869e-16

LENGTH, WIDTH, THICKNESS = 1500, 1000, 20  # m; the simulator's rates and volumes are per metre of thickness
YEARS = 15
INJECTORS = {"I1": (130, 170), "I2": (1120, 130)}  # at (x, y)
PRODUCERS = {"P1": (200, 860), "P2": (760, 330), "P3": (1180, 860)}
INJECTION_RATE, PRODUCER_PRESSURE = 300 / DAY, 180 * BAR


def faulted_grid(rows):
    """Triangles on a grid whose columns bend, cut along one of them from the south edge to a tip in the north."""
    columns = rows * LENGTH // WIDTH
    u, v = np.meshgrid(np.linspace(0, 1, columns + 1), np.linspace(0, 1, rows + 1))
    x = LENGTH * (u + 0.2 * np.sin(np.pi * u) * v**1.5)
    points = core.create_array(np.column_stack([x.ravel(), WIDTH * v.ravel()]))

    ids = np.arange(u.size).reshape(u.shape)
    sw, se, ne, nw = ids[:-1, :-1], ids[:-1, 1:], ids[1:, 1:], ids[1:, :-1]
    topology = core.create_topology(2, np.stack([sw, se, nw, se, ne, nw], axis=-1).reshape(-1, 3))

    fault = ids[: rows * 3 // 4 + 1, columns * 2 // 5]
    duplicated = core.create_array(np.empty(0, int))
    pelsor.SeparateFaults(topology, duplicated, len(points), core.create_array(fault))
    pelsor.CreatePointsArrayForSeparateFaults(points, points, duplicated)
    return core.create_geometry(topology, points), fault


def build_mesh(geometry):
    """Log-normal permeability in streaks that trend north-east, and a porosity that follows it."""
    topology = geometry.topology()
    centres = np.asarray(geometry.cell_center_function().create_array(topology))
    random = np.random.default_rng(7)
    waves = random.normal(size=(300, 2)) / (170, 45) @ [[0.87, 0.5], [-0.5, 0.87]]
    noise = np.cos(centres @ waves.T + random.uniform(0, 2 * np.pi, len(waves))).sum(axis=1)
    noise /= noise.std()

    permeability = 300 * MILLIDARCY * np.exp(noise)
    rock = {
        Mesh.pPorosity: 0.22 + 0.025 * noise,
        Mesh.pPermeabilityXX: permeability,
        Mesh.pPermeabilityXY: np.zeros_like(noise),
        Mesh.pPermeabilityYY: permeability,
        Mesh.pInitialWaterSaturation: np.full_like(noise, 0.2),
    }
    functions = {key: core.create_grid_function(core.create_array(rock[key]), core.onCell) for key in rock}
    mesh = pelsor.MeshImpl()
    mesh.SetGridPart(topology, geometry, functions)
    return mesh


def build_wells(points):
    wells = {}
    for name, position in (INJECTORS | PRODUCERS).items():
        well = wells[name] = pelsor.WellImpl()
        well.SetNode(np.linalg.norm(points - position, axis=1).argmin())
        well.SetRadius(0.1)
        if name in INJECTORS:
            well.SetType(Well.tInjector)
            well.SetFlowRate(INJECTION_RATE / THICKNESS)
        else:
            well.SetType(Well.tProducer)
            well.SetPressure(PRODUCER_PRESSURE)
    return wells


def build_simulator(mesh, wells):
    fluids = pelsor.FluidPropertiesImpl()
    fluids.SetProperty(FluidProperties.pWaterViscosity, 0.5e-3)
    fluids.SetProperty(FluidProperties.pOilViscosity, 4e-3)

    curves = pelsor.RockFluidPropertiesImpl()
    curves.SetProperty(RockFluidProperties.pMinSaturation, 0.2)
    curves.SetProperty(RockFluidProperties.pMaxSaturation, 0.8)
    curves.SetRelativePermeabilityType(RockFluidProperties.rptCorey)
    curves.SetInjectedRelativePermeabilityParameters(vector_double([0.4, 2]))  # end point, exponent
    curves.SetDisplacedRelativePermeabilityParameters(vector_double([0.9, 2]))

    options = pelsor.SimulationOptionsImpl()
    options.SetQuantityType(SimulationOptions.qtTime)
    options.SetOption(SimulationOptions.oFinalTime, YEARS * YEAR)
    options.SetOption(SimulationOptions.oSavingIntervalGridFunctions, YEAR)
    options.SetOption(SimulationOptions.oSavingIntervalWells, YEAR / 12)

    simulator = pelsor.LoadSimulator(Path(pelsor.__file__).with_name("libsimulator.so"))
    simulator.SetMesh(mesh)
    simulator.SetWells(pelsor.vector_Well(wells.values()))
    simulator.SetFluidProperties(fluids)
    simulator.SetRockFluidProperties(curves)
    simulator.SetInitialConditions(pelsor.InitialConditionsImpl())
    simulator.SetSimulationOptions(options)
    return simulator


def run(simulator):
    ok, message = simulator.CheckSetup()
    if not ok:
        sys.exit(message)

    with tqdm(total=100, desc="Flooding", bar_format="{l_bar}{bar:40}| {elapsed}") as bar:

        def report(status, percent):
            nonlocal message
            message = status
            bar.update(min(percent, 100) - bar.n)

        simulator.RegisterStatusCallback(report)
        if not simulator.Execute():
            sys.exit(message)


def history(mesh, well, name):
    """A well's values at all well report times. A well's id is its node."""
    return np.array([mesh.GetWellSolution(i, well.GetNode(), name)[1] for i in range(len(mesh.GetWellReportTimes()))])


def print_wells(mesh, wells):
    print(f"\nAfter {YEARS} years\nWell  BHP (bar)  Water (m³/d)  Oil (m³/d)  Water cut  Cumulative oil (10³ m³)")
    for name, well in wells.items():
        last = {key: history(mesh, well, key)[-1] for key in mesh.GetWellSolutions()}
        row = f"{name:4} {last['Pressão no Poço'] / BAR:10.1f} {last['Vazão de Água'] * THICKNESS * DAY:13.1f}"
        if name in PRODUCERS:
            row += f" {last['Vazão de Óleo'] * THICKNESS * DAY:11.1f} {last['Corte de Água']:10.1%}"
            row += f" {last['Produção Acumulada de Óleo'] * THICKNESS / 1e3:24.1f}"
        print(row)


def plot_maps(axes, mesh, wells, points, fault):
    topology = mesh.GetTopology()
    grid = Triangulation(*points.T, [topology.cell_vertices(i) for i in range(topology.number_of_cells())])

    def field(name, year):
        return np.asarray(mesh.GetNodeSolution(year - 1, name).get_array())

    def finish(ax, title, image, **colorbar):
        ax.set(title=title, aspect="equal", xlim=(0, LENGTH), ylim=(0, WIDTH), xlabel="x (m)", ylabel="y (m)")
        plt.colorbar(image, cax=ax.inset_axes([1.02, 0, 0.03, 1]), **colorbar)
        ax.plot(*points[fault].T, color="black", linewidth=2.5)
        for name, well in wells.items():
            position = points[well.GetNode()]
            ax.plot(*position, "v" if name in INJECTORS else "o", color="white", markeredgecolor="black", markersize=8)
            label = dict(boxstyle="round,pad=0.15", color="white", alpha=0.8)
            ax.annotate(name, position, (8, 6), textcoords="offset points", weight="bold", bbox=label)

    permeability = np.array(mesh.GetProperty(Mesh.pPermeabilityXX)) / MILLIDARCY
    image = axes[0].tripcolor(grid, permeability, norm=LogNorm(30, 3000), cmap="cividis")
    finish(axes[0], "Permeability (mD)", image, ticks=[30, 100, 300, 1000, 3000], format="%d")

    image = axes[1].tricontourf(grid, field("Pressão", YEARS) / BAR, 20, cmap="RdYlBu_r")
    axes[1].tricontour(grid, field("Pressão", YEARS) / BAR, image.levels, colors="black", linewidths=0.3)
    finish(axes[1], f"Pressure after {YEARS} years (bar)", image)

    for ax, year in zip(axes[2:], (YEARS // 3, YEARS)):
        image = ax.tripcolor(grid, field("Saturação", year), shading="gouraud", vmin=0.2, vmax=0.8, cmap="YlGnBu")
        finish(ax, f"Water saturation after {year} years", image)


def plot_production(axes, mesh, wells):
    years = np.array(mesh.GetWellReportTimes()) / YEAR
    curves = [("Oil rate (m³/d)", "Vazão de Óleo", THICKNESS * DAY), ("Water cut (%)", "Corte de Água", 100)]
    for ax, (title, key, scale) in zip(axes, curves):
        for name in PRODUCERS:
            ax.plot(years, history(mesh, wells[name], key) * scale, linewidth=2, label=name)
        ax.set(title=title, xlabel="Years", xlim=(0, YEARS), ylim=(0, None), box_aspect=WIDTH / LENGTH)
        ax.grid(alpha=0.3)
        ax.legend()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--rows", type=int, default=60, help="the rows of squares in the grid (default: %(default)s)")
    geometry, fault = faulted_grid(parser.parse_args().rows)
    points = np.asarray(geometry.points())
    mesh, wells = build_mesh(geometry), build_wells(points)

    print(f"{mesh.GetNumberOfElements()} triangles, {mesh.GetNumberOfNodes()} nodes, {len(wells)} wells", flush=True)
    run(build_simulator(mesh, wells))
    print_wells(mesh, wells)

    figure, axes = plt.subplots(2, 3, figsize=(15, 7), layout="constrained")
    plot_maps(axes[:, :2].ravel(), mesh, wells, points, fault)
    plot_production(axes[:, 2], mesh, wells)
    figure.savefig("waterflood.png", dpi=110)
    print("\nSaved waterflood.png")


if __name__ == "__main__":
    main()
