#!/usr/bin/env python3
"""The include-direction check passes on the tree and fails on an upward include, however it is
spelled (angle brackets, a path through another folder or from the including file's own, a
comment before the name), on a window folder including the main window, on a window folder
including another it opens nothing of, on a test source including a header without its folder,
and on a widget header of Qt's below the widgets."""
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
    # The generic widgets stand above the protocol: a dialog reached through them is refused.
    ("protocolo/comandos_relatorios.cpp", '#include "widgets/perguntasimnao.h"\n', "higher floor"),
    ("plataforma/requisicaohttp.h", '#include "widgets/caixastextosimples.h"\n', "higher floor"),
    ("dados/dados.h", '#include "dadosveiculo.h"\n', "does not name its folder"),
    ("dados/dados.h", '#include "comum/inexistente.h"\n', "does not exist"),
    # An upward include spelled as the compiler would still find it.
    ("dados/dados_veiculos.cpp", "#include <sessao/fusohorario.h>\n", "higher floor"),
    ("dados/dados_veiculos.cpp", '#include "comum/../sessao/fusohorario.h"\n', "higher floor"),
    ("dados/dados_veiculos.cpp", '#include "../sessao/fusohorario.h"\n', "higher floor"),
    ("dados/dados_veiculos.cpp", '#include /* o fuso */ "sessao/fusohorario.h"\n',
     "higher floor"),
    ("protocolo/comandos.h", "#include <widgets/janelaguardada.h>\n", "higher floor"),
    ("dados/dados.h", "#include <dados/dadosveiculo.h>\n", "is a project header"),
    ("dados/dados.h", '#include "../dados/dadosveiculo.h"\n', "does not name its folder"),
    ("veiculo/frmveiculo.cpp", '#include "principal/frmmain.h"\n', "higher floor"),
    ("monitor/tabelamonitor.h", '#include "principal/frmmain_ligacoes.h"\n', "higher floor"),
    ("admin/frmconfig.cpp", '#include "jornada/frmcadausencia.h"\n', "opens no window"),
    ("veiculo/frmveiculo.cpp", '#include "mapa/smapa.h"\n', "opens no window"),
    ("pontos/frmcadrota.cpp", '#include "monitor/tabelamonitor.h"\n', "opens no window"),
    # Below the widgets nothing shows a dialog or a widget.
    ("protocolo/comandos_relatorios.cpp", "#include <QMessageBox>\n", "widget header"),
    ("protocolo/comandos.h", "#include <QWidget>\n", "widget header"),
    ("sessao/inicializacao.cpp", "#include <QWidget>\n", "widget header"),
    ("dados/dados.h", "#include <QtWidgets/QFileDialog>\n", "widget header"),
    ("comum/sdebug.h", "#include <QInputDialog>\n", "widget header"),
    ("sessao/cliconf.h", "  #  include <QDialog>\n", "widget header"),
    ("protocolo/comandos.h", "#include /* enum */ <QtWidgets/QMessageBox>\n", "widget header"),
    ("plataforma/navegadorpadrao.cpp", "#include <QMessageBox>\n", "widget header"),
]


def rodar_com(arquivo, linha):
    """The check over a copy of the tree where 'arquivo' opens with 'linha'."""
    with tempfile.TemporaryDirectory() as tmp:
        copia = os.path.join(tmp, "src")
        shutil.copytree(src, copia)
        alvo = os.path.join(copia, arquivo)
        with open(alvo, encoding="utf-8") as f:
            texto = f.read()
        with open(alvo, "w", encoding="utf-8") as f:
            f.write(linha + texto)
        return rodar(copia)


for arquivo, linha, motivo in casos:
    r = rodar_com(arquivo, linha)
    if r.returncode == 0 or motivo not in r.stdout or arquivo not in r.stdout:
        falhas.append("%s with %r was not refused (%s)" % (arquivo, linha.strip(), r.stdout))

# A window folder may include a lower floor and a window it opens; the main window, any window.
aceitos = [
    ("mapa/smapa.cpp", '#include "pontos/frmcadrota.h"\n#include "dados/dados.h"\n'),
    ("principal/frmmain_janelas.cpp", '#include "rotograma/frmcadfrase.h"\n'),
    ("widgets/stoolbar.h", "#include <QMessageBox>\n"),
    ("protocolo/comandos.h", "#include <QPixmap>\n#include <QGuiApplication>\n"),
]
for arquivo, linha in aceitos:
    r = rodar_com(arquivo, linha)
    if r.returncode != 0:
        falhas.append("%s with %r was refused:\n%s" % (arquivo, linha.strip(), r.stdout))

# Test sources name the folder of what they include, their own folder's headers too.
testes = os.path.join(raiz, "tests")
for linha in ('#include "registrosmapa.h"\n', '#include "../mapa/registrosmapa.h"\n'):
    with tempfile.TemporaryDirectory() as tmp:
        copia = os.path.join(tmp, "tests")
        shutil.copytree(testes, copia, ignore=shutil.ignore_patterns("*.png", "*.mp3", "*.pdf"))
        alvo = os.path.join(copia, "mapa", "tst_barramapa.cpp")
        with open(alvo, encoding="utf-8") as f:
            texto = f.read()
        with open(alvo, "w", encoding="utf-8") as f:
            f.write(linha + texto)
        r = subprocess.run([sys.executable, script, src, copia], capture_output=True, text=True)
        if r.returncode == 0 or "does not name its folder" not in r.stdout:
            falhas.append("tests/mapa/tst_barramapa.cpp with %r was not refused" % linha.strip())
    casos.append(linha)

for falha in falhas:
    print("FAIL:", falha)
print("floors: %d cases, %d failures" % (len(casos) + len(aceitos) + 1, len(falhas)))
sys.exit(1 if falhas else 0)
