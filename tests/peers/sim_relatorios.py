"""The simulated server's family of reports and the report download.

  80   the operation report of one vehicle: its operations of the period asked, up to the
       quantity asked (at most 50), each with the logins and dates of its start and end and
       the route it ran
  81   the operators logged in on line
  124  one generated report, zlib-compressed after a block with its unpacked and compressed
       sizes; its content follows the format asked: HTML (1), a real PDF (2), CSV (4) with
       ";" between fields, KML (8) with one placemark per position, positions (16) as
       "latitude;longitude;yyyy/MM/dd hh:mm:ss" lines after a header. Any other format gets
       the CSV content. Each report is laid out as the server lays it out: its name, the
       vehicles, the period and the zone of its dates above a table with a heading per
       column (positions, stops, handled occurrences, operations), every text in the
       operator's language and every date in the operator's zone; the vehicle is named by
       its plate, the demo fleet's own when it is one of its vehicles (vehicle 0, a report
       of the fleet, covers its first vehicles), and its positions lie in the fleet's city.
"""

import datetime
import html
import zlib

import sim_acoes
import sim_blocos
import sim_frota
import sim_idiomas
import sim_operador

_numero = sim_blocos.numero
_texto = sim_blocos.texto

HTML, PDF, CSV, KML, POS = 1, 2, 4, 8, 16
MAX_OPERACOES = 50
# The operators on line, each with the minutes since it connected: the server dates a
# connection as "dd/MM/yyyy hh:mm:ss", in its own time.
LOGINS = [(1, "operador", "192.168.0.12", "200.150.10.5", 192),
          (4, "joana.silva", "10.0.0.31", "189.40.2.17", 175),
          (7, "carlos.souza", "192.168.1.40", "177.22.91.3", 128),
          (9, "supervisao", "172.16.5.8", "200.150.10.9", 340)]
ROTAS = [(0, ""), (3, "Entrega Centro"), (5, "Coleta Zona Sul"), (8, "Transferência CD")]


NOMES = {r[0]: r[1] for r in sim_frota.RELATORIOS}
# The dates of the operation report, as the server writes its dates.
FORMATO_SERVIDOR = "%Y-%m-%d %H:%M:%S"
# The dates a report shows the operator, in the operator's zone.
FORMATO_RELATORIO = "%d/%m/%Y %H:%M:%S"
DURACAO_OPERACAO = datetime.timedelta(minutes=95)
# The reports of a period by a vehicle and the vehicles a fleet-wide report (vehicle 0)
# covers.
RELATORIO_OPERACAO = 13
VEICULOS_DA_FROTA = 3
# Occurrences a handled-occurrence report lists: (event code, what the operator read).
OCORRENCIAS_TRATADAS = ["Botão de pânico", "Entrega concluída", "Porta do baú",
                        "Parada para almoço", "Velocidade"]


def _inicio(valores):
    """Where the report's period starts: the first of the caller's values that is a date,
    else a day before now."""
    agora = sim_acoes.agora_servidor().replace(tzinfo=None, microsecond=0)
    return next((m for m in map(sim_blocos.data_pedida, valores) if m is not None),
                agora - datetime.timedelta(days=1))


def _fim(valores):
    """Where the period ends: the second date of the caller's values, never later than now;
    a day after its start when there is none."""
    agora = sim_acoes.agora_servidor().replace(tzinfo=None, microsecond=0)
    datas = [m for m in map(sim_blocos.data_pedida, valores) if m is not None]
    return min(datas[1] if len(datas) > 1 else _inicio(valores) + datetime.timedelta(days=1),
               agora)


def _numero_pedido(valores, padrao):
    """The first of the caller's values that is a whole number (a limit, a duration)."""
    return next((int(v) for v in valores if v.strip().isdigit()), padrao)


def _traduzir(texto):
    return sim_idiomas.traduzir(texto, sim_idiomas.atual())


def _data(momento):
    """A moment the server holds (its wall-clock time) as the operator reads it."""
    return sim_operador.no_fuso(momento).strftime(FORMATO_RELATORIO)


def _posicoes(veioid, quantidade, inicio):
    """A vehicle's positions along Avenida Paulista, in the demo fleet's city, one a
    minute."""
    return [(-23.5614 + 0.0009 * i - 0.0001 * (veioid % 7), -46.6554 + 0.0011 * i,
             inicio + datetime.timedelta(minutes=i))
            for i in range(quantidade)]


def _endereco(i):
    return 'Avenida Paulista, %d; Bela Vista "São Paulo"' % (1000 + 10 * i)


