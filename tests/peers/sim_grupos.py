"""The simulated server's side of the point-group configuration and layouts and of the QZT
family.

The server keeps, per run, what these requests change: the names of the 15 point groups and of
the 15 QZT area groups, the layouts of each (new ids from 1), the layout each vehicle holds, the
QZT areas (new ids from 100), the QZT area groups (new ids from 50) and the group each vehicle
holds, and the last point-sequence file uploaded. Lists go out in chunks of two elements. The
point groups and their QZT area twins share one implementation, told apart by their codes.

  182 / 226   the 15 group names joined by "@|@" / 183 / 227 saves them
  184 / 228   the layouts: id, name
  185 / 231   saves a layout (id 0: a new one) from its rows (id, group)
  186 / 229   a layout's rows: id, name, group number (a 32-bit value)
  187 / 232   embarks a layout (layout id, then vehicle id); refused for vehicle 0 or an
              unknown layout
  188 / 233   disembarks whatever layout the vehicle holds
  189 / 230   deletes a layout (refused when unknown)
  218         the point-group layout a vehicle holds: layout id and name, point id and name,
              the group's name, one element per row (none without a layout)
  190         the QZT areas, 11 parameters each
  191         saves a QZT area (id 0: a new one); answers its id and the flag 1
  192         deletes a QZT area
  193         the QZT area groups: id, name, the number of areas, the login that saved it
  194         saves a QZT area group (id 0: a new one); answers its id
  195         the areas of a group: id, name, description
  196         deletes a QZT area group
  197 / 198   embarks a group (vehicle id, then group id) / disembarks; refused for vehicle 0
              or an unknown group
  210         the QZT audio messages / 213 plays one on a vehicle (refused for vehicle 0 or an
              unknown message)
  219         the reference points embarked on QZT equipment
  221         a point-sequence file (its bytes after the packet, parameter 1 their count):
              accepted; with a vehicle and a layout, the layout's points become the embarked
              points
"""

import datetime

import sim_acoes
import sim_blocos
import sim_operador

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_valores = sim_blocos.valores
_array = sim_blocos.array
_aceitar = sim_blocos.aceitar
_recusar = sim_blocos.recusar
# The server cuts its lists into small chunks.
POR_CHUNK = 2


def _lista(elementos):
    return sim_blocos.lista(elementos, POR_CHUNK)


SEPARADOR = "@|@"
GRUPOS = 15
PRIMEIRO_LAYOUT = 1
PRIMEIRA_AREA = 100
PRIMEIRO_GRUPO_AREAS = 50
SEQUENCIA_PONTOS = 221

NOMES_PONTOS = ["PONTO PARADA NO CLIENTE", "PONTO DE CHECAGEM", "Postos", "Restaurantes",
                "Clientes Zona Sul", "Bases", "", "", "", "", "", "", "", "", ""]
NOMES_AREAS = ["Garagens", "Docas", "Pátios", "Áreas de risco", "", "", "", "", "", "", "",
               "", "", "", ""]
NOMES_REFERENCIA = {1: "Posto Ipiranga Marginal", 2: "Restaurante Graal", 3: "CD Cajamar",
                    4: "Base Guarulhos", 5: "Cliente Mooca"}


_real = sim_blocos.real


def tamanho_cauda(codigo, parametros):
    """The byte count of the file that follows a point-sequence request, 0 for other codes."""
    if codigo != SEQUENCIA_PONTOS:
        return 0
    for p in parametros:
        if p["id"] == 1:
            return _numero(bytes.fromhex(p["hex"]))
    return 0


