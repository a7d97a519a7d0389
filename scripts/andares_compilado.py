#!/usr/bin/env python3
"""Checks the floors' order from what the compiler read and what the objects need, before a
library links.

The reading of the sources (scripts/andares.py) follows an include as it is written; this check
takes what the compiler itself wrote down, so that no spelling gets past: every header each
unit of the library read (the dependency files the compile leaves, or Ninja's record of them,
.ninja_deps), and every symbol each unit's object needs (nm) against the folder whose objects
define it. A unit reading a header of a higher floor, a widget header of Qt's below the
widgets, or a header of a window folder it may not reach, and a unit needing a function or
variable that only a higher floor defines (declared by hand, without an include), are named
with the file and the line that did it: the include is found again by the preprocessor's
line markers, the call by the object's line table when it has one. A header no unit of its
own folder reads is read for its folder too, by the preprocessor alone. The floors and the
window folders' pairs are those of scripts/andares.py.

    scripts/andares_compilado.py [--geradas DIR] [--nm NM] [--objdump OBJDUMP] SRC BUILD OBJECTS
        SRC        the include root whose folders are the floors
        BUILD      the build folder (compile_commands.json, .ninja_deps)
        OBJECTS    a file listing the library's objects, one a line
        --geradas  the build tree's folder for SRC, where headers are generated
        --nm, --objdump  the tools to read the objects with (nm and objdump otherwise)
    Exits 1 and names each offence.
"""
import argparse
import collections
import json
import os
import re
import shlex
import struct
import subprocess
import sys
import tempfile

import ajuda
import andares

FONTES_CPP = (".cpp", ".cc", ".cxx", ".c")
# Qt's widget modules, by the folder their headers stand in.
PASTAS_WIDGETS = {m.rstrip("/") for m in andares.MODULOS_WIDGETS}
# Symbol kinds nm gives a definition (upper case: global); U is a need.
DEFINIDOS = set("TDBRVWGSCiu")


class Arvore:
    """Where the include roots are, and which folder (floor) a path belongs to."""

    def __init__(self, src, geradas):
        raizes = [src] + ([geradas] if geradas else [])
        # Each root as given and as the file system resolves it: the paths read are whole.
        self.raizes = list(dict.fromkeys(
            [os.path.abspath(r) for r in raizes] + [os.path.realpath(r) for r in raizes]))
        self.pastas = {p for p in os.listdir(src) if os.path.isdir(os.path.join(src, p))}
        self.projeto = os.path.dirname(os.path.abspath(src))
        self.vistos = {}

    def exibido(self, caminho):
        """How a message names a file: from the folder that holds the include root."""
        return os.path.relpath(caminho, self.projeto)

    def relativo(self, caminho):
        """The path from the include root, or None outside it (caminho whole and normal)."""
        if caminho not in self.vistos:
            self.vistos[caminho] = None
            for raiz in self.raizes:
                if caminho.startswith(raiz + os.sep):
                    relativo = caminho[len(raiz) + 1:].replace(os.sep, "/")
                    if relativo.split("/")[0] in self.pastas:
                        self.vistos[caminho] = relativo
                        break
        return self.vistos[caminho]

    def pasta(self, caminho):
        relativo = self.relativo(caminho)
        return relativo.split("/")[0] if relativo and "/" in relativo else None


def permitido(pasta, alvo):
    """Whether a unit of pasta may read a header of alvo or need what alvo defines: its own
    floor or a lower one, or a window folder reached through the windows it opens."""
    if alvo == pasta or andares.andar(alvo) < andares.andar(pasta):
        return True
    return (andares.andar(alvo) == andares.andar(pasta) == andares.ANDAR_JANELAS
            and alvo in andares.fecho_janelas(pasta))


def widget_qt(caminho):
    """The widget header's name as an include writes it (<QtWidgets/QMessageBox>), or None."""
    partes = caminho.replace(os.sep, "/").split("/")
    for i, parte in enumerate(partes[:-1]):
        if parte in PASTAS_WIDGETS:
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


def ler_arquivo_d(caminho):
    """The dependencies a compiler's .d file lists (make's syntax)."""
    with open(caminho, encoding="utf-8", errors="replace") as arquivo:
        return ler_regra(arquivo.read())


