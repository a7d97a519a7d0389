#!/usr/bin/env python3
"""The figures and lists of the docs that drift as the code grows hold: the benchmark table of
docs/performance.md names every benchmark of bench/CMakeLists.txt and no other; docs/testing.md
names every structure check of tests/CMakeLists.txt and no other, and every outside program the
dependency check traces; docs/performance.md names the benchmarks without a floor as its table
leaves them; docs/simulated-server.md names every option of the simulated server; and, on a
build that scripts/compilar.sh configured (clang, Ninja, sources in batches), the build's step
and link counts that docs/building.md and the README give are this build's.

    tst_documentacao.py BUILD
"""
import os
import re
import subprocess
import sys

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def ler(*partes):
    with open(os.path.join(RAIZ, *partes), encoding="utf-8") as arquivo:
        return arquivo.read()


def comparar(falhas, o_que, documentados, existentes):
    if documentados != existentes:
        falhas.append("%s: the docs name %s, the build has %s (missing %s, extra %s)"
                      % (o_que, sorted(documentados), sorted(existentes),
                         sorted(existentes - documentados), sorted(documentados - existentes)))


def benchmarks():
    texto = ler("bench", "CMakeLists.txt")
    nomes = set(re.findall(r"add_executable\((bench_\w+)", texto))
    for lista in re.findall(r"foreach\(nome\s+([^)]*)\)\s*add_executable\(bench_\$\{nome\}",
                            texto):
        nomes |= {"bench_" + n for n in lista.split()}
    return nomes


def benchmarks_documentados():
    texto = ler("docs", "performance.md")
    tabela = texto.split("## The benchmarks", 1)[1].split("\n## ", 1)[0]
    return set(re.findall(r"^\| `(bench_\w+)", tabela, re.M))


def benchmarks_sem_piso():
    """The benchmarks whose row in the table leaves the floor empty, and those the text names."""
    texto = ler("docs", "performance.md")
    tabela = texto.split("## The benchmarks", 1)[1].split("\n## ", 1)[0]
    sem_piso = {m.group(1) for m in re.finditer(r"^\| `(bench_\w+)[^`]*` \|.*\|\s*\|\s*$",
                                                 tabela, re.M)}
    m = re.search(r"(\w+) ha(?:ve|s) none: ([^.;]*)", texto)
    nomeados = set(re.findall(r"`(bench_\w+)`", m.group(2))) if m else set()
    return nomeados, sem_piso


def programas():
    texto = ler("scripts", "verificar_pacotes.py")
    bloco = texto.split("PROGRAMAS = {", 1)[1].split("}", 1)[0]
    return set(re.findall(r'^\s*"([^"]+)":', bloco, re.M))


def programas_documentados():
    texto = ler("docs", "testing.md")
    m = re.search(r"the outside programs the scripts\s+and\s+tests\s+start \(([^)]*)\)", texto)
    if not m:
        return set()
    return {p.strip() for p in re.split(r",\s*|\s+and\s+", m.group(1).replace("\n", " "))
            if p.strip()}


def opcoes_simulador():
    texto = ler("tests", "peers", "servidor_simulado.py")
    return set(re.findall(r'add_argument\("(--[\w-]+)"', texto))


def opcoes_documentadas():
    return set(re.findall(r"(?<![\w-])(--[a-z][\w-]*)", ler("docs", "simulated-server.md")))


def verificacoes():
    return set(re.findall(r"add_test\(NAME (estrutura\.\w+)", ler("tests", "CMakeLists.txt")))


def verificacoes_documentadas():
    return set(re.findall(r"`(estrutura\.\w+)`", ler("docs", "testing.md")))


def cache(build):
    valores = {}
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as arquivo:
        for linha in arquivo:
            m = re.match(r"^([A-Za-z_]+):[A-Z]+=(.*)$", linha.rstrip("\n"))
            if m:
                valores[m.group(1)] = m.group(2)
    return valores


def do_script(build):
    """Whether the build is the one scripts/compilar.sh configures, which the docs count."""
    valores = cache(build)
    return (os.path.exists(os.path.join(build, "build.ninja"))
            and valores.get("CMAKE_CXX_COMPILER", "").endswith("clang++")
            and valores.get("VELTO_UNIDADE") == "ON"
            and valores.get("VELTO_INSTRUMENTADO", "OFF") == "OFF")


