#!/usr/bin/env python3
"""Keeps the three translation sources in step with the code.

  traducoes.py atualizar             run lupdate over src/ (adds new texts, drops gone ones)
  traducoes.py preencher A.tsv ...   fill translations from TSV lines:
                                     context<TAB>source<TAB>es_AR<TAB>en_GB  (\\n, \\t escaped)
  traducoes.py pendentes             list the texts still untranslated

The pt_BR source translates every text to itself unless it already holds another text.
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET
import ajuda

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IDIOMAS = ("pt_BR", "es_AR", "en_GB")


def caminho(idioma):
    return os.path.join(RAIZ, "translations", "velto_%s.ts" % idioma)


def atualizar():
    arquivos = [caminho(i) for i in IDIOMAS]
    subprocess.run(["lupdate", "-silent", "-locations", "none", "-no-obsolete",
                    os.path.join(RAIZ, "src"), "-ts"] + arquivos, check=True)


def desescapar(texto):
    return texto.replace("\\n", "\n").replace("\\t", "\t")


def ler_tsv(arquivos):
    traducoes = {}
    for nome in arquivos:
        with open(nome, encoding="utf-8") as f:
            for n, linha in enumerate(f, 1):
                linha = linha.rstrip("\n")
                if not linha.strip() or linha.startswith("#"):
                    continue
                partes = linha.split("\t")
                if len(partes) != 4:
                    sys.exit("%s:%d: expected 4 fields, got %d" % (nome, n, len(partes)))
                contexto, fonte, es, en = (desescapar(p) for p in partes)
                traducoes[(contexto, fonte)] = {"es_AR": es, "en_GB": en}
    return traducoes


def mensagens(arvore):
    for contexto in arvore.getroot().iter("context"):
        nome = contexto.findtext("name")
        for msg in contexto.iter("message"):
            yield nome, msg


def preencher(arquivos):
    traducoes = ler_tsv(arquivos)
    atualizar()
    usados = set()
    for idioma in IDIOMAS:
        arvore = ET.parse(caminho(idioma))
        for contexto, msg in mensagens(arvore):
            fonte = msg.findtext("source")
            trad = msg.find("translation")
            if idioma == "pt_BR":
                if trad.get("type") == "unfinished" or not (trad.text or ""):
                    trad.text = fonte
                    trad.attrib.pop("type", None)
                continue
            nova = traducoes.get((contexto, fonte))
            if nova is not None:
                usados.add((contexto, fonte))
                trad.text = nova[idioma]
                trad.attrib.pop("type", None)
        arvore.write(caminho(idioma), encoding="utf-8", xml_declaration=True)
    for chave in sorted(set(traducoes) - usados):
        print("not in the code: [%s] %r" % chave, file=sys.stderr)
    atualizar()  # lupdate writes the files back in its own layout


def pendentes():
    total = 0
    for idioma in IDIOMAS:
        for contexto, msg in mensagens(ET.parse(caminho(idioma))):
            trad = msg.find("translation")
            if trad.get("type") == "unfinished" or not (trad.text or ""):
                total += 1
                print("%s\t%s\t%r" % (idioma, contexto, msg.findtext("source")))
    return total


if __name__ == "__main__":
    ajuda.responder(__doc__)
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    comando = sys.argv[1]
    if comando == "atualizar":
        atualizar()
    elif comando == "preencher":
        preencher(sys.argv[2:])
    elif comando == "pendentes":
        sys.exit(1 if pendentes() else 0)
    else:
        sys.exit(__doc__)
