"""The demo server's own texts in the operator's language.

A real server keeps its texts (equipment names, operator notifications, pop-ups, report names,
its greeting) in the language the operator chose, the one that 422 answers and 423 stores. The
demo holds them in Portuguese and gives them in Spanish or English when the operator's
language is one of those; language 1 (the system's) is the language the client's session runs
in, which its login names (a locale name such as "en_GB"). Data that is nobody's language
(plates, street and client names) stays as it is.
"""

import functools

IDIOMA_SISTEMA = 1
IDIOMA_PT_BR = 2
IDIOMA_ES_AR = 3
IDIOMA_EN_GB = 4
_COLUNA = {IDIOMA_ES_AR: 0, IDIOMA_EN_GB: 1}


def do_locale(nome):
    """The language of a locale name as the client writes it ("en_GB", "es_AR", "pt_BR"), as
    the client itself brings a system language to one of its three."""
    if nome.startswith("en"):
        return IDIOMA_EN_GB
    if nome.startswith("es"):
        return IDIOMA_ES_AR
    return IDIOMA_PT_BR


def conhecido(idioma):
    """Whether 'idioma' names one of the server's languages (the system's is none)."""
    return idioma in (IDIOMA_PT_BR, IDIOMA_ES_AR, IDIOMA_EN_GB)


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
    "Velocidade (km/h)": ("Velocidad (km/h)", "Speed (km/h)"),
    "Tempo de envio de posições": ("Tiempo de envío de posiciones", "Position sending interval"),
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
    # the online area-drawing page
    "Áreas online": ("Áreas en línea", "Online areas"),
    "Clique no mapa para marcar os vértices de uma nova área.": (
        "Haga clic en el mapa para marcar los vértices de un área nueva.",
        "Click on the map to mark the corners of a new area."),
    "Nome da nova área": ("Nombre del área nueva", "Name of the new area"),
    "Desfazer": ("Deshacer", "Undo"),
    "Salvar área": ("Guardar área", "Save area"),
    "Área salva: %s": ("Área guardada: %s", "Area saved: %s"),
    "Dê um nome à área e marque ao menos três vértices.": (
        "Dé un nombre al área y marque al menos tres vértices.",
        "Name the area and mark at least three corners."),
    "Não foi possível salvar a área.": ("No se pudo guardar el área.",
                                        "The area could not be saved."),
    # pop-ups of the monitoring centre
    "Manutenção programada do servidor às %s; as posições seguem chegando.": (
        "Mantenimiento programado del servidor a las %s; las posiciones siguen llegando.",
        "Server maintenance scheduled for %s; positions keep arriving."),
    "Chuva forte na Marginal Pinheiros: atenção aos veículos da região.": (
        "Lluvia fuerte en la Marginal Pinheiros: atención a los vehículos de la zona.",
        "Heavy rain on Marginal Pinheiros: watch the vehicles in the area."),
    "Troca de turno às %s: conclua as ocorrências em andamento.": (
        "Cambio de turno a las %s: concluya los incidentes en curso.",
        "Shift change at %s: close the incidents in progress."),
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
    "De operação": ("Operación", "Operation"),
    "Relatório": ("Informe", "Report"),
    "Relatório %d": ("Informe %d", "Report %d"),
    "Período": ("Período", "Period"),
    # the lines above a report's table and its headings
    "Veículos": ("Vehículos", "Vehicles"),
    "Observação": ("Observación", "Note"),
    "Datas em %s": ("Fechas en %s", "Dates in %s"),
    "Placa": ("Patente", "Registration"),
    "Data": ("Fecha", "Date"),
    "Velocidade (km/h)": ("Velocidad (km/h)", "Speed (km/h)"),
    "Endereço": ("Dirección", "Address"),
    "Latitude": ("Latitud", "Latitude"),
    "Longitude": ("Longitud", "Longitude"),
    "Início": ("Inicio", "Start"),
    "Fim": ("Fin", "End"),
    "Minutos": ("Minutos", "Minutes"),
    "Tratada por": ("Tratado por", "Handled by"),
    "Concluída em": ("Concluido el", "Closed at"),
    "Login de início": ("Login de inicio", "Started by"),
    "Login de fim": ("Login de fin", "Ended by"),
    "Rota": ("Ruta", "Route"),
    # KB70 macros, layouts, sequences and messages
    "Início de viagem": ("Inicio de viaje", "Trip start"),
    "Hodômetro": ("Odómetro", "Odometer"),
    "Destino": ("Destino", "Destination"),
    "Entrega": ("Entrega", "Delivery"),
    "Nota fiscal": ("Factura", "Invoice"),
    "Recebedor": ("Receptor", "Recipient"),
    "Horário": ("Horario", "Time"),
    "Parada": ("Parada", "Stop"),
    "Motivo": ("Motivo", "Reason"),
    "Previsão de saída": ("Salida prevista", "Expected departure"),
    "Abastecimento": ("Carga de combustible", "Refuelling"),
    "Litros": ("Litros", "Litres"),
    "Valor": ("Valor", "Amount"),
    "Posto": ("Estación de servicio", "Filling station"),
    "Ocorrência": ("Incidente", "Incident"),
    "Descrição": ("Descripción", "Description"),
    "Fim de viagem": ("Fin de viaje", "Trip end"),
    "INICIO": ("INICIO", "START"),
    "ENTREGA": ("ENTREGA", "DELIVERY"),
    "PARADA": ("PARADA", "STOP"),
    "ABAST": ("COMBUS", "FUEL"),
    "OCORR": ("INCID", "INCID"),
    "FIM": ("FIN", "END"),
    "Principal": ("Principal", "Main"),
    "Padrão entregas": ("Entregas estándar", "Standard deliveries"),
    "Coleta": ("Recolección", "Collection"),
    "Entrega urbana": ("Entrega urbana", "Urban delivery"),
    "Início, entrega e fim": ("Inicio, entrega y fin", "Start, delivery and end"),
    "Viagem longa": ("Viaje largo", "Long trip"),
    "Com paradas e abastecimento": ("Con paradas y carga de combustible",
                                    "With stops and refuelling"),
    "Confirmado": ("Confirmado", "Confirmed"),
    "Sequência": ("Secuencia", "Sequence"),
    "Saindo do cliente": ("Saliendo del cliente", "Leaving the customer"),
    "Chegada ao destino": ("Llegada al destino", "Arrived at the destination"),
    "Aguardando descarga": ("Esperando descarga", "Waiting to unload"),
    "Em refeição": ("En comida", "At a meal"),
    "Pane mecânica": ("Falla mecánica", "Mechanical breakdown"),
    "Retornando à base": ("Volviendo a la base", "Returning to base"),
    # keypad layouts and messages (KB60, PWX7)
    "Padrão": ("Estándar", "Standard"),
    "Frota pesada": ("Flota pesada", "Heavy fleet"),
    "Mensagem": ("Mensaje", "Message"),
    "Defeito": ("Falla", "Fault"),
    "Texto": ("Texto", "Text"),
    "Entregas": ("Entregas", "Deliveries"),
    "Iniciar viagem": ("Iniciar viaje", "Start trip"),
    "Iniciando viagem": ("Iniciando viaje", "Starting the trip"),
    "Parada para refeição": ("Parada para comer", "Meal stop"),
    "Descarga concluída": ("Descarga concluida", "Unloading finished"),
    "Pneu furado": ("Goma pinchada", "Flat tyre"),
    "Trânsito intenso": ("Tránsito intenso", "Heavy traffic"),
    "Aguardando liberação": ("Esperando autorización", "Waiting for clearance"),
    "Problema mecânico": ("Problema mecánico", "Mechanical problem"),
    "Abastecendo": ("Cargando combustible", "Refuelling"),
    "Central": ("Central", "Control room"),
    "Veículo": ("Vehículo", "Vehicle"),
    # VLQR and AVL layouts and messages
    "Em rota": ("En ruta", "On the route"),
    "Parado no cliente": ("Detenido en el cliente", "Stopped at the customer"),
    "Aguardando nota fiscal": ("Esperando factura", "Waiting for the invoice"),
    "Carga avariada": ("Carga dañada", "Damaged load"),
    "Desvio por obra": ("Desvío por obra", "Diversion for roadworks"),
    "Fim de jornada": ("Fin de jornada", "End of the working day"),
    "Início de jornada": ("Inicio de jornada", "Start of the working day"),
    "Socorro": ("Auxilio", "Assistance"),
    "Manutenção": ("Mantenimiento", "Maintenance"),
    "Eixo": ("Eje", "Axle"),
    "Local": ("Lugar", "Place"),
    "Chegada no cliente": ("Llegada al cliente", "Arrived at the customer"),
    "Saída do cliente": ("Salida del cliente", "Left the customer"),
    "Pernoite": ("Pernocte", "Overnight stop"),
    "Trânsito lento": ("Tránsito lento", "Slow traffic"),
    "Refrigerados": ("Refrigerados", "Refrigerated"),
    "Temperatura alta": ("Temperatura alta", "High temperature"),
    "Porta aberta": ("Puerta abierta", "Door open"),
    # on-board actions and their layouts
    "Bloqueio por porta aberta": ("Bloqueo por puerta abierta", "Immobilise when a door opens"),
    "Sirene em saída de área": ("Sirena al salir del área", "Siren on leaving an area"),
    "Aviso de velocidade na chuva": ("Aviso de velocidad con lluvia", "Speed warning in the rain"),
    "Trava do baú fora do cliente": ("Traba de la caja fuera del cliente",
                                     "Cargo box lock away from the customer"),
    "Bloqueio por pânico": ("Bloqueo por pánico", "Immobilise on panic"),
    "Pisca-alerta em parada longa": ("Balizas en parada larga", "Hazard lights on a long stop"),
    "Sirene na violação do baú": ("Sirena al violar la caja", "Siren when the cargo box is forced"),
    "Bloqueio por jammer": ("Bloqueo por inhibidor", "Immobilise on jamming"),
    "Aviso de excesso de velocidade": ("Aviso de exceso de velocidad", "Speeding warning"),
    "Trava na parada fora de área": ("Traba en parada fuera del área",
                                     "Lock on a stop outside an area"),
    "Frota refrigerada": ("Flota refrigerada", "Refrigerated fleet"),
    "Carga seca": ("Carga seca", "Dry cargo"),
    # time-clock event types, justifications and absences
    "Início de Jornada": ("Inicio de jornada", "Start of the working day"),
    "Fim de Jornada": ("Fin de jornada", "End of the working day"),
    "Início de Direção": ("Inicio de conducción", "Start of driving"),
    "Início de direção": ("Inicio de conducción", "Start of driving"),
    "Refeição": ("Comida", "Meal"),
    "Descanso": ("Descanso", "Rest"),
    "Espera": ("Espera", "Waiting"),
    "Manutenção do veículo": ("Mantenimiento del vehículo", "Vehicle maintenance"),
    "Esquecimento do motorista": ("Olvido del conductor", "Driver forgot"),
    "Falha no teclado do terminal": ("Falla en el teclado del terminal",
                                     "Terminal keypad fault"),
    "Férias": ("Vacaciones", "Holiday"),
    "Atestado médico": ("Certificado médico", "Medical certificate"),
    "Folga": ("Franco", "Day off"),
    "Licença-paternidade": ("Licencia por paternidad", "Paternity leave"),
    "Falta injustificada": ("Falta injustificada", "Unjustified absence"),
    # branches and driver groups
    "Matriz": ("Casa central", "Head office"),
    "Filial": ("Sucursal", "Branch"),
    "Rota urbana": ("Ruta urbana", "Urban route"),
    "Rota estadual": ("Ruta provincial", "State route"),
    "Desativado": ("Desactivado", "Disabled"),
    "Entregas na capital": ("Entregas en la capital", "Deliveries in the capital"),
    "Viagens interestaduais": ("Viajes interprovinciales", "Interstate trips"),
    "Turno diurno": ("Turno diurno", "Day shift"),
    "Turno noturno": ("Turno nocturno", "Night shift"),
    "Frota Leve": ("Flota liviana", "Light fleet"),
    "Frota Pesada": ("Flota pesada", "Heavy fleet"),
    "Motoristas Noturnos": ("Conductores nocturnos", "Night drivers"),
    "Entregas Urbanas": ("Entregas urbanas", "Urban deliveries"),
    # the demo's own areas, area and point groups and vehicle groups, named as its operators
    # would in their language; the places in them stay as they are
    "Garagem Central": ("Garaje central", "Central garage"),
    "Pátio da matriz": ("Playa de la casa central", "Head office yard"),
    "Doca": ("Dársena", "Bay"),
    "Carga e descarga": ("Carga y descarga", "Loading and unloading"),
    "Posto Anhanguera km 26": ("Estación de servicio Anhanguera km 26",
                               "Anhanguera km 26 filling station"),
    "Região metropolitana": ("Región metropolitana", "Metropolitan area"),
    "Zona Leste": ("Zona Este", "East Zone"),
    "Zona Oeste": ("Zona Oeste", "West Zone"),
    "Aeroporto": ("Aeropuerto", "Airport"),
    "Porto de Santos": ("Puerto de Santos", "Port of Santos"),
    "Centro Histórico": ("Centro histórico", "Historic centre"),
    "Distrito Industrial": ("Distrito industrial", "Industrial district"),
    "Depósito Central": ("Depósito central", "Central depot"),
    "Raio de carga": ("Radio de carga", "Loading radius"),
    "Garagem Norte": ("Garaje norte", "North garage"),
    "Cliente Campinas": ("Cliente Campinas", "Campinas customer"),
    "Clientes": ("Clientes", "Customers"),
    "Postos de abastecimento": ("Estaciones de servicio", "Filling stations"),
    "Garagens": ("Garajes", "Garages"),
    "Docas": ("Dársenas", "Bays"),
    "Pátios": ("Playas", "Yards"),
    "Áreas de risco": ("Áreas de riesgo", "Risk areas"),
    "PONTO PARADA NO CLIENTE": ("PUNTO DE PARADA EN EL CLIENTE", "CUSTOMER STOP POINT"),
    "PONTO DE CHECAGEM": ("PUNTO DE CONTROL", "CHECKPOINT"),
    "Postos": ("Estaciones de servicio", "Filling stations"),
    "Restaurantes": ("Restaurantes", "Restaurants"),
    "Clientes Zona Sul": ("Clientes Zona Sur", "South Zone customers"),
    "Bases": ("Bases", "Depots"),
    # the kinds that open the demo's point names ("Cliente Lapa", "Pedágio Perus")
    "Cliente": ("Cliente", "Customer"),
    "Garagem": ("Garaje", "Garage"),
    "Balança": ("Balanza", "Weighbridge"),
    "Pedágio": ("Peaje", "Toll"),
    "Restaurante": ("Restaurante", "Restaurant"),
    "Depósito": ("Depósito", "Depot"),
    "Base Central": ("Base central", "Central depot"),
    "Centro de Distribuição Norte": ("Centro de distribución norte",
                                     "North distribution centre"),
    "Posto Graal": ("Estación de servicio Graal", "Graal filling station"),
    "Garagem Sul": ("Garaje sur", "South garage"),
    # driving time: the rules, holiday tables and holidays, the scheduled routine and the
    # reports it made, named as the demo's operators would in their language (a law's number
    # and a person's or city's name stay)
    "CLT Padrão": ("Convenio estándar", "Standard contract"),
    "Lei 13.103 Motorista": ("Ley 13.103 Conductor", "Act 13.103 Driver"),
    "Turno Noturno": ("Turno nocturno", "Night shift"),
    "Feriados Nacionais": ("Feriados nacionales", "National holidays"),
    "Feriados São Paulo": ("Feriados São Paulo", "São Paulo holidays"),
    "Confraternização Universal": ("Año Nuevo", "New Year's Day"),
    "Dia do Trabalho": ("Día del Trabajador", "Labour Day"),
    "Independência do Brasil": ("Independencia de Brasil", "Brazilian Independence Day"),
    "Natal": ("Navidad", "Christmas Day"),
    "Aniversário de São Paulo": ("Aniversario de São Paulo", "São Paulo Anniversary"),
    "Revolução Constitucionalista": ("Revolución Constitucionalista",
                                     "Constitutionalist Revolution Day"),
    "Consciência Negra": ("Día de la Conciencia Negra", "Black Consciousness Day"),
    "Mensal Frota Pesada": ("Mensual flota pesada", "Heavy fleet monthly"),
    "Jornada Frota Pesada -": ("Jornada flota pesada -", "Heavy fleet working day -"),
    "Jornada Todos -": ("Jornada todos -", "Everyone's working day -"),
    "Jornada Frota Leve -": ("Jornada flota liviana -", "Light fleet working day -"),
    # the vehicles' own groups and fleets, equipment lines, command groups and audio
    # messages the demo's operators set up, and its own operator
    "Frota": ("Flota", "Fleet"),
    "Pesados": ("Pesados", "Heavy"),
    "Leves": ("Livianos", "Light"),
    "Motos": ("Motos", "Motorcycles"),
    "Utilitários": ("Utilitarios", "Vans"),
    "padrão com teclado KB60": ("estándar con teclado KB60", "standard with KB60 keypad"),
    "QZT com terminal KB70": ("QZT con terminal KB70", "QZT with KB70 terminal"),
    "Bloqueio noturno": ("Bloqueo nocturno", "Night immobiliser"),
    "Liberação pela manhã": ("Liberación a la mañana", "Morning release"),
    "Grupo de comandos": ("Grupo de comandos", "Command group"),
    "Velocidade acima do permitido": ("Velocidad por encima de la permitida",
                                      "Speed above the limit"),
    "Área de risco: atenção": ("Área de riesgo: atención", "Risk area: take care"),
    "Parada não programada": ("Parada no programada", "Unscheduled stop"),
    "Retorne à rota": ("Vuelva a la ruta", "Return to the route"),
    "Motorista padrão": ("Conductor estándar", "Default driver"),
    "Operador de Demonstração": ("Operador de demostración", "Demo operator"),
    # the routes of the operation report
    "Entrega Centro": ("Entrega centro", "City-centre delivery"),
    "Coleta Zona Sul": ("Recolección Zona Sur", "South Zone collection"),
    "Transferência CD": ("Transferencia CD", "DC transfer"),
    "Porto Seco": ("Puerto seco", "Dry port"),
    "FROTA SÃO PAULO": ("FLOTA SÃO PAULO", "SÃO PAULO FLEET"),
    "CAMINHÕES BAÚ": ("CAMIONES CAJA", "BOX LORRIES"),
    "UTILITÁRIOS": ("UTILITARIOS", "VANS"),
    # refusals of the registers
    "Layout inexistente": ("Diseño inexistente", "No such layout"),
    "Veículo inválido": ("Vehículo inválido", "Invalid vehicle"),
    "Veículo ou layout inválido": ("Vehículo o diseño inválido", "Invalid vehicle or layout"),
    "Sequência inexistente": ("Secuencia inexistente", "No such sequence"),
    "Ação embarcada inexistente": ("Acción embarcada inexistente", "No such on-board action"),
    "Filial inexistente": ("Sucursal inexistente", "No such branch"),
    "Senha inválida": ("Contraseña inválida", "Invalid password"),
    "Nenhum layout VLQR embarcado": ("Ningún diseño VLQR en el equipo",
                                     "No VLQR layout on the unit"),
    # the vehicle commands, as the pending-command list names them
    "Desbloqueio": ("Desbloqueo", "Release immobiliser"),
    "Atuador": ("Actuador", "Output"),
    "Pausar GPRS": ("Pausar GPRS", "Pause GPRS"),
    "Texto livre": ("Texto libre", "Free text"),
    "Tempo de envio de posições": ("Intervalo de envío de posiciones",
                                   "Position reporting interval"),
    "Desativar tempo parado": ("Desactivar tiempo detenido", "Turn off time stopped"),
    "Velocidade máxima": ("Velocidad máxima", "Maximum speed"),
    "Desativar velocidade máxima": ("Desactivar velocidad máxima", "Turn off maximum speed"),
    "Ativar análise de referência": ("Activar análisis de referencia",
                                     "Turn on reference analysis"),
    "Desativar análise de referência": ("Desactivar análisis de referencia",
                                        "Turn off reference analysis"),
    "Inibição de sensor": ("Inhibición de sensor", "Sensor inhibition"),
    "Intervalo de posições satelital": ("Intervalo de posiciones satelital",
                                        "Satellite position interval"),
    "Inserir informação": ("Insertar información", "Insert information"),
    "Tempo de envio de posições ignição desligada": (
        "Intervalo de envío de posiciones con el encendido apagado",
        "Position reporting interval, ignition off"),
    "Tempo de envio de posições em pânico": ("Intervalo de envío de posiciones en pánico",
                                             "Position reporting interval in panic"),
    "Horímetro": ("Horómetro", "Hour meter"),
    "Odômetro": ("Odómetro", "Odometer"),
    "Bloqueio progressivo": ("Bloqueo progresivo", "Progressive immobiliser"),
    "Velocidade máxima QZT": ("Velocidad máxima QZT", "QZT maximum speed"),
    "Tempo de velocidade máxima QZT": ("Tiempo de velocidad máxima QZT",
                                       "QZT maximum speed time"),
    "Velocidade mínima QZT": ("Velocidad mínima QZT", "QZT minimum speed"),
    "Tempo de velocidade mínima QZT": ("Tiempo de velocidad mínima QZT",
                                       "QZT minimum speed time"),
    "Modo seguro de entradas": ("Modo seguro de entradas", "Input safe mode"),
    "Modo seguro de saídas": ("Modo seguro de salidas", "Output safe mode"),
    "Resetar alarme": ("Restablecer alarma", "Reset alarm"),
    "Desfazer alarme": ("Deshacer alarma", "Undo alarm"),
    "Senha de coação": ("Contraseña de coacción", "Duress password"),
    "Pausa automática": ("Pausa automática", "Automatic pause"),
    # messages the server writes around a name or a number (formatar)
    "<p>Ação %d inexistente.</p>": ("<p>Acción %d inexistente.</p>",
                                    "<p>No such action %d.</p>"),
    "<h3>%s</h3><p>Veículo %d</p><p>Condição: %s<br>Ação: %s<br>Tempo: %d s</p>": (
        "<h3>%s</h3><p>Vehículo %d</p><p>Condición: %s<br>Acción: %s<br>Tiempo: %d s</p>",
        "<h3>%s</h3><p>Vehicle %d</p><p>Condition: %s<br>Action: %s<br>Time: %d s</p>"),
    "Grupo %s enviado para %d veículo(s).": ("Grupo %s enviado a %d vehículo(s).",
                                             "Group %s sent to %d vehicle(s)."),
    "Grupo removido de %d de %d veículo(s).": ("Grupo quitado de %d de %d vehículo(s).",
                                               "Group removed from %d of %d vehicle(s)."),
    # driver and login types of the driver registers
    "Funcionário": ("Empleado", "Employee"),
    "Agregado": ("Agregado", "Owner-driver"),
    "Terceiro": ("Tercerizado", "Contractor"),
    "Login": ("Login", "Login"),
    "Chaveiro": ("Llavero", "Key fob"),
    "Login e chaveiro": ("Login y llavero", "Login and key fob"),
    # refusals of the registers and of the session
    "Sessão inválida": ("Sesión inválida", "Invalid session"),
    "Área não encontrada": ("Área no encontrada", "Area not found"),
    "Alerta inexistente": ("Alerta inexistente", "No such alert"),
    "Comando inexistente": ("Comando inexistente", "No such command"),
    "Grupo inexistente": ("Grupo inexistente", "No such group"),
    "Mensagem inexistente": ("Mensaje inexistente", "No such message"),
    "Frase inexistente": ("Frase inexistente", "No such phrase"),
    "Informe o título da frase": ("Indique el título de la frase", "Enter the phrase's title"),
    "Status de frase inválido": ("Estado de frase inválido", "Invalid phrase status"),
    "Já existe um grupo com esse nome": ("Ya existe un grupo con ese nombre",
                                         "A group with that name already exists"),
    "Já existe uma rota com esse nome": ("Ya existe una ruta con ese nombre",
                                         "A route with that name already exists"),
    "Já existe uma área com esse nome": ("Ya existe un área con ese nombre",
                                         "An area with that name already exists"),
    "Já existe um ponto de referência com esse nome": (
        "Ya existe un punto de referencia con ese nombre",
        "A reference point with that name already exists"),
    "Nome do grupo inválido": ("Nombre de grupo inválido", "Invalid group name"),
    "Ausência inexistente": ("Ausencia inexistente", "No such absence"),
    "Data inválida": ("Fecha inválida", "Invalid date"),
    "Justificativa inexistente": ("Justificación inexistente", "No such justification"),
    "Período inválido": ("Período inválido", "Invalid period"),
    "Justificativa obrigatória": ("Justificación obligatoria", "A justification is required"),
    "Marcação inexistente": ("Marcación inexistente", "No such mark"),
    "Motorista inválido": ("Conductor inválido", "Invalid driver"),
    "Nome da justificativa inválido": ("Nombre de justificación inválido",
                                       "Invalid justification name"),
    "Operação inválida": ("Operación inválida", "Invalid operation"),
    "Somente marcações manuais podem ser removidas": (
        "Solo se pueden quitar las marcaciones manuales",
        "Only marks entered by hand can be removed"),
    "Tipo de evento inválido": ("Tipo de evento inválido", "Invalid event type"),
    "Fuso inválido": ("Huso inválido", "Invalid time zone"),
    "Fuso horário inválido": ("Huso horario inválido", "Invalid time zone"),
    "A nova senha deve ter no mínimo 5 caracteres.": (
        "La nueva contraseña debe tener al menos 5 caracteres.",
        "The new password must have at least 5 characters."),
    "Informe o nome do perfil.": ("Indique el nombre del perfil.", "Enter the profile's name."),
    "Login inexistente.": ("Login inexistente.", "No such login."),
    "Login já cadastrado.": ("Login ya registrado.", "Login already registered."),
    "Perfil inexistente.": ("Perfil inexistente.", "No such profile."),
    "Senha atual não confere.": ("La contraseña actual no coincide.",
                                 "The current password does not match."),
    # followed by the driver's name
    "Login já cadastrado para o motorista": ("Login ya registrado para el conductor",
                                             "Login already registered for the driver"),
    "Motorista inexistente": ("Conductor inexistente", "No such driver"),
    "Motorista não encontrado": ("Conductor no encontrado", "Driver not found"),
    "O motorista já não está nesse grupo": ("El conductor ya no está en ese grupo",
                                            "The driver is no longer in that group"),
    "Ponto de referência inexistente": ("Punto de referencia inexistente",
                                        "No such reference point"),
    "Quantidade de itens inválida": ("Cantidad de ítems inválida", "Invalid number of items"),
    "Quantidade de setas inválida": ("Cantidad de flechas inválida", "Invalid number of arrows"),
    "Tabela de teclas inválida": ("Tabla de teclas inválida", "Invalid key table"),
    "A regra ativa não pode ser excluída": ("La regla activa no se puede eliminar",
                                            "The active rule cannot be deleted"),
    "Data de feriado inválida": ("Fecha de feriado inválida", "Invalid holiday date"),
    "Dia inválido na rotina": ("Día inválido en la rutina", "Invalid day in the routine"),
    "Grupo de motoristas inexistente": ("Grupo de conductores inexistente",
                                        "No such driver group"),
    "Já existe uma regra com este nome": ("Ya existe una regla con este nombre",
                                          "A rule with this name already exists"),
    "Regra inexistente": ("Regla inexistente", "No such rule"),
    "Rotina inexistente": ("Rutina inexistente", "No such routine"),
    "Tabela de feriados inexistente": ("Tabla de feriados inexistente",
                                       "No such holiday table"),
    "Formulário inexistente": ("Formulario inexistente", "No such form"),
    "Nenhum layout AVL embarcado": ("Ningún diseño AVL en el equipo",
                                    "No AVL layout on the unit"),
}

