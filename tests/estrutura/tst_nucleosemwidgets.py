#!/usr/bin/env python3
"""The floors below the widgets build into a library that the compiler and the linker keep Qt's
widget modules out of, tried on the build itself: a widget header included the usual way in a
unit of that library does not compile; a widget function called through a qualified include,
which Qt's include root lets through, does not link (an enumerator alone needs no symbol and
links: the floors' check refuses that include by its read, scripts/andares_compilado.py); and
neither the library nor the lower floors' test programs need a widget library at run time (their
DT_NEEDED entries).

    tst_nucleosemwidgets.py BUILD FOLDER...   the build folder and the lower floors' folders
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

BIBLIOTECA = "velto_nucleo"
WIDGETS = re.compile(r"libQt5(Widgets|PrintSupport|WebEngineWidgets|MultimediaWidgets|"
                     r"QuickWidgets)\.so")

SONDA_CABECALHO = "#include <QMessageBox>\nint sonda() { return QMessageBox::Yes; }\n"
SONDA_QUALIFICADA = ("#include <QtWidgets/QMessageBox>\n"
                     "int sonda() { return QMessageBox::question(nullptr, {}, {}); }\n")
SONDA_CONTROLE = ("#include <QObject>\n"
                  "int sonda() { return QObject().objectName().size(); }\n")


def comando_compilacao(build):
    """A unit of the lower library: (folder, arguments, source) from compile_commands.json."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as arquivo:
        entradas = json.load(arquivo)
    for entrada in entradas:
        argumentos = entrada.get("arguments") or shlex.split(entrada["command"])
        saida = argumentos[argumentos.index("-o") + 1] if "-o" in argumentos else ""
        if ("CMakeFiles/%s.dir/" % BIBLIOTECA in saida and "_autogen" not in saida
                and entrada["file"].endswith(".cpp")):
            return entrada["directory"], argumentos, entrada["file"]
    raise SystemExit("no unit of %s in compile_commands.json" % BIBLIOTECA)


def compilar(build, tmp, nome, texto):
    """Compiles a probe as a unit of the lower library: (exit code, messages, object)."""
    pasta, argumentos, fonte = comando_compilacao(build)
    sonda = os.path.join(tmp, nome + ".cpp")
    objeto = os.path.join(tmp, nome + ".o")
    with open(sonda, "w", encoding="utf-8") as arquivo:
        arquivo.write(texto)
    novos = []
    pular = False
    for i, argumento in enumerate(argumentos):
        if pular:
            pular = False
        elif argumento in ("-MT", "-MF", "-MQ"):
            pular = True
        elif argumento in ("-MD", "-MMD"):
            continue
        elif argumento == "-o":
            novos += ["-o", objeto]
            pular = True
        elif argumento == fonte or os.path.normpath(os.path.join(pasta, argumento)) == fonte:
            novos.append(sonda)
        else:
            novos.append(argumento)
    r = subprocess.run(novos, cwd=pasta, capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr, objeto


def comando_ligacao(build):
    """The lower library's own link command and the folder it runs in, whatever the generator."""
    if os.path.exists(os.path.join(build, "build.ninja")):
        r = subprocess.run(["ninja", "-C", build, "-t", "commands", "src/lib%s.so" % BIBLIOTECA],
                           capture_output=True, text=True, check=True)
        return r.stdout.strip().splitlines()[-1], build
    with open(os.path.join(build, "src", "CMakeFiles", BIBLIOTECA + ".dir", "link.txt"),
              encoding="utf-8") as arquivo:
        return arquivo.read().strip().splitlines()[-1], os.path.join(build, "src")


def ligar(build, tmp, objeto):
    """Links the library again with the probe's object in, elsewhere: (exit code, messages)."""
    comando, pasta = comando_ligacao(build)
    saida = re.compile(r"(\s-o\s+)(\S*lib%s\.so)(\s)" % BIBLIOTECA)
    if not saida.search(comando):
        raise SystemExit("no output in the link command: " + comando)
    comando = saida.sub(lambda m: "%s%s %s%s" % (m.group(1), shlex.quote(
        os.path.join(tmp, "libsonda.so")), shlex.quote(objeto), m.group(3)), comando, count=1)
    r = subprocess.run(comando, shell=True, cwd=pasta, capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def necessarias(arquivo):
    """The DT_NEEDED entries of an ELF file."""
    r = subprocess.run(["llvm-readelf", "-d", arquivo], capture_output=True, text=True, check=True)
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", r.stdout)


def main():
    build = os.path.abspath(sys.argv[1])
    pastas = sys.argv[2:]
    falhas = []
    with tempfile.TemporaryDirectory() as tmp:
        codigo, mensagens, _ = compilar(build, tmp, "cabecalho", SONDA_CABECALHO)
        if codigo == 0 or "QMessageBox" not in mensagens:
            falhas.append("<QMessageBox> compiled in a unit of %s:\n%s" % (BIBLIOTECA, mensagens))

        codigo, mensagens, controle = compilar(build, tmp, "controle", SONDA_CONTROLE)
        if codigo != 0:
            falhas.append("the control probe did not compile:\n" + mensagens)
        else:
            codigo, mensagens = ligar(build, tmp, controle)
            if codigo != 0:
                falhas.append("the library did not link with the control probe:\n" + mensagens)

        codigo, mensagens, qualificada = compilar(build, tmp, "qualificada", SONDA_QUALIFICADA)
        if codigo == 0:
            codigo, mensagens = ligar(build, tmp, qualificada)
            if codigo == 0 or "QMessageBox" not in mensagens:
                falhas.append("a widget symbol linked into %s:\n%s" % (BIBLIOTECA, mensagens))

    biblioteca = os.path.join(build, "src", "lib%s.so" % BIBLIOTECA)
    programas = [os.path.join(build, "tests", p, "testes_" + p) for p in pastas]
    for arquivo in [biblioteca] + programas:
        widgets = [n for n in necessarias(arquivo) if WIDGETS.match(n)]
        if widgets:
            falhas.append("%s needs %s" % (os.path.relpath(arquivo, build), ", ".join(widgets)))
    # The check reads what it should: the windows' library does need the widgets.
    janelas = os.path.join(build, "src", "libvelto_janelas.so")
    if not any(WIDGETS.match(n) for n in necessarias(janelas)):
        falhas.append("libvelto_janelas.so needs no widget library: the check reads nothing")

    for falha in falhas:
        print("FAIL:", falha)
    print("lower library without widgets: %d programs, %d failures"
          % (len(programas) + 2, len(falhas)))
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
