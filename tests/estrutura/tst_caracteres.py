#!/usr/bin/env python3
"""No source holds an invisible character raw: a soft hyphen or a zero-width mark cannot be seen
in an editor or a review, so code spells it as an escape ("\\u00AD") and forms as an XML
character reference ("&#xAD;"). lupdate, which reads src/, takes hex digits past an escape's
four into it, so there the literal closes right after the escape ("ve\\u00AD" "culo"). Fixtures (tests/fixtures) are data
and may hold anything."""
import os
import re
import sys
import tempfile

raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PASTAS = ["src", "tests", "bench", "fuzz", "scripts"]
EXTENSOES = (".h", ".cpp", ".ui", ".py", ".sh", ".in", ".txt", ".qrc")
INVISIVEIS = {
    "\u00ad": "SOFT HYPHEN",
    "\u200b": "ZERO WIDTH SPACE",
    "\u200c": "ZERO WIDTH NON-JOINER",
    "\u200d": "ZERO WIDTH JOINER",
    "\u2060": "WORD JOINER",
    "\ufeff": "ZERO WIDTH NO-BREAK SPACE",
}
# An escape of four hex digits followed by a fifth, which lupdate would take into the character.
ESCAPE_AMBIGUO = re.compile(r"\\u[0-9A-Fa-f]{4}[0-9A-Fa-f]")


def verificar(base):
    erros = []
    for pasta in PASTAS:
        for dirpath, dirnames, arquivos in os.walk(os.path.join(base, pasta)):
            if os.path.relpath(dirpath, base) == os.path.join("tests", "fixtures"):
                dirnames.clear()
                continue
            for nome in sorted(arquivos):
                if not nome.endswith(EXTENSOES):
                    continue
                caminho = os.path.join(dirpath, nome)
                with open(caminho, encoding="utf-8", errors="replace") as arquivo:
                    for numero, linha in enumerate(arquivo, 1):
                        for caractere, descricao in INVISIVEIS.items():
                            if caractere in linha:
                                erros.append("%s:%d: raw U+%04X %s"
                                             % (os.path.relpath(caminho, base), numero,
                                                ord(caractere), descricao))
                        if (pasta == "src" and nome.endswith((".h", ".cpp"))
                                and ESCAPE_AMBIGUO.search(linha)):
                            erros.append("%s:%d: a \\u escape runs on into hex digits"
                                         % (os.path.relpath(caminho, base), numero))
    return erros


falhas = ["the tree holds " + erro for erro in verificar(raiz)]

# The check itself: a raw soft hyphen in a source or a form is refused, and so is an escape that
# runs on into hex digits where lupdate reads; a split escape is not, nor a fixture's byte-order mark.
casos = [
    ("src/mapa/a.cpp", 'tr("Ve\u00ed\u00adculo");\n', True),
    ("tests/mapa/tst_a.cpp", 'QStringLiteral("n\u200bo");\n', True),
    ("src/veiculo/a.ui", "<string>Ve\u00ed\u00adculo</string>\n", True),
    ("src/mapa/b.cpp", 'tr("Ve\u00ed\\u00ADculo");\n', True),
    ("src/mapa/c.cpp", 'tr("Ve\u00ed\\u00AD" "culo");\n', False),
    ("src/mapa/d.cpp", 'tr("Ve\u00ed\\u00ADnus");\n', False),
    ("tests/mapa/tst_b.cpp", 'QStringLiteral("Ve\u00ed\\u00ADculo");\n', False),
    ("src/veiculo/b.ui", "<string>Ve\u00ed&#xAD;culo</string>\n", False),
    ("tests/fixtures/lista.xml", "\ufeff<lista/>\n", False),
]
for arquivo, texto, recusar in casos:
    with tempfile.TemporaryDirectory() as tmp:
        caminho = os.path.join(tmp, arquivo)
        os.makedirs(os.path.dirname(caminho))
        with open(caminho, "w", encoding="utf-8") as f:
            f.write(texto)
        recusado = any(arquivo in erro for erro in verificar(tmp))
        if recusado != recusar:
            falhas.append("%s with %r: %s" % (arquivo, texto.strip(),
                                              "not refused" if recusar else "refused"))

for falha in falhas:
    print("FAIL:", falha)
print("invisible characters: %d cases, %d failures" % (len(casos) + 1, len(falhas)))
sys.exit(1 if falhas else 0)
