#!/usr/bin/env python3
"""Checks that everything the build and the tests use comes from the Debian packages that
scripts/pacotes.txt lists, so that the README's commands work on a machine that has nothing
else installed. A machine that got a package by other means would otherwise hide the gap.

  verificar_pacotes.py [--lista ARQ] [--raiz DIR] lista
      offline, before configuring: every find_package and pkg_check_modules of the project
      has its package in PACOTES_CMAKE, and the packages of the tables are listed
  verificar_pacotes.py [--lista ARQ] configuracao BUILD
      once configured: the configuration file of every CMake package found (the *_DIR
      entries of CMakeCache.txt), every file the cache names (compilers, tools, libraries)
      and the pkg-config files of the modules found
  verificar_pacotes.py [--lista ARQ] compilacao BUILD
      once built: the libraries every program of the build links (ldd), the headers the
      compiler read and the programs the build runs (ninja's logs, or with the Makefile
      generator the dependency files and the targets' recipes), the programs the scripts
      and tests start (PROGRAMAS), the files Qt loads at run time (ARQUIVOS_QT), sox's format
      plugins (ARQUIVOS_SOX), clang's sanitizer libraries (ARQUIVOS_CLANG) and the icon theme
      the pictures come from (ARQUIVOS_TEMA, and the SVG files the build read) and the spelling
      dictionaries of the translation test (ARQUIVOS_PALAVRAS)
  verificar_pacotes.py [--lista ARQ] [--raiz DIR] tudo BUILD
      the three in turn

Each file is traced to its package with dpkg -S. A package counts when the list names it,
when it belongs to the base system (Essential, or Priority required) or when those depend
on it (Depends and Pre-Depends, which is what apt-get install --no-install-recommends
follows). The tables are checked against dpkg -S wherever their package is installed, so
they cannot drift from what the packages hold. Exit 1, naming each missing package and what
needs it.
"""

import argparse
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LISTA = os.path.join(RAIZ, "scripts", "pacotes.txt")

# The package that each find_package and pkg_check_modules of the project needs, known before
# anything is installed. A component (Qt5LinguistTools) has its own entry where it comes from
# another package than its parent (Qt5).
PACOTES_CMAKE = {
    "Qt5": "qtbase5-dev",
    "Qt5LinguistTools": "qttools5-dev",
    "Qt5WebEngineWidgets": "qtwebengine5-dev",
    "Qt5Multimedia": "qtmultimedia5-dev",
    # What Qt5WebEngineWidgets finds in turn: its package brings them.
    "Qt5WebEngineCore": "qtwebengine5-dev",
    "Qt5WebChannel": "libqt5webchannel5-dev",
    "Qt5Positioning": "qtpositioning5-dev",
    "Qt5Qml": "qtdeclarative5-dev",
    "Qt5Quick": "qtdeclarative5-dev",
    "SQLite3": "libsqlite3-dev",
    "PkgConfig": "pkgconf",
    "Python3": "python3",
    "libsodium": "libsodium-dev",
    "glib-2.0": "libglib2.0-dev",
    "hunspell": "libhunspell-dev",
    "ZLIB": "zlib1g-dev",
    "CURL": "libcurl4-openssl-dev",
}

# Outside programs that the scripts and the tests start, found on the PATH as they find them,
# and the package of each.
PROGRAMAS = {
    "cmake": "cmake",
    "ctest": "cmake",
    "ninja": "ninja-build",
    "ccache": "ccache",
    "clang": "clang",
    "clang++": "clang",
    "clang-format": "clang-format",
    "python3": "python3",
    "llvm-readelf": "llvm",
    "lupdate": "qttools5-dev-tools",
    "tinyproxy": "tinyproxy",
    "openssl": "openssl",
    "pdfinfo": "poppler-utils",
    "pdftotext": "poppler-utils",
    "pdftoppm": "poppler-utils",
    "ogrinfo": "gdal-bin",
    "xmllint": "libxml2-utils",
    "cs2cs": "proj-bin",
    "espeak-ng": "espeak-ng",
    "sox": "sox",
    "rsvg-convert": "librsvg2-bin",
    "Xvfb": "xvfb",
    "xauth": "xauth",
    "openbox": "openbox",
    "xdotool": "xdotool",
    "xprop": "x11-utils",
}

