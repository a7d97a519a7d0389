"""The simulated server's side of the KB70 terminal: macros, keyboard layouts, macro
sequences, canned messages, time zone and forms.

The server keeps, per run, the macros with their fields (the demo fleet's catalogue to start
with, new ids from 100), the layouts with their entries (new ids from 50), what layout each
vehicle carries, and the macro sequences (new ids from 20) with their vehicles:

  132 / 133 / 134     saves a macro with its fields and answers its id (id 0 or unknown: a
                      new one) / deletes one / (134 is never asked: no answer of its own)
  135                 the fields of a macro
  136 / 137 / 138     saves a layout with its entries and answers its id / deletes / lists
  139                 the entries of a layout
  140 / 141 / 142     embarks a layout in a vehicle / disembarks it / what the vehicle carries:
                      a status element ('E' embarked, with its date; 'N' none), then one row
                      per entry
  143                 a filled-in form: accepted; vehicle 0 refused
  153                 the canned messages, as a raw run of NUL-ended texts
  159                 a vehicle's time zone: accepted from -12 to +12 hours
  165                 one macro as the vehicle sees it
  220                 uploads a sequence file for vehicles (the file follows the packet): a new
                      sequence, named after the file's "nome" when it is JSON
  261 / 262 / 263     the sequences / one sequence's description and vehicles (a raw run of
                      decimal ids) / deletes one
  264 / 265           embarks a sequence in vehicles / disembarks the vehicles' sequences
  269                 starts a sequencing operation: accepted; vehicle 0 refused
  363                 the macros with their driving-time types, the chunk count in 32 bits
  458                 locks or unlocks a layout
Lists leave in several chunks, as the server splits them.
"""

import datetime
import json
import struct

import sim_acoes
import sim_blocos
import sim_frota

PRIMEIRA_MACRO = 100
PRIMEIRO_LAYOUT = 50
PRIMEIRA_SEQUENCIA = 20
MENSAGENS = ["Saindo do cliente", "Chegada ao destino", "Aguardando descarga", "Em refeição",
             "Pane mecânica", "Retornando à base"]
CAMPOS = {1: [(1, 0, 1, 1), (2, 1, 2, 0)], 2: [(1, 0, 1, 1), (3, 0, 2, 1), (4, 2, 3, 0)],
          3: [(5, 1, 1, 1)]}

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_valores = sim_blocos.valores
_array = sim_blocos.array
_aceitar = sim_blocos.aceitar
_recusar = sim_blocos.recusar
_lista = sim_blocos.lista


def tamanho_cauda(codigo, parametros):
    """The byte count of the sequence file that follows an upload, 0 for other codes."""
    if codigo != 220:
        return 0
    for p in parametros:
        if p["id"] == 0:
            return _numero(bytes.fromhex(p["hex"]))
    return 0


def _com_sinal(bytes_valor):
    return struct.unpack("<i", (bytes_valor or b"").ljust(4, b"\x00")[:4])[0]


def _entrada(e):
    return {"macro": _numero(e.get(0)), "nome": _texto(e.get(1)), "pos": _numero(e.get(2)),
            "prox": _numero(e.get(3)), "atalho": _numero(e.get(4)), "tipo": _numero(e.get(5)),
            "prox_default": _numero(e.get(6)), "enviar": _numero(e.get(7))}


def _parametros_entrada(e, primeiro_id=0):
    letras = [("U", "macro"), ("s", "nome"), ("u", "pos"), ("U", "prox"), ("H", "atalho"),
              ("u", "tipo"), ("U", "prox_default"), ("u", "enviar")]
    return [[letra, primeiro_id + i, e[chave]] for i, (letra, chave) in enumerate(letras)]


