"""The simulated server's side of a session: the login answer and its refusals, the login
chain's lists and the session services taken from a demo fleet, the events connection's
login, and the server's events (one at a time, as a stream paced by the client's
acknowledgements or at a fixed rate, or as the demo's live traffic).

  {"cmd": "fluxo_posicoes", "quantidade": N, "janela": W, "taxa": R}   N position events, at
        most W unacknowledged at a time, sent as fast as acknowledged or, with R, R a second;
        then reported: {"evento": "fluxo", "enviados", "confirmados", "recusados", "segundos",
        "taxa", "taxa_oferecida", "atrasados" (fell due while the window was full),
        "espera_max_ms", "espera_p99_ms" (from leaving the server to the acknowledgement)}

Inactive until a fleet exists (the --frota option or the "frota" command): before that the
server answers only what the tests script.

The lists a session loads at login and once it is complete (routes 26, KB70 macros 363) are
answered from the fleet, in several chunks, as the real server answers them; the KB60 messages
79 by sim_teclado.py, the VLQR messages 113 by sim_vlqr.py, the areas 410 by sim_areas.py, the
embedded actions 88 by sim_acoes.py (which keeps what the client writes), and the fleet's
reference points and drivers are handed to their families (sim_pontos.py, sim_motoristas.py),
which answer 41 and 317.
"""

import asyncio
import datetime
import gc
import json
import struct
import time
import os

from sim_frota import Frota, bloco, agora_servidor, texto_servidor
from sim_idiomas import localizar, traduzir
import sim_idiomas
import sim_operador

# The refusal the server gives a client older than it accepts; the version follows it.
FRASE_VERSAO = "A versão corrente do software não é mais aceita. Por favor atualize para a versão "
TEXTO_EVENTO_RECUSADO = "Erro na quantidade de parametros"

# Masks of a demo operator: every window and every command.
MASCARA_TOTAL = (1 << 64) - 1

# Requests answered with the generic acceptance (an empty block).
ACEITOS = {7, 50, 51, 258, 271, 384}
# Seconds a tracker takes to carry out a command the server sent it.
ATRASO_RASTREADOR = 0.5
# An operator viewed or concluded an occurrence.
ATUALIZAR_OCORRENCIAS = 37

# What the monitoring centre tells its operators, one message a pop-up, in turn: each with the
# hour it announces, in whole hours after the operator's present time (None: it names none).
# The shifts change at 6, 14 and 22 h, the maintenance window opens two hours ahead.
POPUPS_DEMO = [("Manutenção programada do servidor às %s; as posições seguem chegando.",
                lambda hora: hora + 2),
               ("Chuva forte na Marginal Pinheiros: atenção aos veículos da região.", None),
               ("Troca de turno às %s: conclua as ocorrências em andamento.",
                lambda hora: min(h for h in (6, 14, 22, 30) if h > hora)),
               ("Bloqueio na Rodovia dos Bandeirantes, km 32: oriente os motoristas.", None)]


def texto_popup(indice, idioma, agora):
    """The demo's pop-up of that turn in the operator's language, its hour one still to
    come on the operator's clock 'agora' (a shift change announced at 21:10 is the one at
    22:00, never one gone by)."""
    modelo, proxima = POPUPS_DEMO[indice % len(POPUPS_DEMO)]
    texto = traduzir(modelo, idioma)
    if proxima is None:
        return texto
    return texto % ("%02d:00" % (proxima(agora.hour) % 24))


def cabecalho(tipo, codigo, ticket):
    return tipo.encode("ascii") + struct.pack("<HH", codigo, ticket & 0xFFFF)


def texto_de(parametros, ident):
    for p in parametros:
        if p["id"] == ident:
            return bytes.fromhex(p["hex"]).decode("latin-1")
    return ""


def numero_de(parametros, ident, formato="<I"):
    for p in parametros:
        if p["id"] == ident:
            dados = bytes.fromhex(p["hex"])
            if len(dados) == struct.calcsize(formato):
                return struct.unpack(formato, dados)[0]
    return 0


