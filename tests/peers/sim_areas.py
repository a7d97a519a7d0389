"""The simulated server's side of the polygon, circular and online areas.

The server keeps, per run, the polygon areas with their vertices and the circular areas. It
starts with a few demo areas around São Paulo (ids from 1); areas the client inserts take ids
from 5000 (polygons) and 7000 (circles).

  32          inserts a polygon area: name, rule, class, and the byte count of its vertices,
              which come as 16-byte records after the packet (longitude, latitude); answers
              its id
  33          updates a polygon area, its vertices as array elements (latitude, longitude);
              an id it does not know is refused
  34 / 412    deletes a polygon / circular area: accepted
  36          an area's vertices: the byte count in the block, then 16 bytes per vertex
              (longitude, latitude); none for an area it does not know
  410         the polygon areas: id, name, vertex count, login, date, rule, class
  411         the circular areas: id, name, description, latitude, longitude, radius (texts),
              login, date (text), rule, class
  413         the online map's authentication: login id, key, the page's address (the page
              the server serves on the loopback, sim_paginaareas.py)
  416         inserts (id 0) or updates a polygon area with its description, vertices as
              array elements
  417         inserts (id 0) or updates a circular area
  457         the minimum area in square metres, after a version number

A name another polygon area has (another circular area, for a circular one) is refused, on
insert and on update alike.
"""

import datetime
import math
import struct

import sim_acoes
import sim_blocos
import sim_idiomas
import sim_operador

TAM_VERTICE = 16
PRIMEIRA_AREA = 5000
PRIMEIRA_CIRCULAR = 7000
AREA_MINIMA = 30000
LOGIN_ONLINE = 42
CHAVE_ONLINE = "chave-%d" % LOGIN_ONLINE
# The spoken route guide's arrow editor opens the same page with its own login and key.
LOGIN_SETAS = 4321
CHAVE_SETAS = "chave-setas-0001"
# Lists cut into chunks of a few rows, as the server sends them.
POR_CHUNK = 3

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_aceitar = sim_blocos.aceitar

# Name, centre (latitude, longitude), radius in degrees, vertex count.
DEMO_POLIGONOS = [("Zona Leste", -23.545, -46.47, 0.05, 6), ("Aeroporto", -23.43, -46.48, 0.02, 4),
                  ("Porto de Santos", -23.96, -46.30, 0.03, 8),
                  ("Centro Histórico", -23.548, -46.634, 0.01, 5),
                  ("Distrito Industrial", -23.66, -46.53, 0.04, 10)]
# Name, description, latitude, longitude, radius in metres.
DEMO_CIRCULOS = [("Depósito Central", "Raio de carga", -23.5505, -46.6333, 250.0),
                 ("Garagem Norte", "Pernoite", -23.48, -46.62, 120.5),
                 ("Cliente Campinas", "Entrega", -22.9056, -47.0608, 500.0)]


# Where the online area-drawing page is served; set once its listener is up.
_pagina_online = {"endereco": ""}


def definir_pagina(endereco):
    _pagina_online["endereco"] = endereco


def pagina_online():
    return _pagina_online["endereco"]


def acesso_online(login, chave):
    """Whether a request to the page carries a login and key that 413 or 455 gave."""
    return (login, chave) in ((str(LOGIN_ONLINE), CHAVE_ONLINE), (str(LOGIN_SETAS), CHAVE_SETAS))


def tamanho_cauda(codigo, parametros):
    """The byte count of the raw vertices after a request 32, 0 for the other codes."""
    if codigo != 32:
        return 0
    return sim_blocos.numero_do_parametro(parametros, 3)


def vertices_da_cauda(cauda):
    """(latitude, longitude) pairs from the raw records, longitude first in each."""
    vertices = []
    for inicio in range(0, len(cauda) - TAM_VERTICE + 1, TAM_VERTICE):
        longitude, latitude = struct.unpack_from("<dd", cauda, inicio)
        vertices.append((latitude, longitude))
    return vertices


def vertices_do_array(bytes_valor):
    return [(struct.unpack("<d", e.get(0, bytes(8)))[0], struct.unpack("<d", e.get(1, bytes(8)))[0])
            for e in sim_blocos.array(bytes_valor)]


def _numero_texto(valor):
    return ("%.6f" % valor).rstrip("0").rstrip(".")


