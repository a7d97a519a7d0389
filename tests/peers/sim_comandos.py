"""The simulated server's side of the vehicle commands, command groups, command expiry,
pending commands, inhibited devices and alert rules.

The server keeps, per run, what these requests change: the rules of each device line and
their vehicle links, the command groups, the expiry times, the commands still pending for
each vehicle, each vehicle's inhibited devices, panic tests and icon colours. A request that
no scripted rule ("cmd": "regra") answers is answered from that state:

  vehicle commands      accepted with an empty block, and kept as a pending command of the
                        vehicle; refused ("Veículo inválido") for vehicle 0
  71 / 70               the vehicle's pending commands / cancels one (refused when unknown)
  125 / 126             the expiry times / sets them
  127 / 128 / 129 / 130 saves a group (id 0: a new one) and answers its id / deletes / lists
                        every group / applies one to a vehicle (refused when unknown)
  131                   the vehicle's inhibited devices (set by 107 and by "inibidos" below)
  336 / 337 / 346       panic-test state / starts a panic test / which of the listed vehicles
                        are in one
  274                   icon colours
  rules of every line   list, list links, insert (answers the new id), delete, update,
                        associate (replaces the rule's links); an unknown rule is refused
  260                   accepted
  routes and embedded routes: see sim_rotas.py
  map picture and address search: see sim_mapa.py
  spoken route guide: see sim_rotograma.py
  polygon, circular and online areas: see sim_areas.py
  reference points and point groups: see sim_pontos.py
  point-group configuration and layouts, QZT family: see sim_grupos.py
  embedded actions and camera pictures: see sim_acoes.py
  KB70 macros, layouts and sequences: see sim_kb70.py
  reports and the report download: see sim_relatorios.py

Control command {"cmd": "comandos", ...} with any of:
  "limpar": true                  forget everything
  "login": "name"                 the login recorded with the rules inserted from now on
  "inibidos": {"veioid": [codes]} a vehicle's inhibited devices
  "regras": [[line, id, condition, action, login, zone], ...]  rules already on the server
  "vinculos": [[rule id, vehicle id], ...]
  "grupos": [[id, name, configuration], ...]
Lines are named "geral", "KRV410", "Dlx", "Motos", "Quirandela", "BramolixLight" and
"KorvanCaminhoneiro".
"""

import struct

import sim_acoes
import sim_areas
import sim_blocos
import sim_frases
import sim_grupos
import sim_gruposveiculos
import sim_justificativas
import sim_kb70
import sim_logins
import sim_mapa
import sim_motoristas
import sim_operador
import sim_pontos
import sim_relatorios
import sim_rotas
import sim_rotograma
import sim_tempodirecao

# The codes of each line's six operations (delete: the Dlx family deletes with code 18, and
# the codes of their own are accepted too).
LINHAS = {
    "geral": {"listar": 21, "vinculos": 22, "inserir": 17, "excluir": 18, "atualizar": 19,
              "associar": 20},
    "KRV410": {"listar": 151, "vinculos": 152, "inserir": 147, "excluir": 148, "atualizar": 149,
               "associar": 150},
    "Dlx": {"listar": 279, "vinculos": 280, "inserir": 275, "excluir": 276, "atualizar": 277,
            "associar": 278},
    "Motos": {"listar": 285, "vinculos": 286, "inserir": 281, "excluir": 282, "atualizar": 283,
              "associar": 284},
    "Quirandela": {"listar": 328, "vinculos": 329, "inserir": 324, "excluir": 325,
                   "atualizar": 326, "associar": 327},
    "BramolixLight": {"listar": 334, "vinculos": 335, "inserir": 330, "excluir": 331,
                      "atualizar": 332, "associar": 333},
    "KorvanCaminhoneiro": {"listar": 343, "vinculos": 344, "inserir": 339, "excluir": 340,
                           "atualizar": 341, "associar": 342},
}

# Commands whose parameter 0 is the vehicle they act on, with the name the pending-command
# list shows.
COMANDOS_VEICULO = {
    2: "Bloqueio", 3: "Desbloqueio", 9: "Atuador", 10: "Pausar GPRS", 11: "Texto livre",
    12: "Tempo de envio de posições", 72: "Tempo parado", 73: "Desativar tempo parado",
    74: "Velocidade máxima", 75: "Desativar velocidade máxima", 76: "Ativar análise de referência",
    77: "Desativar análise de referência", 107: "Inibição de sensor",
    109: "Intervalo de posições satelital", 114: "Inserir informação",
    154: "Tempo de envio de posições ignição desligada",
    155: "Tempo de envio de posições em pânico", 156: "Horímetro", 157: "Odômetro",
    158: "Bloqueio progressivo", 208: "Velocidade máxima QZT",
    209: "Tempo de velocidade máxima QZT", 211: "Velocidade mínima QZT",
    212: "Tempo de velocidade mínima QZT", 214: "Modo seguro de entradas",
    215: "Modo seguro de saídas", 223: "Resetar alarme", 224: "Desfazer alarme",
    225: "Senha de coação", 424: "Pausa automática",
}

