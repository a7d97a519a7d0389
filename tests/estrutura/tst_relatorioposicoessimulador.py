#!/usr/bin/env python3
"""The simulated server's last positions of a vehicle end where the vehicle is: the newest row
of the positions report is the position the monitoring grid shows, and each older row lies one
drive of the report's step back from the next, so an operator comparing the report with the grid
sees one track."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "peers"))

import sim_frota  # noqa: E402

# The farthest ten seconds of driving take a vehicle, in degrees (110 km/h, as the walk bounds).
PASSO_MAXIMO = 110 / 3600.0 * sim_frota.PASSO_RELATORIO / 111.0


def linhas_do_relatorio(frota, veioid, quantidade):
    """The positions the report's rows are written from, oldest first."""
    linhas = []
    original = sim_frota.Frota.elemento_relatorio_posicao

    def registrar(p):
        linhas.append(dict(p))
        return original(p)

    sim_frota.Frota.elemento_relatorio_posicao = staticmethod(registrar)
    try:
        frota.lista_relatorio_posicoes(veioid, quantidade)
    finally:
        sim_frota.Frota.elemento_relatorio_posicao = staticmethod(original)
    return linhas


def main():
    erros = []
    frota = sim_frota.Frota(veiculos=10)
    for veiculo in frota.veiculos:
        veioid = veiculo["veioid"]
        atual = frota.posicoes[veioid]
        linhas = linhas_do_relatorio(frota, veioid, 10)
        if len(linhas) != 10:
            erros.append("vehicle %d: %d rows, not 10" % (veioid, len(linhas)))
            continue
        ultima = linhas[-1]
        for campo in ("latitude", "longitude", "velocidade", "ignicao"):
            if ultima[campo] != atual[campo]:
                erros.append("vehicle %d: the newest row's %s is %r, the vehicle's %r"
                             % (veioid, campo, ultima[campo], atual[campo]))
        for anterior, seguinte in zip(linhas, linhas[1:]):
            salto = math.hypot(seguinte["latitude"] - anterior["latitude"],
                               seguinte["longitude"] - anterior["longitude"])
            if salto > PASSO_MAXIMO * 1.0001:
                erros.append("vehicle %d: rows %s and %s lie %.5f degrees apart"
                             % (veioid, anterior["data"], seguinte["data"], salto))
        if frota.posicoes[veioid] != atual:
            erros.append("vehicle %d: the report moved the vehicle" % veioid)
    for erro in erros:
        print(erro)
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())
