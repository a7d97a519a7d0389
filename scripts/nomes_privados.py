#!/usr/bin/env python3
"""Names a source keeps to itself, one folder's sources against each other: a function, a
constant, a variable or a type defined at namespace scope in an anonymous namespace, static, or
const without extern. The build compiles a folder's sources together (velto_lotes_unidade,
CMakeLists.txt), where such names of two sources meet: a clash of types or of one signature does
not compile (scripts/lotes_juntos.py), but two functions of one name overload each other, and a
call in one source may then pick the other source's (elemento(int) and elemento(long): the
second source's elemento(5) ends in the first's), with no warning. So a private name is its
file's alone in its folder: defined in two sources compiled together, it is refused with both
places. Sources that compile alone (velto_fora_do_lote) are left out.

    scripts/nomes_privados.py BUILD      the sources of each batched folder of a configured build
                                         (compile_commands.json), against each other
    scripts/nomes_privados.py FILE...    those sources, as one folder
    Exits 1 and names each clash.
"""
import collections
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ajuda  # noqa: E402
import andares  # noqa: E402

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LOTE = re.compile(r"^(.*)_(\d+)\.cpp$")
INCLUSAO = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
TOKEN = re.compile(r"""
    "(?:[^"\\]|\\.)*"
  | \d[\w'.]*
  | '(?:[^'\\]|\\.)*'
  | [A-Za-z_]\w*
  | ::|\S
""", re.X)
QUALIFICADORES = {"static", "inline", "constexpr", "const", "volatile", "extern", "thread_local",
                   "mutable", "unsigned", "signed", "typename"}
TIPOS = ("class", "struct", "union", "enum")


def tokens(texto):
    """The source's tokens at every line the preprocessor keeps (no directive, comment or raw
    string's body): [(line, token)]."""
    saida = []
    for linha, logica in andares.linhas_logicas(texto):
        if andares.DIRETIVA.match(logica):
            continue
        saida += [(linha, t) for t in TOKEN.findall(logica)]
    return saida


def sem_modelo(declaracao):
    """The declaration without its leading template<...> heads."""
    while declaracao and declaracao[0][1] == "template":
        profundidade, i = 0, 1
        while i < len(declaracao):
            t = declaracao[i][1]
            profundidade += {"<": 1, ">": -1}.get(t, 0)
            i += 1
            if profundidade == 0:
                break
        declaracao = declaracao[i:]
    return declaracao


def nome_declarado(declaracao, corpo):
    """(line, name) of what a namespace-scope declaration defines, or None: corpo when a brace
    follows it (a body or an initialiser)."""
    declaracao = sem_modelo(declaracao)
    texto = [t for _, t in declaracao]
    if not texto or texto[0] in ("using", "friend", "static_assert", "typedef", "namespace"):
        if texto[:1] == ["using"] and len(texto) > 2 and texto[2] == "=":
            return declaracao[1]
        return None
    palavras = [t for t in texto if t not in QUALIFICADORES]
    if palavras and palavras[0] in TIPOS:
        # A type defined here (a forward declaration defines nothing).
        resto = [p for p in declaracao if p[1] not in QUALIFICADORES and p[1] not in TIPOS
                 and p[1] != "class"]
        if corpo and resto and re.match(r"[A-Za-z_]", resto[0][1]) and "=" not in texto:
            return resto[0]
        if not corpo and "(" not in texto and "=" not in texto:
            return None
    fim = len(declaracao)
    for marca in ("=", "(", "["):
        if marca in texto:
            fim = min(fim, texto.index(marca))
    if fim < 1:
        return None
    linha, nome = declaracao[fim - 1]
    antes = texto[fim - 2] if fim >= 2 else ""
    if (not re.match(r"[A-Za-z_]\w*$", nome) or antes in ("::", "operator", "~")
            or nome == "operator"):
        return None  # a member of a class, an operator
    if fim == 1 and texto[fim:fim + 1] == ["("]:
        return None  # a macro's call
    return linha, nome


