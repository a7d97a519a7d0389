"""The simulated server's side of the custom phrases of the spoken route guide.

The server keeps, per run, the phrases of the client's company (new ids from 100) beside a
few predefined audio entries (status "P") that every list carries:

  446   the phrases of the status asked for ("A" or "I"), then the predefined ones: id,
        status, title, phrase; two phrases per chunk. Any other status is refused.
  447   saves a phrase (id 0: a new one) with its status, title and phrase: accepted; an
        unknown or predefined id, a status other than "A" or "I" or an empty title refused
  448   deletes a phrase: accepted; an unknown or predefined id refused
"""

import sim_blocos

PRIMEIRA_FRASE = 100
POR_CHUNK = 2
PREDEFINIDAS = {
    1: ("P", "Curva", "Atenção: curva perigosa à frente"),
    2: ("P", "Escola", "Reduza a velocidade: área escolar"),
}
STATUS_VALIDOS = ("A", "I")

_numero = sim_blocos.numero
_texto = sim_blocos.texto


class Frases:
    def __init__(self):
        self.frases = {
            10: ("A", "Pedágio", "Pedágio em 2 km, tenha o cartão à mão"),
            11: ("A", "Balança", "Balança rodoviária aberta"),
            12: ("A", "Descanso", "Ponto de descanso em 5 km"),
            13: ("I", "Obras", "Obras na pista, siga pela direita"),
        }
        self.novo_id = sim_blocos.Numerador(PRIMEIRA_FRASE)
        self.tratadores = {446: self.listar, 447: self.gravar, 448: self.apagar}

    def responder(self, pacote):
        """The answer to a request of this family, or None when the code is not its own."""
        return sim_blocos.responder(self.tratadores, pacote)

    def listar(self, valores, _cauda):
        status = _texto(valores.get(0))
        if status not in STATUS_VALIDOS:
            return sim_blocos.recusar("Status de frase inválido")
        escolhidas = [(i, f) for i, f in sorted(self.frases.items()) if f[0] == status]
        escolhidas += sorted(PREDEFINIDAS.items())
        return sim_blocos.lista([[["U", 0, ident], ["s", 1, st], ["s", 2, titulo],
                                  ["s", 3, frase]]
                                 for ident, (st, titulo, frase) in escolhidas],
                                por_chunk=POR_CHUNK)

    def gravar(self, valores, _cauda):
        ident = _numero(valores.get(0))
        status, titulo, frase = (_texto(valores.get(i)) for i in (1, 2, 3))
        if ident and ident not in self.frases:
            return sim_blocos.recusar("Frase inexistente")
        if status not in STATUS_VALIDOS:
            return sim_blocos.recusar("Status de frase inválido")
        if not titulo:
            return sim_blocos.recusar("Informe o título da frase")
        self.frases[self.novo_id(ident)] = (status, titulo, frase)
        return sim_blocos.aceitar()

    def apagar(self, valores, _cauda):
        if self.frases.pop(_numero(valores.get(0)), None) is None:
            return sim_blocos.recusar("Frase inexistente")
        return sim_blocos.aceitar()