def ler_regra(texto):
    """The prerequisites of a make rule (a .d file, or what the preprocessor's -M writes)."""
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
    """One object of the library: its compile, what it read, the folder it belongs to."""

    def __init__(self, objeto, comando, lidos, arvore):
        self.objeto = objeto
        self.comando = comando
        self.lidos = lidos
        pastas = {arvore.pasta(c) for c in lidos + ([comando[2]] if comando else [])
                  if c.endswith(FONTES_CPP)}
        pastas.discard(None)
        # Batches never mix folders; a generated unit (moc, resources) belongs to none.
        self.pastas = sorted(pastas, key=andares.andar)
        self.fontes = sorted({c for c in lidos if c.endswith(FONTES_CPP) and arvore.relativo(c)})

    @property
    def pasta(self):
        return self.pastas[0] if self.pastas else None

    def nome(self, arvore):
        return ", ".join(arvore.exibido(f) for f in self.fontes) or os.path.basename(self.objeto)


def unidades(objetos, build, arvore):
    comandos = comandos_compilacao(build, objetos)
    ninja = None
    lista, faltando = [], []
    for objeto in objetos:
        comando = comandos.get(objeto)
        pasta = comando[0] if comando else build
        if os.path.exists(objeto + ".d"):
            lidos = ler_arquivo_d(objeto + ".d")
        else:
            if ninja is None:
                ninja = ler_deps_ninja(build)
            lidos = ninja.get(os.path.relpath(objeto, build))
        if lidos is None:
            faltando.append(objeto)
            continue
        lidos = [os.path.normpath(os.path.join(pasta, c)) for c in lidos]
        lista.append(Unidade(objeto, comando, lidos, arvore))
    return lista, faltando


# --- where an include came from ---------------------------------------------------------------

PCH = re.compile(r"cmake_pch\.(hxx|h)(\.pch|\.gch)?$")


def argumentos_preprocessador(comando, fonte_nova=None):
    """A unit's compile turned into a run of the preprocessor alone (the precompiled header,
    the object and the dependency file left out), on fonte_nova when given."""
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
        if a == "-include" and PCH.search(seguinte):
            i += 2
            continue
        if (a == "-Xclang" and seguinte in ("-include-pch", "-include")
                and i + 3 < len(argumentos) and PCH.search(argumentos[i + 3])):
            i += 4
            continue
        if os.path.normpath(os.path.join(pasta_compilacao, a)) != fonte:
            novos.append(a)
        i += 1
    return novos + ["-E", fonte_nova or fonte]


MARCA = re.compile(rb'^# (\d+) "((?:[^"\\]|\\.)*)"((?: \d)*)\s*$')


def arestas(pasta_compilacao, argumentos):
    """Every include the preprocessor followed: (includer, its line, included), paths whole."""
    r = subprocess.run(argumentos, cwd=pasta_compilacao, stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL)
    pilha = []
    vistas = []
    for linha in r.stdout.split(b"\n"):
        if not linha.startswith(b"# "):
            continue
        m = MARCA.match(linha)
        if not m:
            continue
        numero = int(m.group(1))
        nome = m.group(2).decode("utf-8", "replace").replace('\\"', '"').replace("\\\\", "\\")
        bandeiras = m.group(3).split()
        if nome.startswith("<"):
            continue
        caminho = os.path.normpath(os.path.join(pasta_compilacao, nome))
        if b"1" in bandeiras:
            pilha.append(caminho)
        elif b"2" in bandeiras:
            while len(pilha) > 1 and pilha[-1] != caminho:
                filho = pilha.pop()
                if pilha[-1] == caminho:
                    # The directive stood on the line before the one the includer resumes at.
                    vistas.append((caminho, numero - 1, filho))
        elif not pilha:
            pilha.append(caminho)
    return vistas


def ofensa_include(arvore, includer, incluido):
    """What an include breaks, or None."""
    pasta = arvore.pasta(includer)
    if pasta is None:
        return None
    alvo = arvore.pasta(incluido)
    if alvo is not None:
        return andares.ofensa(pasta, alvo, '"%s"' % arvore.relativo(incluido))
    widget = widget_qt(incluido)
    if widget and pasta in andares.SEM_WIDGETS:
        return andares.ofensa_widget(pasta, widget)
    return None


def onde_incluiu(arvore, pasta_compilacao, argumentos):
    """The includes of a unit that break the floors, as file:line: message."""
    achadas = []
    for includer, linha, incluido in arestas(pasta_compilacao, argumentos):
        ofensa = ofensa_include(arvore, includer, incluido)
        if ofensa:
            achadas.append("%s:%d: %s" % (arvore.exibido(includer), linha, ofensa))
    return list(dict.fromkeys(achadas))


