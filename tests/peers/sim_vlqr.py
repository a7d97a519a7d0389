"""The simulated server's side of the VLQR and AVL layouts and forms.

The server keeps, per run, the VLQR macro layouts and the AVL layouts (new ids from 100,
apart from the demo layouts 1 and 2), the layout embarked in each vehicle, the forms sent and
the VLQR canned messages:

  97 / 115    saves a VLQR / AVL layout (id 0: a new one) and answers its id; an AVL layout
              keeps its first 64 texts, and fewer are filled up with empty ones
  98 / 116    deletes a layout: accepted (also one it does not know)
  99 / 117    the layouts: id, name, and the login that saved it as the label
  100         the content of a VLQR layout; refused when unknown
  101 / 119   embarks a layout in a vehicle; refused for vehicle 0 or an unknown layout
  102 / 122   sends a form: accepted and kept; refused for vehicle 0, or when the vehicle has
              no layout of that kind embarked (for 122 also a position beyond its texts)
  103         the VLQR layout embarked in the vehicle: id, name, content; refused when none
  104 / 120   disembarks: accepted
  113         the VLQR canned messages, as a raw run of NUL-ended texts after the block
  118         an AVL layout: id, name and the byte count of the raw run of its texts that
              follows the block; refused when unknown
  121         the AVL layout embarked in the vehicle, as 118; an empty block when none

Control command {"cmd": "vlqr", "limpar": true} forgets everything but the demo layouts.
"""

import sim_blocos
import sim_operador

PRIMEIRO_LAYOUT = 100
TEXTOS_AVL = 64
LOGIN_DEMO = "operador"

MENSAGENS_VLQR = ["Em rota", "Parado no cliente", "Aguardando nota fiscal", "Carga avariada",
                  "Desvio por obra", "Fim de jornada", "Início de jornada", "Socorro"]

# VLQR macro layouts: the macro grid as the register window composes it.
LAYOUTS_VLQR = {
    1: ("Entregas", "1;Início de viagem;Hodômetro|2;Entrega;Nota fiscal;Recebedor|"
                    "3;Fim de viagem;Hodômetro"),
    2: ("Manutenção", "1;Pneu furado;Eixo|2;Pane mecânica;Descrição|3;Socorro;Local"),
}

FRASES_AVL = ["Iniciar viagem", "Chegada no cliente", "Saída do cliente", "Parada para refeição",
              "Abastecimento", "Pernoite", "Trânsito lento", "Fim de viagem"]

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_valores = sim_blocos.valores
_array = sim_blocos.array
_aceitar = sim_blocos.aceitar
_recusar = sim_blocos.recusar


def _textos_avl(frases):
    textos = list(frases[:TEXTOS_AVL])
    return textos + [""] * (TEXTOS_AVL - len(textos))


_corrida = sim_blocos.corrida


def _layout_avl(ident, nome, textos):
    corrida = _corrida(textos)
    return _aceitar([["U", 0, ident], ["s", 1, nome], ["U", 2, len(corrida)]], corrida)


