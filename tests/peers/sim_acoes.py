"""The simulated server's side of the embedded actions (the macro terminals' actions and the
KRV410 actions and layouts) and of the camera pictures.

The server keeps, per run, the actions and layouts as the client writes them (new ids from
the next free one), what each vehicle carries, and the pictures each vehicle has taken:

  86 / 87 / 88 / 89   saves an action (id 0: a new one) and answers its id / deletes one /
                      lists id, name and login / the name and the four rule slots
  90                  the action a vehicle carries: id and name, or the id alone when none
  91 / 92             disembarks / embarks an action (refused for an unknown action)
  166 / 167 / 168     saves a KRV410 action and answers its id / deletes one (and its links) /
                      lists ids and names
  169                 one KRV410 action whole, in the six parameters of its insertion
  170                 an HTML page about one action of a vehicle
  171 / 172           disembarks / embarks a layout: its status goes to 'P', pending
  173 / 174 / 175     saves a layout (members as a text of ids, each followed by a blank) /
                      deletes one / lists ids and names
  176                 the layout a vehicle carries: the status element (status, date), then
                      one row per action (a text, the action's id, its name)
  177                 a layout's actions, each whole and preceded by the layout's id
  144                 a picture: its date (dd/MM/yyyy hh:mm:ss) and byte count, then a PNG
                      made here; the last one of the vehicle for picture id 0, none (count 0)
                      when there is none
  145                 takes a new picture (status 1 and its id) when asked to send it now,
                      records one in the module otherwise (status 2); picture id other than
                      0: status 1 when the picture is stored, 0 when not yet
  163                 the vehicle's positions of the period as one Latin-1 XML text: the count,
                      then a "linha" per picture taken in the period (speed, ignition, state,
                      city, the nearest reference point, sensors, outputs, camera, picture id)
                      and one more position whose picture the server does not hold
Lists come in chunks of a few elements, as the server cuts them.
"""

import datetime

import sim_blocos
import sim_idiomas
import sim_operador


def quoteattr(texto):
    """An XML attribute's value in its quotes, as xml.sax.saxutils gives it: that module pulls in
    urllib and ssl, a fifth of the server's start, once for each test that starts it."""
    texto = texto.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    texto = texto.replace("\n", "&#10;").replace("\r", "&#13;").replace("\t", "&#9;")
    if '"' not in texto:
        return '"%s"' % texto
    if "'" not in texto:
        return "'%s'" % texto
    return '"%s"' % texto.replace('"', "&quot;")

_numero = sim_blocos.numero
_texto = sim_blocos.texto
_valores = sim_blocos.valores
_aceitar = sim_blocos.aceitar
_recusar = sim_blocos.recusar

POR_CHUNK = 3
ACOES_EMBARCADAS = ["Bloqueio por porta aberta", "Sirene em saída de área",
                    "Aviso de velocidade na chuva", "Trava do baú fora do cliente",
                    "Bloqueio por pânico", "Pisca-alerta em parada longa"]
ACOES_KRV410 = [("Sirene na violação do baú", 30, "575 Z 1 0", "644 Z 2 0"),
                ("Bloqueio por jammer", 60, "556 @ 3 0", "642 Z 2 0"),
                ("Aviso de excesso de velocidade", 10, "556 @ 3 0 565 U 12 0", "618 v 90 2"),
                ("Trava na parada fora de área", 120, "553 r 3 12", "646 Z 2 0 621 K 1 0")]
LAYOUTS_KRV410 = [("Frota refrigerada", [1, 2]), ("Carga seca", [2, 3, 4])]
FORMATO_DATA = "%Y-%m-%d %H:%M:%S"
# A picture's date as its answer carries it, the form the client's lists name pictures by.
FORMATO_DATA_IMAGEM = "%d/%m/%Y %H:%M:%S"


png = sim_blocos.png


def agora_servidor():
    # The server writes its own wall-clock time, three hours behind UTC.
    return datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(hours=3)