class Kb70:
    def __init__(self):
        self.limpar()
        self.tratadores = {132: self.salvar_macro, 133: self.excluir_macro,
                           135: self.campos_macro, 136: self.salvar_layout,
                           137: self.excluir_layout, 138: self.layouts,
                           139: self.entradas_layout, 140: self.embarcar_layout,
                           141: self.desembarcar_layout, 142: self.layout_atual,
                           143: self.formulario, 153: self.mensagens, 159: self.fuso,
                           165: self.macro_atual, 220: self.upload_sequencia,
                           261: self.sequencias, 262: self.detalhe_sequencia,
                           263: self.excluir_sequencia, 264: self.embarcar_sequencia,
                           265: self.desembarcar_sequencias, 269: self.operacao,
                           363: self.macros, 458: self.travar_layout}

    def limpar(self):
        self.macros_por_id = {}
        for i, (nome, conteudo, texto) in enumerate(sim_frota.MACROS_KB70):
            ident = i + 1
            self.macros_por_id[ident] = {"nome": nome, "conteudo": conteudo, "macro": texto,
                                         "inicial": 1 if ident == 1 else 0, "tipo": ident % 4,
                                         "sequencia": 0, "campos": list(CAMPOS.get(ident, []))}
        self.proxima_macro = PRIMEIRA_MACRO
        principal = {"macro": 1, "nome": "Principal", "pos": 255, "prox": 1, "atalho": 0,
                     "tipo": 1, "prox_default": 0, "enviar": 0}
        self.layouts_por_id = {
            1: {"nome": "Padrão entregas", "travado": 0,
                "entradas": [principal,
                             {"macro": 2, "nome": "Entrega", "pos": 1, "prox": 2, "atalho": 1,
                              "tipo": 0, "prox_default": 0, "enviar": 1},
                             {"macro": 3, "nome": "Parada", "pos": 2, "prox": 3, "atalho": 2,
                              "tipo": 0, "prox_default": 0, "enviar": 1}]},
            2: {"nome": "Coleta", "travado": 1, "entradas": [dict(principal)]},
        }
        self.proximo_layout = PRIMEIRO_LAYOUT
        self.embarcados = {1: 1}
        # When each vehicle's layout was embarked: the status element's date.
        self.datas_embarque = {1: sim_acoes.texto_agora(datetime.timedelta(days=2, hours=4))}
        self.sequencias_por_id = {
            1: {"nome": "Entrega urbana", "descricao": "Início, entrega e fim", "veiculos": [1]},
            2: {"nome": "Viagem longa", "descricao": "Com paradas e abastecimento",
                "veiculos": []},
        }
        self.proxima_sequencia = PRIMEIRA_SEQUENCIA
        self.fusos = {}
        self.formularios = []

    def responder(self, pacote):
        tratador = self.tratadores.get(pacote["codigo"])
        if tratador is None:
            return None
        return tratador(_valores(pacote.get("parametros", [])),
                        bytes.fromhex(pacote.get("cauda", "")))

    # --- macros

    def salvar_macro(self, valores, _cauda):
        ident = _numero(valores.get(0))
        if ident not in self.macros_por_id:
            ident = self.proxima_macro
            self.proxima_macro += 1
        anterior = self.macros_por_id.get(ident, {})
        self.macros_por_id[ident] = {
            "nome": _texto(valores.get(1)), "conteudo": _texto(valores.get(2)),
            "macro": _texto(valores.get(3)), "inicial": anterior.get("inicial", 0),
            "tipo": anterior.get("tipo", 0), "sequencia": anterior.get("sequencia", 0),
            "campos": [(_numero(c.get(0)), _numero(c.get(1)), _numero(c.get(2)),
                        _numero(c.get(3))) for c in _array(valores.get(4, b""))]}
        return _aceitar([["U", 0, ident]])

    def excluir_macro(self, valores, _cauda):
        self.macros_por_id.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def campos_macro(self, valores, _cauda):
        ident = _numero(valores.get(0))
        campos = self.macros_por_id.get(ident, {}).get("campos", [])
        return _lista([[["U", 0, ident * 100 + i], ["H", 1, tipo], ["u", 2, funcao],
                        ["H", 3, coluna], ["u", 4, obrigatorio]]
                       for i, (tipo, funcao, coluna, obrigatorio) in enumerate(campos)],
                      por_chunk=2)

    def macros(self, _valores, _cauda):
        return _lista([[["U", 0, ident], ["s", 1, m["nome"]], ["s", 2, m["conteudo"]],
                        ["s", 3, m["macro"]], ["U", 4, m["tipo"]], ["U", 5, m["sequencia"]],
                        ["u", 6, m["inicial"]]]
                       for ident, m in sorted(self.macros_por_id.items())],
                      por_chunk=4, contagem=4)

    def macro_atual(self, valores, _cauda):
        ident = _numero(valores.get(0))
        m = self.macros_por_id.get(ident)
        if m is None:
            return _lista([])
        return _lista([[["U", 0, ident], ["s", 1, m["nome"]], ["s", 2, m["conteudo"]],
                        ["s", 3, m["macro"]], ["u", 4, m["inicial"]]]])

    def mensagens(self, _valores, _cauda):
        corrida = sim_blocos.corrida(MENSAGENS)
        return _aceitar([["U", 0, len(corrida)]], corrida)

    # --- layouts

    def salvar_layout(self, valores, _cauda):
        ident = _numero(valores.get(0))
        if ident not in self.layouts_por_id:
            ident = self.proximo_layout
            self.proximo_layout += 1
        travado = self.layouts_por_id.get(ident, {}).get("travado", 0)
        self.layouts_por_id[ident] = {
            "nome": _texto(valores.get(1)), "travado": travado,
            "entradas": [_entrada(e) for e in _array(valores.get(2, b""))]}
        return _aceitar([["U", 0, ident]])

    def excluir_layout(self, valores, _cauda):
        if self.layouts_por_id.pop(_numero(valores.get(0)), None) is None:
            return _recusar("Layout inexistente")
        return _aceitar()

    def layouts(self, _valores, _cauda):
        return _lista([[["U", 0, ident], ["s", 1, l["nome"]], ["u", 2, l["travado"]]]
                       for ident, l in sorted(self.layouts_por_id.items())], por_chunk=1)

    def entradas_layout(self, valores, _cauda):
        layout = self.layouts_por_id.get(_numero(valores.get(0)), {"entradas": []})
        return _lista([_parametros_entrada(e) for e in layout["entradas"]], por_chunk=2)

    def travar_layout(self, valores, _cauda):
        layout = self.layouts_por_id.get(_numero(valores.get(0)))
        if layout is None:
            return _recusar("Layout inexistente")
        layout["travado"] = _numero(valores.get(1))
        return _aceitar()

    def embarcar_layout(self, valores, _cauda):
        resposta = sim_blocos.embarcar(valores, self.layouts_por_id, self.embarcados,
                                       "Layout inexistente")
        if resposta["tipo"] == "aceitar":
            self.datas_embarque[_numero(valores.get(0))] = sim_acoes.texto_agora()
        return resposta

    def desembarcar_layout(self, valores, _cauda):
        self.embarcados.pop(_numero(valores.get(0)), None)
        self.datas_embarque.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def layout_atual(self, valores, _cauda):
        veioid = _numero(valores.get(0))
        layout = self.layouts_por_id.get(self.embarcados.get(veioid))
        if layout is None:
            return _lista([[["u", 0, ord("N")], ["s", 1, ""]]])
        linhas = [[["s", 0, layout["nome"]]] + _parametros_entrada(e, 1)
                  + [["s", 9, "Confirmado"]] for e in layout["entradas"]]
        # The status text is the date the embarking was executed on, which the client shows.
        situacao = [["u", 0, ord("E")], ["s", 1, self.datas_embarque.get(veioid, "")]]
        return _lista([situacao] + linhas, por_chunk=2)

    def formulario(self, valores, _cauda):
        if _numero(valores.get(0)) == 0:
            return _recusar("Veículo inválido")
        self.formularios.append((_numero(valores.get(0)), _numero(valores.get(1)),
                                 _texto(valores.get(3))))
        return _aceitar()

    def fuso(self, valores, _cauda):
        horas = _com_sinal(valores.get(1))
        if not -12 <= horas <= 12:
            return _recusar("Fuso inválido")
        self.fusos[_numero(valores.get(0))] = horas
        return _aceitar()

    # --- macro sequences

    def upload_sequencia(self, valores, cauda):
        ident = self.proxima_sequencia
        self.proxima_sequencia += 1
        nome = "Sequência %d" % ident
        try:
            nome = str(json.loads(cauda.decode("utf-8")).get("nome", nome))
        except (ValueError, AttributeError):
            pass
        self.sequencias_por_id[ident] = {
            "nome": nome, "descricao": "Enviada com %d bytes" % len(cauda),
            "veiculos": [_numero(e.get(0)) for e in _array(valores.get(1, b""))]}
        return _aceitar()

    def sequencias(self, _valores, _cauda):
        return _lista([[["U", 0, ident], ["s", 1, s["nome"]]]
                       for ident, s in sorted(self.sequencias_por_id.items())], por_chunk=1)

    def detalhe_sequencia(self, valores, _cauda):
        ident = _numero(valores.get(0))
        s = self.sequencias_por_id.get(ident)
        if s is None:
            return _recusar("Sequência inexistente")
        corrida = sim_blocos.corrida(str(v) for v in s["veiculos"])
        return _aceitar([["U", 0, ident], ["s", 1, s["descricao"]], ["U", 2, len(corrida)]],
                        corrida)

    def excluir_sequencia(self, valores, _cauda):
        self.sequencias_por_id.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def embarcar_sequencia(self, valores, _cauda):
        s = self.sequencias_por_id.get(_numero(valores.get(0)))
        if s is None:
            return _recusar("Sequência inexistente")
        for e in _array(valores.get(1, b"")):
            if _numero(e.get(0)) not in s["veiculos"]:
                s["veiculos"].append(_numero(e.get(0)))
        return _aceitar()

    def desembarcar_sequencias(self, valores, _cauda):
        veiculos = {_numero(e.get(0)) for e in _array(valores.get(0, b""))}
        for s in self.sequencias_por_id.values():
            s["veiculos"] = [v for v in s["veiculos"] if v not in veiculos]
        return _aceitar()

    def operacao(self, valores, _cauda):
        if _numero(valores.get(0)) == 0:
            return _recusar("Veículo inválido")
        return _aceitar()
