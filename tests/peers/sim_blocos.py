"""What the simulated server's command families share: reading a request's parameter block
and arrays, and writing the answers (a list cut into chunks that each fit one parameter, an
acceptance, a refusal)."""

import datetime
import struct
import zlib

import sim_idiomas

TAM_CHUNK = 65535
# A list counted in one byte carries at most this many chunks.
MAX_CHUNKS = 255


class ListaGrandeDemais(ValueError):
    """A list that does not fit its answer even in full chunks: the fleet is beyond what the
    protocol carries, and the message says which list."""

    def __init__(self, nome, chunks, maximo=MAX_CHUNKS):
        super().__init__("lista grande demais: %s precisa de %d chunks, a contagem leva %d"
                         % (nome, chunks, maximo))


def numero(bytes_valor):
    return int.from_bytes(bytes_valor or b"", "little")


def texto(bytes_valor):
    return (bytes_valor or b"").decode("latin-1")


def valores(parametros):
    """The request's block as {id: bytes}."""
    return {p["id"]: bytes.fromhex(p["hex"]) for p in parametros}


def array(bytes_valor):
    """The elements of an 'x' array, each as {id: bytes}."""
    if len(bytes_valor) < 4:
        return []
    largura = struct.unpack_from("<H", bytes_valor, 2)[0]
    quantidade = numero(bytes_valor[4:4 + largura])
    pos = 4 + largura
    elementos = []
    for _ in range(quantidade):
        contagem = bytes_valor[pos]
        pos += 1
        elemento = {}
        for _ in range(contagem):
            ident, tamanho = struct.unpack_from("<BH", bytes_valor, pos)
            pos += 3
            elemento[ident] = bytes_valor[pos:pos + tamanho]
            pos += tamanho
        elementos.append(elemento)
    return elementos


def _tamanho_elemento(elemento):
    total = 1
    for letra, _ident, valor in elemento:
        if letra == "s":
            largura = len(str(valor).encode("latin-1", errors="replace"))
        elif letra == "x":
            largura = len(bytes.fromhex(valor))
        else:
            largura = {"u": 1, "c": 1, "H": 2, "h": 2, "U": 4, "i": 4, "L": 8, "d": 8}[letra]
        total += 3 + largura
    return total


def responder(tratadores, pacote):
    """The answer of the family's handler for the request's code (given its block as
    {id: bytes} and its raw tail), None when the family has none."""
    tratador = tratadores.get(pacote["codigo"])
    if tratador is None:
        return None
    return tratador(valores(pacote.get("parametros", [])), bytes.fromhex(pacote.get("cauda", "")))


def numero_do_parametro(parametros, ident):
    """The number under an id of a request's block as the frame reports it, 0 without it."""
    for p in parametros:
        if p["id"] == ident:
            return numero(bytes.fromhex(p["hex"]))
    return 0


def lista(elementos, por_chunk=None, contagem=1, nome="lista"):
    """A list answer, cut into chunks that each fit one parameter and, when given, hold at
    most 'por_chunk' elements. 'contagem' is the chunk count's width: 1 byte, or 4 for the
    answers that count their chunks in 32 bits. A list too long for its count in chunks of
    'por_chunk' elements goes in full chunks instead, as the server packs a long list; one too
    long even so is refused under its 'nome'."""
    maximo = (1 << (8 * contagem)) - 1
    chunks = _cortar(elementos, por_chunk)
    if len(chunks) > maximo and por_chunk:
        chunks = _cortar(elementos, None)
    if len(chunks) > maximo:
        raise ListaGrandeDemais(nome, len(chunks), maximo)
    resposta = {"tipo": "lista", "chunks": chunks}
    if contagem != 1:
        resposta["contagem"] = contagem
    return resposta


class ListaGuardada:
    """A list answer kept while its source does not change: the whole list of a big fleet
    (tens of thousands of reference points) is cut and encoded once, not at every login. The
    family calls esquecer() whenever it changes what the list holds."""

    def __init__(self):
        self._resposta = None

    def obter(self, fazer):
        if self._resposta is None:
            self._resposta = fazer()
        return self._resposta

    def esquecer(self):
        self._resposta = None


