#!/usr/bin/env python3
"""Every refusal the simulated server writes reads in the operator's language: each text a
family of tests/peers/ refuses with (the first argument of a call to a "recusar" function, the
refusal of an embarking or of a check, the "texto" of a refusal written whole) is a text of
sim_idiomas.py's table, whole, with its Spanish and English, as the real server keeps its
messages in the language the operator chose (the table's looser matches, a known first word
followed by others, would give half a translation). A refusal built from a text and a name is
looked up by the text before the name."""
import ast
import os
import sys
import tempfile

raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PEERS = os.path.join(raiz, "tests", "peers")
sys.path.insert(0, PEERS)
import sim_idiomas  # noqa: E402

# The argument that holds the refusal's text, by the name of the function called.
ARGUMENTO_RECUSA = {"recusar": 0, "_recusar": 0, "_aceitar_se": 1, "embarcar": 3}


def _nome(chamada):
    funcao = chamada.func
    return funcao.attr if isinstance(funcao, ast.Attribute) else getattr(funcao, "id", "")


def _texto(no):
    """The text a node writes: a literal, or the literal a name is formatted into, up to the
    name; None otherwise."""
    if isinstance(no, ast.Constant) and isinstance(no.value, str):
        return no.value
    if (isinstance(no, ast.BinOp) and isinstance(no.op, ast.Mod)
            and isinstance(no.left, ast.Constant) and isinstance(no.left.value, str)):
        return no.left.value.split("%")[0].strip()
    return None


def recusas(fonte):
    """The refusal texts a module's source writes, with their lines."""
    achadas = []
    for no in ast.walk(ast.parse(fonte)):
        if isinstance(no, ast.Call) and _nome(no) in ARGUMENTO_RECUSA:
            posicao = ARGUMENTO_RECUSA[_nome(no)]
            texto = _texto(no.args[posicao]) if len(no.args) > posicao else None
            if texto:
                achadas.append((no.lineno, texto))
        elif isinstance(no, ast.Dict):
            campos = {k.value: v for k, v in zip(no.keys, no.values)
                      if isinstance(k, ast.Constant)}
            tipo = campos.get("tipo")
            if isinstance(tipo, ast.Constant) and tipo.value == "recusar" and "texto" in campos:
                texto = _texto(campos["texto"])
                if texto:
                    achadas.append((no.lineno, texto))
    return achadas


def verificar(pasta):
    erros = []
    for nome in sorted(os.listdir(pasta)):
        if not nome.endswith(".py"):
            continue
        with open(os.path.join(pasta, nome), encoding="utf-8") as arquivo:
            fonte = arquivo.read()
        for linha, texto in recusas(fonte):
            if texto not in sim_idiomas.TEXTOS:
                erros.append("%s:%d: %r is not in the language table" % (nome, linha, texto))
    return erros


falhas = ["tests/peers/" + erro for erro in verificar(PEERS)]

# The check itself: a refusal the table lacks is named, in each form it is written in, and so
# is one the table knows only the first word of; one it holds, and a text that is no refusal,
# are not.
casos = [
    ('_recusar("Placa desconhecida")\n', True),
    ('sim_blocos.recusar("Motorista %s bloqueado" % nome)\n', True),
    ('_aceitar_se(achou, "Cerca desconhecida")\n', True),
    ('{"tipo": "recusar", "texto": "Conexão recusada"}\n', True),
    ('_recusar("Veículo desconhecido")\n', True),
    ('_recusar("Veículo inválido")\n', False),
    ('_aceitar([["s", 0, "Placa desconhecida"]])\n', False),
]
for fonte, recusar in casos:
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "sim_caso.py"), "w", encoding="utf-8") as f:
            f.write(fonte)
        if bool(verificar(tmp)) != recusar:
            falhas.append("%r: %s" % (fonte.strip(), "not named" if recusar else "named"))

for falha in falhas:
    print("FAIL:", falha)
print("simulated server's refusals: %d cases, %d failures" % (len(casos) + 1, len(falhas)))
sys.exit(1 if falhas else 0)
