"""The online area-drawing page, served by the simulated server over HTTP on 127.0.0.1.

The real service's page draws a session's areas on an online map and lets the operator draw
new ones, which it saves on the server; the client opens it at the address the answer to 413
gives, with the login and key of that answer. This one does the same over the server's own
state, on the loopback, so that the demo's map window shows a working page and nothing leaves
the machine:

  GET /mapa?login=L&key=K&lang=X   the page, its texts in the language of X ("en_GB" ...);
                                   it offers the calls the client makes once it has loaded
                                   (add_area, add_area_qzt, add_circular, initMap) and records
                                   them, as the tests' pages do, in window.chamadas
  GET /areas?login=L&key=K&ids=..  the areas named, as JSON: "p:ID" a polygon, "q:ID" a QZT
                                   area, "c:ID" a circle, joined by commas
  GET /figura?lat=..&lon=..&zoom=..&largura=..&altura=..   the map picture around a centre,
                                   the one the client's map shows (sim_mapa.py)
  POST /areas?login=L&key=K        saves a polygon the operator drew: {"nome", "vertices":
                                   [[lat, lon], ...]}; answers {"id": N}

A login or key other than those of 413 is refused with 403. Every request is reported on the
server's output: {"evento": "pagina", "metodo", "caminho" (the path, without its query),
"status"}.
"""

import asyncio
import html
import json
import math
import urllib.parse

import sim_areas
import sim_idiomas
import sim_mapa

# What one request may carry: its head and the body of a drawn area.
MAX_CABECALHO = 16 * 1024
MAX_CORPO = 64 * 1024
MAX_AREAS = 1000
MAX_VERTICES = 1000
MAX_NOME = 100
ESPERA_PEDIDO_S = 10
STATUS = {200: "OK", 400: "Bad Request", 403: "Forbidden", 404: "Not Found",
          405: "Method Not Allowed", 409: "Conflict", 413: "Payload Too Large"}

# The page's own texts, looked up in the server's table (sim_idiomas.py).
TEXTOS = ["Áreas online", "Clique no mapa para marcar os vértices de uma nova área.",
          "Nome da nova área", "Desfazer", "Salvar área", "Área salva: %s",
          "Dê um nome à área e marque ao menos três vértices.",
          "Não foi possível salvar a área.", "Já existe uma área com esse nome"]

