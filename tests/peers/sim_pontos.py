"""The simulated server's side of the reference points and point groups.

The server keeps, per run, the reference points (the demo fleet's when a fleet is served,
else a dozen of its own), the point groups with their members and target flag, and the group
each vehicle holds:

  38 / 39 / 40  inserts a point and answers its new id / updates / deletes one (an unknown
                point is refused)
  41            every reference point, 12 parameters each, in chunks of 50
  112           one point's name; an empty block for a point it does not know
  44 / 111      saves a group (id 0: a new one) and answers its id; the members come as
                4-byte ids after the packet, their byte count in the block's last parameter;
                111 also keeps the target flag
  45            deletes a group (an unknown group is refused)
  46            the groups: id, name, member count and login (the server's own), target
                flag; two to a chunk
  47            a group's points: id, name, description, action text; two to a chunk
  48 / 49       sends a group to a vehicle / removes it; vehicle 0 or an unknown group refused
  82            the vehicle's group: its id and name, or the id 0 alone when it holds none
  235 / 236     sends a group to several vehicles / removes it from them: a text that says
                how many
"""

import struct

import sim_blocos
import sim_idiomas
import sim_operador

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_valores = sim_blocos.valores
_array = sim_blocos.array
_aceitar = sim_blocos.aceitar
_recusar = sim_blocos.recusar
_real = sim_blocos.real

# Where the byte count of a group's members stands in each request's block.
PARAMETRO_MEMBROS = {44: 2, 111: 3}
# A group holds far fewer points; a count beyond it is no request the client sends.
MAX_BYTES_MEMBROS = 4 * 100000
# Elements per chunk of the point list and of the (short) group lists, so that each list
# comes in several chunks.
POR_CHUNK = 50
POR_CHUNK_GRUPOS = 2
CHAVES = ("poreoid", "poreid_embarcado", "porenome", "poredescricao", "porelatitude1",
          "porelongitude1", "porelatitude2", "porelongitude2", "poreacao", "poreembarcado",
          "porelogin", "porejafoiembarcado")
LETRAS = "UUssddddsusu"
PONTOS_PROPRIOS = ["Base Central", "Posto Anhanguera", "Cliente Lapa", "Garagem Sul",
                   "Balança Bandeirantes", "Pedágio Perus", "Depósito Mooca",
                   "Cliente Santo Amaro", "Posto Dutra", "Restaurante Parada 40",
                   "Cliente Osasco", "Porto Seco"]


def tamanho_cauda(codigo, parametros):
    """The byte count of the member ids that follow a group write, 0 for other codes."""
    ident = PARAMETRO_MEMBROS.get(codigo)
    if ident is None:
        return 0
    for p in parametros:
        if p["id"] == ident:
            (tamanho,) = struct.unpack("<i", bytes.fromhex(p["hex"]).ljust(4, b"\0")[:4])
            return tamanho if 0 < tamanho <= MAX_BYTES_MEMBROS and tamanho % 4 == 0 else 0
    return 0


def ids_da_cauda(cauda):
    return [struct.unpack_from("<I", cauda, i)[0] for i in range(0, len(cauda) - 3, 4)]


def ponto_proprio(poreoid):
    """One of the server's own points, around São Paulo, always the same for an id."""
    latitude = -23.55 + 0.013 * ((poreoid * 7) % 11 - 5)
    longitude = -46.63 + 0.017 * ((poreoid * 5) % 13 - 6)
    nome = PONTOS_PROPRIOS[(poreoid - 1) % len(PONTOS_PROPRIOS)]
    return {"poreoid": poreoid, "poreid_embarcado": poreoid if poreoid % 4 == 0 else 0,
            "porenome": nome, "poredescricao": "%s, ponto %d" % (nome, poreoid),
            "porelatitude1": latitude + 0.001, "porelongitude1": longitude - 0.001,
            "porelatitude2": latitude - 0.001, "porelongitude2": longitude + 0.001,
            "poreacao": "Avisar a central" if poreoid % 3 == 0 else "",
            "poreembarcado": 1 if poreoid % 4 == 0 else 0, "porelogin": "operador",
            "porejafoiembarcado": 1 if poreoid % 4 == 0 else 0}