def versao_de(texto):
    return tuple(int(x) for x in str(texto).split("."))


class PosicoesFrescas:
    """The position blocks of a flow: vehicle after vehicle, each time a little elsewhere, at
    another speed and at the server's time, patched into the vehicle's own block (its first
    fields stand at fixed places: id, a 19-character date, speed, ignition, block, voltage,
    latitude, longitude)."""

    DATA = slice(11, 30)
    VELOCIDADE = 33
    LATITUDE = 49
    LONGITUDE = 60
    PASSO_GRAUS = 0.001

    def __init__(self, frota, quantos):
        self.veiculos = [v["veioid"] for v in frota.veiculos[:max(1, quantos)]]
        self.base = [frota.posicoes[v] for v in self.veiculos]
        self.modelos = [bytearray(bloco(Frota.elemento_posicao(p))) for p in self.base]
        self.segundo = None
        self.data = b""

    def bloco(self, indice, agora):
        segundo = int(agora)
        if segundo != self.segundo:
            self.segundo = segundo
            self.data = texto_servidor(agora_servidor()).encode("latin-1")
        n = len(self.veiculos)
        volta = indice // n
        base = self.base[indice % n]
        modelo = self.modelos[indice % n]
        desvio = self.PASSO_GRAUS if volta % 2 == 0 else -self.PASSO_GRAUS
        modelo[self.DATA] = self.data
        modelo[self.VELOCIDADE] = (base["velocidade"] + 7 * (volta + 1)) % 111
        struct.pack_into("<d", modelo, self.LATITUDE, base["latitude"] + desvio)
        struct.pack_into("<d", modelo, self.LONGITUDE, base["longitude"] + desvio)
        return bytes(modelo)


