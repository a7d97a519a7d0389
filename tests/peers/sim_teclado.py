"""The simulated server's side of the KB60 and PWX7 keyboard layouts, the terminal messages
and the passwords the server decodes or computes.

The server keeps, per run, the KB60 and PWX7 layouts (new ids from 100), the layout each
vehicle carries, the time zones set, and the KB60 canned messages:

  52 / 53 / 54 / 55   saves a KB60 layout (id 0: a new one) and answers its id / deletes /
                      lists (id, name) / details: the name and a raw run of its 35 texts
  56 / 64             sends a layout to a vehicle / the vehicle's layout (id, name), only the
                      id 0 when it has none
  78                  the vehicle's terminal messages of the period asked, newest first, at
                      most the quantity asked
  79                  the KB60 canned messages as a raw run of texts
  352 .. 356          saves a PWX7 layout and answers its id / lists (id, name, login) / its
                      key table ("layout key macro text" lines ended by CR LF) / deletes /
                      the vehicles that carry it
  357 / 358 / 359     sends a PWX7 layout to a vehicle / removes it / sets the time zone
  361                 the vehicle's PWX7 layout: the name, then "key macro text" lines; an
                      empty block when it has none
  146 200 201 360     the offline counter-password, the KRV410 counter-password and decoding,
  369 370 431 432     the PWX7 decoding, the TRAKON and HZL745 decoding and counter-passwords:
                      derived from the password, always the same for the same input
A request for vehicle 0, for a layout the server does not know or with a password of the
wrong form is refused.
"""

import datetime
import hashlib

import sim_acoes
import sim_blocos

PRIMEIRO_LAYOUT = 100
MENSAGENS_KB60 = ["Iniciando viagem", "Parada para refeição", "Chegada ao cliente",
                  "Descarga concluída", "Pneu furado", "Trânsito intenso", "Retornando à base",
                  "Aguardando liberação", "Problema mecânico", "Abastecendo"]
ORIGENS = ["Teclado", "Central"]
INTERVALO_MENSAGENS = datetime.timedelta(minutes=7)
# The position the decoded passwords report, near the fleet's.
LATITUDE, LONGITUDE = -23.5505, -46.6333

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_aceitar = sim_blocos.aceitar
_recusar = sim_blocos.recusar


def _assinado(bytes_valor):
    return int.from_bytes(bytes_valor or b"", "little", signed=True)


def _digitos(semente, quantidade):
    """Decimal digits derived from a text, always the same for the same text."""
    resumo = hashlib.sha256(semente.encode("latin-1", errors="replace")).hexdigest()
    return str(int(resumo, 16))[:quantidade]


def _layout_kb60(nome):
    return [nome] + ["%s %02d" % (grupo, i + 1)
                     for grupo, quantidade in (("Mensagem", 15), ("Defeito", 15),
                                               ("Texto", 5))
                     for i in range(quantidade)]