# Files that Qt loads at run time, which no link names: the SQL driver of the store, Qt's own
# translations, the audio back end and the X screen's platform. Each is found under the folder
# that qmake -query gives for its key.
ARQUIVOS_QT = {
    ("QT_INSTALL_PLUGINS", "sqldrivers/libqsqlite.so"): "libqt5sql5-sqlite",
    ("QT_INSTALL_TRANSLATIONS", "qt_pt_BR.qm"): "qttranslations5-l10n",
    ("QT_INSTALL_TRANSLATIONS", "qt_es.qm"): "qttranslations5-l10n",
    ("QT_INSTALL_PLUGINS", "mediaservice/libgstmediaplayer.so"): "libqt5multimedia5-plugins",
    # The X screen's platform, for the suite under a real window manager.
    ("QT_INSTALL_PLUGINS", "platforms/libqxcb.so"): "libqt5gui5",
}
QMAKE = ("/usr/lib/qt5/bin/qmake", "qmake")

# The icon theme the pictures are rendered from (imagens/figuras.cmake); the build also names
# every SVG it reads in BUILD/figuras_tema.txt.
ARQUIVOS_TEMA = {
    "/usr/share/icons/breeze/index.theme": "breeze-icon-theme",
}
FIGURAS_TEMA = "figuras_tema.txt"

# The spelling dictionaries the translation test reads to tell a Portuguese word left in a
# Spanish or English translation (tests/traducoes/tst_traducoes.cpp).
ARQUIVOS_PALAVRAS = {
    "/usr/share/hunspell/pt_BR.dic": "hunspell-pt-br",
    "/usr/share/hunspell/pt_BR.aff": "hunspell-pt-br",
    "/usr/share/hunspell/es_AR.dic": "hunspell-es",
    "/usr/share/hunspell/es_AR.aff": "hunspell-es",
    "/usr/share/hunspell/en_GB.dic": "hunspell-en-gb",
    "/usr/share/hunspell/en_GB.aff": "hunspell-en-gb",
}

# The sanitizer run-time libraries that clang links into the instrumented build; clang only
# recommends their package, so apt-get install --no-install-recommends leaves them out.
ARQUIVOS_CLANG = {
    "libclang_rt.asan-x86_64.a": "libclang-rt-dev",
    "libclang_rt.ubsan_standalone-x86_64.a": "libclang-rt-dev",
    "libclang_rt.fuzzer_no_main-x86_64.a": "libclang-rt-dev",
}

# The format plugins that sox loads at run time, which no link names: the one that writes the
# demo's MP3 preview files (scripts/audios_demo.py) and the tests' own. Found in sox's plugin
# folder under any multiarch library folder.
ARQUIVOS_SOX = {
    "libsox_fmt_mp3.so": "libsox-fmt-mp3",
}

# Where a program that no package owns (a python3 of pyenv, say) is looked for instead: the
# one a fresh machine would run.
DIRETORIOS_SISTEMA = ("/usr/bin", "/bin", "/usr/sbin", "/sbin")
# Shown per package before the rest is counted.
EXEMPLOS = 3


def ler_lista(caminho):
    pacotes = []
    with open(caminho, encoding="utf-8") as arquivo:
        for linha in arquivo:
            pacotes.extend(linha.split("#", 1)[0].split())
    return pacotes


def rodar(argumentos, **opcoes):
    return subprocess.run(argumentos, capture_output=True, text=True, **opcoes)


def dentro(caminho, pastas):
    caminho = os.path.realpath(caminho)
    return any(caminho == p or caminho.startswith(p + os.sep) for p in pastas)


def exibido(caminho):
    relativo = os.path.relpath(caminho, RAIZ)
    return caminho if relativo.startswith("..") else relativo


class Faltas:
    """What needs each package that the list does not install, and other failures."""

    def __init__(self):
        self.por_pacote = {}
        self.outras = []

    def pacote(self, pacote, uso):
        usos = self.por_pacote.setdefault(pacote, [])
        if uso not in usos:
            usos.append(uso)

    def erro(self, texto):
        if texto not in self.outras:
            self.outras.append(texto)

    def vazia(self):
        return not self.por_pacote and not self.outras

    def relatar(self, lista):
        if self.por_pacote:
            print("%s não instala o que o build e os testes usam:" % exibido(lista))
            largura = max(len(p) for p in self.por_pacote)
            for pacote in sorted(self.por_pacote):
                usos = self.por_pacote[pacote]
                texto = "; ".join(usos[:EXEMPLOS])
                if len(usos) > EXEMPLOS:
                    texto += "; e mais %d" % (len(usos) - EXEMPLOS)
                print("  %-*s  %s" % (largura, pacote, texto))
        for texto in self.outras:
            print(texto)