# --- the checks ---------------------------------------------------------------------------------

def leitura_proibida(arvore, pasta, lido):
    """Whether a unit of pasta may not have read the header lido."""
    alvo = arvore.pasta(lido)
    if alvo is not None:
        return not permitido(pasta, alvo)
    return pasta in andares.SEM_WIDGETS and widget_qt(lido) is not None


def conferir_leituras(arvore, unidade, lidos=None, argumentos=None):
    """The unit's reads that break the floors, each named by its file and line."""
    pasta = unidade.pasta
    proibidos = [l for l in (lidos or unidade.lidos) if leitura_proibida(arvore, pasta, l)]
    if not proibidos:
        return []
    if unidade.comando:
        achadas = onde_incluiu(arvore, unidade.comando[0],
                               argumentos or argumentos_preprocessador(unidade.comando))
        if achadas:
            return achadas
    # No line found (no compile command, or a read the markers do not show).
    return ['%s: %s read "%s", which %s may not include'
            % (unidade.nome(arvore), pasta, arvore.relativo(l) or l, pasta) for l in proibidos[:5]]


def cabecalhos_sem_leitor(arvore, src, lista):
    """Per folder, the headers that no unit of the folder read: {folder: [paths]}."""
    lidos = collections.defaultdict(set)
    for u in lista:
        for l in u.lidos:
            if u.pasta:
                lidos[u.pasta].add(l)
    sobras = {}
    for pasta in lidos:
        raiz = os.path.join(src, pasta)
        faltam = []
        for dirpath, _, arquivos in os.walk(raiz):
            for nome in sorted(arquivos):
                caminho = os.path.normpath(os.path.join(dirpath, nome))
                if nome.endswith(".h") and caminho not in lidos[pasta]:
                    faltam.append(caminho)
        if faltam:
            sobras[pasta] = faltam
    return sobras


def conferir_cabecalhos(arvore, src, lista, tmp):
    """The headers no unit of their folder read, each folder's read at once by the
    preprocessor with the flags of one of its units."""
    erros = []
    por_pasta = {u.pasta: u for u in lista if u.pasta and u.comando}
    for pasta, cabecalhos in cabecalhos_sem_leitor(arvore, src, lista).items():
        unidade = por_pasta.get(pasta)
        if unidade is None:
            continue
        fonte = os.path.join(tmp, "cabecalhos_%s.cpp" % pasta)
        with open(fonte, "w", encoding="utf-8") as arquivo:
            for c in cabecalhos:
                arquivo.write('#include "%s"\n' % c)
        pasta_compilacao = unidade.comando[0]
        argumentos = argumentos_preprocessador(unidade.comando, fonte)
        argumentos_m = argumentos[:-2] + ["-M", "-MG", fonte]
        r = subprocess.run(argumentos_m, cwd=pasta_compilacao, capture_output=True, text=True)
        if r.returncode != 0:
            erros.append("the headers of %s could not be read: %s" % (pasta, r.stderr.strip()))
            continue
        lidos = [os.path.normpath(os.path.join(pasta_compilacao, c))
                 for c in ler_regra(r.stdout)]
        erros += conferir_leituras(arvore, unidade, lidos, argumentos)
    return erros


