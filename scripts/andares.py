#!/usr/bin/env python3
"""Checks that includes under src/ never run upward between floors, reading the sources.

Floors, from the ground up: the shared records and the logger; the platform layers; the store;
the session model; the protocol; the generic widgets; the windows; the main window (principal),
which only main.cpp includes. A file may include headers of its own floor or of lower ones, and
every include of a project header names its folder (under tests/ too). The floors below the
widgets include no widget header of Qt's (WIDGETS): they build into a library of their own that
Qt's widget modules are kept out of (src/CMakeLists.txt), and this check names the line before
the compiler does. Window folders share a floor but stay apart: one includes another only for
a window it opens, and each such pair is named in JANELAS_ABERTAS; what several window folders
share belongs to widgets or comum.

An include is read as the compiler finds it: a quoted name beside the including file first,
then from SRC; a project header in angle brackets too; a comment between "#include" and the
name. What no reading of the text can follow (a name a macro gives, a function of a higher
floor declared by hand) the build's second check finds in what the compiler read and what the
objects need (scripts/andares_compilado.py).

    scripts/andares.py [SRC [TESTS]]   exits 1 and lists each offending line; TESTS "-"
                                       leaves the tests out (the build's own step)
"""
import functools
import os
import re
import sys
import ajuda

ANDARES = [
    ["comum"],
    ["plataforma"],
    ["dados"],
    ["sessao"],
    ["protocolo"],
    ["widgets"],
]
# Every other folder is a window folder; the main window stands above them all.
ANDAR_JANELAS = len(ANDARES)
PRINCIPAL = "principal"

# (window folder, folder it includes): why the first opens windows of the second.
JANELAS_ABERTAS = {
    ("acoes", "alertas"): "the embedded actions edit their events with the rule rows",
    ("areas", "pontos"): "the area registers are built on the point registers' list and layout",
    ("areas", "teclado"): "the embedded-action report opens the embedded layout window",
    ("mapa", "areas"): "the map opens the area registers",
    ("mapa", "pontos"): "the map opens the point, route and address windows",
    ("monitor", "admin"): "the report dialog opens the vehicle-group report",
    ("monitor", "alertas"): "the start of operation edits its events with the rule rows",
    ("monitor", "pontos"): "the grid opens the reference-point window",
    ("monitor", "rotograma"): "the report dialog opens the route-speech reports",
    ("monitor", "teclado"): "the grid opens the free-text and group-point windows",
    ("monitor", "veiculo"): "the grid shows vehicle fields and opens the event video",
    ("pontos", "alertas"): "the reference point edits its events with the rule rows",
    ("pontos", "teclado"): "the point groups open the vehicle chooser",
    ("relatorios", "monitor"): "the report windows are opened from the grid's report dialog",
    ("rotograma", "teclado"): "the route speech opens the vehicle chooser",
}

# An include directive and its name, quoted or in angle brackets; comments may stand between.
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(?:/\*.*?\*/[ \t]*)*(?:"([^"\n]+)"|<([^>\n]+)>)',
                     re.M)

# The floors below the windows never show anything: no dialog, no widget.
SEM_WIDGETS = ("comum", "plataforma", "dados", "sessao", "protocolo")
# Qt's widget modules, by folder, and the widget classes these floors might be tempted by.
MODULOS_WIDGETS = ("QtWidgets/", "QtPrintSupport/", "QtWebEngineWidgets/",
                   "QtMultimediaWidgets/", "QtQuickWidgets/")
WIDGETS = {
    "QtWidgets", "QAbstractButton", "QAbstractItemView", "QAction", "QActionGroup",
    "QApplication", "QBoxLayout", "QCheckBox", "QColorDialog", "QComboBox", "QCompleter",
    "QDateEdit", "QDateTimeEdit", "QDesktopWidget", "QDialog", "QDialogButtonBox",
    "QDockWidget", "QErrorMessage", "QFileDialog", "QFontDialog", "QFormLayout", "QFrame",
    "QGraphicsScene", "QGraphicsView", "QGridLayout", "QGroupBox", "QHBoxLayout",
    "QHeaderView", "QInputDialog", "QLabel", "QLayout", "QLineEdit", "QListView",
    "QListWidget", "QMainWindow", "QMdiArea", "QMenu", "QMenuBar", "QMessageBox",
    "QPageSetupDialog", "QPlainTextEdit", "QPrintDialog", "QPrintPreviewDialog", "QPrinter",
    "QProgressBar", "QProgressDialog", "QPushButton", "QRadioButton", "QScrollArea",
    "QScrollBar", "QShortcut", "QSlider", "QSpinBox", "QSplashScreen", "QSplitter",
    "QStackedWidget", "QStatusBar", "QStyle", "QStyledItemDelegate", "QSystemTrayIcon",
    "QTabBar", "QTabWidget", "QTableView", "QTableWidget", "QTextBrowser", "QTextEdit",
    "QTimeEdit", "QToolBar", "QToolButton", "QToolTip", "QTreeView", "QTreeWidget",
    "QVBoxLayout", "QWebEngineView", "QWidget", "QWizard",
}
def fecho_janelas(pasta):
    """The window folders that pasta may reach through the windows it opens, and theirs."""
    alcancadas, pendentes = set(), [pasta]
    while pendentes:
        atual = pendentes.pop()
        for origem, alvo in JANELAS_ABERTAS:
            if origem == atual and alvo not in alcancadas:
                alcancadas.add(alvo)
                pendentes.append(alvo)
    return alcancadas


def andar(pasta):
    for nivel, pastas in enumerate(ANDARES):
        if pasta in pastas:
            return nivel
    return ANDAR_JANELAS + 1 if pasta == PRINCIPAL else ANDAR_JANELAS