# ---- the project's CMake files ------------------------------------------------------------

PALAVRAS_FIND_PACKAGE = {"REQUIRED", "QUIET", "EXACT", "CONFIG", "MODULE", "NO_MODULE",
                         "GLOBAL", "NO_POLICY_SCOPE", "COMPONENTS", "OPTIONAL_COMPONENTS"}
PALAVRAS_PKG = {"REQUIRED", "QUIET", "IMPORTED_TARGET", "GLOBAL", "NO_CMAKE_PATH",
                "NO_CMAKE_ENVIRONMENT_PATH"}


def arquivos_cmake(raiz):
    for pasta, subpastas, arquivos in os.walk(raiz):
        # Build trees hold CMake files of their own.
        subpastas[:] = [s for s in subpastas if not s.startswith(".")
                        and not os.path.exists(os.path.join(pasta, s, "CMakeCache.txt"))]
        for nome in arquivos:
            if nome == "CMakeLists.txt" or nome.endswith(".cmake"):
                yield os.path.join(pasta, nome)


def usos_cmake(raiz):
    """(name, where) of every CMake package and pkg-config module the project asks for."""
    usos = []
    for caminho in sorted(arquivos_cmake(raiz)):
        with open(caminho, encoding="utf-8") as arquivo:
            texto = "\n".join(l.split("#", 1)[0] for l in arquivo)
        onde = os.path.relpath(caminho, raiz)
        for chamada in re.finditer(r"\bfind_package\s*\(([^)]*)\)", texto, re.IGNORECASE):
            palavras = chamada.group(1).split()
            if not palavras:
                continue
            nome = palavras[0]
            usos.append((nome, onde))
            componentes = False
            for palavra in palavras[1:]:
                if palavra in ("COMPONENTS", "OPTIONAL_COMPONENTS", "REQUIRED"):
                    componentes = True
                elif componentes and palavra not in PALAVRAS_FIND_PACKAGE:
                    usos.append((nome + palavra, onde))
        for chamada in re.finditer(r"\bpkg_(?:check|search)_modules?\s*\(([^)]*)\)", texto,
                                   re.IGNORECASE):
            for palavra in chamada.group(1).split()[1:]:
                if palavra not in PALAVRAS_PKG:
                    usos.append((re.split(r"[<>=]", palavra)[0], onde))
    return usos


def pacote_cmake(nome):
    """The table's package for a CMake package or component; a component without an entry
    of its own takes its parent's (the longest entry that begins its name)."""
    if nome in PACOTES_CMAKE:
        return PACOTES_CMAKE[nome]
    pais = [p for p in PACOTES_CMAKE if nome.startswith(p)]
    return PACOTES_CMAKE[max(pais, key=len)] if pais else None


def verificar_tabelas(raiz, listados, faltas):
    """Offline: the tables cover the project's CMake files, and list what they name."""
    for nome, onde in usos_cmake(raiz):
        pacote = pacote_cmake(nome)
        if pacote is None:
            faltas.erro("%s pede %s, que PACOTES_CMAKE de %s não conhece: acrescente-o com "
                        "o seu pacote." % (onde, nome, exibido(__file__)))
        elif pacote not in listados:
            faltas.pacote(pacote, "%s (%s)" % (nome, onde))
    for programa, pacote in sorted(PROGRAMAS.items()):
        if pacote not in listados:
            faltas.pacote(pacote, "programa %s" % programa)
    for (_, arquivo), pacote in sorted(ARQUIVOS_QT.items()):
        if pacote not in listados:
            faltas.pacote(pacote, "arquivo do Qt %s" % arquivo)
    for arquivo, pacote in sorted(ARQUIVOS_CLANG.items()):
        if pacote not in listados:
            faltas.pacote(pacote, "biblioteca do clang %s" % arquivo)
    for arquivo, pacote in sorted(ARQUIVOS_SOX.items()):
        if pacote not in listados:
            faltas.pacote(pacote, "formato do sox %s" % arquivo)
    for arquivo, pacote in sorted(ARQUIVOS_TEMA.items()):
        if pacote not in listados:
            faltas.pacote(pacote, "tema de ícones %s" % arquivo)
    for arquivo, pacote in sorted(ARQUIVOS_PALAVRAS.items()):
        if pacote not in listados:
            faltas.pacote(pacote, "dicionário %s" % arquivo)


