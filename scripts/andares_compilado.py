#!/usr/bin/env python3
"""Keeps the floors' order (scripts/andares.py) in what the compiler read and what the objects
need, once a library has linked.

It reads what the compiler itself wrote down, so that no spelling gets past: the headers each
unit of the library read (the dependency files the compiles leave, or Ninja's record of them,
.ninja_deps), each path resolved (a link in a lower folder to a higher header is that header),
and the symbols each object needs, weakly or not, against the folders whose objects define
them (nm). Each folder's headers come compiled alone too, one unit a folder with every inline
function emitted (cmake/andares.cmake): what a header reads and what its inline functions call
is charged to the header's floor, not to the higher unit that uses it. Refused, each with the
file and the line that did it (the include found in the directives of what the unit read, or
else by the preprocessor's line markers; the call by the object's line table):
  - a unit or a folder's headers reading a header of a higher floor, a widget header of Qt's
    below the widgets, or a header of a window folder it may not reach (a name only probed
    with __has_include is no read);
  - a unit or a folder's headers needing a function or a variable that only a folder it may
    not reach defines, declared by hand without an include, weak or not;
  - a unit defining weakly what such a folder defines: its calls would end there;
  - a unit of a library below needing what this library's folders define, or defining it
    weakly, and a folder's headers there needing it;
  - a unit or a folder's headers below the widgets using a window of QtGui's (QWindow,
    QRasterWindow, QOpenGLWindow, QPaintDeviceWindow, QGuiApplication's windows);
  - a read no line places (an -include option, a #line directive before the include): the
    unit is named; a unit in no folder (generated, or at the include root) stands on its
    library's highest floor; GCC's precompiled header counts as read by each unit it serves;
  - a header that a unit read but its folder's list leaves out, which nothing compiles alone.

    scripts/andares_compilado.py [--geradas DIR] [--nm NM] [--objdump OBJDUMP]
            [--cabecalhos LIST]
            [--abaixo LIST --cabecalhos-abaixo LIST --biblioteca-abaixo LIBRARY]...
            SRC BUILD OBJECTS
        SRC           the include root whose folders are the floors
        BUILD         the build folder (compile_commands.json, .ninja_deps)
        OBJECTS       a file listing the library's objects, one a line
        --cabecalhos  a file listing the objects of its folders' headers compiled alone, each
                      named after its folder (dados.cpp.o)
        --abaixo, --cabecalhos-abaixo, --biblioteca-abaixo  the same two lists of a library
                      below it, and the library itself (repeatable)
        --geradas     the build tree's folder for SRC, where headers are generated
        --nm, --objdump  the tools to read the objects with (nm and objdump otherwise)
    Exits 1 and names each offence.
"""
import argparse
import collections
import functools
import json
import os
import re
import shlex
import struct
import subprocess
import sys

import ajuda
import andares

# QtGui's windows, which the floors below the widgets never show either: their classes (members,
# virtual tables, type information) and what of QGuiApplication reaches a window.
JANELA_QTGUI = re.compile(r"_Z(?:N|NK|TV|TI|TS)K?(?:7QWindow|13QRasterWindow|13QOpenGLWindow"
                          r"|18QPaintDeviceWindow|15QGuiApplication(?:10allWindows"
                          r"|15topLevelWindows|11focusWindow|10topLevelAt|11modalWindow))")
FONTES_CPP = (".cpp", ".cc", ".cxx", ".c")
# nm's kinds (-P): a need, upper case a global definition, V and W (u: unique) a weak one.
NECESSIDADES = set("Uwv")
FORTES = set("TDBRGSCi")
FRACOS = set("VWu")


