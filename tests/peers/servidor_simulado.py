#!/usr/bin/env python3
"""Simulated central server for the client's tests.

Speaks the server's side of the binary protocol on 127.0.0.1, written on its own so that a
mistake in the client's codec cannot hide on both sides at once.

Usage: servidor_simulado.py [PORT] [--frota N] [--taxa X] [--clientes C] [--ocorrencias K]
                            [--login L] [--senha S] [--versao-minima V] [--oferecer-fuso]
                            [--preferencias FILE] [--gerenciadora] [--controle]
                            [--gravar FILE]
  PORT            0 or nothing: any free port
  --frota N       serve a demo fleet of N vehicles (sim_sessao.py, sim_frota.py): the login
                  (demo/demo unless --login/--senha say otherwise), the login chain, the session
                  services and the events connection
  --taxa X        with a fleet: live position events per second once the events connection
                  has logged in, with an occurrence, an update, a notification or a pop-up now
                  and then
  --oferecer-fuso with a fleet: the login's user settings offer the operator a stored time
                  zone (America/Sao_Paulo), which the client asks to restart for; without it
                  they offer none
  --gerenciadora  with a fleet: the login is a managing company's, which is offered the operator
                  notifications; only then do notifications arrive as events
  --preferencias FILE  with a fleet: keep the operator's language and time zone (what the
                  client sets with 423 and the login's user settings, 422, answer) in FILE, so
                  that they outlive the server as the real server's do
  --controle      read control commands from stdin also with a fleet (a fleet alone runs as a
                  demo: no control, and only connections are reported)
  --gravar FILE   write to FILE, one JSON object a line, every packet a client sent
                  ({"conexao": N, "tipo": .., "codigo": .., "ticket": ..}) and, after it, every
                  piece of bytes sent on that connection ({"conexao": N, "resposta": hex}), so
                  that a client benchmark can serve the same answers again from memory

It also serves the online area-drawing page over HTTP on another loopback port, whose address
the answer to 413 gives (sim_paginaareas.py).

The first line written to stdout is the chosen port. After it, every line is a JSON object:
  {"evento": "conexao", "conexao": N, "porta": P}   a client connected from port P (N from 1)
  {"evento": "desconexao", "conexao": N}
  {"evento": "pacote", "conexao": N, "tipo": "C", "codigo": .., "ticket": .., ...}
        (a packet past 1 MiB without "hex" and "cauda", its byte count under "tamanho")
  {"evento": "desconhecido", "conexao": N, "hex": ..}   bytes that frame no packet
  {"evento": "ok", "id": ..}                      a control command was applied
  {"evento": "erro", "id": .., "texto": ..}
  {"evento": "pagina", "metodo": .., "caminho": .., "status": ..}   a request to the
        online area-drawing page (sim_paginaareas.py)

Control commands arrive on stdin, one JSON object per line, each with an optional "id" that
the "ok" echoes:
  {"cmd": "regra", "codigo": C, "resposta": R, "vezes": n}   answer the next n requests of
        code C with R (n = 0: every one). Rules of one code are used in the order given.
  {"cmd": "regra", "codigo": C, "limpar": true}   forget the rules of code C not used up
  {"cmd": "sessao", "pid": P, "token": "hex"}     the session that attach packets must name
  {"cmd": "pacote", "conexao": N, "tipo": "E", "codigo": C, "ticket": T,
        "parametros": [[letra, id, valor], ...]}  send one packet now
  {"cmd": "enviar", "conexao": N, "hex": "..."}    send raw bytes now
  {"cmd": "falha", "conexao": N, "tipo": F}       inject a fault now (see FALHAS)
  {"cmd": "fechar", "conexao": N, "atraso_ms": D} close a connection (D ms from now, 0 if none)
  {"cmd": "soltar", "conexao": N}                 send the rest of the answers held back by
        the fault "retido" (on every connection when none is named)
  {"cmd": "comandos", ...}                        state of the vehicle-command and alert-rule
        families (see sim_comandos.py), which answer their codes when no rule does
  {"cmd": "vlqr", "limpar": true}                 forget the VLQR and AVL layouts kept
        (see sim_vlqr.py, which answers that family's codes when no rule does)
  {"cmd": "teclado", "limpar": true}              forget the keyboard layouts and passwords
        state (see sim_teclado.py, which answers its codes when no rule does)
  {"cmd": "sair"}
  and the commands of sim_sessao.py: "frota", "evento", "fluxo_posicoes", "relatar".

An answer R is {"tipo": "aceitar" | "recusar" | "lista" | "bruto" | "propria", ...}:
  aceitar: A packet; "parametros" gives its block (default: an empty block), "cauda" raw
           bytes (hex) sent right after it
  recusar: N packet; "texto" under id 0, or "parametros" for any block
  lista:   A packet carrying a chunked list; "chunks": [[element, ...], ...], each element a
           list of [letra, id, valor]; "contagem": 4 counts the chunks in 32 bits
  bruto:   "hex" sent as it is; {ticket} and {codigo} become the request's, little-endian
  propria: what the command families answer when no rule does, the request's work done (a
           route inserted, an area stored); only the options below apply to it, so that a test
           can slow, hold or lose the server's own answer
Options of an answer: "atraso_ms" (a slow answer), "falha" (one of FALHAS, applied to this
answer instead of sending it whole; "lento" sends its first half at once and waits "atraso_ms"
before the rest, "retido" waits for the control command "soltar" instead).

Values by letter: u c H h U i L d as numbers, s as Latin-1 text, x as hex, 0 as nothing.
Answers on one connection always leave in the order of the requests.
"""