# ---- the installed packages ----------------------------------------------------------------

def nomes_relacao(campo):
    """The alternatives of each group of a Depends-like field, names only."""
    grupos = []
    for grupo in campo.split(","):
        nomes = []
        for alternativa in grupo.split("|"):
            nome = alternativa.strip().split(" ", 1)[0].split("(", 1)[0].split(":", 1)[0]
            if nome:
                nomes.append(nome)
        if nomes:
            grupos.append(nomes)
    return grupos


class Sistema:
    """The installed packages, their dependencies and the owners of files."""

    def __init__(self):
        formato = "${Package}\t${Status}\t${Priority}\t${Essential}\t${Provides}\t" \
                  "${Pre-Depends}\t${Depends}\n"
        saida = rodar(["dpkg-query", "-W", "-f", formato]).stdout
        self.dependencias = {}
        self.provedores = {}
        self.base = set()
        for linha in saida.splitlines():
            campos = linha.split("\t")
            if len(campos) != 7 or not campos[1].endswith(" installed"):
                continue
            nome, _, prioridade, essencial, provides, pre, depends = campos
            self.dependencias[nome] = nomes_relacao(pre) + nomes_relacao(depends)
            for grupo in nomes_relacao(provides):
                self.provedores.setdefault(grupo[0], []).append(nome)
            if prioridade == "required" or essencial == "yes":
                self.base.add(nome)
        self.donos = {}

    def instalado(self, pacote):
        return pacote in self.dependencias

    def satisfazem(self, nome):
        if self.instalado(nome):
            return [nome]
        return self.provedores.get(nome, [])

    def fecho(self, raizes):
        """The packages and what they depend on, as apt would choose it: of alternatives,
        the first one this machine has."""
        vistos = set()
        pendentes = [p for p in raizes if self.instalado(p)]
        while pendentes:
            pacote = pendentes.pop()
            if pacote in vistos:
                continue
            vistos.add(pacote)
            for grupo in self.dependencias.get(pacote, []):
                for alternativa in grupo:
                    escolhidos = self.satisfazem(alternativa)
                    if escolhidos:
                        pendentes.extend(escolhidos)
                        break
        return vistos

    def conhecer_donos(self, caminhos):
        """Asks dpkg -S for the owners of the paths, and of their other forms for those that
        it does not know as given; few calls, as each one reads dpkg's whole database."""
        self.perguntar_dpkg(caminhos)
        sem_dono = [c for c in caminhos if not self.donos.get(c)]
        self.perguntar_dpkg([f for c in sem_dono for f in formas(c)])

    def perguntar_dpkg(self, caminhos):
        novos = sorted(set(caminhos) - set(self.donos))
        for inicio in range(0, len(novos), 2000):
            lote = novos[inicio:inicio + 2000]
            for caminho in lote:
                self.donos[caminho] = []
            saida = rodar(["dpkg", "-S"] + lote).stdout
            for linha in saida.splitlines():
                if linha.startswith("diversion ") or ": " not in linha:
                    continue
                pacotes, caminho = linha.split(": ", 1)
                if caminho in self.donos:
                    self.donos[caminho] = [p.strip().split(":", 1)[0]
                                           for p in pacotes.split(",")]

    def donos_de(self, caminho):
        if self.donos.get(caminho):
            return self.donos[caminho]
        for forma in formas(caminho):
            if self.donos.get(forma):
                return self.donos[forma]
        return []


def formas(caminho):
    """The forms under which dpkg may know a file: as given, through each link on the way to
    the file itself, and each also with or without the /usr of a merged /usr."""
    vistas = [caminho]
    atual = caminho
    for _ in range(16):
        if not os.path.islink(atual):
            break
        atual = os.path.join(os.path.dirname(atual), os.readlink(atual))
        vistas.append(os.path.normpath(atual))
    vistas.append(os.path.realpath(caminho))
    todas = []
    for forma in vistas:
        alternativa = forma[4:] if forma.startswith("/usr/") else "/usr" + forma
        for f in (forma, alternativa):
            if f not in todas:
                todas.append(f)
    return todas