class Vlqr:
    def __init__(self):
        self.limpar()
        self.tratadores = {97: self.salvar_vlqr, 98: self.excluir_vlqr, 99: self.lista_vlqr,
                           100: self.conteudo_vlqr, 101: self.embarcar_vlqr,
                           102: self.formulario_vlqr, 103: self.atual_vlqr,
                           104: self.desembarcar_vlqr, 113: self.mensagens,
                           115: self.salvar_avl, 116: self.excluir_avl, 117: self.lista_avl,
                           118: self.detalhe_avl, 119: self.embarcar_avl,
                           120: self.desembarcar_avl, 121: self.atual_avl,
                           122: self.formulario_avl}

    def limpar(self):
        self.vlqr = {ident: (nome, LOGIN_DEMO, conteudo)
                     for ident, (nome, conteudo) in LAYOUTS_VLQR.items()}
        self.avl = {1: ("Padrão", LOGIN_DEMO, _textos_avl(FRASES_AVL)),
                    2: ("Refrigerados", LOGIN_DEMO,
                        _textos_avl(["Temperatura alta", "Porta aberta"] + FRASES_AVL))}
        self._novo_id = sim_blocos.Numerador(PRIMEIRO_LAYOUT)
        self.embarcado_vlqr = {}
        self.embarcado_avl = {}
        self.formularios = []

    def controlar(self, comando):
        if comando.get("limpar"):
            self.limpar()

    def responder(self, pacote):
        """The answer to a request, or None when this family does not know its code."""
        tratador = self.tratadores.get(pacote["codigo"])
        if tratador is None:
            return None
        return tratador(_valores(pacote.get("parametros", [])))

    # --- VLQR macro layouts

    def salvar_vlqr(self, valores):
        ident = self._novo_id(_numero(valores.get(0)))
        self.vlqr[ident] = (_texto(valores.get(1)), sim_operador.login(),
                            _texto(valores.get(2)))
        return _aceitar([["U", 0, ident]])

    def excluir_vlqr(self, valores):
        self.vlqr.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def lista_vlqr(self, _valores_pedido):
        return sim_blocos.lista([[["U", 0, ident], ["s", 1, nome], ["s", 2, login]]
                                 for ident, (nome, login, _c) in sorted(self.vlqr.items())])

    def conteudo_vlqr(self, valores):
        layout = self.vlqr.get(_numero(valores.get(0)))
        if layout is None:
            return _recusar("Layout inexistente")
        return _aceitar([["s", 0, layout[2]]])

    def embarcar_vlqr(self, valores):
        return sim_blocos.embarcar(valores, self.vlqr, self.embarcado_vlqr, "Layout inexistente")

    def formulario_vlqr(self, valores):
        veioid = _numero(valores.get(0))
        if veioid == 0:
            return _recusar("Veículo inválido")
        if veioid not in self.embarcado_vlqr:
            return _recusar("Nenhum layout VLQR embarcado")
        self.formularios.append(("VLQR", veioid, _numero(valores.get(1)), _texto(valores.get(2))))
        return _aceitar()

    def atual_vlqr(self, valores):
        ident = self.embarcado_vlqr.get(_numero(valores.get(0)))
        if ident not in self.vlqr:
            return _recusar("Nenhum layout VLQR embarcado")
        nome, _login, conteudo = self.vlqr[ident]
        return _aceitar([["U", 0, ident], ["s", 1, nome], ["s", 2, conteudo]])

    def desembarcar_vlqr(self, valores):
        self.embarcado_vlqr.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def mensagens(self, _valores_pedido):
        corrida = _corrida(MENSAGENS_VLQR)
        return _aceitar([["U", 0, len(corrida)]], corrida)

    # --- AVL layouts

    def salvar_avl(self, valores):
        ident = self._novo_id(_numero(valores.get(0)))
        textos = [_texto(e.get(0)) for e in _array(valores.get(2, b""))]
        self.avl[ident] = (_texto(valores.get(1)), sim_operador.login(), _textos_avl(textos))
        return _aceitar([["U", 0, ident]])

    def excluir_avl(self, valores):
        self.avl.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def lista_avl(self, _valores_pedido):
        return sim_blocos.lista([[["U", 0, ident], ["s", 1, nome], ["s", 2, login]]
                                 for ident, (nome, login, _t) in sorted(self.avl.items())])

    def detalhe_avl(self, valores):
        ident = _numero(valores.get(0))
        if ident not in self.avl:
            return _recusar("Layout inexistente")
        nome, _login, textos = self.avl[ident]
        return _layout_avl(ident, nome, textos)

    def embarcar_avl(self, valores):
        return sim_blocos.embarcar(valores, self.avl, self.embarcado_avl, "Layout inexistente")

    def desembarcar_avl(self, valores):
        self.embarcado_avl.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def atual_avl(self, valores):
        ident = self.embarcado_avl.get(_numero(valores.get(0)))
        if ident not in self.avl:
            return _aceitar()
        nome, _login, textos = self.avl[ident]
        return _layout_avl(ident, nome, textos)

    def formulario_avl(self, valores):
        veioid, posicao = _numero(valores.get(0)), _numero(valores.get(1))
        if veioid == 0:
            return _recusar("Veículo inválido")
        ident = self.embarcado_avl.get(veioid)
        if ident not in self.avl:
            return _recusar("Nenhum layout AVL embarcado")
        if posicao >= len(self.avl[ident][2]):
            return _recusar("Formulário inexistente")
        self.formularios.append(("AVL", veioid, ident, posicao))
        return _aceitar()
