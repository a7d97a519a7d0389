#!/usr/bin/env python3
"""Checks that includes under src/ never run upward between floors.

Floors, from the ground up: the shared records and the logger; the platform layers; the store;
the session model; the protocol; the generic widgets; the windows; the main window (principal),
which only main.cpp includes. A file may include headers of its own floor or of lower ones, and
every include of a project header names its folder (under tests/ too). The floors below the
widgets include no widget header of Qt's (WIDGETS): they build into a library of their own that
Qt's widget modules are kept out of (src/CMakeLists.txt), and this check names the line before
the compiler does. Window folders share a floor but stay apart: one includes another only for a window it opens, and each
such pair is named in JANELAS_ABERTAS; what several window folders share belongs to widgets or
comum.

    scripts/andares.py [SRC [TESTS]]   exits 1 and lists each offending line; TESTS "-"
                                       leaves the tests out (the build's own step)
"""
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

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
INCLUDE_QT = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)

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
def andar(pasta):
    for nivel, pastas in enumerate(ANDARES):
        if pasta in pastas:
            return nivel
    return ANDAR_JANELAS + 1 if pasta == PRINCIPAL else ANDAR_JANELAS


def janelas_separadas(pasta, alvo):
    """True when a window folder includes another window folder without opening its window."""
    return (pasta != alvo and andar(pasta) == ANDAR_JANELAS and andar(alvo) == ANDAR_JANELAS
            and (pasta, alvo) not in JANELAS_ABERTAS)


def includes(raiz):
    """Each project include of the sources under raiz, but generated ones: (file, line, name)."""
    for dirpath, _, arquivos in os.walk(raiz):
        for nome in sorted(arquivos):
            if not nome.endswith((".h", ".cpp")):
                continue
            caminho = os.path.join(dirpath, nome)
            with open(caminho, encoding="utf-8") as arquivo:
                texto = arquivo.read()
            for m in INCLUDE.finditer(texto):
                incluido = m.group(1)
                if incluido.startswith(("ui_", "moc_")) or incluido.endswith(".moc"):
                    continue  # generated beside the build
                yield caminho, texto.count("\n", 0, m.start()) + 1, incluido


def widget(cabecalho):
    return cabecalho in WIDGETS or cabecalho.startswith(MODULOS_WIDGETS)


def widgets_abaixo(raiz):
    """Widget headers included below the widgets."""
    erros = []
    for pasta in SEM_WIDGETS:
        for dirpath, _, arquivos in os.walk(os.path.join(raiz, pasta)):
            for nome in sorted(arquivos):
                if not nome.endswith((".h", ".cpp")):
                    continue
                caminho = os.path.join(dirpath, nome)
                relativo = os.path.relpath(caminho, raiz).replace(os.sep, "/")
                with open(caminho, encoding="utf-8") as arquivo:
                    texto = arquivo.read()
                for m in INCLUDE_QT.finditer(texto):
                    cabecalho = m.group(1)
                    if widget(cabecalho):
                        erros.append("%s:%d: %s includes the widget header <%s>"
                                     % (relativo, texto.count("\n", 0, m.start()) + 1, pasta,
                                        cabecalho))
    return erros


def verificar(raiz):
    erros = widgets_abaixo(raiz)
    for caminho, linha, incluido in includes(raiz):
        pasta = os.path.relpath(caminho, raiz).split(os.sep)[0]
        if pasta == os.path.basename(caminho):
            continue  # main.cpp stands above every floor
        onde = "%s:%d" % (os.path.relpath(caminho, raiz), linha)
        if "/" not in incluido:
            erros.append('%s: "%s" does not name its folder' % (onde, incluido))
            continue
        alvo = incluido.split("/")[0]
        caminho_incluido = os.path.join(raiz, incluido)
        # A header that CMake generates has its template beside where it would be.
        if not (os.path.exists(caminho_incluido)
                or os.path.exists(caminho_incluido + ".in")):
            erros.append('%s: "%s" does not exist' % (onde, incluido))
        elif andar(alvo) > andar(pasta):
            erros.append('%s: %s includes "%s" from a higher floor'
                         % (onde, pasta, incluido))
        elif janelas_separadas(pasta, alvo):
            erros.append('%s: %s includes "%s" but opens no window of %s'
                         ' (JANELAS_ABERTAS)' % (onde, pasta, incluido, alvo))
    return erros


def verificar_testes(raiz):
    """Test sources stand above every floor, but their includes name a folder too, so that a
    header of a test folder is never taken for one of another folder or of src/."""
    return ['%s:%d: "%s" does not name its folder'
            % (os.path.relpath(caminho, raiz), linha, incluido)
            for caminho, linha, incluido in includes(raiz)
            if "/" not in incluido or incluido.startswith(".")]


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
