"""Demo fleet of the simulated server: clients, actuators, vehicles with their equipment,
last positions around a city, pending occurrences, operator notifications and the report
catalogue, and the registrations a session loads once logged in (routes, reference points,
areas, embedded actions, canned terminal messages, KB70 macros and drivers), with the byte
form of every element the login and its completion ask for.

Everything is made from a seed, so the same options give the same fleet. Texts are
Latin-1 (the wire's encoding); dates are the server's wall-clock time in America/Sao_Paulo.
"""

import datetime
import math
import random
import struct
import zoneinfo

import sim_blocos
from sim_blocos import ListaGrandeDemais
from sim_idiomas import localizar

ZONA_SERVIDOR = zoneinfo.ZoneInfo("America/Sao_Paulo")
# Seconds between the positions of the position report.
PASSO_RELATORIO = 10

# Largest chunk body: a chunk's length travels in 16 bits.
TAM_MAX_CHUNK = 65535
MAX_CHUNKS = 255

# The registrations of a demo fleet grow with it up to what one operator's server holds, not
# in proportion without bound: a fleet of tens of thousands shares its reference points,
# drivers, routes and areas, as a real one does.
MAX_PONTOS = 2000
MAX_MOTORISTAS = 2000
MAX_ROTAS = 200
MAX_AREAS = 200


# Centre of the demo city (Praça da Sé, São Paulo) and how far vehicles spread from it.
CENTRO = (-23.5505, -46.6333)
RAIO_GRAUS = 0.12

RUAS = ["Avenida Paulista", "Rua da Consolação", "Avenida Brigadeiro Faria Lima",
        "Rua Augusta", "Avenida Rebouças", "Rua Vergueiro", "Avenida Ipiranga",
        "Rua Teodoro Sampaio", "Avenida São João", "Marginal Pinheiros",
        "Avenida dos Bandeirantes", "Rua Domingos de Morais", "Avenida Radial Leste"]
BAIRROS = ["Bela Vista", "Consolação", "Pinheiros", "Moema", "Sé", "Liberdade", "Mooca",
           "Vila Mariana", "Santana", "Butantã", "Lapa", "Tatuapé", "Itaim Bibi"]
MODELOS = ["Scania R450", "Volvo FH 540", "Mercedes-Benz Actros", "VW Constellation",
           "Fiat Strada", "Toyota Hilux", "Ford Cargo 2429", "Iveco Tector", "Honda CG 160",
           "Renault Master", "Chevrolet S10"]
CORES = ["Branco", "Prata", "Preto", "Vermelho", "Azul", "Cinza", "Amarelo"]
EMPRESAS = ["Transportes", "Logística", "Distribuidora", "Expresso", "Cargas", "Mudanças"]
NOMES = ["Andrade", "Barbosa", "Carvalho", "Dias", "Esteves", "Ferreira", "Gonçalves",
         "Honório", "Ibáñez", "Junqueira", "Lima", "Magalhães", "Nogueira", "Oliveira",
         "Peixoto", "Queiroz", "Ribeiro", "Simões", "Tavares", "Uchôa", "Vasconcelos"]
PONTOS = ["Base Central", "Centro de Distribuição Norte", "Porto Seco", "Garagem Sul",
          "Cliente Atacadão", "Posto Graal"]
TIPOS_PONTO = ["Cliente", "Posto", "Garagem", "Balança", "Pedágio", "Restaurante", "Depósito"]
AREAS = ["Zona Leste", "Zona Oeste", "Centro expandido", "Aeroporto de Congonhas",
         "Porto de Santos", "Ceagesp", "Rodoanel Norte", "Polo Industrial de Guarulhos"]

# KB70 macros: (name, content, macro text)
MACROS_KB70 = [("Início de viagem", "Hodômetro|Destino", "INICIO"),
               ("Entrega", "Nota fiscal|Recebedor|Horário", "ENTREGA"),
               ("Parada", "Motivo|Previsão de saída", "PARADA"),
               ("Abastecimento", "Litros|Valor|Posto", "ABAST"),
               ("Ocorrência", "Descrição", "OCORR"),
               ("Fim de viagem", "Hodômetro", "FIM")]
PRENOMES = ["João", "José", "Antônio", "Francisco", "Carlos", "Paulo", "Luís", "Márcia",
            "Ana", "Sebastião", "Raimundo", "Conceição", "Valéria", "Édson"]

def _sem_repetir(codigos):
    """A vehicle's input or output codes with each device once: a second draw of the same
    device leaves its slot empty (0), so the slots keep their places."""
    vistos = set()
    saida = []
    for codigo in codigos:
        saida.append(0 if codigo in vistos else codigo)
        if codigo:
            vistos.add(codigo)
    return saida


# (event code, event configuration, alert rule, action rule). The configuration is the rule's
# condition, then "|" and the text of the macro or message that raised it; conditions and
# actions are rule texts ("code type value" items, blanks inside a value written "^") over the
# catalogue below, as the server sends them for the client to describe. The event code is the
# occurrence's kind: 0 panic, 1 KB60 macro, 2 free text from the keypad, 3, 5 and 8 VLQR
# macros, 6 alarm, 9 panic test.
OCORRENCIAS = [
    (0, "13 S 1|", "13 S 1", "240 S 1"),
    (1, "224 M Entrega^concluída|Entrega concluída", "224 M Entrega^concluída", "233 S 1"),
    (3, "224 M Parada^para^almoço|Parada para almoço", "224 M Parada^para^almoço", "252 S 1"),
    (8, "224 M Chegada^ao^cliente|Chegada ao cliente", "224 M Chegada^ao^cliente", "233 S 1"),
    (2, "224 M Pneu^furado^no^km^42|Pneu furado no km 42", "224 M Pneu^furado^no^km^42",
     "240 S 1"),
    (6, "20 > 90|", "20 > 90", "240 S 1"),
    (6, "249 E 1|", "249 E 1", "234 S 1"),
    (6, "246 E 1|", "246 E 1", "197 S 1"),
    (9, "14 S 1|", "14 S 1", "240 S 1"),
]
# The expired command's occurrence (event 4): the command that expired, and sending it again.
OCORRENCIA_COMANDO_EXPIRADO = ("1 S 1|", "1 S 1", "1 S 1")