def operacoes(quantidade, inicio_periodo, fim):
    """A vehicle's operations of a period (the latest ones, up to the quantity), one every
    two hours back from its end, oldest first: (start, start login, end, end login, route id,
    route name)."""
    inicios = []
    while len(inicios) < quantidade:
        inicio = fim - DURACAO_OPERACAO - datetime.timedelta(hours=2 * len(inicios))
        if inicio < inicio_periodo:
            break
        inicios.append(inicio)
    return [(inicio, LOGINS[i % len(LOGINS)][1], inicio + DURACAO_OPERACAO,
             LOGINS[(i + 1) % len(LOGINS)][1]) + ROTAS[i % len(ROTAS)]
            for i, inicio in enumerate(reversed(inicios))]


# Each report's columns and rows for one vehicle (its id and plate) and the caller's values.

def _linhas_posicoes(veioid, placa, valores, quantidade=6, velocidade=40):
    return [[placa, _data(m), str(velocidade + 7 * i), _endereco(i), "%.5f" % lat,
             "%.5f" % lon]
            for i, (lat, lon, m) in enumerate(_posicoes(veioid, quantidade, _inicio(valores)))]


def _linhas_velocidade(veioid, placa, valores):
    limite = _numero_pedido(valores, 80)
    return _linhas_posicoes(veioid, placa, valores, velocidade=limite + 3)


def _linhas_paradas(veioid, placa, valores):
    minimo = _numero_pedido(valores, 10)
    linhas = []
    for i, (_lat, _lon, momento) in enumerate(_posicoes(veioid, 4, _inicio(valores))):
        inicio = momento + datetime.timedelta(hours=2 * i)
        duracao = minimo + 5 * i
        linhas.append([placa, _data(inicio), _data(inicio + datetime.timedelta(minutes=duracao)),
                       str(duracao), _endereco(i)])
    return linhas


def _linhas_ocorrencias(veioid, placa, valores):
    linhas = []
    for i, (lat, lon, momento) in enumerate(_posicoes(veioid, 5, _inicio(valores))):
        ocorrencia = momento + datetime.timedelta(hours=i)
        linhas.append([placa, _data(ocorrencia),
                       _traduzir(OCORRENCIAS_TRATADAS[(veioid + i) % len(OCORRENCIAS_TRATADAS)]),
                       LOGINS[i % len(LOGINS)][1],
                       _data(ocorrencia + datetime.timedelta(minutes=4 + 3 * i)),
                       "%.5f" % lat, "%.5f" % lon])
    return linhas


def _linhas_operacao(_veioid, placa, valores):
    return [[placa, _data(inicio), login_inicio, _data(fim), login_fim, _traduzir(rota)]
            for inicio, login_inicio, fim, login_fim, _rotoid, rota
            in operacoes(MAX_OPERACOES, _inicio(valores), _fim(valores))]


COLUNAS_POSICOES = ["Placa", "Data", "Velocidade (km/h)", "Endereço", "Latitude", "Longitude"]
TABELAS = {
    5: (COLUNAS_POSICOES, _linhas_velocidade),
    6: (["Placa", "Início", "Fim", "Minutos", "Endereço"], _linhas_paradas),
    8: (["Placa", "Data", "Ocorrência", "Tratada por", "Concluída em", "Latitude",
         "Longitude"], _linhas_ocorrencias),
    RELATORIO_OPERACAO: (["Placa", "Início", "Login de início", "Fim", "Login de fim", "Rota"],
                         _linhas_operacao),
}


def tabela(relatorio, veiculos, valores):
    """The report as the server lays it out, in the operator's language and zone: its title,
    the lines above its table (vehicle, period, the zone of its dates), the table's headings
    and its rows, for each of the vehicles ((id, plate) pairs) it covers."""
    colunas, linhas = TABELAS.get(relatorio, (COLUNAS_POSICOES, _linhas_posicoes))
    nome = NOMES.get(relatorio)
    titulo = _traduzir(nome) if nome else sim_idiomas.formatar("Relatório %d", relatorio)
    inicio, fim = _inicio(valores), _fim(valores)
    cabecalho = [
        "%s: %s" % (_traduzir("Veículo" if len(veiculos) == 1 else "Veículos"),
                    ", ".join(placa for _v, placa in veiculos)),
        "%s: %s - %s" % (_traduzir("Período"), _data(inicio), _data(fim)),
        sim_idiomas.formatar("Datas em %s", sim_operador.nome_zona(sim_operador.no_fuso(inicio))),
    ]
    # What the operator typed besides the period and the limits (a note) heads the report.
    notas = [v for v in valores if v.strip() and sim_blocos.data_pedida(v) is None
             and not v.strip().isdigit()]
    if notas:
        cabecalho.append("%s: %s" % (_traduzir("Observação"), " ".join(notas)))
    return {"titulo": titulo, "cabecalho": cabecalho,
            "colunas": [_traduzir(c) for c in colunas],
            "linhas": [linha for veioid, placa in veiculos
                       for linha in linhas(veioid, placa, valores)]}


