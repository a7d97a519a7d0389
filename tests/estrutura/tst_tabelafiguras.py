#!/usr/bin/env python3
"""The picture table's reader passes the table and refuses a copy with one row added that
would draw a picture another name already draws, unless the row shares it by "=NAME"."""
import os
import shutil
import subprocess
import sys
import tempfile

raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
leitor = os.path.join(raiz, "imagens", "tabela_figuras.cmake")
tabela = os.path.join(raiz, "imagens", "figuras.txt")
cmake = sys.argv[1] if len(sys.argv) > 1 else "cmake"


def ler(caminho):
    r = subprocess.run([cmake, "-DTABELA=" + caminho, "-P", leitor],
                       capture_output=True, text=True)
    return r.returncode, r.stderr


def ler_com(linha):
    """The reader over a copy of the table with 'linha' added at its end."""
    with tempfile.TemporaryDirectory() as tmp:
        copia = os.path.join(tmp, "figuras.txt")
        shutil.copy(tabela, copia)
        with open(copia, "a", encoding="utf-8") as f:
            f.write(linha + "\n")
        return ler(copia)


falhas = []
codigo, saida = ler(tabela)
if codigo != 0:
    falhas.append("the table is refused:\n" + saida)

# Row added, and the text that the refusal names (None: accepted).
casos = [
    ("novo.png 24 list-add", "adicionar.png"),                  # an icon another row uses
    ("novo.png 32 list-add", "adicionar.png"),                  # the same icon at another size
    ("novo.png 24 checkmark", "ok.png"),                        # a link to dialog-ok's file
    ("novo.png 24 ligado:kdenlive-lock:#c82828", "bloqueio_on.png"),  # the same drawing
    ("novo.png 24 luz:#1ea03c:losango", "bola_verde.png"),
    ("novo.png 24 =nada.png", "nada.png"),                      # shares a row that is not there
    ("novo.png 24 =save.png", "save.png"),                      # shares a share
    ("adicionar.png 24 list-add", "adicionar.png"),             # a name given twice
    ("novo.png 24 =adicionar.png", None),                       # a share said so
    ("novo.png 24 ligado:list-add:#c82828", None),              # a drawing of its own
    ("novo.png 16 girar:arrow-up:90", None),
    ("novo.png 32 ligado:~rotation-locked-landscape:#1e78aa", "252.png"),
    ("novo.png 32 ligado:rotation-locked-landscape:#1e78aa", None),   # not mirrored
]
for linha, nome in casos:
    codigo, saida = ler_com(linha)
    plana = " ".join(saida.split())
    if nome is None and codigo != 0:
        falhas.append("%r was refused:\n%s" % (linha, saida))
    elif nome is not None and (codigo == 0 or nome not in plana or "novo.png" not in plana
                               and not linha.startswith(nome)):
        falhas.append("%r was not refused naming %s:\n%s" % (linha, nome, saida))

for falha in falhas:
    print("FAIL:", falha)
print("picture table: %d cases, %d failures" % (len(casos) + 1, len(falhas)))
sys.exit(1 if falhas else 0)
