"""The simulated server's side of the map picture and the address search.

  386 / 105   a rendered map picture around a centre: a block (city, state, byte count)
              followed by the picture, a PNG of the asked size (at most 1024 x 1024) made
              here with zlib, with meridians, parallels and the known cities drawn where
              they fall; the city and state are those of the nearest known city
  106         the address candidates of a state, a city, a street and a postal code (texts
              in UTF-8, the language setting in Latin-1): state, city, street, postal code,
              longitude, latitude; a field left empty (postal code 0) matches every entry
"""

import math
import unicodedata

import sim_blocos
import sim_fonte

POR_CHUNK = 2

LADO_MAXIMO = 1024

CIDADES = [("São Paulo", "SP", -23.55, -46.63), ("Campinas", "SP", -22.91, -47.06),
           ("Rio de Janeiro", "RJ", -22.91, -43.17), ("Niterói", "RJ", -22.88, -43.10),
           ("Curitiba", "PR", -25.43, -49.27), ("Belo Horizonte", "MG", -19.92, -43.94)]

ENDERECOS = [("SP", "São Paulo", "Avenida Paulista", 1310100, -46.6554, -23.5614),
             ("SP", "São Paulo", "Rua Augusta", 1305000, -46.6520, -23.5540),
             ("SP", "São Paulo", "Rua da Consolação", 1301000, -46.6490, -23.5500),
             ("SP", "Campinas", "Avenida Norte-Sul", 13025000, -47.0580, -22.8940),
             ("RJ", "Rio de Janeiro", "Avenida Atlântica", 22021001, -43.1780, -22.9700),
             ("RJ", "Niterói", "Rua Coronel Moreira César", 24230060, -43.1090, -22.9030),
             ("PR", "Curitiba", "Rua XV de Novembro", 80020310, -49.2710, -25.4290),
             ("MG", "Belo Horizonte", "Avenida Afonso Pena", 30130005, -43.9370, -19.9240)]

_numero = sim_blocos.numero


def _lista(elementos):
    # The server sends these lists a few rows per chunk.
    return sim_blocos.lista(elementos, por_chunk=POR_CHUNK)


_real = sim_blocos.real


def _utf8(bytes_valor):
    return (bytes_valor or b"").decode("utf-8", errors="replace")


def _sem_acentos(texto):
    decomposto = unicodedata.normalize("NFD", texto.casefold())
    return "".join(c for c in decomposto if not unicodedata.combining(c))


png = sim_blocos.png

# The picture spans zoom / 89500 degrees of longitude and zoom / 114500 of latitude around its
# centre, x eastwards and y southwards.
DIVISOR_LONGITUDE = 89500
DIVISOR_LATITUDE = 114500
FUNDO = (214, 226, 200)
GRADE = (170, 185, 160)
CIDADE = (150, 40, 40)
# The ring around a city's dot, and its name in dark ink over a halo of the background.
CONTORNO = (255, 255, 255)
NOME = (45, 30, 30)
RAIO_CIDADE = 3
RAIO_CONTORNO = 5
# The gap between a city's ring and its name, and around a name that others keep clear of.
AFASTAMENTO_NOME = 4
FOLGA_NOME = 2


def _passo_grade(extensao):
    """A meridian and parallel step giving a handful of lines across the picture."""
    passo = 10.0
    while passo > 0.001 and extensao / passo < 3:
        passo /= 10.0
    return passo


def _linhas_da_grade(centro, extensao, pixel, lado):
    """The pixels, inside the picture, of the whole steps of the grid around a centre."""
    passo = _passo_grade(extensao)
    valor = math.ceil((centro - extensao / 2) / passo) * passo
    while valor <= centro + extensao / 2:
        p = pixel(valor)
        if 0 <= p < lado:
            yield p
        valor += passo


class _Tela:
    """The picture's rows of RGB bytes, painted pixel by pixel inside its bounds."""

    def __init__(self, largura, altura):
        self.largura, self.altura = largura, altura
        self.linhas = [bytearray(bytes(FUNDO) * largura) for _ in range(altura)]

    def pintar(self, x, y, cor):
        if 0 <= x < self.largura and 0 <= y < self.altura:
            self.linhas[y][3 * x:3 * x + 3] = bytes(cor)

    def coluna(self, x, cor):
        for fila in self.linhas:
            fila[3 * x:3 * x + 3] = bytes(cor)

    def linha(self, y, cor):
        self.linhas[y][:] = bytes(cor) * self.largura


