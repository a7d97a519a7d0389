"""The simulated server's family of driving time: rules, holiday tables, scheduled routines,
generated reports.

The server keeps, per run, what the client writes and shows it in the next list:

  362         the driving-time event types (id as text, description)
  364         a KB70 macro's event type: accepted (ack with an empty block); the KB70 macro
              list (363) carries it from then on
  366 / 367   inserts (1), updates (2) or deletes (3) a scheduled routine, answered by the header
              alone / the routines, two per chunk, with the ids of the list (which differ from
              the request's) and the server's further columns up to id 104
  350         the generated reports: the demo's, plus one scheduled ('A') per routine inserted
  347 / 348   the holiday tables / every holiday (dates as dd/MM/yyyy), a few per chunk
  349         inserts, updates or deletes a holiday table with its holidays (an array of
              "Uss": id, name, yyyy-MM-dd); header alone
  418 / 436   inserts (1) or deletes (3) a rule / updates one (2); header alone
  419         deletes a rule: accepted (ack with an empty block)
  420 / 442   the rules: 19 parameters / 16 for the rule-link window
  465         makes a rule the active one; header alone
  443 / 444   the driver groups bound to a rule (-1: every group)
  445         binds a driver group to a rule; header alone

Refusals: a rule name already used, deleting the active rule, an unknown rule, table or
routine, a routine's day outside 1 to 31, a holiday without a valid date.
"""

import datetime

import sim_acoes
import sim_blocos
import sim_idiomas

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_recusar = sim_blocos.recusar

TIPOS = [("1", "Início de Jornada"), ("2", "Fim de Jornada"), ("3", "Início de Direção"),
         ("4", "Parada"), ("5", "Refeição"), ("6", "Descanso"), ("7", "Espera"),
         ("8", "Abastecimento")]

GRUPOS = {1: "Frota Leve", 2: "Frota Pesada", 3: "Motoristas Noturnos", 4: "Entregas Urbanas"}

# Rule fields in the order of the full list (ids 1 to 18; id 0 is the rule's own).
CAMPOS_REGRA = ["nome", "jornada", "conducaoDiaria", "conducaoContinua", "descansoAnterior",
                "paradas", "jornadasSemana", "descansoSemana", "trocaJornada", "almoco", "ativa",
                "hrsTrabSemana", "hrsDirSemana", "limJornada", "trocaTurno", "qtdMotoristas",
                "hrExPermTbt", "habTempoEspera"]
# The rule-link list stops after the meal-waiver limit and then gives the overtime.
CAMPOS_REGRA_VINCULO = CAMPOS_REGRA[:14] + ["hrExPermTbt"]
# What the insert (418, with the active flag) and the update (436, without) carry from id 1.
CAMPOS_418 = ["id", "nome", "jornada", "conducaoDiaria", "conducaoContinua", "descansoAnterior",
              "paradas", "jornadasSemana", "descansoSemana", "trocaJornada", "almoco", "ativa",
              "hrsTrabSemana", "hrsDirSemana", "limJornada", "trocaTurno", "hrExPermTbt",
              "habTempoEspera"]
CAMPOS_436 = [c for c in CAMPOS_418 if c != "ativa"]

# A routine in the request (366): the fields by id, the options of the journey reports by
# position.
ROTINA_REQUISICAO = {1: "id", 2: "nome", 3: "grupoMotorista", 4: "grupoFeriado",
                     5: "diaProcessamento", 6: "diaInicio", 7: "diaFim", 8: "analiticoCsv",
                     9: "analiticoPdf", 10: "consolidadoCsv", 11: "consolidadoPdf",
                     19: "eventoCsv", 20: "eventoPdf", 21: "eventoPorMotorista",
                     22: "detalhadoCsv", 23: "detalhadoPdf", 24: "idioma",
                     25: "gerarComAjustes", 26: "jornadaAnaliticoCsv",
                     27: "jornadaAnaliticoPdf", 28: "idRelatorioJornada",
                     72: "assinaturaObrigatoria", 73: "tipoAplicacao", 74: "cliente"}
OPCOES_REQUISICAO = ([(p, 28 + p) for p in range(1, 27)] + [(p, 48 + p) for p in range(27, 31)]
                     + [(p, 24 + p) for p in range(31, 48)])