PAGINA = """<!DOCTYPE html>
<html lang="%(lang)s"><head><meta charset="utf-8"><title>%(titulo)s</title>
<style>
html, body { margin: 0; height: 100%%; font: 13px sans-serif; }
body { display: flex; flex-direction: column; }
#barra { display: flex; gap: 6px; align-items: center; padding: 4px 8px; background: #eee;
         border-bottom: 1px solid #bbb; }
#aviso { flex: 1; color: #333; }
#mapa { position: relative; flex: 1; overflow: hidden; cursor: crosshair; }
#fundo, #desenho { position: absolute; left: 0; top: 0; width: 100%%; height: 100%%; }
.area { fill: rgba(40, 90, 200, 0.25); stroke: #2850c8; stroke-width: 2; }
.nova { fill: rgba(200, 60, 40, 0.25); stroke: #c83c28; stroke-width: 2; }
.nome { font: bold 12px sans-serif; fill: #1a2a60; }
</style></head>
<body>
<div id="barra"><b>%(titulo)s</b><span id="aviso">%(instrucao)s</span>
<input id="nome" maxlength="%(max_nome)d" placeholder="%(nome)s">
<button id="desfazer">%(desfazer)s</button><button id="salvar">%(salvar)s</button></div>
<div id="mapa"><img id="fundo" alt=""><svg id="desenho"></svg></div>
<script>
var TEXTOS = %(textos)s;
var consulta = new URLSearchParams(location.search);
var acesso = 'login=' + encodeURIComponent(consulta.get('login') || '')
    + '&key=' + encodeURIComponent(consulta.get('key') || '');
window.chamadas = [];
var pedidas = [], areas = [], novos = [], vista = null;
function add_area(id) { chamadas.push('add_area(' + id + ')'); pedidas.push('p:' + id); }
function add_area_qzt(id) { chamadas.push('add_area_qzt(' + id + ')'); pedidas.push('q:' + id); }
function add_circular(id) { chamadas.push('add_circular(' + id + ')'); pedidas.push('c:' + id); }
function initMap() {
  chamadas.push('initMap()');
  fetch('/areas?' + acesso + '&lang=' + encodeURIComponent(consulta.get('lang') || '')
        + '&ids=' + encodeURIComponent(pedidas.join(',')))
    .then(function (r) { return r.json(); })
    .then(function (lidas) {
      areas = lidas;
      enquadrar();
      desenhar();
      document.body.dataset.pronto = '1';
    });
}
var GRAUS_METRO = 1 / 111320;
function pontos(a) {
  if (a.tipo !== 'c') return a.vertices;
  var dLat = a.raio * GRAUS_METRO, dLon = dLat / Math.cos(a.centro[0] * Math.PI / 180);
  return [[a.centro[0] - dLat, a.centro[1] - dLon], [a.centro[0] + dLat, a.centro[1] + dLon]];
}
function enquadrar() {
  var todos = [];
  areas.forEach(function (a) { todos = todos.concat(pontos(a)); });
  var mapa = document.getElementById('mapa');
  var largura = Math.max(1, Math.min(mapa.clientWidth, 1024));
  var altura = Math.max(1, Math.min(mapa.clientHeight, 1024));
  var lat = -23.55, lon = -46.63, zoom = 4000;
  if (todos.length) {
    var lats = todos.map(function (p) { return p[0]; });
    var lons = todos.map(function (p) { return p[1]; });
    var minLat = Math.min.apply(null, lats), maxLat = Math.max.apply(null, lats);
    var minLon = Math.min.apply(null, lons), maxLon = Math.max.apply(null, lons);
    lat = (minLat + maxLat) / 2; lon = (minLon + maxLon) / 2;
    zoom = Math.max(500, 1.4 * Math.max((maxLon - minLon) * %(div_lon)d,
                                        (maxLat - minLat) * %(div_lat)d));
  }
  zoom = Math.round(zoom);
  vista = {lat: lat, lon: lon, largura: largura, altura: altura,
           graus_x: zoom / %(div_lon)d, graus_y: zoom / %(div_lat)d};
  document.getElementById('fundo').src = '/figura?lat=' + lat + '&lon=' + lon + '&zoom=' + zoom
      + '&largura=' + largura + '&altura=' + altura;
  var svg = document.getElementById('desenho');
  svg.setAttribute('viewBox', '0 0 ' + largura + ' ' + altura);
  svg.setAttribute('preserveAspectRatio', 'none');
}
function xy(p) {
  return [vista.largura / 2 + (p[1] - vista.lon) * vista.largura / vista.graus_x,
          vista.altura / 2 + (vista.lat - p[0]) * vista.altura / vista.graus_y];
}
function elemento(nome, atributos) {
  var e = document.createElementNS('http://www.w3.org/2000/svg', nome);
  for (var k in atributos) e.setAttribute(k, atributos[k]);
  return e;
}
function pontosSvg(vertices) {
  return vertices.map(function (p) { return xy(p).join(','); }).join(' ');
}
function poligono(vertices, classe) {
  return elemento('polygon', {'class': classe, points: pontosSvg(vertices)});
}
function desenhar() {
  var svg = document.getElementById('desenho');
  while (svg.firstChild) svg.removeChild(svg.firstChild);
  areas.forEach(function (a) {
    var forma, centro;
    if (a.tipo === 'c') {
      var canto = pontos(a), c = xy(a.centro), p = xy(canto[1]);
      forma = elemento('ellipse', {'class': 'area', cx: c[0], cy: c[1],
                                   rx: Math.abs(p[0] - c[0]), ry: Math.abs(p[1] - c[1])});
      centro = c;
    } else {
      forma = poligono(a.vertices, 'area');
      var soma = [0, 0];
      a.vertices.forEach(function (v) { var q = xy(v); soma[0] += q[0]; soma[1] += q[1]; });
      centro = [soma[0] / a.vertices.length, soma[1] / a.vertices.length];
    }
    forma.dataset.id = a.id;
    svg.appendChild(forma);
    var rotulo = elemento('text', {'class': 'nome', x: centro[0], y: centro[1],
                                   'text-anchor': 'middle'});
    rotulo.textContent = a.nome;
    svg.appendChild(rotulo);
  });
  if (novos.length)
    svg.appendChild(novos.length > 2 ? poligono(novos, 'nova')
        : elemento('polyline', {'class': 'nova', points: pontosSvg(novos)}));
}
function avisar(texto) { document.getElementById('aviso').textContent = texto; }
document.getElementById('desenho').addEventListener('click', function (e) {
  if (!vista) return;
  var r = this.getBoundingClientRect();
  var x = (e.clientX - r.left) * vista.largura / r.width;
  var y = (e.clientY - r.top) * vista.altura / r.height;
  novos.push([vista.lat - (y - vista.altura / 2) * vista.graus_y / vista.altura,
              vista.lon + (x - vista.largura / 2) * vista.graus_x / vista.largura]);
  desenhar();
});
document.getElementById('desfazer').addEventListener('click', function () {
  novos.pop();
  desenhar();
});
document.getElementById('salvar').addEventListener('click', function () { salvar(); });
function salvar() {
  var nome = document.getElementById('nome').value.trim();
  if (!nome || novos.length < 3) { avisar(TEXTOS.incompleta); return; }
  fetch('/areas?' + acesso, {method: 'POST', headers: {'Content-Type': 'application/json'},
                             body: JSON.stringify({nome: nome, vertices: novos})})
    .then(function (r) { if (!r.ok) throw r.status; return r.json(); })
    .then(function (salva) {
      areas.push({tipo: 'p', id: salva.id, nome: nome, vertices: novos});
      novos = [];
      document.getElementById('nome').value = '';
      desenhar();
      avisar(TEXTOS.salva.replace('%%s', nome));
    })
    .catch(function (e) { avisar(e === 409 ? TEXTOS.nome_em_uso : TEXTOS.falha); });
}
</script></body></html>
"""