def passos(build, alvo):
    r = subprocess.run(["ninja", "-C", build, "-t", "commands", alvo], capture_output=True,
                       text=True, check=True)
    return len(r.stdout.splitlines())


def contagens(build):
    """(steps, compiles, links, the client's steps, protocol test sources, their batches)."""
    with open(os.path.join(build, "build.ninja"), encoding="utf-8") as arquivo:
        ninja = arquivo.read()
    compilacoes = len(re.findall(r"^build [^\n]*?: (?:C|CXX)_COMPILER__", ninja, re.M))
    ligacoes = len(re.findall(r"^build [^\n]*?: (?:C|CXX)_(?:SHARED_LIBRARY|EXECUTABLE)_LINKER__",
                              ninja, re.M))
    fontes = len(re.findall(r"^\s*\S+\.cpp\s*$", ler("tests", "protocolo", "CMakeLists.txt"),
                            re.M))
    lotes = len([n for n in os.listdir(os.path.join(build, "tests", "protocolo", "lotes"))
                 if n.endswith(".cpp")])
    return passos(build, "all"), compilacoes, ligacoes, passos(build, "velto"), fontes, lotes


def figura(falhas, onde, padrao, texto):
    # A figure's words may break across lines anywhere.
    m = re.search(padrao.replace(" ", r"\s+"), texto, re.S)
    if not m:
        falhas.append("%s: no figure matches %r" % (onde, padrao))
        return None
    return tuple(int(g.replace(",", "")) for g in m.groups())


def main():
    build = os.path.abspath(sys.argv[1])
    falhas = []
    comparar(falhas, "benchmarks (docs/performance.md)", benchmarks_documentados(), benchmarks())
    comparar(falhas, "structure checks (docs/testing.md)", verificacoes_documentadas(),
             verificacoes())
    comparar(falhas, "outside programs (docs/testing.md)", programas_documentados(), programas())
    nomeados, sem_piso = benchmarks_sem_piso()
    comparar(falhas, "benchmarks without a floor (docs/performance.md)", nomeados, sem_piso)
    quantos = re.search(r"(\w+) ha(?:ve|s) none:", ler("docs", "performance.md"))
    numeros = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5}
    if not quantos or numeros.get(quantos.group(1).lower()) != len(sem_piso):
        falhas.append("docs/performance.md: the count of benchmarks without a floor is not %d"
                      % len(sem_piso))
    documentadas = opcoes_documentadas()
    faltam = opcoes_simulador() - documentadas
    if faltam:
        falhas.append("docs/simulated-server.md leaves out the options %s" % sorted(faltam))

    if do_script(build):
        total, compilacoes, ligacoes, cliente, fontes, lotes = contagens(build)
        construcao = ler("docs", "building.md")
        leia_me = ler("README.md")
        esperadas = [
            ("docs/building.md", construcao,
             r"the whole normal build is ([\d,]+) steps, ([\d,]+) of them compiles and "
             r"([\d,]+) links", (total, compilacoes, ligacoes)),
            ("docs/building.md", construcao,
             r"Both builds link with LLVM's linker \(`lld`\), .*? \(([\d,]+) in the normal "
             r"build\)", (ligacoes,)),
            ("docs/building.md", construcao,
             r"the client alone \(`scripts/compilar\.sh --alvos velto`\) is ([\d,]+) steps",
             (cliente,)),
            ("docs/building.md", construcao,
             r"the protocol tests' ([\d,]+) sources .*? take ([\d,]+) in batches",
             (fontes, lotes)),
            ("README.md", leia_me, r"the client alone: ([\d,]+) of the ([\d,]+) build steps",
             (cliente, total)),
        ]
        for onde, texto, padrao, contado in esperadas:
            lido = figura(falhas, onde, padrao, texto)
            if lido is not None and lido != contado:
                falhas.append("%s says %s, this build counts %s (%r)"
                              % (onde, lido, contado, padrao))
        print("steps %d, compiles %d, links %d, client %d, protocol tests %d in %d batches"
              % (total, compilacoes, ligacoes, cliente, fontes, lotes))
    else:
        print("step counts not compared: the docs count the build scripts/compilar.sh "
              "configures (clang, Ninja, batches)")

    for falha in falhas:
        print("FAIL:", falha)
    print("docs: %d failures" % len(falhas))
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