# The language of the answer being written. The server sets it from the session before a
# command family answers, so that what a family writes at once (raw runs of texts) is in the
# operator's language as well as the lists and blocks the server encodes after it.
_atual = [1]


def definir_atual(idioma):
    _atual[0] = idioma


def atual():
    return _atual[0]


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
    for separador in ("$|$", "|", ";"):
        if separador in texto:
            return separador.join(traduzir(parte, idioma) for parte in texto.split(separador))
    if "^" in texto:
        if " " in texto:
            return " ".join(traduzir(parte, idioma) for parte in texto.split(" "))
        valor = TEXTOS.get(texto.replace("^", " "))
        return valor[coluna].replace(" ", "^") if valor is not None else texto
    # A name and its number or place ("Mensagem 01", "Filial Santos", "Rota urbana 2"): the
    # first words that the table knows are translated, the rest stays.
    palavras = texto.split(" ")
    for fim in range(len(palavras) - 1, 0, -1):
        inicio = TEXTOS.get(" ".join(palavras[:fim]))
        if inicio is not None:
            return " ".join([inicio[coluna]] + palavras[fim:])
    return texto


@functools.lru_cache(maxsize=1 << 16)
def _traduzido(texto, idioma):
    return traduzir(texto, idioma)


def nome_tomado(guardado, nome):
    """Whether a name given for a new or renamed record is taken by a stored one, as it was
    stored or as the operator sees it in the language of the answer being written: where the
    demo's area "Aeroporto" shows as "Aeropuerto", a second "Aeropuerto" is the same name."""
    return nome == guardado or nome == _traduzido(guardado, atual())


def formatar(modelo, *valores):
    """A message of the server's own around names or numbers, in the language of the answer
    being written: its text is looked up before the values go in."""
    return traduzir(modelo, atual()) % valores


def localizar_elemento(elemento, idioma):
    """A family's element ([letter, id, value] items) with its texts in 'idioma'."""
    if idioma not in _COLUNA:
        return elemento
    return [[letra, ident, traduzir(resto[0], idioma)] if letra == "s" and resto
            else [letra, ident, *resto] for letra, ident, *resto in elemento]


def localizar(parametros, idioma):
    """A parameter list with its texts in the language 'idioma'."""
    if idioma not in _COLUNA:
        return parametros
    return [(letra, traduzir(valor, idioma) if letra == "s" else valor)
            for letra, valor in parametros]