class Verificacao:
    def __init__(self, listados, faltas, pastas_projeto):
        self.listados = listados
        self.faltas = faltas
        self.pastas = [os.path.realpath(p) for p in pastas_projeto]
        self.sistema = Sistema()
        self.fecho = self.sistema.fecho(list(listados) + sorted(self.sistema.base))
        self.usos = {}
        self.conferencias = []
        for pacote in listados:
            if not self.sistema.instalado(pacote):
                faltas.erro("%s está na lista mas não está instalado: rode "
                            "scripts/dependencias.sh." % pacote)

    def externo(self, caminho):
        return os.path.isabs(caminho) and os.path.isfile(caminho) \
            and not dentro(caminho, self.pastas)

    def usar(self, caminho, uso):
        """Notes a file that the build or the tests use; judged by concluir()."""
        if caminho not in self.usos and self.externo(caminho):
            self.usos[caminho] = uso

    def conferir(self, tabela, nome, pacote, caminho):
        """Notes a table's entry: its package must hold (or bring) the file that dpkg says
        holds it."""
        self.conferencias.append((tabela, nome, pacote, caminho))

    def concluir(self):
        # dpkg -S takes a while to start: one call for everything, one more for the
        # programs that stand in for unpackaged ones.
        self.sistema.conhecer_donos(list(self.usos) + [c for *_, c in self.conferencias])
        substitutos = {}
        for caminho in self.usos:
            if not self.sistema.donos_de(caminho) and os.access(caminho, os.X_OK):
                substitutos[caminho] = [os.path.join(p, os.path.basename(caminho))
                                        for p in DIRETORIOS_SISTEMA]
        self.sistema.conhecer_donos([s for lista in substitutos.values() for s in lista
                                     if os.path.isfile(s)])
        for caminho, uso in self.usos.items():
            self.julgar(caminho, uso, substitutos.get(caminho, []))
        for tabela, nome, pacote, caminho in self.conferencias:
            donos = self.sistema.donos_de(caminho)
            if donos and self.sistema.instalado(pacote) \
                    and not any(d in self.sistema.fecho([pacote]) for d in donos):
                self.faltas.erro("%s dá %s para %s, mas %s vem de %s." % (
                    tabela, pacote, nome, caminho, ", ".join(donos)))

    def julgar(self, caminho, uso, substitutos):
        donos = self.sistema.donos_de(caminho)
        # A program that no package owns: the one a fresh machine would run in its place.
        for substituto in substitutos:
            if donos:
                break
            if os.path.isfile(substituto):
                donos = self.sistema.donos_de(substituto)
        if not donos:
            self.faltas.erro("%s: %s não vem de nenhum pacote Debian." % (uso, caminho))
        elif not any(d in self.fecho for d in donos):
            self.faltas.pacote(donos[0], "%s (%s)" % (uso, caminho))


# ---- once configured ------------------------------------------------------------------------

def ler_cache(build):
    entradas = []
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as arquivo:
        for linha in arquivo:
            linha = linha.rstrip("\n")
            casamento = re.match(r"^([^#/][^:=]*):([A-Z]+)=(.*)$", linha)
            if casamento:
                entradas.append(casamento.groups())
    return entradas


def arquivo_configuracao(pasta, nome):
    for candidato in (nome + "Config.cmake", nome.lower() + "-config.cmake"):
        caminho = os.path.join(pasta, candidato)
        if os.path.isfile(caminho):
            return caminho
    return None


