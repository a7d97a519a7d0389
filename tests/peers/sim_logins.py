"""The simulated server's family of operator logins, notes, special permission and
IP-restriction profiles.

The server keeps, per run, the logins of the customer (ids from 1; login 1, "demo", is the
operator of the session), the vehicles each login may see, the notes written about each
vehicle and the IP-restriction profiles with their addresses and logins:

  57          writes a note about a vehicle, signed by the operator; vehicle 0 refused
  58          a vehicle's latest notes, newest first: text, date, login
  59          inserts a login and answers its id; a login already taken is refused
  60          changes the operator's password: the current one must match and the new one
              have 5 characters or more
  61 / 66     deletes a login (and its vehicle links) / updates its name, e-mail, password
              and masks, never the login itself; an unknown login is refused
  62          every login: id, login, name, e-mail, password, view, command, special masks
  67 / 68     replaces the vehicles a login may see / lists them; an unknown login is refused
  259         keeps the operator's special mask
  371         every login with the profile's id when it is bound to the profile, else 0
  372 / 373   the profiles (id, name) / a profile's addresses (number, address)
  374         saves a profile (id 0: a new one) with its addresses; a name is required
  375 / 376   binds the listed logins to a profile (unbinding the others) / removes a profile
              and unbinds its logins; an unknown profile is refused
"""

import sim_blocos
import sim_frota

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_array = sim_blocos.array
_aceitar = sim_blocos.aceitar
_recusar = sim_blocos.recusar

OPERADOR = 1
# Bits of the masks that the demo logins hold, far apart so that each word of 32 is used.
TODAS = 0xFFFFFFFFFFFFFFFF
VISUALIZACAO = 0x00000001003FFFFF
COMANDOS = 0x000000000000FFFF
MIN_SENHA = 5
POR_CHUNK = 2