def texto_agora(antes=datetime.timedelta()):
    """The server's wall-clock time, or that long before it, as it writes its dates."""
    return (agora_servidor() - antes).strftime(FORMATO_DATA)


def _linha_imagem(ident, data, camera, imagem_ok):
    """One position of the image list, its values in attributes as the server writes them."""
    def val(nome, valor):
        return "<%s val=%s/>" % (nome, quoteattr(str(valor)))
    return ("<linha>" + val("data", data) + val("velocidade", 40 + ident % 50)
            + val("ignicao", ident % 2) + val("uf", "SP") + val("cidade", "São Paulo")
            + '<ponto_ref id="%d" distancia="%d" angulo="%d"/>' % (3, 1234, 50)
            + "<entradas>" + val("entrada", 3) + val("entrada", 0) + "</entradas>"
            + "<saidas>" + val("saida", 0) + "</saidas>" + val("resolucao", 1)
            + val("cameras", camera) + val("imagemok", imagem_ok) + val("imagemref", ident)
            + "</linha>")


class Acoes:
    def __init__(self, login=sim_operador.LOGIN_SEM_SESSAO):
        self.login = login
        self.acoes = {}
        for ident, nome in enumerate(ACOES_EMBARCADAS, start=1):
            slots = [(10 * ident, "E%d=1" % ident, "S%d=1" % ident), (0, "", ""), (0, "", ""),
                     (0, "", "")]
            self.acoes[ident] = {"nome": nome, "login": login, "slots": slots}
        self.proxima_acao = len(self.acoes) + 1
        self.acao_no_veiculo = {}
        self.krv410 = {i: list(a) for i, a in enumerate(ACOES_KRV410, start=1)}
        self.proxima_krv410 = len(self.krv410) + 1
        self.layouts = {i: [nome, list(membros)] for i, (nome, membros)
                        in enumerate(LAYOUTS_KRV410, start=1)}
        self._novo_layout = sim_blocos.Numerador(len(self.layouts) + 1)
        self.layout_no_veiculo = {}
        self.imagens = {}
        self.proxima_imagem = 1
        self.tratadores = {
            86: self.salvar, 87: self.excluir, 88: self.listar, 89: self.detalhe,
            90: self.atual, 91: self.desembarcar, 92: self.embarcar,
            166: self.salvar_krv410, 167: self.excluir_krv410, 168: self.listar_krv410,
            169: self.detalhe_krv410, 170: self.pagina_krv410, 171: self.desembarcar_layout,
            172: self.embarcar_layout, 173: self.salvar_layout, 174: self.excluir_layout,
            175: self.listar_layouts, 176: self.layout_atual, 177: self.detalhe_layout,
            144: self.imagem, 145: self.requisitar_imagem, 163: self.lista_imagens}

    def responder(self, pacote):
        tratador = self.tratadores.get(pacote["codigo"])
        if tratador is None:
            return None
        return tratador(_valores(pacote.get("parametros", [])))

    # --- embedded actions of the macro terminals

    def salvar(self, v):
        ident = _numero(v.get(0))
        if ident == 0:
            ident = self.proxima_acao
            self.proxima_acao += 1
        slots = [(_numero(v.get(2 + 3 * i)), _texto(v.get(3 + 3 * i)), _texto(v.get(4 + 3 * i)))
                 for i in range(4)]
        self.acoes[ident] = {"nome": _texto(v.get(1)), "login": sim_operador.login(),
                             "slots": slots}
        return _aceitar([["U", 0, ident]])

    def excluir(self, v):
        self.acoes.pop(_numero(v.get(0)), None)
        return _aceitar()

    def listar(self, _v):
        return sim_blocos.lista([[["U", 0, i], ["s", 1, a["nome"]], ["s", 2, a["login"]]]
                                 for i, a in sorted(self.acoes.items())], POR_CHUNK)

    def detalhe(self, v):
        acao = self.acoes.get(_numero(v.get(0)))
        if acao is None:
            return _recusar("Ação embarcada inexistente")
        parametros = [["s", 0, acao["nome"]]]
        for i, (tempo, condicao, efeito) in enumerate(acao["slots"]):
            parametros += [["u", 1 + 3 * i, tempo], ["s", 2 + 3 * i, condicao],
                           ["s", 3 + 3 * i, efeito]]
        return _aceitar(parametros)

    def atual(self, v):
        ident = self.acao_no_veiculo.get(_numero(v.get(0)))
        if ident not in self.acoes:
            return _aceitar([["U", 0, 0]])
        return _aceitar([["U", 0, ident], ["s", 1, self.acoes[ident]["nome"]]])

    def desembarcar(self, v):
        self.acao_no_veiculo.pop(_numero(v.get(0)), None)
        return _aceitar()

    def embarcar(self, v):
        ident = _numero(v.get(1))
        if ident not in self.acoes:
            return _recusar("Ação embarcada inexistente")
        self.acao_no_veiculo[_numero(v.get(0))] = ident
        return _aceitar()

    # --- KRV410 actions and layouts

    def salvar_krv410(self, v):
        ident = _numero(v.get(0))
        if ident == 0:
            ident = self.proxima_krv410
            self.proxima_krv410 += 1
        self.krv410[ident] = [_texto(v.get(1)), _numero(v.get(5)), _texto(v.get(3)),
                              _texto(v.get(4))]
        return _aceitar([["U", 0, ident]])

    def excluir_krv410(self, v):
        ident = _numero(v.get(0))
        self.krv410.pop(ident, None)
        for layout in self.layouts.values():
            layout[1] = [m for m in layout[1] if m != ident]
        return _aceitar()

    def listar_krv410(self, _v):
        return sim_blocos.lista([[["U", 0, i], ["s", 1, a[0]]]
                                 for i, a in sorted(self.krv410.items())], POR_CHUNK)

    @staticmethod
    def _acao_inteira(primeiro, ident, acao):
        nome, tempo, condicao, efeito = acao
        return [["U", primeiro, ident], ["s", primeiro + 1, nome], ["u", primeiro + 2, 0],
                ["s", primeiro + 3, condicao], ["s", primeiro + 4, efeito],
                ["H", primeiro + 5, tempo]]

    def detalhe_krv410(self, v):
        ident = _numero(v.get(0))
        acoes = [self._acao_inteira(0, ident, self.krv410[ident])] if ident in self.krv410 else []
        return sim_blocos.lista(acoes)

    def pagina_krv410(self, v):
        veioid, ident = _numero(v.get(0)), _numero(v.get(1))
        acao = self.krv410.get(ident)
        if acao is None:
            return _aceitar([["s", 0, sim_idiomas.formatar("<p>Ação %d inexistente.</p>",
                                                            ident)]])
        nome = sim_idiomas.traduzir(acao[0], sim_idiomas.atual())
        return _aceitar([["s", 0, sim_idiomas.formatar(
            "<h3>%s</h3><p>Veículo %d</p><p>Condição: %s<br>Ação: %s<br>Tempo: %d s</p>",
            nome, veioid, acao[2], acao[3], acao[1])]])

    def desembarcar_layout(self, v):
        self.layout_no_veiculo.pop(_numero(v.get(0)), None)
        return _aceitar()

    def embarcar_layout(self, v):
        ident = _numero(v.get(1))
        if ident not in self.layouts:
            return _recusar("Layout inexistente")
        self.layout_no_veiculo[_numero(v.get(0))] = (ident, "P",
                                                     texto_agora())
        return _aceitar()

    def salvar_layout(self, v):
        ident = self._novo_layout(_numero(v.get(0)))
        membros = [int(m) for m in _texto(v.get(2)).split()]
        self.layouts[ident] = [_texto(v.get(1)), membros]
        return _aceitar()

    def excluir_layout(self, v):
        self.layouts.pop(_numero(v.get(0)), None)
        return _aceitar()

    def listar_layouts(self, _v):
        return sim_blocos.lista([[["U", 0, i], ["s", 1, l[0]]]
                                 for i, l in sorted(self.layouts.items())], POR_CHUNK)

    def layout_atual(self, v):
        embarcado = self.layout_no_veiculo.get(_numero(v.get(0)))
        if embarcado is None or embarcado[0] not in self.layouts:
            return sim_blocos.lista([])
        ident, status, data = embarcado
        elementos = [[["u", 0, ord(status)], ["s", 1, data]]]
        for membro in self.layouts[ident][1]:
            if membro in self.krv410:
                elementos.append([["s", 0, "L%d" % ident], ["U", 1, membro],
                                  ["s", 2, self.krv410[membro][0]]])
        return sim_blocos.lista(elementos, POR_CHUNK)

    def detalhe_layout(self, v):
        ident = _numero(v.get(0))
        membros = self.layouts.get(ident, ["", []])[1]
        return sim_blocos.lista([[["U", 0, ident]] + self._acao_inteira(1, m, self.krv410[m])
                                 for m in membros if m in self.krv410], POR_CHUNK)

    # --- camera pictures

    def _nova_imagem(self, veioid, camera):
        ident = self.proxima_imagem
        self.proxima_imagem += 1
        cor = ((37 * ident) % 256, (91 * ident) % 256, (53 * veioid) % 256)
        self.imagens.setdefault(veioid, {})[ident] = {
            "data": agora_servidor().replace(tzinfo=None, microsecond=0), "camera": camera,
            "bytes": png(8 + ident % 5, 6, cor)}
        return ident

    def imagem(self, v):
        veioid, ident = _numero(v.get(0)), _numero(v.get(1))
        imagens = self.imagens.get(veioid, {})
        if ident == 0 and imagens:
            ident = max(imagens)
        guardada = imagens.get(ident)
        if guardada is None:
            return _aceitar([["s", 0, ""], ["U", 1, 0]])
        return _aceitar([["s", 0, guardada["data"].strftime(FORMATO_DATA_IMAGEM)],
                         ["U", 1, len(guardada["bytes"])]],
                        guardada["bytes"])

    def requisitar_imagem(self, v):
        veioid, ident = _numero(v.get(0)), _numero(v.get(1))
        camera, envio = _numero(v.get(5)), _numero(v.get(6))
        if ident != 0:
            guardada = ident in self.imagens.get(veioid, {})
            return _aceitar([["u", 0, 1 if guardada else 0], ["U", 1, ident]])
        if envio == 0:
            return _aceitar([["u", 0, 2], ["U", 1, 0]])
        return _aceitar([["u", 0, 1], ["U", 1, self._nova_imagem(veioid, camera)]])

    def lista_imagens(self, v):
        veioid, quantidade = _numero(v.get(0)), _numero(v.get(3))
        inicio = sim_blocos.data_pedida(_texto(v.get(1))) or datetime.datetime.min
        fim = sim_blocos.data_pedida(_texto(v.get(2))) or datetime.datetime.max
        imagens = [(i, img) for i, img in sorted(self.imagens.get(veioid, {}).items())
                   if inicio <= img["data"] <= fim][:quantidade or None]
        linhas = [_linha_imagem(i, img["data"].strftime(FORMATO_DATA), img["camera"], 1)
                  for i, img in imagens]
        if imagens and len(imagens) < (quantidade or len(imagens) + 1):
            linhas.append(_linha_imagem(0, imagens[-1][1]["data"].strftime(FORMATO_DATA), 5, 0))
        texto = ('<?xml version="1.0" encoding="ISO-8859-1"?>\n<lista><total val="%d"/>%s'
                 "</lista>" % (len(linhas), "".join(linhas)))
        bruto = texto.encode("latin-1", errors="replace")
        return _aceitar([["U", 0, len(bruto)]], bruto)