def verificar_configuracao(build, v):
    entradas = ler_cache(build)
    for nome, _, valor in entradas:
        if nome.endswith("_DIR") and os.path.isdir(valor):
            pacote = nome[:-len("_DIR")]
            configuracao = arquivo_configuracao(valor, pacote)
            if configuracao and v.externo(configuracao):
                v.usar(configuracao, "pacote CMake %s" % pacote)
                esperado = pacote_cmake(pacote)
                if esperado is None:
                    v.faltas.erro("O CMake achou o pacote %s (%s), que PACOTES_CMAKE de %s não "
                                  "conhece: acrescente-o com o seu pacote." % (
                                      pacote, configuracao, exibido(__file__)))
                else:
                    v.conferir("PACOTES_CMAKE", pacote, esperado, configuracao)
                continue
        # A compiler named again on the command line of a configured folder stays in the cache
        # as the bare name given: it is the program the build runs, found on the PATH.
        if nome.endswith("_COMPILER") and valor and os.sep not in valor:
            valor = shutil.which(valor) or valor
        for parte in valor.split(";"):
            v.usar(parte, nome)
    # The .pc file of every pkg-config module found.
    programa_pc = {n: valor for n, _, valor in entradas}.get("PKG_CONFIG_EXECUTABLE")
    for nome, _, valor in entradas:
        if not nome.startswith("__pkg_config_arguments_") or not programa_pc:
            continue
        for modulo in valor.split(";"):
            if not modulo or modulo in PALAVRAS_PKG:
                continue
            modulo = re.split(r"[<>=]", modulo)[0]
            pasta = rodar([programa_pc, "--variable=pcfiledir", modulo]).stdout.strip()
            pc = os.path.join(pasta, modulo + ".pc")
            if pasta and os.path.isfile(pc):
                v.usar(pc, "módulo pkg-config %s" % modulo)
                if pacote_cmake(modulo):
                    v.conferir("PACOTES_CMAKE", modulo, pacote_cmake(modulo), pc)


# ---- once built ------------------------------------------------------------------------------

def programas_da_compilacao(build):
    """ELF files the build made: the program, the library, the tests, the benchmarks."""
    achados = []
    for pasta, subpastas, arquivos in os.walk(build):
        subpastas[:] = [s for s in subpastas if s != "CMakeFiles" and not s.endswith("_autogen")]
        for nome in arquivos:
            caminho = os.path.join(pasta, nome)
            if os.path.islink(caminho) or not (os.access(caminho, os.X_OK) or ".so" in nome):
                continue
            with open(caminho, "rb") as arquivo:
                if arquivo.read(4) == b"\x7fELF":
                    achados.append(caminho)
    return sorted(achados)


def ligacao_dinamica(caminho):
    """What the dynamic loader reads of an ELF file to find its libraries: its type, its
    interpreter and its DT_NEEDED, DT_RPATH and DT_RUNPATH entries ($ORIGIN put in). None for
    a file that is not a little-endian 64-bit ELF."""
    with open(caminho, "rb") as arquivo:
        dados = arquivo.read()
    if dados[:6] != b"\x7fELF\x02\x01":
        return None
    tipo, = struct.unpack_from("<H", dados, 16)
    phoff, = struct.unpack_from("<Q", dados, 32)
    phentsize, phnum = struct.unpack_from("<HH", dados, 54)
    cargas, dinamica, interpretador = [], None, b""
    for i in range(phnum):
        p_type, _, p_offset, p_vaddr, _, p_filesz = struct.unpack_from(
            "<IIQQQQ", dados, phoff + i * phentsize)
        if p_type == 1:
            cargas.append((p_vaddr, p_offset, p_filesz))
        elif p_type == 2:
            dinamica = (p_offset, p_filesz)
        elif p_type == 3:
            interpretador = dados[p_offset:p_offset + p_filesz]
    entradas = []
    if dinamica:
        for deslocamento in range(dinamica[0], dinamica[0] + dinamica[1], 16):
            etiqueta, valor = struct.unpack_from("<qQ", dados, deslocamento)
            if etiqueta == 0:
                break
            entradas.append((etiqueta, valor))
    tabela = next((valor for etiqueta, valor in entradas if etiqueta == 5), None)
    base = next((o + tabela - a for a, o, t in cargas if tabela is not None
                 and a <= tabela < a + t), None)
    if base is None:
        return None
    origem = os.path.dirname(os.path.realpath(caminho)).encode()

    def texto(valor):
        fim = dados.index(b"\0", base + valor)
        return dados[base + valor:fim].replace(b"${ORIGIN}", origem).replace(b"$ORIGIN", origem)

    return (tipo, interpretador,
            tuple((etiqueta, texto(valor)) for etiqueta, valor in entradas
                  if etiqueta in (1, 15, 29)))