def _csv(t):
    def campo(texto):
        return '"%s"' % texto.replace('"', '""') if any(c in texto for c in ';"') else texto
    linhas = [";".join(campo(c) for c in linha) for linha in [t["colunas"]] + t["linhas"]]
    return ("\r\n".join(linhas) + "\r\n").encode("latin-1", errors="replace")


def _html(t):
    esc = html.escape
    cabecalho = "".join("<p>%s</p>" % esc(linha) for linha in t["cabecalho"])
    colunas = "".join("<th>%s</th>" % esc(c) for c in t["colunas"])
    linhas = "".join("<tr>%s</tr>" % "".join("<td>%s</td>" % esc(c) for c in linha)
                     for linha in t["linhas"])
    return ("<html><head><meta charset=\"iso-8859-1\"><title>%s</title></head>"
            "<body><h1>%s</h1>%s<table cellspacing=\"0\" cellpadding=\"2\">"
            "<tr>%s</tr>%s</table></body></html>"
            % (esc(t["titulo"]), esc(t["titulo"]), cabecalho, colunas, linhas)
            ).encode("latin-1", errors="replace")


def _kml(t, veiculos, valores):
    marcas = "".join(
        "<Placemark><name>%s</name><description>%s</description>"
        "<Point><coordinates>%.6f,%.6f,0</coordinates></Point></Placemark>"
        % (_data(m), html.escape(placa), lon, lat)
        for veioid, placa in veiculos[:1]
        for lat, lon, m in _posicoes(veioid, 8, _inicio(valores)))
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>"
            "<name>%s</name><description>%s</description>%s</Document></kml>"
            % (html.escape(t["titulo"]), html.escape(" / ".join(t["cabecalho"])), marcas)
            ).encode("utf-8")


def _texto_pdf(texto):
    """A PDF string of a text in the font's Latin-1 (WinAnsi) encoding."""
    bruto = texto.encode("cp1252", errors="replace")
    return b"(" + bruto.replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)") \
        + b")"


def _pdf(t):
    """The report on A4 pages, landscape, its table in columns under the title and the lines
    above it, written by hand with its cross-reference table."""
    largura, altura, margem, passo = 842, 595, 36, 14
    por_pagina = (altura - 2 * margem - 90) // passo
    linhas = t["linhas"] or [[]]
    paginas = [linhas[i:i + por_pagina] for i in range(0, len(linhas), por_pagina)]
    larguras = [max(len(c), *(len(l[i]) for l in t["linhas"] if i < len(l)))
                for i, c in enumerate(t["colunas"])] if t["linhas"] else \
        [len(c) for c in t["colunas"]]
    escala = (largura - 2 * margem) / max(1, sum(larguras))
    xs = [margem + escala * sum(larguras[:i]) for i in range(len(larguras))]

    def linha_tabela(celulas, y, fonte):
        return b"".join(b"BT /%s 8 Tf %.1f %d Td %s Tj ET\n" % (fonte, x, y, _texto_pdf(c))
                        for x, c in zip(xs, celulas))

    fluxos = []
    for pagina in paginas:
        y = altura - margem - 18
        fluxo = b"BT /F2 16 Tf %d %d Td %s Tj ET\n" % (margem, y, _texto_pdf(t["titulo"]))
        for texto in t["cabecalho"]:
            y -= passo
            fluxo += b"BT /F1 9 Tf %d %d Td %s Tj ET\n" % (margem, y, _texto_pdf(texto))
        y -= 2 * passo
        fluxo += linha_tabela(t["colunas"], y, b"F2")
        for celulas in pagina:
            y -= passo
            fluxo += linha_tabela(celulas, y, b"F1")
        fluxos.append(fluxo)

    # 1 catalogue, 2 pages, 3 and 4 the fonts, 5 the information; then a page and its
    # contents for each page.
    fonte = b"<< /Type /Font /Subtype /Type1 /BaseFont /%s /Encoding /WinAnsiEncoding >>"
    filhos = b" ".join(b"%d 0 R" % (6 + 2 * i) for i in range(len(fluxos)))
    objetos = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [%s] /Count %d >>" % (filhos, len(fluxos)),
        fonte % b"Helvetica",
        fonte % b"Helvetica-Bold",
        b"<< /Title %s /Producer (servidor simulado) >>" % _texto_pdf(t["titulo"]),
    ]
    for i, fluxo in enumerate(fluxos):
        objetos.append(b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] /Contents %d 0 R "
                       b"/Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> >>"
                       % (largura, altura, 7 + 2 * i))
        objetos.append(b"<< /Length %d >>\nstream\n" % len(fluxo) + fluxo + b"\nendstream")
    saida = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    posicoes = []
    for numero, corpo in enumerate(objetos, start=1):
        posicoes.append(len(saida))
        saida += b"%d 0 obj\n" % numero + corpo + b"\nendobj\n"
    xref = len(saida)
    saida += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objetos) + 1)
    for posicao in posicoes:
        saida += b"%010d 00000 n \n" % posicao
    saida += (b"trailer\n<< /Size %d /Root 1 0 R /Info 5 0 R >>\nstartxref\n%d\n%%%%EOF\n"
              % (len(objetos) + 1, xref))
    return bytes(saida)