class Configuracao:
    """The group names and layouts of one kind (point groups or QZT area groups)."""

    def __init__(self, nomes, nome_item):
        self.nomes = SEPARADOR.join(nomes)
        self.nome_item = nome_item
        self.layouts = {}
        self._novo_layout = sim_blocos.Numerador(PRIMEIRO_LAYOUT)
        self.por_veiculo = {}

    def adotar(self, nome, linhas):
        """A layout the demo starts with: (item, group) rows."""
        ident = self._novo_layout(0)
        self.layouts[ident] = (nome, list(linhas))

    def nome_grupo(self, grupo):
        nomes = self.nomes.split(SEPARADOR)
        return nomes[grupo - 1] if 0 < grupo <= len(nomes) else ""

    def ler(self, _valores_pedido):
        return _aceitar([["s", 0, self.nomes]])

    def salvar(self, valores):
        self.nomes = _texto(valores.get(0))
        return _aceitar()

    def listar(self, _valores_pedido):
        return _lista([[["U", 0, ident], ["s", 1, nome]]
                       for ident, (nome, _linhas) in sorted(self.layouts.items())])

    def salvar_layout(self, valores):
        ident = self._novo_layout(_numero(valores.get(0)))
        linhas = [(_numero(e.get(0)), _numero(e.get(1))) for e in _array(valores.get(2, b""))]
        self.layouts[ident] = (_texto(valores.get(1)), linhas)
        return _aceitar()

    def detalhe(self, valores):
        _nome, linhas = self.layouts.get(_numero(valores.get(0)), ("", []))
        return _lista([[["U", 0, item], ["s", 1, self.nome_item(item)], ["U", 2, grupo]]
                       for item, grupo in linhas])

    def embarcar(self, valores):
        return sim_blocos.embarcar(valores, self.layouts, self.por_veiculo, "Layout inexistente",
                                   pos_veiculo=1, pos_ident=0)

    def desembarcar(self, valores):
        self.por_veiculo.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def excluir(self, valores):
        ident = _numero(valores.get(0))
        if self.layouts.pop(ident, None) is None:
            return _recusar("Layout inexistente")
        self.por_veiculo = {v: l for v, l in self.por_veiculo.items() if l != ident}
        return _aceitar()

    def atual(self, valores):
        ident = self.por_veiculo.get(_numero(valores.get(0)))
        if ident not in self.layouts:
            return _lista([])
        nome, linhas = self.layouts[ident]
        return _lista([[["U", 0, ident], ["s", 1, nome], ["U", 2, item],
                        ["s", 3, self.nome_item(item)], ["s", 4, self.nome_grupo(grupo)]]
                       for item, grupo in linhas])