def bibliotecas(build, v):
    programas = programas_da_compilacao(build)
    # ldd loads every library a program needs, Qt WebEngine's included, which took a third
    # of a second a program; programs that ask the loader the same find the same libraries,
    # so one of each kind is asked.
    modelos = {}
    for programa in programas:
        chave = ligacao_dinamica(programa) or programa
        modelos.setdefault(chave, programa)
    modelo_de = {p: modelos[ligacao_dinamica(p) or p] for p in programas}
    with ThreadPoolExecutor(max_workers=4) as executor:
        feitas = dict(zip(modelos.values(), executor.map(
            lambda p: rodar(["ldd", p]).stdout, modelos.values())))
    saidas = [feitas[modelo_de[p]] for p in programas]
    for programa, saida in zip(programas, saidas):
        nome = os.path.relpath(programa, build)
        for linha in saida.splitlines():
            linha = linha.strip()
            if "=> not found" in linha:
                v.faltas.erro("%s pede %s, que não está instalada." % (
                    nome, linha.split("=>")[0].strip()))
                continue
            casamento = re.search(r"(?:=> )?(/\S+) \(0x", linha)
            if casamento:
                v.usar(casamento.group(1), "ldd de %s" % nome)


def ninja(build):
    for nome, _, valor in ler_cache(build):
        if nome == "CMAKE_MAKE_PROGRAM":
            return valor
    return shutil.which("ninja")


def cabecalhos_e_comandos(build, v):
    if os.path.exists(os.path.join(build, "build.ninja")):
        programa = ninja(build)
        if not programa:
            v.faltas.erro("%s foi configurado com Ninja, que não está instalado." % build)
            return
        saida = rodar([programa, "-C", build, "-t", "deps"]).stdout
        cabecalhos = [l.strip() for l in saida.splitlines() if l.startswith("    ")]
        comandos = rodar([programa, "-C", build, "-t", "commands"]).stdout.splitlines()
    elif os.path.exists(os.path.join(build, "Makefile")):
        cabecalhos, comandos = cabecalhos_e_comandos_make(build)
    else:
        v.faltas.erro("%s não foi configurado com Ninja nem com Makefiles." % build)
        return
    for cabecalho in cabecalhos:
        if os.path.isabs(cabecalho):
            v.usar(cabecalho, "cabeçalho")
    for linha in comandos:
        for parte in linha.split("&&"):
            # Only the first words matter, and the build's paths hold no blanks.
            palavras = [p.strip("'\"") for p in parte.split(None, 2)[:2]]
            if not palavras or palavras[0] == "cd":
                continue
            # A compiler launcher runs the program that follows it.
            executados = palavras[:2] if os.path.basename(palavras[0]) == "ccache" \
                else palavras[:1]
            for executado in executados:
                caminho = executado if os.path.isabs(executado) else shutil.which(executado)
                if caminho:
                    v.usar(caminho, "comando do build")


def cabecalhos_e_comandos_make(build):
    """What the Makefile generator leaves of the same: the dependencies the compiler wrote
    (compiler_depend.make, depend.make and the .d files) and the recipes of every target's
    build.make, with the variables they define put in."""
    cabecalhos, comandos = [], []
    definicao = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*) = (.*)$")
    for pasta, _, arquivos in os.walk(build):
        for nome in arquivos:
            caminho = os.path.join(pasta, nome)
            if nome in ("compiler_depend.make", "depend.make") or nome.endswith(".o.d"):
                with open(caminho, encoding="utf-8", errors="replace") as arquivo:
                    for palavra in arquivo.read().split():
                        palavra = palavra.rstrip(":\\")
                        if os.path.isabs(palavra) and os.path.isfile(palavra):
                            cabecalhos.append(palavra)
            elif nome == "build.make":
                variaveis = {}
                with open(caminho, encoding="utf-8", errors="replace") as arquivo:
                    for linha in arquivo:
                        casamento = definicao.match(linha.rstrip("\n"))
                        if casamento:
                            variaveis[casamento.group(1)] = casamento.group(2)
                        elif linha.startswith("\t"):
                            receita = re.sub(r"\$\((\w+)\)",
                                             lambda m: variaveis.get(m.group(1), ""),
                                             linha.strip().lstrip("@-+"))
                            comandos.append(receita)
    return cabecalhos, comandos


def programas_externos(v):
    for programa, pacote in sorted(PROGRAMAS.items()):
        caminho = shutil.which(programa)
        if caminho is None:
            v.faltas.pacote(pacote, "programa %s, que não está no PATH" % programa)
            continue
        v.usar(caminho, "programa %s" % programa)
        v.conferir("PROGRAMAS", programa, pacote, caminho)


