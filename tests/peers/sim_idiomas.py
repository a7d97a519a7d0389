"""The demo server's own texts in the operator's language.

A real server keeps its texts (equipment names, operator notifications, pop-ups, report names,
its greeting) in the language the operator chose, the one that 422 answers and 423 stores. The
demo holds them in Portuguese and gives them in Spanish or English when the operator's
language is one of those; language 1 (the system's) tells the server nothing, and Portuguese
is kept. Data that is nobody's language (plates, street and client names) stays as it is.
"""

IDIOMA_ES_AR = 3
IDIOMA_EN_GB = 4
_COLUNA = {IDIOMA_ES_AR: 0, IDIOMA_EN_GB: 1}

# Portuguese text: (Spanish, English)
TEXTOS = {
    # greeting and refusal of the login
    "Bem-vindo ao servidor de demonstração, %s.": (
        "Bienvenido al servidor de demostración, %s.", "Welcome to the demo server, %s."),
    "Usuário ou senha inválidos.": ("Usuario o contraseña inválidos.",
                                    "Invalid user or password."),
    # equipment catalogue
    "Bloqueio": ("Bloqueo", "Immobiliser"),
    "Sirene": ("Sirena", "Siren"),
    "Pisca-alerta": ("Balizas", "Hazard lights"),
    "Trava do baú": ("Traba de la caja", "Cargo box lock"),
    "Ignição": ("Encendido", "Ignition"),
    "Porta do motorista": ("Puerta del conductor", "Driver's door"),
    "Porta do baú": ("Puerta de la caja", "Cargo box door"),
    "Botão de pânico": ("Botón de pánico", "Panic button"),
    "Teste de pânico": ("Prueba de pánico", "Panic test"),
    "Velocidade": ("Velocidad", "Speed"),
    # vehicle colours
    "Branco": ("Blanco", "White"),
    "Prata": ("Plata", "Silver"),
    "Preto": ("Negro", "Black"),
    "Vermelho": ("Rojo", "Red"),
    "Azul": ("Azul", "Blue"),
    "Cinza": ("Gris", "Grey"),
    "Amarelo": ("Amarillo", "Yellow"),
    "Tempo parado": ("Tiempo detenido", "Time stopped"),
    "Portas": ("Puertas", "Doors"),
    "Baú": ("Caja", "Cargo box"),
    "Capô": ("Capó", "Bonnet"),
    "Tampa de combustível": ("Tapa de combustible", "Fuel cap"),
    "Bloqueio master": ("Bloqueo maestro", "Master immobiliser"),
    "Pisca": ("Intermitentes", "Indicators"),
    "Trava baú": ("Traba caja", "Box lock"),
    "Terminal KB70": ("Terminal KB70", "KB70 terminal"),
    "Teclado": ("Teclado", "Keypad"),
    "Teclado PWX7": ("Teclado PWX7", "PWX7 keypad"),
    # macros the terminals send
    "Entrega concluída": ("Entrega concluida", "Delivery completed"),
    "Parada para almoço": ("Parada para almorzar", "Lunch stop"),
    "Chegada ao cliente": ("Llegada al cliente", "Arrived at the customer"),
    # free texts the drivers type
    "Pneu furado no km 42": ("Goma pinchada en el km 42", "Flat tyre at km 42"),
    # operator notifications
    "Manutenção": ("Mantenimiento", "Maintenance"),
    "Revisão dos 50.000 km vencida": ("Revisión de los 50.000 km vencida",
                                      "50,000 km service overdue"),
    "Documentação": ("Documentación", "Documents"),
    "Licenciamento vence em 10 dias": ("La licencia vence en 10 días",
                                       "Registration expires in 10 days"),
    "Equipamento": ("Equipo", "Equipment"),
    "Rastreador sem comunicação há 24 horas": ("Rastreador sin comunicación hace 24 horas",
                                               "Tracker silent for 24 hours"),
    # pop-ups of the monitoring centre
    "Manutenção programada do servidor hoje às 23h; as posições seguem chegando.": (
        "Mantenimiento programado del servidor hoy a las 23 h; las posiciones siguen llegando.",
        "Server maintenance scheduled for 11 pm today; positions keep arriving."),
    "Chuva forte na Marginal Pinheiros: atenção aos veículos da região.": (
        "Lluvia fuerte en la Marginal Pinheiros: atención a los vehículos de la zona.",
        "Heavy rain on Marginal Pinheiros: watch the vehicles in the area."),
    "Troca de turno às 18h: conclua as ocorrências em andamento.": (
        "Cambio de turno a las 18 h: concluya los incidentes en curso.",
        "Shift change at 6 pm: close the incidents in progress."),
    "Bloqueio na Rodovia dos Bandeirantes, km 32: oriente os motoristas.": (
        "Bloqueo en la Rodovia dos Bandeirantes, km 32: oriente a los conductores.",
        "Road blocked on Rodovia dos Bandeirantes, km 32: advise the drivers."),
    # report catalogue
    "Posições": ("Posiciones", "Positions"),
    "Operadores on-line": ("Operadores en línea", "Operators online"),
    "Grupo de pontos atual": ("Grupo de puntos actual", "Current point group"),
    "Ação embarcada atual": ("Acción embarcada actual", "Current on-board action"),
    "Velocidade excedida": ("Velocidad excedida", "Speed exceeded"),
    "Paradas": ("Paradas", "Stops"),
    "Jornada do motorista": ("Jornada del conductor", "Driver's working day"),
    "Ocorrências tratadas": ("Incidentes tratados", "Incidents handled"),
}


def traduzir(texto, idioma):
    """'texto' in the language 'idioma'. Fields joined by "|", the items of a rule text
    ("code type value", blanks inside a value written "^") and whole texts are each looked
    up; what the table lacks stays as it came."""
    coluna = _COLUNA.get(idioma)
    if coluna is None or not isinstance(texto, str):
        return texto
    inteiro = TEXTOS.get(texto)
    if inteiro is not None:
        return inteiro[coluna]
    if "|" in texto:
        return "|".join(traduzir(parte, idioma) for parte in texto.split("|"))
    if "^" in texto:
        if " " in texto:
            return " ".join(traduzir(parte, idioma) for parte in texto.split(" "))
        valor = TEXTOS.get(texto.replace("^", " "))
        return valor[coluna].replace(" ", "^") if valor is not None else texto
    return texto


def localizar(parametros, idioma):
    """A parameter list with its texts in the language 'idioma'."""
    if idioma not in _COLUNA:
        return parametros
    return [(letra, traduzir(valor, idioma) if letra == "s" else valor)
            for letra, valor in parametros]
