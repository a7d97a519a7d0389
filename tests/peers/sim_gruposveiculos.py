"""The simulated server's family of vehicle groups.

The server keeps, per run, the vehicle groups (id and name; new ids from 100), the vehicles
linked to each group and the groups granted to each operator login. Names come in Latin-1;
every text it answers goes out in UTF-8.

  387         inserts a group: accepted; an empty name, or one already in use, refused
  388         the groups: id, name (whatever the key)
  389 / 391   the vehicles outside / inside a group: id, plate, model
  390         replaces a group's vehicles: a block holding 1; an unknown group refused
  392         deletes a group, its vehicles' links and its grants: accepted; unknown refused
  393         1 when some login is granted the group, 2 when none is; unknown refused
  400         renames a group (id in 64 bits): accepted; unknown or a name in use refused
  401 / 402   the groups not granted / granted to a login: id, name
  403         replaces a login's groups: a block holding 1; an unknown group refused
  404         a group's vehicles for the login register's trees: id, plate, model, then the
              row and the tree flag the request named
"""

import sim_blocos
import sim_idiomas

PRIMEIRO_GRUPO = 100
VEICULOS = 40
MODELOS = ["Volvo FH 540", "Scania R 450", "Mercedes-Benz Actros 2651", "VW Constellation 24.280",
           "Iveco Tector 240E28", "Fiat Fiorino Baú", "Renault Master Furgão", "Ford Cargo 2429"]
LETRAS = "ABCDEFGHJKLMNPRSTUVWXYZ"

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_aceitar = sim_blocos.aceitar
_recusar = sim_blocos.recusar


def _utf8(ident, texto):
    """A text parameter written in UTF-8, as this family's answers are."""
    return ["x", ident, texto.encode("utf-8").hex()]


def _placa(veioid):
    letras = "".join(LETRAS[(veioid * k + 3) % len(LETRAS)] for k in (1, 5, 7))
    return "%s%d%s%02d" % (letras, veioid % 10, LETRAS[(veioid * 11) % len(LETRAS)],
                           (veioid * 37) % 100)