def _pos(veioid, valores):
    linhas = ["latitude;longitude;data"]
    linhas += ["%.6f;%.6f;%s" % (lat, lon, m.strftime("%Y/%m/%d %H:%M:%S"))
               for lat, lon, m in _posicoes(veioid, 12, _inicio(valores))]
    return ("\n".join(linhas) + "\n").encode("latin-1")


def conteudo(relatorio, veiculos, formato, valores):
    """The report's content, unpacked, in the format asked, for the vehicles ((id, plate)
    pairs) it covers."""
    if formato == POS:
        return _pos(veiculos[0][0], valores)
    t = tabela(relatorio, veiculos, valores)
    if formato == HTML:
        return _html(t)
    if formato == PDF:
        return _pdf(t)
    if formato == KML:
        return _kml(t, veiculos, valores)
    return _csv(t)


class Relatorios:
    def __init__(self, veiculos=()):
        """With a demo fleet's vehicles a report names the vehicle by its plate."""
        self.placas = {v["veioid"]: v["veiplaca"] for v in veiculos}
        self.tratadores = {80: self.operacao, 81: self.logins_online, 124: self.download}

    def _veiculos(self, veioid):
        """The vehicles a report covers, with their plates: the one asked, or with vehicle 0
        (a report of the fleet) the fleet's first ones."""
        ids = [veioid] if veioid else (sorted(self.placas)[:VEICULOS_DA_FROTA]
                                       or list(range(1, VEICULOS_DA_FROTA + 1)))
        return [(v, self.placas.get(v) or "ABC%04d" % (v % 10000)) for v in ids]

    def responder(self, pacote):
        """The answer to a request of this family, or None when the code is not its own."""
        return sim_blocos.responder(self.tratadores, pacote)

    @staticmethod
    def operacao(valores, _cauda):
        """The vehicle's operations of the period asked (the latest ones, up to the quantity
        asked), one every two hours back from its end or from now, oldest first."""
        veioid = _numero(valores.get(0))
        quantidade = min(_numero(valores.get(1)), MAX_OPERACOES)
        inicio_periodo, fim = sim_blocos.periodo_pedido(
            _texto(valores.get(2)), _texto(valores.get(3)),
            sim_acoes.agora_servidor().replace(tzinfo=None, microsecond=0))
        return sim_blocos.lista([
            [["U", 0, veioid], ["s", 1, login_inicio], ["s", 2, inicio.strftime(FORMATO_SERVIDOR)],
             ["s", 3, login_fim], ["s", 4, fim_operacao.strftime(FORMATO_SERVIDOR)],
             ["U", 5, rotoid], ["s", 6, rotnome]]
            for inicio, login_inicio, fim_operacao, login_fim, rotoid, rotnome
            in operacoes(quantidade, inicio_periodo, fim)], por_chunk=3)

    @staticmethod
    def logins_online(_valores, _cauda):
        agora = sim_acoes.agora_servidor().replace(microsecond=0)
        return sim_blocos.lista([[["U", 0, ident], ["s", 1, login], ["s", 2, local],
                                  ["s", 3, conexao],
                                  ["s", 4, (agora - datetime.timedelta(minutes=minutos))
                                   .strftime("%d/%m/%Y %H:%M:%S")]]
                                 for ident, login, local, conexao, minutos in LOGINS],
                                por_chunk=2)

    def download(self, valores, _cauda):
        relatorio, veioid = _numero(valores.get(0)), _numero(valores.get(1))
        formato = _numero(valores.get(2))
        # The caller's values stand between the format and the four values of the tail: a
        # blank, the look's letter, and the language and zone of the session that asks, in
        # which the report is written (the operator's, when the server knows neither).
        ids = sorted(i for i in valores if i >= 3)
        dados = [_texto(valores[i]) for i in ids[:-4]]
        cauda = [_texto(valores[i]) for i in ids[-4:]] if len(ids) >= 4 else []
        idioma = int(cauda[2]) if cauda and cauda[2].isdigit() else 0
        if sim_idiomas.conhecido(idioma):
            sim_idiomas.definir_atual(idioma)
        if cauda and sim_operador.conhecido(cauda[3]):
            sim_operador.definir(sim_operador.login(), cauda[3])
        bruto = conteudo(relatorio, self._veiculos(veioid), formato, dados)
        comprimido = zlib.compress(bruto)
        return sim_blocos.aceitar([["U", 0, len(bruto)], ["U", 1, len(comprimido)]],
                                  comprimido)