import argparse
import asyncio
import json
import os
import struct
import sys
import threading

import sim_areas
import sim_blocos
import sim_comandos
import sim_grupos
import sim_idiomas
import sim_kb70
import sim_operador
import sim_paginaareas
import sim_pontos
import sim_rotas
import sim_sessao
import sim_teclado
import sim_vlqr

FALHAS = {
    # the answer cut short, then the connection closed
    "curto",
    # the answer's first half, then nothing more (the connection stays open)
    "parar",
    # the answer's first half at once, the rest only after the answer's "atraso_ms"
    "lento",
    # the answer's first half at once, the rest only once the test says "soltar": an answer
    # held mid-way for as long as the test needs, whatever the machine's speed
    "retido",
    # bytes that are no packet
    "lixo",
    # a well-formed header with a code no table holds
    "desconhecido",
    # the connection closed instead of the answer
    "fechar",
}

# A packet longer than this is reported without its bytes ("hex" and "cauda" left out, its
# "tamanho" given): a route at the cap is tens of megabytes, which the test reading the report
# would take in whole.
RELATO_MAXIMO = 1 << 20

LIXO = bytes([0x01, 0xFF, 0x13, 0x37, 0x00, 0x99, 0x5A, 0xC3, 0x7E, 0x10, 0x20, 0x30])

LARGURAS = {"u": ("<B", "<b"), "c": ("<b", "<B"), "H": ("<H", "<h"), "h": ("<h", "<H"),
            "U": ("<I", "<i"), "i": ("<i", "<I"), "L": ("<Q", "<q"), "d": ("<d", None)}


def emitir(objeto):
    sys.stdout.write(json.dumps(objeto, ensure_ascii=False) + "\n")
    sys.stdout.flush()


def valor_bytes(letra, valor):
    if letra == "0":
        return b""
    if letra == "s":
        return str(valor).encode("latin-1", errors="replace")
    if letra == "x":
        return bytes.fromhex(valor)
    formatos = LARGURAS[letra]
    if letra == "d":
        return struct.pack("<d", float(valor))
    try:
        return struct.pack(formatos[0], int(valor))
    except struct.error:
        return struct.pack(formatos[1], int(valor))


def bloco(parametros):
    """A parameter block: count byte, then id, 16-bit length and value per parameter."""
    corpo = b""
    for letra, ident, *resto in parametros:
        valor = valor_bytes(letra, resto[0] if resto else None)
        corpo += struct.pack("<BH", int(ident), len(valor)) + valor
    return struct.pack("<B", len(parametros)) + corpo


def array(elementos):
    corpo = b"".join(bloco(e) for e in elementos)
    return b"\x01\x00" + struct.pack("<HH", 2, len(elementos)) + corpo


def lista_em_chunks(chunks, contagem=1, nome="lista"):
    if contagem != 4 and len(chunks) > sim_blocos.MAX_CHUNKS:
        raise sim_blocos.ListaGrandeDemais(nome, len(chunks))
    saida = struct.pack("<I" if contagem == 4 else "<B", len(chunks))
    for indice, elementos in enumerate(chunks):
        dados = array(elementos)
        # The chunk id is one byte, and the client's chunk reader takes 255 for a failed read:
        # a list counted in 32 bits runs its ids from 0 to 254 and again.
        saida += struct.pack("<BH", indice % 255, len(dados)) + dados
    return saida