class GruposVeiculos:
    def __init__(self, frota=None):
        """With a demo fleet's vehicles the groups hold those; without one, vehicles of
        their own."""
        if frota:
            self.veiculos = {v["veioid"]: (v["veiplaca"], v["veimodelo_marca"]) for v in frota}
        else:
            self.veiculos = {v: (_placa(v), MODELOS[v % len(MODELOS)])
                             for v in range(1, VEICULOS + 1)}
        ids = sorted(self.veiculos)
        self.grupos = {1: "FROTA SÃO PAULO", 2: "CAMINHÕES BAÚ", 3: "UTILITÁRIOS"}
        self.membros = {1: ids[0:8], 2: ids[8:14], 3: []}
        self.concessoes = {1: {1, 2}, 2: {1}}
        self.novo_grupo = sim_blocos.Numerador(PRIMEIRO_GRUPO)
        self.tratadores = {387: self.inserir, 388: self.grupos_lista, 389: self.disponiveis,
                           390: self.associar_veiculos, 391: self.vinculados,
                           392: self.excluir, 393: self.logins_do_grupo, 400: self.renomear,
                           401: self.grupos_fora_do_login, 402: self.grupos_do_login,
                           403: self.associar_grupos, 404: self.filhos}

    def responder(self, pacote):
        """The answer to a request of this family, or None when the code is not its own."""
        return sim_blocos.responder(self.tratadores, pacote)

    # --- answers

    def _lista_grupos(self, idents):
        # Raw UTF-8 is not translated on its way out: the names go in the operator's language
        # here.
        idioma = sim_idiomas.atual()
        return sim_blocos.lista([[["U", 0, g],
                                  _utf8(1, sim_idiomas.traduzir(self.grupos[g], idioma))]
                                 for g in sorted(idents)], por_chunk=2)

    def _elementos_veiculos(self, idents, *extras):
        return [[["U", 0, v], _utf8(1, self.veiculos[v][0]), _utf8(2, self.veiculos[v][1])]
                + [["U", 3 + i, x] for i, x in enumerate(extras)]
                for v in idents]

    def _nome_recusado(self, nome, proprio=None):
        if not nome.strip():
            return _recusar("Nome do grupo inválido")
        if any(g != proprio and sim_idiomas.nome_tomado(n, nome) for g, n in self.grupos.items()):
            return _recusar("Já existe um grupo com esse nome")
        return None

    def _ids(self, valores):
        return [_numero(e.get(0)) for e in sim_blocos.array(valores.get(1, b""))]

    # --- groups

    def inserir(self, valores, _cauda):
        nome = _texto(valores.get(0))
        recusa = self._nome_recusado(nome)
        if recusa:
            return recusa
        grupo = self.novo_grupo()
        self.grupos[grupo] = nome
        self.membros[grupo] = []
        return _aceitar()

    def grupos_lista(self, _valores, _cauda):
        return self._lista_grupos(self.grupos)

    def renomear(self, valores, _cauda):
        grupo = _numero(valores.get(1))
        if grupo not in self.grupos:
            return _recusar("Grupo inexistente")
        nome = _texto(valores.get(0))
        recusa = self._nome_recusado(nome, grupo)
        if recusa:
            return recusa
        self.grupos[grupo] = nome
        return _aceitar()

    def excluir(self, valores, _cauda):
        grupo = _numero(valores.get(0))
        if grupo not in self.grupos:
            return _recusar("Grupo inexistente")
        del self.grupos[grupo]
        del self.membros[grupo]
        for grupos in self.concessoes.values():
            grupos.discard(grupo)
        return _aceitar()

    def logins_do_grupo(self, valores, _cauda):
        grupo = _numero(valores.get(0))
        if grupo not in self.grupos:
            return _recusar("Grupo inexistente")
        usado = any(grupo in grupos for grupos in self.concessoes.values())
        return _aceitar([["U", 0, 1 if usado else 2]])

    # --- a group's vehicles

    def disponiveis(self, valores, _cauda):
        membros = set(self.membros.get(_numero(valores.get(0)), []))
        return sim_blocos.lista(
            self._elementos_veiculos([v for v in sorted(self.veiculos) if v not in membros]),
            por_chunk=8)

    def vinculados(self, valores, _cauda):
        return sim_blocos.lista(
            self._elementos_veiculos(self.membros.get(_numero(valores.get(0)), [])), por_chunk=8)

    def associar_veiculos(self, valores, _cauda):
        grupo = _numero(valores.get(0))
        if grupo not in self.grupos:
            return _recusar("Grupo inexistente")
        self.membros[grupo] = [v for v in dict.fromkeys(self._ids(valores)) if v in self.veiculos]
        return _aceitar([["U", 0, 1]])

    def filhos(self, valores, _cauda):
        grupo, linha, arvore = (_numero(valores.get(i)) for i in range(3))
        return sim_blocos.lista(
            self._elementos_veiculos(self.membros.get(grupo, []), linha, arvore), por_chunk=8)

    # --- a login's groups

    def grupos_fora_do_login(self, valores, _cauda):
        concedidos = self.concessoes.get(_numero(valores.get(0)), set())
        return self._lista_grupos(g for g in self.grupos if g not in concedidos)

    def grupos_do_login(self, valores, _cauda):
        concedidos = self.concessoes.get(_numero(valores.get(0)), set())
        return self._lista_grupos(g for g in self.grupos if g in concedidos)

    def associar_grupos(self, valores, _cauda):
        grupos = self._ids(valores)
        if any(g not in self.grupos for g in grupos):
            return _recusar("Grupo inexistente")
        self.concessoes[_numero(valores.get(0))] = set(grupos)
        return _aceitar([["U", 0, 1]])