class Areas:
    def __init__(self):
        self.limpar()
        self.tratadores = {32: self.inserir, 33: self.atualizar, 34: self.excluir,
                           36: self.vertices, 410: self.poligonos_lista,
                           411: self.circulares_lista, 412: self.excluir_circular,
                           413: self.autenticar, 416: self.salvar_com_descricao,
                           417: self.salvar_circular, 457: self.area_minima}

    def limpar(self):
        # The demo's areas were drawn some weeks ago.
        data = sim_acoes.texto_agora(datetime.timedelta(days=60, hours=5))
        self.poligonos = {}
        for ident, (nome, latitude, longitude, raio, lados) in enumerate(DEMO_POLIGONOS, 1):
            vertices = [(latitude + raio * math.sin(2 * math.pi * i / lados),
                         longitude + raio * math.cos(2 * math.pi * i / lados))
                        for i in range(lados)]
            self.poligonos[ident] = {"nome": nome, "descricao": "", "regra": ident % 2,
                                     "classe": ident % 3, "login": "operador", "data": data,
                                     "vertices": vertices}
        self.circulares = {}
        for ident, (nome, descricao, latitude, longitude, raio) in enumerate(DEMO_CIRCULOS, 1):
            self.circulares[ident] = {"nome": nome, "descricao": descricao,
                                      "latitude": latitude, "longitude": longitude, "raio": raio,
                                      "login": "operador", "data": data, "regra": 0,
                                      "classe": ident % 2}
        self.proxima = PRIMEIRA_AREA
        self.proxima_circular = PRIMEIRA_CIRCULAR

    def responder(self, pacote):
        return sim_blocos.responder(self.tratadores, pacote)

    def _guardar(self, ident, nome, descricao, regra, classe, vertices):
        self.poligonos[ident] = {"nome": nome, "descricao": descricao, "regra": regra,
                                 "classe": classe, "login": sim_operador.login(),
                                 "data": sim_acoes.texto_agora(), "vertices": vertices}

    @staticmethod
    def _nome_em_uso(areas, nome, proprio=None):
        """The refusal of a name another area of the list has; None when it is free."""
        if any(i != proprio and sim_idiomas.nome_tomado(a["nome"], nome)
               for i, a in areas.items()):
            return sim_blocos.recusar("Já existe uma área com esse nome")
        return None

    def nome_em_uso(self, nome):
        """Whether a polygon area has that name."""
        return self._nome_em_uso(self.poligonos, nome) is not None

    def inserir_desenhada(self, nome, vertices):
        """A polygon the operator drew on the online page: its new id; None when another
        area has its name."""
        if self.nome_em_uso(nome):
            return None
        ident = self.proxima
        self.proxima += 1
        self._guardar(ident, nome, "", 0, 0, list(vertices))
        return ident

    def inserir(self, valores, cauda):
        recusa = self._nome_em_uso(self.poligonos, _texto(valores.get(0)))
        if recusa:
            return recusa
        ident = self.proxima
        self.proxima += 1
        self._guardar(ident, _texto(valores.get(0)), "", _numero(valores.get(1)),
                      _numero(valores.get(2)), vertices_da_cauda(cauda))
        return _aceitar([["U", 0, ident]])

    def atualizar(self, valores, _cauda):
        ident = _numero(valores.get(0))
        if ident not in self.poligonos:
            return sim_blocos.recusar("Área não encontrada")
        recusa = self._nome_em_uso(self.poligonos, _texto(valores.get(1)), ident)
        if recusa:
            return recusa
        self._guardar(ident, _texto(valores.get(1)), self.poligonos[ident]["descricao"],
                      _numero(valores.get(2)), _numero(valores.get(3)),
                      vertices_do_array(valores.get(4, b"")))
        return _aceitar()

    def excluir(self, valores, _cauda):
        self.poligonos.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def vertices(self, valores, _cauda):
        area = self.poligonos.get(_numero(valores.get(0)))
        vertices = area["vertices"] if area else []
        brutos = b"".join(struct.pack("<dd", longitude, latitude)
                          for latitude, longitude in vertices)
        bloco = struct.pack("<BBHI", 1, 0, 4, len(brutos))
        return {"tipo": "bruto", "hex": "41{codigo}{ticket}" + (bloco + brutos).hex()}

    def poligonos_lista(self, _valores, _cauda):
        return sim_blocos.lista(
            [[["U", 0, ident], ["s", 1, a["nome"]], ["H", 2, len(a["vertices"])],
              ["s", 3, a["login"]], ["s", 4, a["data"]], ["U", 5, a["regra"]],
              ["U", 6, a["classe"]]]
             for ident, a in sorted(self.poligonos.items())], por_chunk=POR_CHUNK,
            nome="areas")

    def circulares_lista(self, _valores, _cauda):
        return sim_blocos.lista(
            [[["U", 0, ident], ["s", 1, c["nome"]], ["s", 2, c["descricao"]],
              ["s", 3, _numero_texto(c["latitude"])], ["s", 4, _numero_texto(c["longitude"])],
              ["s", 5, _numero_texto(c["raio"])], ["s", 6, c["login"]], ["s", 7, c["data"]],
              ["U", 8, c["regra"]], ["U", 9, c["classe"]]]
             for ident, c in sorted(self.circulares.items())], por_chunk=POR_CHUNK,
            nome="areas circulares")

    def excluir_circular(self, valores, _cauda):
        self.circulares.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def autenticar(self, _valores, _cauda):
        return _aceitar([["U", 0, LOGIN_ONLINE], ["s", 1, CHAVE_ONLINE],
                         ["s", 2, pagina_online()]])

    def salvar_com_descricao(self, valores, _cauda):
        ident = _numero(valores.get(0))
        recusa = self._nome_em_uso(self.poligonos, _texto(valores.get(1)), ident or None)
        if recusa:
            return recusa
        if ident == 0:
            ident = self.proxima
            self.proxima += 1
        self._guardar(ident, _texto(valores.get(1)), _texto(valores.get(2)),
                      _numero(valores.get(4)), _numero(valores.get(5)),
                      vertices_do_array(valores.get(3, b"")))
        return _aceitar()

    def salvar_circular(self, valores, _cauda):
        ident = _numero(valores.get(0))
        recusa = self._nome_em_uso(self.circulares, _texto(valores.get(1)), ident or None)
        if recusa:
            return recusa
        if ident == 0:
            ident = self.proxima_circular
            self.proxima_circular += 1

        def real(i):
            return struct.unpack("<d", valores.get(i, bytes(8)))[0]

        self.circulares[ident] = {"nome": _texto(valores.get(1)),
                                  "descricao": _texto(valores.get(2)), "latitude": real(3),
                                  "longitude": real(4), "raio": float(_numero(valores.get(5))),
                                  "login": sim_operador.login(),
                                  "data": sim_acoes.texto_agora(),
                                  "regra": _numero(valores.get(6)),
                                  "classe": _numero(valores.get(7))}
        return _aceitar()

    def area_minima(self, _valores, _cauda):
        return _aceitar([["U", 0, 1], ["U", 1, AREA_MINIMA]])