ATUADORES = [(1, "Bloqueio", ord("A"), 1), (2, "Sirene", ord("A"), 1),
             (3, "Pisca-alerta", ord("A"), 3), (4, "Trava do baú", ord("A"), 3),
             (10, "Ignição", ord("S"), 1), (11, "Porta do motorista", ord("S"), 1),
             (12, "Porta do baú", ord("S"), 3), (13, "Botão de pânico", ord("S"), 7),
             # A panic test raises its own occurrence, which the summary tells from a panic.
             (14, "Teste de pânico", ord("S"), 7),
             (20, "Velocidade", ord("V"), 15), (21, "Tempo parado", ord("T"), 15),
             # The inputs (E), outputs (S) and serial-port terminals (X) the fleet's equipment
             # has, under the type codes the equipment reports.
             (246, "Portas", ord("E"), 7), (247, "Porta do motorista", ord("E"), 7),
             (249, "Baú", ord("E"), 7), (243, "Capô", ord("E"), 7),
             (206, "Tampa de combustível", ord("E"), 7),
             (240, "Sirene", ord("S"), 7), (197, "Bloqueio master", ord("S"), 7),
             (233, "Pisca", ord("S"), 7), (252, "Trava baú", ord("S"), 7),
             (234, "Bloqueio", ord("S"), 7),
             (224, "Terminal KB70", ord("X"), 7), (235, "Teclado", ord("X"), 7),
             (203, "Teclado PWX7", ord("X"), 7),
             # A comparison and a value that every line's rules take, the motorcycle lines'
             # among them.
             (502, "Velocidade (km/h)", ord("<"), 15),
             (515, "Tempo de envio de posições", ord("A"), 15)]
SENSORES = [0, 246, 247, 249, 243, 206]
SAIDAS = [0, 240, 197, 233, 252]
SERIAIS_0 = [0, 0, 224, 235]
SERIAIS_1 = [0, 0, 203]

# The equipment lines that the registers serve, each as the store tells it: (name, equipment
# model, class, serial port 0, serial port 1, satellite). The first vehicles of the fleet take
# them in turn, twice over, so that every line's register lists vehicles with and without a
# rule; the rest keep equipment drawn at random.
LINHAS_EQUIPAMENTO = [
    ("padrão com teclado KB60", 0, 1, 235, 0, 0),
    ("QZT com terminal KB70", 1, 2, 224, 0, 0),
    ("DLX", 3, 41, 0, 0, 0),
    ("Motos", 4, 103, 0, 0, 0),
    ("Quirandela", 7, 106, 0, 0, 0),
    ("Bramolix Light", 8, 107, 0, 0, 0),
    ("Korvan Caminhoneiro", 13, 116, 0, 0, 0),
    ("TraKON", 15, 2, 224, 0, 0),
    ("PWX7", 2, 2, 0, 203, 0),
    ("VLQR", 2, 1, 238, 0, 0),
    ("AVL satelital", 1, 2, 235, 0, 1),
]

# The alert rules of the demo, two per rule line: the first bound to the line's first vehicle
# (by its place in LINHAS_EQUIPAMENTO), the second to the line's vehicle of the second turn.
# Each line's rules are made of conditions and actions its register offers (its catalogue
# groups, equipment bits and codes), so that a rule opened and saved again goes out as it came.
# An alarm whose condition and action are a rule's is raised on a vehicle bound to that rule,
# as the server raises it. (line, vehicle's place, [(condition, action)])
ENTRADAS_E_SAIDAS = [("246 E 1", "240 S 1"), ("249 E 1", "234 S 1")]
# The motorcycle lines offer comparisons and valued actions only.
VELOCIDADE_E_ENVIO = [("502 > 80", "515 I 60"), ("502 > 110", "515 I 30")]
# The product lines offer only their devices' codes: the driver's door among the inputs.
PORTA_E_VELOCIDADE = [("247 E 1", "240 S 1"), ("502 > 80", "234 S 1")]
REGRAS_DEMO = [("geral", 0, ENTRADAS_E_SAIDAS), ("KRV410", 1, ENTRADAS_E_SAIDAS),
               ("Dlx", 2, ENTRADAS_E_SAIDAS), ("Motos", 3, VELOCIDADE_E_ENVIO),
               ("Quirandela", 4, VELOCIDADE_E_ENVIO), ("BramolixLight", 5, PORTA_E_VELOCIDADE),
               ("KorvanCaminhoneiro", 6, PORTA_E_VELOCIDADE)]
# Command groups: (id, name, commands as the rule actions write them)
GRUPOS_COMANDO_DEMO = [(1, "Bloqueio noturno", "234 S 1 240 S 1"),
                       (2, "Liberação pela manhã", "234 S 0 240 S 0")]

# A report's parameters as the client's report dialog reads them: one descriptor each, split
# at ",": the kind in two digits (1 a label, 2 a number box with its least, greatest and
# first value, 6 a date and time, 7 a choice box of the kind that follows, 4 the drivers),
# two digits the client does not read, the row and the column in two digits each, then the
# fields separated by "|". The labels are the client's own words, which it translates.
PERIODO = "01000000Início,06000001,01000100Fim,06000101"
RELATORIOS = [(1, "Posições", PERIODO, "posicoes", 1, 0, 15, "", -1),
              (2, "Operadores on-line", "", "logins", 1, 0, 81, "", -1),
              (3, "Grupo de pontos atual", "", "grupo", 1, 1, 82, "", -1),
              (4, "Ação embarcada atual", "", "acao", 1, 1, 90, "", -1),
              (5, "Velocidade excedida",
               PERIODO + ",01000200Velocidade (km/h),020002011|255|80", "vel", 2, 2, 0, "", -1),
              (6, "Paradas", PERIODO + ",01000200Minutos,020002011|600|10", "paradas", 2, 2,
               0, "", -1),
              (7, "Jornada do motorista", PERIODO + ",01000200Motorista,070002014", "jornada", 4,
               3, 0, "12,13", 2),
              (8, "Ocorrências tratadas", PERIODO, "ocorrencias", 1, 4, 0, "", -1),
              # Offered in the grid's menu (menu 1) of every vehicle, whatever its equipment:
              # 13 is among the ids the menu offers to each model and class.
              (13, "De operação", PERIODO, "relatorio_operacao.png", 1, 1, 0, "", -1)]

