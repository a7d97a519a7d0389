"""The simulated server's side of the routes and embedded routes.

The server keeps, per run, the routes inserted or updated by the client with their points
(new ids from 1000, apart from the demo fleet's routes) and the embedded routes. A route it
does not keep (the fleet's) has points made up from its id, always the same ones.

  26          the route list: the server's own routes (the demo fleet's when one runs) and
              those inserted since, without the deleted ones; two routes per chunk
  25          deletes a route: accepted, and gone from the next list
  27          the route's points: index, name, radius, latitude, longitude
  266         changes a vehicle's route in operation: accepted; vehicle 0 refused
  267 / 268   updates a route / inserts one and answers its id; the points come as 532-byte
              records after the packet (name, radius, longitude, latitude)
  24 / 23     the older update / insert, with the points as array elements (name, radius,
              latitude, longitude); 110 is the insert with its force flag before the points
              A name another listed route has is refused, by every insert and update but a
              forced insert.
  460         the embedded routes (id 0: all of them): id, name, tolerance, reaction, map flag,
              risk manager, client
  461 .. 464  delete / save / embark / disembark an embedded route: a list whose one element
              is 1 (0 for an embedded route it does not know)
"""

import struct

import sim_blocos
import sim_idiomas
import sim_operador

TAM_REGISTRO_PONTO = 532
TAM_NOME_PONTO = 512
PRIMEIRA_ROTA = 1000
# The server's own routes when no demo fleet brings its own: id, name, radius, vehicles, points.
ROTAS_PROPRIAS = [(1, "Centro - Lapa", 100, 2, 12), (2, "Mooca - Santo Amaro", 500, 0, 30),
                  (3, "Osasco - Guarulhos", 3000, 1, 8)]
RUAS = ["Av. Paulista", "R. Augusta", "Av. Rebouças", "R. da Consolação", "Av. Brasil",
        "Marginal Pinheiros", "Av. Ibirapuera", "R. Vergueiro"]


_numero = sim_blocos.numero
_texto = sim_blocos.texto
_array = sim_blocos.array


def tamanho_cauda(codigo, parametros):
    """The byte count of the raw records that follow a request, 0 for most codes."""
    if codigo not in (267, 268):
        return 0
    return sim_blocos.numero_do_parametro(parametros, 3)


def pontos_da_cauda(cauda):
    pontos = []
    for inicio in range(0, len(cauda) - TAM_REGISTRO_PONTO + 1, TAM_REGISTRO_PONTO):
        registro = cauda[inicio:inicio + TAM_REGISTRO_PONTO]
        nome = registro[:TAM_NOME_PONTO].split(b"\x00", 1)[0].decode("latin-1")
        raio, longitude, latitude = struct.unpack_from("<Idd", registro, TAM_NOME_PONTO)
        pontos.append((nome, raio, latitude, longitude))
    return pontos


def pontos_do_array(bytes_valor):
    """(name, radius, latitude, longitude) of each "sUdd" element: id 0 the name, 1 the
    radius, 2 the latitude, 3 the longitude."""
    return [(_texto(e.get(0)), _numero(e.get(1)), sim_blocos.real(e.get(2)),
             sim_blocos.real(e.get(3)))
            for e in _array(bytes_valor or b"")]


_aceitar = sim_blocos.aceitar
# Cut into chunks that each fit one parameter, as the server does for a long route.
_lista = sim_blocos.lista


