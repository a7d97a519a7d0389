#!/usr/bin/env python3
"""Runs Qt's moc through a cache shared by the build folders, as ccache does for the compiler:
the instrumented build and a second build folder take the first one's moc output instead of
parsing the same headers again (moc spends half a second on a test source).

  moc_em_cache.py MOC FONTES BUILD CACHE [MOC ARGUMENT...]

The build calls it through BUILD/CMakeFiles/moc-em-cache, which AUTOMOC runs in place of moc
(cmake/mocemcache.cmake). An entry is found by moc's arguments, with the clone's root and the
build folder written as placeholders, the input's path seen from the output's folder and the
input's contents; it holds, for each run stored, the files moc read (its dependency file) with
their contents' hashes (the clone's files and the build's) or sizes and times (the system's
headers), and is served only while they all still match. A run without "-o" (moc -h, -v) and
any fault of the cache itself fall back to moc. VELTO_MOC_SEM_CACHE=1 runs moc alone.
Entries unused for 30 days are removed, at most once a day.
"""
# Only what starts fast: a hit costs the interpreter's start and a stat of each header read,
# and AUTOMOC calls this some five hundred times a build (json, re, subprocess, tempfile and
# hashlib's OpenSSL would each add more than the lookup itself).
import marshal
import os
import sys
import time

try:
    from _blake2 import blake2b
except ImportError:
    from hashlib import blake2b

VERSAO = 1
DIAS_SEM_USO = 30


def conteudo(caminho):
    with open(caminho, "rb") as arquivo:
        return arquivo.read()


def hash_de(dados):
    return blake2b(dados, digest_size=20).hexdigest()


class Locais:
    """Turns the clone's root and the build folder into placeholders and back."""

    def __init__(self, fontes, build):
        # The build folder first: it may sit inside the clone.
        self.pares = [("@BUILD@", os.path.realpath(build)), ("@FONTES@", os.path.realpath(fontes))]

    def neutro(self, texto):
        for marca, caminho in self.pares:
            partes = texto.split(caminho)
            # A folder's path ends where a name does: build/ is not build-fuzz/.
            texto = partes[0] + "".join(
                (marca if parte[:1] in ("", "/", " ", "\n", ":", '"', "\\") else caminho) + parte
                for parte in partes[1:])
        return texto

    def local(self, texto):
        for marca, caminho in self.pares:
            texto = texto.replace(marca, caminho)
        return texto

    def do_projeto(self, caminho):
        return any(caminho.startswith(marca + "/") for marca, _ in self.pares)


def gravar(caminho, dados):
    """Writes whole or not at all: another moc of the same build may read it meanwhile."""
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    temporario = "%s.tmp-%d" % (caminho, os.getpid())
    try:
        with open(temporario, "wb") as arquivo:
            arquivo.write(dados)
        os.replace(temporario, caminho)
    except BaseException:
        if os.path.exists(temporario):
            os.unlink(temporario)
        raise


def dependencias(texto_d):
    """The files a make-style dependency file names after its target."""
    texto = texto_d.replace("\\\n", " ")
    _, _, lista = texto.partition(": ")
    return [parte.replace("\0", " ") for parte in lista.replace("\\ ", "\0").split()]


def marca_de(neutro, locais):
    """What a dependency's contents are taken to be: a hash for the project's files, size and
    time for the system's headers (which change only with their package)."""
    caminho = locais.local(neutro)
    if locais.do_projeto(neutro):
        return hash_de(conteudo(caminho))
    estado = os.stat(caminho)
    return "%d:%d" % (estado.st_size, estado.st_mtime_ns)


def argumentos_da_saida(argumentos):
    """moc's output file and the dependency file it writes with --output-dep-file."""
    saida = None
    arquivo_d = None
    for i, argumento in enumerate(argumentos):
        if argumento == "-o" and i + 1 < len(argumentos):
            saida = argumentos[i + 1]
        elif argumento.startswith("-o") and len(argumento) > 2:
            saida = argumento[2:]
        elif argumento == "--dep-file-path" and i + 1 < len(argumentos):
            arquivo_d = argumentos[i + 1]
    if saida is None or "--output-dep-file" not in argumentos:
        return None, None
    return saida, arquivo_d or saida + ".d"


