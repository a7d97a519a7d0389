"""The simulated server's side of the spoken route guide.

The server keeps, per run, the layouts, their groups with the groups' actions, the points
and areas linked to each group, the arrows of each area and the layout embarked in each
vehicle. Texts of the requests come in Latin-1; those of the answers go out in UTF-8, but for the
messages and the arrow editor's authentication, which go out in Latin-1.

  394 / 459   the layouts: id, name (459 names a risk manager and a client: all of them)
  397 / 398   saves a layout (id 0: a new one) and answers its id and name / deletes one
  395         the groups: id, layout, name, the ten actions and the road-direction flag
  378 / 379   saves a group (id 0: a new one, whose road-direction flag is the request's
              rule value; a rename keeps the flag) / deletes one: a list whose one element is
              the group, as 395 gives it; an unknown group or layout is refused
  396         sets a group's actions: accepted; an unknown group is refused
  399         the audio messages: id, kind ('R' entering, 'r' leaving, 'C' both), text in the
              operator's language
  414 / 415   the links of points and areas to groups / replaces a group's links: the four
              counts tell where the points, QZT areas, polygon areas and circular areas end
  452 / 453   an area's arrows / replaces them (the direction goes out as 0 or 1 and comes
              back as "E" or "S"; the angle goes out last and comes back fourth)
  382 / 383   embarks a layout into the listed vehicles / disembarks it: accepted
  454         the vehicles with a layout embarked (layout 0: every one): vehicle id, plate,
              layout name, layout id, state, group count, audio count
  455         the arrow editor's login, key and page (the online area page the server serves
              on the loopback, sim_paginaareas.py)
"""

import struct

import sim_areas
import sim_blocos
import sim_idiomas

POR_CHUNK = 2

PRIMEIRO_ID = 100
TIPOS_AREA = ("QZT", "AREA", "CIRCULAR")

_numero = sim_blocos.numero


def _lista(elementos):
    # The server sends these lists a few rows per chunk.
    return sim_blocos.lista(elementos, por_chunk=POR_CHUNK)


_valores = sim_blocos.valores
_array = sim_blocos.array


def _utf8_hex(texto):
    return texto.encode("utf-8").hex()


_real = sim_blocos.real


def _assinado(bytes_valor):
    return struct.unpack("<i", bytes_valor)[0] if len(bytes_valor or b"") == 4 else 0


# The actions in the order of the actions request (ids 1 to 10 there, 3 to 12 in a group).
ACOES = ("vel_entrada_seco", "vel_entrada_chuva", "tempo_ativacao", "audio_entrada",
         "limite_entrada", "vel_saida_seco", "vel_saida_chuva", "audio_saida", "limite_saida",
         "restaurar")


# The audio messages: id, kind, and the text in each language of the client (the server
# answers in the operator's language; the demo speaks each into its preview files).
MENSAGENS_AUDIO = (
    (1, "R", {"pt_BR": "Atenção: curva perigosa", "es_AR": "Atención: curva peligrosa",
              "en_GB": "Caution: dangerous bend"}),
    (2, "r", {"pt_BR": "Fim do trecho", "es_AR": "Fin del tramo", "en_GB": "End of section"}),
    (3, "C", {"pt_BR": "Reduza a velocidade", "es_AR": "Reduzca la velocidad",
              "en_GB": "Reduce your speed"}),
    (4, "R", {"pt_BR": "Área escolar", "es_AR": "Zona escolar", "en_GB": "School zone"}),
    (5, "X", {"pt_BR": "Mensagem de teste", "es_AR": "Mensaje de prueba",
              "en_GB": "Test message"}),
)


# The client's languages other than the system's, by the language code of the session.
LOCAIS = {sim_idiomas.IDIOMA_ES_AR: "es_AR", sim_idiomas.IDIOMA_EN_GB: "en_GB"}


def textos_mensagens(locale):
    """Message id to its text in the given language ("pt_BR", "es_AR" or "en_GB")."""
    return {ident: textos[locale] for ident, _tipo, textos in MENSAGENS_AUDIO}


def _acoes_padrao():
    return dict(zip(ACOES, (60, 40, 10, 1, 1, 80, 60, 2, 1, 0)))


