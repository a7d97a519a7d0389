#!/usr/bin/env python3
"""Points the demo's own settings file at the simulated server.

Usage: perfil_demo.py SETTINGS_FILE PORT

Sets the server (127.0.0.1 and PORT) and the login "demo" of the login dialog, so that a
newcomer types only the password; and, unless the file already chooses one, look and feel 1,
under which the client shows the server's greeting as it is (look and feel 2, the default,
shows a notice of an outdated version in its place), and the co-branded look's one-time
notice already dismissed, since the demo server offers that look at every login. Everything
else the file keeps.
"""

import os
import sys
import ajuda

GRUPOS = ("janConfig", "janLogin")


def valores(porta):
    """Per group: the values always set, and those set only where the file has none."""
    return {
        "janConfig": ({"servidor": "127.0.0.1", "porta": str(porta)},
                      {"lookAndFeel": "1", "notificaLf": "false"}),
        "janLogin": ({"login": "demo"}, {}),
    }


def aplicar(linhas, porta):
    pedidos = valores(porta)
    saida = []
    grupo = None
    vistos = {g: set() for g in GRUPOS}

    def completar():
        if grupo in pedidos:
            fixos, padroes = pedidos[grupo]
            for chave, valor in list(fixos.items()) + list(padroes.items()):
                if chave not in vistos[grupo]:
                    saida.append("%s=%s" % (chave, valor))
                    vistos[grupo].add(chave)

    for linha in linhas:
        texto = linha.strip()
        if texto.startswith("[") and texto.endswith("]"):
            completar()
            grupo = texto[1:-1]
        elif grupo in pedidos and "=" in texto:
            chave = texto.split("=", 1)[0].strip()
            fixos, _ = pedidos[grupo]
            vistos[grupo].add(chave)
            if chave in fixos:
                saida.append("%s=%s" % (chave, fixos[chave]))
                continue
        saida.append(linha)
    completar()
    for g in GRUPOS:
        if not vistos[g]:
            grupo = g
            saida.append("[%s]" % g)
            completar()
    return saida


def principal(caminho, porta):
    try:
        with open(caminho, encoding="utf-8") as arquivo:
            linhas = arquivo.read().splitlines()
    except FileNotFoundError:
        linhas = []
    os.makedirs(os.path.dirname(os.path.abspath(caminho)), exist_ok=True)
    with open(caminho, "w", encoding="utf-8") as arquivo:
        arquivo.write("\n".join(aplicar(linhas, porta)) + "\n")


if __name__ == "__main__":
    ajuda.responder(__doc__)
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[1])
    principal(sys.argv[1], int(sys.argv[2]))
