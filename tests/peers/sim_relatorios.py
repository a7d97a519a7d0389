"""The simulated server's family of reports and the report download.

  80   the operation report of one vehicle: its operations of the period asked, up to the
       quantity asked (at most 50), each with the logins and dates of its start and end and
       the route it ran
  81   the operators logged in on line
  124  one generated report, zlib-compressed after a block with its unpacked and compressed
       sizes; its content follows the format asked: HTML (1), a real PDF (2), CSV (4) with
       ";" between fields, KML (8) with one placemark per position, positions (16) as
       "latitude;longitude;yyyy/MM/dd hh:mm:ss" lines after a header. Any other format gets
       the CSV content. The report and vehicle ids and the caller's values show in the
       content, so a test can tell one download from another; the vehicle is named by its
       plate, the demo fleet's own when it is one of its vehicles, and its positions lie in
       the fleet's city.
"""

import datetime
import zlib

import sim_acoes
import sim_blocos
import sim_frota
import sim_idiomas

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
DURACAO_OPERACAO = datetime.timedelta(minutes=95)


def _inicio(valores):
    """Where the report's period starts: the first of the caller's values that is a date,
    else a day before now."""
    agora = sim_acoes.agora_servidor().replace(tzinfo=None, microsecond=0)
    return next((m for m in map(sim_blocos.data_pedida, valores) if m is not None),
                agora - datetime.timedelta(days=1))


def _titulo(relatorio, veioid):
    """The report's name in the operator's language, and the vehicle's when it has one."""
    nome = sim_idiomas.traduzir(NOMES.get(relatorio, ""), sim_idiomas.atual())
    if not veioid:
        return nome or sim_idiomas.formatar("Relatório %d", relatorio)
    veiculo = sim_idiomas.formatar("Relatório %d do veículo %d", relatorio, veioid)
    return "%s - %s" % (nome, veiculo) if nome else veiculo


def _posicoes(veioid, quantidade, inicio):
    """A vehicle's positions along Avenida Paulista, in the demo fleet's city, one a
    minute."""
    return [(-23.5614 + 0.0009 * i - 0.0001 * (veioid % 7), -46.6554 + 0.0011 * i,
             inicio + datetime.timedelta(minutes=i))
            for i in range(quantidade)]


def _linhas_csv(relatorio, placa, veioid, valores):
    linhas = ["placa;data;velocidade;endereço"]
    for i, (_lat, _lon, momento) in enumerate(_posicoes(veioid, 6, _inicio(valores))):
        linhas.append('%s;%s;%d;"Avenida Paulista, %d; Bela Vista ""São Paulo"""'
                      % (placa, momento.strftime("%d/%m/%Y %H:%M:%S"), 40 + 7 * i,
                         1000 + 10 * i))
    linhas.append("relatório %d;%s;;" % (relatorio, "|".join(valores)))
    return ("\r\n".join(linhas) + "\r\n").encode("latin-1")


def _html(relatorio, veioid, valores):
    linhas = "".join("<tr><td>%s</td><td>%.5f</td><td>%.5f</td></tr>"
                     % (m.strftime("%d/%m/%Y %H:%M:%S"), lat, lon)
                     for lat, lon, m in _posicoes(veioid, 5, _inicio(valores)))
    titulo = _titulo(relatorio, veioid)
    return ("<html><head><meta charset=\"iso-8859-1\"><title>%s</title></head>"
            "<body><h1>%s</h1><p>%s</p><table>%s</table></body></html>"
            % (titulo, titulo, " ".join(valores), linhas)).encode("latin-1", errors="replace")


def _kml(relatorio, veioid, valores):
    marcas = "".join(
        "<Placemark><name>%s</name><Point><coordinates>%.6f,%.6f,0</coordinates></Point>"
        "</Placemark>" % (m.strftime("%d/%m/%Y %H:%M:%S"), lon, lat)
        for lat, lon, m in _posicoes(veioid, 8, _inicio(valores)))
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>"
            "<name>%s</name>%s</Document></kml>"
            % (_titulo(relatorio, veioid), marcas)).encode("utf-8")