class Arvore:
    """Where the include roots are, and which folder (floor) a path belongs to, the path
    resolved as the file system does (a link stands for what it leads to)."""

    def __init__(self, src, geradas):
        raizes = [src] + ([geradas] if geradas else [])
        self.src = os.path.abspath(src)
        self.src_real = os.path.realpath(src)
        self.raizes = list(dict.fromkeys(
            [os.path.abspath(r) for r in raizes] + [os.path.realpath(r) for r in raizes]))
        self.pastas = {p for p in os.listdir(src) if os.path.isdir(os.path.join(src, p))}
        self.projeto = os.path.dirname(self.src)
        self.reais, self.pastas_reais, self.relativos, self.donos = {}, {}, {}, {}

    def exibido(self, caminho):
        """How a message names a file: from the folder that holds the include root."""
        return os.path.relpath(caminho, self.projeto)

    def real(self, caminho):
        """The path with every link resolved (caminho whole and normal)."""
        achado = self.reais.get(caminho)
        if achado is None:
            pasta, nome = os.path.split(caminho)
            real = self.pastas_reais.get(pasta)
            if real is None:
                real = self.pastas_reais[pasta] = os.path.realpath(pasta)
            achado = os.path.join(real, nome)
            if os.path.islink(achado):
                achado = os.path.realpath(achado)
            self.reais[caminho] = achado
        return achado

    def escrito(self, caminho):
        """The path from the include root as found, unresolved, or None outside it."""
        if caminho not in self.relativos:
            self.relativos[caminho] = None
            for raiz in self.raizes:
                if caminho.startswith(raiz + os.sep):
                    relativo = caminho[len(raiz) + 1:].replace(os.sep, "/")
                    if relativo.split("/")[0] in self.pastas:
                        self.relativos[caminho] = relativo
                        break
        return self.relativos[caminho]

    def relativo(self, caminho):
        """The path from the include root of what caminho leads to, or None outside it."""
        return self.escrito(self.real(caminho))

    def pasta(self, caminho):
        if caminho not in self.donos:
            relativo = self.relativo(caminho)
            self.donos[caminho] = (relativo.split("/")[0] if relativo and "/" in relativo
                                   else None)
        return self.donos[caminho]

    def nome(self, caminho):
        """A header as a message names it: what it is, and the link it was reached by."""
        relativo, escrito = self.relativo(caminho), self.escrito(caminho)
        texto = '"%s"' % relativo
        if escrito != relativo:
            texto += ' (through "%s")' % (escrito or self.exibido(caminho))
        return texto


@functools.lru_cache(maxsize=None)
def widget_qt(caminho):
    """The widget header's name as an include writes it (<QtWidgets/QMessageBox>), or None."""
    partes = caminho.replace(os.sep, "/").split("/")
    for i, parte in enumerate(partes[:-1]):
        if parte in andares.MODULOS_WIDGETS:
            return "/".join(partes[i:])
    return None


# --- what each unit read --------------------------------------------------------------------