class GruposQzt:
    def __init__(self):
        self.limpar()

    def limpar(self):
        # Saved some days ago, by the operators of the demo.
        dias = [sim_acoes.texto_agora(datetime.timedelta(days=d, hours=h))
                for d, h in ((42, 3), (24, 7), (13, 2))]
        self.areas = {
            100: ["Garagem Central", "Pátio da matriz", -23.5480, -46.6390, -23.5500, -46.6360,
                  "operador", dias[0], 1, 3],
            101: ["Doca 4", "Carga e descarga", -23.4020, -46.8710, -23.4035, -46.8690,
                  "operador", dias[1], 0, 1],
            102: ["Posto Anhanguera km 26", "", -23.4300, -46.7900, -23.4312, -46.7884,
                  "supervisor", dias[2], 1, 2],
        }
        self.proxima_area = PRIMEIRA_AREA + len(self.areas)
        self.grupos_areas = {50: ("Região metropolitana", [100, 101], "operador")}
        self._novo_grupo = sim_blocos.Numerador(PRIMEIRO_GRUPO_AREAS + 1)
        self.grupo_por_veiculo = {}
        self.pontos = Configuracao(NOMES_PONTOS, self._nome_ponto)
        self.config_areas = Configuracao(NOMES_AREAS, self._nome_area)
        self.audio = [(1, "Velocidade acima do permitido"), (2, "Área de risco: atenção"),
                      (3, "Parada não programada"), (4, "Retorne à rota")]
        self.embarcados = [(1, NOMES_REFERENCIA[1]), (4, NOMES_REFERENCIA[4])]
        self.ultima_sequencia = None
        p, a = self.pontos, self.config_areas
        self.tratadores = {
            182: p.ler, 183: p.salvar, 184: p.listar, 185: p.salvar_layout, 186: p.detalhe,
            187: p.embarcar, 188: p.desembarcar, 189: p.excluir, 218: p.atual,
            226: a.ler, 227: a.salvar, 228: a.listar, 231: a.salvar_layout, 229: a.detalhe,
            232: a.embarcar, 233: a.desembarcar, 230: a.excluir,
            190: self.listar_areas, 191: self.salvar_area, 192: self.excluir_area,
            193: self.listar_grupos, 194: self.salvar_grupo, 195: self.areas_do_grupo,
            196: self.excluir_grupo, 197: self.embarcar_grupo, 198: self.desembarcar_grupo,
            210: self.listar_audio, 213: self.tocar_audio, 219: self.listar_embarcados,
        }

    def layouts_demo(self):
        """The demo fleet's layouts: one of point groups and one of QZT area groups."""
        self.pontos.adotar("Rota urbana", [(1, 1), (4, 2)])
        self.config_areas.adotar("Região metropolitana", [(100, 1), (101, 2)])

    @staticmethod
    def _nome_ponto(poreoid):
        return NOMES_REFERENCIA.get(poreoid, "Ponto %d" % poreoid)

    def _nome_area(self, areqztoid):
        area = self.areas.get(areqztoid)
        return area[0] if area else "Área %d" % areqztoid

    def responder(self, pacote):
        """The answer to a request, or None when these families do not know its code."""
        codigo = pacote["codigo"]
        valores = _valores(pacote.get("parametros", []))
        if codigo == SEQUENCIA_PONTOS:
            return self.sequencia(valores, bytes.fromhex(pacote.get("cauda", "")))
        tratador = self.tratadores.get(codigo)
        return tratador(valores) if tratador else None

    # --- QZT areas and area groups

    def listar_areas(self, _valores_pedido):
        return _lista([[["U", 0, ident], ["s", 1, a[0]], ["s", 2, a[1]], ["d", 3, a[2]],
                        ["d", 4, a[3]], ["d", 5, a[4]], ["d", 6, a[5]], ["s", 7, a[6]],
                        ["s", 8, a[7]], ["U", 9, a[8]], ["U", 10, a[9]]]
                       for ident, a in sorted(self.areas.items())])

    def salvar_area(self, valores):
        ident = _numero(valores.get(0))
        if ident == 0:
            ident = self.proxima_area
            self.proxima_area += 1
        self.areas[ident] = [_texto(valores.get(1)), _texto(valores.get(2)),
                             _real(valores.get(3)), _real(valores.get(4)),
                             _real(valores.get(5)), _real(valores.get(6)),
                             sim_operador.login(), sim_acoes.texto_agora(),
                             _numero(valores.get(7)),
                             _numero(valores.get(8))]
        return _aceitar([["U", 0, ident], ["u", 1, 1]])

    def excluir_area(self, valores):
        self.areas.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def listar_grupos(self, _valores_pedido):
        return _lista([[["U", 0, ident], ["s", 1, nome], ["U", 2, len(areas)], ["s", 3, login]]
                       for ident, (nome, areas, login) in sorted(self.grupos_areas.items())])

    def salvar_grupo(self, valores):
        ident = self._novo_grupo(_numero(valores.get(0)))
        areas = [_numero(e.get(0)) for e in _array(valores.get(2, b""))]
        self.grupos_areas[ident] = (_texto(valores.get(1)), areas, sim_operador.login())
        return _aceitar([["U", 0, ident]])

    def areas_do_grupo(self, valores):
        _nome, areas, _login = self.grupos_areas.get(_numero(valores.get(0)), ("", [], ""))
        return _lista([[["U", 0, a], ["s", 1, self._nome_area(a)],
                        ["s", 2, self.areas.get(a, ["", ""])[1]]] for a in areas])

    def excluir_grupo(self, valores):
        self.grupos_areas.pop(_numero(valores.get(0)), None)
        return _aceitar()

    def embarcar_grupo(self, valores):
        return sim_blocos.embarcar(valores, self.grupos_areas, self.grupo_por_veiculo,
                                   "Grupo inexistente")

    def desembarcar_grupo(self, valores):
        self.grupo_por_veiculo.pop(_numero(valores.get(0)), None)
        return _aceitar()

    # --- audio messages, embarked points, point sequences

    def listar_audio(self, _valores_pedido):
        return _lista([[["U", 0, ident], ["s", 1, texto]] for ident, texto in self.audio])

    def tocar_audio(self, valores):
        if _numero(valores.get(0)) == 0:
            return _recusar("Veículo inválido")
        if _numero(valores.get(1)) not in dict(self.audio):
            return _recusar("Mensagem inexistente")
        return _aceitar()

    def listar_embarcados(self, _valores_pedido):
        return _lista([[["U", 0, ident], ["s", 1, nome]] for ident, nome in self.embarcados])

    def sequencia(self, valores, cauda):
        veioid, layout = _numero(valores.get(0)), _numero(valores.get(2))
        self.ultima_sequencia = (veioid, cauda, layout)
        if veioid and layout in self.pontos.layouts:
            self.embarcados = [(item, self._nome_ponto(item))
                               for item, _grupo in self.pontos.layouts[layout][1]]
        return _aceitar([["U", 0, len(cauda)]])