class Logins:
    def __init__(self):
        self.logins = {
            1: ["demo", "Operador de Demonstração", "demo@rutaplena.com.br", "demo",
                TODAS, TODAS, 0xF],
            2: ["maria.souza", "Maria Souza", "maria.souza@transportes.com.br", "m4r14!",
                VISUALIZACAO, COMANDOS, 0],
            3: ["joao.pereira", "João Pereira", "joao@transportes.com.br", "j0a0p",
                VISUALIZACAO, 0x4, 0],
        }
        self.novo_login = sim_blocos.Numerador(4)
        self.veiculos = {2: [1, 2, 3], 3: [4, 5]}
        self.notas = {1: [("Pneu dianteiro trocado", "2026-03-02 08:15:00", "maria.souza"),
                          ("Revisão dos 50.000 km feita", "2026-03-10 17:40:00", "demo")]}
        self.perfis = {1: ["Matriz", ["200.150.10.1", "200.150.10.2"]],
                       2: ["Filial Campinas", ["187.45.3.100"]]}
        self.novo_perfil = sim_blocos.Numerador(3)
        self.perfil_do_login = {2: 1}
        self.tratadores = {57: self.inserir_nota, 58: self.listar_notas,
                           59: self.inserir_login, 60: self.alterar_senha,
                           61: self.excluir_login, 62: self.listar_logins,
                           66: self.atualizar_login, 67: self.associar_veiculos,
                           68: self.listar_veiculos, 259: self.permissao_especial,
                           371: self.logins_restricao, 372: self.listar_perfis,
                           373: self.listar_ips, 374: self.salvar_perfil,
                           375: self.vincular_logins, 376: self.remover_perfil}

    def responder(self, pacote):
        """The answer to a request of this family, or None when the code is not its own."""
        return sim_blocos.responder(self.tratadores, pacote)

    # --- notes

    def inserir_nota(self, valores, _cauda):
        veioid = _numero(valores.get(0))
        if veioid == 0:
            return _recusar("Veículo inválido")
        quando = sim_frota.texto_servidor(sim_frota.agora_servidor())
        self.notas.setdefault(veioid, []).append(
            (_texto(valores.get(1)), quando, self.logins[OPERADOR][0]))
        return _aceitar()

    def listar_notas(self, valores, _cauda):
        veioid, quantas = _numero(valores.get(0)), _numero(valores.get(1))
        ultimas = list(reversed(self.notas.get(veioid, [])))[:quantas]
        return sim_blocos.lista([[["s", 0, nota], ["s", 1, data], ["s", 2, login]]
                                 for nota, data, login in ultimas], POR_CHUNK)

    # --- logins

    def inserir_login(self, valores, _cauda):
        login = _texto(valores.get(0))
        if not login or any(linha[0] == login for linha in self.logins.values()):
            return _recusar("Login já cadastrado.")
        logoid = self.novo_login()
        self.logins[logoid] = [login] + [_texto(valores.get(i)) for i in (1, 2, 3)] + [
            _numero(valores.get(i)) for i in (4, 5, 6)]
        return _aceitar([["U", 0, logoid]])

    def alterar_senha(self, valores, _cauda):
        operador = self.logins[OPERADOR]
        if _texto(valores.get(0)) != operador[3]:
            return _recusar("Senha atual não confere.")
        nova = _texto(valores.get(1))
        if len(nova) < MIN_SENHA:
            return _recusar("A nova senha deve ter no mínimo 5 caracteres.")
        operador[3] = nova
        return _aceitar()

    def excluir_login(self, valores, _cauda):
        logoid = _numero(valores.get(0))
        if logoid not in self.logins or logoid == OPERADOR:
            return _recusar("Login inexistente.")
        del self.logins[logoid]
        self.veiculos.pop(logoid, None)
        self.perfil_do_login.pop(logoid, None)
        return _aceitar()

    def listar_logins(self, _valores, _cauda):
        return sim_blocos.lista([[["U", 0, logoid], ["s", 1, login], ["s", 2, nome],
                                  ["s", 3, email], ["s", 4, senha], ["L", 5, visualizacao],
                                  ["L", 6, comando], ["L", 7, especial]]
                                 for logoid, (login, nome, email, senha, visualizacao, comando,
                                              especial) in sorted(self.logins.items())],
                                POR_CHUNK)

    def atualizar_login(self, valores, _cauda):
        logoid = _numero(valores.get(0))
        if logoid not in self.logins:
            return _recusar("Login inexistente.")
        login = self.logins[logoid][0]
        self.logins[logoid] = [login] + [_texto(valores.get(i)) for i in (1, 2, 3)] + [
            _numero(valores.get(i)) for i in (4, 5, 6)]
        return _aceitar()

    def associar_veiculos(self, valores, _cauda):
        logoid = _numero(valores.get(0))
        if logoid not in self.logins:
            return _recusar("Login inexistente.")
        self.veiculos[logoid] = [_numero(e.get(0)) for e in _array(valores.get(1, b""))]
        return _aceitar()

    def listar_veiculos(self, valores, _cauda):
        logoid = _numero(valores.get(0))
        if logoid not in self.logins:
            return _recusar("Login inexistente.")
        return sim_blocos.lista([[["U", 0, veioid]] for veioid in self.veiculos.get(logoid, [])],
                                POR_CHUNK)

    def permissao_especial(self, valores, _cauda):
        self.logins[OPERADOR][6] = _numero(valores.get(0))
        return _aceitar()

    # --- IP-restriction profiles

    def logins_restricao(self, valores, _cauda):
        peroid = _numero(valores.get(0))
        return sim_blocos.lista(
            [[["U", 0, logoid], ["s", 1, linha[0]], ["s", 2, linha[1]],
              ["U", 3, peroid if self.perfil_do_login.get(logoid) == peroid else 0]]
             for logoid, linha in sorted(self.logins.items())], POR_CHUNK)

    def listar_perfis(self, _valores, _cauda):
        return sim_blocos.lista([[["U", 0, peroid], ["s", 1, nome]]
                                 for peroid, (nome, _ips) in sorted(self.perfis.items())],
                                POR_CHUNK)

    def listar_ips(self, valores, _cauda):
        ips = self.perfis.get(_numero(valores.get(0)), ["", []])[1]
        return sim_blocos.lista([[["U", 0, i + 1], ["s", 1, ip]] for i, ip in enumerate(ips)],
                                POR_CHUNK)

    def salvar_perfil(self, valores, _cauda):
        peroid, nome = _numero(valores.get(0)), _texto(valores.get(1))
        if not nome:
            return _recusar("Informe o nome do perfil.")
        if peroid and peroid not in self.perfis:
            return _recusar("Perfil inexistente.")
        ips = [_texto(e.get(0)) for e in _array(valores.get(2, b""))]
        self.perfis[self.novo_perfil(peroid)] = [nome, ips]
        return _aceitar()

    def vincular_logins(self, valores, _cauda):
        peroid = _numero(valores.get(0))
        if peroid not in self.perfis:
            return _recusar("Perfil inexistente.")
        for logoid in [l for l, p in self.perfil_do_login.items() if p == peroid]:
            del self.perfil_do_login[logoid]
        for elemento in _array(valores.get(1, b"")):
            logoid = _numero(elemento.get(0))
            if logoid in self.logins:
                self.perfil_do_login[logoid] = peroid
        return _aceitar()

    def remover_perfil(self, valores, _cauda):
        peroid = _numero(valores.get(0))
        if self.perfis.pop(peroid, None) is None:
            return _recusar("Perfil inexistente.")
        for logoid in [l for l, p in self.perfil_do_login.items() if p == peroid]:
            del self.perfil_do_login[logoid]
        return _aceitar()