class Teclado:
    def __init__(self):
        self.limpar()
        self.tratadores = {
            52: self.salvar_kb60, 53: self.excluir_kb60, 54: self.listar_kb60,
            55: self.detalhar_kb60, 56: self.embarcar_kb60, 64: self.atual_kb60,
            78: self.relatorio_mensagens, 79: self.mensagens_kb60,
            352: self.salvar_pwx7, 353: self.listar_pwx7, 354: self.detalhar_pwx7,
            355: self.excluir_pwx7, 356: self.veiculos_pwx7, 357: self.embarcar_pwx7,
            358: self.desembarcar_pwx7, 359: self.fuso_pwx7, 361: self.atual_pwx7,
            146: self.senha_offline, 200: self.contra_senha_krv410,
            201: self.decodificar_krv410, 360: self.decodificar_pwx7,
            369: self.decodificar_terminal, 431: self.decodificar_terminal,
            370: self.contra_senha_terminal, 432: self.contra_senha_terminal}

    def limpar(self):
        self.kb60 = {1: _layout_kb60("Padrão"), 2: _layout_kb60("Frota pesada")}
        self.pwx7 = {1: ["Entregas", "operador", [(1, 10, "Iniciar^viagem"),
                                                  (2, 20, "Parada"),
                                                  (3, 30, "Fim^de^viagem")]]}
        self._novo_id = sim_blocos.Numerador(PRIMEIRO_LAYOUT)
        self.kb60_veiculo = {}
        self.pwx7_veiculo = {}
        self.fusos = {}
        self.mensagens = list(MENSAGENS_KB60)

    def responder(self, pacote):
        tratador = self.tratadores.get(pacote["codigo"])
        if tratador is None:
            return None
        return tratador(pacote["codigo"], sim_blocos.valores(pacote.get("parametros", [])))

    # --- KB60

    def salvar_kb60(self, _codigo, v):
        ident = self._novo_id(_numero(v.get(0)))
        self.kb60[ident] = [_texto(v.get(i)) for i in range(1, 37)]
        return _aceitar([["U", 0, ident]])

    def excluir_kb60(self, _codigo, v):
        if self.kb60.pop(_numero(v.get(0)), None) is None:
            return _recusar("Layout inexistente")
        return _aceitar()

    def listar_kb60(self, _codigo, _v):
        return sim_blocos.lista([[["U", 0, ident], ["s", 1, layout[0]]]
                                 for ident, layout in sorted(self.kb60.items())])

    def detalhar_kb60(self, _codigo, v):
        layout = self.kb60.get(_numero(v.get(0)))
        if layout is None:
            return _recusar("Layout inexistente")
        return sim_blocos.textos_brutos(layout[1:], [["s", 0, layout[0]]])

    def embarcar_kb60(self, _codigo, v):
        veioid, ident = _numero(v.get(0)), _numero(v.get(1))
        if veioid == 0 or ident not in self.kb60:
            return _recusar("Veículo ou layout inválido")
        self.kb60_veiculo[veioid] = ident
        return _aceitar()

    def atual_kb60(self, _codigo, v):
        ident = self.kb60_veiculo.get(_numero(v.get(0)))
        if ident not in self.kb60:
            return _aceitar([["U", 0, 0]])
        return _aceitar([["U", 0, ident], ["s", 1, self.kb60[ident][0]]])

    def relatorio_mensagens(self, _codigo, v):
        """The messages of the period asked, newest first, a few minutes apart back from its
        end or from now, at most the quantity asked."""
        veioid, quantidade = _numero(v.get(0)), _numero(v.get(1))
        if veioid == 0:
            return _recusar("Veículo inválido")
        inicio, fim = sim_blocos.periodo_pedido(
            _texto(v.get(2)), _texto(v.get(3)),
            sim_acoes.agora_servidor().replace(tzinfo=None, second=0, microsecond=0))
        elementos = []
        for i in range(min(quantidade, 3 * len(self.mensagens))):
            enviada = fim - INTERVALO_MENSAGENS * (i + 1)
            if enviada < inicio:
                break
            elementos.append([["s", 0, enviada.strftime(sim_acoes.FORMATO_DATA)],
                              ["s", 1, self.mensagens[(veioid + i) % len(self.mensagens)]],
                              ["s", 2, ORIGENS[i % len(ORIGENS)]]])
        return sim_blocos.lista(elementos)

    def mensagens_kb60(self, _codigo, _v):
        return sim_blocos.textos_brutos(self.mensagens)

    # --- PWX7

    @staticmethod
    def _teclas(tabela):
        teclas = []
        for linha in tabela.split("\r\n"):
            campos = linha.split(" ")
            if len(campos) >= 3:
                teclas.append((int(campos[0]), int(campos[1]), campos[2]))
        return teclas

    def salvar_pwx7(self, _codigo, v):
        try:
            teclas = self._teclas(_texto(v.get(2)))
        except ValueError:
            return _recusar("Tabela de teclas inválida")
        ident = self._novo_id(_numero(v.get(0)))
        self.pwx7[ident] = [_texto(v.get(1)), "operador", teclas]
        return _aceitar([["U", 0, ident]])

    def listar_pwx7(self, _codigo, _v):
        return sim_blocos.lista([[["U", 0, ident], ["s", 1, nome], ["s", 2, login]]
                                 for ident, (nome, login, _t) in sorted(self.pwx7.items())])

    def detalhar_pwx7(self, _codigo, v):
        ident = _numero(v.get(0))
        if ident not in self.pwx7:
            return _recusar("Layout inexistente")
        tabela = "".join("%d %d %d %s\r\n" % (ident, tecla, macro, texto)
                         for tecla, macro, texto in self.pwx7[ident][2])
        return _aceitar([["s", 0, tabela]])

    def excluir_pwx7(self, _codigo, v):
        ident = _numero(v.get(0))
        if self.pwx7.pop(ident, None) is None:
            return _recusar("Layout inexistente")
        self.pwx7_veiculo = {k: i for k, i in self.pwx7_veiculo.items() if i != ident}
        return _aceitar([["U", 0, ident]])

    def veiculos_pwx7(self, _codigo, v):
        ident = _numero(v.get(0))
        return sim_blocos.lista([[["U", 0, veioid], ["s", 1, "Veículo %d" % veioid]]
                                 for veioid, i in sorted(self.pwx7_veiculo.items())
                                 if i == ident])

    def embarcar_pwx7(self, _codigo, v):
        veioid, ident = _numero(v.get(0)), _numero(v.get(1))
        if veioid == 0 or ident not in self.pwx7:
            return _recusar("Veículo ou layout inválido")
        self.pwx7_veiculo[veioid] = ident
        return _aceitar()

    def desembarcar_pwx7(self, _codigo, v):
        veioid = _numero(v.get(0))
        if veioid == 0:
            return _recusar("Veículo inválido")
        self.pwx7_veiculo.pop(veioid, None)
        return _aceitar()

    def fuso_pwx7(self, _codigo, v):
        veioid, fuso = _numero(v.get(0)), _assinado(v.get(1))
        if veioid == 0 or not -12 <= fuso <= 12:
            return _recusar("Fuso horário inválido")
        self.fusos[veioid] = fuso
        return _aceitar()

    def atual_pwx7(self, _codigo, v):
        ident = self.pwx7_veiculo.get(_numero(v.get(0)))
        if ident not in self.pwx7:
            return _aceitar()
        nome, _login, teclas = self.pwx7[ident]
        texto = nome.replace(" ", "^") + "".join("\r\n%d %d %s" % t for t in teclas)
        return _aceitar([["s", 0, texto]])

    # --- passwords

    @staticmethod
    def _veiculo_e_senha(v):
        return _numero(v.get(0)), _texto(v.get(1))

    def senha_offline(self, _codigo, v):
        veioid, numero = self._veiculo_e_senha(v)
        if veioid == 0 or not numero.isdigit() or not 1 <= int(numero) <= 255:
            return _recusar("Senha inválida")
        return _aceitar([["s", 0, _digitos("%d/%s" % (veioid, numero), 6)]])

    @staticmethod
    def _senha_krv410_valida(senha):
        partes = senha.split("-")
        return len(senha) == 17 and len(partes) == 3 and all(len(p) == 5 for p in partes)

    def contra_senha_krv410(self, _codigo, v):
        veioid, senha = _numero(v.get(0)), _texto(v.get(4))
        if veioid == 0 or not self._senha_krv410_valida(senha):
            return _recusar("Senha inválida")
        opcoes = "".join(str(_numero(v.get(i))) for i in (1, 2, 3))
        d = _digitos("%d/%s/%s" % (veioid, senha, opcoes), 15)
        return _aceitar([["s", 0, "%s-%s-%s" % (d[0:5], d[5:10], d[10:15])]])

    def decodificar_krv410(self, _codigo, v):
        veioid, senha = self._veiculo_e_senha(v)
        if veioid == 0 or not self._senha_krv410_valida(senha):
            return _recusar("Senha inválida")
        d = _digitos(senha, 8)
        return _aceitar([["d", 0, LATITUDE], ["d", 1, LONGITUDE],
                         ["u", 2, 1 + int(d[0:2]) % 28],
                         ["s", 3, "%02d:%02d" % (int(d[2:4]) % 24, int(d[4:6]) % 60)],
                         ["u", 4, ord("E") if int(d[6]) % 2 else ord("S")],
                         ["u", 5, 57], ["u", 6, int(d[7]) % 2]])

    def decodificar_pwx7(self, _codigo, v):
        veioid, senha = self._veiculo_e_senha(v)
        # The vehicle window sends what the operator typed on the PWX7 keyboard in the
        # keyboard's own form, three groups of five with dashes.
        if veioid == 0 or not (senha.isdigit() or self._senha_krv410_valida(senha)):
            return _recusar("Senha inválida")
        d = _digitos(senha, 12)
        return _aceitar([["s", 0, d[6:12]], ["u", 1, 1 + int(d[0:2]) % 28],
                         ["s", 2, "%02d:%02d" % (int(d[2:4]) % 24, int(d[4:6]) % 60)],
                         ["d", 3, LATITUDE], ["d", 4, LONGITUDE], ["u", 5, int(d[0]) % 8]])

    def decodificar_terminal(self, _codigo, v):
        veioid, senha = self._veiculo_e_senha(v)
        if veioid == 0 or not senha:
            return _recusar("Senha inválida")
        d = _digitos(senha, 19)
        # Devices of the actuator catalogue on some inputs and outputs; a negative code is
        # not marked.
        estados = [0] * 13
        for k, codigo in ((0, 57), (2, 58), (8, 234), (9, 60)):
            estados[k] = codigo if int(d[6 + k]) % 2 else -codigo
        return _aceitar([["u", 0, 1 + int(d[0:2]) % 28],
                         ["s", 1, "%02d%02d" % (int(d[2:4]) % 24, int(d[4:6]) % 60)],
                         ["d", 2, LATITUDE], ["d", 3, LONGITUDE], ["u", 4, int(d[18]) % 2]]
                        + [["i", 5 + k, estados[k]] for k in range(13)])

    def contra_senha_terminal(self, _codigo, v):
        veioid, senha = self._veiculo_e_senha(v)
        if veioid == 0 or not senha:
            return _recusar("Senha inválida")
        estados = ",".join(str(_assinado(v.get(i))) for i in range(3, 16))
        return _aceitar([["s", 0, _digitos("%d/%s/%d/%s" % (veioid, senha, _numero(v.get(2)),
                                                              estados), 8)]])