def cabecalho(tipo, codigo, ticket):
    return tipo.encode("ascii") + struct.pack("<HH", codigo, ticket)


class FluxoIncompleto(Exception):
    """The buffer ends inside a packet; 'falta' is the buffer length the read needed."""

    def __init__(self, falta):
        super().__init__(falta)
        self.falta = falta


class Leitor:
    """Frames the client's packets from a byte buffer."""

    def __init__(self, dados):
        self.dados = dados
        self.pos = 0

    def pegar(self, n):
        if self.pos + n > len(self.dados):
            raise FluxoIncompleto(self.pos + n)
        parte = self.dados[self.pos:self.pos + n]
        self.pos += n
        return parte

    def ler_bloco(self):
        (contagem,) = struct.unpack("<B", self.pegar(1))
        parametros = []
        for _ in range(contagem):
            ident, tamanho = struct.unpack("<BH", self.pegar(3))
            parametros.append({"id": ident, "hex": self.pegar(tamanho).hex()})
        return parametros

    def ler_pacote(self):
        """One packet as a dict, or None when the type is not one the client sends."""
        inicio = self.pos
        tipo = chr(self.pegar(1)[0])
        pacote = {"tipo": tipo}
        if tipo == "L":
            (pacote["codigo"],) = struct.unpack("<H", self.pegar(2))
            pacote["versao"] = list(self.pegar(4))
            pacote["parametros"] = self.ler_bloco()
        elif tipo in "CRKAN":
            pacote["codigo"], pacote["ticket"] = struct.unpack("<HH", self.pegar(4))
            if tipo == "R":
                (pacote["pid"],) = struct.unpack("<H", self.pegar(2))
                pacote["token"] = self.pegar(16).hex()
            elif tipo in "CKN":
                pacote["parametros"] = self.ler_bloco()
            if tipo == "C":
                # Raw records or ids after the packet, announced by its block.
                cauda = (sim_rotas.tamanho_cauda(pacote["codigo"], pacote["parametros"])
                         or sim_areas.tamanho_cauda(pacote["codigo"], pacote["parametros"])
                         or sim_pontos.tamanho_cauda(pacote["codigo"], pacote["parametros"])
                         or sim_grupos.tamanho_cauda(pacote["codigo"], pacote["parametros"])
                         or sim_kb70.tamanho_cauda(pacote["codigo"], pacote["parametros"]))
                if cauda:
                    pacote["cauda"] = self.pegar(cauda).hex()
        else:
            self.pos = inicio
            return None
        pacote["hex"] = self.dados[inicio:self.pos].hex()
        return pacote


def relato(pacote):
    """What the report says of a packet: all of it, its bytes left out past RELATO_MAXIMO."""
    tamanho = len(pacote["hex"]) // 2
    if tamanho <= RELATO_MAXIMO:
        return pacote
    resumo = {chave: valor for chave, valor in pacote.items() if chave not in ("hex", "cauda")}
    resumo["tamanho"] = tamanho
    return resumo