def janelas_separadas(pasta, alvo):
    """True when a window folder includes another window folder without opening its window."""
    return (pasta != alvo and andar(pasta) == ANDAR_JANELAS and andar(alvo) == ANDAR_JANELAS
            and (pasta, alvo) not in JANELAS_ABERTAS)


def ofensa(pasta, alvo, nome):
    """What an include of a header of alvo (nome, as a message names it) from pasta breaks,
    or None."""
    if andar(alvo) > andar(pasta):
        return "%s includes %s from a higher floor" % (pasta, nome)
    if janelas_separadas(pasta, alvo):
        return ("%s includes %s but opens no window of %s (JANELAS_ABERTAS)"
                % (pasta, nome, alvo))
    return None


def ofensa_widget(pasta, cabecalho):
    return "%s includes the widget header <%s>" % (pasta, cabecalho)


def fontes(raiz):
    """The C++ sources under raiz and their text: (file, text)."""
    for dirpath, _, arquivos in os.walk(raiz):
        for nome in sorted(arquivos):
            if nome.endswith((".h", ".cpp")):
                caminho = os.path.join(dirpath, nome)
                with open(caminho, encoding="utf-8") as arquivo:
                    yield caminho, arquivo.read()


def gerado(nome):
    return os.path.basename(nome).startswith(("ui_", "moc_")) or nome.endswith(".moc")


def includes(raiz):
    """Each include of the sources under raiz, but of generated files: (file, line, name,
    quoted)."""
    for caminho, texto in fontes(raiz):
        for m in INCLUDE.finditer(texto):
            incluido = m.group(1) or m.group(2)
            if not gerado(incluido):  # generated beside the build
                yield caminho, texto.count("\n", 0, m.start()) + 1, incluido, bool(m.group(1))


def widget(cabecalho):
    return cabecalho in WIDGETS or cabecalho.startswith(MODULOS_WIDGETS)


@functools.lru_cache(maxsize=None)
def existe(caminho):
    # A header that CMake generates has its template where it would be.
    return os.path.exists(caminho) or os.path.exists(caminho + ".in")


def resolver(raiz, caminho, incluido, aspas):
    """The project header an include names, as its path from raiz, or None when the name is
    no project header's. A quoted name is looked for beside the including file first, as the
    compiler does. raiz and caminho are absolute and normal."""
    lugares = ([os.path.dirname(caminho)] if aspas else []) + [raiz]
    for lugar in lugares:
        achado = os.path.normpath(os.path.join(lugar, incluido))
        if achado.startswith(raiz + os.sep) and existe(achado):
            return achado[len(raiz) + 1:].replace(os.sep, "/")
    # Not found: a project name still, if it starts at one of raiz's folders.
    primeira = os.path.normpath(incluido).split(os.sep)[0]
    if os.path.isdir(os.path.join(raiz, primeira)) and primeira not in (".", ".."):
        return os.path.normpath(incluido).replace(os.sep, "/")
    return None


def verificar(raiz):
    raiz = os.path.abspath(raiz)
    erros = []
    for caminho, linha, incluido, aspas in includes(raiz):
        relativo = caminho[len(raiz) + 1:]
        pasta = relativo.split(os.sep)[0]
        if pasta == relativo:
            continue  # main.cpp stands above every floor
        onde = "%s:%d" % (relativo, linha)
        alvo_rel = resolver(raiz, caminho, incluido, aspas)
        if alvo_rel is None:
            if pasta in SEM_WIDGETS and widget(incluido):
                erros.append("%s: %s" % (onde, ofensa_widget(pasta, incluido)))
            elif aspas and "/" not in incluido:
                erros.append('%s: "%s" does not name its folder' % (onde, incluido))
            elif aspas:
                erros.append('%s: "%s" does not exist' % (onde, incluido))
            continue
        nome = '"%s"' % alvo_rel
        if alvo_rel != incluido:
            nome += ' (written %s)' % ('"%s"' % incluido if aspas else "<%s>" % incluido)
        alvo = alvo_rel.split("/")[0]
        if "/" not in alvo_rel:
            erros.append('%s: %s is no header of a folder' % (onde, nome))
        elif not existe(os.path.join(raiz, alvo_rel)):
            erros.append('%s: %s does not exist' % (onde, nome))
        elif ofensa(pasta, alvo, nome):
            erros.append("%s: %s" % (onde, ofensa(pasta, alvo, nome)))
        elif not aspas:
            erros.append('%s: <%s> is a project header, included as "%s"'
                         % (onde, incluido, alvo_rel))
        elif alvo_rel != incluido:
            erros.append('%s: "%s" does not name its folder as "%s"'
                         % (onde, incluido, alvo_rel))
    return erros


def verificar_testes(raiz):
    """Test sources stand above every floor, but their includes name a folder too, so that a
    header of a test folder is never taken for one of another folder or of src/."""
    return ['%s:%d: "%s" does not name its folder'
            % (os.path.relpath(caminho, raiz), linha, incluido)
            for caminho, linha, incluido, aspas in includes(raiz)
            if aspas and ("/" not in incluido or incluido.startswith("."))]


def main():
    aqui = os.path.dirname(os.path.abspath(__file__))
    raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(aqui, "..", "src")
    testes = sys.argv[2] if len(sys.argv) > 2 else os.path.join(aqui, "..", "tests")
    erros = verificar(raiz) + (verificar_testes(testes) if testes != "-" else [])
    for erro in erros:
        print(erro)
    return 1 if erros else 0


if __name__ == "__main__":
    ajuda.responder(__doc__)
    sys.exit(main())