def privados(texto):
    """{name: first line} of what the source defines privately at namespace scope, each name
    with its named namespaces."""
    achados = {}
    # Each open brace: a namespace's name ("" for extern "C"), "anon" or "outro".
    pilha = []
    declaracao = []
    depois_corpo = False
    for linha, t in tokens(texto):
        if pilha and pilha[-1] == "outro":
            if t == "{":
                pilha.append("outro")
            elif t == "}":
                pilha.pop()
            continue
        if t == "{":
            palavras = [x for _, x in declaracao]
            if "namespace" in palavras[:2]:
                nome = "::".join(palavras[palavras.index("namespace") + 1:])
                pilha.append(nome or "anon")
            elif palavras[:1] == ["extern"] and len(palavras) == 2:
                # extern "C" { ... }
                pilha.append("")
            else:
                registrar(achados, declaracao, pilha, True)
                pilha.append("outro")
                depois_corpo = True
            declaracao = []
            continue
        if t == "}":
            if pilha:
                pilha.pop()
            declaracao, depois_corpo = [], False
            continue
        if t == ";":
            if not depois_corpo:
                registrar(achados, declaracao, pilha, False)
            declaracao, depois_corpo = [], False
            continue
        if depois_corpo and not declaracao and t not in ("=",):
            # What follows a body without a semicolon is a new declaration (a function's).
            depois_corpo = False
        declaracao.append((linha, t))
    return achados


def registrar(achados, declaracao, pilha, corpo):
    palavras = [t for _, t in declaracao]
    if not palavras:
        return
    anonimo = "anon" in pilha
    constante = (("const" in palavras or "constexpr" in palavras) and "extern" not in palavras
                 and "inline" not in palavras and "(" not in palavras[:palavras.index("=")
                                                                     if "=" in palavras else None])
    if not (anonimo or "static" in palavras or constante):
        return
    achado = nome_declarado(declaracao, corpo)
    if achado:
        # Named within its named namespaces: a name kept in a namespace of the file's is its own.
        nome = "::".join([p for p in pilha if p not in ("anon", "")] + [achado[1]])
        achados.setdefault(nome, achado[0])


def ler(caminho):
    with open(caminho, encoding="utf-8", errors="replace") as arquivo:
        return arquivo.read()


def exibido(caminho):
    relativo = os.path.relpath(caminho, RAIZ)
    return caminho if relativo.startswith("..") else relativo


def choques(fontes):
    """The private names two of fontes define: ["name: file:line and file:line"]."""
    donos = collections.defaultdict(list)
    for fonte in fontes:
        for nome, linha in privados(ler(fonte)).items():
            donos[nome].append("%s:%d" % (exibido(fonte), linha))
    return ["%s: %s" % (nome, " and ".join(lugares))
            for nome, lugares in sorted(donos.items()) if len(lugares) > 1]


def pastas_em_lotes(build):
    """Each batched folder's sources, from the build's batch files: {folder key: [sources]}."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as arquivo:
        entradas = json.load(arquivo)
    lotes = collections.defaultdict(dict)
    for e in entradas:
        caminho = os.path.normpath(os.path.join(e["directory"], e["file"]))
        achado = LOTE.match(os.path.basename(caminho))
        if os.path.basename(os.path.dirname(caminho)) == "lotes" and achado:
            lotes[achado.group(1)][int(achado.group(2))] = caminho
    pastas = {}
    for chave, numerados in lotes.items():
        pastas[chave] = [os.path.join(RAIZ, fonte) for n in sorted(numerados)
                         for fonte in INCLUSAO.findall(ler(numerados[n]))]
    return pastas


def conferir(build):
    """Every batched folder's clashes, each under its folder: [text]."""
    erros = []
    for chave, fontes in sorted(pastas_em_lotes(build).items()):
        achados = choques(fontes)
        if achados:
            pasta = os.path.dirname(exibido(fontes[0]))
            erros.append("%s (%s): a name private to a source defined in another of its "
                         "folder, which compiles with it:\n  %s"
                         % (pasta, chave, "\n  ".join(achados)))
    return erros


def main():
    argumentos = sys.argv[1:]
    if len(argumentos) == 1 and os.path.isdir(argumentos[0]):
        erros = conferir(os.path.abspath(argumentos[0]))
    else:
        erros = choques([os.path.abspath(a) for a in argumentos])
    if erros:
        print("\n".join(erros))
    return 1 if erros else 0


if __name__ == "__main__":
    ajuda.responder(__doc__)
    sys.exit(main())