class Rotograma:
    def __init__(self):
        self.limpar()
        self.tratadores = {394: self.layouts, 459: self.layouts, 397: self.salvar_layout,
                           398: self.excluir_layout, 395: self.grupos, 378: self.salvar_grupo,
                           379: self.excluir_grupo, 396: self.acoes, 399: self.mensagens,
                           414: self.relacoes, 415: self.associar, 452: self.setas,
                           453: self.salvar_setas, 382: self.embarcar, 383: self.desembarcar,
                           454: self.embarques, 455: self.autenticacao}

    def limpar(self):
        self.lista_layouts = {1: "Serra do Mar", 2: "Anhanguera – Bandeirantes"}
        self.lista_grupos = {
            1: {"nome": "Curvas da serra", "layout": 1, "acoes": _acoes_padrao(), "sentido_via": 0},
            2: {"nome": "Escolas", "layout": 1, "acoes": dict(_acoes_padrao(), vel_entrada_seco=30),
                "sentido_via": 0},
            3: {"nome": "Pedágios", "layout": 2, "acoes": _acoes_padrao(), "sentido_via": 0},
        }
        # group id -> [(kind letter, kind text, item id)]; the points are reference points of
        # the demo that are embarked (sim_pontos.py), so the editor lists and counts them
        self.links = {1: [("P", "", 4), ("P", "", 8)], 2: [("P", "", 12)],
                      3: [("A", "CIRCULAR", 31)]}
        # (area id, area type) -> [arrow as a dict]
        self.lista_setas = {(11, 0): [self._seta(1, "E", 1, 45.0), self._seta(2, "S", 2, 225.0)]}
        # vehicle id -> layout id
        self.embarcados = {}
        self._novo_id = sim_blocos.Numerador(PRIMEIRO_ID)

    @staticmethod
    def _seta(ident, sentido, numero, angulo):
        return {"id": ident, "sentido": sentido, "numero": numero, "angulo": angulo,
                "valores": [40, 10, ident, 0, 1], "opcao": 0,
                "reais": [-23.55, -46.63, -23.56, -46.64]}

    def responder(self, pacote):
        tratador = self.tratadores.get(pacote["codigo"])
        if tratador is None:
            return None
        return tratador(pacote["codigo"], _valores(pacote.get("parametros", [])))

    # --- layouts

    def layouts(self, _codigo, _valores):
        return _lista([[["U", 0, ident], ["x", 1, _utf8_hex(nome)]]
                                 for ident, nome in sorted(self.lista_layouts.items())])

    def salvar_layout(self, _codigo, valores):
        ident = _numero(valores.get(0))
        if ident == 0:
            ident = self._novo_id()
        elif ident not in self.lista_layouts:
            return sim_blocos.recusar("Layout inexistente")
        nome = sim_blocos.texto(valores.get(1))
        self.lista_layouts[ident] = nome
        return sim_blocos.aceitar([["U", 0, ident], ["x", 1, _utf8_hex(nome)]])

    def excluir_layout(self, _codigo, valores):
        ident = _numero(valores.get(0))
        if self.lista_layouts.pop(ident, None) is None:
            return sim_blocos.recusar("Layout inexistente")
        for grupo in [g for g, dados in self.lista_grupos.items() if dados["layout"] == ident]:
            self.lista_grupos.pop(grupo)
            self.links.pop(grupo, None)
        self.embarcados = {v: l for v, l in self.embarcados.items() if l != ident}
        return sim_blocos.aceitar()

    # --- groups

    def _elemento_grupo(self, ident):
        grupo = self.lista_grupos[ident]
        acoes = grupo["acoes"]
        elemento = [["U", 0, ident], ["U", 1, grupo["layout"]], ["x", 2, _utf8_hex(grupo["nome"])]]
        for posicao, nome in enumerate(ACOES):
            elemento.append(["u" if nome == "restaurar" else "U", 3 + posicao, acoes[nome]])
        elemento.append(["u", 13, grupo["sentido_via"]])
        return elemento

    def grupos(self, _codigo, _valores):
        return _lista([self._elemento_grupo(ident)
                                 for ident in sorted(self.lista_grupos)])

    def salvar_grupo(self, _codigo, valores):
        ident, layout = _numero(valores.get(0)), _numero(valores.get(1))
        if layout not in self.lista_layouts:
            return sim_blocos.recusar("Layout inexistente")
        if ident == 0:
            ident = self._novo_id()
            self.lista_grupos[ident] = {"acoes": _acoes_padrao(),
                                        "sentido_via": 1 if _numero(valores.get(3)) else 0}
        elif ident not in self.lista_grupos:
            return sim_blocos.recusar("Grupo inexistente")
        self.lista_grupos[ident].update(nome=sim_blocos.texto(valores.get(2)), layout=layout)
        return _lista([self._elemento_grupo(ident)])

    def excluir_grupo(self, _codigo, valores):
        ident = _numero(valores.get(0))
        if ident not in self.lista_grupos:
            return sim_blocos.recusar("Grupo inexistente")
        elemento = self._elemento_grupo(ident)
        del self.lista_grupos[ident]
        self.links.pop(ident, None)
        return _lista([elemento])

    def acoes(self, _codigo, valores):
        ident = _numero(valores.get(0))
        if ident not in self.lista_grupos:
            return sim_blocos.recusar("Grupo inexistente")
        self.lista_grupos[ident]["acoes"] = {nome: _numero(valores.get(1 + posicao))
                                             for posicao, nome in enumerate(ACOES)}
        return sim_blocos.aceitar()

    # --- messages, links and arrows

    def mensagens(self, _codigo, _valores):
        local = LOCAIS.get(sim_idiomas.atual(), "pt_BR")
        return _lista([[["U", 0, ident], ["u", 1, ord(tipo)], ["s", 2, textos[local]]]
                       for ident, tipo, textos in MENSAGENS_AUDIO])

    def relacoes(self, _codigo, _valores):
        return _lista([[["U", 0, grupo], ["U", 1, item], ["u", 2, ord(letra)],
                                  ["x", 3, _utf8_hex(tipo)]]
                                 for grupo, itens in sorted(self.links.items())
                                 for letra, tipo, item in itens])

    def associar(self, _codigo, valores):
        grupo = _numero(valores.get(0))
        if grupo not in self.lista_grupos:
            return sim_blocos.recusar("Grupo inexistente")
        contagens = [_numero(valores.get(i)) for i in (1, 2, 3, 4)]
        ids = [_numero(e.get(0)) for e in _array(valores.get(5, b""))]
        if sum(contagens) != len(ids):
            return sim_blocos.recusar("Quantidade de itens inválida")
        itens, inicio = [], 0
        for posicao, quantidade in enumerate(contagens):
            for item in ids[inicio:inicio + quantidade]:
                itens.append(("P", "", item) if posicao == 0
                             else ("A", TIPOS_AREA[posicao - 1], item))
            inicio += quantidade
        self.links[grupo] = itens
        return sim_blocos.aceitar()

    def setas(self, _codigo, valores):
        chave = (_numero(valores.get(0)), _numero(valores.get(1)))
        elementos = []
        for s in self.lista_setas.get(chave, []):
            elemento = [["U", 0, s["id"]], ["s", 1, s["sentido"]], ["U", 2, s["numero"]],
                        ["d", 3, s["angulo"]]]
            elemento += [["U", 4 + i, v] for i, v in enumerate(s["valores"])]
            elemento.append(["u", 9, s["opcao"]])
            elemento += [["d", 10 + i, v] for i, v in enumerate(s["reais"])]
            elementos.append(elemento)
        return _lista(elementos)

    def salvar_setas(self, _codigo, valores):
        chave = (_numero(valores.get(0)), _numero(valores.get(1)))
        elementos = _array(valores.get(3, b""))
        if _numero(valores.get(2)) != len(elementos):
            return sim_blocos.recusar("Quantidade de setas inválida")
        self.lista_setas[chave] = [
            {"id": _numero(e.get(0)), "sentido": "E" if _numero(e.get(1)) == 0 else "S",
             "numero": _numero(e.get(2)), "valores": [_numero(e.get(i)) for i in range(3, 8)],
             "opcao": _numero(e.get(8)), "reais": [_real(e.get(i)) for i in range(9, 13)],
             "angulo": _real(e.get(13))}
            for e in elementos]
        return sim_blocos.aceitar()

    # --- embarking

    def embarcar(self, _codigo, valores):
        layout = _numero(valores.get(0))
        if layout not in self.lista_layouts:
            return sim_blocos.recusar("Layout inexistente")
        for e in _array(valores.get(1, b"")):
            self.embarcados[_numero(e.get(0))] = layout
        return sim_blocos.aceitar()

    def desembarcar(self, _codigo, valores):
        layout = _numero(valores.get(0))
        for e in _array(valores.get(1, b"")):
            if self.embarcados.get(_numero(e.get(0))) == layout:
                del self.embarcados[_numero(e.get(0))]
        return sim_blocos.aceitar()

    def embarques(self, _codigo, valores):
        pedido = _numero(valores.get(0))
        return _lista([
            [["U", 0, veiculo], ["x", 1, _utf8_hex("SIM%04d" % veiculo)],
             ["x", 2, _utf8_hex(self.lista_layouts.get(layout, ""))], ["U", 3, layout],
             ["U", 4, 1],
             ["U", 5, sum(1 for g in self.lista_grupos.values() if g["layout"] == layout)],
             ["U", 6, len(MENSAGENS_AUDIO)]]
            for veiculo, layout in sorted(self.embarcados.items()) if pedido in (0, layout)])

    @staticmethod
    def autenticacao(_codigo, _valores):
        return sim_blocos.aceitar([["U", 0, sim_areas.LOGIN_SETAS],
                                   ["s", 1, sim_areas.CHAVE_SETAS],
                                   ["s", 2, sim_areas.pagina_online()]])
