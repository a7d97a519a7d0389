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


def _desenho(latitude, longitude, zoom, largura, altura):
    """The demo picture: meridians and parallels and a square on every known city, each
    where its coordinate falls, so that the map's readout can be checked by eye."""
    extensao_x = max(zoom, 1) / DIVISOR_LONGITUDE
    extensao_y = max(zoom, 1) / DIVISOR_LATITUDE

    def coluna(lon):
        return largura // 2 - int((longitude - lon) * largura / extensao_x)

    def linha_de(lat):
        return altura // 2 + int((latitude - lat) * altura / extensao_y)

    linhas = [bytearray(bytes(FUNDO) * largura) for _ in range(altura)]
    for x in _linhas_da_grade(longitude, extensao_x, coluna, largura):
        for fila in linhas:
            fila[3 * x:3 * x + 3] = bytes(GRADE)
    for y in _linhas_da_grade(latitude, extensao_y, linha_de, altura):
        linhas[y][:] = bytes(GRADE) * largura
    for _, _, lat, lon in CIDADES:
        x, y = coluna(lon), linha_de(lat)
        for yy in range(max(0, y - 3), min(altura, y + 4)):
            inicio, fim = max(0, x - 3), min(largura, x + 4)
            if inicio < fim:
                linhas[yy][3 * inicio:3 * fim] = bytes(CIDADE) * (fim - inicio)
    return sim_blocos.png_de_linhas(largura, altura, linhas)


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