def entrada_de(argumentos):
    """The file moc reads: the one argument that is neither an option nor an option's value."""
    com_valor = {"-o", "--include", "-f", "-b", "-p", "--dep-file-path", "--dep-file-rule-name",
                 "--collect-json", "--output-json", "-M"}
    livres = []
    pular = False
    for argumento in argumentos:
        if pular:
            pular = False
        elif argumento in com_valor:
            pular = True
        elif not argumento.startswith("-"):
            livres.append(argumento)
    return livres[0] if len(livres) == 1 else None


def chave(moc, argumentos, entrada, saida, locais):
    estado = os.stat(moc)
    partes = [str(VERSAO), os.path.realpath(moc), str(estado.st_size), str(estado.st_mtime_ns),
              "\0".join(locais.neutro(a) for a in argumentos),
              os.path.relpath(os.path.realpath(entrada), os.path.dirname(os.path.realpath(saida))),
              hash_de(conteudo(entrada))]
    return hash_de("\n".join(partes).encode("utf-8"))


def servir(registro, locais, saida, arquivo_d, cache):
    for dependencia, marca in registro["dependencias"]:
        try:
            if marca_de(dependencia, locais) != marca:
                return False
        except OSError:
            return False
    blob = os.path.join(cache, "saidas", registro["saida"])
    try:
        dados = conteudo(blob)
    except OSError:
        # Pruned while its entry was still in use: moc runs and the entry is stored again.
        return False
    gravar(saida, dados)
    gravar(arquivo_d, locais.local(registro["d"]).encode("utf-8"))
    os.utime(blob)
    return True


def guardar(caminho_manifesto, registros, locais, saida, arquivo_d, cache):
    dados = conteudo(saida)
    texto_d = conteudo(arquivo_d).decode("utf-8")
    neutras = [locais.neutro(os.path.realpath(d)) for d in dependencias(texto_d)]
    registro = {"saida": hash_de(dados), "d": locais.neutro(texto_d),
                "dependencias": [[d, marca_de(d, locais)] for d in neutras]}
    gravar(os.path.join(cache, "saidas", registro["saida"]), dados)
    registros = [r for r in registros if r["dependencias"] != registro["dependencias"]][-3:]
    gravar(caminho_manifesto, marshal.dumps(registros + [registro]))


def podar(cache):
    """Removes what went unused for DIAS_SEM_USO days, at most once a day."""
    marca = os.path.join(cache, "podado")
    agora = time.time()
    try:
        if agora - os.stat(marca).st_mtime < 86400:
            return
    except OSError:
        pass
    gravar(marca, b"")
    limite = agora - DIAS_SEM_USO * 86400
    for pasta, _, arquivos in os.walk(cache):
        for nome in arquivos:
            caminho = os.path.join(pasta, nome)
            try:
                if os.stat(caminho).st_mtime < limite:
                    os.unlink(caminho)
            except OSError:
                pass


def principal(moc, fontes, build, cache, argumentos):
    saida, arquivo_d = argumentos_da_saida(argumentos)
    entrada = entrada_de(argumentos)
    if os.environ.get("VELTO_MOC_SEM_CACHE") or saida is None or entrada is None:
        os.execv(moc, [moc] + argumentos)
    locais = Locais(fontes, build)
    try:
        identidade = chave(moc, argumentos, entrada, saida, locais)
        caminho_manifesto = os.path.join(cache, "manifestos", identidade[:2], identidade)
        try:
            registros = marshal.loads(conteudo(caminho_manifesto))
        except (OSError, ValueError, EOFError, TypeError):
            registros = []
        for registro in reversed(registros):
            if servir(registro, locais, saida, arquivo_d, cache):
                os.utime(caminho_manifesto)
                return 0
    except OSError:
        os.execv(moc, [moc] + argumentos)
    codigo = os.spawnv(os.P_WAIT, moc, [moc] + argumentos)
    if codigo != 0:
        return codigo if codigo > 0 else 1
    try:
        guardar(caminho_manifesto, registros, locais, saida, arquivo_d, cache)
        podar(cache)
    except OSError as erro:
        print("moc-em-cache: not stored (%s)" % erro, file=sys.stderr)
    return 0


if __name__ == "__main__":
    # What ajuda.responder does, without the import: the interpreter compiles it on each start.
    if sys.argv[1:2] in (["-h"], ["--help"]):
        print(__doc__.strip())
        sys.exit(0)
    if len(sys.argv) < 5:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(principal(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]))