def simbolos(nm, lista):
    """Each unit's needs and definitions from nm: ({object: needs}, {symbol: folders})."""
    if not lista:
        return {}, {}
    pastas = {u.objeto: u.pasta for u in lista}
    r = subprocess.run([nm, "-A", "-g", "-P"] + [u.objeto for u in lista],
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise SystemExit("%s could not read the objects: %s" % (nm, r.stderr.strip()))
    necessidades = collections.defaultdict(set)
    definidores = collections.defaultdict(set)
    normais = {}
    for linha in r.stdout.splitlines():
        objeto, _, resto = linha.partition(": ")
        campos = resto.split(None, 2)
        if len(campos) < 2:
            continue
        simbolo, tipo = campos[0], campos[1]
        if objeto not in normais:
            normais[objeto] = os.path.normpath(objeto)
        objeto = normais[objeto]
        if tipo == "U":
            necessidades[objeto].add(simbolo)
        elif tipo in DEFINIDOS and pastas.get(objeto):
            definidores[simbolo].add(pastas[objeto])
    return necessidades, definidores


NOME_NM = re.compile(r"^(.*) [A-Za-z?](?: [0-9a-fA-F]+)*\s*$")


def legiveis(nm, objeto):
    """The object's symbols as C++ writes them ({symbol: name}): nm lists them twice in the
    table's order, as they are and demangled."""
    listas = [subprocess.run([nm, "-g", "-p", "-P"] + opcao + [objeto], capture_output=True,
                             text=True).stdout.splitlines() for opcao in ([], ["-C"])]
    # A demangled name holds blanks; the kind, and the value and size if any, stand at the end.
    return {a.split()[0]: NOME_NM.match(b).group(1) if NOME_NM.match(b) else a.split()[0]
            for a, b in zip(*listas) if a.split()}


LINHA_FONTE = re.compile(r"^(?:; )?(/\S+|\S+\.(?:cpp|cc|cxx|c|h|hpp)):(\d+)")
RELOCACAO = re.compile(r"\sR_\w+\s+(\S+?)(?:[-+]0x[0-9a-f]+)?$")


def onde_usou(objdump, arvore, unidade, simbolos_procurados):
    """Where in the sources the unit uses each symbol, by its object's line table:
    {symbol: file:line}; nothing without a line table."""
    try:
        r = subprocess.run([objdump, "-d", "-r", "-l", "--no-show-raw-insn", unidade.objeto],
                           capture_output=True, text=True)
    except OSError:
        return {}
    pasta_compilacao = unidade.comando[0] if unidade.comando else os.getcwd()
    achados = {}
    atual = None
    for linha in r.stdout.splitlines():
        m = LINHA_FONTE.match(linha.strip())
        if m:
            caminho = os.path.normpath(os.path.join(pasta_compilacao, m.group(1)))
            relativo = arvore.relativo(caminho)
            atual = "%s:%s" % (arvore.exibido(caminho), m.group(2)) if relativo else None
            continue
        m = RELOCACAO.search(linha)
        if m and m.group(1) in simbolos_procurados and atual:
            achados.setdefault(m.group(1), atual)
    return achados


def conferir_simbolos(nm, objdump, arvore, lista):
    """Units that need what only a folder they may not reach defines."""
    com_pasta = [u for u in lista if u.pasta]
    necessidades, definidores = simbolos(nm, com_pasta)
    erros = []
    for u in com_pasta:
        proibidos = {}
        for s in necessidades.get(os.path.normpath(u.objeto), ()):
            donos = definidores.get(s)
            if donos and not any(permitido(u.pasta, d) for d in donos):
                proibidos[s] = sorted(donos, key=andares.andar)[0]
        if not proibidos:
            continue
        lugares = onde_usou(objdump, arvore, u, proibidos)
        nomes = legiveis(nm, u.objeto)
        for s, dono in sorted(proibidos.items()):
            como = ("from a higher floor" if andares.andar(dono) > andares.andar(u.pasta)
                    else "but opens no window of %s (JANELAS_ABERTAS)" % dono)
            erros.append('%s: %s uses "%s" of %s %s'
                         % (lugares.get(s, u.nome(arvore)), u.pasta, nomes.get(s, s), dono, como))
    return erros


def main():
    argumentos = argparse.ArgumentParser(add_help=False)
    argumentos.add_argument("--geradas")
    argumentos.add_argument("--nm", default="nm")
    argumentos.add_argument("--objdump", default="objdump")
    for nome in ("src", "build", "objetos"):
        argumentos.add_argument(nome)
    a = argumentos.parse_args()
    src = os.path.abspath(a.src)
    build = os.path.abspath(a.build)
    with open(a.objetos, encoding="utf-8") as arquivo:
        # Not the precompiled header, which the list of objects names too.
        objetos = [os.path.normpath(os.path.join(build, l.strip()))
                   for l in arquivo if l.strip() and not PCH.search(l.strip())]
    arvore = Arvore(src, a.geradas)
    lista, faltando = unidades(objetos, build, arvore)
    erros = ["%s: no record of the headers it read (its dependency file)"
             % os.path.relpath(o, build) for o in faltando]
    for u in lista:
        if u.pasta:
            erros += conferir_leituras(arvore, u)
    with tempfile.TemporaryDirectory() as tmp:
        erros += conferir_cabecalhos(arvore, src, lista, tmp)
    erros += conferir_simbolos(a.nm, a.objdump, arvore, lista)
    for erro in dict.fromkeys(erros):
        print(erro)
    return 1 if erros else 0


if __name__ == "__main__":
    ajuda.responder(__doc__)
    sys.exit(main())
