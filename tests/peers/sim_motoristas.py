"""The simulated server's family of drivers.

The server keeps, per run, the drivers (with their photos), the branches, the driver groups
and the drivers loaded into each vehicle's terminal. With a demo fleet the drivers are the
fleet's (sim_frota.py), each client with the branches its drivers name; without one a few
drivers of clients 1 and 2 stand in. What a request changes shows in the next list.

  178         the filter values: driver types and login types, joined by "$|$"
  180 / 181   loads a vehicle's whole driver list / empties it: the result kind (0; 1 when
              drivers another user loaded had to stay); vehicle 0 or an unknown driver refused
  205         deletes a driver (also from the vehicles); unknown: refused
  206 / 207   the branches / the driver groups (the excluded ones too)
  216         shows a driver's password: accepted; unknown: refused
  217         the name of the driver with a login; unknown login: refused
  222         the drivers loaded into a vehicle, after a header with the status of its last
              load ('N' before any, 'P' once loaded from here, 'E' for the demo loads)
  314         inserts (id 0, new ids from 1000) or updates a driver and answers its id and 1;
              unknown driver or branch, or a login another driver of the client has: refused
  315         a driver's details; the photo's bytes follow the block
  316 / 317   the short driver list / the full one (its chunk count in 32 bits)
  319         the latest passwords of the vehicle's default driver (as many as asked, up to 5)
  437 .. 439  saves a group (id 0: a new one) / marks it excluded / checks it: accepted;
              an unknown group refused
  440 / 441   every driver with its group / moves a driver to another group (refused when
              the driver is unknown or no longer in the group the request names)
"""

import sim_blocos
import sim_frota

PRIMEIRO_MOTORISTA = 1000
PRIMEIRO_GRUPO = 100
MAX_SENHAS = 5

TIPOS_MOTORISTA = {"F": "Funcionário", "A": "Agregado", "T": "Terceiro"}
TIPOS_DOCUMENTO = {"R": "RG", "F": "CPF", "C": "CNH"}
SEM_FILIAL = {"nome": "", "clioid": 0}
FILTROS_MOTORISTA = "$|$".join(TIPOS_MOTORISTA.values())
FILTROS_LOGIN = "Login$|$Chaveiro$|$Login e chaveiro"
OUTRO_USUARIO = "outro.usuario"
USUARIO = "operador"
GERENCIADORA = "central.monitoramento"

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_aceitar = sim_blocos.aceitar
_recusar = sim_blocos.recusar
_lista = sim_blocos.lista

# Drivers that stand in without a demo fleet: (name, type, client, branch name, generic).
DEMO = [("João da Silva", "F", 1, "Matriz", 0), ("Márcia Andrade", "A", 1, "Campinas", 0),
        ("Sebastião Uchôa", "T", 1, "Matriz", 0), ("Motorista padrão", "F", 1, "Matriz", 1),
        ("Édson Queiroz", "F", 2, "Santos", 0), ("Valéria Simões", "A", 2, "Santos", 0)]


def _agora():
    return sim_frota.texto_servidor(sim_frota.agora_servidor())


def _foto(motoid):
    return sim_blocos.png(8, 6, (40 * motoid % 256, 90, 160))


def _aceitar_se(conhecido, recusa):
    return _aceitar() if conhecido else _recusar(recusa)


def _letra(bytes_valor, padrao):
    texto = _texto(bytes_valor)
    return texto[:1] if texto else padrao


# The two driver groups of each client: the pairs in turn, numbered once they run out.
PARES_GRUPOS = [("Rota urbana", "Rota estadual"),
                ("Entregas na capital", "Viagens interestaduais"),
                ("Turno diurno", "Turno noturno")]


def _nomes_grupos(indice):
    par = PARES_GRUPOS[indice % len(PARES_GRUPOS)]
    volta = indice // len(PARES_GRUPOS)
    return par if volta == 0 else tuple("%s %d" % (nome, volta + 1) for nome in par)