class Rotas:
    def __init__(self):
        self.limpar()
        self.base = [{"rotoid": i, "rotnome": n, "rotraio": r, "rotquantveiculos": v,
                      "rotquantpontos": q, "rotlogin": "operador"}
                     for i, n, r, v, q in ROTAS_PROPRIAS]
        self.excluidas = set()
        self.tratadores = {23: self.inserir_array, 24: self.atualizar_array,
                           110: self.inserir_array_forcado,
                           25: self.excluir, 26: self.lista, 27: self.pontos, 266: self.trocar,
                           267: self.atualizar, 268: self.inserir, 460: self.embarcadas,
                           461: self.excluir_embarcada, 462: self.salvar_embarcada,
                           463: self.confirmar_embarcada, 464: self.confirmar_embarcada}

    def adotar(self, rotas):
        """The demo fleet's routes become the server's own."""
        self.base = [dict(r) for r in rotas]
        self.excluidas = set()

    def limpar(self):
        self.excluidas = set()
        self.rotas = {}
        # Who saved each route the client inserted.
        self.autores = {}
        self.proxima = PRIMEIRA_ROTA
        # name, tolerance, reaction, map flag, risk manager, client
        self.embarcadas_por_id = {1: ["Entrega Centro", 250, 0x13, 1, 12, 1],
                                  2: ["Coleta Zona Sul", 1500, 0x01, 0, 12, 1]}
        self.proxima_embarcada = 3

    def responder(self, pacote):
        return sim_blocos.responder(self.tratadores, pacote)

    @staticmethod
    def _inventados(rotoid):
        quantidade = 2 + rotoid % 5
        return [(RUAS[(rotoid + i) % len(RUAS)], 50 + 10 * (i % 3),
                 -23.55 - 0.01 * i - 0.001 * (rotoid % 10), -46.63 + 0.01 * i)
                for i in range(quantidade)]

    def excluir(self, valores, _cauda):
        rotoid = _numero(valores.get(0))
        self.rotas.pop(rotoid, None)
        self.excluidas.add(rotoid)
        return _aceitar()

    def lista(self, _valores, _cauda):
        linhas = {r["rotoid"]: (r["rotnome"], r["rotraio"], r["rotquantveiculos"],
                                r["rotquantpontos"], r["rotlogin"])
                  for r in self.base}
        for rotoid, (nome, raio, pontos) in self.rotas.items():
            veiculos = linhas[rotoid][2] if rotoid in linhas else 0
            autor = linhas[rotoid][4] if rotoid in linhas else self.autores.get(rotoid)
            linhas[rotoid] = (nome, raio, veiculos, len(pontos),
                              autor or sim_operador.LOGIN_SEM_SESSAO)
        return _lista([[["U", 0, rotoid], ["s", 1, nome], ["U", 2, raio], ["H", 3, veiculos],
                        ["H", 4, pontos], ["s", 5, login]]
                       for rotoid, (nome, raio, veiculos, pontos, login) in sorted(linhas.items())
                       if rotoid not in self.excluidas], por_chunk=2, nome="rotas")

    def pontos(self, valores, _cauda):
        rotoid = _numero(valores.get(0))
        pontos = self.rotas[rotoid][2] if rotoid in self.rotas else self._inventados(rotoid)
        return _lista([[["H", 0, i + 1], ["s", 1, nome], ["U", 2, raio], ["d", 3, latitude],
                        ["d", 4, longitude]]
                       for i, (nome, raio, latitude, longitude) in enumerate(pontos)])

    def trocar(self, valores, _cauda):
        if _numero(valores.get(0)) == 0:
            return sim_blocos.recusar("Veículo inválido")
        return _aceitar()

    def _nomes(self):
        """The listed routes' names, by id."""
        nomes = {r["rotoid"]: r["rotnome"] for r in self.base}
        nomes.update({rotoid: rota[0] for rotoid, rota in self.rotas.items()})
        return {rotoid: nome for rotoid, nome in nomes.items() if rotoid not in self.excluidas}

    def _nome_em_uso(self, nome, proprio=None):
        """The refusal of a name another listed route has; None when it is free."""
        if any(r != proprio and sim_idiomas.nome_tomado(n, nome)
               for r, n in self._nomes().items()):
            return sim_blocos.recusar("Já existe uma rota com esse nome")
        return None

    def _guardar(self, rotoid, nome, raio, pontos):
        recusa = self._nome_em_uso(nome, rotoid)
        if recusa:
            return recusa
        self.rotas[rotoid] = (nome, raio, pontos)
        return _aceitar()

    def atualizar(self, valores, cauda):
        return self._guardar(_numero(valores.get(0)), _texto(valores.get(1)),
                             _numero(valores.get(2)), pontos_da_cauda(cauda))

    def _nova(self, nome, raio, pontos, forcada=False):
        recusa = None if forcada else self._nome_em_uso(nome)
        if recusa:
            return recusa
        rotoid = self.proxima
        self.proxima += 1
        self.rotas[rotoid] = (nome, raio, pontos)
        self.autores[rotoid] = sim_operador.login()
        return _aceitar([["U", 0, rotoid]])

    def inserir(self, valores, cauda):
        return self._nova(_texto(valores.get(0)), _numero(valores.get(1)),
                          pontos_da_cauda(cauda))

    def inserir_array(self, valores, _cauda):
        return self._nova(_texto(valores.get(0)), _numero(valores.get(1)),
                          pontos_do_array(valores.get(2)))

    def inserir_array_forcado(self, valores, _cauda):
        # The flag only lets the server insert a route it would otherwise question.
        return self._nova(_texto(valores.get(0)), _numero(valores.get(1)),
                          pontos_do_array(valores.get(3)), forcada=_numero(valores.get(2)) != 0)

    def atualizar_array(self, valores, _cauda):
        return self._guardar(_numero(valores.get(0)), _texto(valores.get(1)),
                             _numero(valores.get(2)), pontos_do_array(valores.get(3)))

    def embarcadas(self, valores, _cauda):
        pedido = _numero(valores.get(0))
        return _lista([[["U", 0, ident], ["s", 1, nome], ["U", 2, tolerancia],
                        ["u", 3, reacao], ["u", 4, mapa], ["U", 5, gerenciadora],
                        ["U", 6, cliente]]
                       for ident, (nome, tolerancia, reacao, mapa, gerenciadora, cliente)
                       in sorted(self.embarcadas_por_id.items())
                       if pedido in (0, ident)], por_chunk=2)

    @staticmethod
    def _confirmacao(valor):
        return _lista([[["U", 0, valor]]])

    def excluir_embarcada(self, valores, _cauda):
        existia = self.embarcadas_por_id.pop(_numero(valores.get(0)), None) is not None
        return self._confirmacao(1 if existia else 0)

    def salvar_embarcada(self, valores, _cauda):
        ident = _numero(valores.get(0))
        if ident == 0:
            ident = self.proxima_embarcada
            self.proxima_embarcada += 1
        elif ident not in self.embarcadas_por_id:
            return self._confirmacao(0)
        anterior = self.embarcadas_por_id.get(ident, [None, 0, 0, 0, 12, 1])
        self.embarcadas_por_id[ident] = [_texto(valores.get(1)), _numero(valores.get(2)),
                                         _numero(valores.get(3)), _numero(valores.get(4)),
                                         anterior[4], anterior[5]]
        return self._confirmacao(1)

    def confirmar_embarcada(self, valores, _cauda):
        ident = _numero(valores.get(0))
        if ident not in self.embarcadas_por_id:
            return self._confirmacao(0)
        return self._confirmacao(1 if _array(valores.get(1, b"")) else 0)