def _escala_nomes(largura, altura):
    """Names twice the font's size on a window-sized picture, at its size on a small one."""
    return 2 if min(largura, altura) >= 300 else 1


def _marca(tela, x, y):
    """A city as maps draw one: a dot inside a light ring."""
    for dy in range(-RAIO_CONTORNO, RAIO_CONTORNO + 1):
        for dx in range(-RAIO_CONTORNO, RAIO_CONTORNO + 1):
            distancia = dx * dx + dy * dy
            if distancia <= RAIO_CIDADE * RAIO_CIDADE + 1:
                tela.pintar(x + dx, y + dy, CIDADE)
            elif distancia <= RAIO_CONTORNO * RAIO_CONTORNO + 1:
                tela.pintar(x + dx, y + dy, CONTORNO)


def _sobrepoe(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _lugar_do_nome(tela, x, y, largura, altura, ocupados, outras_marcas):
    """Where a city's name goes: beside its mark on the right, else on the left, else on
    either side above or below it, inside the picture and clear of every mark and name
    already placed, with no other city's mark between the name and its own; None when no
    place is free (the name would read as another city's)."""
    afastamento = RAIO_CONTORNO + AFASTAMENTO_NOME
    direita, esquerda = x + afastamento, x - afastamento - largura
    meio, acima, abaixo = y - altura // 2, y - RAIO_CONTORNO - altura, y + RAIO_CONTORNO
    for inicio, topo in ((direita, meio), (esquerda, meio), (direita, acima),
                         (direita, abaixo), (esquerda, acima), (esquerda, abaixo)):
        retangulo = (inicio - FOLGA_NOME, topo - FOLGA_NOME,
                     inicio + largura + FOLGA_NOME, topo + altura + FOLGA_NOME)
        alcance = (min(x, retangulo[0]), min(y, retangulo[1]),
                   max(x + 1, retangulo[2]), max(y + 1, retangulo[3]))
        dentro = (inicio >= 0 and topo >= 0 and inicio + largura <= tela.largura
                  and topo + altura <= tela.altura)
        if (dentro and not any(_sobrepoe(retangulo, o) for o in ocupados)
                and not any(_sobrepoe(alcance, m) for m in outras_marcas)):
            return inicio, topo, retangulo
    return None


def _grupos(marcas):
    """The marks that fall on one another, each group led by its first city (the list's
    order): (leader's index, indices of the group). Only the leader is named, beside the
    group's one blot."""
    lideres = {}
    for indice, (_, x, y) in enumerate(marcas):
        lider = next((i for i in lideres
                      if (marcas[i][1] - x) ** 2 + (marcas[i][2] - y) ** 2
                      <= (2 * RAIO_CONTORNO) ** 2), None)
        if lider is None:
            lideres[indice] = {indice}
        else:
            lideres[lider].add(indice)
    return lideres.items()


def _nome(tela, texto, inicio, topo, escala):
    """A name in dark ink with a one-pixel halo of the background, so that it reads across the
    grid's lines."""
    tinta = set(sim_fonte.pixels(texto, escala))
    for px, py in tinta:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (px + dx, py + dy) not in tinta:
                    tela.pintar(inicio + px + dx, topo + py + dy, FUNDO)
    for px, py in tinta:
        tela.pintar(inicio + px, topo + py, NOME)


def _desenho(latitude, longitude, zoom, largura, altura):
    """The demo picture: meridians and parallels, and every known city where its coordinate
    falls, as a ringed dot with its name beside it, so that the map reads as one and its
    readout can be checked by eye. A name that would fall on another city's mark or name is
    left out (cities close together at a small scale)."""
    extensao_x = max(zoom, 1) / DIVISOR_LONGITUDE
    extensao_y = max(zoom, 1) / DIVISOR_LATITUDE

    def coluna(lon):
        return largura // 2 - int((longitude - lon) * largura / extensao_x)

    def linha_de(lat):
        return altura // 2 + int((latitude - lat) * altura / extensao_y)

    tela = _Tela(largura, altura)
    for x in _linhas_da_grade(longitude, extensao_x, coluna, largura):
        tela.coluna(x, GRADE)
    for y in _linhas_da_grade(latitude, extensao_y, linha_de, altura):
        tela.linha(y, GRADE)
    marcas = [(nome, coluna(lon), linha_de(lat)) for nome, _, lat, lon in CIDADES]
    retangulos = [(x - RAIO_CONTORNO, y - RAIO_CONTORNO, x + RAIO_CONTORNO + 1,
                   y + RAIO_CONTORNO + 1) for _, x, y in marcas]
    ocupados = list(retangulos)
    escala = _escala_nomes(largura, altura)
    for indice, grupo in _grupos(marcas):
        nome, x, y = marcas[indice]
        if not (0 <= x < largura and 0 <= y < altura):
            # A city off the picture: its name alone would stand for nothing there.
            continue
        medida_x, medida_y = sim_fonte.medida(nome, escala)
        outras = [r for i, r in enumerate(retangulos) if i not in grupo]
        lugar = _lugar_do_nome(tela, x, y, medida_x, medida_y, ocupados, outras)
        if lugar is not None:
            inicio, topo, retangulo = lugar
            _nome(tela, nome, inicio, topo, escala)
            ocupados.append(retangulo)
    # The marks last, whole over any grid line: they are where the cities are.
    for _, x, y in marcas:
        _marca(tela, x, y)
    return sim_blocos.png_de_linhas(largura, altura, tela.linhas)


def figura(latitude, longitude, zoom, largura, altura):
    """The map picture around a centre, as the online area page shows it under its areas;
    its sides within what the server draws."""
    return _desenho(latitude, longitude, zoom, max(1, min(largura, LADO_MAXIMO)),
                    max(1, min(altura, LADO_MAXIMO)))


def _utf8_hex(texto):
    return texto.encode("utf-8").hex()


class Mapa:
    def __init__(self):
        self.tratadores = {386: self.imagem, 105: self.imagem, 106: self.endereco}

    def responder(self, pacote):
        tratador = self.tratadores.get(pacote["codigo"])
        if tratador is None:
            return None
        return tratador(sim_blocos.valores(pacote.get("parametros", [])))

    @staticmethod
    def _cidade_mais_proxima(latitude, longitude):
        return min(CIDADES, key=lambda c: (c[2] - latitude) ** 2 + (c[3] - longitude) ** 2)

    def imagem(self, valores):
        latitude, longitude = _real(valores.get(0)), _real(valores.get(1))
        largura = max(1, min(_numero(valores.get(3)), LADO_MAXIMO))
        altura = max(1, min(_numero(valores.get(4)), LADO_MAXIMO))
        cidade, uf, _, _ = self._cidade_mais_proxima(latitude, longitude)
        zoom = _numero(valores.get(2))
        figura = _desenho(latitude, longitude, zoom, largura, altura)
        return sim_blocos.aceitar([["s", 0, cidade], ["s", 1, uf], ["U", 2, len(figura)]],
                                  cauda=figura)

    def endereco(self, valores):
        uf, cidade, rua = (_sem_acentos(_utf8(valores.get(i))) for i in (0, 1, 2))
        cep = _numero(valores.get(3))
        candidatos = [e for e in ENDERECOS
                      if (not uf or _sem_acentos(e[0]) == uf)
                      and (not cidade or _sem_acentos(e[1]) == cidade)
                      and (not rua or rua in _sem_acentos(e[2]))
                      and (not cep or e[3] == cep)]
        return _lista([[["x", 0, _utf8_hex(e_uf)], ["x", 1, _utf8_hex(e_cidade)],
                                  ["x", 2, _utf8_hex(e_rua)], ["U", 3, e_cep],
                                  ["d", 4, e_longitude], ["d", 5, e_latitude]]
                                 for e_uf, e_cidade, e_rua, e_cep, e_longitude, e_latitude
                                 in candidatos])