# ... and in an element of the list (367): the analytic journey files PDF first.
ROTINA_LISTA = {0: "id", 1: "nome", 2: "grupoMotorista", 3: "grupoFeriado",
                4: "diaProcessamento", 5: "diaInicio", 6: "diaFim", 7: "analiticoCsv",
                8: "analiticoPdf", 9: "consolidadoCsv", 10: "consolidadoPdf", 18: "eventoCsv",
                19: "eventoPdf", 20: "eventoPorMotorista", 21: "detalhadoCsv",
                22: "detalhadoPdf", 23: "gerarComAjustes", 24: "jornadaAnaliticoPdf",
                25: "jornadaAnaliticoCsv", 26: "idRelatorioJornada",
                66: "assinaturaObrigatoria", 71: "cliente"}
OPCOES_LISTA = ([(p, 26 + p) for p in range(1, 12)] + [(12, 67), (13, 68)]
                + [(p, 24 + p) for p in range(14, 27)] + [(p, 45 + p) for p in range(27, 31)]
                + [(p, 20 + p) for p in range(31, 39)] + [(39, 69), (40, 70)]
                + [(p, 18 + p) for p in range(41, 48)])
NUMEROS_ROTINA = {"id", "grupoMotorista", "grupoFeriado", "diaProcessamento", "diaInicio",
                  "diaFim", "idRelatorioJornada", "cliente", "idioma"}
# Columns the server adds to every routine of the list, which the client does not keep.
COLUNAS_EXTRAS = list(range(76, 105))

INSERIR, ATUALIZAR, EXCLUIR = 1, 2, 3


def _assinado(bytes_valor):
    valor = _numero(bytes_valor)
    return valor - (1 << 32) if valor >= 1 << 31 else valor


def _sem_corpo():
    """An answer that is the header alone."""
    return {"tipo": "aceitar", "sem_corpo": True}


def _regra(nome, jornada, ativa=0, **outros):
    regra = {campo: 0 for campo in CAMPOS_REGRA}
    regra.update(nome=nome, jornada=jornada, ativa=ativa, conducaoDiaria=600,
                 conducaoContinua=330, descansoAnterior=660, paradas=30, jornadasSemana=6,
                 descansoSemana=2100, trocaJornada=360, almoco=60, hrsTrabSemana=2640,
                 hrsDirSemana=2400, hrExPermTbt=120, habTempoEspera=1)
    regra.update(outros)
    return regra


