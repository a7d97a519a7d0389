"""The simulated server's family of justifications, time clock and absences.

The server keeps, per run, the driving-time justifications, the marks entered or changed by
hand and the drivers' absences. The terminal marks of a driver are made up from the driver's
id and the day, always the same ones: a working day of four marks.

  425         the driving-time justifications: id, text in UTF-8 (the one list of the family
              that is not Latin-1); in chunks of at most 3
  426         inserts (id 0, new ids from 100) or renames a justification: accepted; an empty
              text or an unknown id refused
  427         deletes a justification: accepted; an unknown id refused
  428         a driver's marks of a period: origin, mark id, type text, type id, date and
              time, vehicle, justification, plate; in chunks of at most 50
  429         inserts a mark by hand (both keys 0: origin 2, new ids from 1) or changes one
              (terminal marks keep their keys): accepted; without a known justification or
              type, with a bad date, or for an unknown mark refused
  430         removes a mark entered by hand: accepted; a terminal mark or an unknown one
              refused
  433         the absence justifications: id, text; in chunks of at most 3
  434         inserts (1), changes (2) or deletes (3) an absence: accepted; an unknown
              operation, absence or justification, driver 0 or a period that ends before it
              starts refused
  435         a driver's absences that touch a period: id, justification text, first and last
              day ("yyyy-MM-dd")
"""

import datetime

import sim_acoes
import sim_blocos

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_aceitar = sim_blocos.aceitar
_recusar = sim_blocos.recusar

ORIGEM_TERMINAL = 1
ORIGEM_MANUAL = 2
MARCAS_POR_CHUNK = 50
JUSTIFICATIVAS_POR_CHUNK = 3
# A period longer than this is answered with its first days only, as the server limits it.
MAX_DIAS_MARCAS = 400

JUSTIFICATIVAS = {1: "Trânsito intenso", 2: "Manutenção do veículo",
                  3: "Esquecimento do motorista", 4: "Falha no teclado do terminal"}
JUSTIFICATIVAS_AUSENCIA = {1: "Férias", 2: "Atestado médico", 3: "Folga",
                           4: "Licença-paternidade", 5: "Falta injustificada"}
TIPOS = {4: "Início de direção", 5: "Parada", 6: "Refeição", 7: "Fim de jornada",
         9: "Espera"}
# The terminal marks of a working day: (hour, minute, type).
DIA_DE_TRABALHO = [(7, 0, 4), (11, 30, 6), (12, 30, 4), (17, 0, 7)]

FORMATO_DATA_HORA = "%Y-%m-%d %H:%M:%S"
FORMATO_DIA = "%Y-%m-%d"


def _data_hora(bytes_valor):
    try:
        return datetime.datetime.strptime(_texto(bytes_valor), FORMATO_DATA_HORA)
    except ValueError:
        return None


def _utf8(texto):
    return texto.encode("utf-8").hex()