class Pontos:
    def __init__(self):
        self.base = [ponto_proprio(i + 1) for i in range(len(PONTOS_PROPRIOS))]
        self.guardada = sim_blocos.ListaGuardada()
        self.limpar()
        self.tratadores = {38: self.inserir, 39: self.atualizar, 40: self.excluir,
                           41: self.lista, 112: self.nome, 44: self.gravar_grupo,
                           111: self.gravar_grupo, 45: self.excluir_grupo, 46: self.grupos_lista,
                           47: self.pontos_grupo, 48: self.embarcar, 49: self.desembarcar,
                           82: self.grupo_atual, 235: self.embarcar_varios,
                           236: self.desembarcar_varios}

    def adotar(self, pontos):
        """The demo fleet's points become the server's (the fleet made them up)."""
        self.base = [dict(p) for p in pontos]
        self.limpar()

    def limpar(self):
        self.guardada.esquecer()
        self.pontos = {p["poreoid"]: dict(p) for p in self.base}
        ids = sorted(self.pontos)
        # Demo groups, with members among the first points.
        self.grupos = {1: {"nome": "Clientes", "alvo": 0, "membros": ids[0:4]},
                       2: {"nome": "Postos de abastecimento", "alvo": 1, "membros": ids[4:7]},
                       3: {"nome": "Garagens", "alvo": 0, "membros": ids[7:9]}}
        self.veiculos = {1: 1, 2: 2}

    def responder(self, pacote):
        tratador = self.tratadores.get(pacote["codigo"])
        if tratador is None:
            return None
        return tratador(pacote["codigo"], _valores(pacote.get("parametros", [])),
                        bytes.fromhex(pacote.get("cauda", "")))

    # --- reference points

    def _ponto_da_requisicao(self, valores, primeiro):
        def v(i):
            return valores.get(primeiro + i, b"")
        return {"porenome": _texto(v(0)), "poredescricao": _texto(v(1)),
                "porelatitude1": _real(v(2)), "porelongitude1": _real(v(3)),
                "porelatitude2": _real(v(4)), "porelongitude2": _real(v(5)),
                "poreacao": _texto(v(6)), "poreembarcado": _numero(v(7))}

    def _nome_em_uso(self, nome, proprio=None):
        """The refusal of a name another point has; None when it is free."""
        if any(i != proprio and sim_idiomas.nome_tomado(p["porenome"], nome)
               for i, p in self.pontos.items()):
            return _recusar("Já existe um ponto de referência com esse nome")
        return None

    def inserir(self, _codigo, valores, _cauda):
        recusa = self._nome_em_uso(_texto(valores.get(0, b"")))
        if recusa:
            return recusa
        poreoid = max(self.pontos, default=0) + 1
        ponto = {"poreoid": poreoid, "poreid_embarcado": 0,
                 "porelogin": sim_operador.login(),
                 "porejafoiembarcado": 0}
        ponto.update(self._ponto_da_requisicao(valores, 0))
        self.pontos[poreoid] = ponto
        self.guardada.esquecer()
        return _aceitar([["U", 0, poreoid]])

    def atualizar(self, _codigo, valores, _cauda):
        poreoid = _numero(valores.get(0))
        ponto = self.pontos.get(poreoid)
        if ponto is None:
            return _recusar("Ponto de referência inexistente")
        recusa = self._nome_em_uso(_texto(valores.get(1, b"")), poreoid)
        if recusa:
            return recusa
        ponto.update(self._ponto_da_requisicao(valores, 1))
        self.guardada.esquecer()
        return _aceitar()

    def excluir(self, _codigo, valores, _cauda):
        poreoid = _numero(valores.get(0))
        if self.pontos.pop(poreoid, None) is None:
            return _recusar("Ponto de referência inexistente")
        self.guardada.esquecer()
        for grupo in self.grupos.values():
            grupo["membros"] = [m for m in grupo["membros"] if m != poreoid]
        return _aceitar()

    def lista(self, _codigo, _valores_, _cauda):
        return self.guardada.obter(lambda: sim_blocos.lista(
            [[[letra, i, self.pontos[poreoid][chave]]
              for i, (letra, chave) in enumerate(zip(LETRAS, CHAVES))]
             for poreoid in sorted(self.pontos)], por_chunk=POR_CHUNK,
            nome="pontos de referencia"))

    def nome(self, _codigo, valores, _cauda):
        ponto = self.pontos.get(_numero(valores.get(0)))
        return _aceitar([["s", 0, ponto["porenome"]]] if ponto else [])

    # --- point groups

    def gravar_grupo(self, codigo, valores, cauda):
        grpooid = _numero(valores.get(0))
        if grpooid == 0:
            grpooid = max(self.grupos, default=0) + 1
        elif grpooid not in self.grupos:
            return _recusar("Grupo inexistente")
        alvo = _numero(valores.get(2)) if codigo == 111 else 0
        self.grupos[grpooid] = {"nome": _texto(valores.get(1)), "alvo": alvo,
                                "membros": [m for m in ids_da_cauda(cauda) if m in self.pontos]}
        return _aceitar([["U", 0, grpooid]])

    def excluir_grupo(self, _codigo, valores, _cauda):
        grpooid = _numero(valores.get(0))
        if self.grupos.pop(grpooid, None) is None:
            return _recusar("Grupo inexistente")
        self.veiculos = {v: g for v, g in self.veiculos.items() if g != grpooid}
        return _aceitar()

    def grupos_lista(self, _codigo, _valores_, _cauda):
        return sim_blocos.lista([[["U", 0, grpooid], ["s", 1, g["nome"]],
                                  ["U", 2, len(g["membros"])], ["s", 3, "operador"],
                                  ["u", 4, g["alvo"]]]
                                 for grpooid, g in sorted(self.grupos.items())],
                                por_chunk=POR_CHUNK_GRUPOS)

    def pontos_grupo(self, _codigo, valores, _cauda):
        grupo = self.grupos.get(_numero(valores.get(0)), {"membros": []})
        return sim_blocos.lista([[["U", 0, m], ["s", 1, self.pontos[m]["porenome"]],
                                  ["s", 2, self.pontos[m]["poredescricao"]],
                                  ["s", 3, self.pontos[m]["poreacao"]]]
                                 for m in grupo["membros"] if m in self.pontos],
                                por_chunk=POR_CHUNK_GRUPOS)

    def embarcar(self, _codigo, valores, _cauda):
        return sim_blocos.embarcar(valores, self.grupos, self.veiculos, "Grupo inexistente")

    def desembarcar(self, _codigo, valores, _cauda):
        veioid = _numero(valores.get(0))
        if veioid == 0:
            return _recusar("Veículo inválido")
        self.veiculos.pop(veioid, None)
        return _aceitar()

    def grupo_atual(self, _codigo, valores, _cauda):
        grpooid = self.veiculos.get(_numero(valores.get(0)))
        if grpooid is None or grpooid not in self.grupos:
            return _aceitar([["U", 0, 0]])
        return _aceitar([["U", 0, grpooid], ["s", 1, self.grupos[grpooid]["nome"]]])

    @staticmethod
    def _veiculos(elementos):
        return [v for v in (_numero(e.get(0)) for e in elementos) if v != 0]

    def embarcar_varios(self, _codigo, valores, _cauda):
        grpooid = _numero(valores.get(0))
        if grpooid not in self.grupos:
            return _recusar("Grupo inexistente")
        veiculos = self._veiculos(_array(valores.get(1, b"")))
        for veioid in veiculos:
            self.veiculos[veioid] = grpooid
        return _aceitar([["s", 0, sim_idiomas.formatar("Grupo %s enviado para %d veículo(s).",
                                                        self.grupos[grpooid]["nome"],
                                                        len(veiculos))]])

    def desembarcar_varios(self, _codigo, valores, _cauda):
        veiculos = self._veiculos(_array(valores.get(0, b"")))
        removidos = [v for v in veiculos if self.veiculos.pop(v, None) is not None]
        return _aceitar([["s", 0, sim_idiomas.formatar("Grupo removido de %d de %d veículo(s).",
                                                        len(removidos), len(veiculos))]])