def _rotina_demo():
    """A monthly routine of the heavy fleet, Monday to Friday from 08:00, Sunday off."""
    rotina = {campo: 0 for campo in ROTINA_REQUISICAO.values()}
    rotina.update(id=1, nome="Mensal Frota Pesada", grupoMotorista=2, grupoFeriado=1,
                  diaProcessamento=5, diaInicio=1, diaFim=31, analiticoPdf=1, consolidadoCsv=1,
                  jornadaAnaliticoCsv=1, idRelatorioJornada=901, assinaturaObrigatoria=1,
                  cliente=77)
    rotina["jornada"] = [28800] * 5 + [28800 // 2, -1]
    rotina["opcoes"] = {p: (0 if p in (14, 12, 13) else 1) for p in range(1, 48)}
    return rotina


def _data_lista(texto):
    """A request's "yyyy-MM-dd" as the list writes it ("dd/MM/yyyy"); None when invalid."""
    try:
        return datetime.datetime.strptime(texto, "%Y-%m-%d").strftime("%d/%m/%Y")
    except ValueError:
        return None


def _dia(data):
    """A date as the report list writes it."""
    return data.strftime("%d/%m/%Y")


def _no_mes(ano, mes, dia):
    """The day of the month, or its last day for a month shorter than that."""
    proximo = datetime.date(ano + mes // 12, mes % 12 + 1, 1)
    return datetime.date(ano, mes, min(dia, (proximo - datetime.timedelta(days=1)).day))


def _periodo_passado(hoje, dia_processamento):
    """Last month whole, and the day this month it was processed on (today at the latest)."""
    fim = hoje.replace(day=1) - datetime.timedelta(days=1)
    return (fim.replace(day=1), fim,
            min(hoje, _no_mes(hoje.year, hoje.month, dia_processamento)))


def _periodo_agendado(hoje, dia_inicio, dia_fim, dia_processamento):
    """The days of this month a routine covers, and the day of next month it runs on."""
    proximo = hoje.replace(day=1) + datetime.timedelta(days=31)
    return (_no_mes(hoje.year, hoje.month, dia_inicio), _no_mes(hoje.year, hoje.month, dia_fim),
            _no_mes(proximo.year, proximo.month, dia_processamento))


class TempoDirecao:
    # kb70: the KB70 family's state, whose macro list (363) carries the type set here.
    def __init__(self, kb70=None):
        self.kb70 = kb70
        self.tipos = dict(TIPOS)
        self.tipos_macro = {}
        self.regras = {1: _regra("CLT Padrão", 480, ativa=1),
                       2: _regra("Lei 13.103 Motorista", 480, limJornada=360, trocaTurno=120),
                       3: _regra("Turno Noturno", 420, conducaoDiaria=540)}
        self.nova_regra = sim_blocos.Numerador(10)
        self.vinculos = {1: 1, 2: 2, 4: 2}
        self.tabelas = {1: "Feriados Nacionais", 2: "Feriados São Paulo"}
        # This year's holidays, and last month's reports, processed early this month: the
        # demo's tables and reports are as current as a real server's.
        hoje = sim_acoes.agora_servidor().date()
        ano = "/%d" % hoje.year
        self.feriados = {1: (1, "Confraternização Universal", "01/01" + ano),
                         2: (1, "Tiradentes", "21/04" + ano),
                         3: (1, "Dia do Trabalho", "01/05" + ano),
                         4: (1, "Independência do Brasil", "07/09" + ano),
                         5: (1, "Natal", "25/12" + ano),
                         6: (2, "Aniversário de São Paulo", "25/01" + ano),
                         7: (2, "Revolução Constitucionalista", "09/07" + ano),
                         8: (2, "Consciência Negra", "20/11" + ano)}
        self.nova_tabela = sim_blocos.Numerador(10)
        self.novo_feriado = sim_blocos.Numerador(100)
        self.rotinas = {1: _rotina_demo()}
        self.nova_rotina = sim_blocos.Numerador(2)
        inicio, fim, processamento = _periodo_passado(hoje, 5)
        mes = inicio.strftime("%m/%Y")
        self.relatorios = [
            (501, "Jornada Frota Pesada - " + mes, 2, "G", _dia(inicio), _dia(fim),
             _dia(processamento), "https://relatorios.rutaplena.com.br/td/501.zip", 77),
            (502, "Jornada Todos - " + mes, 0, "S", _dia(inicio), _dia(fim),
             _dia(processamento), "", 77),
            (503, "Jornada Frota Leve - " + mes, 1, "E", _dia(inicio), _dia(fim),
             _dia(processamento), "", 77)]
        self.novo_relatorio = sim_blocos.Numerador(600)
        self.tratadores = {362: self.listar_tipos, 364: self.tipo_macro,
                           366: self.gravar_rotina, 367: self.listar_rotinas,
                           350: self.listar_relatorios, 347: self.listar_tabelas,
                           348: self.listar_feriados, 349: self.gravar_tabela,
                           418: self.inserir_excluir_regra, 436: self.atualizar_regra,
                           419: self.excluir_regra, 420: self.listar_regras,
                           442: self.listar_regras_vinculo, 465: self.ativar_regra,
                           443: self.grupos_da_regra, 444: self.grupos_da_regra,
                           445: self.vincular_grupo}

    def responder(self, pacote):
        """The answer to a request of this family, or None when the code is not its own."""
        return sim_blocos.responder(self.tratadores, pacote)

    # --- event types

    def listar_tipos(self, _valores, _cauda):
        return sim_blocos.lista([[["s", 0, ident], ["s", 1, descricao]]
                                 for ident, descricao in self.tipos.items()], por_chunk=3)

    def tipo_macro(self, valores, _cauda):
        macro, tipo = _numero(valores.get(0)), _numero(valores.get(1))
        self.tipos_macro[macro] = tipo
        if self.kb70 is not None and macro in self.kb70.macros_por_id:
            self.kb70.macros_por_id[macro]["tipo"] = tipo
        return sim_blocos.aceitar()

    # --- rules

    def _elemento_regra(self, ident, campos):
        regra = dict(self.regras[ident])
        regra["qtdMotoristas"] = sum(1 for r in self.vinculos.values() if r == ident)
        elemento = [["U", 0, ident]]
        for posicao, campo in enumerate(campos, start=1):
            if campo == "nome":
                elemento.append(["s", posicao, regra["nome"]])
            elif campo == "ativa":
                elemento.append(["c", posicao, regra["ativa"]])
            else:
                elemento.append(["U", posicao, regra[campo]])
        return elemento

    def listar_regras(self, _valores, _cauda):
        return sim_blocos.lista([self._elemento_regra(i, CAMPOS_REGRA)
                                 for i in sorted(self.regras)], por_chunk=2)

    def listar_regras_vinculo(self, _valores, _cauda):
        return sim_blocos.lista([self._elemento_regra(i, CAMPOS_REGRA_VINCULO)
                                 for i in sorted(self.regras)], por_chunk=2)

    @staticmethod
    def _regra_da_requisicao(valores, campos):
        regra = {}
        for posicao, campo in enumerate(campos, start=1):
            if campo == "nome":
                regra[campo] = _texto(valores.get(posicao))
            else:
                regra[campo] = _assinado(valores.get(posicao))
        return regra

    def _nome_usado(self, nome, ident):
        return any(sim_idiomas.nome_tomado(r["nome"], nome)
                   for i, r in self.regras.items() if i != ident)

    def _excluir(self, ident):
        if ident not in self.regras:
            return _recusar("Regra inexistente")
        if self.regras[ident]["ativa"]:
            return _recusar("A regra ativa não pode ser excluída")
        del self.regras[ident]
        self.vinculos = {g: r for g, r in self.vinculos.items() if r != ident}
        return None

    def inserir_excluir_regra(self, valores, _cauda):
        operacao = _numero(valores.get(0))
        regra = self._regra_da_requisicao(valores, CAMPOS_418)
        if operacao == EXCLUIR:
            return self._excluir(regra["id"]) or _sem_corpo()
        if operacao != INSERIR:
            return _recusar("Operação inválida")
        if not regra["nome"] or self._nome_usado(regra["nome"], None):
            return _recusar("Já existe uma regra com este nome")
        # A new rule is never the active one: only 465 changes that.
        regra.update(ativa=0, qtdMotoristas=0)
        regra.pop("id")
        self.regras[self.nova_regra()] = regra
        return _sem_corpo()

    def atualizar_regra(self, valores, _cauda):
        regra = self._regra_da_requisicao(valores, CAMPOS_436)
        ident = regra.pop("id")
        if ident not in self.regras:
            return _recusar("Regra inexistente")
        if self._nome_usado(regra["nome"], ident):
            return _recusar("Já existe uma regra com este nome")
        self.regras[ident].update(regra)
        return _sem_corpo()

    def excluir_regra(self, valores, _cauda):
        return self._excluir(_numero(valores.get(1))) or sim_blocos.aceitar()

    def ativar_regra(self, valores, _cauda):
        ident = _numero(valores.get(0))
        if ident not in self.regras:
            return _recusar("Regra inexistente")
        for i, regra in self.regras.items():
            regra["ativa"] = 1 if i == ident else 0
        return _sem_corpo()

    def grupos_da_regra(self, valores, _cauda):
        ident = _assinado(valores.get(0))
        grupos = [g for g in sorted(GRUPOS) if ident == -1 or self.vinculos.get(g) == ident]
        return sim_blocos.lista([[["U", 0, g], ["s", 1, GRUPOS[g]]] for g in grupos],
                                por_chunk=2)

    def vincular_grupo(self, valores, _cauda):
        regra, grupo = _assinado(valores.get(0)), _assinado(valores.get(1))
        if regra not in self.regras:
            return _recusar("Regra inexistente")
        if grupo not in GRUPOS:
            return _recusar("Grupo de motoristas inexistente")
        self.vinculos[grupo] = regra
        return _sem_corpo()

    # --- holiday tables

    def listar_tabelas(self, _valores, _cauda):
        return sim_blocos.lista([[["U", 0, i], ["s", 1, nome]]
                                 for i, nome in sorted(self.tabelas.items())], por_chunk=1)

    def listar_feriados(self, _valores, _cauda):
        return sim_blocos.lista([[["U", 0, i], ["s", 1, nome], ["U", 2, tabela], ["s", 3, data]]
                                 for i, (tabela, nome, data) in sorted(self.feriados.items())],
                                por_chunk=3)

    def gravar_tabela(self, valores, _cauda):
        operacao, ident = _numero(valores.get(0)), _numero(valores.get(1))
        if operacao != INSERIR and ident not in self.tabelas:
            return _recusar("Tabela de feriados inexistente")
        if operacao == EXCLUIR:
            del self.tabelas[ident]
            self.feriados = {i: f for i, f in self.feriados.items() if f[0] != ident}
            return _sem_corpo()
        feriados = []
        for elemento in sim_blocos.array(valores.get(3, b"")):
            data = _data_lista(_texto(elemento.get(2)))
            if data is None:
                return _recusar("Data de feriado inválida")
            feriados.append((_numero(elemento.get(0)), _texto(elemento.get(1)), data))
        if operacao == INSERIR:
            ident = self.nova_tabela()
        self.tabelas[ident] = _texto(valores.get(2))
        self.feriados = {i: f for i, f in self.feriados.items() if f[0] != ident}
        for feriado, nome, data in feriados:
            self.feriados[self.novo_feriado(feriado)] = (ident, nome, data)
        return _sem_corpo()

    # --- scheduled routines and generated reports

    def gravar_rotina(self, valores, _cauda):
        operacao = _numero(valores.get(0))
        rotina = {campo: (_assinado(valores.get(i)) if campo in NUMEROS_ROTINA
                          else _texto(valores.get(i)) if campo == "nome"
                          else _numero(valores.get(i)))
                  for i, campo in ROTINA_REQUISICAO.items()}
        rotina["jornada"] = [_assinado(valores.get(12 + dia)) for dia in range(7)]
        rotina["opcoes"] = {p: _numero(valores.get(i)) for p, i in OPCOES_REQUISICAO}
        ident = rotina["id"]
        if operacao != INSERIR and ident not in self.rotinas:
            return _recusar("Rotina inexistente")
        if operacao == EXCLUIR:
            del self.rotinas[ident]
            return _sem_corpo()
        if not all(1 <= rotina[d] <= 31 for d in ("diaInicio", "diaFim", "diaProcessamento")):
            return _recusar("Dia inválido na rotina")
        if operacao == INSERIR:
            ident = rotina["id"] = self.nova_rotina()
            rotina["idRelatorioJornada"] = 900 + ident
            inicio, fim, processamento = _periodo_agendado(
                sim_acoes.agora_servidor().date(), rotina["diaInicio"], rotina["diaFim"],
                rotina["diaProcessamento"])
            self.relatorios.append(
                (self.novo_relatorio(), "Jornada %s" % rotina["nome"], rotina["grupoMotorista"],
                 "A", _dia(inicio), _dia(fim), _dia(processamento), "", rotina["cliente"]))
        self.rotinas[ident] = rotina
        return _sem_corpo()

    def listar_rotinas(self, _valores, _cauda):
        elementos = []
        for ident in sorted(self.rotinas):
            rotina = self.rotinas[ident]
            por_id = {}
            for i, campo in ROTINA_LISTA.items():
                letra = ("U" if campo in NUMEROS_ROTINA
                         else "s" if campo == "nome" else "c")
                por_id[i] = [letra, i, rotina[campo]]
            for dia in range(7):
                por_id[11 + dia] = ["U", 11 + dia, rotina["jornada"][dia]]
            for p, i in OPCOES_LISTA:
                por_id[i] = ["c", i, rotina["opcoes"][p]]
            for i in COLUNAS_EXTRAS:
                por_id[i] = ["c", i, 0]
            elementos.append([por_id[i] for i in sorted(por_id)])
        return sim_blocos.lista(elementos, por_chunk=2)

    def listar_relatorios(self, _valores, _cauda):
        return sim_blocos.lista([[["U", 0, r[0]], ["s", 1, r[1]], ["U", 2, r[2]],
                                  ["c", 3, ord(r[3])], ["s", 4, r[4]], ["s", 5, r[5]],
                                  ["s", 6, r[6]], ["s", 7, r[7]], ["U", 8, r[8]]]
                                 for r in self.relatorios], por_chunk=2)