def _pdf(relatorio, veioid):
    """A one-page PDF with its cross-reference table, written by hand."""
    texto = "Relatorio %d do veiculo %d" % (relatorio, veioid)
    fluxo = ("BT /F1 18 Tf 72 720 Td (%s) Tj ET" % texto).encode("latin-1")
    objetos = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        b"/Resources << /Font << /F1 5 0 R >> >> >>",
        b"<< /Length %d >>\nstream\n" % len(fluxo) + fluxo + b"\nendstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        ("<< /Title (Relatorio %d) /Producer (servidor simulado) >>" % relatorio).encode(),
    ]
    saida = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    posicoes = []
    for numero, corpo in enumerate(objetos, start=1):
        posicoes.append(len(saida))
        saida += b"%d 0 obj\n" % numero + corpo + b"\nendobj\n"
    xref = len(saida)
    saida += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objetos) + 1)
    for posicao in posicoes:
        saida += b"%010d 00000 n \n" % posicao
    saida += (b"trailer\n<< /Size %d /Root 1 0 R /Info 6 0 R >>\nstartxref\n%d\n%%%%EOF\n"
              % (len(objetos) + 1, xref))
    return bytes(saida)


def _pos(veioid, valores):
    linhas = ["latitude;longitude;data"]
    linhas += ["%.6f;%.6f;%s" % (lat, lon, m.strftime("%Y/%m/%d %H:%M:%S"))
               for lat, lon, m in _posicoes(veioid, 12, _inicio(valores))]
    return ("\n".join(linhas) + "\n").encode("latin-1")


def conteudo(relatorio, veioid, formato, valores, placa=None):
    """The report's content, unpacked, in the format asked."""
    if formato == HTML:
        return _html(relatorio, veioid, valores)
    if formato == PDF:
        return _pdf(relatorio, veioid)
    if formato == KML:
        return _kml(relatorio, veioid, valores)
    if formato == POS:
        return _pos(veioid, valores)
    return _linhas_csv(relatorio, placa or "ABC%04d" % (veioid % 10000), veioid, valores)


class Relatorios:
    def __init__(self, veiculos=()):
        """With a demo fleet's vehicles a report names the vehicle by its plate."""
        self.placas = {v["veioid"]: v["veiplaca"] for v in veiculos}
        self.tratadores = {80: self.operacao, 81: self.logins_online, 124: self.download}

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
        inicios = []
        while len(inicios) < quantidade:
            inicio = fim - DURACAO_OPERACAO - datetime.timedelta(hours=2 * len(inicios))
            if inicio < inicio_periodo:
                break
            inicios.append(inicio)
        elementos = []
        for i, inicio in enumerate(reversed(inicios)):
            rotoid, rotnome = ROTAS[i % len(ROTAS)]
            elementos.append([
                ["U", 0, veioid], ["s", 1, LOGINS[i % len(LOGINS)][1]],
                ["s", 2, inicio.strftime(FORMATO_SERVIDOR)],
                ["s", 3, LOGINS[(i + 1) % len(LOGINS)][1]],
                ["s", 4, (inicio + DURACAO_OPERACAO).strftime(FORMATO_SERVIDOR)],
                ["U", 5, rotoid], ["s", 6, rotnome]])
        return sim_blocos.lista(elementos, por_chunk=3)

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
        # The caller's values stand between the format and the four values of the tail.
        ids = sorted(i for i in valores if i >= 3)
        dados = [_texto(valores[i]) for i in ids[:-4]]
        bruto = conteudo(relatorio, veioid, formato, dados, self.placas.get(veioid))
        comprimido = zlib.compress(bruto)
        return sim_blocos.aceitar([["U", 0, len(bruto)], ["U", 1, len(comprimido)]],
                                  comprimido)