class Conexao:
    def __init__(self, servidor, numero, leitor, escritor):
        self.servidor = servidor
        self.numero = numero
        self.leitor = leitor
        self.escritor = escritor
        self.fila = asyncio.Queue()
        self.temporaria = False
        self.solta = asyncio.Event()
        self.tarefa_envio = asyncio.ensure_future(self.enviar_em_ordem())

    async def enviar_em_ordem(self):
        while True:
            atraso, dados, depois = await self.fila.get()
            if atraso:
                await asyncio.sleep(atraso / 1000.0)
            if depois == "retido":
                await self.solta.wait()
                self.solta.clear()
            if dados:
                self.escritor.write(dados)
                await self.escritor.drain()
            if depois == "fechar":
                self.fechar()
                return
            if depois == "parar":
                await asyncio.Event().wait()

    def agendar(self, dados, atraso=0, depois=None):
        if dados and self.servidor.gravacao:
            self.servidor.gravar({"conexao": self.numero, "resposta": dados.hex()})
        self.fila.put_nowait((atraso, dados, depois))

    def agendar_com_falha(self, dados, falha, atraso=0, codigo=0, ticket=0):
        if falha is None:
            self.agendar(dados, atraso)
        elif falha == "curto":
            self.agendar(dados[:max(1, len(dados) - 2)] if len(dados) > 1 else b"", atraso, "fechar")
        elif falha == "parar":
            self.agendar(dados[:max(1, len(dados) // 2)], atraso, "parar")
        elif falha in ("lento", "retido"):
            metade = max(1, len(dados) // 2)
            self.agendar(dados[:metade])
            self.agendar(dados[metade:], atraso, falha if falha == "retido" else None)
        elif falha == "lixo":
            self.agendar(LIXO, atraso)
        elif falha == "desconhecido":
            self.agendar(cabecalho("A", 999, ticket) + b"\x00", atraso)
        elif falha == "fechar":
            self.agendar(b"", atraso, "fechar")
        else:
            raise ValueError("falha desconhecida: %s" % falha)

    def fechar(self):
        if not self.escritor.is_closing():
            self.escritor.close()

    async def receber(self):
        emitir({"evento": "conexao", "conexao": self.numero,
                "porta": self.escritor.get_extra_info("peername")[1]})
        # Reading stays linear in what arrives, whatever a packet's size (a route at the cap
        # is some 35 MB): the buffer grows in place, a packet not yet whole is framed again only
        # once the bytes its framing lacked have come, and the packets framed leave the buffer
        # once per read.
        pendente = bytearray()
        falta = 0
        try:
            while True:
                parte = await self.leitor.read(65536)
                if not parte:
                    break
                pendente += parte
                if len(pendente) < falta:
                    continue
                lidos, falta = self.processar(pendente)
                del pendente[:lidos]
        except (ConnectionError, asyncio.CancelledError):
            pass
        finally:
            emitir({"evento": "desconexao", "conexao": self.numero})
            self.tarefa_envio.cancel()
            self.fechar()

    def processar(self, pendente):
        """Answers the whole packets at the buffer's head, in order: the bytes they took, and
        the buffer length that the next packet's framing needs (0 when none is begun)."""
        leitor = Leitor(pendente)
        while leitor.pos < len(pendente):
            inicio = leitor.pos
            try:
                pacote = leitor.ler_pacote()
            except FluxoIncompleto as incompleto:
                return inicio, incompleto.falta - inicio
            if pacote is None:
                emitir({"evento": "desconhecido", "conexao": self.numero,
                        "hex": pendente[inicio:].hex()})
                return len(pendente), 0
            pacote["evento"] = "pacote"
            pacote["conexao"] = self.numero
            if self.servidor.relatar_pacotes:
                emitir(relato(pacote))
            if self.servidor.gravacao:
                self.servidor.gravar({"conexao": self.numero, "tipo": pacote["tipo"],
                                      "codigo": pacote["codigo"],
                                      "ticket": pacote.get("ticket", 0)})
            try:
                self.servidor.responder(self, pacote)
            except sim_blocos.ListaGrandeDemais as erro:
                # Beyond what the protocol carries: said on stderr and to the client, whose
                # request is refused rather than left unanswered.
                sys.stderr.write("servidor_simulado: código %s: %s\n" % (pacote["codigo"], erro))
                self.agendar(Servidor.montar({"tipo": "recusar", "texto": str(erro)},
                                             pacote["codigo"], pacote.get("ticket", 0)))
        return len(pendente), 0


class Servidor:
    def __init__(self):
        self.conexoes = {}
        self.proximo = 1
        self.regras = {}
        self.sessao = None
        self.comandos = sim_comandos.Comandos()
        self.vlqr = sim_vlqr.Vlqr()
        self.teclado = sim_teclado.Teclado()
        self.relatar_pacotes = True
        self.gravacao = None
        self.sim = sim_sessao.SimSessao(self, emitir)

    def gravar(self, objeto):
        self.gravacao.write(json.dumps(objeto) + "\n")
        self.gravacao.flush()

    async def aceitar(self, leitor, escritor):
        conexao = Conexao(self, self.proximo, leitor, escritor)
        self.conexoes[self.proximo] = conexao
        self.proximo += 1
        await conexao.receber()

    def regra_para(self, codigo):
        fila = self.regras.get(codigo)
        if not fila:
            return None
        regra = fila[0]
        if regra["vezes"] > 0:
            regra["vezes"] -= 1
            if regra["vezes"] == 0:
                fila.pop(0)
        return regra["resposta"]

    def responder(self, conexao, pacote):
        tipo = pacote["tipo"]
        if tipo in "AN":
            self.sim.responder(conexao, pacote)
        if tipo not in "CLR":
            return
        codigo = pacote["codigo"]
        ticket = pacote.get("ticket", 0)
        sim_idiomas.definir_atual(self.sim.idioma_operador())
        sim_operador.definir(self.sim.login_da_sessao(), self.sim.fuso_operador())
        resposta = self.regra_para(codigo)
        opcoes = None
        if resposta is not None and resposta["tipo"] == "propria":
            opcoes, resposta = resposta, None
        if resposta is None and tipo == "R":
            resposta = self.resposta_anexar(conexao, pacote)
        if resposta is None and tipo == "C":
            resposta = self.comandos.responder(pacote)
        if resposta is None and tipo == "C":
            resposta = self.vlqr.responder(pacote)
        if resposta is None and tipo == "C":
            resposta = self.teclado.responder(pacote)
        if resposta is None:
            if opcoes is not None:
                raise ValueError("código %d: nenhuma família responde a uma regra propria" % codigo)
            self.sim.responder(conexao, pacote)
            return
        if opcoes is not None:
            # The family's answer may be a kept one: its options go on a copy.
            resposta = dict(resposta)
            for chave in ("falha", "atraso_ms"):
                resposta.pop(chave, None)
                if chave in opcoes:
                    resposta[chave] = opcoes[chave]
        dados = self.montar(resposta, codigo, ticket)
        conexao.agendar_com_falha(dados, resposta.get("falha"), resposta.get("atraso_ms", 0),
                                  codigo, ticket)

    def resposta_anexar(self, conexao, pacote):
        sessao = self.sessao
        if sessao and pacote["pid"] == sessao["pid"] and pacote["token"] == sessao["token"]:
            conexao.temporaria = True
            return {"tipo": "aceitar", "sem_corpo": True}
        return {"tipo": "recusar", "texto": "Sessão inválida"}

    @staticmethod
    def montar(resposta, codigo, ticket):
        """The answer's bytes, its texts in the language of the answer being written."""
        tipo = resposta["tipo"]
        idioma = sim_idiomas.atual()
        if tipo == "aceitar":
            if resposta.get("sem_corpo"):
                return cabecalho("A", codigo, ticket)
            parametros = sim_idiomas.localizar_elemento(resposta.get("parametros", []), idioma)
            return (cabecalho("A", codigo, ticket) + bloco(parametros)
                    + bytes.fromhex(resposta.get("cauda", "")))
        if tipo == "recusar":
            parametros = resposta.get("parametros")
            if parametros is None:
                parametros = [["s", 0, resposta.get("texto", "")]]
            return (cabecalho("N", codigo, ticket)
                    + bloco(sim_idiomas.localizar_elemento(parametros, idioma)))
        if tipo == "lista":
            # A kept list answer (sim_blocos.ListaGuardada) is encoded once per language.
            chave = "_corpo_%d" % idioma
            corpo = resposta.get(chave)
            if corpo is None:
                chunks = [[sim_idiomas.localizar_elemento(e, idioma) for e in chunk]
                          for chunk in resposta.get("chunks", [])]
                corpo = lista_em_chunks(chunks, resposta.get("contagem", 1),
                                        "resposta ao código %d" % codigo)
                resposta[chave] = corpo
            return cabecalho("A", codigo, ticket) + corpo
        if tipo == "bruto":
            texto = resposta["hex"].replace(" ", "")
            texto = texto.replace("{ticket}", struct.pack("<H", ticket).hex())
            texto = texto.replace("{codigo}", struct.pack("<H", codigo).hex())
            return bytes.fromhex(texto)
        raise ValueError("resposta desconhecida: %s" % tipo)

    def conexao(self, comando):
        numero = comando.get("conexao")
        if numero is None:
            vivas = [c for c in self.conexoes.values() if not c.escritor.is_closing()]
            if not vivas:
                raise ValueError("nenhuma conexão aberta")
            return vivas[-1]
        return self.conexoes[int(numero)]

    def executar(self, comando):
        cmd = comando.get("cmd")
        if cmd == "regra" and comando.get("limpar"):
            self.regras.pop(int(comando["codigo"]), None)
        elif cmd == "regra":
            vezes = int(comando.get("vezes", 1))
            self.regras.setdefault(int(comando["codigo"]), []).append(
                {"resposta": comando["resposta"], "vezes": vezes})
        elif cmd == "sessao":
            self.sessao = {"pid": int(comando["pid"]), "token": comando["token"].lower()}
        elif cmd == "pacote":
            dados = cabecalho(comando["tipo"], int(comando["codigo"]), int(comando.get("ticket", 0)))
            if "parametros" in comando:
                dados += bloco(comando["parametros"])
            self.conexao(comando).agendar(dados)
        elif cmd == "enviar":
            self.conexao(comando).agendar(bytes.fromhex(comando["hex"].replace(" ", "")))
        elif cmd == "falha":
            conexao = self.conexao(comando)
            dados = bytes.fromhex(comando.get("hex", "").replace(" ", ""))
            conexao.agendar_com_falha(dados, comando["tipo"], 0, int(comando.get("codigo", 0)),
                                      int(comando.get("ticket", 0)))
        elif cmd == "soltar":
            alvos = ([self.conexao(comando)] if "conexao" in comando
                     else list(self.conexoes.values()))
            for conexao in alvos:
                conexao.solta.set()
        elif cmd == "fechar":
            self.conexao(comando).agendar(b"", int(comando.get("atraso_ms", 0)), "fechar")
        elif cmd == "comandos":
            self.comandos.controlar(comando)
        elif cmd == "vlqr":
            self.vlqr.controlar(comando)
        elif cmd == "teclado":
            if comando.get("limpar"):
                self.teclado.limpar()
        elif cmd == "sair":
            os._exit(0)
        elif self.sim.executar(comando):
            pass
        else:
            raise ValueError("comando desconhecido: %s" % cmd)


def ler_controle(laco, servidor):
    for linha in sys.stdin:
        linha = linha.strip()
        if linha:
            laco.call_soon_threadsafe(aplicar, servidor, linha)
    # The test that started us has gone: so do we.
    laco.call_soon_threadsafe(os._exit, 0)


def aplicar(servidor, linha):
    ident = None
    try:
        comando = json.loads(linha)
        ident = comando.get("id")
        servidor.executar(comando)
        emitir({"evento": "ok", "id": ident})
    except Exception as erro:  # report and go on: a test's typo must not kill the peer
        emitir({"evento": "erro", "id": ident, "texto": repr(erro)})


async def principal(opcoes):
    servidor = Servidor()
    if opcoes.frota is not None:
        servidor.sim.configurar({"veiculos": opcoes.frota, "clientes": opcoes.clientes,
                                 "ocorrencias": opcoes.ocorrencias, "taxa": opcoes.taxa,
                                 "login": opcoes.login, "senha": opcoes.senha,
                                 "versao_minima": opcoes.versao_minima,
                                 "oferecer_fuso": opcoes.oferecer_fuso,
                                 "preferencias": opcoes.preferencias,
                                 "gerenciadora": opcoes.gerenciadora})
    controle = opcoes.frota is None or opcoes.controle
    servidor.relatar_pacotes = controle
    if opcoes.gravar:
        servidor.gravacao = open(opcoes.gravar, "w", encoding="ascii")
    # The online area-drawing page, up before any 413 can name its address.
    pagina = sim_paginaareas.PaginaAreas(servidor.comandos, emitir)
    await pagina.iniciar()
    sim_areas.definir_pagina(pagina.endereco())
    tcp = await asyncio.start_server(servidor.aceitar, "127.0.0.1", opcoes.porta)
    sys.stdout.write("%d\n" % tcp.sockets[0].getsockname()[1])
    sys.stdout.flush()
    laco = asyncio.get_event_loop()
    if controle:
        threading.Thread(target=ler_controle, args=(laco, servidor), daemon=True).start()
    async with tcp:
        await tcp.serve_forever()


def argumentos():
    analisador = argparse.ArgumentParser(description="Simulated central server.")
    analisador.add_argument("porta", nargs="?", type=int, default=0)
    analisador.add_argument("--frota", type=int, default=None)
    analisador.add_argument("--taxa", type=float, default=0.0)
    analisador.add_argument("--clientes", type=int, default=None)
    analisador.add_argument("--ocorrencias", type=int, default=None)
    analisador.add_argument("--login", default="demo")
    analisador.add_argument("--senha", default="demo")
    analisador.add_argument("--versao-minima", dest="versao_minima", default="4.32.0")
    analisador.add_argument("--oferecer-fuso", dest="oferecer_fuso", action="store_true")
    analisador.add_argument("--preferencias", default=None)
    analisador.add_argument("--gerenciadora", action="store_true")
    analisador.add_argument("--controle", action="store_true")
    analisador.add_argument("--gravar", default=None)
    return analisador.parse_args()


if __name__ == "__main__":
    try:
        asyncio.run(principal(argumentos()))
    except KeyboardInterrupt:
        pass
    except sim_blocos.ListaGrandeDemais as erro:
        # A fleet whose own lists do not fit one answer: no server rather than a broken one.
        sys.exit("servidor_simulado: %s" % erro)