def _numero(texto, padrao=0.0):
    try:
        valor = float(texto)
    except (TypeError, ValueError):
        return padrao
    return valor if math.isfinite(valor) else padrao


class PaginaAreas:
    def __init__(self, comandos, emitir):
        """'comandos' holds the server's areas (sim_comandos.Comandos); 'emitir' reports."""
        self.comandos = comandos
        self.emitir = emitir
        self.porta = 0

    async def iniciar(self):
        self.servidor = await asyncio.start_server(self.atender, "127.0.0.1", 0,
                                                   limit=MAX_CABECALHO)
        self.porta = self.servidor.sockets[0].getsockname()[1]

    def endereco(self):
        return "http://127.0.0.1:%d/mapa" % self.porta

    async def atender(self, leitor, escritor):
        try:
            cabeca = await asyncio.wait_for(leitor.readuntil(b"\r\n\r\n"), ESPERA_PEDIDO_S)
            linhas = cabeca.decode("latin-1").split("\r\n")
            partes = linhas[0].split(" ")
            metodo, alvo = (partes[0], partes[1]) if len(partes) >= 2 else ("", "/")
            cabecalhos = dict((n.strip().lower(), v.strip()) for n, _, v in
                              (l.partition(":") for l in linhas[1:] if ":" in l))
            tamanho = int(cabecalhos.get("content-length", "0") or 0)
            if tamanho > MAX_CORPO or tamanho < 0:
                status, tipo, corpo = 413, "text/plain", b""
            else:
                dados = await asyncio.wait_for(leitor.readexactly(tamanho), ESPERA_PEDIDO_S)
                status, tipo, corpo = self.responder(metodo, alvo, dados)
        except (asyncio.IncompleteReadError, asyncio.LimitOverrunError, asyncio.TimeoutError,
                ConnectionError, ValueError):
            escritor.close()
            return
        self.emitir({"evento": "pagina", "metodo": metodo,
                     "caminho": urllib.parse.urlsplit(alvo).path, "status": status})
        escritor.write(("HTTP/1.1 %d %s\r\nContent-Type: %s\r\nContent-Length: %d\r\n"
                        "Cache-Control: no-store\r\nConnection: close\r\n\r\n"
                        % (status, STATUS[status], tipo, len(corpo))).encode("ascii") + corpo)
        try:
            await escritor.drain()
        except ConnectionError:
            pass
        escritor.close()

    def responder(self, metodo, alvo, corpo):
        """(status, content type, body) of one request."""
        partes = urllib.parse.urlsplit(alvo)
        consulta = dict(urllib.parse.parse_qsl(partes.query))
        if partes.path == "/figura" and metodo == "GET":
            return 200, "image/png", self.figura(consulta)
        if partes.path not in ("/mapa", "/areas"):
            return 404, "text/plain", b""
        if not sim_areas.acesso_online(consulta.get("login", ""), consulta.get("key", "")):
            return 403, "text/plain", b""
        if partes.path == "/mapa" and metodo == "GET":
            return 200, "text/html; charset=utf-8", self.pagina(consulta.get("lang", ""))
        if partes.path == "/areas" and metodo == "GET":
            return 200, "application/json", self.areas(consulta.get("ids", ""),
                                                       consulta.get("lang", ""))
        if partes.path == "/areas" and metodo == "POST":
            return self.salvar(corpo)
        return 405, "text/plain", b""

    @staticmethod
    def pagina(lang):
        idioma = sim_idiomas.do_locale(lang)
        texto = [sim_idiomas.traduzir(t, idioma) for t in TEXTOS]
        return (PAGINA % {
            "lang": html.escape(lang.replace("_", "-") or "pt-BR"),
            "titulo": html.escape(texto[0]), "instrucao": html.escape(texto[1]),
            "nome": html.escape(texto[2]), "desfazer": html.escape(texto[3]),
            "salvar": html.escape(texto[4]), "max_nome": MAX_NOME,
            "textos": json.dumps({"salva": texto[5], "incompleta": texto[6],
                                  "falha": texto[7], "nome_em_uso": texto[8]}).replace(
                                      "</", "<\\/"),
            "div_lon": sim_mapa.DIVISOR_LONGITUDE, "div_lat": sim_mapa.DIVISOR_LATITUDE,
        }).encode("utf-8")

    def areas(self, ids, lang):
        """The areas named, as JSON, each with its name in the page's language."""
        areas = self.comandos.areas
        qzt = self.comandos.grupos_qzt.areas
        idioma = sim_idiomas.do_locale(lang)
        saida = []
        for item in ids.split(",")[:MAX_AREAS]:
            tipo, _, numero = item.partition(":")
            if not numero.isdigit():
                continue
            ident = int(numero)
            if tipo == "p" and ident in areas.poligonos:
                a = areas.poligonos[ident]
                saida.append({"tipo": "p", "id": ident, "vertices": a["vertices"],
                              "nome": sim_idiomas.traduzir(a["nome"], idioma)})
            elif tipo == "q" and ident in qzt:
                nome, _descricao, lat1, lon1, lat2, lon2 = qzt[ident][:6]
                saida.append({"tipo": "q", "id": ident,
                              "nome": sim_idiomas.traduzir(nome, idioma),
                              "vertices": [[lat1, lon1], [lat1, lon2], [lat2, lon2],
                                           [lat2, lon1]]})
            elif tipo == "c" and ident in areas.circulares:
                c = areas.circulares[ident]
                saida.append({"tipo": "c", "id": ident, "raio": c["raio"],
                              "centro": [c["latitude"], c["longitude"]],
                              "nome": sim_idiomas.traduzir(c["nome"], idioma)})
        return json.dumps(saida).encode("utf-8")

    def salvar(self, corpo):
        try:
            pedido = json.loads(corpo.decode("utf-8"))
            nome = str(pedido["nome"]).strip()[:MAX_NOME]
            vertices = [(float(lat), float(lon)) for lat, lon in pedido["vertices"]]
        except (ValueError, KeyError, TypeError, UnicodeDecodeError):
            return 400, "text/plain", b""
        if (not nome or not 3 <= len(vertices) <= MAX_VERTICES
                or not all(math.isfinite(lat) and math.isfinite(lon) and abs(lat) <= 90
                           and abs(lon) <= 180 for lat, lon in vertices)):
            return 400, "text/plain", b""
        ident = self.comandos.areas.inserir_desenhada(nome, vertices)
        if ident is None:
            return 409, "text/plain", b""
        return 200, "application/json", json.dumps({"id": ident}).encode("utf-8")

    @staticmethod
    def figura(consulta):
        return sim_mapa.figura(_numero(consulta.get("lat")), _numero(consulta.get("lon")),
                               int(_numero(consulta.get("zoom"), 4000)),
                               int(_numero(consulta.get("largura"), 256)),
                               int(_numero(consulta.get("altura"), 256)))