def ler_deps_ninja(build):
    """Ninja's record of each output's dependencies (.ninja_deps, format 3 or 4), read only:
    {output: [paths]}, the newest record of each, paths as Ninja keeps them."""
    caminho = os.path.join(build, ".ninja_deps")
    if not os.path.exists(caminho):
        return {}
    with open(caminho, "rb") as arquivo:
        dados = arquivo.read()
    assinatura = b"# ninjadeps\n"
    if not dados.startswith(assinatura):
        return {}
    versao = struct.unpack_from("<i", dados, len(assinatura))[0]
    tamanho_mtime = 8 if versao >= 4 else 4
    nomes, deps = [], {}
    pos = len(assinatura) + 4
    while pos + 4 <= len(dados):
        (cabeca,) = struct.unpack_from("<I", dados, pos)
        tamanho = cabeca & 0x7FFFFFFF
        pos += 4
        if pos + tamanho > len(dados):
            break  # a record still being written
        registro = dados[pos:pos + tamanho]
        pos += tamanho
        if cabeca & 0x80000000:
            saida = struct.unpack_from("<i", registro, 0)[0]
            ids = struct.unpack_from("<%di" % ((tamanho - 4 - tamanho_mtime) // 4), registro,
                                     4 + tamanho_mtime)
            deps[saida] = ids
        else:
            nomes.append(registro[:-4].rstrip(b"\0").decode("utf-8", "replace"))
    return {nomes[s]: [nomes[i] for i in ids if i < len(nomes)]
            for s, ids in deps.items() if s < len(nomes)}


def ler_regra(texto):
    """The prerequisites of a make rule (a compiler's .d file)."""
    texto = texto.replace("\\\n", " ")
    regra = texto.split(": ", 1)[1] if ": " in texto else ""
    # An escaped blank belongs to the name.
    return [p.replace("\0", " ") for p in regra.replace("\\ ", "\0").split()]


SAIDA = re.compile(r"(?:^|\s)-o\s+(\S+)")


def comandos_compilacao(build, objetos):
    """The objects' compiles: {object: (folder, arguments or the command line, source)}."""
    caminho = os.path.join(build, "compile_commands.json")
    if not os.path.exists(caminho):
        return {}
    with open(caminho, encoding="utf-8") as arquivo:
        entradas = json.load(arquivo)
    procurados = set(objetos)
    comandos = {}
    for e in entradas:
        if "arguments" in e:
            argumentos = e["arguments"]
            saida = argumentos[argumentos.index("-o") + 1] if "-o" in argumentos else None
        else:
            m = SAIDA.search(e["command"])
            saida = m.group(1) if m else None
        if saida is None:
            continue
        objeto = os.path.normpath(os.path.join(e["directory"], saida))
        if objeto in procurados:
            # The line is split when a check needs it: most objects' never is.
            comandos[objeto] = (e["directory"], e.get("arguments") or e["command"],
                                os.path.normpath(os.path.join(e["directory"], e["file"])))
    return comandos


class Unidade:
    """One object: its compile, what it read, the folder it belongs to."""

    def __init__(self, objeto, comando, lidos, pasta):
        self.objeto = objeto
        self.comando = comando
        self.lidos = lidos
        self.pasta = pasta
        # A unit in no folder (generated, or at the include root) takes its library's highest
        # floor: what it reads and needs is checked, what it defines belongs to no folder.
        self.sem_pasta = False
        self.recusadas = set()

    def nome(self, arvore):
        if self.comando and (arvore.pasta(self.comando[2]) or self.sem_pasta):
            return arvore.exibido(self.comando[2])
        fontes = sorted(arvore.exibido(c) for c in self.lidos
                        if c.endswith(FONTES_CPP) and arvore.pasta(c))
        if fontes:
            return ", ".join(fontes)
        return "the headers of %s" % self.pasta if self.pasta else os.path.basename(self.objeto)


class Leitor:
    """Reads each object's record of what it read, once."""

    def __init__(self, build, comandos, arvore):
        self.build, self.comandos, self.arvore = build, comandos, arvore
        self.ninja = None
        self.normais = {}

    def lidos(self, objeto):
        comando = self.comandos.get(objeto)
        pasta = comando[0] if comando else self.build
        if os.path.exists(objeto + ".d"):
            with open(objeto + ".d", encoding="utf-8", errors="replace") as arquivo:
                lidos = ler_regra(arquivo.read())
        else:
            if self.ninja is None:
                self.ninja = ler_deps_ninja(self.build)
            lidos = self.ninja.get(os.path.relpath(objeto, self.build))
        if lidos is None:
            return None
        saida = []
        for c in lidos:
            chave = (pasta, c)
            if chave not in self.normais:
                self.normais[chave] = os.path.normpath(os.path.join(pasta, c))
            saida.append(self.normais[chave])
        return saida

    def unidade(self, objeto, pasta=None):
        """The unit of objeto; its folder that of the sources it read unless given. What its
        precompiled header read is the unit's too: GCC records none of it in the unit's own
        dependencies."""
        lidos = self.lidos(objeto)
        if lidos is None:
            return None
        comando = self.comandos.get(objeto)
        pch = precompilado(comando)
        if pch:
            lidos = list(dict.fromkeys(lidos + (self.lidos(pch) or [])))
        if pasta is None:
            pastas = {self.arvore.pasta(c) for c in lidos + ([comando[2]] if comando else [])
                      if c.endswith(FONTES_CPP)}
            pastas.discard(None)
            # Batches never mix folders; a generated unit (moc, resources) belongs to none.
            pasta = min(pastas, key=andares.andar) if pastas else None
        return Unidade(objeto, comando, lidos, pasta)


def precompilado(comando):
    """The precompiled header a GCC compile loads (-include X, whose X.gch it reads), as the
    object its own compile writes, or None (clang's units record what theirs read)."""
    if not comando:
        return None
    pasta_compilacao, argumentos, _ = comando
    if isinstance(argumentos, str):
        m = INCLUDE_PCH.search(argumentos)
        achado = m.group(1) if m else None
    else:
        achado = next((b for a, b in zip(argumentos, argumentos[1:])
                       if a == "-include" and PCH.search(b)), None)
    return os.path.normpath(os.path.join(pasta_compilacao, achado)) + ".gch" if achado else None


def pasta_cabecalhos(objeto):
    """The folder whose headers an object of the headers compiled alone holds (dados.cpp.o)."""
    return os.path.basename(objeto).split(".")[0]


# --- where an include came from ---------------------------------------------------------------

PCH = re.compile(r"cmake_pch\.(hxx|h)(\.pch|\.gch)?$")
INCLUDE_PCH = re.compile(r"(?:^|\s)-include\s+(\S*cmake_pch\.(?:hxx|h))(?:\s|$)")


def argumentos_preprocessador(comando):
    """A unit's compile turned into a run of the preprocessor alone (the compiled form of the
    precompiled header, the object, the dependency file and the source left out)."""
    pasta_compilacao, argumentos, fonte = comando
    if isinstance(argumentos, str):
        argumentos = shlex.split(argumentos)
    novos = []
    i = 0
    while i < len(argumentos):
        a = argumentos[i]
        seguinte = argumentos[i + 1] if i + 1 < len(argumentos) else ""
        if a in ("-o", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch"):
            i += 1
            continue
        # The precompiled header itself is left out; its text is read in its place, so that
        # what it holds is placed by its lines.
        if (a == "-Xclang" and seguinte == "-include-pch"
                and i + 3 < len(argumentos) and PCH.search(argumentos[i + 3])):
            i += 4
            continue
        if os.path.normpath(os.path.join(pasta_compilacao, a)) != fonte:
            novos.append(a)
        i += 1
    return novos + ["-E"]


MARCA = re.compile(rb'^# (\d+) "((?:[^"\\]|\\.)*)"((?: \d)*)\s*$')


def arestas(comandos):
    """Every include the preprocessor followed in each unit, and the files it entered:
    ({source: [(includer, its line, included)]}, {source: {file}}), paths whole. Units compiled
    alike are preprocessed in one run."""
    grupos = collections.defaultdict(list)
    for comando in comandos:
        grupos[(comando[0], tuple(argumentos_preprocessador(comando)))].append(comando[2])
    vistas, entrados = {}, {}
    for (pasta_compilacao, argumentos), fontes in grupos.items():
        r = subprocess.run(list(argumentos) + fontes, cwd=pasta_compilacao,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        vistas_grupo, entrados_grupo = marcas(r.stdout, pasta_compilacao, set(fontes))
        vistas.update(vistas_grupo)
        entrados.update(entrados_grupo)
    return vistas, entrados


def marcas(saida, pasta_compilacao, fontes):
    """The includes the preprocessor's line markers show, for each of the sources its output
    holds one after another, and the files it entered there: ({source: [(includer, its line,
    included)]}, {source: {file}})."""
    # The files the preprocessor is in, innermost last; "<built-in>" and "<command line>" too.
    pilha = []
    vistas = collections.defaultdict(list)
    fonte = None
    # Every file the preprocessor entered in each source, whether or not a line places it.
    entrados = collections.defaultdict(set)
    for linha in saida.split(b"\n"):
        if not linha.startswith(b"# "):
            continue
        m = MARCA.match(linha)
        if not m:
            continue
        numero = int(m.group(1))
        nome = m.group(2).decode("utf-8", "replace").replace('\\"', '"').replace("\\\\", "\\")
        bandeiras = m.group(3).split()
        if not nome.startswith("<"):
            nome = os.path.normpath(os.path.join(pasta_compilacao, nome))
        if b"1" in bandeiras:
            pilha.append(nome)
            entrados[fonte].add(nome)
        elif b"2" in bandeiras and nome in pilha:
            while pilha[-1] != nome:
                filho = pilha.pop()
                if pilha[-1] == nome and not nome.startswith("<") and not filho.startswith("<"):
                    # The directive stood on the line before the one the includer resumes at.
                    vistas[fonte].append((nome, numero - 1, filho))
        elif b"2" in bandeiras:
            # Back in a file entered without a mark (GCC's "<command-line>"): it replaces the
            # one left.
            if len(pilha) > 1:
                pilha.pop()
            pilha.append(nome)
        elif nome in fontes and nome not in pilha:
            # The next source of the run.
            fonte = nome
            pilha = [nome]
        elif nome in pilha:
            del pilha[pilha.index(nome) + 1:]
    return vistas, entrados


# --- the checks ---------------------------------------------------------------------------------

def leitura_proibida(arvore, pasta, lido):
    """Whether a unit of pasta may not have read the header lido."""
    alvo = arvore.pasta(lido)
    if alvo is not None:
        return not andares.permitido(pasta, alvo)
    return pasta in andares.SEM_WIDGETS and widget_qt(arvore.real(lido)) is not None


def ofensa_leitura(arvore, pasta, lido):
    """What a unit of pasta reading lido breaks, or None."""
    if not leitura_proibida(arvore, pasta, lido):
        return None
    alvo = arvore.pasta(lido)
    if alvo is None:
        return "%s includes the widget header <%s>" % (pasta, widget_qt(arvore.real(lido)))
    return "%s includes %s %s" % (pasta, arvore.nome(lido), andares.como(pasta, alvo))


def pastas_de_busca(comando):
    """Where the compile looks for a quoted name after the including file's folder, and for a
    name in angle brackets: (quoted, angle), folders whole."""
    pasta_compilacao, argumentos, _ = comando
    if isinstance(argumentos, str):
        argumentos = shlex.split(argumentos)
    aspas, angulares = [], []
    i = 0
    while i < len(argumentos):
        a = argumentos[i]
        for opcao, lista in (("-iquote", aspas), ("-I", angulares), ("-isystem", angulares),
                             ("-idirafter", angulares)):
            if a == opcao and i + 1 < len(argumentos):
                lista.append(os.path.normpath(os.path.join(pasta_compilacao, argumentos[i + 1])))
                i += 1
                break
            if a.startswith(opcao) and len(a) > len(opcao) and opcao in ("-I", "-iquote"):
                lista.append(os.path.normpath(os.path.join(pasta_compilacao, a[len(opcao):])))
                break
        i += 1
    return aspas + angulares, angulares


def arestas_escritas(arvore, unidade, procurados, pastas):
    """The includes of procurados that the directives of the files the unit read name, found
    by resolving each name as the compiler does: [(includer, its line, included)]. What a
    macro names is not there; the preprocessor finds it."""
    aspas, angulares = pastas_de_busca(unidade.comando)
    vistas = []
    for includer in unidade.lidos:
        if not includer.startswith(pastas):
            continue  # not the project's nor the build's: a system or Qt header
        try:
            with open(includer, encoding="utf-8", errors="replace") as arquivo:
                texto = arquivo.read()
        except OSError:
            continue
        for linha, nome, quoted in andares.includes_escritos(texto):
            lugares = ([os.path.dirname(includer)] + aspas) if quoted else angulares
            for lugar in lugares:
                achado = os.path.normpath(os.path.join(lugar, nome))
                if os.path.isfile(achado):
                    if achado in procurados:
                        vistas.append((includer, linha, achado))
                    break
    return vistas


def conferir_leituras(arvore, unidades, pastas):
    """The units' reads that break the floors, each named by the include that did it: found
    in the directives of what the unit read, or else by the preprocessor's line markers. A name
    the preprocessor never entered was only probed (__has_include): no read. The folders whose
    headers a unit may not read are kept in its recusadas: what it needs of them is said.
    pastas: the folders whose files' directives are read (the project's and the build's)."""
    proibidos = {}
    erros = []
    for u in unidades:
        lidos = {l for l in u.lidos if leitura_proibida(arvore, u.pasta, l)}
        if lidos and u.comando:
            proibidos[u] = lidos
        elif lidos:
            erros += ['%s: %s read %s, which %s may not include'
                      % (u.nome(arvore), u.pasta, arvore.nome(l), u.pasta) for l in sorted(lidos)]
    vistas = {}
    for u, lidos in proibidos.items():
        escritas = arestas_escritas(arvore, u, lidos, pastas)
        if {incluido for _, _, incluido in escritas} == lidos:
            vistas[u.comando[2]] = escritas
    preprocessadas, entrados = arestas([u.comando for u in proibidos
                                        if u.comando[2] not in vistas])
    vistas.update(preprocessadas)
    for u, lidos in proibidos.items():
        recusados = set()
        for includer, linha, incluido in vistas.get(u.comando[2], []):
            dono = arvore.pasta(includer)
            if dono is not None:
                ofensa = ofensa_leitura(arvore, dono, incluido)
            elif PCH.search(includer) or (incluido in lidos and includer not in lidos):
                # The library's precompiled header, or a generated header (a form's), read for
                # the unit's folder.
                ofensa = ofensa_leitura(arvore, u.pasta, incluido)
            else:
                ofensa = None
            if ofensa and PCH.search(includer):
                erros.append("%s: %s, in the precompiled header (%s:%d)"
                             % (u.nome(arvore), ofensa, arvore.exibido(includer), linha))
                recusados.add(incluido)
            elif ofensa:
                erros.append("%s:%d: %s" % (arvore.exibido(includer), linha, ofensa))
                recusados.add(incluido)
        # What the preprocessor entered but no line places (an -include option, a #line
        # directive before it) is refused all the same; a name it never entered was only probed.
        for l in sorted(lidos - recusados):
            if l in entrados.get(u.comando[2], ()):
                erros.append("%s: %s read %s, which %s may not include, from no line the check "
                             "can place (an -include option, a #line directive)"
                             % (u.nome(arvore), u.pasta, arvore.nome(l), u.pasta))
                recusados.add(l)
        u.recusadas = {arvore.pasta(l) for l in recusados & lidos}
    return erros


def conferir_listas(arvore, unidades, cabecalhos):
    """Headers of the include root that units read but no folder's headers compiled alone did."""
    compilados = collections.defaultdict(set)
    for u in cabecalhos:
        compilados[u.pasta].update(arvore.real(l) for l in u.lidos)
    erros = []
    for u in unidades:
        for lido in u.lidos:
            pasta = arvore.pasta(lido)
            real = arvore.real(lido)
            if (pasta in compilados and real.endswith(".h") and real not in compilados[pasta]
                    and real.startswith(arvore.src_real + os.sep)):
                erros.append("%s: %s/CMakeLists.txt does not list it, so it is never compiled "
                             "alone for the floors' check" % (arvore.exibido(real), pasta))
    return erros


def simbolos(nm, lista, so_necessidades=False):
    """What each unit needs and defines, from nm: ({object: needs}, {object: {symbol: kind}});
    its needs alone if so_necessidades."""
    necessidades = collections.defaultdict(set)
    definicoes = collections.defaultdict(dict)
    if not lista:
        return necessidades, definicoes
    r = subprocess.run([nm, "-u" if so_necessidades else "-g", "-P", "-p"]
                       + [u.objeto for u in lista], capture_output=True, text=True)
    if r.returncode != 0:
        raise SystemExit("%s could not read the objects: %s" % (nm, r.stderr.strip()))
    # Each object's symbols follow a line that names it (none when there is one object).
    objeto = os.path.normpath(lista[0].objeto)
    for linha in r.stdout.splitlines():
        if linha.endswith(":"):
            objeto = os.path.normpath(linha[:-1])
            continue
        campos = linha.split(None, 2)
        if len(campos) < 2:
            continue
        simbolo, tipo = campos[0], campos[1]
        if tipo in NECESSIDADES:
            necessidades[objeto].add(simbolo)
        elif tipo in FORTES or tipo in FRACOS:
            definicoes[objeto][simbolo] = tipo
    return necessidades, definicoes


def legiveis(nm, simbolos_procurados):
    """The symbols as C++ writes them ({symbol: name}), by the demangler of nm's tool chain
    (llvm-cxxfilt beside llvm-nm, c++filt beside binutils' nm); as they are without it."""
    simbolos_procurados = sorted(simbolos_procurados)
    pasta, nome = os.path.split(nm)
    filtro = os.path.join(pasta, nome.replace("nm", "cxxfilt") if "llvm" in nome else "c++filt")
    try:
        r = subprocess.run([filtro], input="\n".join(simbolos_procurados) + "\n",
                           capture_output=True, text=True)
    except OSError:
        return {}
    nomes = r.stdout.splitlines()
    return dict(zip(simbolos_procurados, nomes)) if len(nomes) == len(simbolos_procurados) else {}


LINHA_FONTE = re.compile(r"^(?:; )?(/\S+|\S+\.(?:cpp|cc|cxx|c|h|hpp)):(\d+)")
RELOCACAO = re.compile(r"\sR_\w+\s+(\S+?)(?:[-+]0x[0-9a-f]+)?$")
FORMATO = re.compile(r"^(\S.*?):\s+file format ")


def onde_usou(objdump, arvore, procurados):
    """Where in the sources each unit uses each of its symbols, by its object's line table, in
    one run over the objects: {(object, symbol): file:line}; nothing without a line table.
    procurados: {unit: symbols}."""
    if not procurados:
        return {}
    unidades = {os.path.normpath(u.objeto): u for u in procurados}
    try:
        r = subprocess.run([objdump, "-d", "-r", "-l", "--no-show-raw-insn"] + list(unidades),
                           capture_output=True, text=True)
    except OSError:
        return {}
    achados = {}
    unidade = atual = None
    for linha in r.stdout.splitlines():
        m = FORMATO.match(linha)
        if m and os.path.normpath(m.group(1)) in unidades:
            unidade = unidades[os.path.normpath(m.group(1))]
            pasta_compilacao = unidade.comando[0] if unidade.comando else os.getcwd()
            atual = None
            continue
        m = LINHA_FONTE.match(linha.strip())
        if m and unidade:
            caminho = os.path.normpath(os.path.join(pasta_compilacao, m.group(1)))
            atual = None
            if arvore.pasta(caminho):
                atual = "%s:%s" % (arvore.exibido(caminho), m.group(2))
            continue
        m = RELOCACAO.search(linha)
        if m and unidade and atual and m.group(1) in procurados[unidade]:
            achados.setdefault((unidade.objeto, m.group(1)), atual)
    return achados


def simbolos_biblioteca(nm, arquivo):
    """What a shared library leaves to the libraries it is loaded with and what it defines
    weakly, from its dynamic symbols: (needs, weak definitions); None when it has none (a static
    library, whose objects are read instead)."""
    r = subprocess.run([nm, "-D", "-P", arquivo], capture_output=True, text=True)
    necessidades, fracas = set(), set()
    for linha in r.stdout.splitlines():
        campos = linha.split(None, 2)
        if len(campos) >= 2:
            if campos[1] in NECESSIDADES:
                necessidades.add(campos[0])
            elif campos[1] in FRACOS:
                fracas.add(campos[0])
    return (necessidades, fracas) if r.returncode == 0 and (necessidades or fracas) else None


def conferir_simbolos(nm, objdump, arvore, proprias, cabecalhos, abaixo, bibliotecas_abaixo):
    """Units, folders' headers and units below that need what only a folder they may not
    reach defines, and units that define weakly what such a folder defines. The units below are
    read only for what their libraries' dynamic symbols show this library defines."""
    cabecalhos = [u for u in cabecalhos if u.pasta]
    necessidades, definicoes = simbolos(nm, proprias)
    # The headers compiled alone count by what they need alone.
    necessidades.update(simbolos(nm, cabecalhos, so_necessidades=True)[0])
    # Who defines each symbol: the library's own units, never the headers' emitted copies. A
    # strong definition is the one a call reaches; weak ones give way to it.
    fortes, fracos = collections.defaultdict(set), collections.defaultdict(set)
    for u in proprias:
        if u.sem_pasta:
            continue
        for s, tipo in definicoes.get(os.path.normpath(u.objeto), {}).items():
            (fortes if tipo in FORTES else fracos)[s].add(u.pasta)
    # Below: the units of libraries whose dynamic symbols show nothing of this one's are not
    # read further.
    lidas = [simbolos_biblioteca(nm, b) for b in bibliotecas_abaixo]
    if lidas and None not in lidas and not any(
            any(s in fortes or s in fracos for s in necessarias)
            or any(s in fortes for s in fracas) for necessarias, fracas in lidas):
        abaixo = []
    necessidades_abaixo, definicoes_abaixo = simbolos(nm, abaixo)
    necessidades.update(necessidades_abaixo)
    definicoes.update(definicoes_abaixo)

    def fora(u, donos):
        """The lowest of the folders a symbol's definitions stand in, when u may reach none
        of them and its reading of none was refused already; None otherwise."""
        if not donos or any(andares.permitido(u.pasta, d) for d in donos):
            return None
        dono = min(donos, key=andares.andar)
        return None if dono in u.recusadas else dono

    ofensas = {}
    for u in proprias + cabecalhos + abaixo:
        objeto = os.path.normpath(u.objeto)
        usos = {}
        for s in necessidades.get(objeto, ()):
            dono = fora(u, fortes.get(s) or fracos.get(s))
            if dono:
                usos[s] = ("uses", dono, andares.como(u.pasta, dono))
            elif u.pasta in andares.SEM_WIDGETS and JANELA_QTGUI.match(s):
                usos[s] = ("uses", "QtGui", "to show a window, which no floor below the "
                           "widgets does")
        for s, tipo in definicoes.get(objeto, {}).items():
            dono = fora(u, fortes.get(s)) if tipo in FRACOS else None
            if dono:
                usos[s] = ("defines weakly", dono, andares.como(u.pasta, dono))
        if usos:
            ofensas[u] = usos
    if not ofensas:
        return []
    lugares = onde_usou(objdump, arvore, ofensas)
    nomes = legiveis(nm, {s for usos in ofensas.values() for s in usos})
    erros = []
    for u, usos in ofensas.items():
        for s, (verbo, dono, como) in sorted(usos.items()):
            erros.append('%s: %s %s "%s" of %s %s'
                         % (lugares.get((u.objeto, s), u.nome(arvore)), u.pasta, verbo,
                            nomes.get(s, s), dono, como))
    return erros


def ler_lista(build, caminho):
    with open(caminho, encoding="utf-8") as arquivo:
        # Not the precompiled header, which the list of objects names too.
        return [os.path.normpath(os.path.join(build, l.strip()))
                for l in arquivo if l.strip() and not PCH.search(l.strip())]


def main():
    argumentos = argparse.ArgumentParser(add_help=False)
    argumentos.add_argument("--geradas")
    argumentos.add_argument("--nm", default="nm")
    argumentos.add_argument("--objdump", default="objdump")
    argumentos.add_argument("--cabecalhos")
    argumentos.add_argument("--abaixo", action="append", default=[])
    argumentos.add_argument("--cabecalhos-abaixo", action="append", default=[])
    argumentos.add_argument("--biblioteca-abaixo", action="append", default=[])
    for nome in ("src", "build", "objetos"):
        argumentos.add_argument(nome)
    a = argumentos.parse_args()
    build = os.path.abspath(a.build)
    # (objects, whether each is a folder's headers compiled alone), for each group.
    grupos = {
        "proprias": (ler_lista(build, a.objetos), False),
        "cabecalhos": (ler_lista(build, a.cabecalhos) if a.cabecalhos else [], True),
        "abaixo": ([o for l in a.abaixo for o in ler_lista(build, l)], False),
        "cabecalhos_abaixo": ([o for l in a.cabecalhos_abaixo for o in ler_lista(build, l)], True),
    }
    arvore = Arvore(os.path.abspath(a.src), a.geradas)
    leitor = Leitor(build, comandos_compilacao(
        build, [o for lista, _ in grupos.values() for o in lista]), arvore)
    erros = []
    unidades = {}
    for grupo, (lista, de_cabecalhos) in grupos.items():
        unidades[grupo] = []
        for objeto in lista:
            u = leitor.unidade(objeto, pasta_cabecalhos(objeto) if de_cabecalhos else None)
            if u is None:
                erros.append("%s: no record of the headers it read (its dependency file)"
                             % os.path.relpath(objeto, build))
            else:
                unidades[grupo].append(u)
    for grupo in ("proprias", "abaixo"):
        sem_pasta = [u for u in unidades[grupo] if not u.pasta]
        andares_grupo = [u.pasta for u in unidades[grupo] if u.pasta]
        for u in sem_pasta if andares_grupo else []:
            u.pasta, u.sem_pasta = max(andares_grupo, key=andares.andar), True
    pastas = tuple(p + os.sep for p in (arvore.projeto, build))
    erros += conferir_leituras(arvore, [u for u in unidades["proprias"] + unidades["cabecalhos"]
                                        if u.pasta], pastas)
    erros += conferir_listas(arvore, unidades["proprias"],
                             unidades["cabecalhos"] + unidades["cabecalhos_abaixo"])
    erros += conferir_simbolos(a.nm, a.objdump, arvore, unidades["proprias"],
                               unidades["cabecalhos"] + unidades["cabecalhos_abaixo"],
                               unidades["abaixo"], a.biblioteca_abaixo)
    for erro in dict.fromkeys(erros):
        print(erro)
    return 1 if erros else 0


if __name__ == "__main__":
    ajuda.responder(__doc__)
    sys.exit(main())