def _placa_propria(veiculo):
    letras = "".join(chr(ord("A") + (veiculo // 26 ** i) % 26) for i in range(3))
    return "%s%d%s%02d" % (letras, veiculo % 10, chr(ord("A") + veiculo % 26), veiculo % 100)


def _id_terminal(motorista, dia, indice):
    """A terminal mark's id, the same for the same driver, day and place in the day."""
    return ((motorista % 1000) * 100000 + dia.toordinal() % 100000) * 10 + indice


class Justificativas:
    def __init__(self, frota=None):
        """With a demo fleet's vehicles the marks name those; without one, vehicles of their
        own."""
        self.placas = {v["veioid"]: v["veiplaca"] for v in frota or []}
        self.veiculos_terminal = sorted(self.placas)
        self.justificativas = dict(JUSTIFICATIVAS)
        self.nova_justificativa = sim_blocos.Numerador(100)
        self.manuais = {}
        self.nova_marca = sim_blocos.Numerador(1)
        self.ajustadas = {}
        self.ausencias = {}
        self.nova_ausencia = sim_blocos.Numerador(1)
        self.tratadores = {425: self.listar, 426: self.gravar, 427: self.apagar,
                           428: self.marcas, 429: self.gravar_marca, 430: self.remover_marca,
                           433: self.listar_ausencia, 434: self.gravar_ausencia,
                           435: self.listar_ausencias}

    def responder(self, pacote):
        return sim_blocos.responder(self.tratadores, pacote)

    # --- justifications

    def listar(self, _valores, _cauda):
        return sim_blocos.lista([[["U", 0, ident], ["x", 1, _utf8(texto)]]
                                 for ident, texto in sorted(self.justificativas.items())],
                                por_chunk=JUSTIFICATIVAS_POR_CHUNK)

    def gravar(self, valores, _cauda):
        ident, texto = _numero(valores.get(0)), _texto(valores.get(1)).strip()
        if not texto:
            return _recusar("Nome da justificativa inválido")
        if ident and ident not in self.justificativas:
            return _recusar("Justificativa inexistente")
        self.justificativas[self.nova_justificativa(ident)] = texto
        return _aceitar()

    def apagar(self, valores, _cauda):
        if self.justificativas.pop(_numero(valores.get(0)), None) is None:
            return _recusar("Justificativa inexistente")
        return _aceitar()

    # --- time-clock marks

    def _veiculo_do_motorista(self, motorista):
        if self.veiculos_terminal:
            return self.veiculos_terminal[motorista % len(self.veiculos_terminal)]
        return 1000 + motorista % 20

    def _placa(self, veiculo):
        return self.placas.get(veiculo) or _placa_propria(veiculo)

    def _terminais(self, motorista, inicio, fim):
        """The marks the driver's terminal sent in the period: none yet after now."""
        marcas = []
        fim = min(fim, sim_acoes.agora_servidor().replace(tzinfo=None))
        dia = inicio.date()
        for _ in range(MAX_DIAS_MARCAS):
            if dia > fim.date():
                break
            for indice, (hora, minuto, tipo) in enumerate(DIA_DE_TRABALHO):
                if datetime.datetime.combine(dia, datetime.time(hora, minuto)) > fim:
                    break
                chave = (ORIGEM_TERMINAL, _id_terminal(motorista, dia, indice))
                marca = self.ajustadas.get(chave) or {
                    "motorista": motorista,
                    "data": datetime.datetime.combine(dia, datetime.time(hora, minuto)),
                    "veiculo": self._veiculo_do_motorista(motorista), "tipo": tipo,
                    "justificativa": 0}
                marcas.append((chave, marca))
            dia += datetime.timedelta(days=1)
        return marcas

    def marcas(self, valores, _cauda):
        motorista = _numero(valores.get(0))
        inicio, fim = _data_hora(valores.get(1)), _data_hora(valores.get(2))
        if inicio is None or fim is None:
            return _recusar("Período inválido")
        manuais = [((ORIGEM_MANUAL, ident), marca) for ident, marca in self.manuais.items()
                   if marca["motorista"] == motorista]
        encontradas = sorted(
            ((chave, marca) for chave, marca in self._terminais(motorista, inicio, fim) + manuais
             if inicio <= marca["data"] <= fim),
            key=lambda par: (par[1]["data"], par[1]["tipo"]))
        return sim_blocos.lista(
            [[["U", 0, origem], ["U", 1, ident], ["s", 2, TIPOS[marca["tipo"]]],
              ["U", 3, marca["tipo"]], ["s", 4, marca["data"].strftime(FORMATO_DATA_HORA)],
              ["U", 5, marca["veiculo"]], ["U", 6, marca["justificativa"]],
              ["s", 7, self._placa(marca["veiculo"])]]
             for (origem, ident), marca in encontradas],
            por_chunk=MARCAS_POR_CHUNK)

    def gravar_marca(self, valores, _cauda):
        origem, ident = _numero(valores.get(0)), _numero(valores.get(1))
        marca = {"data": _data_hora(valores.get(2)), "motorista": _numero(valores.get(3)),
                 "veiculo": _numero(valores.get(4)), "tipo": _numero(valores.get(5)),
                 "justificativa": _numero(valores.get(6))}
        if marca["data"] is None:
            return _recusar("Data inválida")
        if marca["tipo"] not in TIPOS:
            return _recusar("Tipo de evento inválido")
        if marca["justificativa"] not in self.justificativas:
            return _recusar("Justificativa obrigatória")
        if origem == 0 and ident == 0:
            self.manuais[self.nova_marca()] = marca
        elif origem == ORIGEM_MANUAL and ident in self.manuais:
            self.manuais[ident] = marca
        elif origem == ORIGEM_TERMINAL and ident:
            self.ajustadas[(origem, ident)] = marca
        else:
            return _recusar("Marcação inexistente")
        return _aceitar()

    def remover_marca(self, valores, _cauda):
        origem, ident = _numero(valores.get(0)), _numero(valores.get(1))
        if origem != ORIGEM_MANUAL:
            return _recusar("Somente marcações manuais podem ser removidas")
        if self.manuais.pop(ident, None) is None:
            return _recusar("Marcação inexistente")
        return _aceitar()

    # --- absences

    def listar_ausencia(self, _valores, _cauda):
        return sim_blocos.lista([[["U", 0, ident], ["s", 1, texto]]
                                 for ident, texto in sorted(JUSTIFICATIVAS_AUSENCIA.items())],
                                por_chunk=JUSTIFICATIVAS_POR_CHUNK)

    def gravar_ausencia(self, valores, _cauda):
        ident, motorista = _numero(valores.get(0)), _numero(valores.get(1))
        justificativa, operacao = _numero(valores.get(2)), _numero(valores.get(5))
        inicio, fim = _data_hora(valores.get(3)), _data_hora(valores.get(4))
        if operacao not in (1, 2, 3):
            return _recusar("Operação inválida")
        if operacao != 1 and ident not in self.ausencias:
            return _recusar("Ausência inexistente")
        if operacao == 3:
            del self.ausencias[ident]
            return _aceitar()
        if motorista == 0:
            return _recusar("Motorista inválido")
        if justificativa not in JUSTIFICATIVAS_AUSENCIA:
            return _recusar("Justificativa inexistente")
        if inicio is None or fim is None or fim < inicio:
            return _recusar("Período inválido")
        chave = self.nova_ausencia() if operacao == 1 else ident
        self.ausencias[chave] = {"motorista": motorista, "justificativa": justificativa,
                                 "inicio": inicio.date(), "fim": fim.date()}
        return _aceitar()

    def listar_ausencias(self, valores, _cauda):
        motorista = _numero(valores.get(0))
        inicio, fim = _data_hora(valores.get(1)), _data_hora(valores.get(2))
        if inicio is None or fim is None:
            return _recusar("Período inválido")
        encontradas = sorted(
            ((ident, a) for ident, a in self.ausencias.items()
             if a["motorista"] == motorista and a["inicio"] <= fim.date()
             and a["fim"] >= inicio.date()),
            key=lambda par: (par[1]["inicio"], par[0]))
        return sim_blocos.lista(
            [[["U", 0, ident], ["s", 1, JUSTIFICATIVAS_AUSENCIA[a["justificativa"]]],
              ["s", 2, a["inicio"].strftime(FORMATO_DIA)],
              ["s", 3, a["fim"].strftime(FORMATO_DIA)]]
             for ident, a in encontradas])