class SimSessao:
    def __init__(self, servidor, emitir):
        self.servidor = servidor
        self.emitir = emitir
        self.frota = None
        self.login = "demo"
        self.senha = "demo"
        self.versao_minima = (4, 32, 0)
        # The operator's stored time zone, offered at login (the client then asks to
        # restart): off unless asked for, so that a first login meets the greeting alone.
        self.oferecer_fuso = False
        # A managing company's login: only such a login is offered the operator
        # notifications, so only its session gets them as they happen.
        self.gerenciadora = False
        self.popups = -1
        self.taxa = 0.0
        self.sessoes = {}
        self.proximo_pid = 100
        self.ticket_evento = 0
        self.fluxo = None
        self.demo = None
        # The operator's language and time zone, as the last 423 set them: language 1 follows
        # the system, an empty zone is none. Kept in a file when one is given, so that the
        # choice outlives the server as the real server's does.
        self.preferencias = {"idioma": 1, "fuso": ""}
        self.arquivo_preferencias = None
        # What the client's last login said of its session: the locale it runs in and the zone
        # it shows times in (the login's fields 5 and 7).
        self.locale_sessao = ""
        self.fuso_sessao = ""

    # ---- set-up ---------------------------------------------------------------------------

    def configurar(self, opcoes):
        # A big fleet is millions of objects that live as long as the server: the collector's
        # passes over them while they are made free nothing and cost a quarter of the making,
        # and frozen afterwards they are left out of every later pass.
        gc.disable()
        try:
            self._configurar(opcoes)
        finally:
            gc.freeze()
            gc.enable()

    def _configurar(self, opcoes):
        self.frota = Frota(veiculos=int(opcoes.get("veiculos", 20)),
                           clientes=opcoes.get("clientes"),
                           ocorrencias=opcoes.get("ocorrencias"),
                           notificacoes=opcoes.get("notificacoes"),
                           semente=int(opcoes.get("semente", 1)))
        self.login = opcoes.get("login", self.login)
        self.senha = opcoes.get("senha", self.senha)
        if "versao_minima" in opcoes:
            self.versao_minima = versao_de(opcoes["versao_minima"])
        self.taxa = float(opcoes.get("taxa", self.taxa))
        self.oferecer_fuso = bool(opcoes.get("oferecer_fuso", self.oferecer_fuso))
        self.gerenciadora = bool(opcoes.get("gerenciadora", self.gerenciadora))
        if opcoes.get("preferencias"):
            self.arquivo_preferencias = opcoes["preferencias"]
            try:
                with open(self.arquivo_preferencias, encoding="utf-8") as arquivo:
                    self.preferencias.update(json.load(arquivo))
            except (OSError, ValueError):
                pass
        self.servidor.comandos.pontos.adotar(self.frota.pontos)
        self.servidor.comandos.rotas.adotar(self.frota.rotas)
        self.servidor.comandos.motoristas.adotar(self.frota.motoristas)
        self.servidor.comandos.adotar_veiculos(self.frota.veiculos)
        self.servidor.comandos.adotar_regras(*self.frota.regras_demo())
        self.servidor.comandos.ao_bloquear = self.bloquear
        # Encoded now, so that the login chain does not wait for it.
        self.frota.lista_veiculos()
        self.frota.lista_clientes()
        self.frota.lista_posicoes()
        self.frota.lista_ocorrencias()

    def ativa(self):
        return self.frota is not None

    # ---- control commands -----------------------------------------------------------------

    def executar(self, comando):
        """Applies a command of this module; False when it is not one."""
        cmd = comando.get("cmd")
        if cmd == "frota":
            self.configurar(comando)
        elif cmd == "evento":
            self.enviar_evento(comando)
        elif cmd == "fluxo_posicoes":
            self.iniciar_fluxo(comando)
        elif cmd == "relatar":
            self.servidor.relatar_pacotes = bool(comando.get("pacotes", True))
        else:
            return False
        return True

    # ---- answers --------------------------------------------------------------------------

    def responder(self, conexao, pacote):
        """Answers a client packet that no scripted rule took. True when it was this
        module's to answer (even with silence)."""
        tipo = pacote["tipo"]
        if tipo in "AN":
            self.confirmacao(conexao, pacote)
            return True
        if not self.ativa():
            return False
        if tipo == "L":
            conexao.agendar(self.resposta_login(conexao, pacote))
            return True
        if tipo != "C":
            return False
        codigo = pacote["codigo"]
        corpo = self.corpo_resposta(codigo, pacote["parametros"])
        if corpo is None:
            return False
        conexao.agendar(cabecalho("A", codigo, pacote["ticket"]) + corpo)
        return True

    def resposta_login(self, conexao, pacote):
        parametros = pacote["parametros"]
        versao = tuple(pacote["versao"][1:4])
        pid = numero_de(parametros, 4, "<H")
        # Every login names the locale and the zone of its session, the events connection's
        # too: what the server writes from then on follows them.
        self.locale_sessao = texto_de(parametros, 5)
        self.fuso_sessao = texto_de(parametros, 7)
        if pid:
            return self.login_eventos(conexao, pid)
        if versao < self.versao_minima:
            texto = FRASE_VERSAO + ".".join(str(x) for x in self.versao_minima[:2])
            return cabecalho("N", 1, 0) + bloco([("s", texto)])
        if texto_de(parametros, 1) != self.login or texto_de(parametros, 2) != self.senha:
            recusa = self.traduzir("Usuário ou senha inválidos.")
            return cabecalho("N", 1, 0) + bloco([("s", recusa)])
        pid = self.proximo_pid
        self.proximo_pid += 1
        sessao = {"pid": pid, "token": os.urandom(16), "principal": conexao, "eventos": None,
                  "usuario": texto_de(parametros, 0)}
        self.sessoes[pid] = sessao
        # Attach packets of temporary connections name this session.
        self.servidor.sessao = {"pid": pid, "token": sessao["token"].hex()}
        self.emitir({"evento": "sessao", "pid": pid, "token": sessao["token"].hex(),
                     "fuso": self.fuso_operador()})
        return self.aceite_login(sessao)

    def aceite_login(self, sessao):
        mensagem = self.traduzir("Bem-vindo ao servidor de demonstração, %s.") % (
            sessao["usuario"] or self.login)
        return cabecalho("A", 1, 0) + bloco([
            ("H", sessao["pid"]), ("s", mensagem), ("L", MASCARA_TOTAL), ("L", MASCARA_TOTAL),
            ("L", MASCARA_TOTAL), ("U", 3), ("U", 34), ("x", sessao["token"])])

    def login_eventos(self, conexao, pid):
        sessao = self.sessoes.get(pid)
        if sessao is None:
            return cabecalho("N", 1, 0) + bloco([("s", "Sessão inválida")])
        sessao["eventos"] = conexao
        if self.taxa > 0 and self.demo is None:
            self.demo = asyncio.ensure_future(self.trafego_demo(sessao))
        return self.aceite_login(sessao)

    def login_da_sessao(self):
        """The login that what is saved from now on is credited to: the operator's, once a
        session has logged in; None before."""
        return self.login if self.sessoes else None

    def idioma_operador(self):
        """The language of the operator's texts: the one stored (422, 423), or, while that is
        the system's, the one the client's session runs in, as its login named it."""
        idioma = self.preferencias["idioma"]
        if idioma == sim_idiomas.IDIOMA_SISTEMA:
            return sim_idiomas.do_locale(self.locale_sessao)
        return idioma

    def fuso_operador(self):
        """The zone the operator's times are written in: the one the client's session shows
        times in, as its login named it, so that an hour a text names is one on the operator's
        clock; the stored one while no login named a zone this server knows; empty (the
        server's own) when neither did."""
        if sim_operador.conhecido(self.fuso_sessao):
            return self.fuso_sessao
        return self.preferencias["fuso"]

    def traduzir(self, texto):
        """A text of this server's own in the operator's language."""
        return traduzir(texto, self.idioma_operador())

    def corpo_resposta(self, codigo, parametros):
        f = self.frota
        f.idioma = self.idioma_operador()
        listas = {
            4: f.lista_clientes, 368: f.lista_clientes, 8: f.lista_atuadores,
            5: f.lista_veiculos, 6: f.lista_posicoes, 42: f.lista_ocorrencias,
            123: f.lista_relatorios, 318: f.lista_obrigacoes, 365: f.lista_veiculos_obrigacao,
            385: f.lista_notificacoes, 377: f.lista_notificacoes, 421: f.lista_idiomas,
            257: f.lista_veiculos_gerenciadora, 26: f.lista_rotas,
            363: f.lista_macros,
        }
        if codigo in listas:
            return listas[codigo]()
        if codigo in ACEITOS:
            return bloco([])
        if codigo == ATUALIZAR_OCORRENCIAS:
            return self.atualizar_ocorrencia(parametros)
        if codigo == 423:
            return self.guardar_preferencias(parametros)
        if codigo == 405:
            return f.lista_ocorrencias(numero_de(parametros, 2))
        if codigo == 15:
            return f.lista_relatorio_posicoes(numero_de(parametros, 0),
                                              numero_de(parametros, 3, "<H"),
                                              texto_de(parametros, 1), texto_de(parametros, 2))
        simples = {
            345: [("U", 1)],
            338: [("U", 1 if self.gerenciadora else 0)],
            # "0" is no time zone.
            422: [("H", self.preferencias["idioma"]),
                  ("s", self.preferencias["fuso"]
                   or ("America/Sao_Paulo" if self.oferecer_fuso else "0"))],
            450: [("H", 4)],
            466: [("s", os.urandom(24).hex()), ("s", "Bearer"), ("U", 3600),
                  ("s", "https://video.example.invalid/")],
        }
        if codigo in simples:
            return bloco(simples[codigo])
        return None

    def bloquear(self, veioid, estado, executado):
        """An immobiliser command the server accepted reaches the tracker, which carries it out
        a moment later: the command leaves the pending list, and the vehicle's position, sent
        at once to the operators, reports the new state, as do all its positions after it."""
        if veioid not in self.frota.posicoes:
            return

        def executar():
            executado()
            self.frota.posicoes[veioid]["bloqueio"] = estado
            if any(s["eventos"] is not None and not s["eventos"].escritor.is_closing()
                   for s in self.sessoes.values()):
                self.enviar_evento({"tipo": "posicao", "veioid": veioid})
            else:
                self.frota.mover(veioid)

        asyncio.get_event_loop().call_later(ATRASO_RASTREADOR, executar)

    def atualizar_ocorrencia(self, parametros):
        """An operator's update of an occurrence, accepted as the real server does: a
        conclusion takes it off the pending lists ('C' with the vehicle's earlier ones of the
        same event, 'O' alone), and the occurrence-update event tells the operators, whose
        panels drop it then."""
        f = self.frota
        ocooid = numero_de(parametros, 0, "<Q")
        modo = chr(numero_de(parametros, 3, "<B") or ord("V"))
        o = next((x for x in f.ocorrencias if x["ocooid"] == ocooid), None)
        if o is None:
            return bloco([])
        if modo in "CO":
            f.concluir_ocorrencias(o, modo == "C")
        else:
            o["visualizado"] = texto_servidor(agora_servidor())
            o["login"] = self.login
        self.enviar_evento({"tipo": "atu_ocorrencia", "ocooid": ocooid, "modo": modo,
                            "configuracao": o["configuracao"], "eveoid": o["eveoid"]})
        return bloco([])

    def guardar_preferencias(self, parametros):
        fuso = next((bytes.fromhex(p["hex"]).decode("latin-1") for p in parametros
                     if p["id"] == 1), "")
        self.preferencias = {"idioma": numero_de(parametros, 0, "<H") or 1,
                             "fuso": "" if fuso == "0" else fuso}
        if self.arquivo_preferencias:
            with open(self.arquivo_preferencias, "w", encoding="utf-8") as arquivo:
                json.dump(self.preferencias, arquivo)
        return bloco([])

    # ---- events ---------------------------------------------------------------------------

    def conexao_eventos(self, comando):
        if comando.get("conexao") is not None:
            return self.servidor.conexoes[int(comando["conexao"])]
        for sessao in reversed(list(self.sessoes.values())):
            if sessao["eventos"] is not None and not sessao["eventos"].escritor.is_closing():
                return sessao["eventos"]
        return self.servidor.conexao({})

    def proximo_ticket(self):
        self.ticket_evento = (self.ticket_evento + 1) & 0xFFFF
        return self.ticket_evento

    def parametros_evento(self, comando):
        """The code and parameters of one event built from the fleet."""
        f = self.frota
        tipo = comando["tipo"]
        veioid = comando.get("veioid")
        if tipo == "cliente":
            c = f.clientes[int(comando.get("clioid", 1)) - 1]
            c = dict(c, clinome=comando.get("nome", c["clinome"]))
            return 1, Frota.elemento_cliente(c)
        if tipo == "veiculo":
            v = f.veiculos[int(veioid or 1) - 1]
            return 2, Frota.elemento_veiculo(v)
        if tipo == "rem_cliente":
            return 3, [("U", int(comando.get("clioid", 1)))]
        if tipo == "rem_veiculo":
            return 4, [("U", int(veioid or 1)), ("U", int(comando.get("segundo", 0)))]
        if tipo == "posicao":
            return 5, Frota.elemento_posicao(f.mover(int(veioid) if veioid else None))
        if tipo == "ocorrencia":
            o = f.nova_ocorrencia(int(veioid) if veioid else None, comando.get("eveoid"))
            for chave in ("configuracao", "evento", "acao"):
                if chave in comando:
                    o[chave] = comando[chave]
            f.ocorrencias.append(o)
            return 6, Frota.evento_ocorrencia(o)
        if tipo == "atu_ocorrencia":
            # A concluded occurrence is no longer listed: the command names what it was.
            ocooid = int(comando["ocooid"]) if "ocooid" in comando \
                else f.ocorrencias[-1]["ocooid"]
            o = next((x for x in f.ocorrencias if x["ocooid"] == ocooid), None) \
                or (f.ocorrencias[-1] if f.ocorrencias else {})
            modo = comando.get("modo", "V")
            return 7, [("L", ocooid), ("u", ord(modo)),
                       ("s", comando["configuracao"] if "configuracao" in comando
                        else o["configuracao"]),
                       ("s", comando.get("login", self.login)),
                       ("s", texto_servidor(agora_servidor())),
                       ("U", int(comando["eveoid"] if "eveoid" in comando else o["eveoid"])),
                       ("s", comando.get("videoid", "")),
                       ("U", int(comando.get("videostatus", 0)))]
        if tipo == "popup":
            if "texto" in comando:
                return 8, [("s", comando["texto"])]
            self.popups += 1
            # A test names the moment, so that what it checks does not hang on the clock.
            agora = (datetime.datetime.fromisoformat(comando["agora"]) if "agora" in comando
                     else agora_servidor())
            agora = agora.astimezone(sim_operador.zona(self.fuso_operador()))
            return 8, [("s", texto_popup(self.popups, self.idioma_operador(), agora))]
        if tipo == "notificacao":
            if "texto" in comando:
                return 9, [("s", comando["texto"])]
            n = f.nova_notificacao()
            f.notificacoes.append(n)
            return 9, [("s", Frota.texto_notificacao(n))]
        raise ValueError("evento desconhecido: %s" % tipo)

    def bytes_evento(self, comando, ticket):
        codigo, parametros = self.parametros_evento(comando)
        parametros = localizar(parametros, self.idioma_operador())
        faltando = int(comando.get("faltando", 0))
        if faltando:
            parametros = parametros[:-faltando]
        return cabecalho("E", codigo, ticket) + bloco(parametros)

    def enviar_evento(self, comando):
        ticket = int(comando.get("ticket", self.proximo_ticket()))
        self.conexao_eventos(comando).agendar(self.bytes_evento(comando, ticket))

    # ---- a stream of positions, paced by the client or at a rate -------------------

    def iniciar_fluxo(self, comando):
        if self.fluxo is not None and not self.fluxo.done():
            raise ValueError("um fluxo já está em curso")
        conexao = self.conexao_eventos(comando)
        taxa = float(comando.get("taxa", 0))
        if taxa < 0:
            raise ValueError("taxa negativa: %s" % taxa)
        self.fluxo_estado = {"pendentes": {}, "confirmados": 0, "recusados": 0, "esperas": [],
                             "sinal": asyncio.Event(), "conexao": conexao}
        self.fluxo = asyncio.ensure_future(
            self.correr_fluxo(conexao, int(comando.get("quantidade", 1000)),
                              int(comando.get("janela", 64)), taxa))

    async def correr_fluxo(self, conexao, quantidade, janela, taxa):
        """Sends as fast as the window lets (taxa 0) or taxa events a second, never more than
        the window in flight; an event due while the window is full counts as late."""
        estado = self.fluxo_estado
        pendentes = estado["pendentes"]
        enviados = 0
        atrasados = 0
        # Events up to this index are already counted as late.
        contados_ate = 0
        ultimo_envio = 0.0
        # Fresh positions across the whole fleet, every vehicle in turn: one repeated byte for
        # byte would have nothing to paint. Each vehicle's block is built ahead and its moving
        # fields written into a copy as it leaves, so the pace measured is the client's, not
        # this peer's.
        posicoes = PosicoesFrescas(self.frota, min(quantidade, len(self.frota.veiculos)))
        inicio = time.perf_counter()
        ultimo_progresso = inicio
        feitos = 0
        while estado["confirmados"] + estado["recusados"] < quantidade:
            agora = time.perf_counter()
            devidos = quantidade if not taxa else min(quantidade, int((agora - inicio) * taxa) + 1)
            lote = []
            while enviados < devidos and len(pendentes) < janela:
                ticket = self.proximo_ticket()
                pendentes[ticket] = agora
                lote.append(cabecalho("E", 5, ticket) + posicoes.bloco(enviados, agora))
                enviados += 1
            if lote:
                conexao.agendar(b"".join(lote))
                ultimo_envio = agora
            if enviados < devidos and contados_ate < devidos:
                atrasados += devidos - max(enviados, contados_ate)
                contados_ate = devidos
            # Woken by an acknowledgement, or when the next event is due (asyncio's timers
            # are good to a millisecond: several events leave together at high rates).
            prazo = 10.0
            if taxa and devidos < quantidade and len(pendentes) < janela:
                prazo = max(0.001, inicio + devidos / taxa - agora)
            estado["sinal"].clear()
            try:
                await asyncio.wait_for(estado["sinal"].wait(), prazo)
            except asyncio.TimeoutError:
                pass
            agora = time.perf_counter()
            if estado["confirmados"] + estado["recusados"] != feitos:
                feitos = estado["confirmados"] + estado["recusados"]
                ultimo_progresso = agora
            elif pendentes and agora - ultimo_progresso >= 10.0:
                break
        segundos = time.perf_counter() - inicio
        esperas = sorted(estado["esperas"])
        self.emitir({"evento": "fluxo", "enviados": enviados,
                     "confirmados": estado["confirmados"], "recusados": estado["recusados"],
                     "segundos": segundos, "taxa": taxa, "atrasados": atrasados,
                     "taxa_oferecida": ((enviados - 1) / (ultimo_envio - inicio)
                                        if enviados > 1 and ultimo_envio > inicio else 0.0),
                     "espera_max_ms": esperas[-1] * 1000.0 if esperas else 0.0,
                     "espera_p99_ms": (esperas[int(0.99 * (len(esperas) - 1))] * 1000.0
                                       if esperas else 0.0)})

    def confirmacao(self, conexao, pacote):
        """An event's acknowledgement ('A') or refusal ('N') from the client."""
        if self.fluxo is None or self.fluxo.done() or pacote["codigo"] != 5:
            return
        estado = self.fluxo_estado
        if conexao is not estado["conexao"]:
            return
        enviado = estado["pendentes"].pop(pacote["ticket"], None)
        if enviado is None:
            return
        estado["esperas"].append(time.perf_counter() - enviado)
        estado["confirmados" if pacote["tipo"] == "A" else "recusados"] += 1
        estado["sinal"].set()

    # ---- the demo's live traffic ----------------------------------------------------------

    async def trafego_demo(self, sessao):
        """Positions at the chosen rate; now and then an occurrence, an update of one, an
        operator notification or a pop-up."""
        intervalo = 0.1
        credito = 0.0
        ciclos = 0
        while sessao["eventos"] is not None and not sessao["eventos"].escritor.is_closing():
            await asyncio.sleep(intervalo)
            ciclos += 1
            credito += self.taxa * intervalo
            lote = []
            while credito >= 1.0:
                credito -= 1.0
                lote.append(self.bytes_evento({"tipo": "posicao"}, self.proximo_ticket()))
            if ciclos % 150 == 0:
                lote.append(self.bytes_evento({"tipo": "ocorrencia"}, self.proximo_ticket()))
            if ciclos % 400 == 0:
                lote.append(self.bytes_evento({"tipo": "atu_ocorrencia", "modo": "V"},
                                              self.proximo_ticket()))
            if ciclos % 900 == 0 and self.gerenciadora:
                lote.append(self.bytes_evento({"tipo": "notificacao"}, self.proximo_ticket()))
            if ciclos % 3000 == 0:
                lote.append(self.bytes_evento({"tipo": "popup"}, self.proximo_ticket()))
            if lote:
                sessao["eventos"].agendar(b"".join(lote))
        self.demo = None
