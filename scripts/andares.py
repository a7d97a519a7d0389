#!/usr/bin/env python3
"""The floors of src/, and the spelling of includes: every include of a project header names its
folder, quoted ("dados/dados.h"), under src/ and tests/ alike.

Floors, from the ground up: the shared records and the logger; the platform layers; the store;
the session model; the protocol; the generic widgets; the windows; the main window (principal),
which only main.cpp includes. A file may read headers of its own floor or of lower ones and use
what they define; the floors below the widgets read no widget header of Qt's. Window folders
share a floor but stay apart: one reaches another only for a window it opens, and each such pair
is named in JANELAS_ABERTAS; what several window folders share belongs to widgets or comum. The
build keeps the floors from what the compiler read and what the objects need, as each library
links (scripts/andares_compilado.py, which takes the floors from here).

What the compiler cannot see is how a name is spelled: a header found beside the including file
or through another folder ("../dados/dados.h", "src/dados/dados.h"), or in angle brackets. This
script reads the directives as the preprocessor does (comments, string literals, raw strings and
"#if 0" groups hold none, a line may continue on the next) and names each include of a project
header not written "folder/name.h".

    scripts/andares.py [SRC [TESTS]]   exits 1 and lists each offending line
"""
import functools
import os
import re
import sys

import ajuda

# The floors below the widgets, from the ground up: one list, src/pastasnucleo.txt, which the
# build reads for the lower library's folders too (src/CMakeLists.txt).
LISTA_NUCLEO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src",
                            "pastasnucleo.txt")
with open(LISTA_NUCLEO, encoding="utf-8") as _lista:
    SEM_WIDGETS = tuple(l.strip() for l in _lista if l.strip() and not l.startswith("#"))
ANDARES = [[pasta] for pasta in SEM_WIDGETS] + [["widgets"]]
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

# The floors below the widgets (SEM_WIDGETS) never show anything: no dialog, no widget, no
# window of QtGui's.
# Qt's widget modules, by the folder their headers stand in.
MODULOS_WIDGETS = ("QtWidgets", "QtPrintSupport", "QtWebEngineWidgets", "QtMultimediaWidgets",
                   "QtQuickWidgets")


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


def permitido(pasta, alvo):
    """Whether pasta may read a header of alvo and use what alvo defines: its own floor or a
    lower one, or a window folder reached through the windows it opens."""
    if alvo == pasta or andar(alvo) < andar(pasta):
        return True
    return andar(alvo) == andar(pasta) == ANDAR_JANELAS and alvo in fecho_janelas(pasta)


def como(pasta, alvo):
    """How pasta's reaching alvo breaks the floors (alvo not permitted)."""
    if andar(alvo) > andar(pasta):
        return "from a higher floor"
    return "but opens no window of %s (JANELAS_ABERTAS)" % alvo


# --- the directives as the preprocessor reads them ------------------------------------------

# The preprocessor's view of a source, piece by piece: a backslash that joins two lines, a line's
# end, a comment, a raw string (its prefix not the end of a name), a string or character literal
# (a quote after a name's or a number's last character separates digits: 1'000), other text.
LEXICO = re.compile(r"""
    (?P<emenda>\\\n)
  | (?P<fim>\n)
  | (?P<bloco>/\*(?:.|\n)*?(?:\*/|\Z))
  | (?P<comentario>//(?:[^\n\\]|\\[^\n]|\\\n)*)
  | (?P<cru>(?:(?<![A-Za-z0-9_])|(?<=[^A-Za-z0-9_]u8)|(?<=[^A-Za-z0-9_][uUL]))
        R"(?P<delimitador>[^()\\ \t\n]{0,16})\((?:.|\n)*?(?:\)(?P=delimitador)"|\Z))
  | (?P<literal>"(?:[^"\\\n]|\\.|\\\n)*"?|(?<![A-Za-z0-9_])'(?:[^'\\\n]|\\.|\\\n)*'?)
  | (?P<texto>[^\\\n/"'R]+|.)
""", re.X)


def linhas_logicas(texto):
    """Each logical line of a source with the physical line its first token stands on: lines
    joined where a backslash ends one, comments made a blank (one that spans lines keeps the
    logical line going, as the preprocessor's does), and the body of a raw string left out."""
    linhas = []
    atual = []
    linha = 1
    primeira = None
    for m in LEXICO.finditer(texto):
        tipo, pedaco = m.lastgroup, m.group()
        if tipo == "fim":
            linhas.append((primeira or linha, "".join(atual)))
            atual = []
            linha += 1
            primeira = None
            continue
        if tipo == "cru" or (tipo in ("literal", "texto") and not pedaco.isspace()):
            primeira = primeira or linha
        if tipo in ("bloco", "comentario"):
            atual.append(" ")
        elif tipo == "cru":
            atual.append('""')
        elif tipo != "emenda":
            atual.append(pedaco)
        linha += pedaco.count("\n")
    if atual:
        linhas.append((primeira or linha, "".join(atual)))
    return linhas


DIRETIVA = re.compile(r"^[ \t\f\v]*(?:#|%:)[ \t\f\v]*([A-Za-z_]+)(.*)$", re.S)
NOME_INCLUIDO = re.compile(r'^[ \t\f\v]*(?:"([^"\n]+)"|<([^>\n]+)>)')