# The commands that switch the vehicle's immobiliser, with the state it reports once the
# tracker has carried one out.
BLOQUEIOS = {2: 1, 158: 1, 3: 0}

# Accepted without a vehicle and without state.
ACEITOS = {449, 451, 260}

# A chunk is one parameter value: at most 65535 bytes.
PRIMEIRO_COMANDO_PENDENTE = (1 << 32) + 1
ZONA = "America/Sao_Paulo"


_numero = sim_blocos.numero
_texto = sim_blocos.texto
_valores = sim_blocos.valores
_array = sim_blocos.array
lista = sim_blocos.lista
aceitar = sim_blocos.aceitar
recusar = sim_blocos.recusar


class Comandos:
    def __init__(self):
        self.pontos = sim_pontos.Pontos()
        self.motoristas = sim_motoristas.Motoristas()
        # With a fleet, what carries out an immobiliser command on the vehicle
        # (veioid, state, done): its positions report the new state from then on.
        self.ao_bloquear = None
        self.regras_base = ([], [], [])
        self.veiculos_base = []
        self.limpar()
        self.tratadores = {71: self.pendentes, 70: self.cancelar, 125: self.tempo_exp,
                           126: self.definir_tempo_exp, 127: self.inserir_grupo,
                           128: self.excluir_grupo, 129: self.grupos_lista,
                           130: self.aplicar_grupo, 131: self.inibidos_lista,
                           336: self.estado_panico, 337: self.iniciar_panico,
                           346: self.lista_panico, 274: self.cores_icone}
        for linha, codigos in LINHAS.items():
            for operacao, codigo in codigos.items():
                self.tratadores[codigo] = self._operacao_regra(linha, operacao)
        for codigo in COMANDOS_VEICULO:
            self.tratadores.setdefault(codigo, self.comando_veiculo)
        for codigo in ACEITOS:
            self.tratadores[codigo] = lambda _c, _v: aceitar()

    def limpar(self):
        self.rotas = sim_rotas.Rotas()
        self.mapa = sim_mapa.Mapa()
        self.rotograma = sim_rotograma.Rotograma()
        self.areas = sim_areas.Areas()
        self.pontos.limpar()
        self.grupos_qzt = sim_grupos.GruposQzt()
        if self.regras_base[0]:
            self.grupos_qzt.layouts_demo()
        self.acoes = sim_acoes.Acoes()
        self.kb70 = sim_kb70.Kb70()
        self.logins = sim_logins.Logins()
        self.grupos_veiculos = sim_gruposveiculos.GruposVeiculos(self.veiculos_base)
        self.frases = sim_frases.Frases()
        self.relatorios = sim_relatorios.Relatorios(self.veiculos_base)
        self.motoristas.limpar()
        self.tempo_direcao = sim_tempodirecao.TempoDirecao(self.kb70)
        self.justificativas = sim_justificativas.Justificativas(self.veiculos_base)
        self.grupos = {}
        self.tempos = (60, 120, 1)
        self.comandos_pendentes = {}
        self.proximo_comando = PRIMEIRO_COMANDO_PENDENTE
        self.inibidos = {}
        self.panico = set()
        self.cores = {}
        # Set by the tests' control command; else the login of the session that asks.
        self.login = None
        self._limpar_regras()

    def _limpar_regras(self):
        self.regras = {}
        self.vinculos = {}
        self.proxima_regra = 1
        self._guardar_regras(*self.regras_base)

    def adotar_veiculos(self, veiculos):
        """The demo fleet's vehicles are those the vehicle groups hold and the drivers' marks
        name, kept across a clearing."""
        self.veiculos_base = list(veiculos)
        self.grupos_veiculos = sim_gruposveiculos.GruposVeiculos(self.veiculos_base)
        self.relatorios = sim_relatorios.Relatorios(self.veiculos_base)
        self.justificativas = sim_justificativas.Justificativas(self.veiculos_base)

    def adotar_regras(self, regras, vinculos, grupos):
        """The demo fleet's alert rules and command groups become the server's, kept across
        a clearing."""
        self.regras_base = (list(regras), list(vinculos), list(grupos))
        self._limpar_regras()
        # A demo fleet's server holds layouts of both group kinds as well.
        self.grupos_qzt = sim_grupos.GruposQzt()
        self.grupos_qzt.layouts_demo()

    def _guardar_regras(self, regras, vinculos, grupos=()):
        for ident, nome, configuracao in grupos:
            self.grupos[int(ident)] = (nome, configuracao)
        for linha, ident, condicao, acao, login, zona in regras:
            if linha not in LINHAS:
                raise ValueError("linha desconhecida: %s" % linha)
            self.regras[int(ident)] = {"linha": linha, "condicao": condicao, "acao": acao,
                                       "login": login, "zona": zona}
            self.proxima_regra = max(self.proxima_regra, int(ident) + 1)
        for eveoid, veioid in vinculos:
            self.vinculos.setdefault(int(eveoid), []).append(int(veioid))

    # --- control

    def controlar(self, comando):
        if comando.get("limpar"):
            self.limpar()
        if "login" in comando:
            self.login = comando["login"]
        for veioid, codigos in comando.get("inibidos", {}).items():
            self.inibidos[int(veioid)] = [int(c) for c in codigos]
        self._guardar_regras(comando.get("regras", []), comando.get("vinculos", []),
                             comando.get("grupos", []))

    def responder(self, pacote):
        """The answer to a request, or None when these families do not know its code."""
        tratador = self.tratadores.get(pacote["codigo"])
        if tratador is None:
            familias = (
                self.rotas, self.mapa, self.rotograma, self.areas, self.pontos,
                self.grupos_qzt, self.acoes, self.kb70,
                self.logins,
                self.grupos_veiculos,
                self.frases,
                self.relatorios,
                self.motoristas,
                self.tempo_direcao,
                self.justificativas,
            )
            for familia in familias:
                resposta = familia.responder(pacote)
                if resposta is not None:
                    return resposta
            return None
        return tratador(pacote["codigo"], _valores(pacote.get("parametros", [])))

    def _autor(self):
        return self.login or sim_operador.login()

    # --- vehicle commands and pending commands

    def _pendente(self, veioid, descricao, parametros):
        comando = {"id": self.proximo_comando, "logoid": 1, "login": self._autor(),
                   "descricao": descricao, "data": sim_acoes.texto_agora(),
                   "parametros": parametros}
        self.proximo_comando += 1
        self.comandos_pendentes.setdefault(veioid, []).append(comando)
        return comando

    def comando_veiculo(self, codigo, valores):
        veioid = _numero(valores.get(0))
        if veioid == 0:
            return recusar("Veículo inválido")
        if codigo == 107:
            self._inibir(veioid, _numero(valores.get(3)), _numero(valores.get(2)))
        extras = " ".join(valores[i].hex() for i in sorted(valores) if i > 0)
        comando = self._pendente(veioid, COMANDOS_VEICULO[codigo], extras)
        if codigo in BLOQUEIOS and self.ao_bloquear is not None:
            self.ao_bloquear(veioid, BLOQUEIOS[codigo], lambda: self._executado(veioid, comando))
        return aceitar()

    def _executado(self, veioid, comando):
        """A command the tracker carried out leaves the vehicle's pending list."""
        fila = self.comandos_pendentes.get(veioid, [])
        if comando in fila:
            fila.remove(comando)

    def _inibir(self, veioid, sensor, estado):
        lista_atual = self.inibidos.setdefault(veioid, [])
        if estado and sensor not in lista_atual:
            lista_atual.append(sensor)
        elif not estado and sensor in lista_atual:
            lista_atual.remove(sensor)

    def pendentes(self, _codigo, valores):
        veioid = _numero(valores.get(0))
        return lista([[["L", 0, c["id"]], ["U", 1, c["logoid"]], ["s", 2, c["login"]],
                       ["s", 3, c["descricao"]], ["s", 4, c["data"]],
                       ["s", 5, c["parametros"]]]
                      for c in self.comandos_pendentes.get(veioid, [])])

    def cancelar(self, _codigo, valores):
        comando = _numero(valores.get(0))
        veioid = _numero(valores.get(2))
        fila = self.comandos_pendentes.get(veioid, [])
        for pendente in fila:
            if pendente["id"] == comando:
                fila.remove(pendente)
                return aceitar()
        return recusar("Comando inexistente")

    def tempo_exp(self, _codigo, _valores):
        celular, satelite, popup = self.tempos
        return aceitar([["U", 0, celular], ["U", 1, satelite], ["u", 2, popup]])

    def definir_tempo_exp(self, _codigo, valores):
        self.tempos = (_numero(valores.get(0)), _numero(valores.get(1)), _numero(valores.get(2)))
        return aceitar()

    # --- command groups and inhibited devices

    def inserir_grupo(self, _codigo, valores):
        ident = _numero(valores.get(0))
        if ident == 0:
            ident = max(self.grupos, default=0) + 1
        self.grupos[ident] = (_texto(valores.get(1)), _texto(valores.get(2)))
        return aceitar([["U", 0, ident]])

    def excluir_grupo(self, _codigo, valores):
        if self.grupos.pop(_numero(valores.get(0)), None) is None:
            return recusar("Grupo inexistente")
        return aceitar()

    def grupos_lista(self, _codigo, _valores):
        return lista([[["U", 0, ident], ["s", 1, nome], ["s", 2, configuracao]]
                      for ident, (nome, configuracao) in sorted(self.grupos.items())])

    def aplicar_grupo(self, _codigo, valores):
        veioid = _numero(valores.get(0))
        grupo = self.grupos.get(_numero(valores.get(1)))
        if veioid == 0:
            return recusar("Veículo inválido")
        if grupo is None:
            return recusar("Grupo inexistente")
        self._pendente(veioid, "Grupo de comandos " + grupo[0], "")
        return aceitar()

    def inibidos_lista(self, _codigo, valores):
        veioid = _numero(valores.get(0))
        return lista([[["U", 0, c]] for c in self.inibidos.get(veioid, [])])

    # --- panic tests and icon colours

    def iniciar_panico(self, _codigo, valores):
        veioid = _numero(valores.get(0))
        if veioid == 0:
            return recusar("Veículo inválido")
        self.panico.add(veioid)
        return aceitar([["U", 0, veioid]])

    def estado_panico(self, _codigo, valores):
        veioid = _numero(valores.get(0))
        return aceitar([["U", 0, veioid], ["u", 1, 1 if veioid in self.panico else 0]])

    def lista_panico(self, _codigo, valores):
        veiculos = [_numero(e.get(0)) for e in _array(valores.get(1, b""))]
        return lista([[["U", 0, v], ["u", 1, 1 if v in self.panico else 0]] for v in veiculos])

    def cores_icone(self, _codigo, valores):
        cor = _numero(valores.get(0))
        for elemento in _array(valores.get(1, b"")):
            self.cores[_numero(elemento.get(0))] = cor
        return aceitar()

    # --- alert rules

    def _operacao_regra(self, linha, operacao):
        return lambda codigo, valores: getattr(self, "regra_" + operacao)(linha, valores)

    def _regras_da_linha(self, linha):
        return sorted(i for i, r in self.regras.items() if r["linha"] == linha)

    def regra_listar(self, linha, _valores):
        return lista([[["U", 0, i], ["s", 1, self.regras[i]["condicao"]],
                       ["s", 2, self.regras[i]["acao"]], ["s", 3, self.regras[i]["login"]],
                       ["s", 4, self.regras[i]["zona"]]]
                      for i in self._regras_da_linha(linha)])

    def regra_vinculos(self, linha, _valores):
        return lista([[["U", 0, i], ["U", 1, v]]
                      for i in self._regras_da_linha(linha) for v in self.vinculos.get(i, [])])

    def regra_inserir(self, linha, valores):
        ident = self.proxima_regra
        self.proxima_regra += 1
        self.regras[ident] = {"linha": linha, "condicao": _texto(valores.get(0)),
                              "acao": _texto(valores.get(1)), "login": self._autor(),
                              "zona": ZONA}
        return aceitar([["U", 0, ident]])

    def regra_excluir(self, _linha, valores):
        # Every line deletes through the generic code, so the rule's own line is not checked.
        ident = _numero(valores.get(0))
        if self.regras.pop(ident, None) is None:
            return recusar("Alerta inexistente")
        self.vinculos.pop(ident, None)
        return aceitar()

    def regra_atualizar(self, linha, valores):
        regra = self.regras.get(_numero(valores.get(0)))
        if regra is None or regra["linha"] != linha:
            return recusar("Alerta inexistente")
        regra["condicao"] = _texto(valores.get(1))
        regra["acao"] = _texto(valores.get(2))
        return aceitar()

    def regra_associar(self, linha, valores):
        ident = _numero(valores.get(0))
        regra = self.regras.get(ident)
        if regra is None or regra["linha"] != linha:
            return recusar("Alerta inexistente")
        self.vinculos[ident] = [_numero(e.get(0)) for e in _array(valores.get(1, b""))]
        return aceitar()