def arquivos_qt(v):
    qmake = next((q for q in (shutil.which(n) for n in QMAKE) if q), None)
    pastas = {}
    for (chave, arquivo), pacote in sorted(ARQUIVOS_QT.items()):
        if chave not in pastas:
            pastas[chave] = rodar([qmake, "-query", chave]).stdout.strip() if qmake else ""
        caminho = os.path.join(pastas[chave], arquivo)
        if not os.path.isfile(caminho):
            v.faltas.pacote(pacote, "arquivo do Qt %s, que não está instalado" % arquivo)
            continue
        v.usar(caminho, "arquivo do Qt %s" % arquivo)
        v.conferir("ARQUIVOS_QT", arquivo, pacote, caminho)


def arquivos_clang(v):
    clang = shutil.which("clang")
    for arquivo, pacote in sorted(ARQUIVOS_CLANG.items()):
        caminho = rodar([clang, "-print-file-name=" + arquivo]).stdout.strip() if clang else ""
        if not os.path.isabs(caminho) or not os.path.isfile(caminho):
            v.faltas.pacote(pacote, "biblioteca do clang %s, que não está instalada" % arquivo)
            continue
        v.usar(os.path.realpath(caminho), "biblioteca do clang %s" % arquivo)
        v.conferir("ARQUIVOS_CLANG", arquivo, pacote, os.path.realpath(caminho))


def arquivos_sox(v):
    for arquivo, pacote in sorted(ARQUIVOS_SOX.items()):
        achados = sorted(glob.glob(os.path.join("/usr/lib", "*", "sox", arquivo)))
        if not achados:
            v.faltas.pacote(pacote, "formato do sox %s, que não está instalado" % arquivo)
            continue
        v.usar(achados[0], "formato do sox %s" % arquivo)
        v.conferir("ARQUIVOS_SOX", arquivo, pacote, achados[0])


def arquivos_da_tabela(v, nome, tabela, uso):
    """The files of a table of fixed paths: installed, and from the package it names."""
    for arquivo, pacote in sorted(tabela.items()):
        if not os.path.isfile(arquivo):
            v.faltas.pacote(pacote, "%s %s, que não está instalado" % (uso, arquivo))
            continue
        v.usar(arquivo, uso)
        v.conferir(nome, arquivo, pacote, arquivo)


def arquivos_tema(build, v):
    arquivos_da_tabela(v, "ARQUIVOS_TEMA", ARQUIVOS_TEMA, "tema de ícones")
    lista = os.path.join(build, FIGURAS_TEMA)
    if os.path.isfile(lista):
        with open(lista, encoding="utf-8") as arquivo:
            for linha in arquivo:
                if linha.strip():
                    v.usar(linha.strip(), "figura do tema")


def arquivos_palavras(v):
    arquivos_da_tabela(v, "ARQUIVOS_PALAVRAS", ARQUIVOS_PALAVRAS, "dicionário")


# ---------------------------------------------------------------------------------------------

def principal():
    analisador = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    analisador.add_argument("--lista", default=LISTA)
    analisador.add_argument("--raiz", default=RAIZ)
    analisador.add_argument("fase", choices=["lista", "configuracao", "compilacao", "tudo"])
    analisador.add_argument("build", nargs="?")
    opcoes = analisador.parse_args()
    if opcoes.fase != "lista" and not opcoes.build:
        analisador.error("a fase %s pede a pasta do build" % opcoes.fase)

    listados = set(ler_lista(opcoes.lista))
    faltas = Faltas()
    if opcoes.fase in ("lista", "tudo"):
        verificar_tabelas(opcoes.raiz, listados, faltas)
    verificacao = None
    if opcoes.fase != "lista":
        build = os.path.abspath(opcoes.build)
        verificacao = Verificacao(listados, faltas, [opcoes.raiz, build])
        if opcoes.fase in ("configuracao", "tudo"):
            verificar_configuracao(build, verificacao)
        if opcoes.fase in ("compilacao", "tudo"):
            bibliotecas(build, verificacao)
            cabecalhos_e_comandos(build, verificacao)
            programas_externos(verificacao)
            arquivos_qt(verificacao)
            arquivos_sox(verificacao)
            arquivos_clang(verificacao)
            arquivos_tema(build, verificacao)
            arquivos_palavras(verificacao)
        verificacao.concluir()

    if not faltas.vazia():
        faltas.relatar(opcoes.lista)
        return 1
    if verificacao:
        print("pacotes: %d arquivos de %s verificados, todos de pacotes da lista" % (
            len(verificacao.usos), opcoes.fase))
    return 0


if __name__ == "__main__":
    sys.exit(principal())