class Motoristas:
    def __init__(self):
        self.base = None
        self.tratadores = {178: self.filtros, 180: self.embarcar, 181: self.desembarcar,
                           205: self.excluir, 206: self.filiais, 207: self.grupos,
                           216: self.exibir_senha, 217: self.motorista_do_login,
                           222: self.embarcados, 314: self.gravar, 315: self.detalhe,
                           316: self.lista_curta, 317: self.lista_completa,
                           319: self.senhas_padrao, 437: self.gravar_grupo,
                           438: self.excluir_grupo, 439: self.verificar_grupo,
                           440: self.grupos_dos_motoristas, 441: self.trocar_grupo}
        self.curta = sim_blocos.ListaGuardada()
        self.completa = sim_blocos.ListaGuardada()
        self.limpar()

    def adotar(self, motoristas_frota):
        """The demo fleet's drivers become the server's."""
        self.base = [dict(m) for m in motoristas_frota]
        self.limpar()

    def _mudou(self):
        self.curta.esquecer()
        self.completa.esquecer()

    def limpar(self):
        self._mudou()
        self.filiais_por_id = {}
        # (client, name) -> branch id: a big fleet's thousands of drivers find theirs at once.
        self.filial_por_nome = {}
        self.motoristas = {}
        if self.base is None:
            for i, (nome, tipo, cliente, filial, generico) in enumerate(DEMO):
                self._novo(i + 1, nome, tipo, cliente, filial, generico)
        else:
            for m in self.base:
                self._adotado(m)
        clientes = sorted({f["clioid"] for f in self.filiais_por_id.values()})
        self.grupos_por_id = {}
        for i, clioid in enumerate(clientes):
            # The group list does not show the client: every client's groups are named apart.
            urbano, estadual = _nomes_grupos(i)
            self.grupos_por_id[10 * i + 1] = {"nome": urbano, "clioid": clioid, "excluido": 0}
            self.grupos_por_id[10 * i + 2] = {"nome": estadual, "clioid": clioid,
                                              "excluido": 0}
            self.grupos_por_id[10 * i + 3] = {"nome": "Desativado", "clioid": clioid,
                                              "excluido": 1}
        posicao = {clioid: i for i, clioid in enumerate(clientes)}
        for m in self.motoristas.values():
            m["mogroid"] = 10 * posicao[self._cliente(m)] + 1 + m["motoid"] % 2
        self.novo_motorista = sim_blocos.Numerador(PRIMEIRO_MOTORISTA)
        self.novo_grupo = sim_blocos.Numerador(PRIMEIRO_GRUPO)
        ids = sorted(self.motoristas)
        # Vehicle 1 holds a driver another user loaded, vehicle 2 two loaded from here and
        # vehicle 3 one the managing company loaded.
        self.embarques = {1: {"status": "E", "data": _agora(),
                              "motoristas": {ids[1]: OUTRO_USUARIO}},
                          2: {"status": "E", "data": _agora(),
                              "motoristas": {ids[0]: USUARIO, ids[2]: USUARIO}},
                          3: {"status": "C", "data": _agora(),
                              "motoristas": {ids[3]: GERENCIADORA}}}

    def responder(self, pacote):
        return sim_blocos.responder(self.tratadores, pacote)

    # ---- the drivers and their branches ----------------------------------------------------

    def _filial(self, clioid, nome):
        filioid = self.filial_por_nome.get((clioid, nome))
        if filioid is None:
            filioid = len(self.filiais_por_id) + 1
            self.filiais_por_id[filioid] = {"nome": nome, "clioid": clioid}
            self.filial_por_nome[(clioid, nome)] = filioid
        return filioid

    def _filial_de(self, m):
        # A generic driver belongs to no customer: no branch, no client.
        return self.filiais_por_id.get(m["filioid"], SEM_FILIAL)

    def _cliente(self, m):
        return self._filial_de(m)["clioid"]

    def _novo(self, motoid, nome, tipo, cliente, filial, generico, **outros):
        m = {"motoid": motoid, "motonome": nome, "tp_mot": tipo,
             "dt_contratacao": "20%02d-%02d-10" % (10 + motoid % 14, 1 + motoid % 12),
             "tp_chave": "F", "chave": sim_frota.cpf(
                 motoid * 137 % 1000 * 1000000 + motoid * 311 % 1000 * 1000 + motoid * 71 % 1000),
             "tp_cnh": "E" if tipo == "F" else "D", "dt_cnhvenc": "2029-%02d-20" % (
                 1 + motoid % 12),
             "fone": "(11) 3%03d-%04d" % (motoid % 1000, motoid * 7 % 10000),
             "cel": "(11) 9%04d-%04d" % (motoid * 13 % 10000, motoid * 17 % 10000),
             "filioid": self._filial(cliente, filial), "mogroid": 0,
             "chaveiro": 0x00A1B2C300000000 + motoid, "login": 1000 + motoid,
             "senha": 1000 + motoid * 37 % 9000, "foto": _foto(motoid) if motoid % 2 else b"",
             "generico": generico, "paisid": 1, "dt_invalidacao": ""}
        m.update(outros)
        self.motoristas[motoid] = m
        return m

    def _adotado(self, f):
        documentos = {v: k for k, v in TIPOS_DOCUMENTO.items()}
        self._novo(f["motoid"], f["motonome"], f["mototp_tipo"], f["motoclioid"],
                   f["filinome"], f["motogenerico"], dt_contratacao=f["motodt_admissao"],
                   tp_cnh=f["mototp_cnh"], login=f["motologin"],
                   dt_invalidacao=f["motodt_invalidacao"],
                   tp_chave=(f["mototp_doc"] if f["mototp_doc"] in TIPOS_DOCUMENTO
                             else documentos.get(f["mototp_doc"], "F")), chave=f["moto_doc"])

    def _linha_completa(self, m):
        filial = self._filial_de(m)
        valores = [("U", m["motoid"]), ("s", m["motonome"]), ("s", m["tp_cnh"]),
                   ("s", m["dt_contratacao"]), ("s", TIPOS_MOTORISTA.get(m["tp_mot"], "")),
                   ("s", m["tp_mot"]), ("s", filial["nome"]), ("U", filial["clioid"]),
                   ("U", m["login"]), ("u", m["generico"]), ("s", m["dt_invalidacao"]),
                   ("s", m["tp_chave"]), ("s", m["chave"])]
        return [[letra, i, valor] for i, (letra, valor) in enumerate(valores)]

    def filtros(self, _valores, _cauda):
        return _aceitar([["s", 0, FILTROS_MOTORISTA], ["s", 1, FILTROS_LOGIN]])

    def filiais(self, _valores, _cauda):
        return _lista([[["U", 0, filioid], ["s", 1, f["nome"]], ["U", 2, f["clioid"]]]
                       for filioid, f in sorted(self.filiais_por_id.items())], por_chunk=2,
                      nome="filiais")

    def lista_curta(self, _valores, _cauda):
        return self.curta.obter(lambda: _lista(
            [[["U", 0, m["motoid"]], ["s", 1, m["motonome"]], ["s", 2, m["dt_invalidacao"]],
              ["U", 3, m["generico"]]] for _, m in sorted(self.motoristas.items())],
            por_chunk=3, nome="motoristas"))

    def lista_completa(self, _valores, _cauda):
        return self.completa.obter(lambda: _lista(
            [self._linha_completa(m) for _, m in sorted(self.motoristas.items())],
            por_chunk=4, contagem=4))

    def detalhe(self, valores, _cauda):
        m = self.motoristas.get(_numero(valores.get(0)))
        if m is None:
            return _recusar("Motorista inexistente")
        textos = ["motonome", "tp_mot", "dt_contratacao", "tp_chave", "chave", "tp_cnh",
                  "dt_cnhvenc", "fone", "cel"]
        parametros = [["s", i, m[chave]] for i, chave in enumerate(textos)]
        parametros += [["U", 9, m["filioid"]], ["U", 10, m["mogroid"]], ["L", 11, m["chaveiro"]],
                       ["U", 12, m["login"]], ["U", 13, m["senha"]], ["U", 14, len(m["foto"])],
                       ["u", 15, m["generico"]], ["U", 16, m["paisid"]],
                       ["s", 17, m["dt_invalidacao"]]]
        return _aceitar(parametros, m["foto"])

    def gravar(self, valores, _cauda):
        motoid = _numero(valores.get(0))
        if motoid and motoid not in self.motoristas:
            return _recusar("Motorista inexistente")
        filioid = _numero(valores.get(10))
        generico = _numero(valores.get(17))
        if filioid not in self.filiais_por_id and not (generico and filioid == 0):
            return _recusar("Filial inexistente")
        login = _numero(valores.get(13))
        clioid = self.filiais_por_id.get(filioid, SEM_FILIAL)["clioid"]
        for outro in self.motoristas.values():
            if (outro["motoid"] != motoid and outro["login"] == login
                    and self._cliente(outro) == clioid):
                return _recusar("Login já cadastrado para o motorista %s" % outro["motonome"])
        anterior = self.motoristas.get(motoid, {})
        invalidacao = anterior.get("dt_invalidacao", "")
        acao = _numero(valores.get(19))
        if acao == 1:
            invalidacao = _agora()[:10]
        elif acao == 2:
            invalidacao = ""
        motoid = self.novo_motorista(motoid)
        foto = valores.get(16, b"")
        self._mudou()
        self.motoristas[motoid] = {
            "motoid": motoid, "motonome": _texto(valores.get(1)),
            "tp_mot": _letra(valores.get(2), "F"), "dt_contratacao": _texto(valores.get(3)),
            "tp_chave": _letra(valores.get(4), "F"), "chave": _texto(valores.get(5)),
            "tp_cnh": _texto(valores.get(6)), "dt_cnhvenc": _texto(valores.get(7)),
            "fone": _texto(valores.get(8)), "cel": _texto(valores.get(9)), "filioid": filioid,
            "mogroid": _numero(valores.get(11)), "chaveiro": _numero(valores.get(12)),
            "login": login, "senha": _numero(valores.get(14)),
            "foto": foto[:_numero(valores.get(15))], "generico": _numero(valores.get(17)),
            "paisid": _numero(valores.get(18)), "dt_invalidacao": invalidacao}
        return _aceitar([["U", 0, motoid], ["u", 1, 1]])

    def excluir(self, valores, _cauda):
        motoid = _numero(valores.get(0))
        if self.motoristas.pop(motoid, None) is None:
            return _recusar("Motorista inexistente")
        self._mudou()
        for embarque in self.embarques.values():
            embarque["motoristas"].pop(motoid, None)
        return _aceitar()

    def exibir_senha(self, valores, _cauda):
        return _aceitar_se(_numero(valores.get(0)) in self.motoristas, "Motorista inexistente")

    def motorista_do_login(self, valores, _cauda):
        login = _numero(valores.get(1))
        for m in self.motoristas.values():
            if m["login"] == login:
                return _aceitar([["s", 0, m["motonome"]]])
        return _recusar("Motorista não encontrado")

    # ---- the drivers loaded into the vehicles ---------------------------------------------

    def _embarque(self, veioid):
        return self.embarques.setdefault(veioid, {"status": "N", "data": "", "motoristas": {}})

    def embarcados(self, valores, _cauda):
        embarque = self._embarque(_numero(valores.get(0)))
        elementos = [[["u", 0, ord(embarque["status"])], ["s", 1, embarque["data"]]]]
        for motoid, usuario in sorted(embarque["motoristas"].items()):
            m = self.motoristas[motoid]
            cliente, gerenciadora = ("", usuario) if usuario == GERENCIADORA else (usuario, "")
            elementos.append([["U", 0, motoid], ["U", 1, m["login"]], ["s", 2, m["motonome"]],
                              ["s", 3, cliente], ["s", 4, gerenciadora]])
        return _lista(elementos, por_chunk=3)

    def _substituir(self, veioid, motoids):
        """Loads exactly these drivers, but those another user loaded stay; the kind of
        result says whether any had to."""
        embarque = self._embarque(veioid)
        ficam = {motoid: usuario for motoid, usuario in embarque["motoristas"].items()
                 if usuario != USUARIO}
        tipo = 1 if any(motoid not in motoids for motoid in ficam) else 0
        embarque["motoristas"] = dict(ficam)
        for motoid in motoids:
            embarque["motoristas"].setdefault(motoid, USUARIO)
        embarque["status"], embarque["data"] = "P", _agora()
        return _aceitar([["U", 0, tipo]])

    def embarcar(self, valores, _cauda):
        veioid = _numero(valores.get(0))
        if veioid == 0:
            return _recusar("Veículo inválido")
        motoids = [_numero(e.get(0)) for e in sim_blocos.array(valores.get(1, b""))]
        if any(motoid not in self.motoristas for motoid in motoids):
            return _recusar("Motorista inexistente")
        return self._substituir(veioid, motoids)

    def desembarcar(self, valores, _cauda):
        veioid = _numero(valores.get(0))
        if veioid == 0:
            return _recusar("Veículo inválido")
        return self._substituir(veioid, [])

    def senhas_padrao(self, valores, _cauda):
        veioid = _numero(valores.get(0))
        if veioid == 0:
            return _recusar("Veículo inválido")
        quantidade = min(_numero(valores.get(1)), MAX_SENHAS)
        login = 9000 + veioid
        return _lista([[["U", 0, login], ["U", 1, (veioid * 7919 + i * 104729) % 1000000]]
                       for i in range(quantidade)])

    # ---- driver groups ----------------------------------------------------------------------

    def grupos(self, _valores, _cauda):
        return _lista([[["U", 0, mogroid], ["s", 1, g["nome"]], ["U", 2, g["clioid"]],
                        ["U", 3, g["excluido"]]]
                       for mogroid, g in sorted(self.grupos_por_id.items())], por_chunk=2)

    def gravar_grupo(self, valores, _cauda):
        mogroid = _numero(valores.get(1))
        if mogroid and mogroid not in self.grupos_por_id:
            return _recusar("Grupo inexistente")
        mogroid = self.novo_grupo(mogroid)
        self.grupos_por_id[mogroid] = {"nome": _texto(valores.get(2)),
                                       "clioid": _numero(valores.get(0)), "excluido": 0}
        return _aceitar()

    def excluir_grupo(self, valores, _cauda):
        grupo = self.grupos_por_id.get(_numero(valores.get(1)))
        if grupo is None:
            return _recusar("Grupo inexistente")
        grupo["excluido"] = 1
        return _aceitar()

    def verificar_grupo(self, valores, _cauda):
        return _aceitar_se(_numero(valores.get(0)) in self.grupos_por_id, "Grupo inexistente")

    def grupos_dos_motoristas(self, _valores, _cauda):
        return _lista([[["U", 0, motoid], ["U", 1, m["mogroid"]]]
                       for motoid, m in sorted(self.motoristas.items())], por_chunk=4)

    def trocar_grupo(self, valores, _cauda):
        m = self.motoristas.get(_numero(valores.get(0)))
        if m is None:
            return _recusar("Motorista inexistente")
        if m["mogroid"] != _numero(valores.get(1)):
            return _recusar("O motorista já não está nesse grupo")
        novo = _numero(valores.get(2))
        if novo and novo not in self.grupos_por_id:
            return _recusar("Grupo inexistente")
        m["mogroid"] = novo
        return _aceitar([["U", 0, m["motoid"]], ["U", 1, novo]])
