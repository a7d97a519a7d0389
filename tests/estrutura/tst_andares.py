#!/usr/bin/env python3
"""The spelling of includes (scripts/andares.py): the tree passes; an include of a project
header not written "folder/name.h" is refused with its line (beside the file, through another
folder or the project's root, in angle brackets, a name that is no file, a comment or a line's
end inside the directive), in src/ and tests/ alike; what the preprocessor never reads as a
directive (a comment, a raw string, an "#if 0" group) is not. The floors themselves are the
build's (estrutura.AndaresNoBuild)."""
import os
import shutil
import subprocess
import sys
import tempfile

raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
script = os.path.join(raiz, "scripts", "andares.py")
src = os.path.join(raiz, "src")
sys.path.insert(0, os.path.join(raiz, "scripts"))
import andares  # noqa: E402

falhas = []
r = subprocess.run([sys.executable, script], capture_output=True, text=True)
if r.returncode != 0:
    falhas.append("the tree's includes are not written as they should:\n" + r.stdout)

# (file, lines it opens with, what the refusal says, the line it names)
CASOS = [
    ("dados/dados.h", '#include "dadosveiculo.h"\n',
     'does not name its folder as "dados/dadosveiculo.h"', 1),
    ("dados/dados.h", '#include "../dados/dadosveiculo.h"\n', "does not name its folder", 1),
    ("dados/dados.h", '#include "comum/inexistente.h"\n', "does not exist", 1),
    ("dados/dados.h", '#include "inexistente.h"\n', "does not name its folder", 1),
    ("dados/dados.h", "#include <dados/dadosveiculo.h>\n", "is a project header", 1),
    ("dados/dados_veiculos.cpp", "#include <sessao/fusohorario.h>\n", "is a project header", 1),
    ("dados/dados_veiculos.cpp", '#include "comum/../sessao/fusohorario.h"\n',
     'does not name its folder as "sessao/fusohorario.h"', 1),
    ("dados/dados_veiculos.cpp", '#include "../sessao/fusohorario.h"\n',
     'does not name its folder as "sessao/fusohorario.h"', 1),
    # The compiler finds it from the project's root, as the batches of the build allow.
    ("dados/dados_veiculos.cpp", '#include "src/sessao/fusohorario.h"\n',
     'does not name its folder as "sessao/fusohorario.h"', 1),
    ("protocolo/comandos.h", "#include <widgets/janelaguardada.h>\n", "is a project header", 1),
    # However the directive is written.
    ("dados/dados.h", '#include /* o veiculo */ "dadosveiculo.h"\n', "does not name its folder",
     1),
    ("dados/dados.h", '  #  include /* o\n veiculo */ \\\n"dadosveiculo.h"\n',
     "does not name its folder", 1),
    ("dados/dados.h", '%:include "dadosveiculo.h"\n', "does not name its folder", 1),
    ("dados/dados.h", '#ifdef VELTO_OUTRO\n#include "dadosveiculo.h"\n#endif\n',
     "does not name its folder", 2),
    ("dados/dados.h", '#if 1\n#else\n#endif\n/* x */ #include "dadosveiculo.h"\n',
     "does not name its folder", 4),
]

# What the preprocessor never reads as a directive, or a project header written as it should.
ACEITOS = [
    ("dados/dados.h", '// #include "dadosveiculo.h"\n/* #include <dados/dadosveiculo.h>\n*/\n'),
    ("dados/dados.h", '#if 0\n#include "../dados/dadosveiculo.h"\n#elif 0\n#else\n#endif\n'),
    ("dados/dados.h", '#if 1\n#include "dados/dadosveiculo.h"\n#else\n'
                      '#include "dadosveiculo.h"\n#endif\n'),
    ("dados/dados.h", 'const char *const TEXTO = R"x(\n#include "dadosveiculo.h"\n)x";\n'
                      "int mil = 1'000;\n"),
    ("dados/dados.h", 'const char *const OUTRO = u8R"(\n#include <dados/dadosveiculo.h>)";\n'),
    ("dados/dados.h", '#define EXPLICA "// #include \\"dadosveiculo.h\\""\n'),
    # A name a macro gives is the compiler's to follow; a Qt header is no project header.
    ("dados/dados.h", '#define CAMINHO "dadosveiculo.h"\n#include CAMINHO\n#include <QWidget>\n'),
    ("mapa/smapa.cpp", '#include "pontos/frmcadrota.h"\n#include "dados/dados.h"\n'),
]


def verificar_com(copia, arquivo, linha):
    """The spelling of 'arquivo' in the copy of the tree, opening with 'linha'."""
    alvo = os.path.join(copia, arquivo)
    with open(alvo, encoding="utf-8") as f:
        texto = f.read()
    with open(alvo, "w", encoding="utf-8") as f:
        f.write(linha + texto)
    try:
        return andares.verificar_arquivo(copia, alvo)
    finally:
        with open(alvo, "w", encoding="utf-8") as f:
            f.write(texto)


with tempfile.TemporaryDirectory() as tmp:
    copia = os.path.join(tmp, "src")
    shutil.copytree(src, copia)
    for arquivo, linha, motivo, numero in CASOS:
        erros = verificar_com(copia, arquivo, linha)
        if not any(e.startswith("%s:%d: " % (arquivo, numero)) and motivo in e for e in erros):
            falhas.append("%s with %r was not refused at line %d (%s)"
                          % (arquivo, linha, numero, erros))
    for arquivo, linha in ACEITOS:
        erros = verificar_com(copia, arquivo, linha)
        if erros:
            falhas.append("%s with %r was refused: %s" % (arquivo, linha, erros))

# Test sources name the folder of what they include, their own folder's headers too.
TESTES = ['#include "registrosmapa.h"\n', '#include "../mapa/registrosmapa.h"\n']
for linha in TESTES:
    with tempfile.TemporaryDirectory() as tmp:
        andares_testes = os.path.join(tmp, "mapa")
        os.makedirs(andares_testes)
        with open(os.path.join(andares_testes, "tst_barramapa.cpp"), "w",
                  encoding="utf-8") as f:
            f.write('// #include "comentado.h"\n' + linha)
        erros = andares.verificar_testes(tmp)
        if erros != ['mapa/tst_barramapa.cpp:2: "%s" does not name its folder'
                     % linha.split('"')[1]]:
            falhas.append("tests/mapa/tst_barramapa.cpp with %r: %s" % (linha.strip(), erros))

for falha in falhas:
    print("FAIL:", falha)
print("spelling of includes: %d cases, %d failures"
      % (len(CASOS) + len(ACEITOS) + len(TESTES) + 1, len(falhas)))
sys.exit(1 if falhas else 0)
