#!/usr/bin/env python3
"""The include-direction check passes on the tree and fails on an upward include."""
import os
import shutil
import subprocess
import sys
import tempfile

raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
script = os.path.join(raiz, "scripts", "andares.py")
src = os.path.join(raiz, "src")


def rodar(pasta):
    return subprocess.run([sys.executable, script, pasta], capture_output=True, text=True)


falhas = []
r = rodar(src)
if r.returncode != 0:
    falhas.append("the tree breaks the floors:\n" + r.stdout)

casos = [
    ("dados/dados_veiculos.cpp", '#include "principal/frmmain.h"\n', "higher floor"),
    ("protocolo/comandos.h", '#include "monitor/tabelamonitor.h"\n', "higher floor"),
    ("sessao/cliconf.h", '#include "protocolo/tcpclient.h"\n', "higher floor"),
    ("comum/sdebug.h", '#include "widgets/stoolbar.h"\n', "higher floor"),
    ("dados/dados.h", '#include "dadosveiculo.h"\n', "does not name its folder"),
    ("dados/dados.h", '#include "comum/inexistente.h"\n', "does not exist"),
]
for arquivo, linha, motivo in casos:
    with tempfile.TemporaryDirectory() as tmp:
        copia = os.path.join(tmp, "src")
        shutil.copytree(src, copia)
        alvo = os.path.join(copia, arquivo)
        with open(alvo, encoding="utf-8") as f:
            texto = f.read()
        with open(alvo, "w", encoding="utf-8") as f:
            f.write(linha + texto)
        r = rodar(copia)
        if r.returncode == 0 or motivo not in r.stdout or arquivo not in r.stdout:
            falhas.append("%s with %r was not refused (%s)" % (arquivo, linha.strip(), r.stdout))

# A window may include a lower floor and another window.
with tempfile.TemporaryDirectory() as tmp:
    copia = os.path.join(tmp, "src")
    shutil.copytree(src, copia)
    alvo = os.path.join(copia, "veiculo", "frmveiculo.cpp")
    with open(alvo, encoding="utf-8") as f:
        texto = f.read()
    with open(alvo, "w", encoding="utf-8") as f:
        f.write('#include "mapa/smapa.h"\n#include "dados/dados.h"\n' + texto)
    r = rodar(copia)
    if r.returncode != 0:
        falhas.append("a window including another window was refused:\n" + r.stdout)

for falha in falhas:
    print("FAIL:", falha)
print("floors: %d cases, %d failures" % (len(casos) + 2, len(falhas)))
sys.exit(1 if falhas else 0)
