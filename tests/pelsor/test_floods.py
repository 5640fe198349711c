"""Whole runs through the real plug-in."""

import numpy as np
import pytest

import _pelsor as pelsor
import _tarvocore as core
from _pelsor import Well
from reservoirs import Square, flood, node_values, run, well


def test_five_spot_matches_its_reference_values(capfd):
    square, reports = Square(32), []
    simulator = flood(square)
    simulator.RegisterStatusCallback(lambda *report: reports.append(report))
    mesh = run(simulator)

    injector, producer = square.ids[0, 0], square.ids[-1, -1]
    assert reports[0] == ("Inicializando...", 0) and reports[-1] == ("Concluido.", 100)
    assert len(reports) - 2 == pytest.approx(6045, rel=1e-3)
    assert mesh.GetWellSolution(0, producer, "Produção Acumulada de Óleo") == (True, pytest.approx(2761.2, rel=1e-3))
    assert mesh.GetWellSolution(0, injector, "Pressão no Poço") == (True, pytest.approx(2.502e7, rel=1e-3))
    assert node_values(mesh, "Saturação")[producer] == pytest.approx(0.4689, rel=1e-3)
    assert list(mesh.GetWellIDs()) == [producer, injector]
    assert mesh.GetSolutions()["Velocidade Água X"].location == core.onCell
    assert capfd.readouterr() == ("", "")


def test_water_goes_round_the_tip_of_a_fault():
    def saturation_behind(fault_edges):
        square = Square(12)
        if fault_edges:
            square.cut(square.ids[6, : fault_edges + 1])
        mesh = run(flood(square, injector=(0, 0), producer=(-1, 0), pore_volumes=0.2))
        return node_values(mesh, "Saturação")[square.ids[7]]

    unfaulted, faulted = saturation_behind(0), saturation_behind(9)
    assert unfaulted[0] > 0.4 and unfaulted[9] < 0.3
    assert faulted[0] < 0.205 and faulted[9] > 0.4


def test_sealed_compartment_keeps_its_oil():
    square = Square(8)
    square.cut([*square.ids[4, :4], *square.ids[4:, 4]])
    cells = square.cells()
    x, y = np.asarray(square.points)[cells].mean(axis=1).T
    sealed = (x > 100) & (y < 100)

    saturation = node_values(run(flood(square, pore_volumes=2)), "Saturação")
    assert (saturation[cells[sealed]] == 0.2).all() and (saturation[cells[~sealed]] > 0.3).all()


def test_injector_inside_a_ring_of_shale_floods_without_complaint(capfd):
    square = Square(30)
    x, y = np.asarray(square.points)[square.cells()].mean(axis=1).T
    ring = np.abs(np.hypot(x - 100, y - 100) - 35) < 5
    simulator = flood(square, injector=(15, 15), pore_volumes=0.02)
    simulator.SetMesh(square.mesh(np.where(ring, 1e-22, 1e-13)))

    mesh = run(simulator)
    # The water that goes in through the ring comes out at the producer.
    rate = mesh.GetWellSolution(0, square.ids[-1, -1], "Vazão Total")
    assert rate == (True, pytest.approx(1e-4, rel=1e-6))
    assert capfd.readouterr() == ("", "")


def test_quadrilaterals_are_refused_and_then_nothing_runs():
    simulator, reports = flood(Square(2, corners=4)), []
    simulator.RegisterStatusCallback(lambda *report: reports.append(report))
    assert simulator.CheckSetup() == (False, "A malha não forneceu um de seus elementos como triângulo")
    assert simulator.Execute() is False
    assert reports == [("Execução abortada: Setup físico não consistente ou não foi checado!!!", 100)]


def test_second_run_repeats_the_first_under_later_well_time_indices():
    simulator = flood(Square(4))
    first = node_values(run(simulator), "Saturação")
    mesh = run(simulator)
    assert np.array_equal(node_values(mesh, "Saturação"), first)
    assert list(mesh.GetWellReportTimes()) == 2 * list(mesh.GetReportTimes())
    assert mesh.GetWellSolution(1, 0, "Vazão de Água") == (True, 1e-4) and not mesh.HasWellSolution(0, "Vazão de Água")


@pytest.mark.parametrize("kinds", [(Well.tInjector, Well.tProducer), (Well.tProducer, Well.tProducer)])
def test_two_wells_on_one_node_are_refused(kinds):
    """The results of a well are stored under its node."""
    square = Square(4)
    simulator = flood(square)
    wells = list(simulator.GetWells()) + [well(kind, square.ids[2, 2]) for kind in kinds]
    simulator.SetWells(pelsor.vector_Well(wells))
    assert simulator.CheckSetup() == (False, "Mais de um poço definido no mesmo nó")
    assert simulator.Execute() is False and len(simulator.GetMesh().GetReportTimes()) == 0