def includes_escritos(texto):
    """Each include the preprocessor would follow or might, as written: (line, name, quoted).
    A group under "#if 0" (or past the taken branch of "#if 1") holds none; a name a macro
    gives is the compiler's to follow."""
    # Nothing past the last line that names an include matters: most of a source is left unread.
    ultimo = texto.rfind("include")
    if ultimo < 0:
        return []
    fim = texto.find("\n", ultimo)
    # The directive goes on past a backslash or inside a comment.
    while fim > 0 and (texto[fim - 1] == "\\"
                       or texto.rfind("/*", ultimo, fim) > texto.rfind("*/", ultimo, fim)):
        fim = texto.find("\n", fim + 1)
    texto = texto if fim < 0 else texto[:fim]
    achados = []
    # One entry per open conditional: (skipped now, a branch already taken for sure).
    pilha = []
    for linha, texto_linha in linhas_logicas(texto):
        m = DIRETIVA.match(texto_linha)
        if not m:
            continue
        nome, resto = m.group(1), m.group(2).strip()
        fora = any(pulado for pulado, _ in pilha)
        if nome in ("if", "ifdef", "ifndef"):
            certo = nome == "if" and resto in ("0", "1")
            pilha.append((resto == "0" and nome == "if", certo and resto == "1"))
        elif nome in ("elif", "else") and pilha:
            _, tomado = pilha[-1]
            pilha[-1] = (tomado, tomado)
        elif nome == "endif" and pilha:
            pilha.pop()
        elif nome in ("include", "include_next") and not fora:
            nomeado = NOME_INCLUIDO.match(resto)
            if nomeado:
                achados.append((linha, nomeado.group(1) or nomeado.group(2),
                                nomeado.group(1) is not None))
    return achados


# --- the spelling of includes --------------------------------------------------------------

def fontes(raiz):
    """The C++ sources under raiz."""
    for dirpath, _, arquivos in os.walk(raiz):
        for nome in sorted(arquivos):
            if nome.endswith((".h", ".cpp")):
                yield os.path.join(dirpath, nome)


def gerado(nome):
    return os.path.basename(nome).startswith(("ui_", "moc_")) or nome.endswith(".moc")


@functools.lru_cache(maxsize=None)
def existe(caminho):
    # A header that CMake generates has its template where it would be.
    return os.path.isfile(caminho) or os.path.isfile(caminho + ".in")


def achar(raiz, caminho, incluido, aspas):
    """The project header an include names, as its path from raiz, or None: looked for as the
    compiler does (a quoted name beside the including file first, then from raiz and, as the
    batches of the build allow, from the folder that holds raiz)."""
    lugares = ([os.path.dirname(caminho)] if aspas else []) + [raiz]
    if aspas:
        lugares.append(os.path.dirname(raiz))
    for lugar in lugares:
        achado = os.path.normpath(os.path.join(lugar, incluido))
        if achado.startswith(raiz + os.sep) and existe(achado):
            return achado[len(raiz) + 1:].replace(os.sep, "/")
    return None


def grafia(raiz, caminho, incluido, aspas):
    """What is wrong with how an include of a file under raiz is written, or None."""
    if gerado(incluido):
        return None  # generated beside the build
    achado = achar(raiz, caminho, incluido, aspas)
    escrito = '"%s"' % incluido if aspas else "<%s>" % incluido
    if achado is None:
        if not aspas:
            return None  # a system or Qt header
        primeira = incluido.split("/")[0]
        if "/" not in incluido:
            return "%s does not name its folder" % escrito
        if os.path.isdir(os.path.join(raiz, primeira)):
            return "%s does not exist" % escrito
        return None
    if "/" not in achado:
        return "%s is no header of a folder" % escrito
    if not aspas:
        return '%s is a project header, included as "%s"' % (escrito, achado)
    if achado != incluido:
        return '%s does not name its folder as "%s"' % (escrito, achado)
    return None


def ler(caminho):
    with open(caminho, encoding="utf-8") as arquivo:
        return arquivo.read()


def verificar_arquivo(raiz, caminho):
    """The includes of one file under raiz that are not written "folder/name.h"."""
    raiz = os.path.abspath(raiz)
    caminho = os.path.abspath(caminho)
    relativo = os.path.relpath(caminho, raiz)
    erros = []
    for linha, incluido, aspas in includes_escritos(ler(caminho)):
        erro = grafia(raiz, caminho, incluido, aspas)
        if erro:
            erros.append("%s:%d: %s" % (relativo, linha, erro))
    return erros


def verificar(raiz):
    return [erro for caminho in fontes(os.path.abspath(raiz))
            for erro in verificar_arquivo(raiz, caminho)]


def verificar_testes(raiz):
    """Test sources name the folder of what they include, their own folder's headers too, so
    that a header of a test folder is never taken for one of another folder or of src/."""
    erros = []
    for caminho in fontes(os.path.abspath(raiz)):
        for linha, incluido, aspas in includes_escritos(ler(caminho)):
            if aspas and not gerado(incluido) and ("/" not in incluido
                                                    or incluido.startswith(".")):
                erros.append('%s:%d: "%s" does not name its folder'
                             % (os.path.relpath(caminho, raiz), linha, incluido))
    return erros


def main():
    aqui = os.path.dirname(os.path.abspath(__file__))
    raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(aqui, "..", "src")
    testes = sys.argv[2] if len(sys.argv) > 2 else os.path.join(aqui, "..", "tests")
    erros = verificar(raiz) + verificar_testes(testes)
    for erro in erros:
        print(erro)
    return 1 if erros else 0


if __name__ == "__main__":
    ajuda.responder(__doc__)
    sys.exit(main())