def _cortar(elementos, por_chunk):
    chunks, atual, tamanho = [], [], 6
    for elemento in elementos:
        medida = _tamanho_elemento(elemento)
        if atual and (tamanho + medida > TAM_CHUNK or (por_chunk and len(atual) >= por_chunk)):
            chunks.append(atual)
            atual, tamanho = [], 6
        atual.append(elemento)
        tamanho += medida
    if atual:
        chunks.append(atual)
    return chunks


def corrida(textos):
    """A raw run of NUL-ended Latin-1 texts, in the language of the answer being written."""
    idioma = sim_idiomas.atual()
    return b"".join(sim_idiomas.traduzir(t, idioma).encode("latin-1", errors="replace")
                    + b"\x00" for t in textos)


def aceitar(parametros=None, cauda=b""):
    """An acceptance; 'cauda' are raw bytes sent right after its block."""
    resposta = {"tipo": "aceitar", "parametros": parametros or []}
    if cauda:
        resposta["cauda"] = cauda.hex()
    return resposta


def textos_brutos(textos, antes=None):
    """An acceptance whose block ends with the byte count of a raw run of texts, and the run
    after the block."""
    bruto = corrida(textos)
    parametros = list(antes or [])
    parametros.append(["U", len(parametros), len(bruto)])
    return aceitar(parametros, bruto)


def recusar(texto):
    return {"tipo": "recusar", "texto": texto}


def embarcar(valores, conhecidos, embarcados, inexistente, pos_veiculo=0, pos_ident=1):
    """Embarks the item named in 'valores' on the vehicle named there: refused for vehicle 0
    or an item not in 'conhecidos' (with the text 'inexistente'); the embarking is kept in
    'embarcados' (vehicle -> item) so the next query shows it."""
    veioid, ident = numero(valores.get(pos_veiculo)), numero(valores.get(pos_ident))
    if veioid == 0:
        return recusar("Veículo inválido")
    if ident not in conhecidos:
        return recusar(inexistente)
    embarcados[veioid] = ident
    return aceitar()


class Numerador:
    """Hands out the ids of new rows from 'primeiro' on; an id the client already gives is
    kept, so saving an existing row updates it in place."""

    def __init__(self, primeiro):
        self.proximo = primeiro

    def __call__(self, ident=0):
        if ident:
            return ident
        ident = self.proximo
        self.proximo += 1
        return ident


# The forms the client writes the dates of a request in.
FORMATOS_PEDIDO = ("%d/%m/%Y %H:%M:%S", "%d/%m/%Y %H:%M", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M",
                   "%d/%m/%Y", "%Y-%m-%d")


def data_pedida(texto):
    """A date of a request, in any of the forms the client writes (a day alone at 8 in the
    morning); None when it is none."""
    for formato in FORMATOS_PEDIDO:
        try:
            momento = datetime.datetime.strptime(texto.strip(), formato)
        except ValueError:
            continue
        return momento if "%H" in formato else momento.replace(hour=8)
    return None


def periodo_pedido(inicio, fim, agora):
    """The period a request names (dates as the client writes them), as the server reads it:
    its end never later than 'agora', the server's wall-clock time; without a start, the day
    before the end."""
    ultimo = min(data_pedida(fim) or agora, agora)
    return data_pedida(inicio) or ultimo - datetime.timedelta(days=1), ultimo


def real(bytes_valor):
    """A double in 8 bytes; 0.0 for a value of any other length."""
    return struct.unpack("<d", bytes_valor)[0] if len(bytes_valor or b"") == 8 else 0.0


def _bloco_png(tipo, dados):
    return (struct.pack(">I", len(dados)) + tipo + dados
            + struct.pack(">I", zlib.crc32(tipo + dados) & 0xFFFFFFFF))


def png_de_linhas(largura, altura, linhas):
    """A PNG of 8-bit RGB rows (largura * 3 bytes each), written with zlib and struct alone."""
    cabecalho = struct.pack(">IIBBBBB", largura, altura, 8, 2, 0, 0, 0)
    dados = b"".join(b"\x00" + bytes(linha) for linha in linhas)
    return (b"\x89PNG\r\n\x1a\n" + _bloco_png(b"IHDR", cabecalho)
            + _bloco_png(b"IDAT", zlib.compress(dados))
            + _bloco_png(b"IEND", b""))


def png(largura, altura, cor):
    """A PNG of one colour."""
    return png_de_linhas(largura, altura, [bytes(cor) * largura] * altura)