IDIOMAS = [(1, "", "Sistema operacional"), (2, "pt_BR", "Português (Brasil)"),
           (3, "es_AR", "Español (Argentina)"), (4, "en_GB", "English (United Kingdom)")]

# Wire form of a number parameter, by letter.
FORMATOS = {"u": "<B", "c": "<b", "H": "<H", "h": "<h", "U": "<I", "i": "<i", "L": "<Q",
            "d": "<d"}


def agora_servidor():
    return datetime.datetime.now(ZONA_SERVIDOR)


def texto_servidor(momento, formato="%Y-%m-%d %H:%M:%S"):
    return momento.astimezone(ZONA_SERVIDOR).strftime(formato)


# A number parameter whole (id byte, 16-bit length, value) in one packing, by letter: a big
# fleet's lists hold millions of them.
_NUMEROS = {letra: (struct.Struct("<BH" + formato[1:]), struct.calcsize(formato))
            for letra, formato in FORMATOS.items()}


def parametro(letra, ident, valor):
    """One parameter: id byte, 16-bit length, value."""
    numero = _NUMEROS.get(letra)
    if numero is not None:
        return numero[0].pack(ident, numero[1], valor)
    if letra == "s":
        dados = str(valor).encode("latin-1", errors="replace")
    elif letra == "x":
        dados = bytes(valor)
    elif letra == "0":
        dados = b""
    else:
        dados = struct.pack(FORMATOS[letra], valor)
    return struct.pack("<BH", ident, len(dados)) + dados


def bloco(parametros):
    """A block from [letra, valor] pairs, ids counting from 0."""
    partes = [parametro(letra, ident, valor) for ident, (letra, valor) in enumerate(parametros)]
    return struct.pack("<B", len(partes)) + b"".join(partes)


def _cortar(blocos, por_chunk):
    chunks = []
    atual = []
    tamanho = 6
    for elemento in blocos:
        if atual and (tamanho + len(elemento) > TAM_MAX_CHUNK or
                      (por_chunk and len(atual) >= por_chunk)):
            chunks.append(atual)
            atual, tamanho = [], 6
        atual.append(elemento)
        tamanho += len(elemento)
    if atual:
        chunks.append(atual)
    return chunks


def lista_em_chunks(blocos, por_chunk=None, contagem="<B", nome="lista"):
    """A chunked list body from encoded element blocks, each chunk within its 16-bit length
    and, when given, within 'por_chunk' elements. 'contagem' is the chunk count's form: one
    byte, or "<I" for the answers that count their chunks in 32 bits. A list too long for its
    count in chunks of 'por_chunk' elements goes in full chunks, as the server packs a long
    list; one too long even so is refused under its 'nome'."""
    chunks = _cortar(blocos, por_chunk)
    if contagem == "<B" and len(chunks) > MAX_CHUNKS:
        if por_chunk:
            chunks = _cortar(blocos, None)
        if len(chunks) > MAX_CHUNKS:
            raise ListaGrandeDemais(nome, len(chunks))
    saida = [struct.pack(contagem, len(chunks))]
    for indice, elementos in enumerate(chunks):
        corpo = b"\x01\x00" + struct.pack("<HH", 2, len(elementos)) + b"".join(elementos)
        # Chunk ids run from 0 to 254: the client's chunk reader takes 255 for a failed read.
        saida.append(struct.pack("<BH", indice % 255, len(corpo)) + corpo)
    return b"".join(saida)


def cpf(base):
    """The CPF number of nine first digits 'base', with the two check digits that make it
    valid, as the forms show it: "123.456.789-09"."""
    digitos = [int(c) for c in "%09d" % (base % 10 ** 9)]
    for peso in (10, 11):
        resto = sum(d * (peso - i) for i, d in enumerate(digitos)) % 11
        digitos.append(0 if resto < 2 else 11 - resto)
    texto = "".join(map(str, digitos))
    return "%s.%s.%s-%s" % (texto[:3], texto[3:6], texto[6:9], texto[9:])


def placa(rng):
    letras = "".join(rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(3))
    if rng.random() < 0.5:
        # Mercosul: three letters, a digit, a letter, two digits.
        return "%s%d%s%02d" % (letras, rng.randrange(10), rng.choice("ABCDEFGHIJ"),
                               rng.randrange(100))
    return "%s-%04d" % (letras, rng.randrange(10000))


def _tensao(sorteio):
    """The battery's voltage, 12.0 to 14.4 V, from a number drawn from 60 to 99."""
    return 12.0 + (sorteio % 25) / 10.0


def _estado_satelite(veiculo, _sorteio):
    """The satellite state of a position: 1 (a satellite report) from a vehicle with satellite
    equipment, 0 (terrestrial) from any other. The draw stays, so that the fleet a seed makes
    is otherwise the same."""
    return 1 if veiculo["veisatelital"] else 0


def _estados(tipos, veioid, periodo):
    """The values of a vehicle's inputs or outputs: each slot's device code, negative while the
    device is off (one slot in 'periodo' is on), 0 for an empty slot."""
    return [0 if tipo == 0 else tipo if (veioid + indice) % periodo == 0 else -tipo
            for indice, tipo in enumerate(tipos)]


class Frota:
    """A fleet made from its options. Lists are encoded once, on first use."""

    def __init__(self, veiculos=20, clientes=None, ocorrencias=None, notificacoes=None,
                 semente=1, centro=CENTRO):
        self.rng = random.Random(semente)
        self.centro = centro
        n_clientes = clientes if clientes is not None else max(1, veiculos // 20)
        n_ocorrencias = ocorrencias if ocorrencias is not None else veiculos // 2
        n_notificacoes = notificacoes if notificacoes is not None else min(20, veiculos)
        self.agora = agora_servidor()
        self.clientes = [self._cliente(i + 1) for i in range(n_clientes)]
        self.veiculos = [self._veiculo(i + 1) for i in range(veiculos)]
        self.posicoes = {v["veioid"]: self._posicao(v) for v in self.veiculos}
        self.proxima_ocorrencia = 9_000_000_000
        self.ocorrencias = [self.nova_ocorrencia() for _ in range(n_ocorrencias)]
        # Conclusions so far: the encoded list is built again after each.
        self.conclusoes = 0
        self.proxima_notificacao = 1
        self.notificacoes = [self.nova_notificacao() for _ in range(n_notificacoes)]
        self.rotas = []
        for i in range(max(3, min(veiculos // 4, MAX_ROTAS))):
            self.rotas.append(self._rota(i + 1))
        self.pontos = [self._ponto(i + 1) for i in range(min(40 + 8 * veiculos, MAX_PONTOS))]
        # Drawn for the seed's sequence only: sim_areas.py keeps the areas the server serves.
        self.areas = [self._area(i + 1) for i in range(max(4, min(veiculos // 3, MAX_AREAS)))]
        self.macros = [self._macro(i + 1, m) for i, m in enumerate(MACROS_KB70)]
        self.nomes_motoristas = set()
        self.cpfs_motoristas = set()
        self.motoristas = [self._motorista(i + 1)
                           for i in range(max(6, min(veiculos, MAX_MOTORISTAS)))]
        for p in self.posicoes.values():
            if p["motorista"]:
                motorista = self.motoristas[(p["veioid"] - 1) % len(self.motoristas)]
                p["motorista"] = motorista["motologin"]
        self._cache = {}
        self.movimentos = 0
        # The operator's language, in which the server's own texts go (sim_idiomas.py).
        self.idioma = 1

    # ---- making the fleet ---------------------------------------------------------------

    def _cliente(self, clioid):
        rng = self.rng
        nome = "%s %s %s Ltda." % (rng.choice(EMPRESAS), rng.choice(NOMES), rng.choice(NOMES))
        telefone = "(11) 9%04d-%04d" % (rng.randrange(10000), rng.randrange(10000))
        endereco = "%s, %d - %s" % (rng.choice(RUAS), rng.randrange(1, 3000),
                                    rng.choice(BAIRROS))
        return {"clioid": clioid, "clinome": nome, "clitelefone": telefone,
                "cliendereco": endereco}

    def _veiculo(self, veioid):
        rng = self.rng
        cliente = self.clientes[(veioid - 1) % len(self.clientes)]
        criacao = self.agora - datetime.timedelta(days=rng.randrange(30, 2000))
        veiculo = {
            "veioid": veioid, "veiclioid": cliente["clioid"], "veiplaca": placa(rng),
            "veimodelo_marca": rng.choice(MODELOS), "veicor": rng.choice(CORES),
            "veidescricao": "Veículo %d de %s" % (veioid, cliente["clinome"].split(" ")[0]),
            "porta_panico": rng.choice([0, 4, 5]), "porta_bloqueio": rng.choice([0, 1, 2]),
            # Device type codes as the equipment reports them (lists of the same lengths as
            # before, so the fleet a seed makes is otherwise the same).
            "veiserial0": rng.choice(SERIAIS_0), "veiserial1": rng.choice(SERIAIS_1),
            "sensores": _sem_repetir([rng.choice(SENSORES) for _ in range(12)]),
            "atuadores": _sem_repetir([rng.choice(SAIDAS) for _ in range(8)]),
            "veisatelital": rng.choice([0, 0, 0, 1]), "veioperacao": rng.choice([0, 1]),
            "veirota": "Rota %d" % rng.randrange(1, 40), "veinota1": "", "veinota2": "",
            "veidescr1": "", "veidescr2": "",
            "veifrota": "Frota %s" % rng.choice("ABCDE"),
            "veigrupo": rng.choice(["Pesados", "Leves", "Motos", "Utilitários"]),
            "veiEquipModelo": rng.choice([1, 2, 4, 7, 8]), "veicameras": rng.choice([0, 0, 2]),
            "veiEquipClasse": rng.choice([1, 2, 3, 34]), "mpba": 0,
            "veiCorIcone": rng.randrange(0, 8),
            "veidtcriacao": texto_servidor(criacao),
            "veiEquipClasseNova": rng.choice([1, 2, 4, 8, 16, 1024]),
        }
        if veioid <= 2 * len(LINHAS_EQUIPAMENTO):
            _, modelo, classe, serial0, serial1, satelital = \
                LINHAS_EQUIPAMENTO[(veioid - 1) % len(LINHAS_EQUIPAMENTO)]
            veiculo.update({"veiEquipModelo": modelo, "veiEquipClasse": classe,
                            "veiserial0": serial0, "veiserial1": serial1,
                            "veisatelital": satelital})
        return veiculo

    def _posicao(self, veiculo):
        rng = self.rng
        angulo = rng.random() * 2 * math.pi
        distancia = RAIO_GRAUS * math.sqrt(rng.random())
        quando = self.agora - datetime.timedelta(seconds=rng.randrange(0, 3600))
        posicao = {
            "veioid": veiculo["veioid"], "data": texto_servidor(quando),
            "velocidade": rng.randrange(0, 90), "ignicao": rng.choice([0, 1, 1]),
            "bloqueio": 0, "tensao": _tensao(rng.randrange(60, 100)),
            "latitude": self.centro[0] + distancia * math.sin(angulo),
            "longitude": self.centro[1] + distancia * math.cos(angulo),
            "rumo": rng.random() * 360.0,
            "estado": "SP", "municipio": "São Paulo", "rua": rng.choice(RUAS),
            "bairro": rng.choice(BAIRROS), "pais": "Brasil", "numero": rng.randrange(1, 3000),
            "satelite": _estado_satelite(veiculo, rng.randrange(4, 13)), "memoria": 0,
            "porenome": rng.choice(PONTOS), "hodometro": rng.randrange(10_000, 900_000),
            "rpm": rng.randrange(600, 2500), "horimetro": rng.randrange(1000, 90_000),
            # Half the terminals have a driver logged in: the vehicle's own driver (the one of
            # the same number, of the same client), filled in once the drivers are made.
            "motorista": rng.choice([0, 0, 1, 1]),
            # Each input and output reports its device's code, negative while it is off.
            "sensores": _estados(veiculo["sensores"], veiculo["veioid"], 3),
            "saidas": _estados(veiculo["atuadores"], veiculo["veioid"], 5),
        }
        # A vehicle with its ignition off stands still.
        if not posicao["ignicao"]:
            posicao["velocidade"] = 0
        return posicao

    def _data_cadastro(self):
        quando = self.agora - datetime.timedelta(days=self.rng.randrange(1, 900))
        return texto_servidor(quando)

    def _rota(self, rotoid):
        rng = self.rng
        origem, destino = rng.sample(BAIRROS, 2)
        # The server refuses a name in use: a pair drawn again is told apart by a number.
        nome = "%s - %s" % (origem, destino)
        usados = {r["rotnome"] for r in self.rotas}
        numero = 2
        while nome in usados:
            nome = "%s - %s %d" % (origem, destino, numero)
            numero += 1
        return {"rotoid": rotoid, "rotnome": nome,
                "rotraio": rng.choice([50, 100, 200, 500]),
                "rotquantveiculos": rng.randrange(0, 6),
                "rotquantpontos": rng.randrange(2, 40), "rotlogin": "operador"}

    def _ponto(self, poreoid):
        rng = self.rng
        angulo = rng.random() * 2 * math.pi
        distancia = RAIO_GRAUS * math.sqrt(rng.random())
        latitude = self.centro[0] + distancia * math.sin(angulo)
        longitude = self.centro[1] + distancia * math.cos(angulo)
        lado = rng.uniform(0.0005, 0.003)
        embarcado = rng.choice([0, 0, 0, 1])
        return {"poreoid": poreoid, "poreid_embarcado": poreoid if embarcado else 0,
                "porenome": "%s %s %d" % (rng.choice(TIPOS_PONTO), rng.choice(NOMES), poreoid),
                "poredescricao": "%s, %d - %s" % (rng.choice(RUAS), rng.randrange(1, 3000),
                                                  rng.choice(BAIRROS)),
                "porelatitude1": latitude + lado, "porelongitude1": longitude - lado,
                "porelatitude2": latitude - lado, "porelongitude2": longitude + lado,
                "poreacao": rng.choice(["", "Avisar a central", "Registrar a chegada"]),
                "poreembarcado": embarcado, "porelogin": "operador",
                "porejafoiembarcado": embarcado}

    def _area(self, areoid):
        rng = self.rng
        return {"areoid": areoid, "arenome": "%s %d" % (AREAS[(areoid - 1) % len(AREAS)], areoid),
                "arequantpontos": rng.randrange(3, 60), "arelogin": "operador",
                "aredt_alteracao": self._data_cadastro(), "areregra": rng.choice([0, 1]),
                "areclasse": rng.choice([0, 1, 2])}

    def _macro(self, mttdoid, macro):
        nome, conteudo, texto = macro
        return {"mttdoid": mttdoid, "mttdnome": nome, "mttdconteudo": conteudo,
                "mttdmacro": texto, "mttdtmttoid": self.rng.choice([0, 1, 2, 3]),
                "mttdsqmoid": 0, "mttdinicial": 1 if mttdoid == 1 else 0}

    def _motorista(self, motoid):
        rng = self.rng
        cliente = self.clientes[(motoid - 1) % len(self.clientes)]
        admissao = self.agora - datetime.timedelta(days=rng.randrange(60, 4000))
        inativo = rng.random() < 0.15
        return {"motoid": motoid,
                "motonome": self._nome_motorista(rng.choice(PRENOMES), rng.choice(NOMES),
                                                 rng.choice(NOMES)),
                "mototp_cnh": rng.choice(["B", "C", "D", "E", "AE"]),
                "motodt_admissao": admissao.strftime("%Y-%m-%d"),
                "mototp_moto": rng.choice(["Funcionário", "Agregado", "Terceiro"]),
                "mototp_tipo": rng.choice(["F", "A", "T"]),
                # Every client has branches in the same cities: the name tells whose it is.
                "filinome": "Filial %s (%s)" % (rng.choice(["São Paulo", "Campinas", "Santos"]),
                                                cliente["clinome"].replace(" Ltda.", "")),
                "motoclioid": cliente["clioid"], "motologin": 1000 + motoid,
                "motogenerico": 1 if motoid == 1 else 0,
                "motodt_invalidacao": self._data_cadastro()[:10] if inativo else "",
                "mototp_doc": "F", "moto_doc": self._cpf_motorista()}

    def _cpf_motorista(self):
        """A valid CPF no other driver has: editing a driver saves its number again, and the
        client refuses one whose check digits are wrong or that another driver holds."""
        rng = self.rng
        base = rng.randrange(1000) * 1000000 + rng.randrange(1000) * 1000 + rng.randrange(1000)
        # Two digits once drawn for the check digits: drawn still, so that every later draw,
        # and with it the rest of the fleet, stays as it was.
        rng.randrange(100)
        while cpf(base) in self.cpfs_motoristas:
            base += 1
        self.cpfs_motoristas.add(cpf(base))
        return cpf(base)

    def _nome_motorista(self, prenome, sobrenome1, sobrenome2):
        """The name drawn, or, when another driver already has it or its two surnames are one
        ("Carlos Peixoto Peixoto"), the next free one in the lists' order: a dispatcher tells the
        drivers apart by their names."""
        n = len(NOMES)
        combinacoes = len(PRENOMES) * n * n
        inicio = (PRENOMES.index(prenome) * n + NOMES.index(sobrenome1)) * n \
            + NOMES.index(sobrenome2)
        for passo in range(combinacoes):
            indice = (inicio + passo) % combinacoes
            if NOMES[indice // n % n] == NOMES[indice % n]:
                continue
            nome = "%s %s %s" % (PRENOMES[indice // (n * n)], NOMES[indice // n % n],
                                 NOMES[indice % n])
            if nome not in self.nomes_motoristas:
                self.nomes_motoristas.add(nome)
                return nome
        raise ValueError("more drivers than names")

    def regras_demo(self):
        """The demo's alert rules, as the server's control command takes them, the vehicles
        bound to them and the command groups."""
        regras, vinculos = [], []
        for i, (linha, indice, condicoes) in enumerate(REGRAS_DEMO):
            for j, (condicao, acao) in enumerate(condicoes):
                ident = 2 * i + j + 1
                regras.append((linha, ident, condicao, acao, "demo", ZONA_SERVIDOR.key))
                veiculo = indice + j * len(LINHAS_EQUIPAMENTO)
                if veiculo < len(self.veiculos):
                    vinculos.append((ident, self.veiculos[veiculo]["veioid"]))
        return regras, vinculos, GRUPOS_COMANDO_DEMO

    def _vinculados(self, condicao, acao):
        """The vehicles bound to a demo rule of this condition and action."""
        if not hasattr(self, "_por_regra"):
            regras, vinculos, _ = self.regras_demo()
            texto = {r[1]: (r[2], r[3]) for r in regras}
            self._por_regra = {}
            for ident, veioid in vinculos:
                self._por_regra.setdefault(texto[ident], []).append(veioid)
        return self._por_regra.get((condicao, acao), [])

    def nova_ocorrencia(self, veioid=None, eveoid=None):
        rng = self.rng
        sorteado = veioid is None
        if sorteado:
            veioid = rng.choice(self.veiculos)["veioid"]
        escolhas = [o for o in OCORRENCIAS if eveoid is None or o[0] == eveoid]
        ident, configuracao, evento, acao = rng.choice(escolhas) if escolhas else \
            (eveoid, "2 S 1|", "2 S 1", "")
        vinculados = self._vinculados(evento, acao)
        if sorteado and vinculados and veioid not in vinculados:
            veioid = vinculados[veioid % len(vinculados)]
        if ident == 4:
            configuracao, evento, acao = OCORRENCIA_COMANDO_EXPIRADO
        quando = agora_servidor() - datetime.timedelta(seconds=rng.randrange(0, 5 * 3600))
        self.proxima_ocorrencia += 1
        video = "%08x-%04x" % (rng.randrange(1 << 32), rng.randrange(1 << 16)) \
            if rng.random() < 0.2 else ""
        return {"ocooid": self.proxima_ocorrencia, "veioid": veioid,
                "configuracao": configuracao, "evento": evento, "acao": acao,
                "data": texto_servidor(quando), "login": "", "visualizado": "",
                "eveoid": ident, "videoid": video, "videostatus": 4 if video else 0}

    def nova_notificacao(self):
        rng = self.rng
        ident = self.proxima_notificacao
        self.proxima_notificacao += 1
        veiculo = rng.choice(self.veiculos)
        tipo, nome, mensagem = rng.choice([
            (1, "Manutenção", "Revisão dos 50.000 km vencida"),
            (2, "Documentação", "Licenciamento vence em 10 dias"),
            (3, "Equipamento", "Rastreador sem comunicação há 24 horas")])
        quando = agora_servidor() - datetime.timedelta(hours=rng.randrange(0, 72))
        return {"id": ident, "tipo": tipo, "nome": nome, "mensagem": mensagem,
                "data": texto_servidor(quando, "%d-%m-%Y %H:%M:%S"), "conclusao": "",
                "login": "", "placa": veiculo["veiplaca"]}

    # ---- element forms --------------------------------------------------------------------

    @staticmethod
    def elemento_cliente(c):
        return [("U", c["clioid"]), ("s", c["clinome"]), ("s", c["clitelefone"]),
                ("s", c["cliendereco"])]

    @staticmethod
    def elemento_veiculo(v):
        s = v["sensores"]
        a = v["atuadores"]
        return ([("U", v["veioid"]), ("U", v["veiclioid"]), ("s", v["veiplaca"]),
                 ("s", v["veimodelo_marca"]), ("s", v["veicor"]), ("s", v["veidescricao"]),
                 ("u", v["porta_panico"]), ("u", v["porta_bloqueio"]), ("u", v["veiserial0"]),
                 ("u", v["veiserial1"])]
                + [("u", x) for x in s[:8]] + [("u", x) for x in a]
                + [("u", v["veisatelital"]), ("u", v["veioperacao"]), ("s", v["veirota"]),
                   ("s", v["veinota1"]), ("s", v["veinota2"]), ("s", v["veidescr1"]),
                   ("s", v["veidescr2"]), ("s", v["veifrota"]), ("s", v["veigrupo"]),
                   ("u", v["veiEquipModelo"])]
                + [("u", x) for x in s[8:]]
                + [("u", v["veicameras"]), ("u", v["veiEquipClasse"]), ("u", v["mpba"]),
                   ("u", v["veiCorIcone"]), ("s", v["veidtcriacao"]),
                   ("U", v["veiEquipClasseNova"])])

    @staticmethod
    def elemento_posicao(p):
        sensores = p.get("sensores", [0] * 12)
        saidas = p.get("saidas", [0] * 8)
        return ([("U", p["veioid"]), ("s", p["data"]), ("u", p["velocidade"]),
                 ("u", p["ignicao"]), ("u", p["bloqueio"]), ("u", int(p["tensao"])),
                 ("d", p["latitude"]), ("d", p["longitude"]), ("s", p["estado"]),
                 ("s", p["municipio"]), ("s", p["rua"]), ("s", p["bairro"]), ("s", p["pais"]),
                 ("H", p["numero"]), ("u", p["satelite"]), ("u", p["memoria"]),
                 ("s", p["porenome"])]
                + [("h", x) for x in sensores[:4]] + [("h", x) for x in saidas[:4]]
                + [("u", 1), ("s", str(p["hodometro"])),
                   ("s", str(p["rpm"] if p["ignicao"] else 0)), ("s", "-125"),
                   ("s", "-125"), ("i", 7), ("U", 1500), ("H", int(p["rumo"]) % 360)]
                + [("h", x) for x in sensores[4:12]] + [("h", x) for x in saidas[4:8]]
                + [("U", p["horimetro"]), ("s", "-125"), ("U", p["motorista"]),
                   ("s", "%.1f" % p["tensao"]), ("s", "1")]
                + [("d", -125.0)] * 6)

    @staticmethod
    def elemento_ocorrencia(o):
        return [("L", o["ocooid"]), ("U", o["veioid"]), ("s", o["configuracao"]),
                ("s", o["evento"]), ("s", o["acao"]), ("s", o["data"]), ("s", o["login"]),
                ("s", o["visualizado"]), ("U", o["eveoid"]), ("s", o["videoid"]),
                ("U", o["videostatus"])]

    @staticmethod
    def evento_ocorrencia(o):
        """The new-occurrence event's 9 parameters."""
        return [("L", o["ocooid"]), ("U", o["veioid"]), ("s", o["configuracao"]),
                ("s", o["evento"]), ("s", o["acao"]), ("s", o["data"]), ("U", o["eveoid"]),
                ("s", o["videoid"]), ("U", o["videostatus"])]

    @staticmethod
    def elemento_notificacao(n):
        return [("i", n["id"]), ("i", n["tipo"]), ("s", n["nome"]), ("s", n["mensagem"]),
                ("s", n["data"]), ("s", n["conclusao"]), ("s", n["login"]), ("s", n["placa"])]

    @staticmethod
    def texto_notificacao(n, ident=None):
        """The operator-notification event's text: six fields separated by "|"."""
        return "|".join(str(x) for x in (n["id"] if ident is None else ident, n["tipo"],
                                         n["nome"], n["mensagem"], n["placa"], n["data"]))

    @staticmethod
    def elemento_relatorio_posicao(p):
        return ([("s", p["data"]), ("u", p["velocidade"]), ("u", p["ignicao"]),
                 ("u", p["bloqueio"]), ("u", int(p["tensao"])), ("d", p["latitude"]),
                 ("d", p["longitude"]), ("s", p["estado"]), ("s", p["municipio"]),
                 ("s", p["rua"]), ("s", p["bairro"]), ("H", p["numero"]),
                 ("u", p["satelite"]), ("u", p["memoria"]), ("u", 1),
                 ("H", p["rpm"] if p["ignicao"] else 0),
                 ("s", p["porenome"]), ("U", p["hodometro"]), ("U", 0), ("U", 0),
                 ("s", "%.1f" % p["tensao"]), ("s", "1"), ("U", 0), ("s", "-125"), ("s", "-125"),
                 ("s", "-125")])

    # ---- list bodies ----------------------------------------------------------------------

    def _lista(self, nome, elementos, forma, versao=0, varios=False):
        """A list's body, encoded again only when its contents changed (a new version). With
        'varios', 'forma' gives each element's rows, none or several."""
        chave = (nome, self.idioma)
        guardada = self._cache.get(chave)
        if guardada is None or guardada[0] != versao:
            guardada = (versao, self._em_chunks(elementos, forma, nome, varios))
            self._cache[chave] = guardada
        return guardada[1]

    def _em_chunks(self, elementos, forma, nome, varios=False):
        linhas = ([linha for e in elementos for linha in forma(e)] if varios
                  else [forma(e) for e in elementos])
        return lista_em_chunks([bloco(localizar(linha, self.idioma)) for linha in linhas],
                               nome=nome)

    def lista_clientes(self):
        return self._lista("clientes", self.clientes, self.elemento_cliente)

    def lista_atuadores(self):
        return self._lista("atuadores", ATUADORES,
                           lambda a: [("H", a[0]), ("s", a[1]), ("u", a[2]), ("u", a[3])])

    def lista_veiculos(self):
        return self._lista("veiculos", self.veiculos, self.elemento_veiculo)

    def lista_posicoes(self):
        return self._lista("posicoes", [self.posicoes[v["veioid"]] for v in self.veiculos],
                           self.elemento_posicao, self.movimentos)

    def concluir_ocorrencias(self, ocorrencia, anteriores):
        """Takes a concluded occurrence off the pending list; with 'anteriores', the
        vehicle's earlier ones of the same event too."""
        def concluida(o):
            if o is ocorrencia:
                return True
            return (anteriores and o["veioid"] == ocorrencia["veioid"]
                    and o["eveoid"] == ocorrencia["eveoid"]
                    and o["ocooid"] <= ocorrencia["ocooid"])
        self.ocorrencias = [o for o in self.ocorrencias if not concluida(o)]
        self.conclusoes += 1

    def lista_ocorrencias(self, veioid=None):
        if veioid is None:
            return self._lista("ocorrencias", self.ocorrencias, self.elemento_ocorrencia,
                               (len(self.ocorrencias), self.conclusoes))
        escolhidas = [o for o in self.ocorrencias if o["veioid"] == veioid]
        return self._em_chunks(escolhidas, self.elemento_ocorrencia, "ocorrencias do veiculo")

    def lista_notificacoes(self):
        return self._em_chunks(self.notificacoes, self.elemento_notificacao, "notificacoes")

    def lista_relatorios(self):
        return self._lista("relatorios", RELATORIOS,
                           lambda r: [("U", r[0]), ("s", r[1]), ("s", r[2]), ("s", r[3]),
                                      ("u", r[4]), ("U", r[5]), ("H", r[6]), ("s", r[7]),
                                      ("i", r[8])])

    def lista_idiomas(self):
        return lista_em_chunks([bloco([("H", i[0]), ("s", i[1]), ("s", i[2])])
                                for i in IDIOMAS])

    # Contracted-service items: every vehicle holds the tracking item, which governs one
    # action; every third vehicle also holds the telemetry item, which governs two more,
    # allowed to every other vehicle.
    ITEM_RASTREAMENTO = (1, ((10, lambda i: 1),))
    ITEM_TELEMETRIA = (2, ((11, lambda i: 1), (12, lambda i: i % 2)))

    def _itens(self, indice):
        itens = [self.ITEM_RASTREAMENTO]
        if indice % 3 == 0:
            itens.append(self.ITEM_TELEMETRIA)
        return itens

    def lista_obrigacoes(self):
        """Contracted-service permissions: (vehicle, item, action, allowed), one row per
        action each item of each vehicle governs."""
        return self._lista("obrigacoes", list(enumerate(self.veiculos)), lambda e: [
            [("U", e[1]["veioid"]), ("U", item), ("U", acao), ("u", permitido(e[0]))]
            for item, acoes in self._itens(e[0]) for acao, permitido in acoes],
            len(self.veiculos), varios=True)

    def lista_veiculos_obrigacao(self):
        """The items each vehicle holds: (vehicle, item)."""
        return self._lista("veiculos das obrigacoes", list(enumerate(self.veiculos)),
                           lambda e: [[("U", e[1]["veioid"]), ("U", item)]
                                      for item, _ in self._itens(e[0])],
                           len(self.veiculos), varios=True)

    def lista_veiculos_gerenciadora(self):
        por_id = {c["clioid"]: c for c in self.clientes}
        return lista_em_chunks([bloco([("U", v["veioid"]), ("s", v["veiplaca"]),
                                       ("s", por_id[v["veiclioid"]]["clinome"])])
                                for v in self.veiculos], nome="veiculos da gerenciadora")

    # Registrations: several chunks each, as the server splits its lists.

    def lista_rotas(self):
        return lista_em_chunks([bloco([("U", r["rotoid"]), ("s", r["rotnome"]),
                                       ("U", r["rotraio"]), ("H", r["rotquantveiculos"]),
                                       ("H", r["rotquantpontos"]), ("s", r["rotlogin"])])
                                for r in self.rotas], por_chunk=2, nome="rotas")


    def lista_macros(self):
        return lista_em_chunks([bloco(localizar([("U", m["mttdoid"]), ("s", m["mttdnome"]),
                                                 ("s", m["mttdconteudo"]),
                                                 ("s", m["mttdmacro"]),
                                                 ("U", m["mttdtmttoid"]),
                                                 ("U", m["mttdsqmoid"]),
                                                 ("u", m["mttdinicial"])], self.idioma))
                                for m in self.macros],
                               por_chunk=4, contagem="<I", nome="macros")

    def lista_relatorio_posicoes(self, veioid, quantidade, inicio="", fim=""):
        """The vehicle's positions of the period asked (texts as the client writes them, in
        the server's time), one for each ten seconds of the drive back from the period's end
        or from now, at most the quantity asked; the newest is where the vehicle is."""
        p = self.posicoes.get(veioid) or next(iter(self.posicoes.values()))
        agora = agora_servidor().replace(tzinfo=None, microsecond=0)
        primeira, ultima = (momento.replace(tzinfo=ZONA_SERVIDOR)
                            for momento in sim_blocos.periodo_pedido(inicio, fim, agora))
        total = max(0, min(quantidade, 500,
                           int((ultima - primeira).total_seconds()) // PASSO_RELATORIO + 1))
        elementos = []
        for i, posicao in enumerate(self._trajeto_ate(p, total)):
            posicao["data"] = texto_servidor(
                ultima - datetime.timedelta(seconds=PASSO_RELATORIO * (total - 1 - i)))
            elementos.append(bloco(localizar(self.elemento_relatorio_posicao(posicao),
                                             self.idioma)))
        return lista_em_chunks(elementos, nome="relatorio de posicoes")

    def _trajeto_ate(self, p, total):
        """'total' positions of a drive that ends at 'p', oldest first: the walk from 'p' read
        backwards, so that a report's newest row is the position the grid shows."""
        trajeto = [dict(p)] if total > 0 else []
        while len(trajeto) < total:
            trajeto.append(self._andar(trajeto[-1]))
        return trajeto[::-1]

    # ---- movement -------------------------------------------------------------------------

    def _andar(self, p):
        rng = self.rng
        p = dict(p)
        p["rumo"] = (p["rumo"] + rng.uniform(-25, 25)) % 360.0
        p["velocidade"] = max(0, min(110, p["velocidade"] + rng.randrange(-10, 11)))
        passo = p["velocidade"] / 3600.0 * 10 / 111.0  # ten seconds of driving, in degrees
        p["latitude"] += passo * math.cos(math.radians(p["rumo"]))
        p["longitude"] += passo * math.sin(math.radians(p["rumo"]))
        # Drift back when a vehicle wanders off the city.
        if math.hypot(p["latitude"] - self.centro[0], p["longitude"] - self.centro[1]) > \
                RAIO_GRAUS * 1.5:
            p["rumo"] = (p["rumo"] + 180.0) % 360.0
        p["ignicao"] = 1 if p["velocidade"] > 0 else p["ignicao"]
        p["hodometro"] += int(p["velocidade"] * 10 / 3600.0 * 10)
        p["data"] = texto_servidor(agora_servidor())
        return p

    def mover(self, veioid=None):
        """Moves one vehicle (a random one when none is given); its new position."""
        if veioid is None:
            veioid = self.rng.choice(self.veiculos)["veioid"]
        posicao = self._andar(self.posicoes[veioid])
        self.posicoes[veioid] = posicao
        self.movimentos += 1
        return posicao
