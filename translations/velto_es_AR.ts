<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_AR">
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation>Aguarde, procesando información...</translation>
    </message>
</context>
<context>
    <name>EnderecoWeb</name>
    <message>
        <source>Endereço recusado</source>
        <translation>Dirección rechazada</translation>
    </message>
    <message>
        <source>O endereço %1 não foi aberto: só são aceitos endereços https e, deste computador (localhost), http.</source>
        <translation>No se abrió la dirección %1: solo se aceptan direcciones https y, de esta computadora (localhost), http.</translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>(Filtro %1)</source>
        <translation>(Filtro %1)</translation>
    </message>
</context>
<context>
    <name>FrameIpRestricao</name>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
</context>
<context>
    <name>FrameNotificacaoKorvan</name>
    <message>
        <source>Sinal Direcionado</source>
        <translation>Señal direccionada</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Señal retirada</translation>
    </message>
    <message>
        <source>DIRECIONADO</source>
        <translation>DIRECCIONADO</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>RETIRADO</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Concluir &amp;todas</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Concluído por</source>
        <translation>Concluida por</translation>
    </message>
    <message>
        <source>Concluí­do em</source>
        <translation>Concluida el</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation>Concluir todas las notificaciones</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todas puede concluir notificaciones que no se estén mostrando. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Total=%1</source>
        <translation>Total=%1</translation>
    </message>
    <message>
        <source>Placa %1 - %2</source>
        <translation>Patente %1 - %2</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaJaEmbarcada</name>
    <message>
        <source>Copiar área</source>
        <translation>Copiar área</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Digite o nome da nova área:</source>
        <translation>Escriba el nombre de la nueva área:</translation>
    </message>
    <message>
        <source>Esse nome de área já existe</source>
        <translation>Ese nombre de área ya existe</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de áreas</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Búsqueda:</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de áreas:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nombre del área</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Data de Alteração</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Importar Área</source>
        <translation>Importar área</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pré-cerca</source>
        <translation>Pre-geocerca</translation>
    </message>
    <message>
        <source>Área de Risco</source>
        <translation>Área de riesgo</translation>
    </message>
    <message>
        <source>(Sentido da Via)</source>
        <translation>(Sentido de la vía)</translation>
    </message>
    <message>
        <source>Áreas Importadas</source>
        <translation>Áreas importadas</translation>
    </message>
    <message>
        <source>Deseja exibir todas as áreas no Mapa Online?</source>
        <translation>¿Desea mostrar todas las áreas en el mapa online?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Necessário selecionar pelo menos uma área.</source>
        <translation>Es necesario seleccionar al menos un área.</translation>
    </message>
    <message>
        <source>Só é permitido editar uma área com sentido da via por vez</source>
        <translation>Solo se permite editar un área con sentido de la vía a la vez</translation>
    </message>
    <message>
        <source>Deseja realmente excluir as áreas selecionadas?</source>
        <translation>¿Desea realmente eliminar las áreas seleccionadas?</translation>
    </message>
    <message>
        <source>Para copiar é necessário selecionar apenas uma área.</source>
        <translation>Para copiar es necesario seleccionar solo un área.</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation>¡El archivo seleccionado excede el tamaño máximo de &quot;%1&quot; bytes!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o máximo de &quot;%1&quot; áreas! Divida-o em arquivos menores.</source>
        <translation>¡El archivo seleccionado excede el máximo de &quot;%1&quot; áreas! Divídalo en archivos más pequeños.</translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Registro de justificaciones</translation>
    </message>
    <message>
        <source>Editar Notificação</source>
        <translation>Editar notificación</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Por favor, seleccione una justificación</translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation>Eliminar justificación</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, &quot;%1&quot;?</source>
        <translation>¿Realmente desea eliminar la justificación &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>FrmRelGruposVeiculos</name>
    <message>
        <source>Seleção máxima de %1 itens</source>
        <translation>Selección máxima de %1 ítems</translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ImagemLimitada</name>
    <message>
        <source>A imagem tem %1 x %2 pixels, mais do que os %3 x %4 aceitos para ela. Ela não foi aberta.</source>
        <translation>La imagen tiene %1 x %2 píxeles, más que los %3 x %4 que se aceptan para ella. No se abrió.</translation>
    </message>
</context>
<context>
    <name>ImportacaoKml</name>
    <message>
        <source>Elemento inesperado dentro de &lt;%1&gt;.</source>
        <translation>Nodo no esperado dentro de &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>A codificação %1 não é conhecida.</source>
        <translation>La codificación %1 no es conocida.</translation>
    </message>
    <message>
        <source>Texto fora da codificação %1.</source>
        <translation>Texto fuera de la codificación %1.</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>com regras</source>
        <translation>con reglas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Informe se o grupo conterá áreas com regras (sentido da via) ou não.</source>
        <translation>Indique si el grupo contendrá áreas con reglas (sentido de la vía) o no.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Muestra la ayuda</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Muestra la versión</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>Archivo en el que se escribe el registro</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Puerto de conexión en el servidor</translation>
    </message>
    <message>
        <source>Inicia debug:
	(1): Entrada e saí­da dos métodos e funções
	(2): Erros encontrados
	(4): Manipulação de Bancos de Dados
	(8): Testes
	(16): Comunicação de rede
	(32): Escrever em arquivo
	(64): Escrever na tela
</source>
        <translation>Inicia la depuración:
	(1): Entrada y salida de métodos y funciones
	(2): Errores encontrados
	(4): Manejo de bases de datos
	(8): Pruebas
	(16): Comunicación de red
	(32): Escribir en archivo
	(64): Escribir en pantalla
</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Error de sintaxis.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Archivo inválido.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Error al cargar el archivo de idioma para la configuración regional: %1</translation>
    </message>
    <message>
        <source>A máscara vai de 1 a 255: some as categorias desejadas.</source>
        <translation>La máscara va de 1 a 255: sume las categorías deseadas.</translation>
    </message>
    <message>
        <source>Código de erro do arquivo: %1</source>
        <translation>Código de error del archivo: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Vídeo indisponível</source>
        <translation>Video no disponible</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>RegistroRegra</name>
    <message>
        <source>O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições</source>
        <translation>El valor mínimo para la acción &quot;Tiempo de envío de posiciones&quot; es de 120 segundos (2 minutos)</translation>
    </message>
    <message>
        <source>O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital</source>
        <translation>El valor mínimo para la acción &quot;Intervalo de posiciones satelitales&quot; es de 5 minutos</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este alerta?</source>
        <translation>¿Está seguro de que desea eliminar esta alerta?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
</context>
<context>
    <name>RetencaoPonteiro</name>
    <message>
        <source>Atualização em pausa</source>
        <translation>Actualización en pausa</translation>
    </message>
</context>
<context>
    <name>ValorGuardado</name>
    <message>
        <source>%1 (não oferecido aqui: mantido como está)</source>
        <translation>%1 (no ofrecido aquí: se mantiene tal como está)</translation>
    </message>
    <message>
        <source>Este cadastro não oferece este item: ele é salvo como está, a menos que outro seja escolhido.</source>
        <translation>Este registro no ofrece este ítem: se guarda tal como está, salvo que se elija otro.</translation>
    </message>
    <message>
        <source>Este registro tem valores que esta tela não oferece: eles aparecem marcados e são salvos como estão, a menos que outro seja escolhido.</source>
        <translation>Este registro tiene valores que esta pantalla no ofrece: aparecen marcados y se guardan tal como están, salvo que se elija otro.</translation>
    </message>
</context>
<context>
    <name>WinHttpHelper</name>
    <message>
        <source>WinHttpCrackUrl falhou: %1</source>
        <translation>WinHttpCrackUrl falló: %1</translation>
    </message>
    <message>
        <source>Host vazio</source>
        <translation>Host vacío</translation>
    </message>
    <message>
        <source>WinHttpReadData falhou: %1</source>
        <translation>WinHttpReadData falló: %1</translation>
    </message>
    <message>
        <source>WinHttpReceiveResponse falhou: %1</source>
        <translation>WinHttpReceiveResponse falló: %1</translation>
    </message>
    <message>
        <source>WinHttpSendRequest falhou: %1</source>
        <translation>WinHttpSendRequest falló: %1</translation>
    </message>
    <message>
        <source>URL vazia</source>
        <translation>URL vacía</translation>
    </message>
    <message>
        <source>WinHttpOpen falhou: %1</source>
        <translation>WinHttpOpen falló: %1</translation>
    </message>
    <message>
        <source>WinHttpAddRequestHeaders falhou: %1</source>
        <translation>WinHttpAddRequestHeaders falló: %1</translation>
    </message>
    <message>
        <source>Falha ao reenviar apos autenticacao de proxy: %1</source>
        <translation>Falla al reenviar tras la autenticación del proxy: %1</translation>
    </message>
    <message>
        <source>Redirecionamento recusado: %1</source>
        <translation>Redirección rechazada: %1</translation>
    </message>
</context>
<context>
    <name>abridorVideoEvento</name>
    <message>
        <source>endpoint vazio</source>
        <translation>endpoint vacío</translation>
    </message>
    <message>
        <source>token vazio</source>
        <translation>token vacío</translation>
    </message>
    <message>
        <source>tipo vazio</source>
        <translation>tipo vacío</translation>
    </message>
    <message>
        <source>expira=0</source>
        <translation>expira=0</translation>
    </message>
    <message>
        <source>token expirado</source>
        <translation>token vencido</translation>
    </message>
    <message>
        <source>html vazio</source>
        <translation>html vacío</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Obtendo o vídeo da ocorrência...</source>
        <translation>Obteniendo el video del incidente...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vídeo da ocorrência</source>
        <translation>Video del incidente</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: %1</source>
        <translation>Error al obtener el último video del incidente.
Detalles: %1</translation>
    </message>
</context>
<context>
    <name>arquivoEscolhido</name>
    <message>
        <source>%1 não é um arquivo comum (é uma pasta, um dispositivo ou um FIFO): escolha um arquivo.</source>
        <translation>%1 no es un archivo común (es una carpeta, un dispositivo o un FIFO): elija un archivo.</translation>
    </message>
</context>
<context>
    <name>arquivoPrivado</name>
    <message>
        <source>o caminho não é absoluto</source>
        <translation>la ruta no es absoluta</translation>
    </message>
    <message>
        <source>é um link simbólico</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>no es un archivo común</translation>
    </message>
    <message>
        <source>pertence a outro usuário</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>tem outros nomes (links físicos)</source>
        <translation>tiene otros nombres (enlaces físicos)</translation>
    </message>
    <message>
        <source>a gravação falhou</source>
        <translation>falló la escritura</translation>
    </message>
    <message>
        <source>não existe</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>o sistema de arquivos é somente leitura</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>não há espaço no disco</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>o nome é longo demais</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>há links simbólicos demais no caminho</source>
        <translation>hay demasiados enlaces simbólicos en la ruta</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>o arquivo está em uso</source>
        <translation>el archivo está en uso</translation>
    </message>
    <message>
        <source>erro de entrada e saída no disco</source>
        <translation>error de entrada/salida en el disco</translation>
    </message>
    <message>
        <source>erro %1 do sistema</source>
        <translation>error %1 del sistema</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser criado</source>
        <translation>no se pudo crear el archivo</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>la carpeta no existe</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PUNTO DE PARADA EN EL CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PUNTO DE CONTROL</translation>
    </message>
    <message>
        <source>Horário de Verão</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro insAudioQzt</source>
        <translation>Error insAudioQzt</translation>
    </message>
    <message>
        <source>Erro limparAudioQzt</source>
        <translation>Error limparAudioQzt</translation>
    </message>
    <message>
        <source>Erro getAudioQzt</source>
        <translation>Error getAudioQzt</translation>
    </message>
    <message>
        <source>Erro insPontoReferenciaEmbarcadoQzt</source>
        <translation>Error insPontoReferenciaEmbarcadoQzt</translation>
    </message>
    <message>
        <source>Erro limparPontosReferenciaEmbarcadosQzt</source>
        <translation>Error limparPontosReferenciaEmbarcadosQzt</translation>
    </message>
    <message>
        <source>Erro getPontosReferenciaEmbarcadosQzt</source>
        <translation>Error getPontosReferenciaEmbarcadosQzt</translation>
    </message>
    <message>
        <source>Erro insMacroKb70Atual</source>
        <translation>Error insMacroKb70Atual</translation>
    </message>
    <message>
        <source>Erro getMacroKb70Atual</source>
        <translation>Error getMacroKb70Atual</translation>
    </message>
    <message>
        <source>Erro insSequenciaMacroKb70</source>
        <translation>Error insSequenciaMacroKb70</translation>
    </message>
    <message>
        <source>Erro limparSequenciaMacroKb70</source>
        <translation>Error limparSequenciaMacroKb70</translation>
    </message>
    <message>
        <source>Erro inserirLayoutMacroPWX7</source>
        <translation>Error inserirLayoutMacroPWX7</translation>
    </message>
    <message>
        <source>Erro inserirDetalheMacroPWX7</source>
        <translation>Error inserirDetalheMacroPWX7</translation>
    </message>
    <message>
        <source>Erro apagarLayoutMacroPWX7</source>
        <translation>Error apagarLayoutMacroPWX7</translation>
    </message>
    <message>
        <source>Erro apagarDetalheMacroPWX7</source>
        <translation>Error apagarDetalheMacroPWX7</translation>
    </message>
    <message>
        <source>Erro getLayoutMacroPWX7</source>
        <translation>Error getLayoutMacroPWX7</translation>
    </message>
    <message>
        <source>Erro getDetalheMacroPWX7</source>
        <translation>Error getDetalheMacroPWX7</translation>
    </message>
    <message>
        <source>Erro insVeiculoGerenciadora</source>
        <translation>Error insVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro limparVeiculoGerenciadora</source>
        <translation>Error limparVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro ao recuperar o nome do motorista</source>
        <translation>Error al recuperar el nombre del conductor</translation>
    </message>
    <message>
        <source>Erro insFilial</source>
        <translation>Error insFilial</translation>
    </message>
    <message>
        <source>Erro limparFiliais</source>
        <translation>Error limparFiliais</translation>
    </message>
    <message>
        <source>Erro getFiliais</source>
        <translation>Error getFiliais</translation>
    </message>
    <message>
        <source>Erro insGrupoMotorista</source>
        <translation>Error insGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro limparGrupoMotorista</source>
        <translation>Error limparGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotorista</source>
        <translation>Error getGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaFilioid</source>
        <translation>Error getGrupoMotoristaFilioid</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaClioid</source>
        <translation>Error getGrupoMotoristaClioid</translation>
    </message>
    <message>
        <source>Erro insObrigacaoFinanceira</source>
        <translation>Error insObrigacaoFinanceira</translation>
    </message>
    <message>
        <source>Não possui serviço para o alerta selecionado</source>
        <translation>No tiene el servicio para la alerta seleccionada</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>EN ESTADO INHIBIDO</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>EN ESTADO DESINHIBIDO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>EN ESTADO ACTIVO</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>EN ESTADO INACTIVO</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIR</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINHIBIR</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VÁLIDO</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVÁLIDO</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>VIOLADO</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source> de todas as cameras,  enviar imediatamente</source>
        <translation> de todas las cámaras, enviar de inmediato</translation>
    </message>
    <message>
        <source> de todas as cameras,  nao enviar imediatamente</source>
        <translation> de todas las cámaras, no enviar de inmediato</translation>
    </message>
    <message>
        <source> de camera %1,  enviar imediatamente</source>
        <translation> de la cámara %1, enviar de inmediato</translation>
    </message>
    <message>
        <source> de camera %1,  nao enviar imediatamente</source>
        <translation> de la cámara %1, no enviar de inmediato</translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando desconocido</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Comando de inicio de sesión</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Comando de bloqueo</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Comando de desbloqueo</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Comando de clientes</translation>
    </message>
    <message>
        <source>Comando de veí­culos</source>
        <translation>Comando de vehículos</translation>
    </message>
    <message>
        <source>Comando last veí­culos</source>
        <translation>Comando de últimos vehículos</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Comando para solicitar posición</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Comando de actuadores</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Comando de actuador</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Comando pausar GPRS</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Comando de texto para el teclado</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Comando de intervalo de envío de posiciones</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Comando de enmascaramiento de entradas</translation>
    </message>
    <message>
        <source>Comando mascaramento de saí­das</source>
        <translation>Comando de enmascaramiento de salidas</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Comando de informe de posiciones</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Comando de rastreo</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Comando para insertar alerta</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Comando para eliminar alerta</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Comando para actualizar alerta</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos</source>
        <translation>Comando para asociar alerta a vehículos</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Comando de alertas</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Comando de asociación de alertas</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Comando de inserción de ruta</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Comando para actualizar ruta</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Comando para eliminar ruta</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Comando de solicitud de rutas</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Comando de solicitud de puntos de la ruta</translation>
    </message>
    <message>
        <source>Comando de solicitação de veí­culos na rota</source>
        <translation>Comando de solicitud de vehículos en la ruta</translation>
    </message>
    <message>
        <source>Comando de inserir rota veí­culo</source>
        <translation>Comando para insertar ruta en vehículo</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Comando para duplicar ruta</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Comando para obtener puntos para la ruta</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Comando para insertar área</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Comando para actualizar área</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Comando para eliminar área</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Comando de solicitud de puntos del área</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Comando para actualizar incidente</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Comando para insertar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Comando para actualizar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Comando para eliminar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Comando de solicitud de puntos de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Comando de solicitud de incidentes pendientes</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Comando para insertar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Comando para eliminar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Comando de solicitud de grupos</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Comando de solicitud de puntos del grupo</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Comando para enviar grupo de puntos al equipo</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Comando para quitar grupo de puntos del equipo</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação</source>
        <translation>Comando de inicio de operación</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>Comando de fin de operación</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado KB60</source>
        <translation>Comando para insertar diseño de teclado KB60</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado KB60</source>
        <translation>Comando para eliminar diseño de teclado KB60</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Comando de solicitud de diseño de teclado</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Comando de solicitud de detalles del diseño de teclado</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado KB60</source>
        <translation>Comando para enviar diseño de teclado KB60 al equipo</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Comando para insertar nota</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Comando de solicitud de notas</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Comando para insertar login</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Comando para cambiar contraseña</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Comando para eliminar login</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Comando de solicitud de logins</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Comando de solicitud de detalles del login</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Comando de solicitud de diseño actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Comando de solicitud de últimos comandos</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Comando para modificar login</translation>
    </message>
    <message>
        <source>Comando de associar login a veí­culos</source>
        <translation>Comando para asociar login a vehículos</translation>
    </message>
    <message>
        <source>Comando de associação de login a veí­culo</source>
        <translation>Comando de asociación de login a vehículo</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Comando de solicitud de comandos cancelados</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Comando para cancelar comando</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Comando de solicitud de comandos pendientes</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Comando de tiempo detenido</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Comando para desactivar tiempo detenido</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Comando de velocidad máxima</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Comando para desactivar velocidad máxima</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Comando para activar análisis de referencia</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Comando para desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Comando de solicitud de informe de mensajes</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens KB60</source>
        <translation>Comando de solicitud de mensajes KB60</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Comando de solicitud de informe de operación</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Comando de solicitud de informe de logins en línea</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Comando de solicitud de grupo actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Comando de solicitud de informes (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Comando de solicitud de informe (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Comando de solicitud de conexión de informe</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Comando para insertar acción a bordo</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Comando para eliminar acción a bordo</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>Comando de solicitud de acciones a bordo</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>Comando de solicitud de detalles de acción a bordo</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Comando de solicitud de acción a bordo actual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Comando para quitar acción a bordo del equipo</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Comando para enviar acción a bordo al equipo</translation>
    </message>
    <message>
        <source>Comando de contra-senha KB60</source>
        <translation>Comando de contraclave KB60</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Comando para limpiar GPS</translation>
    </message>
    <message>
        <source>Comando de inverter saí­da</source>
        <translation>Comando para invertir salida</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Comando para transmitir con el encendido apagado</translation>
    </message>
    <message>
        <source>Comando de inserir Layout VLQR</source>
        <translation>Comando para insertar diseño VLQR</translation>
    </message>
    <message>
        <source>Comando de excluir Layout VLQR</source>
        <translation>Comando para eliminar diseño VLQR</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout VLQR</source>
        <translation>Comando de solicitud de diseño VLQR</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout VLQR</source>
        <translation>Comando de solicitud de detalle de diseño VLQR</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout VLQR</source>
        <translation>Comando para enviar diseño VLQR al equipo</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro VLQR</source>
        <translation>Comando para enviar formulario macro VLQR</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout VLQR atual</source>
        <translation>Comando de solicitud de diseño VLQR actual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout VLQR</source>
        <translation>Comando para quitar diseño VLQR del equipo</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Comando de solicitud de imagen del mapa</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Comando de solicitud de dirección</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Comando de inhibición de sensor</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Comando para configurar el intervalo de posiciones satelitales</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Comando para insertar información</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Comando para insertar diseño AVL</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Comando para eliminar diseño AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>Comando de solicitud de diseño AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>Comando de solicitud de detalle de diseño AVL</translation>
    </message>
    <message>
        <source>Comando de embarcar layout AVL</source>
        <translation>Comando para enviar diseño AVL al equipo</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation>Comando para quitar diseño AVL del equipo</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL atual</source>
        <translation>Comando de solicitud de diseño AVL actual</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Comando para enviar formulario de diseño AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Comando de solicitud de informes</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Comando de solicitud de informe</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Solicitud del tiempo de expiración de comandos</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Definición del tiempo de expiración de comandos</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Inserción de grupo de comandos</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Eliminación de grupo de comandos</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Solicitud de grupos de comandos</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Aplicar grupo de comandos</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>Lista de dispositivos inhibidos</translation>
    </message>
    <message>
        <source>Inserção de macro KB70</source>
        <translation>Inserción de macro KB70</translation>
    </message>
    <message>
        <source>Exclusão de macro KB70</source>
        <translation>Eliminación de macro KB70</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro KB70</source>
        <translation>Solicitud de lista de macros KB70</translation>
    </message>
    <message>
        <source>Detalhes de macro KB70</source>
        <translation>Detalles de macro KB70</translation>
    </message>
    <message>
        <source>Inserção de layout de macro KB70</source>
        <translation>Inserción de diseño de macros KB70</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro KB70</source>
        <translation>Eliminación de diseño de macros KB70</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro KB70</source>
        <translation>Solicitud de lista de diseños de macros KB70</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro KB70</source>
        <translation>Detalles de diseño de macros KB70</translation>
    </message>
    <message>
        <source>Embarcar layout de macro KB70</source>
        <translation>Enviar diseño de macros KB70 al equipo</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro KB70</source>
        <translation>Quitar diseño de macros KB70 del equipo</translation>
    </message>
    <message>
        <source>Layout de macro KB70 atual</source>
        <translation>Diseño de macros KB70 actual</translation>
    </message>
    <message>
        <source>Enviar formulário de macro KB70</source>
        <translation>Enviar formulario de macro KB70</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagen</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Contraseña sin conexión</translation>
    </message>
    <message>
        <source>Inserir alerta QZT</source>
        <translation>Insertar alerta QZT</translation>
    </message>
    <message>
        <source>Excluir alerta QZT</source>
        <translation>Eliminar alerta QZT</translation>
    </message>
    <message>
        <source>Atualizar alerta QZT</source>
        <translation>Actualizar alerta QZT</translation>
    </message>
    <message>
        <source>Associar alerta QZT</source>
        <translation>Asociar alerta QZT</translation>
    </message>
    <message>
        <source>Lista de alertas QZT</source>
        <translation>Lista de alertas QZT</translation>
    </message>
    <message>
        <source>Lista de associação de alertas QZT</source>
        <translation>Lista de asociación de alertas QZT</translation>
    </message>
    <message>
        <source>Mensagens KB70</source>
        <translation>Mensajes KB70</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Comando de intervalo de envío de posiciones con el encendido apagado</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Comando de intervalo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Comando de ajuste do horí­metro</source>
        <translation>Comando de ajuste del horómetro</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Comando de ajuste del odómetro</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada QZT</source>
        <translation>Inserción de acción a bordo QZT</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada QZT</source>
        <translation>Eliminar acción a bordo QZT</translation>
    </message>
    <message>
        <source>Ação embarcada KRV410</source>
        <translation>Acción a bordo KRV410</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada QZT</source>
        <translation>Detalle de la acción a bordo QZT</translation>
    </message>
    <message>
        <source>Ação embarcada QZT atual</source>
        <translation>Acción a bordo QZT actual</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas QZT</source>
        <translation>Quitar diseño de acciones a bordo QZT del equipo</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas QZT</source>
        <translation>Enviar diseño de acciones a bordo QZT al equipo</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas QZT</source>
        <translation>Inserción de diseño de acciones a bordo QZT</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas QZT</source>
        <translation>Eliminar diseño de acciones a bordo QZT</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas QZT</source>
        <translation>Diseño de acciones a bordo QZT</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas QZT atual</source>
        <translation>Diseño de acciones a bordo QZT actual</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas QZT</source>
        <translation>Detalles del diseño de acciones a bordo QZT</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas QZT</source>
        <translation>Comando de solicitud de las áreas QZT</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas QZT</source>
        <translation>Comando de inserción o actualización de áreas QZT</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área QZT</source>
        <translation>Comando de eliminación de un área QZT</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas QZT</source>
        <translation>Comando de solicitud de un grupo de áreas QZT</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas QZT</source>
        <translation>Comando de inserción de un grupo de áreas QZT</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas QZT de um grupo</source>
        <translation>Comando de solicitud de las áreas QZT de un grupo</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas QZT</source>
        <translation>Comando de envío de un grupo de áreas QZT al equipo</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas QZT</source>
        <translation>Comando para quitar un grupo de áreas QZT del equipo</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Comando de eliminación de un registro de conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Comando de solicitud de la lista de conductores registrados</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Comando de solicitud del grupo de conductores registrados en el sistema</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima QZT</source>
        <translation>Comando de velocidad máxima QZT</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima QZT</source>
        <translation>Comando para configurar el tiempo de análisis de velocidad máxima QZT</translation>
    </message>
    <message>
        <source>Comando de velocidade mí­nima QZT</source>
        <translation>Comando de velocidad mínima QZT</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mí­nima QZT</source>
        <translation>Comando para configurar el tiempo de análisis de velocidad mínima QZT</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio QZT</source>
        <translation>Comando de reproducción de audio QZT</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Comando de modo seguro de entradas</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saí­das</source>
        <translation>Comando de modo seguro de salidas</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Comando para ver la contraseña del conductor</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Comando para obtener el diseño del grupo de puntos actual</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Kb70</source>
        <translation>Comando de carga de secuencia de macros KB70</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Comando de carga de secuencia de puntos de referencia</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veí­culo.</source>
        <translation>Comando para obtener la lista de conductores a bordo de un vehículo.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Comando para restablecer la alarma borrando el perfil de seguridad.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Comando para restablecer la alarma manteniendo el perfil de seguridad.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Comando para configurar la contraseña de coacción.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas QZT.</source>
        <translation>Comando para obtener la lista de configuración de los grupos de áreas QZT.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas QZT.</source>
        <translation>Comando para insertar la configuración del grupo de áreas QZT.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas QZT.</source>
        <translation>Comando para obtener los diseños de los grupos de áreas QZT.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas QZT.</source>
        <translation>Comando para obtener los detalles de un grupo de áreas QZT.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas QZT.</source>
        <translation>Comando para eliminar un grupo de áreas QZT.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas QZT.</source>
        <translation>Comando para insertar un diseño de un grupo de áreas QZT.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas QZT.</source>
        <translation>Comando para enviar un diseño de un grupo de áreas QZT al equipo.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas QZT.</source>
        <translation>Comando para quitar un diseño de un grupo de áreas QZT del equipo.</translation>
    </message>
    <message>
        <source>Comando de veí­culos gerenciadora</source>
        <translation>Comando de vehículos de la empresa gestora</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Comando de envío del log de desconexión</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Comando para configurar permiso especial</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Comando para insertar el punto de referencia de un incidente</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Kb70</source>
        <translation>Comando para obtener la lista de secuencias de macros KB70</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Kb70</source>
        <translation>Comando para obtener detalles de la secuencia de macros KB70</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Kb70</source>
        <translation>Comando para eliminar la secuencia de macros KB70</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Kb70</source>
        <translation>Comando para enviar la secuencia de macros KB70 al equipo</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Kb70</source>
        <translation>Comando para quitar la secuencia de macros KB70 del equipo</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Comando para cambio de ruta en operación</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação sequenciamento macro</source>
        <translation>Comando de inicio de operación de secuencia de macros</translation>
    </message>
    <message>
        <source>Comando de inserir alerta DLX</source>
        <translation>Comando para insertar alerta DLX</translation>
    </message>
    <message>
        <source>Comando de excluir alerta DLX</source>
        <translation>Comando para eliminar alerta DLX</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta DLX</source>
        <translation>Comando para actualizar alerta DLX</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos DLX</source>
        <translation>Comando para asociar alerta a vehículos DLX</translation>
    </message>
    <message>
        <source>Comando de alertas DLX/PNQ-350</source>
        <translation>Comando de alertas DLX/PNQ-350</translation>
    </message>
    <message>
        <source>Comando de associação de alertas DLX/PNQ-350</source>
        <translation>Comando de asociación de alertas DLX/PNQ-350</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Motos</source>
        <translation>Comando para insertar alerta Motos</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Motos</source>
        <translation>Comando para eliminar alerta Motos</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Motos</source>
        <translation>Comando para actualizar alerta Motos</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Motos</source>
        <translation>Comando para asociar alerta a vehículos Motos</translation>
    </message>
    <message>
        <source>Comando de alertas Motos</source>
        <translation>Comando de alertas Motos</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Motos</source>
        <translation>Comando de asociación de alertas Motos</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Comando para insertar o actualizar un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Comando de solicitud de datos de un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Comando de solicitud de la lista de conductores</translation>
    </message>
    <message>
        <source>Comando de obrigação financeira</source>
        <translation>Comando de obligación financiera</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Comando para obtener las últimas contraseñas del conductor predeterminado del vehículo.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Quirandela</source>
        <translation>Comando para insertar alertas Quirandela</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Quirandela</source>
        <translation>Comando para eliminar alertas Quirandela</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Quirandela</source>
        <translation>Comando para actualizar alertas Quirandela</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Quirandela</source>
        <translation>Comando de asociación de alertas Quirandela</translation>
    </message>
    <message>
        <source>Comando de alertas Quirandela</source>
        <translation>Comando de alertas Quirandela</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Bramolix Light</source>
        <translation>Comando para insertar alertas Bramolix Light</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Bramolix Light</source>
        <translation>Comando para eliminar alertas Bramolix Light</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Bramolix Light</source>
        <translation>Comando para actualizar alertas Bramolix Light</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Bramolix Light</source>
        <translation>Comando de asociación de alertas Bramolix Light</translation>
    </message>
    <message>
        <source>Comando de alertas Bramolix Light</source>
        <translation>Comando de alertas Bramolix Light</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Comando para definir la prueba de pánico del vehículo ejecutado con éxito</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Korvan Caminhoneiro</source>
        <translation>Comando para insertar alertas Korvan Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Korvan Caminhoneiro</source>
        <translation>Comando para eliminar alertas Korvan Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Korvan Caminhoneiro</source>
        <translation>Comando para actualizar alertas Korvan Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Korvan Caminhoneiro</source>
        <translation>Comando de asociación de alertas Korvan Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de alertas Korvan Caminhoneiro</source>
        <translation>Comando de alertas Korvan Caminhoneiro</translation>
    </message>
    <message>
        <source>Layout PWX7 Embarcado com Sucesso</source>
        <translation>Diseño PWX7 enviado al equipo con éxito</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Comando de clientes por bloques</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Perfil guardado con éxito.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Actualización realizada con éxito</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Perfil eliminado con éxito</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Envío de diseño de hoja de ruta hablada realizado</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Retiro de diseño de hoja de ruta hablada realizado</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notificación concluida con éxito</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Comando de solicitud de áreas</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Error al cargar las áreas circulares</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Eliminar área circular</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Autenticar áreas en línea</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Comando para insertar área con descripción</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Comando para insertar área circular</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Comando para obtener la configuración del login del usuario</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Obtener justificación</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Actualizar justificación</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Borrar justificación</translation>
    </message>
    <message>
        <source>Lista de macros para manutenção de ponto</source>
        <translation>Lista de macros para el mantenimiento de fichadas</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Inserción manual de macro</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Eliminación manual de macro</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Obtener frase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Actualizar frase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Borrar frase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Comando para obtener el valor del área mínima</translation>
    </message>
    <message>
        <source>Comando para buscar rotas</source>
        <translation>Comando para obtener rutas</translation>
    </message>
    <message>
        <source>Comando para excluir rota</source>
        <translation>Comando para eliminar ruta</translation>
    </message>
    <message>
        <source>Comando para inserir/alterar rota</source>
        <translation>Comando para insertar/modificar ruta</translation>
    </message>
    <message>
        <source>Comando token de video de ocorrencia</source>
        <translation>Comando de token de video de incidente</translation>
    </message>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Respuesta de comando no definida</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Comando vencido</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Ventana emergente</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>La versión actual del software ya no es aceptada. Por favor actualice a la versión </translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Não foi possí­vel fazer a conexão. Tente novamente.</source>
        <translation>No fue posible establecer la conexión. Intente nuevamente.</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Obteniendo datos: Clientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Obteniendo datos: Actuadores</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Obteniendo datos: Vehículos</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Obteniendo datos: últimas posiciones de los vehículos</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Obteniendo datos: Registro de informes</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Obteniendo datos: Incidentes pendientes</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Diseño actual</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation>Ningún diseño AVL enviado al equipo.</translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Imagen del mapa</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Error al obtener la imagen del mapa.</translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation>Ningún grupo de puntos enviado al equipo.</translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation>Grupo actual</translation>
    </message>
    <message>
        <source>Nenhuma Ação Embarcada.</source>
        <translation>Ninguna acción enviada al equipo.</translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation>Acción a bordo actual</translation>
    </message>
    <message>
        <source>última imagem</source>
        <translation>última imagen</translation>
    </message>
    <message>
        <source>Erro ao obter a última imagem.</source>
        <translation>Error al obtener la última imagen.</translation>
    </message>
    <message>
        <source>Nenhum layout de teclado embarcado.</source>
        <translation>Ningún diseño de teclado enviado al equipo.</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation>Error de asignación de memoria. Intentando cargar %1 bytes.</translation>
    </message>
    <message>
        <source>Imagem Motorista</source>
        <translation>Imagen del conductor</translation>
    </message>
    <message>
        <source>Erro ao obter a imagem do motorista.</source>
        <translation>Error al obtener la imagen del conductor.</translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation>Error al hacer la asociación.</translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation>Asociar vehículos con el grupo</translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation>Asociar grupos de vehículos con el login</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.</source>
        <translation>Error de asignación de memoria. Intentando cargar %1 bytes para descompresión.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O relatório recebido está corrompido.</source>
        <translation>El informe recibido está dañado.</translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation>Guardar el informe en el archivo</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation>¡No fue posible guardar el archivo!</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation>¡No fue posible guardar el archivo! ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation>Insertar login</translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation>Error al insertar el login.</translation>
    </message>
    <message>
        <source>Comando de bloqueio gradual</source>
        <translation>Comando de bloqueo gradual</translation>
    </message>
    <message>
        <source>Comando de fuso horário do teclado KB70</source>
        <translation>Comando de huso horario del teclado KB70</translation>
    </message>
    <message>
        <source>Gravação dos nomes dos grupos de pontos</source>
        <translation>Guardado de los nombres de los grupos de puntos</translation>
    </message>
    <message>
        <source>Gravação de layout de grupo de pontos</source>
        <translation>Guardado de diseño de grupo de puntos</translation>
    </message>
    <message>
        <source>Embarque de layout de grupo de pontos</source>
        <translation>Envío de diseño de grupo de puntos</translation>
    </message>
    <message>
        <source>Desembarque de layout de grupo de pontos</source>
        <translation>Retiro de diseño de grupo de puntos</translation>
    </message>
    <message>
        <source>Exclusão de layout de grupo de pontos</source>
        <translation>Eliminación de diseño de grupo de puntos</translation>
    </message>
    <message>
        <source>Registro de logout</source>
        <translation>Registro de cierre de sesión</translation>
    </message>
    <message>
        <source>Desembarque de layout do teclado PWX7</source>
        <translation>Retiro de diseño del teclado PWX7</translation>
    </message>
    <message>
        <source>Comando de fuso horário do teclado PWX7</source>
        <translation>Comando de huso horario del teclado PWX7</translation>
    </message>
    <message>
        <source>Definição do tipo de tempo de direção das macros KB70</source>
        <translation>Definición del tipo de tiempo de conducción de las macros KB70</translation>
    </message>
    <message>
        <source>Inserção de grupo de veículos</source>
        <translation>Inserción de grupo de vehículos</translation>
    </message>
    <message>
        <source>Exclusão de grupo de veículos</source>
        <translation>Eliminación de grupo de vehículos</translation>
    </message>
    <message>
        <source>Definição das ações do rotograma falado</source>
        <translation>Definición de las acciones de la hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Exclusão de layout de rotograma falado</source>
        <translation>Eliminación de diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Atualização de grupo de veículos</source>
        <translation>Actualización de grupo de vehículos</translation>
    </message>
    <message>
        <source>Associação de pontos e áreas ao grupo de rotograma falado</source>
        <translation>Asociación de puntos y áreas al grupo de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Exclusão de regra de tempo de direção</source>
        <translation>Eliminación de regla de tiempo de conducción</translation>
    </message>
    <message>
        <source>Gravação das configurações do usuário</source>
        <translation>Guardado de la configuración del usuario</translation>
    </message>
    <message>
        <source>Gravação de ausência</source>
        <translation>Guardado de ausencia</translation>
    </message>
    <message>
        <source>Gravação de grupo de motoristas</source>
        <translation>Guardado de grupo de conductores</translation>
    </message>
    <message>
        <source>Exclusão de grupo de motoristas</source>
        <translation>Eliminación de grupo de conductores</translation>
    </message>
    <message>
        <source>Solicitação de motoristas do grupo</source>
        <translation>Solicitud de conductores del grupo</translation>
    </message>
    <message>
        <source>Registro de rastreabilidade</source>
        <translation>Registro de trazabilidad</translation>
    </message>
    <message>
        <source>Registro de download</source>
        <translation>Registro de descarga</translation>
    </message>
    <message>
        <source>Gravação de seta de área</source>
        <translation>Guardado de flecha de área</translation>
    </message>
    <message>
        <source>relatorio_%1.%2</source>
        <translation>informe_%1.%2</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:%1</source>
        <translation>Ocurrió un error al escribir el archivo:%1</translation>
    </message>
    <message>
        <source>Arquivo salvo em %1.</source>
        <translation>Archivo guardado en %1.</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>El driver de SQLite no está disponible.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Error al intentar abrir la base en memoria.
Detalles: </translation>
    </message>
    <message>
        <source>Erro
Detalhes: </source>
        <translation>Error
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao iniciar transação na base local.
Detalhes: </source>
        <translation>Error al iniciar la transacción en la base local.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao gravar transação na base local; os dados dela foram descartados.
Detalhes: </source>
        <translation>Error al grabar la transacción en la base local; sus datos fueron descartados.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao remover a tabela %1.
Detalhes: </source>
        <translation>Error al eliminar la tabla %1.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela %1</source>
        <translation>Error al crear la tabla %1</translation>
    </message>
    <message>
        <source>Erro ao atualizar a tabela veiculo.
Detalhes: </source>
        <translation>Error al actualizar la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar indices na base local.
Detalhes: </source>
        <translation>Error al crear los índices en la base local.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Error al completar la tabla timezone</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo_posicao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_kb70.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_teclado_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>No fue posible eliminar el vehículo.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>No fue posible eliminar el cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Error al actualizar datos en la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla acao_embarcada_krv410.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error al modificar datos en la tabla acao_embarcada_krv410.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla acao_embarcada_krv410.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_krv410.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_acao_krv410.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_acao_embarcada_krv410.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_krv410.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla layout_acao_krv410.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla layout_acao_embarcada_krv410.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de acao_embarcada_krv410.
Detalhes: </source>
        <translation>No fue posible eliminar datos de acao_embarcada_krv410.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>No fue posible eliminar datos de layout_acao_embarcada_krv410.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_acao_embarcada_krv410.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>No fue posible actualizar el usuario en memoria.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>No fue posible eliminar el usuario.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login.
Detalhes: </source>
        <translation>Error al vaciar la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla logins.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>No fue posible eliminar datos de login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login_veiculo.
Detalhes: </source>
        <translation>Error al vaciar la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo_gerenciadora.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error al vaciar la tabla veiculo_gerenciadora.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta login_veiculos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kb70.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macro_teclado_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kb70.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macro_teclado_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_kb70.
Detalhes: </source>
        <translation>No fue posible eliminar datos de detalhe_macro_teclado_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_kb70.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla detalhe_macro_teclado_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro_teclado_kb70.
Detalhes: </source>
        <translation>No fue posible eliminar datos de macro_teclado_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_kb70.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla detalhe_macro_teclado_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter mttdtmttoid da tabela macro_teclado_kb70.
Detalhes: </source>
        <translation>Error al obtener mttdtmttoid de la tabla macro_teclado_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al vaciar la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_kb70_atual.
Detalhes: </source>
        <translation>Error al insertar/borrar datos en la tabla macro_teclado_kb70_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kb70_atual.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macro_teclado_kb70_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kb70_atual.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macro_teclado_kb70_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_PWX7.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macros_PWX7.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_detalhe_PWX7.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macros_detalhe_PWX7.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macros_PWX7.
Detalhes: </source>
        <translation>No fue posible eliminar datos de macros_PWX7.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macros_detalhe_PWX7.
Detalhes: </source>
        <translation>No fue posible eliminar datos de macros_detalhe_PWX7.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla tipo_macro_tempo_direcao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_PWX7.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macros_PWX7.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_detalhe_PWX7.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macros_detalhe_PWX7.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla tipo_macro_tempo_direcao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar los conductores de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar el conductor de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela filial.
Detalhes: </source>
        <translation>Error al vaciar la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al vaciar la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_kb70.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_teclado_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_kb70.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_macro_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_kb70.
Detalhes: </source>
        <translation>No fue posible eliminar datos de layout_macro_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_kb70.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_macro_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>No fue posible eliminar la macro relacionada con el botón.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>No fue posible eliminar la macro principal relacionada con el botón.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_teclado_kb70.
Detalhes: </source>
        <translation>No fue posible eliminar datos de layout_teclado_kb70.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla atuador.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador
Detalhes: </source>
        <translation>Error al insertar datos en la tabla atuador
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla veiculo_posicao.
Detalles: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la columna veivideovigilancia de la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla evento.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>No fue posible eliminar el evento.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>No fue posible eliminar de evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta Eventos_vehículos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla eventos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla evento.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela obrigacao_financeira.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla obrigacao_financeira.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela obrigacao_financeira.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla obrigacao_financeira.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>No fue posible eliminar el incidente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para verificar si fue visualizada.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>No fue posible eliminar los incidentes del vehículo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation>Error al vaciar la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>No fue posible actualizar el incidente.
Detalles: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>No fue posible actualizar el estado del video del incidente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para el resumen.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para getOcorrenciasNaoVisualizadas.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error al obtener el último video de incidente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia en getOcorrencias.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para verificar si hay pánico.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para getOcorrenciasResumoFiltro.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Error al insertar datos en la tabla relatorio_posicoes
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error al vaciar la tabla relatorio_posicoes.
Detalles: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Punto ref. emb.</translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Temp. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>Temp. 3</source>
        <translation>Temp. 3</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla relatorio_posicoes.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al vaciar la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[eliminado]</translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[usuario]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area.
Detalhes: </source>
        <translation>Error al vaciar la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_area.
Detalhes: </source>
        <translation>Error al vaciar la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_qzt.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area_qzt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_qzt.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area_qzt.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_qzt.
Detalhes: </source>
        <translation>No fue posible eliminar de la tabla area_qzt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_qzt.
Detalhes: </source>
        <translation>Error al vaciar la tabla area_qzt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela circular.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla circular.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_circular.
Detalhes: </source>
        <translation>Error al vaciar la tabla area_circular.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area_circular.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioQzt.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla audioQzt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela audioQzt.
Detalhes: </source>
        <translation>Error al vaciar la tabla audioQzt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioQzt.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla audioQzt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontosReferenciaEmbarcadosQzt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </source>
        <translation>Error al vaciar la tabla pontosReferenciaEmbarcadosQzt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontosReferenciaEmbarcadosQzt.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>Identificador inválido: &quot;%1&quot;, &quot;%2&quot;.</source>
        <translation>Identificador inválido: &quot;%1&quot;, &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Identificador inválido: &quot;%1&quot;.</source>
        <translation>Identificador inválido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupo_comando.
Detalhes: </source>
        <translation>Error al vaciar la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela idioma.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla idioma.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela JUSTIFICATIVA.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla JUSTIFICATIVA.
Detalles: </translation>
    </message>
    <message>
        <source>%1 identificadores e %2 textos.</source>
        <translation>%1 identificadores y %2 textos.</translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela justificativa.
Detalhes: </source>
        <translation>Error al vaciar la tabla justificativa.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela justificativa.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla justificativa.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al vaciar la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>No fue posible eliminar de la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al vaciar la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </source>
        <translation>Error al verificar si existe un punto de referencia a bordo.
Detalles: </translation>
    </message>
    <message>
        <source>%1 identificadores e %2 nomes.</source>
        <translation>%1 identificadores y %2 nombres.</translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al vaciar la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela rota.
Detalhes: </source>
        <translation>Error al vaciar la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_rota.
Detalhes: </source>
        <translation>Error al vaciar la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao desfazer transação na base local.
Detalhes: </source>
        <translation>Error al deshacer la transacción en la base local.
Detalles: </translation>
    </message>
</context>
<context>
    <name>dlgAreaQzt</name>
    <message>
        <source>Salvar área QZT</source>
        <translation>Guardar área QZT</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Latitud sup. izq.:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Longitud sup. izq.:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Latitud inf. der.:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Longitud inf. der.:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Latitud central:</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Longitud central:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Alto (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Ancho (m):</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgBuscar</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Digite o texto para busca abaixo:</source>
        <translation>Escriba el texto a buscar abajo:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation>Diseño de puntos:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaDetalheKRV410</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation>Ítems de análisis</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Tiempo de activación:</translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logado</source>
        <translation>Logueado</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Relogin</source>
        <translation>Relogin</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Deslogado</source>
        <translation>Deslogueado</translation>
    </message>
    <message>
        <source>Coação</source>
        <translation>Coacción</translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation>Maniobra</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Diseño:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Operação:</source>
        <translation>Operación:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation>Entrar en operación</translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation>Salir de operación</translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation>Estar en operación</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horómetro:</translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation>Identificación del conductor:</translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation>Horario inicial:</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation>Horario final:</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Desengate:</source>
        <translation>Desenganche:</translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation>En modo seguro</translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation>Fuera de modo seguro</translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation>Cambio de modo</translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation>Sensor puerta conductor:</translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation>Sirena:</translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation>Sensor puertas:</translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation>Sensor puerta acompañante:</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Buzzer:</translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Sensor del furgón;</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation>Sensor de puerta trasera del furgón:</translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation>Balizas:</translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation>Traba 5ª rueda:</translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation>Sensor de puerta lateral del furgón:</translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation>Traba del furgón:</translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation>Traba de puerta lateral del furgón:</translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Fuera de modo seguro</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation>Traba de puerta trasera del furgón:</translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation>Bloqueo:</translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation>Área/punto/geocerca</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation>Grupo de puntos:</translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation>Geocerca de ruta:</translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation>Ruta inversa</translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation>Ruta de fuga</translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation>Falla presión de aceite</translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation>Encendido sin giro</translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation>Exceso de rotación</translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation>Embrague</translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation>Exceso de ralentí</translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation>Falla temperatura líq. refrig.</translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation>Punto muerto en bajada</translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation>Exceso de velocidad</translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation>Tensión del alternador</translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation>Limpiaparabrisas:</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation>Inversión de estado</translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation>Freno motor:</translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation>Caja de cambios:</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation>Motor funcionando:</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuación</translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation>Cambiar configuraciones</translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation>Poner a cero los contadores de acciones</translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation>Ejecutar acciones al final</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation>Máxima urbana (km/h):</translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation>Máxima urbana lluvia (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation>Máxima en ruta (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation>Máxima en ruta lluvia (km/h):</translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation>Cambiar tiempo de posicionamiento</translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation>GPRS con encendido (s):</translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation>GPRS sin encendido (s):</translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation>Satelital con encendido (s):</translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation>Satelital sin encendido (s):</translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation>Delta de la telemetría:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation>Iniciar y cerrar</translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation>Urbano/Ruta:</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation>Urbano</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation>Sensor del furgón:</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Comunicación con el conductor</translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation>Disparar audio:</translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Control de cámaras</translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation>Control de imagen:</translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation>Solicitar imagen y grabar</translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation>Solicitar imagen, grabar y enviar por GPRS</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>Cámara 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>Cámara 2</translation>
    </message>
    <message>
        <source>Camera 3</source>
        <translation>Cámara 3</translation>
    </message>
    <message>
        <source>Camera 4</source>
        <translation>Cámara 4</translation>
    </message>
    <message>
        <source>Todas as cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation>Intervalo de imágenes (s):</translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation>Cantidad de imágenes:</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaKRV410</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadAreaQzt</name>
    <message>
        <source>Cadastro de Áreas QZT</source>
        <translation>Registro de áreas QZT</translation>
    </message>
    <message>
        <source>Lista de áreas QZT:</source>
        <translation>Lista de áreas QZT:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation>Quitar del mapa</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoAreasQZT</name>
    <message>
        <source>Cadastro de Grupo de áreas QZT embarcadas</source>
        <translation>Registro de grupos de áreas QZT a bordo</translation>
    </message>
    <message>
        <source>Lista de grupos de áreas QZT embarcadas:</source>
        <translation>Lista de grupos de áreas QZT a bordo:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Enviar al equipo</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Quitar del equipo</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Áreas QZT fora do grupo:</source>
        <translation>Áreas QZT fuera del grupo:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Áreas QZT dentro do grupo:</source>
        <translation>Áreas QZT dentro del grupo:</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoVeiculos</name>
    <message>
        <source>MainWindow</source>
        <translation>Registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>Grupos de veículos:</source>
        <translation>Grupos de vehículos:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation>Vehículos disponibles</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation>Vehículos vinculados</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutAcaoEmbarcadaKRV410</name>
    <message>
        <source>Layouts de ações embarcadas</source>
        <translation>Diseños de acciones a bordo</translation>
    </message>
    <message>
        <source>Layouts de ações:</source>
        <translation>Diseños de acciones:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>En&amp;viar al equipo</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Quitar del equipo</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Ações embarcadas:</source>
        <translation>Acciones a bordo:</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutMacroKb70</name>
    <message>
        <source>Cadastro de Layout de Macro KB70</source>
        <translation>Registro de diseño de macros KB70</translation>
    </message>
    <message>
        <source>Lista de layouts de macros KB70:</source>
        <translation>Lista de diseños de macros KB70:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>En&amp;viar al equipo</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Quitar del equipo</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Bramolix.</source>
        <translation>Recurso disponible para clases Bramolix.</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Conteúdo macro:</source>
        <translation>Contenido de la macro:</translation>
    </message>
    <message>
        <source>Raízes</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Atalho:</source>
        <translation>Atajo:</translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation>Próx. macro:</translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation>Enviar pantalla</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>BACK</translation>
    </message>
    <message>
        <source>SRV</source>
        <translation>SRV</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>MSG</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Limpar Macro</source>
        <translation>Limpiar macro</translation>
    </message>
</context>
<context>
    <name>dlgCadLogin</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation>Lista de logins:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation>Filtro de vehículos no permitidos</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Veículos não permitidos:</source>
        <translation>Vehículos no permitidos:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Filtro de veículos permitidos</source>
        <translation>Filtro de vehículos permitidos</translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation>Vehículos permitidos:</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation>Filtro de grupos de vehículos no permitidos</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation>Filtro de grupos de vehículos permitidos</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
</context>
<context>
    <name>dlgCadLoginDetalhe</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation>Datos del login</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Cadastro de login</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation>Registro de alerta</translation>
    </message>
    <message>
        <source>Cadastro de layout KB60</source>
        <translation>Registro de diseño KB60</translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation>Registro de grupo de puntos</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation>Registro de acción a bordo</translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation>Ventana de alerta</translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation>Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation>Registro de áreas</translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation>Registro de rutas</translation>
    </message>
    <message>
        <source>Cadastro de layout VLQR</source>
        <translation>Registro de diseño VLQR</translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation>Registro de diseño AVL</translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation>Registro de grupo de comandos</translation>
    </message>
    <message>
        <source>Cadastro de macros KB70</source>
        <translation>Registro de macros KB70</translation>
    </message>
    <message>
        <source>Cadastro de layout KB70</source>
        <translation>Registro de diseño KB70</translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation>Registro de envío de conductores al equipo</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada QZT</source>
        <translation>Registro de acción a bordo QZT</translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada QZT</source>
        <translation>Registro de diseño de acción a bordo QZT</translation>
    </message>
    <message>
        <source>Cadastro de área QZT</source>
        <translation>Registro de área QZT</translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas QZT</source>
        <translation>Registro de grupo de áreas QZT</translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation>Configuración de grupo de puntos</translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation>Registro de diseño de grupo de puntos</translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation>Registro de conductor</translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas QZT</source>
        <translation>Configuración de grupo de áreas QZT</translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas QZT</source>
        <translation>Registro de diseño de grupo de áreas QZT</translation>
    </message>
    <message>
        <source>Cadastro de sequência macro KB70</source>
        <translation>Registro de secuencia de macros KB70</translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation>Registro de secuencia de puntos</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation>Agregar secuenciamiento de macros</translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation>Eliminar secuenciamiento de macros</translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation>Asignación de vehículos</translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Registro de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Registro de áreas en línea</translation>
    </message>
    <message>
        <source>Bloquear/Desbloquear Layout KB70</source>
        <translation>Bloquear/Desbloquear diseño KB70</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation>Activar/Desactivar bloqueo</translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation>Iniciar/Finalizar operación</translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation>Insertar nota</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation>Activar/Desactivar actuador</translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation>Texto libre para teclado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Solicitar posición</translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation>Cambiar tiempo detenido</translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation>Tiempo de análisis para transmisión satelital</translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation>Activar/Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation>Intervalo de posiciones satelitales</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation>Inhibir/Desinhibir sensores</translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation>Ajustar horómetro</translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation>Cambiar velocidad máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation>Ajustar odómetro</translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation>Cambiar velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Disparo de áudio QZT</source>
        <translation>Reproducción de audio QZT</translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation>Definir contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation>Restablecer la alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation>Restablecer la alarma manteniendo el perfil de seguridad</translation>
    </message>
</context>
<context>
    <name>dlgCadMacroKb70</name>
    <message>
        <source>Lista de macros KB70:</source>
        <translation>Lista de macros KB70:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation>Registro de conductores</translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation>Lista de conductores:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filtro: </translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroKb70</name>
    <message>
        <source>Sequência de macro KB70/TraKON</source>
        <translation>Secuencia de macro KB70/TraKON</translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation>Lista de secuencias de macro:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation>Enviar secuencia</translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation>Vehículos que lo tienen a bordo:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
</context>
<context>
    <name>dlgChatLogin</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>dlgConfig</name>
    <message>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation>Elija el estilo de las ventanas:</translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation>Configuración de la grilla</translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation>Color de incidente:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation>Color sin señal:</translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation>Tiempo de análisis sin señal (min):</translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation>Configuración de sonido</translation>
    </message>
    <message>
        <source>Alerta:</source>
        <translation>Alerta:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Pânico:</source>
        <translation>Pánico:</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Texto libre:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation>Ajustar el tamaño de las columnas automáticamente</translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation>Ajustar el tamaño de las filas automáticamente</translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation>Restaurar la configuración inicial al salir</translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation>Activar Keep Alive</translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation>Enviar log de conexión</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta QZT/Carga/DLX</source>
        <translation>Habilitación de análisis de dispositivos de alerta QZT/Carga/DLX</translation>
    </message>
    <message>
        <source>Item condição</source>
        <translation>Ítem condición</translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation>Ítem acción</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada QZT</source>
        <translation>Habilitación de análisis de dispositivos de acción a bordo QZT</translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation>Visualizar como</translation>
    </message>
    <message>
        <source>Vondreli</source>
        <translation>Vondreli</translation>
    </message>
    <message>
        <source>Korvan</source>
        <translation>Korvan</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Incidente</translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation>Horario de los incidentes leídos del servidor</translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation>Más antiguos</translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Limite de ocorrências iguais por veículo (10 a 30)</source>
        <translation>Límite de incidentes iguales por vehículo (10 a 30)</translation>
    </message>
    <message>
        <source>Ocorrências carregadas no login</source>
        <translation>Incidentes cargados al iniciar sesión</translation>
    </message>
    <message>
        <source>Últimas</source>
        <translation>Últimas</translation>
    </message>
    <message>
        <source>horas (máximo 48h)</source>
        <translation>horas (máximo 48h)</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation>Servidor de mapas</translation>
    </message>
    <message>
        <source>Velto</source>
        <translation>Velto</translation>
    </message>
    <message>
        <source>MapServer:</source>
        <translation>MapServer:</translation>
    </message>
    <message>
        <source>000.000.000.000</source>
        <translation>000.000.000.000</translation>
    </message>
    <message>
        <source>Geoportal:</source>
        <translation>Geoportal:</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Expirar comandos</source>
        <translation>Expiración de comandos</translation>
    </message>
    <message>
        <source>GPRS:</source>
        <translation>GPRS:</translation>
    </message>
    <message>
        <source>Satelital:</source>
        <translation>Satelital:</translation>
    </message>
    <message>
        <source>Gerar Pop-up ao receber alerta</source>
        <translation>Generar pop-up al recibir una alerta</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation>Tiempo de actualización de Google:</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation>Puerto para conexión automática</translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation>Puerto de conexión estándar:</translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation>Control de acceso por IP</translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>IP&apos;s permitidos</source>
        <translation>IP permitidas</translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation>Seleccione los logins permitidos</translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation>Actualiza la vinculación de los logins al perfil.</translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation>Actualizar logins permitidos</translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation>Región e idioma</translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation>Huso horario</translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation>Usar el predeterminado: </translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation>Huso horario del sistema operativo, si está disponible</translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation>Elegir otro:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation>Usar el predeterminado:</translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation>Idioma del sistema operativo, si está disponible</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Desejo utilizar Proxy</source>
        <translation>Usar un proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Caso você esteja logado no VELTO, as configurações só serão efetivas no próximo login.</source>
        <translation>Si usted está conectado a VELTO, la configuración solo tendrá efecto en el próximo login.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoAreasQzt</name>
    <message>
        <source>Configuração de Áreas QZT</source>
        <translation>Configuración de grupo de áreas QZT</translation>
    </message>
    <message>
        <source>GrupoAreasQzt01</source>
        <translation>Grupo de áreas QZT 01</translation>
    </message>
    <message>
        <source>GrupoAreasQzt02</source>
        <translation>Grupo de áreas QZT 02</translation>
    </message>
    <message>
        <source>GrupoAreasQzt03</source>
        <translation>Grupo de áreas QZT 03</translation>
    </message>
    <message>
        <source>GrupoAreasQzt04</source>
        <translation>Grupo de áreas QZT 04</translation>
    </message>
    <message>
        <source>GrupoAreasQzt05</source>
        <translation>Grupo de áreas QZT 05</translation>
    </message>
    <message>
        <source>GrupoAreasQzt06</source>
        <translation>Grupo de áreas QZT 06</translation>
    </message>
    <message>
        <source>GrupoAreasQzt07</source>
        <translation>Grupo de áreas QZT 07</translation>
    </message>
    <message>
        <source>GrupoAreasQzt08</source>
        <translation>Grupo de áreas QZT 08</translation>
    </message>
    <message>
        <source>GrupoAreasQzt09</source>
        <translation>Grupo de áreas QZT 09</translation>
    </message>
    <message>
        <source>GrupoAreasQzt10</source>
        <translation>Grupo de áreas QZT 10</translation>
    </message>
    <message>
        <source>GrupoAreasQzt11</source>
        <translation>Grupo de áreas QZT 11</translation>
    </message>
    <message>
        <source>GrupoAreasQzt12</source>
        <translation>Grupo de áreas QZT 12</translation>
    </message>
    <message>
        <source>GrupoAreasQzt13</source>
        <translation>Grupo de áreas QZT 13</translation>
    </message>
    <message>
        <source>GrupoAreasQzt14</source>
        <translation>Grupo de áreas QZT 14</translation>
    </message>
    <message>
        <source>GrupoAreasQzt15</source>
        <translation>Grupo de áreas QZT 15</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation>Configuración de grupo de puntos</translation>
    </message>
    <message>
        <source>Grupo01</source>
        <translation>Grupo 01</translation>
    </message>
    <message>
        <source>Grupo02</source>
        <translation>Grupo 02</translation>
    </message>
    <message>
        <source>Grupo03</source>
        <translation>Grupo 03</translation>
    </message>
    <message>
        <source>Grupo04</source>
        <translation>Grupo 04</translation>
    </message>
    <message>
        <source>Grupo05</source>
        <translation>Grupo 05</translation>
    </message>
    <message>
        <source>Grupo06</source>
        <translation>Grupo 06</translation>
    </message>
    <message>
        <source>Grupo07</source>
        <translation>Grupo 07</translation>
    </message>
    <message>
        <source>Grupo08</source>
        <translation>Grupo 08</translation>
    </message>
    <message>
        <source>Grupo09</source>
        <translation>Grupo 09</translation>
    </message>
    <message>
        <source>Grupo10</source>
        <translation>Grupo 10</translation>
    </message>
    <message>
        <source>Grupo11</source>
        <translation>Grupo 11</translation>
    </message>
    <message>
        <source>Grupo12</source>
        <translation>Grupo 12</translation>
    </message>
    <message>
        <source>Grupo13</source>
        <translation>Grupo 13</translation>
    </message>
    <message>
        <source>Grupo14</source>
        <translation>Grupo 14</translation>
    </message>
    <message>
        <source>Grupo15</source>
        <translation>Grupo 15</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation>Configurar ícono vehículo</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Selecione o(s) veículo(s):</source>
        <translation>Seleccione el/los vehículo(s):</translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation>Seleccione el ícono:</translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation>Cambiar ícono</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgEmbarqueMotorista</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Envío de conductores al equipo</translation>
    </message>
    <message>
        <source>Filtro de motoristas</source>
        <translation>Filtro de conductores</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de licencia:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Sucursal:</translation>
    </message>
    <message>
        <source>Tipo de motorista:</source>
        <translation>Tipo de conductor:</translation>
    </message>
    <message>
        <source>Tempo de contratação:</source>
        <translation>Antigüedad:</translation>
    </message>
    <message>
        <source>Tipo de login:</source>
        <translation>Tipo de login:</translation>
    </message>
    <message>
        <source>Motoristas filtrados</source>
        <translation>Conductores filtrados</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona o motorista selecionado à lista para embarcar no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Agrega el conductor seleccionado a la lista para enviar al equipo del vehículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Adicionar motorista</source>
        <translation>Agregar conductor</translation>
    </message>
    <message>
        <source>Limpar Lista</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Embarca os motoristas no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Envía los conductores al equipo del vehículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Enviar al equipo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desembarca os motoristas do veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quita los conductores del equipo del vehículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Quitar del equipo</translation>
    </message>
</context>
<context>
    <name>dlgEnviarFormularioKB70</name>
    <message>
        <source>Macro de resposta:</source>
        <translation>Macro de respuesta:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgLayoutAreasQzt</name>
    <message>
        <source>Layout de Áreas QZT</source>
        <translation>Diseño de áreas QZT</translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas QZT:</source>
        <translation>Lista de diseños de áreas QZT:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Grupos 1 a 5</translation>
    </message>
    <message>
        <source>Grupo 01</source>
        <translation>Grupo 01</translation>
    </message>
    <message>
        <source>Grupo 02</source>
        <translation>Grupo 02</translation>
    </message>
    <message>
        <source>Grupo 03</source>
        <translation>Grupo 03</translation>
    </message>
    <message>
        <source>Grupo 04</source>
        <translation>Grupo 04</translation>
    </message>
    <message>
        <source>Grupo 05</source>
        <translation>Grupo 05</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Grupos 6 a 10</translation>
    </message>
    <message>
        <source>Grupo 06</source>
        <translation>Grupo 06</translation>
    </message>
    <message>
        <source>Grupo 07</source>
        <translation>Grupo 07</translation>
    </message>
    <message>
        <source>Grupo 08</source>
        <translation>Grupo 08</translation>
    </message>
    <message>
        <source>Grupo 09</source>
        <translation>Grupo 09</translation>
    </message>
    <message>
        <source>Grupo 10</source>
        <translation>Grupo 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Grupos 11 a 15</translation>
    </message>
    <message>
        <source>Grupo 11</source>
        <translation>Grupo 11</translation>
    </message>
    <message>
        <source>Grupo 12</source>
        <translation>Grupo 12</translation>
    </message>
    <message>
        <source>Grupo 13</source>
        <translation>Grupo 13</translation>
    </message>
    <message>
        <source>Grupo 14</source>
        <translation>Grupo 14</translation>
    </message>
    <message>
        <source>Grupo 15</source>
        <translation>Grupo 15</translation>
    </message>
    <message>
        <source>Adicionar Área QZT</source>
        <translation>Agregar área QZT</translation>
    </message>
    <message>
        <source>Copiar áreas QZT do grupo</source>
        <translation>Copiar áreas QZT del grupo</translation>
    </message>
    <message>
        <source>Excluir Áreas QZT Selecionadas</source>
        <translation>Eliminar áreas QZT seleccionadas</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Enviar al equipo</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Quitar del equipo</translation>
    </message>
</context>
<context>
    <name>dlgLayoutEmbarcado</name>
    <message>
        <source>Layout embarcado:</source>
        <translation>Diseño a bordo:</translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation>&amp;Abrir formulario</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation>Diseño de puntos</translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation>Lista de diseños:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Grupos 1 a 5</translation>
    </message>
    <message>
        <source>Grupo 01</source>
        <translation>Grupo 01</translation>
    </message>
    <message>
        <source>Grupo 02</source>
        <translation>Grupo 02</translation>
    </message>
    <message>
        <source>Grupo 03</source>
        <translation>Grupo 03</translation>
    </message>
    <message>
        <source>Grupo 04</source>
        <translation>Grupo 04</translation>
    </message>
    <message>
        <source>Grupo 05</source>
        <translation>Grupo 05</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Grupos 6 a 10</translation>
    </message>
    <message>
        <source>Grupo 06</source>
        <translation>Grupo 06</translation>
    </message>
    <message>
        <source>Grupo 07</source>
        <translation>Grupo 07</translation>
    </message>
    <message>
        <source>Grupo 08</source>
        <translation>Grupo 08</translation>
    </message>
    <message>
        <source>Grupo 09</source>
        <translation>Grupo 09</translation>
    </message>
    <message>
        <source>Grupo 10</source>
        <translation>Grupo 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Grupos 11 a 15</translation>
    </message>
    <message>
        <source>Grupo 11</source>
        <translation>Grupo 11</translation>
    </message>
    <message>
        <source>Grupo 12</source>
        <translation>Grupo 12</translation>
    </message>
    <message>
        <source>Grupo 13</source>
        <translation>Grupo 13</translation>
    </message>
    <message>
        <source>Grupo 14</source>
        <translation>Grupo 14</translation>
    </message>
    <message>
        <source>Grupo 15</source>
        <translation>Grupo 15</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Agregar punto</translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation>Copiar puntos del grupo</translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation>Eliminar puntos seleccionados</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Enviar al equipo</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Quitar del equipo</translation>
    </message>
</context>
<context>
    <name>dlgLog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation>Fecha inicial:</translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation>Fecha final:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Veículo:</source>
        <translation>Vehículo:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Ação embarcada QZT:</source>
        <translation>Acción a bordo QZT:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgMacro</name>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccccc]</source>
        <translation>&amp;Texto [ccccc]</translation>
    </message>
    <message>
        <source>&amp;Numérico [nn]</source>
        <translation>&amp;Numérico [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Fecha [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation>Simulación:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>dlgMacroKb70</name>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccc]</source>
        <translation>&amp;Texto [ccc]</translation>
    </message>
    <message>
        <source>N&amp;umérico [nn]</source>
        <translation>N&amp;umérico [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Fecha [d]</translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation>O&amp;bligatorio</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Dec&amp;imal [f]</source>
        <translation>Dec&amp;imal [f]</translation>
    </message>
    <message>
        <source>Ch&amp;ecagem [e]</source>
        <translation>Ve&amp;rificación [e]</translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation>&amp;Oculto [o]</translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation>&amp;Selección [r]</translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation>&amp;Login [l]</translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation>Contraseñ&amp;a [s]</translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation>Utilizar como macro de logout</translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation>Si&amp;mulación:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>Ac&amp;eptar</translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation>Registro de conductor</translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation>Datos del conductor</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation>Fecha de contratación:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation>Documento brasileño</translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation>Tipo de documento:</translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation>Licencia de conducir</translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation>Número de doc.:</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Celular:</source>
        <translation>Celular:</translation>
    </message>
    <message>
        <source>Documento Argentino</source>
        <translation>Documento argentino</translation>
    </message>
    <message>
        <source>Número Doc. </source>
        <translation>Número de doc.: </translation>
    </message>
    <message>
        <source>Motorista genérico</source>
        <translation>Conductor genérico</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Sucursal:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation>Llavero:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation>Confirmación de contraseña:</translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation>Inactivación de conductor</translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation>Inactivar conductor</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation>&amp;Mostrar contraseña</translation>
    </message>
    <message>
        <source>Carregar &amp;Imagem</source>
        <translation>Cargar &amp;imagen</translation>
    </message>
</context>
<context>
    <name>dlgPontoReferencia</name>
    <message>
        <source>Salvar ponto de referência</source>
        <translation>Guardar punto de referencia</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Embarcável</source>
        <translation>&amp;Enviable al equipo</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Lat Central (-90/90):</source>
        <translation>Lat. central (-90/90):</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>Long Central (-180/180):</source>
        <translation>Long. central (-180/180):</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Alto (m):</translation>
    </message>
    <message>
        <source>Largura (m): </source>
        <translation>Ancho (m): </translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Latitud sup. izq.:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Longitud sup. izq.:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Latitud inf. der.:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Longitud inf. der.:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>* Funcionalidade específica para equipamentos da classe Carga/Bramolixsat</source>
        <translation>* Funcionalidad específica para equipos de la clase Carga/Bramolixsat</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioAcaoEmbarcadaQzt</name>
    <message>
        <source>Lista de ações embarcadas QZT:</source>
        <translation>Lista de acciones a bordo QZT:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation>Informe del diseño de grupo de puntos actual</translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation>Nombre del diseño:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation>Informe de imágenes</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation>Haga clic para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation>Fecha inicio:</translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation>Ingrese la fecha inicial deseada</translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation>Fecha fin:</translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation>Ingrese la fecha final deseada</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation>Haga clic para seleccionar la cámara 1</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation>Haga clic para seleccionar la cámara 2</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation>Haga clic para seleccionar la cámara 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation>Haga clic para seleccionar la cámara 4</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation>Haga clic para seleccionar todas las cámaras</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation>Haga clic para seleccionar posiciones con imágenes</translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation>Con imágenes</translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation>Haga clic para seleccionar posiciones sin imágenes</translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation>Sin imágenes</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation>Limpiar filtro</translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation>Sensores activados</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Próxima imagen</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation>Informe de conductores a bordo</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Conductores a bordo</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRotogramaFalado</name>
    <message>
        <source>Rotograma Falado</source>
        <translation>Hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation>Diseños:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Enviar al equipo</translation>
    </message>
    <message>
        <source>Embarcar layout de rotograma.</source>
        <translation>Enviar el diseño de hoja de ruta hablada al equipo.</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Grupos:</source>
        <translation>Grupos:</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Agregar grupo</translation>
    </message>
    <message>
        <source>Editar Pontos/Áreas</source>
        <translation>Editar puntos/áreas</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Excluir Grupo</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Velocidade em área</source>
        <translation>Velocidad en área</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Visualizar o desenho da área, somente leitura.&lt;/p&gt;&lt;p&gt;As áreas são alteradas no cadastro de áreas online.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Ver el dibujo del área, solo lectura.&lt;/p&gt;&lt;p&gt;Las áreas se modifican en el registro de áreas en línea.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ações Embarcadas:</source>
        <translation>Acciones a bordo:</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>Al entrar</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Tramo seco</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Tramo con lluvia</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Cambiar límite después de</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Comunicación con el conductor</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Audio del tramo</translation>
    </message>
    <message>
        <source>Áudio limite velocidade</source>
        <translation>Audio de límite de velocidad</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Al salir</translation>
    </message>
    <message>
        <source>Trecho com Chuva</source>
        <translation>Tramo con lluvia</translation>
    </message>
    <message>
        <source>Restaurar configuração</source>
        <translation>Restaurar configuración</translation>
    </message>
    <message>
        <source>Editar Ações</source>
        <translation>Editar acciones</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSelecaoListWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgSelecionarVeiculos</name>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation>Encendido:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Flota:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation>Vehículos:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Veículos selecionados:</source>
        <translation>Vehículos seleccionados:</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Enviar al equipo</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Quitar del equipo</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation>Carga de secuencia de puntos</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation>Solo cargar los puntos.</translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation>Diseño de puntos:</translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation>Patente del vehículo:</translation>
    </message>
    <message>
        <source>&lt;b&gt;* Serão processados apenas os 50 primeiros pontos do arquivo enviado.&lt;/b&gt;</source>
        <translation>&lt;b&gt;* Solo se procesarán los primeros 50 puntos del archivo enviado.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Enviar al equipo</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation>Configurar contraseña de coacción</translation>
    </message>
    <message>
        <source>Senha não pode ser zero!</source>
        <translation>¡La contraseña no puede ser cero!</translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation>Contraseña de coacción:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgTextoLivreKB70</name>
    <message>
        <source>Texto Livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
</context>
<context>
    <name>dlgUploadSequenciaMacroKb70</name>
    <message>
        <source>Upload de sequência de macro</source>
        <translation>Carga de secuencia de macro</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veí­culo</source>
        <translation>Datos del vehículo</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>En operación</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Equip. Modelo:</source>
        <translation>Modelo del equipo:</translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Conductor:</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Sin sesión</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horómetro:</translation>
    </message>
    <message>
        <source>Temperatura 1:</source>
        <translation>Temperatura 1:</translation>
    </message>
    <message>
        <source>Temperatura 2:</source>
        <translation>Temperatura 2:</translation>
    </message>
    <message>
        <source>Temperatura 3:</source>
        <translation>Temperatura 3:</translation>
    </message>
    <message>
        <source>Temperatura Digital 1:</source>
        <translation>Temperatura digital 1:</translation>
    </message>
    <message>
        <source>Temperatura Digital 2:</source>
        <translation>Temperatura digital 2:</translation>
    </message>
    <message>
        <source>Temperatura Digital 3:</source>
        <translation>Temperatura digital 3:</translation>
    </message>
    <message>
        <source>Umidade Digital 1:</source>
        <translation>Humedad digital 1:</translation>
    </message>
    <message>
        <source>Umidade Digital 2:</source>
        <translation>Humedad digital 2:</translation>
    </message>
    <message>
        <source>Umidade Digital 3:</source>
        <translation>Humedad digital 3:</translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation>Alerta de pánico</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <source>CAM1</source>
        <translation>CAM1</translation>
    </message>
    <message>
        <source>CAM2</source>
        <translation>CAM2</translation>
    </message>
    <message>
        <source>CAM3</source>
        <translation>CAM3</translation>
    </message>
    <message>
        <source>CAM4</source>
        <translation>CAM4</translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actuadores</translation>
    </message>
    <message>
        <source>Dados  da posição</source>
        <translation>Datos de la posición</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>Provincia:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation>Calle:</translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation>Punto de referencia cercano:</translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation>Seguridad de actuación</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Contraseña sin conexión</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation>Validar contraclave</translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation>Contraclave:</translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation>contraclave</translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation>Validar contraseña</translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation>Datos de la posición</translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation>Pto. ref.:</translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation>Operación solicitada</translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation>Desactivar modo seguro para:</translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation>Operación solicitada</translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation>Actuar en la salida</translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation>Contraclave</translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation>Contraclave</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation>Restablecer la alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation>Restablecer la alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation>Quitar la seguridad de todas las entradas</translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation>Quitar la seguridad de todas las salidas</translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation>Desactiva análisis de acción a bordo</translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation>Generar contraclave</translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation>Conductor predeterminado</translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation>Mostrar conductor predeterminado</translation>
    </message>
    <message>
        <source>Login: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Contraseña: </translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation>Contraseña sin conexión</translation>
    </message>
    <message>
        <source>&gt;NNNNN-NNNNN-NNNNN</source>
        <translation>&gt;NNNNN-NNNNN-NNNNN</translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation>Validar contraseña</translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation>Datos de la posición</translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation>Apagar alarma</translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation>Manteniendo macro actual.</translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation>Reiniciando secuencia.</translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation>Liberar seguridad de las entradas</translation>
    </message>
    <message>
        <source>1-</source>
        <translation>1-</translation>
    </message>
    <message>
        <source>2-</source>
        <translation>2-</translation>
    </message>
    <message>
        <source>3-</source>
        <translation>3-</translation>
    </message>
    <message>
        <source>4-</source>
        <translation>4-</translation>
    </message>
    <message>
        <source>5-</source>
        <translation>5-</translation>
    </message>
    <message>
        <source>6-</source>
        <translation>6-</translation>
    </message>
    <message>
        <source>7-</source>
        <translation>7-</translation>
    </message>
    <message>
        <source>8-</source>
        <translation>8-</translation>
    </message>
    <message>
        <source>Liberação de Segurança Solicitada/Liberada </source>
        <translation>Liberación de seguridad solicitada/liberada </translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation>Alertas (0)</translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation>Texto libre (0)</translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation>Macros (0)</translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation>Configuración del módulo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>exibidorHtml</name>
    <message>
        <source>Página complexa demais para exibir formatada; exibindo o texto.</source>
        <translation>Página demasiado compleja para mostrarla con formato; se muestra el texto.</translation>
    </message>
    <message>
        <source>Carregando…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>frmAreaQzt</name>
    <message>
        <source>Nova area QZT</source>
        <translation>Nueva área QZT</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>¡Latitud inválida!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>¡Longitud inválida!</translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation>¡El nombre no puede ser nulo!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>El área debe ser mayor que %1 m².
El área dibujada tiene %2 m²</translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>Formulário de busca</source>
        <translation>Formulario de búsqueda</translation>
    </message>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation>¡Es necesario escribir un texto!</translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation>¡Es necesario seleccionar un diseño de grupo de puntos!</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>¡Es necesario seleccionar un ítem de la lista!</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation>Registro de acción a bordo</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>En&amp;viar al equipo</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Quitar del equipo</translation>
    </message>
    <message>
        <source>Lista de Ações Embarcadas:</source>
        <translation>Lista de acciones a bordo:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation>Tiempo de activación (s):</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation>Alerta no seleccionada</translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation>¡Es necesario seleccionar una alerta!</translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation>Acción no seleccionada</translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation>¡Es necesario seleccionar una acción!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Ação Embarcada?</source>
        <translation>¿Está seguro de que desea eliminar esta acción a bordo?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a embarcação</source>
        <translation>Debe seleccionarse un vehículo al que enviarlo</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation>¡Es necesario seleccionar una acción!</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para desembarcar</source>
        <translation>Debe seleccionarse un vehículo del que quitarlo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veí­culo %2?</source>
        <translation>¿Está seguro de que desea enviar &quot;%1&quot; al equipo del vehículo %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veí­culo  %1?</source>
        <translation>¿Está seguro de que desea quitar la macro del equipo del vehículo %1?</translation>
    </message>
    <message>
        <source>Ação&amp;1</source>
        <translation>Acción&amp;1</translation>
    </message>
    <message>
        <source>Ação&amp;2</source>
        <translation>Acción&amp;2</translation>
    </message>
    <message>
        <source>Ação&amp;3</source>
        <translation>Acción&amp;3</translation>
    </message>
    <message>
        <source>Ação&amp;4</source>
        <translation>Acción&amp;4</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheKRV410</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error al recibir los nombres de los grupos!</translation>
    </message>
    <message>
        <source>Esta ação embarcada não pôde ser carregada e não pode ser alterada!</source>
        <translation>¡Esta acción a bordo no pudo cargarse y no puede modificarse!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation>Analiza si está dentro</translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation>Analiza si entró</translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation>Analiza si salió</translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation>Analiza si entró en cualquier punto</translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation>Analiza si salió de cualquier punto</translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation>Analiza si está en cualquier punto</translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation>Envío GPRS o satelital</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation>¡Es necesario escribir un nombre para la acción!</translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation>¡Las acciones a bordo asociadas a una macro deben tener tiempo de activación igual a 0!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation>¿Está seguro de que desea modificar esta acción a bordo?</translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>¡Deben seleccionarse ítems de análisis y acciones para guardar la acción a bordo!</translation>
    </message>
    <message>
        <source>O nome, os itens de análise e as ações devem ter no máximo 511 caracteres cada, todos do alfabeto latino!</source>
        <translation>¡El nombre, los ítems de análisis y las acciones deben tener como máximo 511 caracteres cada uno, todos del alfabeto latino!</translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a %1 segundos!</source>
        <translation>¡El valor de encendido activado GPRS debe ser mayor o igual a %1 segundos!</translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a %1 segundos!</source>
        <translation>¡El valor de encendido desactivado GPRS debe ser mayor o igual a %1 segundos!</translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a %1 segundos!</source>
        <translation>¡El valor de encendido activado satelital debe ser mayor o igual a %1 segundos!</translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a %1 segundos!</source>
        <translation>¡El valor de encendido desactivado satelital debe ser mayor o igual a %1 segundos!</translation>
    </message>
    <message>
        <source>Cadastro de Ações Embarcadas - QZT %1</source>
        <translation>Registro de acciones a bordo - QZT %1</translation>
    </message>
    <message>
        <source>Esta ação embarcada tem itens ou ações que este cadastro não oferece: eles aparecem marcados e são salvos como estão, a menos que outro seja escolhido.</source>
        <translation>Esta acción a bordo tiene ítems o acciones que este registro no ofrece: aparecen marcados y se guardan tal como están, salvo que se elija otro.</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaKRV410</name>
    <message>
        <source>Cadastro de Ações Embarcadas - QZT</source>
        <translation>Registro de acciones a bordo - QZT</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation>¡Es necesario seleccionar una acción a bordo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta ação embarcada?</source>
        <translation>¿Está seguro de que desea eliminar esta acción a bordo?</translation>
    </message>
    <message>
        <source>Os detalhes da ação embarcada não foram recebidos. Clique em &quot;Editar&quot; para pedi-los novamente.</source>
        <translation>No se recibieron los detalles de la acción a bordo. Haga clic en &quot;Editar&quot; para pedirlos nuevamente.</translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de áreas</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de áreas:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Seleccionar todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Quitar del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Área?</source>
        <translation>¿Está seguro de que desea eliminar esta área?</translation>
    </message>
</context>
<context>
    <name>frmCadAreaOnlineWebFrame</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de áreas</translation>
    </message>
</context>
<context>
    <name>frmCadAreaQzt</name>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Exibir Área QZT</source>
        <translation>Mostrar área QZT</translation>
    </message>
    <message>
        <source>Uma Área QZT deve ser selecionada!</source>
        <translation>¡Se debe seleccionar un área QZT!</translation>
    </message>
    <message>
        <source>Remover área QZT</source>
        <translation>Quitar área QZT</translation>
    </message>
    <message>
        <source>Uma área QZT deve ser selecionada!</source>
        <translation>¡Se debe seleccionar un área QZT!</translation>
    </message>
    <message>
        <source>Selecione uma área QZT para editar!</source>
        <translation>¡Seleccione un área QZT para editar!</translation>
    </message>
    <message>
        <source>Selecione somente uma área QZT para editar!</source>
        <translation>¡Seleccione solo un área QZT para editar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta(s) Área(s) QZT?</source>
        <translation>¿Está seguro de que desea eliminar esta(s) área(s) QZT?</translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Fecha inicial:</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final:</translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation>Tipo de ausencia:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation>¡Debe indicar el tipo de ausencia!</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation>¡La fecha final es anterior a la inicial!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>¡Fecha fuera del intervalo de búsqueda!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?
Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que deseja consultar!</source>
        <translation>¿Desea realmente incluir una justificación de ausencia con fecha fuera del intervalo seleccionado?
¡Una vez incluida, para verla debe hacer una nueva consulta con el intervalo deseado!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
</context>
<context>
    <name>frmCadEvento</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation>Registro de alertas</translation>
    </message>
    <message>
        <source>Lista de alertas:</source>
        <translation>Lista de alertas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation>Vehículos sin la alerta:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</source>
        <translation>Identificamos una cantidad elevada de alertas. Elimine una o más alertas antes de guardar los cambios.</translation>
    </message>
    <message>
        <source>Corrija o valor incompleto ou inválido antes de salvar.</source>
        <translation>Corrija el valor incompleto o inválido antes de guardar.</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</source>
        <translation>Identificamos una cantidad elevada de alertas. Elimine una o más alertas e intente guardar nuevamente</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione ao menos um veí­culo.</source>
        <translation>Seleccione al menos un vehículo.</translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation>Seleccione una alerta.</translation>
    </message>
    <message>
        <source>Adicionar veí­culo a alerta</source>
        <translation>Agregar vehículo a la alerta</translation>
    </message>
    <message>
        <source>Veí­culo não tem a configuração mí­nima</source>
        <translation>El vehículo no tiene la configuración mínima</translation>
    </message>
    <message>
        <source>Este alerta tem condições ou ações que este cadastro não oferece: elas aparecem marcadas e são salvas como estão, a menos que outra seja escolhida.</source>
        <translation>Esta alerta tiene condiciones o acciones que este registro no ofrece: aparecen marcadas y se guardan tal como están, salvo que se elija otra.</translation>
    </message>
</context>
<context>
    <name>frmCadEventoBramolixLight</name>
    <message>
        <source>Cadastro de Alertas Bramolix Light</source>
        <translation>Registro de alertas Bramolix Light</translation>
    </message>
</context>
<context>
    <name>frmCadEventoDlx</name>
    <message>
        <source>Cadastro de Alertas DLX/PNQ-350</source>
        <translation>Registro de alertas DLX/PNQ-350</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>Limite de 3 alertas atingido.</source>
        <translation>Se alcanzó el límite de 3 alertas.</translation>
    </message>
    <message>
        <source>Quantidade de alertas superior a 3.</source>
        <translation>Cantidad de alertas superior a 3.</translation>
    </message>
    <message>
        <source>Quantidade de ações superior a 3.</source>
        <translation>Cantidad de acciones superior a 3.</translation>
    </message>
</context>
<context>
    <name>frmCadEventoKRV410</name>
    <message>
        <source>Cadastro de Alertas - QZT</source>
        <translation>Registro de alertas - QZT</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</source>
        <translation>Identificamos una cantidad elevada de alertas. Elimine una o más alertas antes de guardar los cambios.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</source>
        <translation>Identificamos una cantidad elevada de alertas. Elimine una o más alertas e intente guardar nuevamente</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
</context>
<context>
    <name>frmCadEventoKorvanCaminhoneiro</name>
    <message>
        <source>Cadastro de Alertas Korvan Caminhoneiro</source>
        <translation>Registro de alertas Korvan Caminhoneiro</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMotos</name>
    <message>
        <source>Cadastro de Alertas Motos</source>
        <translation>Registro de alertas Motos</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>frmCadEventoQuirandela</name>
    <message>
        <source>Cadastro de Alertas Quirandela</source>
        <translation>Registro de alertas Quirandela</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation>Tabla de feriados - %1</translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation>Nueva tabla de feriados</translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation>Nombre de la tabla de feriados:</translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation>Feriados:</translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation>Fecha (dd/mm/aaaa)</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Feriado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation>Columna Feriado inválida</translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.</source>
        <translation>La columna Feriado no puede contener más de 50 caracteres.</translation>
    </message>
    <message>
        <source>Os caracteres excedentes serão excluí­dos.</source>
        <translation>Los caracteres excedentes serán eliminados.</translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation>Debe completar el nombre de la tabla de feriados.</translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation>Descripción inválida</translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation>Todos los feriados deben tener una descripción.</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Fecha inválida</translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation>La fecha del feriado %1 - %2 es inválida, corríjala antes de continuar.</translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Frases Personalizadas</source>
        <translation>Frases personalizadas</translation>
    </message>
    <message>
        <source>Lista de títulos das frases personalizadas</source>
        <translation>Lista de títulos de las frases personalizadas</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>   Adicionar  </source>
        <translation>   Agregar  </translation>
    </message>
    <message>
        <source>      Editar      </source>
        <translation>      Editar      </translation>
    </message>
    <message>
        <source>      Excluir     </source>
        <translation>      Eliminar     </translation>
    </message>
    <message>
        <source>      Fechar     </source>
        <translation>      Cerrar     </translation>
    </message>
    <message>
        <source>Editar Frase</source>
        <translation>Editar frase</translation>
    </message>
    <message>
        <source>Favor selecionar uma frase</source>
        <translation>Por favor seleccione una frase</translation>
    </message>
    <message>
        <source>Excluir Frase</source>
        <translation>Eliminar frase</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a frase, &quot;%1&quot;?</source>
        <translation>¿Desea realmente eliminar la frase &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadFrasePopUp</name>
    <message>
        <source>Frase</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Dados da Frase</source>
        <translation>Datos de la frase</translation>
    </message>
    <message>
        <source>0 caracteres</source>
        <translation>0 caracteres</translation>
    </message>
    <message>
        <source>Inativar Frase</source>
        <translation>Inactivar frase</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>* limitado em 20 caracteres.</source>
        <translation>* limitado a 20 caracteres.</translation>
    </message>
    <message>
        <source>* limitada em 100 caracteres.</source>
        <translation>* limitada a 100 caracteres.</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tamanho máximo do titulo: 20 caracteres.</source>
        <translation>Tamaño máximo del título: 20 caracteres.</translation>
    </message>
    <message>
        <source>Tamanho máximo da frase: 100 caracteres.</source>
        <translation>Tamaño máximo de la frase: 100 caracteres.</translation>
    </message>
    <message>
        <source>Título da frase não pode estar em branco</source>
        <translation>El título de la frase no puede estar en blanco</translation>
    </message>
    <message>
        <source>Frase não pode estar em branco.</source>
        <translation>La frase no puede estar en blanco.</translation>
    </message>
    <message>
        <source>Título da frase não pode ser alterado</source>
        <translation>El título de la frase no puede modificarse</translation>
    </message>
    <message>
        <source>Título da frase já utilizado</source>
        <translation>Título de frase ya utilizado</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Existe um áudio pré-definido com o mesmo nome: &quot;%1&quot; !</source>
        <translation>¡Ya existe un audio predefinido con el mismo nombre: &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Confirma o cancelamento ? (as alterações serão perdidas)</source>
        <translation>¿Confirma la cancelación? (Se perderán los cambios)</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message numerus="yes">
        <source>%n caracteres</source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Registro de grupos de conductores</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation>Grupo no seleccionado</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation>¡Debe indicar el grupo a editar!</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation>¡Debe indicar el grupo a eliminar!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation>Registro de grupos de puntos a bordo</translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation>Lista de grupos de puntos a bordo:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation>Enviar grupo de puntos</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation>Puntos fuera del grupo:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation>Puntos en el grupo:</translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation>grupo de puntos</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation>¡Agregue al menos un punto al grupo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de pontos?</source>
        <translation>¿Está seguro de que desea eliminar este grupo de puntos?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation>¡Se debe seleccionar un grupo de puntos!</translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: %1
Remova alguns pontos.</source>
        <translation>Número máximo de puntos de referencia: %1
Quite algunos puntos.</translation>
    </message>
    <message>
        <source>Al&amp;vo</source>
        <translation>&amp;Objetivo</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasQZT</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>*novaAreaQZT</source>
        <translation>*nuevaAreaQZT</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome para grupo de áreas QZT inválido!</source>
        <translation>¡Nombre de grupo de áreas QZT inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos uma área QZT no grupo!</source>
        <translation>¡Agregue al menos un área QZT al grupo!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de áreas QZT?</source>
        <translation>¿Está seguro de que desea eliminar este grupo de áreas QZT?</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a embarcação</source>
        <translation>Se debe seleccionar un vehículo para el envío al equipo</translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas QZT!</source>
        <translation>¡Es necesario seleccionar un grupo de áreas QZT!</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a desembarcação</source>
        <translation>Se debe seleccionar un vehículo para quitar del equipo</translation>
    </message>
    <message>
        <source>Número máximo de áreas QZT: %1
Remova algumas áreas QZT.</source>
        <translation>Número máximo de áreas QZT: %1
Quite algunas áreas QZT.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas QZT do grupo &quot;%1&quot; no veículo %2?</source>
        <translation>¿Está seguro de que desea enviar las áreas QZT del grupo &quot;%1&quot; al equipo del vehículo %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas QZT do veículo %1?</source>
        <translation>¿Está seguro de que desea quitar las áreas QZT del equipo del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoComando</name>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation>Registro de grupo de comandos</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Lista de Grupo de comandos:</source>
        <translation>Lista de grupos de comandos:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Executar o iní­cio de operação</source>
        <translation>Ejecutar el inicio de operación</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuración:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Corrija o valor incompleto ou inválido antes de salvar.</source>
        <translation>Corrija el valor incompleto o inválido antes de guardar.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este grupo de comandos?</source>
        <translation>¿Está seguro de que desea eliminar este grupo de comandos?</translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation>¡Es necesario seleccionar un grupo de comandos!</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado!</source>
        <translation>¡Debe seleccionarse un vehículo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar &quot;%1&quot; no veí­culo %2?</source>
        <translation>¿Está seguro de que desea aplicar &quot;%1&quot; en el vehículo %2?</translation>
    </message>
    <message>
        <source>A&amp;plicar</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Este grupo tem ações que este cadastro não oferece: elas aparecem marcadas e são salvas como estão, a menos que outra seja escolhida.</source>
        <translation>Este grupo tiene acciones que este registro no ofrece: aparecen marcadas y se guardan tal como están, salvo que se elija otra.</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoEdit</name>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Registro de grupos de conductores</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation>¡Debe indicar el cliente!</translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation>¡El campo no puede quedar vacío!</translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation>¡Debe indicar el nombre del grupo de conductores!</translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation>Eliminar grupo de conductores</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation>¿Está seguro de que desea eliminar el grupo de conductores?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Tablas de feriados</translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation>Tabla de feriado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tablas de feriados</translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados &quot;%1&quot;?</source>
        <translation>¿Desea eliminar la tabla de feriados &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Excluí­da</source>
        <translation>eliminada</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>guardada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;%1&quot; com Sucesso!</source>
        <translation>¡Tabla de feriados %1 con éxito!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tiempo de conducción - reglas</translation>
    </message>
    <message>
        <source>Regra Ativa</source>
        <translation>Regla activa</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Regras</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo &apos;Cliente&apos;.</source>
        <translation>Opción válida solo para usuarios del tipo &apos;Cliente&apos;.</translation>
    </message>
    <message>
        <source>Consultar</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>A regra &apos;Padrão&apos; não pode ser removida.</source>
        <translation>La regla &apos;Predeterminada&apos; no puede eliminarse.</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation>¡No se permite eliminar una regla activa!</translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation>Esta jornada tiene conductores vinculados que serán migrados a la regla DEFAULT (Ley 13.103). ¿Está seguro de que desea eliminar esta jornada?</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: &apos;%1&apos;?</source>
        <translation>¿Realmente desea eliminar la regla: &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation>Eliminar regla</translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation>Cambiar regla</translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: &apos;%1&apos;?</source>
        <translation>¿Desea cambiar la regla activa a la regla: &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Cadastro de Grupo de Veículos.</source>
        <translation>Registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation>Registro de grupo</translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation>Ingrese el nombre del grupo:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation>Por favor, ingrese un nombre para el grupo.</translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation>Por favor, ingrese un nombre sin caracteres especiales</translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation>Supera el límite de 255 letras, intente nuevamente.</translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation>Por favor, ingrese un nombre.</translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation>El grupo que desea eliminar está siendo utilizado por otro login, ¿confirma la eliminación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation>¿Está seguro de que desea eliminar este grupo?</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>¡Es necesario ingresar un texto para filtrar!</translation>
    </message>
    <message numerus="yes">
        <source>Tem certeza que deseja adicionar %n veículos?</source>
        <translation>
            <numerusform>¿Está seguro de que desea agregar %n vehículo?</numerusform>
            <numerusform>¿Está seguro de que desea agregar %n vehículos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tem certeza que deseja remover %n veículos?</source>
        <translation>
            <numerusform>¿Está seguro de que desea quitar %n vehículo?</numerusform>
            <numerusform>¿Está seguro de que desea quitar %n vehículos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Veículos disponíveis: %n</source>
        <translation>
            <numerusform>Vehículo disponible: %n</numerusform>
            <numerusform>Vehículos disponibles: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Veículos vinculado: %n</source>
        <translation>
            <numerusform>Vehículo vinculado: %n</numerusform>
            <numerusform>Vehículos vinculados: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Registro de justificaciones</translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation>Datos de la justificación</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation>El nombre de la justificación no puede estar vacío</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation>El nombre de la justificación ya está en uso</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Registro de justificaciones</translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation>Lista de justificaciones:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaKRV410</name>
    <message>
        <source>Recurso disponível para
classes Bramolix.</source>
        <translation>Recurso disponible para
clases Bramolix.</translation>
    </message>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - QZT</source>
        <translation>Registro de diseños de acciones a bordo - QZT</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation>Nuevo diseño</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el diseño de acción a bordo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar o layout &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea modificar el diseño &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>¡Debe seleccionar un diseño y un vehículo al que enviarlo!</translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation>¡El diseño debe contener al menos una acción a bordo!</translation>
    </message>
    <message>
        <source>Salve o layout antes de embarcá-lo.</source>
        <translation>Guarde el diseño antes de enviarlo al equipo.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation>Para enviar al equipo un diseño de acciones a bordo es necesario que haya un conductor a bordo.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veí­culo &quot;%2&quot;?</source>
        <translation>¿Está seguro de que desea enviar &quot;%1&quot; al equipo del vehículo &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo del que quitarlo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation>¿Está seguro de que desea quitar esta acción a bordo?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation>Lista de diseños AVL:</translation>
    </message>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation>Registro de diseño AVL</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>¿Está seguro de que desea eliminar este diseño?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>¡Debe seleccionar un diseño y un vehículo al que enviarlo!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo del que quitarlo!</translation>
    </message>
    <message>
        <source>Desembarcar layout AVL</source>
        <translation>Quitar diseño AVL del equipo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout &quot;%1&quot; no veí­culo %2?</source>
        <translation>¿Está seguro de que desea enviar el diseño &quot;%1&quot; al equipo del vehículo %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veí­culo %1?</source>
        <translation>¿Está seguro de que desea quitar el diseño del equipo del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutBase</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>En&amp;viar al equipo</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Quitar del equipo</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Salve o layout antes.</source>
        <translation>Guarde el diseño antes.</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacro</name>
    <message>
        <source>Inicio de viagem</source>
        <translation>Inicio de viaje</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fin de viaje</translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation>Pernocte</translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation>Reinicio de viaje</translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro VLQR:</source>
        <translation>Lista de diseños de macro VLQR:</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Macro VLQR</source>
        <translation>Registro de diseño de macro VLQR</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>¿Está seguro de que desea eliminar este diseño?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>¡Debe seleccionar un diseño y un vehículo al que enviarlo!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo del que quitarlo!</translation>
    </message>
    <message>
        <source>Macro com chaves: &quot;%1&quot;.</source>
        <translation>Macro con llaves: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Macro com nome repetido: &quot;%1&quot;.</source>
        <translation>Macro con nombre repetido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veí­culo %2?</source>
        <translation>¿Está seguro de que desea enviar &quot;%1&quot; al equipo del vehículo %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veí­culo  %1?</source>
        <translation>¿Está seguro de que desea quitar la macro del equipo del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroKb70</name>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>¿Está seguro de que desea eliminar este diseño?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar este layout?</source>
        <translation>¿Está seguro de que desea cancelar este diseño?</translation>
    </message>
    <message>
        <source>Salve o layout antes.</source>
        <translation>Guarde el diseño antes.</translation>
    </message>
    <message>
        <source>É preciso alterar o layout para embarcar neste veículo novamente!</source>
        <translation>¡Es necesario cambiar el diseño para enviarlo nuevamente al equipo de este vehículo!</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un diseño y un vehículo al que enviarlo!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation>Para enviar al equipo un diseño de macros es necesario que haya un conductor a bordo.</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo del que quitarlo!</translation>
    </message>
    <message>
        <source>SRV</source>
        <translation>SRV</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>MSG</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Bloquear</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation>Atajo inválido. Elija entre 0 y 255.</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Macro KB70</source>
        <translation>Macro KB70</translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation>¡No es posible cambiar una macro que se está usando como próxima macro!</translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation>Escriba el nombre de la función. (Hasta tres caracteres)</translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation>Elija una macro.</translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation>Nombre de función existente.</translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation>Atajo existente en este diseño.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation>¿Está seguro de que desea quitar la raíz seleccionada?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo %2?</source>
        <translation>¿Está seguro de que desea enviar &quot;%1&quot; al equipo del vehículo %2?</translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão %1?</source>
        <translation>¿Desea realmente eliminar la macro asociada al botón %1?</translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão %1</source>
        <translation>No fue posible limpiar la macro asociada al botón %1</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo %1</source>
        <translation>¿Está seguro de que desea quitar la macro del equipo del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>Acidente na via</source>
        <translation>Accidente en la vía</translation>
    </message>
    <message>
        <source>ACIDENTE NA VIA</source>
        <translation>ACCIDENTE EN LA VÍA</translation>
    </message>
    <message>
        <source>Acidente com veí­culos</source>
        <translation>Accidente con vehículos</translation>
    </message>
    <message>
        <source>ACIDENTE COM VEICULOS</source>
        <translation>ACCIDENTE CON VEHICULOS</translation>
    </message>
    <message>
        <source>Confirmar pedido de comunicação</source>
        <translation>Confirmar pedido de comunicación</translation>
    </message>
    <message>
        <source>CONFIRMAR PEDIDO DE COMUNICACAO</source>
        <translation>CONFIRMAR PEDIDO DE COMUNICACION</translation>
    </message>
    <message>
        <source>Aceitar mensagem</source>
        <translation>Aceptar mensaje</translation>
    </message>
    <message>
        <source>ACEITAR MENSAGEM</source>
        <translation>ACEPTAR MENSAJE</translation>
    </message>
    <message>
        <source>Rejeitar mensagem</source>
        <translation>Rechazar mensaje</translation>
    </message>
    <message>
        <source>REJEITAR MENSAGEM</source>
        <translation>RECHAZAR MENSAJE</translation>
    </message>
    <message>
        <source>INICIO DE VIAGEM</source>
        <translation>INICIO DE VIAJE</translation>
    </message>
    <message>
        <source>FIM DE VIAGEM</source>
        <translation>FIN DE VIAJE</translation>
    </message>
    <message>
        <source>REINICIO DE VIAGEM</source>
        <translation>REINICIO DE VIAJE</translation>
    </message>
    <message>
        <source>PERNOITE</source>
        <translation>PERNOCTE</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation>Lista de diseños de teclado:</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation>Registro de diseños de teclado</translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation>Mensajes:</translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation>Desperfecto:</translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation>Preconfigurada:</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>¿Está seguro de que desea eliminar este diseño?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un diseño y un vehículo al que enviarlo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout &quot;%1&quot; no veí­culo %2?</source>
        <translation>¿Está seguro de que desea enviar el diseño &quot;%1&quot; al equipo del vehículo %2?</translation>
    </message>
</context>
<context>
    <name>frmCadLogin</name>
    <message>
        <source>Cadastro de Logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation>Grupos de vehículos no permitidos:</translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation>Grupos de vehículos permitidos:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>¡Es necesario escribir un texto para filtrar!</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation>¡Debe seleccionarse un login!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este login?</source>
        <translation>¿Está seguro de que desea eliminar este login?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmCadLoginDetalhe</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Login inválido</source>
        <translation>Login inválido</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation>¡Contraseña inválida!</translation>
    </message>
</context>
<context>
    <name>frmCadMacroKb70</name>
    <message>
        <source>Cadastro de Macro KB70</source>
        <translation>Registro de macro KB70</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta macro?</source>
        <translation>¿Está seguro de que desea eliminar esta macro?</translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Tamaño de la foto</translation>
    </message>
    <message>
        <source>A foto não coube no cadastro nem com qualidade menor. Escolha uma foto menor e salve de novo.</source>
        <translation>La foto no cupo en el registro ni con menor calidad. Elija una foto más pequeña y guarde de nuevo.</translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation>Conductor no seleccionado</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation>¡Debe indicar el conductor a editar!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation>¡Debe indicar el conductor a duplicar!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe indicar el conductor!</translation>
    </message>
    <message>
        <source>Excluir motorista</source>
        <translation>Eliminar conductor</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este cadastro de motorista?</source>
        <translation>¿Está seguro de que desea eliminar este registro de conductor?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation>Mostrar contraseña del conductor</translation>
    </message>
    <message>
        <source>O motorista %1 possui a senha %2</source>
        <translation>El conductor %1 tiene la contraseña %2</translation>
    </message>
    <message>
        <source>Motorista Genérico</source>
        <translation>Conductor genérico</translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation>Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation>Lista de puntos de referencia:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Seleccionar todos</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Quitar del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation>¡Seleccione un punto para editar!</translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation>¡Seleccione solo un punto para editar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este(s) ponto(s)?</source>
        <translation>¿Está seguro de que desea eliminar este(s) punto(s)?</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>&amp;Mostrar en el mapa</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Arquivos KML (*.kml);;Todos os Arquivos (*)</source>
        <translation>Archivos KML (*.kml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation>Registro de rutas</translation>
    </message>
    <message>
        <source>Lista de rotas:</source>
        <translation>Lista de rutas:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>A&amp;gregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>&amp;Mostrar en el mapa</translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation>&amp;Quitar rutas del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>Cerra&amp;r</translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation>&amp;Importar y dibujar...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta rota?</source>
        <translation>¿Está seguro de que desea eliminar esta ruta?</translation>
    </message>
    <message>
        <source>Erro na importação</source>
        <translation>Error en la importación</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo: %1</source>
        <translation>Error al leer el archivo: %1</translation>
    </message>
    <message>
        <source>Arquivo %1 maior que o limite de %2 MB.</source>
        <translation>El archivo %1 supera el límite de %2 MB.</translation>
    </message>
    <message>
        <source>Arquivo KML inválido!</source>
        <translation>¡Archivo KML inválido!</translation>
    </message>
    <message>
        <source>Rota sem nenhuma coordenada.</source>
        <translation>Ruta sin ninguna coordenada.</translation>
    </message>
    <message>
        <source>Rota importada com sucesso!</source>
        <translation>¡Ruta importada con éxito!</translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation>Radio de las rutas</translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation>Radio &amp;de las rutas</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Rota %1 sem nenhuma coordenada.</source>
        <translation>Ruta %1 sin ninguna coordenada.</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>¡Información enviada al servidor!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;body { font-family: Arial, sans-serif; font-weight: normal; margin: 10px; }h1 { font-size: 18px; font-weight: bold; margin-bottom: 10px; }p { margin: 5px 0; }a { color: #0074C2; text-decoration: none; }a:hover { text-decoration: underline; }.nota { color: red; }.passo { line-height: 0.5; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%1&lt;/h1&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;1. %3 &lt;a href=&quot;https://www.google.com/mymaps&quot;&gt;https://www.google.com/mymaps&lt;/a&gt;&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;2. %4&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;3. %5&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;4. %6&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;5. %7&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;6. %8&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;7. %9&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;8. %10&lt;/p&gt;&lt;p&gt;9. %11&lt;/p&gt;&lt;p&gt;%12&lt;/p&gt;&lt;p class=&quot;nota&quot;&gt;%13&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;body { font-family: Arial, sans-serif; font-weight: normal; margin: 10px; }h1 { font-size: 18px; font-weight: bold; margin-bottom: 10px; }p { margin: 5px 0; }a { color: #0074C2; text-decoration: none; }a:hover { text-decoration: underline; }.nota { color: red; }.passo { line-height: 0.5; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%1&lt;/h1&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;1. %3 &lt;a href=&quot;https://www.google.com/mymaps&quot;&gt;https://www.google.com/mymaps&lt;/a&gt;&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;2. %4&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;3. %5&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;4. %6&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;5. %7&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;6. %8&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;7. %9&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;8. %10&lt;/p&gt;&lt;p&gt;9. %11&lt;/p&gt;&lt;p&gt;%12&lt;/p&gt;&lt;p class=&quot;nota&quot;&gt;%13&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Instruções para criar um arquivo KML no Google My Maps</source>
        <translation>Instrucciones para crear un archivo KML en Google My Maps</translation>
    </message>
    <message>
        <source>O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas abaixo para criar um arquivo KML:</source>
        <translation>Google My Maps es una herramienta poderosa para crear mapas personalizados. Siga los pasos a continuación para crear un archivo KML:</translation>
    </message>
    <message>
        <source>Acesse o Google My Maps em</source>
        <translation>Ingrese a Google My Maps en</translation>
    </message>
    <message>
        <source>Logue na sua conta Google, ou crie uma caso não tenha.</source>
        <translation>Inicie sesión en su cuenta de Google, o cree una si no tiene.</translation>
    </message>
    <message>
        <source>Clique em &apos;Criar um novo mapa&apos; ou selecione um mapa existente.</source>
        <translation>Haga clic en &apos;Crear un mapa nuevo&apos; o seleccione un mapa existente.</translation>
    </message>
    <message>
        <source>Adicione a(s) rota(s) desejada(s).</source>
        <translation>Agregue la(s) ruta(s) deseada(s).</translation>
    </message>
    <message>
        <source>No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e selecione &apos;Exportar para KML/KMZ&apos;.</source>
        <translation>En el navegador, haga clic en los tres puntos verticales en la esquina superior izquierda del mapa y seleccione &apos;Exportar a KML/KMZ&apos;.</translation>
    </message>
    <message>
        <source>Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a rota desejada.</source>
        <translation>Seleccione la opción mapa completo si desea exportar varias rutas, o seleccione solo la ruta deseada.</translation>
    </message>
    <message>
        <source>Selecione a opção &apos;Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.&apos;.</source>
        <translation>Seleccione la opción &apos;Exportar como KML en lugar de KMZ. No todos los íconos son compatibles.&apos;.</translation>
    </message>
    <message>
        <source>Clique em &apos;Download&apos;.</source>
        <translation>Haga clic en &apos;Descargar&apos;.</translation>
    </message>
    <message>
        <source>Salve o arquivo KML no seu computador.</source>
        <translation>Guarde el archivo KML en su computadora.</translation>
    </message>
    <message>
        <source>Seu arquivo KML agora está pronto para ser importado no VELTO.</source>
        <translation>Su archivo KML ya está listo para importarse en VELTO.</translation>
    </message>
    <message>
        <source>Caso possua mais de uma rota, utilizar a opção &apos;importar várias&apos;, se não, utilizar a opção &apos;importar e plotar&apos;.</source>
        <translation>Si tiene más de una ruta, use la opción &apos;importar varias&apos;; si no, use la opción &apos;importar y dibujar&apos;.</translation>
    </message>
    <message>
        <source>Criar arquivo KML</source>
        <translation>Crear archivo KML</translation>
    </message>
    <message>
        <source>%1 (%2 pontos)</source>
        <translation>%1 (%2 puntos)</translation>
    </message>
    <message>
        <source>Rotas não enviadas, por terem mais de %1 pontos:
%2</source>
        <translation>Rutas no enviadas, por tener más de %1 puntos:
%2</translation>
    </message>
    <message>
        <source>%1: %2 Raio: %3 metros</source>
        <translation>%1: %2 Radio: %3 metros</translation>
    </message>
    <message>
        <source>Importar &amp;várias...</source>
        <translation>Importar &amp;varias...</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>A rota tem %1 pontos, mais que os %2 que o servidor aceita: nada foi importado.</source>
        <translation>La ruta tiene %1 puntos, más que los %2 que acepta el servidor: no se importó nada.</translation>
    </message>
    <message>
        <source>O arquivo declara um tipo de documento (&lt;!DOCTYPE&gt;), que um arquivo KML não usa: nada foi importado.</source>
        <translation>El archivo declara un tipo de documento (&lt;!DOCTYPE&gt;), que un archivo KML no usa: no se importó nada.</translation>
    </message>
    <message>
        <source>Na linha %1 o arquivo passa de %2 elementos um dentro do outro: nada foi importado.</source>
        <translation>En la línea %1 el archivo supera los %2 elementos uno dentro del otro: no se importó nada.</translation>
    </message>
    <message>
        <source>Na linha %1 o arquivo tem um elemento de mais de %2 atributos: nada foi importado.</source>
        <translation>En la línea %1 el archivo tiene un elemento con más de %2 atributos: no se importó nada.</translation>
    </message>
    <message>
        <source>Falha ao converter a coordenada da linha %1: %2, %3</source>
        <translation>Error al convertir la coordenada de la línea %1: %2, %3</translation>
    </message>
    <message>
        <source>Coordenada fora do globo na linha %1: %2, %3 (a longitude vai de -180 a 180 e a latitude de -90 a 90).</source>
        <translation>Coordenada fuera del globo en la línea %1: %2, %3 (la longitud va de -180 a 180 y la latitud de -90 a 90).</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo KML na linha %1: %2</source>
        <translation>Error al leer el archivo KML en la línea %1: %2</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>Uma importação envia no máximo %1 rotas; ficaram de fora as rotas destas pastas:
%2</source>
        <translation>Una importación envía como máximo %1 rutas; quedaron afuera las rutas de estas carpetas:
%2</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>Cadastro de Rota Embarcável</source>
        <translation>Registro de rutas a bordo</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Abrir &amp;mapa</source>
        <translation>Abrir &amp;mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Embarcar/&amp;Desembarcar</source>
        <translation>Enviar/&amp;quitar</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Alerta audible</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Reporte de desvío de ruta</translation>
    </message>
    <message>
        <source>Por segurança, os parâmetros e o mapa da rota não poderão ser editados.
Se for necessário realizar modificações,
efetue um novo cadastro adicionando as configurações desejadas.</source>
        <translation>Por seguridad, los parámetros y el mapa de la ruta no podrán editarse.
Si es necesario realizar modificaciones,
efectúe un nuevo registro agregando las configuraciones deseadas.</translation>
    </message>
    <message>
        <source>Edição de Rota</source>
        <translation>Edición de ruta</translation>
    </message>
    <message>
        <source>&amp;Nome da rota:</source>
        <translation>&amp;Nombre de la ruta:</translation>
    </message>
    <message>
        <source>&amp;Tolerância (m):</source>
        <translation>&amp;Tolerancia (m):</translation>
    </message>
    <message>
        <source>Ação:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>MAPA</translation>
    </message>
    <message>
        <source>ROTA</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Reacao</source>
        <translation>Reacción</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Valor(rtedisponivel) Orig.</source>
        <translation>Valor(rtedisponivel) Orig.</translation>
    </message>
    <message>
        <source>clioid</source>
        <translation>clioid</translation>
    </message>
    <message>
        <source>geroid</source>
        <translation>geroid</translation>
    </message>
    <message>
        <source>Rota Embarcável</source>
        <translation>Ruta a bordo</translation>
    </message>
    <message>
        <source>Selecione uma Rota!</source>
        <translation>¡Seleccione una ruta!</translation>
    </message>
    <message>
        <source>Exclusão efetuada com sucesso!</source>
        <translation>¡Eliminación efectuada con éxito!</translation>
    </message>
    <message>
        <source>Comando para embarque de rota enviado com sucesso!</source>
        <translation>¡Comando para envío de ruta enviado con éxito!</translation>
    </message>
    <message>
        <source>Comando para desembarque de rota enviado com sucesso!!</source>
        <translation>¡¡Comando para retiro de ruta enviado con éxito!!</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a rota (%1) selecionada?</source>
        <translation>¿Desea realmente eliminar la ruta (%1) seleccionada?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Confirma os dados?</source>
        <translation>¿Confirma los datos?</translation>
    </message>
    <message>
        <source>Informe o nome da Rota!</source>
        <translation>¡Indique el nombre de la ruta!</translation>
    </message>
    <message>
        <source>Informe a Tolerância!</source>
        <translation>¡Indique la tolerancia!</translation>
    </message>
    <message>
        <source>Valores permitidos para Tolerância entre %1(mts) e %2(mts)!</source>
        <translation>¡La tolerancia debe estar entre %1 m y %2 m!</translation>
    </message>
    <message>
        <source>Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !</source>
        <translation>¡Seleccione una de las opciones (bloqueo/sirena/alerta audible/reporte de desvío de ruta)!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Nome %1 já utilizado!</source>
        <translation>¡Nombre %1 ya utilizado!</translation>
    </message>
    <message>
        <source>Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?</source>
        <translation>¡Inclusión efectuada con éxito! ¿Desea registrar el trayecto?</translation>
    </message>
    <message>
        <source>Fi&amp;ltro:</source>
        <translation>Filt&amp;ro:</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcadaMapa</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Rotas Embarcadas</source>
        <translation>Rutas a bordo</translation>
    </message>
    <message>
        <source>Erro ao associar Mapa! - %1</source>
        <translation>¡Error al asociar el mapa! - %1</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum trajeto foi associado!</source>
        <translation>¡Ningún trayecto fue asociado!</translation>
    </message>
    <message>
        <source>Erro(%1), ao associar o Mapa!</source>
        <translation>¡Error(%1), al asociar el mapa!</translation>
    </message>
    <message>
        <source>A resposta do serviço de roteirização passou de %1 KB e foi recusada.</source>
        <translation>La respuesta del servicio de ruteo superó los %1 KB y fue rechazada.</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroKb70</name>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(Sin descripción)</translation>
    </message>
    <message>
        <source>sequência de macro</source>
        <translation>secuencia de macro</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation>¡Secuencia de macro enviada con éxito!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation>Seleccione una secuencia de macro.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Sequência de macro?</source>
        <translation>¿Está seguro de que desea eliminar esta secuencia de macro?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation>¡Debe seleccionarse una secuencia!</translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation>¡Secuencia de macro enviada al equipo con éxito!</translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation>¡Secuencia de macro quitada del equipo con éxito!</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation>Texto CSV (*.csv)</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo selecionado!</source>
        <translation>¡No se pudo abrir el archivo seleccionado!</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!</source>
        <translation>¡Debe seleccionar un archivo y un vehículo para enviarle la secuencia de puntos!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation>¿Está seguro de que desea cargar los puntos de referencia del archivo?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation>¡Secuencia de puntos de referencia enviada al equipo con éxito!</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Enviar al equipo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veí­culo %1 NÃO será realizado o embarque, apenas o upload dos pontos. Para realizar o embarque deve ser utilizado o menu &quot;Layout de Pontos&quot; </source>
        <translation>¿Está seguro de que desea cargar estos puntos de referencia del archivo?
ATENCIÓN: Para el vehículo %1 NO se realizará el envío al equipo, solo la carga de los puntos. Para enviarlos al equipo debe usarse el menú &quot;Diseño de puntos&quot; </translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation>¡El archivo seleccionado excede el tamaño máximo de &quot;%1&quot; bytes!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  %1?</source>
        <translation>¿Está seguro de que desea enviar los puntos de referencia del archivo al equipo del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmCadTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tiempo de conducción - reglas</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>&amp;Nome</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Jornada</translation>
    </message>
    <message>
        <source>&amp;Descanso do dia anterior</source>
        <translation>&amp;Descanso del día anterior</translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation>&amp;Tiempo máximo de conducción diaria</translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation>&amp;Paradas para descanso</translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation>Número máximo de j&amp;ornadas en la semana</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation>Tiempo &amp;mínimo de descanso semanal</translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation>Tiempo para &amp;identificar cambio de jornada</translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation>Tiempo de parada para &amp;almuerzo</translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation>Horas trabajadas en la semana</translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation>Horas conducidas en la semana</translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation>No considerar la comida en jornadas cortas</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation>Límite de la jornada total para no considerar la comida</translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation>Habilitar cambio de turno</translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation>Límite de tiempo para considerar cambio de turno</translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation>Hora extra permitida (solo tablet)</translation>
    </message>
    <message>
        <source>Contabilizar tempo de espera na jornada</source>
        <translation>Contabilizar tiempo de espera en la jornada</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation>El campo Nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!</source>
        <translation>¡El límite de la jornada total para no considerar la comida debe ser mayor que 00:00!</translation>
    </message>
    <message>
        <source>Limite de Troca de Turno deve ser maior que 00:00!</source>
        <translation>¡El límite de cambio de turno debe ser mayor que 00:00!</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!</source>
        <translation>¡El límite de la jornada total para no considerar la comida debe ser menor que la jornada!</translation>
    </message>
    <message>
        <source>O máximo de Hora Extra Permitida(somente tablet) é de 12h!</source>
        <translation>¡Las horas extra permitidas (solo tablet) no pueden superar las 12 h!</translation>
    </message>
    <message>
        <source>A regra com nome %1 já existe!</source>
        <translation>¡La regla con nombre %1 ya existe!</translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade contín&amp;ua</source>
        <translation>Tiempo máximo de conducción contin&amp;ua</translation>
    </message>
</context>
<context>
    <name>frmCadTecladoPWX7</name>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation>Lista de diseños de teclado</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Teclado PWX7</source>
        <translation>Registro de diseño de teclado PWX7</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Enviar al equipo</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Quitar del equipo</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>*Novo</source>
        <translation>*Nuevo</translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:
</source>
        <translation>El diseño está a bordo en los siguientes vehículos:
</translation>
    </message>
    <message>
        <source>Layout PWX7</source>
        <translation>Diseño PWX7</translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>¡No es posible guardar un diseño vacío!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>¿Está seguro de que desea eliminar este diseño?</translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation>¡Debe seleccionar un diseño y un vehículo al que enviarlo!</translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo del que quitarlo!</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>
A alteração será válida apenas para novos embarques
</source>
        <translation>
El cambio solo valdrá para los próximos envíos al equipo
</translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation>¿Está seguro de que desea guardar el diseño?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout &quot;%1&quot; no veiculo %2?</source>
        <translation>¿Está seguro de que desea enviar el diseño &quot;%1&quot; al equipo del vehículo %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo  %1?</source>
        <translation>¿Está seguro de que desea quitar la macro del equipo del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmCadTipoMacroKb70</name>
    <message>
        <source>Inicio de Viagem</source>
        <translation>Inicio de viaje</translation>
    </message>
    <message>
        <source>Reinicio de Viagem</source>
        <translation>Reinicio de viaje</translation>
    </message>
    <message>
        <source>Descanso</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Refeição</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Espera</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Repouso</source>
        <translation>Reposo</translation>
    </message>
    <message>
        <source>Motorista Reserva</source>
        <translation>Conductor de reserva</translation>
    </message>
    <message>
        <source>Fim de Viagem</source>
        <translation>Fin de viaje</translation>
    </message>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Tiempo de conducción - Configuración de macros</translation>
    </message>
    <message>
        <source>Lista de macros KB70:</source>
        <translation>Lista de macros KB70:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation>¡Tipo guardado con éxito!</translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>Cancelar Comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation>&amp;Cancelar comando</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation>Fecha de envío</translation>
    </message>
    <message>
        <source>Cancelar Comando - %1</source>
        <translation>Cancelar comando - %1</translation>
    </message>
</context>
<context>
    <name>frmChatLogin</name>
    <message>
        <source>Chat-Online</source>
        <translation>Chat en línea</translation>
    </message>
    <message>
        <source>Não foi possível abrir o chat no navegador.</source>
        <translation>No se pudo abrir el chat en el navegador.</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>15 minutos</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>6 horas</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>12 horas</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 horas</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>Ruta Plena</source>
        <translation>Ruta Plena</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Porta inválida!</source>
        <translation>¡Puerto inválido!</translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation>¡Debe indicarse el número de puerto estándar para Google Earth!</translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation>¡El puerto estándar para Google Earth no puede ser el mismo puerto de conexión del sistema!</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation>El tiempo de actualización de Google Earth debe ser de al menos 1 min</translation>
    </message>
    <message>
        <source>Host do proxy é obrigatório!</source>
        <translation>¡El host del proxy es obligatorio!</translation>
    </message>
    <message>
        <source>Porta do proxy inválida!</source>
        <translation>¡Puerto del proxy inválido!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation>No se seleccionó ningún huso horario.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Wav (*.wav)</source>
        <translation>Wav (*.wav)</translation>
    </message>
    <message>
        <source>&amp;Notificações Korvan</source>
        <translation>&amp;Notificaciones Korvan</translation>
    </message>
    <message>
        <source>Korvan Velto - </source>
        <translation>Korvan Velto - </translation>
    </message>
    <message>
        <source>&amp;Notificações Vondreli</source>
        <translation>&amp;Notificaciones Vondreli</translation>
    </message>
    <message>
        <source>Ruta Plena - </source>
        <translation>Ruta Plena - </translation>
    </message>
    <message>
        <source>&amp;Notificações Pelmora</source>
        <translation>&amp;Notificaciones Pelmora</translation>
    </message>
    <message>
        <source>Pelmora by Korvan Velto - </source>
        <translation>Pelmora by Korvan Velto - </translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>logoid</source>
        <translation>logoid</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>peroid</source>
        <translation>peroid</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? 
Todos os possíveis logins vinculados serão removidos deste Perfil.</source>
        <translation>¿Está seguro de que desea eliminar este perfil? 
Todos los logins vinculados serán quitados de este perfil.</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation>Es necesario completar los campos obligatorios.</translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation>IP inválida.</translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation>Ya existe un perfil con el mismo nombre.</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoAreasQzt</name>
    <message>
        <source>GrupoAreasQzt01</source>
        <translation>Grupo de áreas QZT 01</translation>
    </message>
    <message>
        <source>GrupoAreasQzt02</source>
        <translation>Grupo de áreas QZT 02</translation>
    </message>
    <message>
        <source>GrupoAreasQzt03</source>
        <translation>Grupo de áreas QZT 03</translation>
    </message>
    <message>
        <source>GrupoAreasQzt04</source>
        <translation>Grupo de áreas QZT 04</translation>
    </message>
    <message>
        <source>GrupoAreasQzt05</source>
        <translation>Grupo de áreas QZT 05</translation>
    </message>
    <message>
        <source>GrupoAreasQzt06</source>
        <translation>Grupo de áreas QZT 06</translation>
    </message>
    <message>
        <source>GrupoAreasQzt07</source>
        <translation>Grupo de áreas QZT 07</translation>
    </message>
    <message>
        <source>GrupoAreasQzt08</source>
        <translation>Grupo de áreas QZT 08</translation>
    </message>
    <message>
        <source>GrupoAreasQzt09</source>
        <translation>Grupo de áreas QZT 09</translation>
    </message>
    <message>
        <source>GrupoAreasQzt10</source>
        <translation>Grupo de áreas QZT 10</translation>
    </message>
    <message>
        <source>GrupoAreasQzt11</source>
        <translation>Grupo de áreas QZT 11</translation>
    </message>
    <message>
        <source>GrupoAreasQzt12</source>
        <translation>Grupo de áreas QZT 12</translation>
    </message>
    <message>
        <source>GrupoAreasQzt13</source>
        <translation>Grupo de áreas QZT 13</translation>
    </message>
    <message>
        <source>GrupoAreasQzt14</source>
        <translation>Grupo de áreas QZT 14</translation>
    </message>
    <message>
        <source>GrupoAreasQzt15</source>
        <translation>Grupo de áreas QZT 15</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation>ÁREA DE RIESGO</translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation>CENTRO DE CONTROL Y DISTRIBUCIÓN (CCD)</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation>¡Error al recibir los nombres de los grupos de áreas!</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoPonto</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PUNTO DE PARADA EN EL CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PUNTO DE CONTROL</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error al recibir los nombres de los grupos!</translation>
    </message>
</context>
<context>
    <name>frmConfigurarIconeVeiculo</name>
    <message>
        <source>Amarelo</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Violeta</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation>¡Es necesario seleccionar un ícono!</translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation>¡Es necesario seleccionar uno o más vehículos!</translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation>¡Ícono(s) cambiado(s) con éxito!</translation>
    </message>
</context>
<context>
    <name>frmEditarGrupoRotograma</name>
    <message>
        <source>Adicionar ao Grupo</source>
        <translation>Agregar al grupo</translation>
    </message>
    <message>
        <source>Lista de Pontos</source>
        <translation>Lista de puntos</translation>
    </message>
    <message>
        <source>Lista de Áreas</source>
        <translation>Lista de áreas</translation>
    </message>
    <message>
        <source>Mostrar de:</source>
        <translation>Mostrar de:</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Búsqueda:</translation>
    </message>
    <message>
        <source>Disponíveis</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nombre del área</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Qtd. Vértices</source>
        <translation>Cant. vértices</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Selecionados</source>
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Adicionar Áreas - Grupo %1</source>
        <translation>Agregar áreas - Grupo %1</translation>
    </message>
    <message>
        <source>Adicionar Pontos - Grupo %1</source>
        <translation>Agregar puntos - Grupo %1</translation>
    </message>
    <message>
        <source>Áreas disponíveis</source>
        <translation>Áreas disponibles</translation>
    </message>
    <message>
        <source>Pontos disponíveis</source>
        <translation>Puntos disponibles</translation>
    </message>
    <message>
        <source>Áreas selecionadas</source>
        <translation>Áreas seleccionadas</translation>
    </message>
    <message>
        <source>Pontos selecionados</source>
        <translation>Puntos seleccionados</translation>
    </message>
    <message>
        <source>Mostrar Áreas de:</source>
        <translation>Mostrar áreas de:</translation>
    </message>
    <message>
        <source>Mostrar Pontos de:</source>
        <translation>Mostrar puntos de:</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Nombre del punto</translation>
    </message>
    <message>
        <source>Selecione o Grupo</source>
        <translation>Seleccione el grupo</translation>
    </message>
    <message>
        <source>Quantidade Inválida</source>
        <translation>Cantidad inválida</translation>
    </message>
    <message>
        <source>Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.</source>
        <translation>La cantidad de puntos/áreas supera el máximo permitido en el diseño.</translation>
    </message>
    <message numerus="yes">
        <source>Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %n vértices do seu Layout.</source>
        <translation>
            <numerusform>La cantidad de vértices supera el máximo permitido. Reduzca %n vértice de su diseño.</numerusform>
            <numerusform>La cantidad de vértices supera el máximo permitido. Reduzca %n vértices de su diseño.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEditarRotinaTD</name>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation>Programación mensual de tiempo de conducción - %1</translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation>Nueva programación</translation>
    </message>
    <message>
        <source>Relatórios Agendados</source>
        <translation>Informes programados</translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation>Informe de jornada</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation>Nombre de la programación:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (Telemetria):</source>
        <translation>Grupo de conductores (telemetría):</translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation>Informes – tiempo de conducción (horas trabajadas)</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Gerar Arquivo por Motorista</source>
        <translation>Generar un archivo por conductor</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Analítico</translation>
    </message>
    <message>
        <source>Consolidado</source>
        <translation>Consolidado</translation>
    </message>
    <message>
        <source>Analítico por Evento</source>
        <translation>Analítico por evento</translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation>Detallado semanal</translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation>Procesamiento del informe</translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation>Día de procesamiento:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data de processamento&lt;br/&gt;do próximo Relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fecha de procesamiento&lt;br/&gt;del próximo informe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation>Período de procesamiento del informe</translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation>Día inicial del período:</translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation>Día final del período:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio del período del&lt;br/&gt;próximo informe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fim do período do&lt;BR&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fin del período del&lt;BR&gt;próximo informe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation>Generar con ajustes</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrización</translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation>Tabla de feriados:</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation>Jornada laboral semanal:</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total de horas</translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation>Informe analítico</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Columnas opcionales del informe</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora nocturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabajadas en la semana</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Descanso del día anterior</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturna</source>
        <translation>Feriados y DSR nocturno</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora nocturna reducida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas conducidas en la semana</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Cambio de turno</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Extra diurna</translation>
    </message>
    <message>
        <source>Refeição não apontada</source>
        <translation>Comida no registrada</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso semanal</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Descanso total</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Extra nocturna</translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation>* Las columnas de arriba se mostrarán en el informe si se seleccionan. Todas las demás columnas que no figuran en estas opciones se mostrarán siempre.</translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation>Informe consolidado</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Información opcional</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Firma obligatoria</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>CPF del conductor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de Jornada e para os relatórios Analítico e Analítico por Evento.</source>
        <translation>Con esta opción marcada, los informes de jornada, analítico y analítico por evento tendrán un campo de firma para los conductores.</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los conductores</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>No considerar feriados</translation>
    </message>
    <message>
        <source>Selecione um cliente válido.</source>
        <translation>Seleccione un cliente válido.</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nombre de la programación</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation>Debe completar el nombre de la programación.</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation>El nombre de la programación solo puede contener letras, números, espacios o _.</translation>
    </message>
    <message>
        <source>Selecione um Cliente.</source>
        <translation>Seleccione un cliente.</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation>Grupo de conductores (telemetría)</translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation>Seleccione un grupo de conductores.</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation>Seleccione al menos un tipo de informe.</translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation>Día inicial del período</translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Perí­odo.</source>
        <translation>Seleccione el día inicial del período.</translation>
    </message>
    <message>
        <source>Dia Final do Perí­odo</source>
        <translation>Día final del período</translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Perí­odo.</source>
        <translation>Seleccione el día final del período.</translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation>Seleccione el día de procesamiento del informe.</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada laboral semanal</translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation>La jornada laboral semanal debe tener un solo día marcado como DSR.</translation>
    </message>
    <message>
        <source>Analítico CSV</source>
        <translation>Analítico CSV</translation>
    </message>
    <message>
        <source>Analítico PDF</source>
        <translation>PDF analítico</translation>
    </message>
    <message>
        <source>Consolidado CSV</source>
        <translation>Consolidado CSV</translation>
    </message>
    <message>
        <source>Consolidado PDF</source>
        <translation>PDF consolidado</translation>
    </message>
    <message>
        <source>Relatório por evento CSV</source>
        <translation>Informe por evento CSV</translation>
    </message>
    <message>
        <source>Relatório por evento PDF</source>
        <translation>Informe por evento en PDF</translation>
    </message>
    <message>
        <source>Detalhado CSV</source>
        <translation>Detallado CSV</translation>
    </message>
    <message>
        <source>Detalhado PDF</source>
        <translation>PDF detallado</translation>
    </message>
    <message>
        <source>Analítico de jornada CSV</source>
        <translation>Analítico de jornada CSV</translation>
    </message>
    <message>
        <source>Analítico de jornada PDF</source>
        <translation>Analítico de jornada PDF</translation>
    </message>
    <message>
        <source>Consolidado de jornada CSV</source>
        <translation>Consolidado de jornada CSV</translation>
    </message>
    <message>
        <source>Consolidado de jornada PDF</source>
        <translation>Consolidado de jornada PDF</translation>
    </message>
    <message>
        <source>Nome do Agendamento duplicado</source>
        <translation>Nombre de programación duplicado</translation>
    </message>
    <message>
        <source>O Nome do Agendamento já existe!</source>
        <translation>¡El nombre de la programación ya existe!</translation>
    </message>
    <message>
        <source>Relatório duplicado</source>
        <translation>Informe duplicado</translation>
    </message>
    <message>
        <source>Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento %2 para o relatório %3.
Favor alterar os parametros do agendamento %4 para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a geração dos dados no agendamento %5.</source>
        <translation>Los parámetros de la programación %1 son iguales a los de la programación %2 para el informe %3.
Cambie los parámetros de la programación %4 para evitar información duplicada; si no hace falta cambiarlos, espere la generación de los datos en la programación %5.</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Fletero</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercerizado</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Tipo de licencia</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Fecha de ingreso</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de conductor</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Selecione um motorista para adicionar!</source>
        <translation>¡Seleccione un conductor para agregar!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para embarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo al que enviarlo!</translation>
    </message>
    <message>
        <source>Selecione um veí­culo para desembarcar!</source>
        <translation>¡Seleccione un vehículo del que quitarlo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no veí­culo placa %1?</source>
        <translation>¿Está seguro de que desea enviar el/los conductor(es) al equipo del vehículo patente %1?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar os motoristas do veí­culo placa %1?</source>
        <translation>¿Está seguro de que desea quitar los conductores del equipo del vehículo patente %1?</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Envío de conductores al equipo</translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation>Enviar al equipo (agregando)</translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation>Enviar al equipo (reemplazando)</translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation>Quitar del equipo (conductor sel.)</translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation>Quitar del equipo (todos)</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para embarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo al que enviarlo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea enviar el/los conductor(es) a los equipos del/de los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Embarque já enviado.
Acompanhe a execução através do relatório de comandos!</source>
        <translation>Envío ya realizado.
¡Siga la ejecución en el informe de comandos!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para desembarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo del que quitarlo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea quitar el/los conductor(es) de los equipos del/de los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veí­culo para desembarcar!</source>
        <translation>¡Seleccione al menos un vehículo del que quitarlo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea quitar todos los conductores de los equipos del/de los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>idMotorista</source>
        <translation>idConductor</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Tipo de licencia</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Fecha de ingreso</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de conductor</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>idCliente</source>
        <translation>idCliente</translation>
    </message>
    <message>
        <source>idVeiculo</source>
        <translation>idVehiculo</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation>Filtro de patente</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Filtros de Motoristas</source>
        <translation>Filtros de conductores</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de licencia:</translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation> Sucursal:</translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation>Tipo de conductor:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 meses</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 meses</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 meses</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 meses</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 meses</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 años</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 años</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 años</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>más de 5 años</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Fletero</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercerizado</translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Tempo de Contratação:</source>
        <translation>Antigüedad:</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueRota</name>
    <message>
        <source>Embarque/Desembarque de Rota</source>
        <translation>Envío/retiro de ruta</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tolerância(mts) : </source>
        <translation>Tolerancia(mts) : </translation>
    </message>
    <message>
        <source>Reação:</source>
        <translation>Reacción:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Alerta audible</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Reporte de desvío de ruta</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>&amp;Placa:</source>
        <translation>&amp;Patente:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Flota:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>O embarque da rota é compatível somente com equipamentos PNQ6172 e HZL745</source>
        <translation>El envío de la ruta al equipo es compatible solamente con equipos PNQ6172 y HZL745</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>En&amp;viar al equipo</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Quitar del equipo</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enviando...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Enviar al equipo</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Quitar del equipo</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioKB70</name>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>O campo decimal é obrigatório, por favor preencha-o.</source>
        <translation>El campo decimal es obligatorio, por favor complételo.</translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation>El campo numérico es obligatorio, por favor complételo.</translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation>El campo de texto es obligatorio, por favor complételo.</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation>El campo de selección es obligatorio, por favor, elija uno de ellos.</translation>
    </message>
    <message>
        <source>Enviar formulário KB70 - %1</source>
        <translation>Enviar formulario KB70 - %1</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioVLQR</name>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</source>
        <translation>Para solicitar que el conductor complete el campo, la casilla debe estar marcada.</translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation>En blanco  </translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de fichadas</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>Fecha de fin:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Não foi possível carregar os motoristas ativos e os tipos de tempo de direção. Feche e abra a janela novamente.</source>
        <translation>No fue posible cargar los conductores activos y los tipos de tiempo de conducción. Cierre y vuelva a abrir la ventana.</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>El campo es obligatorio</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe indicar el conductor!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Campo inválido</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>¡La fecha inicial es posterior a la final!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>¡El intervalo debe tener como máximo 31 días!</translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Fecha inicial:</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final:</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe indicar el conductor!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Campo inválido</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>¡La fecha inicial es posterior a la final!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>¡El intervalo debe tener como máximo 31 días!</translation>
    </message>
</context>
<context>
    <name>frmImpAreaInconsistencias</name>
    <message>
        <source>Linha do arquivo</source>
        <translation>Línea del archivo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nombre del área</translation>
    </message>
    <message>
        <source>Inconsistência</source>
        <translation>Inconsistencia</translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de áreas</translation>
    </message>
    <message>
        <source>Verifique as inconsistências encontradas e faça as correções necessárias antes de continuar.</source>
        <translation>Verifique las inconsistencias encontradas y haga las correcciones necesarias antes de continuar.</translation>
    </message>
    <message>
        <source>Inconsistências no Nome</source>
        <translation>Inconsistencias en el nombre</translation>
    </message>
    <message>
        <source>Inconsistências no Layout</source>
        <translation>Inconsistencias en el formato</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.</source>
        <translation>El nombre del área supera el límite de 255 caracteres. Por favor corrija.</translation>
    </message>
    <message>
        <source>Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].</source>
        <translation>Nombre fuera del patrón [a-z][A-Z][0-9][!?*.()-_ ].</translation>
    </message>
    <message>
        <source>Área QZT deve conter duas latitude/longitude. Favor corrigir.</source>
        <translation>El área QZT debe contener dos latitud/longitud. Por favor corrija.</translation>
    </message>
    <message>
        <source>Área com o raio fora do range [1m a 65km]. Favor corrigir.</source>
        <translation>Área con el radio fuera del rango [1m a 65km]. Por favor corrija.</translation>
    </message>
    <message>
        <source>Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.</source>
        <translation>El área poligonal debe contener al menos 3 referencias de latitud/longitud. Por favor corrija.</translation>
    </message>
    <message>
        <source>Erro na descrição ou nome da área. Favor corrigir.</source>
        <translation>Error en la descripción o nombre del área. Por favor corrija.</translation>
    </message>
    <message>
        <source>Área fora do padrão. Favor corrigir.</source>
        <translation>Área fuera del patrón. Por favor corrija.</translation>
    </message>
    <message>
        <source>Texto(s) sem aspas. Favor corrigir.</source>
        <translation>Texto(s) sin comillas. Por favor corrija.</translation>
    </message>
    <message>
        <source>Texto(s) com aspas no conteúdo. Favor corrigir.</source>
        <translation>Texto(s) con comillas en el contenido. Por favor corrija.</translation>
    </message>
    <message>
        <source>Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.</source>
        <translation>Decimales de las coordenadas de las áreas sin separación de punto. Por favor corrija.</translation>
    </message>
    <message>
        <source>Latitude/Longitude idênticas. Favor corrigir.</source>
        <translation>Latitud/Longitud idénticas. Por favor corrija.</translation>
    </message>
    <message>
        <source>Latitude de área fora do range de -85 a +85. Favor corrigir.</source>
        <translation>Latitud del área fuera del rango de -85 a +85. Por favor corrija.</translation>
    </message>
    <message>
        <source>Longitude da área fora do range de -180  a +180. Favor corrigir.</source>
        <translation>Longitud del área fuera del rango de -180  a +180. Por favor corrija.</translation>
    </message>
    <message>
        <source>Nome já existente</source>
        <translation>Nombre ya existente</translation>
    </message>
</context>
<context>
    <name>frmImpAreaModelo</name>
    <message>
        <source>Importar Áreas</source>
        <translation>Importar áreas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Faça o download do &lt;a href=&quot;on_myLabel_linkActivated&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#007af4;&quot;&gt;modelo de arquivo de áreas&lt;/span&gt;&lt;/a&gt; para importação.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Descargue el &lt;a href=&quot;on_myLabel_linkActivated&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#007af4;&quot;&gt;modelo de archivo de áreas&lt;/span&gt;&lt;/a&gt; para importación.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Importar Área</source>
        <translation>&amp;Importar área</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Texto TXT (*.txt)</source>
        <translation>Texto TXT (*.txt)</translation>
    </message>
    <message>
        <source>Arquivo não selecionado!</source>
        <translation>¡Archivo no seleccionado!</translation>
    </message>
    <message>
        <source>Salvar o Modelo de Importação no arquivo</source>
        <translation>Guardar el modelo de importación en el archivo</translation>
    </message>
    <message>
        <source>txt (*.txt)</source>
        <translation>txt (*.txt)</translation>
    </message>
    <message>
        <source>Não foi possível salvar o modelo em %1.</source>
        <translation>No fue posible guardar el modelo en %1.</translation>
    </message>
    <message>
        <source>Arquivo salvo</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Arquivo salvo em %1.</source>
        <translation>Archivo guardado en %1.</translation>
    </message>
</context>
<context>
    <name>frmItensAnaliseRotograma</name>
    <message>
        <source>Reproduzir</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Itens de Análise Grupo %1</source>
        <translation>Ítems de análisis grupo %1</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Tramo seco</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Tramo con lluvia</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Cambiar límite después de</translation>
    </message>
    <message>
        <source>(segundos dentro do grupo)</source>
        <translation>(segundos dentro del grupo)</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Audio de tramo</translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation>Vista previa de la reproducción</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>Al entrar</translation>
    </message>
    <message>
        <source>Restaurar configuração padrão</source>
        <translation>Restaurar configuración predeterminada</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Al salir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Frase</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>A vocalização de frase personalizada não está disponível para vocalização prévia, porém a frase será vocalizada normalmente no tablet.</source>
        <translation>La vocalización de frase personalizada no está disponible para vista previa, pero la frase será vocalizada normalmente en la tableta.</translation>
    </message>
</context>
<context>
    <name>frmItensAnaliseRotogramaVelocidadeArea</name>
    <message>
        <source>Velocidades da área</source>
        <translation>Velocidades del área</translation>
    </message>
    <message>
        <source>No seco</source>
        <translation>En seco</translation>
    </message>
    <message>
        <source>Com chuva</source>
        <translation>Con lluvia</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>Al entrar</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Al salir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 seg</source>
        <translation>%1 seg</translation>
    </message>
    <message>
        <source>Nenhuma seta cadastrada</source>
        <translation>Ninguna flecha registrada</translation>
    </message>
    <message>
        <source>Seta</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Ângulo</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Espera</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Descrição do audio</source>
        <translation>Descripción del audio</translation>
    </message>
    <message>
        <source>Frase</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>A vocalização de frase personalizada não está disponível para vocalização prévia, porém a frase será vocalizada normalmente no tablet.</source>
        <translation>La vocalización de frase personalizada no está disponible para vista previa, pero la frase será vocalizada normalmente en la tableta.</translation>
    </message>
    <message>
        <source>Nenhum áudio</source>
        <translation>Ningún audio</translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasQzt</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos uma área QZT antes de salvar!</source>
        <translation>¡Por favor, seleccione al menos un área QZT antes de guardar!</translation>
    </message>
    <message>
        <source>Lista de áreas QZT</source>
        <translation>Lista de áreas QZT</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos &quot;ÁREA DE RISCO&quot; e &quot;CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)&quot;</source>
        <translation>

Obs. En este vehículo se enviarán al equipo solo los grupos &quot;ÁREA DE RIESGO&quot; y &quot;CENTRO DE CONTROL Y DISTRIBUCIÓN (CCD)&quot;</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas QZT!</source>
        <translation>¡Error al recibir los nombres de los grupos de áreas QZT!</translation>
    </message>
    <message>
        <source>A área qzt %1 já foi encontrada na lista %2!
 Você deseja manter a área qzt no grupo ou mover para um novo grupo?</source>
        <translation>¡El área QZT %1 ya está en la lista %2!
 ¿Desea mantener el área QZT en el grupo o moverla a un grupo nuevo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas QZT &quot;%1&quot;no veí­culo %2?</source>
        <translation>¿Está seguro de que desea enviar el diseño de grupos de áreas QZT &quot;%1&quot; al equipo del vehículo %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas QZT do veí­culo %1?</source>
        <translation>¿Está seguro de que desea quitar el diseño de grupos de áreas QZT del equipo del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualPWX7</name>
    <message>
        <source>Layout Atual PWX7 </source>
        <translation>Diseño actual PWX7 </translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation>Diseño: </translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Texto da Macro</source>
        <translation>Texto de la macro</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Macro %1</translation>
    </message>
</context>
<context>
    <name>frmLayoutEmbarcado</name>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falla en el envío o retiro. Por favor, realice la operación nuevamente.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Ejecutado el %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendiente desde %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No hay datos disponibles sobre el estado del último envío al equipo</translation>
    </message>
    <message>
        <source>Item não selecionado</source>
        <translation>Ítem no seleccionado</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>¡Es necesario seleccionar un ítem de la lista!</translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error al recibir los nombres de los grupos!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation>¡Por favor, seleccione al menos un punto antes de guardar!</translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation>Lista de puntos</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos &quot;%1&quot; no veí­culo %2?</source>
        <translation>¿Está seguro de que desea enviar el diseño de grupos de puntos &quot;%1&quot; al equipo del vehículo %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veículo serão embarcados apenas os grupos &quot;PONTO PARADA NO CLIENTE&quot; e &quot;PONTO DE CHECAGEM&quot; 
Não serão embarcados os demais pontos.</source>
        <translation>

Obs. En este vehículo se enviarán al equipo solo los grupos &quot;PUNTO DE PARADA EN EL CLIENTE&quot; y &quot;PUNTO DE CONTROL&quot; 
No se enviarán los demás puntos.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?</source>
        <translation>¿Está seguro de que desea quitar el diseño de grupos de puntos del equipo del vehículo %1?</translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation>¡El punto %1 ya se encontró en la lista %2!
¿Desea mantener el punto en el grupo o moverlo al nuevo grupo?</translation>
    </message>
</context>
<context>
    <name>frmListaAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Ausencia</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Seleccione una ausencia</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Editar ausencia</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Eliminar ausencia</translation>
    </message>
    <message>
        <source>%1 de %2 até %3</source>
        <comment>driver, start, end</comment>
        <translation>%1, del %2 al %3</translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation>Buscar dirección</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation>&amp;Ver en el mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Erro na consulta</source>
        <translation>Error en la consulta</translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation>¡Los campos Provincia y Ciudad son obligatorios!</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation>Log de asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>Log de associação de veículos</source>
        <translation>Log de asociación de vehículos</translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log de configuración de restricción de condiciones y acciones de alerta y de acciones a bordo</translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada QZT</source>
        <translation>Log de errores al enviar acciones a bordo QZT</translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Log de tiempo de expiración de comandos GPRS y satelitales</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation>¡La fecha inicial deberá ser anterior a la fecha final!</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Co&amp;nfigurar</source>
        <translation>Co&amp;nfigurar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</source>
        <translation>Ingrese su login y contraseña. Si hace falta, use el configurador para ajustar las propiedades de conexión.</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>Contra&amp;seña:</translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation>No cargar incidentes</translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation>Modo configuración</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>frmMacro</name>
    <message>
        <source>Cadastro de Macro VLQR</source>
        <translation>Registro de macro VLQR</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Caracteres: %1</translation>
    </message>
</context>
<context>
    <name>frmMacroKb70</name>
    <message>
        <source>Cadastro de Macro KB70</source>
        <translation>Registro de macro KB70</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation>¿Está seguro de que desea transformar esta macro en una macro de logout?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>A macro não pode ficar sem tí­tulo!</source>
        <translation>¡La macro no puede quedar sin título!</translation>
    </message>
    <message>
        <source>Campo decimal deve ter ví­rgula.</source>
        <translation>El campo decimal debe tener coma.</translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation>Campo decimal inválido.</translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da ví­rgula, e 7 depois.</source>
        <translation>Campo decimal inválido, admite como máximo 31 caracteres antes de la coma y 7 después.</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:%1.
Agora a macro está com %2 linhas</source>
        <translation>El número máximo de líneas es %1.
Ahora la macro tiene %2 líneas</translation>
    </message>
    <message>
        <source>Limite de %1 campos excedido!</source>
        <translation>¡Límite de %1 campos excedido!</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Caracteres: %1</translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha %1.</source>
        <translation>Campo de verificación mal formado en la línea %1.</translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha %1.</source>
        <translation>Campo de selección mal formado en la línea %1.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Chat-Online</source>
        <translation>Chat en línea</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>¿Está seguro de que desea salir del sistema?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>idioma y huso horario</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>huso horario</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>Para aplicar la configuración de %0 es necesario reiniciar el sistema.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Detectamos que su usuario ya tiene una configuración de %0; para aplicarla será necesario reiniciar el sistema.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>¿Desea reiniciar ahora?</translation>
    </message>
    <message>
        <source>Mensagens do sistema</source>
        <translation>Mensajes del sistema</translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation>Mostrar columnas</translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation>Resumen de alertas</translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation>Resumen de mensajes</translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation>Resumen de macros</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Sobre o Pelmora by Korvan Velto</source>
        <translation>Acerca de Pelmora by Korvan Velto</translation>
    </message>
    <message>
        <source>Sobre o VELTO</source>
        <translation>Acerca de VELTO</translation>
    </message>
    <message>
        <source>Pelmora by Korvan Velto</source>
        <translation>Pelmora by Korvan Velto</translation>
    </message>
    <message>
        <source>KORVAN Velto</source>
        <translation>KORVAN Velto</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;

&lt;p&gt;Email para contato: &lt;a href=&quot;mailto:%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;

&lt;p&gt;Versão: &lt;b&gt;%3&lt;/b&gt;&lt;/p&gt;

&lt;p&gt;Obtenha a versão atualizada em &lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;

&lt;p&gt;Correo electrónico de contacto: &lt;a href=&quot;mailto:%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;

&lt;p&gt;Versión: &lt;b&gt;%3&lt;/b&gt;&lt;/p&gt;

&lt;p&gt;Obtenga la versión actualizada en &lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Puede descargar el manual del usuario en la siguiente dirección:&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Manual do usuário do VELTO</source>
        <translation>Manual del usuario de VELTO</translation>
    </message>
    <message>
        <source>&amp;Alertas</source>
        <translation>A&amp;lertas</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation>&amp;Acción a bordo</translation>
    </message>
    <message>
        <source>&amp;Grupo de áreas QZT embarcadas</source>
        <translation>&amp;Grupo de áreas QZT a bordo</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de Pontos</source>
        <translation>Con&amp;figuración de grupo de puntos</translation>
    </message>
    <message>
        <source>&amp;Grupo de comandos</source>
        <translation>Grup&amp;o de comandos</translation>
    </message>
    <message>
        <source>&amp;Embarque de Motoristas</source>
        <translation>&amp;Envío de conductores al equipo</translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation>Cond&amp;uctor</translation>
    </message>
    <message>
        <source>&amp;Sequência de macro KB70/TraKON</source>
        <translation>&amp;Secuencia de macros KB70/TraKON</translation>
    </message>
    <message>
        <source>&amp;Layout de Áreas QZT</source>
        <translation>Diseño de áreas &amp;QZT</translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation>Subir pun&amp;tos de referencia</translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation>&amp;Hoja de ruta hablada</translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation>&amp;Frases personalizadas</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Jornada</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Configuraciones</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation>&amp;Programación mensual</translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro</source>
        <translation>&amp;Configuración de macro</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Administração</source>
        <translation>&amp;Administración</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Justificaciones</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de fichadas</translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Vínculo de reglas a grupos</translation>
    </message>
    <message>
        <source>&amp;Vínculo Motoristas Grupo</source>
        <translation>&amp;Vínculo de conductores a grupo</translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation>Sesión iniciada con éxito</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>&amp;Janela de mapa</source>
        <translation>Ve&amp;ntana de mapa</translation>
    </message>
    <message>
        <source>&amp;Ver veí­culos no Google Earth</source>
        <translation>&amp;Ver vehículos en Google Earth</translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation>&amp;Informes generados</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexión rechazada por el servidor. Verifique que el nombre y el puerto del servidor sean correctos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexión cerrada por el servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor no encontrado. Por favor verifique el servidor y el puerto.</translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation>Falla en la conexión.</translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Falla en la conexión</translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation>Falla en la segunda conexión.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation>¿Está seguro de que desea cerrar la sesión?</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Cierre de sesión</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation>¿Está seguro de que desea cancelar el login?</translation>
    </message>
    <message>
        <source>Modo Configuração</source>
        <translation>Modo configuración</translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation>Modo configuración activado: en este modo no hay actualización de posiciones y los recursos se limitan a registros y configuraciones.</translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation>Iniciando sesión en el sistema</translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Vondreli.</source>
        <translation>Su versión está desactualizada. Por favor, actualice la aplicación por los canales oficiales de Vondreli.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation>Login rechazado</translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation>&amp;Resumen de mensajes</translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Configuración de restricción de condiciones y acciones de alerta y de acciones a bordo</translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada QZT</source>
        <translation>Errores al enviar acciones a bordo QZT</translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation>Login cancelado</translation>
    </message>
    <message>
        <source>&amp;Notificações</source>
        <translation>&amp;Notificaciones</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation>Error al abrir la conexión temporal. ¡Intente de nuevo!</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Janela do mapa</source>
        <translation>&amp;Ventana del mapa</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation>Salir del sistema</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation>Acerca de la biblioteca Qt</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Iniciar sesión</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Efetuar login no sistema</source>
        <translation>Iniciar sesión en el sistema</translation>
    </message>
    <message>
        <source>&amp;Configurar sistema</source>
        <translation>&amp;Configurar sistema</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Configurações do sistema</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>Configurações do í­cone do veí­culo</source>
        <translation>Configuración del ícono del vehículo</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Visualizar veí­culos no Google Earth</source>
        <translation>Ver vehículos en Google Earth</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation>Barra de herramientas Archivo</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation>Barra de herramientas Ver</translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation>Barra de herramientas Resúmenes</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation>Barra de herramientas Herramientas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation>Barra de herramientas Filtro</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation>Barra de herramientas Filtro de columnas</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation>Ventana de mensajes</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation>Ventana de columnas</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation>Ventana de resumen de alertas</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation>Ventana de resumen de mensajes</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation>Ventana de resumen de macros</translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation>Mapa &amp;del monitor</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation>Ventana del mapa del monitor</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas</source>
        <translation>Ventana para registro de alertas</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas QZT</source>
        <translation>Ventana para registro de alertas QZT</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation>Ventana para registro de diseño de teclado</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation>Ventana para registro de grupo de puntos a bordo</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation>Ventana para cambiar la contraseña del usuario conectado</translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation>Ventana para asociar conductores a un grupo de conductores</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Janela para cadastro de logins</source>
        <translation>Ventana para registro de logins</translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation>Ctrl+Alt+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation>Ventana para registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation>Ventana para registro de acciones a bordo</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros VLQR</source>
        <translation>Ventana para registro de diseño de macros VLQR</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Janela para cadastro layout AVL</source>
        <translation>Ventana para registro de diseño AVL</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de comandos</source>
        <translation>Ventana para registro de grupos de comandos</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Janela para cadastro de macros KB70</source>
        <translation>Ventana para registro de macros KB70</translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado PWX1</source>
        <translation>Ventana para registro de diseño de teclado PWX1</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro KB70</source>
        <translation>Ventana para registro de diseño de macro KB70</translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation>Ctrl+Shift+3</translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation>Ventana para enviar conductores al equipo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation>Ctrl+Shift+1</translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada KB70</source>
        <translation>Ventana para registro de acción a bordo KB70</translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation>Ctrl+Shift+2</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada KB70</source>
        <translation>Ventana para registro de diseño de acción a bordo KB70</translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation>Ctrl+Shift+4</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation>Ventana para configuración de grupos de puntos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation>Ctrl+Shift+5</translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation>Ventana para diseño de puntos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+6</source>
        <translation>Ctrl+Shift+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de áreas QZT embarcadas</source>
        <translation>Ventana para registro de grupo de áreas QZT a bordo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation>Ctrl+Shift+7</translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation>Ventana para registro de conductores</translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation>Ventana para registro de grupo de conductores</translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation>Ctrl+Shift+8</translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro KB70</source>
        <translation>Ventana para carga de secuencia de macros KB70</translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation>Ctrl+Shift+9</translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation>Ventana para carga de puntos de referencia</translation>
    </message>
    <message>
        <source>Ctrl+alt+0</source>
        <translation>Ctrl+Alt+0</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas QZT</source>
        <translation>Ventana para configuración de grupos de áreas QZT</translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation>Ctrl+Alt+1</translation>
    </message>
    <message>
        <source>Janela para layout de áreas QZT</source>
        <translation>Ventana para diseño de áreas QZT</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas DLX/PNQ-350</source>
        <translation>Ventana para registro de alertas DLX/PNQ-350</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Motos</source>
        <translation>Ventana para registro de alertas Motos</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Quirandela</source>
        <translation>Ventana para registro de alertas Quirandela</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Bramolix Light</source>
        <translation>Ventana para registro de alertas Bramolix Light</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Korvan Caminhoneiro</source>
        <translation>Ventana para registro de alertas Korvan Caminhoneiro</translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro KB70</source>
        <translation>Ventana para configuración de tiempo de conducción - macro KB70</translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation>Ventana para gestionar las programaciones del informe de tiempo de conducción</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation>Función no disponible para empresas gestoras</translation>
    </message>
    <message>
        <source>De associação de Grupos de veí­culos</source>
        <translation>Asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veí­culos</source>
        <translation>Ventana del log de asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>De associação de veí­culos</source>
        <translation>Asociación de vehículos</translation>
    </message>
    <message>
        <source>Janela para log de associação de veí­culos</source>
        <translation>Ventana del log de asociación de vehículos</translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada QZT</source>
        <translation>Ventana del log de errores al enviar acciones a bordo QZT</translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation>Tiempo de expiración de comandos GPRS y satelitales</translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Ventana del log de tiempo de expiración de comandos GPRS y satelitales</translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Ventana del log de configuración de restricción de condiciones y acciones de alerta y de acciones a bordo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Logs</source>
        <translation>&amp;Logs</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>login</source>
        <translation>login</translation>
    </message>
    <message>
        <source>usuario</source>
        <translation>usuario</translation>
    </message>
    <message>
        <source>Para aplicar as novas configurações de proxy é necessário realizar um novo login.</source>
        <translation>Para aplicar la nueva configuración del proxy es necesario volver a iniciar sesión.</translation>
    </message>
    <message>
        <source>Deseja fazer logoff agora?</source>
        <translation>¿Desea cerrar la sesión ahora?</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation>Resúmenes</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Mostrar tudo</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation>Ingreso al sistema</translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation>Pánico</translation>
    </message>
    <message>
        <source>Macro KB60</source>
        <translation>Macro KB60</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Macro VLQR</source>
        <translation>Macro VLQR</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Pelmora em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation>Estimado(a) cliente, puede cambiar la apariencia de su sistema al estándar Pelmora en: &lt;b&gt;Herramientas &gt; Configurar sistema &gt; Pestaña General &gt; Opción apariencia&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation>Comando aceptado por el servidor:</translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation>Comando rechazado por el servidor:</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Comando rechazado</translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation>Falla en el comando:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation>Alerta de eliminación del registro de clientes</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veí­culos</source>
        <translation>Alerta de eliminación del registro de vehículos</translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation>Visualizado</translation>
    </message>
    <message>
        <source>Concluí­do</source>
        <translation>Concluido</translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation>Alerta desconocida</translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation>Nueva alerta:</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video no disponible.</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation>Informe de login en línea</translation>
    </message>
    <message>
        <source>Relatório De Veí­culos em Teste de Pânico</source>
        <translation>Informe de vehículos en prueba de pánico</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Data Envio</source>
        <translation>Fecha envío</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Login iní­cio</source>
        <translation>Login inicio</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Fecha inicio</translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation>Login fin</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Fecha fin</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation>IP local</translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation>IP de la conexión</translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation>Fecha de la conexión</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Fecha posición</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation>No hay ningún vehículo en prueba de pánico.</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Layout VLQR</source>
        <translation>Diseño VLQR</translation>
    </message>
    <message>
        <source>Nenhum layout VLQR embarcado no veí­culo %1.</source>
        <translation>Ningún diseño VLQR enviado al equipo del vehículo %1.</translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation>&amp;Abrir formulario</translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation>Diseño AVL</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veí­culo %1.</source>
        <translation>Ningún diseño AVL enviado al equipo del vehículo %1.</translation>
    </message>
    <message>
        <source>&amp;Enviar ao veículo</source>
        <translation>&amp;Enviar al vehículo</translation>
    </message>
    <message>
        <source>Layout KB70</source>
        <translation>Diseño KB70</translation>
    </message>
    <message>
        <source>Nenhum layout KB70 embarcado no veí­culo </source>
        <translation>Ningún diseño KB70 enviado al equipo del vehículo </translation>
    </message>
    <message>
        <source>Mensagens do servidor não exibidas: %1</source>
        <translation>Mensajes del servidor no mostrados: %1</translation>
    </message>
    <message>
        <source>Cancelar &amp;login</source>
        <translation>Cancelar &amp;inicio de sesión</translation>
    </message>
    <message>
        <source>Cancelar o login em andamento</source>
        <translation>Cancelar el inicio de sesión en curso</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Cerrar sesión</translation>
    </message>
    <message>
        <source>Efetuar logoff do sistema</source>
        <translation>Cerrar la sesión en el sistema</translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation>Con&amp;ductores x reglas</translation>
    </message>
    <message>
        <source>Nenhum veículo corresponde ao filtro.</source>
        <translation>Ningún vehículo coincide con el filtro.</translation>
    </message>
    <message>
        <source>a pasta privada do programa não pôde ser criada</source>
        <translation>no se pudo crear la carpeta privada del programa</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>O arquivo %1 não pôde ser gravado: %2.</source>
        <translation>No se pudo guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Mostrar todos os veículos</source>
        <translation>Mostrar todos los vehículos</translation>
    </message>
    <message>
        <source>Filtro do resumo: %1</source>
        <translation>Filtro del resumen: %1</translation>
    </message>
    <message>
        <source>Últimas notas</source>
        <translation>Últimas notas</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Informe de mensajes</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Informe de operación</translation>
    </message>
    <message>
        <source>Ruta Plena - %1</source>
        <translation>Ruta Plena - %1</translation>
    </message>
    <message>
        <source>Login: %1 / %2</source>
        <translation>Login: %1 / %2</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>Ocurrió el siguiente error: %1.</translation>
    </message>
    <message>
        <source>Layout embarcado: %1</source>
        <translation>Diseño a bordo: %1</translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes: %1 - %2 - %3</source>
        <translation>Alerta de actualización del registro de clientes: %1 - %2 - %3</translation>
    </message>
    <message>
        <source>Nova Ocorrência: %1&lt;br&gt; Alerta:%2&lt;br&gt;Ação:%3</source>
        <translation>Nuevo incidente: %1&lt;br&gt; Alerta:%2&lt;br&gt;Acción:%3</translation>
    </message>
    <message>
        <source>Atualização de Ocorrência: %1 %2</source>
        <translation>Actualización de incidente: %1 %2</translation>
    </message>
    <message>
        <source>Alarme: %1</source>
        <translation>Alarma: %1</translation>
    </message>
    <message>
        <source>Conf&amp;igurar í­cone veí­culo</source>
        <translation>Conf&amp;igurar ícono del vehículo</translation>
    </message>
    <message>
        <source>Res&amp;umos</source>
        <translation>Re&amp;súmenes</translation>
    </message>
    <message>
        <source>Fi&amp;ltro</source>
        <translation>F&amp;iltro</translation>
    </message>
    <message>
        <source>F&amp;iltro de Colunas</source>
        <translation>&amp;Filtro de columnas</translation>
    </message>
    <message>
        <source>Re&amp;sumo de Alertas</source>
        <translation>R&amp;esumen de alertas</translation>
    </message>
    <message>
        <source>Resumo &amp;de Macros</source>
        <translation>Res&amp;umen de macros</translation>
    </message>
    <message>
        <source>Alertas Q&amp;ZT</source>
        <translation>Alertas Q&amp;ZT</translation>
    </message>
    <message>
        <source>Layout de Teclado KB&amp;60</source>
        <translation>Diseño de teclado KB&amp;60</translation>
    </message>
    <message>
        <source>Grupo de po&amp;ntos embarcados</source>
        <translation>Grupo de &amp;puntos a bordo</translation>
    </message>
    <message>
        <source>Alterar sen&amp;ha</source>
        <translation>Cambiar co&amp;ntraseña</translation>
    </message>
    <message>
        <source>Log&amp;ins</source>
        <translation>&amp;Logins</translation>
    </message>
    <message>
        <source>Grupos &amp;de Veículos</source>
        <translation>Grupos de &amp;vehículos</translation>
    </message>
    <message>
        <source>Layout &amp;Macro VLQR</source>
        <translation>Diseño de &amp;macros VLQR</translation>
    </message>
    <message>
        <source>La&amp;yout AVL</source>
        <translation>D&amp;iseño AVL</translation>
    </message>
    <message>
        <source>Macros KB7&amp;0</source>
        <translation>Macros KB&amp;70</translation>
    </message>
    <message>
        <source>Desenhar Área &amp;Online</source>
        <translation>Di&amp;bujar área en línea</translation>
    </message>
    <message>
        <source>Ro&amp;ta Embarcável</source>
        <translation>&amp;Ruta a bordo</translation>
    </message>
    <message>
        <source>Layout Macro P&amp;WX7</source>
        <translation>Diseño de macros P&amp;WX7</translation>
    </message>
    <message>
        <source>Layout Macro KB&amp;70</source>
        <translation>Diseño de macros KB7&amp;0</translation>
    </message>
    <message>
        <source>Ação Em&amp;barcada QZT</source>
        <translation>Acción a bordo &amp;QZT</translation>
    </message>
    <message>
        <source>Layout de Ação &amp;Embarcada QZT</source>
        <translation>&amp;Diseño de acción a bordo QZT</translation>
    </message>
    <message>
        <source>Layout de &amp;Pontos</source>
        <translation>&amp;Diseño de puntos</translation>
    </message>
    <message>
        <source>Grupo &amp;de Motoristas</source>
        <translation>&amp;Grupo de conductores</translation>
    </message>
    <message>
        <source>Con&amp;figuração de Grupo de áreas QZT</source>
        <translation>&amp;Configuración de grupo de áreas QZT</translation>
    </message>
    <message>
        <source>Alertas DLX/PNQ-&amp;350</source>
        <translation>Alertas DLX/PNQ-&amp;350</translation>
    </message>
    <message>
        <source>A&amp;lertas Motos</source>
        <translation>Alertas &amp;Motos</translation>
    </message>
    <message>
        <source>Alertas &amp;Quirandela</source>
        <translation>Alertas &amp;Quirandela</translation>
    </message>
    <message>
        <source>Alertas Bramoli&amp;x Light</source>
        <translation>Alertas Bramoli&amp;x Light</translation>
    </message>
    <message>
        <source>Alertas &amp;Korvan Caminhoneiro</source>
        <translation>Alertas &amp;Korvan Caminhoneiro</translation>
    </message>
    <message>
        <source>Cadastro de &amp;Feriados</source>
        <translation>Registro de &amp;feriados</translation>
    </message>
    <message>
        <source>Mensa&amp;gens</source>
        <translation>&amp;Mensajes</translation>
    </message>
    <message>
        <source>O link do Google Earth foi gravado em %1. Abra esse arquivo no Google Earth para acompanhar as posições dos veículos.</source>
        <translation>El enlace de Google Earth se guardó en %1. Abra ese archivo en Google Earth para seguir las posiciones de los vehículos.</translation>
    </message>
    <message>
        <source>&amp;Alertas e comandos</source>
        <translation>&amp;Alertas y comandos</translation>
    </message>
    <message>
        <source>Ações em&amp;barcadas</source>
        <translation>Acciones a &amp;bordo</translation>
    </message>
    <message>
        <source>&amp;Teclados e macros</source>
        <translation>&amp;Teclados y macros</translation>
    </message>
    <message>
        <source>&amp;Pontos e áreas</source>
        <translation>&amp;Puntos y áreas</translation>
    </message>
    <message>
        <source>&amp;Motoristas</source>
        <translation>&amp;Conductores</translation>
    </message>
    <message>
        <source>Um desenho do mapa esperava a resposta do servidor e sai com a sessão. No próximo login, confira no cadastro se o servidor o gravou.</source>
        <translation>Un dibujo del mapa esperaba la respuesta del servidor y sale con la sesión. En el próximo login, verifique en el registro si el servidor lo guardó.</translation>
    </message>
</context>
<context>
    <name>frmManutencaoPonto</name>
    <message>
        <source>Manutenção do Ponto</source>
        <translation>Mantenimiento de fichadas</translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de fichadas</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Ausencia</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation>Justificación de ausencia</translation>
    </message>
    <message>
        <source>O motorista &quot;%1&quot; não possui macros no período informado</source>
        <translation>El conductor &quot;%1&quot; no tiene macros en el período indicado</translation>
    </message>
    <message>
        <source>Inicio de Viagem</source>
        <translation>Inicio de viaje</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Agregar fichada</translation>
    </message>
    <message>
        <source>Editar Notificação</source>
        <translation>Editar notificación</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Seleccione una justificación</translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation>Editar fichada</translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation>Eliminar fichada</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Seleccione una ausencia</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Editar ausencia</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Eliminar ausencia</translation>
    </message>
    <message>
        <source>%1 de %2 até %3</source>
        <comment>driver, start, end</comment>
        <translation>%1, del %2 al %3</translation>
    </message>
    <message>
        <source>Período: %1 até %2</source>
        <translation>Período: del %1 al %2</translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Fletero</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercerizado</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation>Ya existe un conductor genérico registrado - %1</translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation>Registro de conductor</translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation>¿Desea realmente inactivar este conductor?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation>Valor máximo para la contraseña: 65.535</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>El campo debe completarse</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation>El campo no puede estar vacío</translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation>¡Debe indicar el nombre del conductor!</translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation>¡Debe indicar la sucursal!</translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation>Debe indicar el login</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation>¡El campo no puede estar vacío ni ser 0!</translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation>¡Debe indicar la contraseña!</translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation>Contraseña inválida</translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation>¡La confirmación es distinta de la contraseña indicada!</translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation>¡Debe indicar el tipo de empleado!</translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation>¡Debe indicar el país!</translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation>¡Debe indicar el tipo de documento!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation>¡Debe indicar el número de documento!</translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation>Documento inválido</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation>¡Debe indicar correctamente el número de documento!</translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation>Debe seleccionar el campo</translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation>¡Debe indicar la categoría de la CNH!</translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation>¡Debe indicar el vencimiento de la CNH!</translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation>¡Debe indicar la categoría de la licencia de conducir!</translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation>¡Debe indicar el vencimiento de la licencia de conducir!</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Número inválido</translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation>¡El número de teléfono debe tener al menos 8 dígitos!</translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation>¡El número de celular debe tener al menos 8 dígitos!</translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation>Error al validar el conductor</translation>
    </message>
    <message>
        <source>Não foi possível conferir o login e o documento com os outros motoristas.</source>
        <translation>No se pudo comparar el login y el documento con los demás conductores.</translation>
    </message>
    <message>
        <source>O %1 já está em uso pelo motorista %2</source>
        <translation>El %1 ya está en uso por el conductor %2</translation>
    </message>
    <message>
        <source>O %1 e o %2 já estão em uso pelo motorista %3</source>
        <translation>El %1 y el %2 ya están en uso por el conductor %3</translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation>Abrir archivo de foto</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>Imágenes (*.jpg)</translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation>Error al cargar la foto</translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation>Formato no identificado</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Tamaño de la foto</translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation>El tamaño máximo de la foto es 320 X 200</translation>
    </message>
    <message>
        <source>Brasil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>CPF Inválido</source>
        <translation>CPF inválido</translation>
    </message>
    <message>
        <source>Somente números</source>
        <translation>Solo números</translation>
    </message>
    <message>
        <source>A senha aceita somente números, até 5 dígitos.</source>
        <translation>La contraseña acepta solo números, hasta 5 dígitos.</translation>
    </message>
    <message>
        <source>O login aceita somente números, até 6 dígitos.</source>
        <translation>El login acepta solo números, hasta 6 dígitos.</translation>
    </message>
</context>
<context>
    <name>frmMsgPopup</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation>Grupo(s) no enviado(s):</translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation>Vehículo(s) sin equipo compatible:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation>El grupo no fue enviado a los equipos de los vehículos listados porque sus configuraciones no son compatibles con los equipos instalados.</translation>
    </message>
    <message>
        <source>O layout possui no total %1 grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation>El diseño posee %1 grupos en total, pero los grupos de abajo no fueron enviados a los equipos de los vehículos listados porque sus configuraciones no son compatibles con los equipos instalados.</translation>
    </message>
</context>
<context>
    <name>frmNotificacaoKorvan</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Notificações</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmPontoReferencia</name>
    <message>
        <source>novo</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>¡Latitud inválida!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>¡Longitud inválida!</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
</context>
<context>
    <name>frmProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation>Proceso de login</translation>
    </message>
</context>
<context>
    <name>frmPublicGoogleMaps</name>
    <message>
        <source>Google Maps</source>
        <translation>Google Maps</translation>
    </message>
</context>
<context>
    <name>frmRegrasXMotGrupo</name>
    <message>
        <source>Vinculo de Regras a Grupos</source>
        <translation>Vínculo de reglas a grupos</translation>
    </message>
    <message>
        <source>Regra:</source>
        <translation>Regla:</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transferencia de conductores a grupo de conductores</translation>
    </message>
</context>
<context>
    <name>frmRegrasxMotoristas</name>
    <message>
        <source>Grupos de Motoristas x Regras</source>
        <translation>Grupos de conductores x reglas</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Motoristas x regras</source>
        <translation>Conductores x reglas</translation>
    </message>
</context>
<context>
    <name>frmRelAlteracoes</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Criação de layout</source>
        <translation>Creación de diseño</translation>
    </message>
    <message>
        <source>Edição do nome de layout</source>
        <translation>Edición del nombre del diseño</translation>
    </message>
    <message>
        <source>Exclusão de layout</source>
        <translation>Eliminación de diseño</translation>
    </message>
    <message>
        <source>Criação de grupo</source>
        <translation>Creación de grupo</translation>
    </message>
    <message>
        <source>Edição do nome do grupo</source>
        <translation>Edición del nombre del grupo</translation>
    </message>
    <message>
        <source>Exclusão de grupo</source>
        <translation>Eliminación de grupo</translation>
    </message>
    <message>
        <source>Vincular área</source>
        <translation>Vincular área</translation>
    </message>
    <message>
        <source>Desvincular área</source>
        <translation>Desvincular área</translation>
    </message>
    <message>
        <source>Vincular ponto</source>
        <translation>Vincular punto</translation>
    </message>
    <message>
        <source>Desvincular ponto</source>
        <translation>Desvincular punto</translation>
    </message>
    <message>
        <source>Edição de ações embarcadas</source>
        <translation>Edición de acciones a bordo</translation>
    </message>
    <message>
        <source>Criação de área</source>
        <translation>Creación de área</translation>
    </message>
    <message>
        <source>Edição de área</source>
        <translation>Edición de área</translation>
    </message>
    <message>
        <source>Exclusão de área</source>
        <translation>Eliminación de área</translation>
    </message>
    <message>
        <source>Criação de setas</source>
        <translation>Creación de flechas</translation>
    </message>
    <message>
        <source>Edição de setas</source>
        <translation>Edición de flechas</translation>
    </message>
    <message>
        <source>Exclusão de setas</source>
        <translation>Eliminación de flechas</translation>
    </message>
</context>
<context>
    <name>frmRelEmbarqueRotograma</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Diseños</translation>
    </message>
    <message>
        <source>Placas</source>
        <translation>Patentes</translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation>Más zoom</translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation>Menos zoom</translation>
    </message>
    <message>
        <source>&amp;Salvar PDF</source>
        <translation>&amp;Guardar PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Guardar informe en PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Relatório sem conteúdo para impressão.</source>
        <translation>Informe sin contenido para imprimir.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF no local selecionado.</source>
        <translation>No fue posible generar el PDF en la ubicación seleccionada.</translation>
    </message>
    <message>
        <source>Esta página do relatório é longa demais para ser exibida inteira: o texto após as reticências (…) foi omitido.</source>
        <translation>Esta página del informe es demasiado larga para mostrarse entera: se omitió el texto posterior a los puntos suspensivos (…).</translation>
    </message>
    <message>
        <source>Arquivo salvo em %1.</source>
        <translation>Archivo guardado en %1.</translation>
    </message>
    <message>
        <source>A janela do relatório foi fechada antes de o PDF ficar pronto: o arquivo incompleto %1 foi apagado.</source>
        <translation>La ventana del informe se cerró antes de que el PDF estuviera listo: se borró el archivo incompleto %1.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>O relatório tem %1 páginas, mais do que as %2 que um PDF pode ter. Peça o relatório de um período menor.</source>
        <translation>El informe tiene %1 páginas, más de las %2 que puede tener un PDF. Pedí el informe de un período más corto.</translation>
    </message>
    <message>
        <source>PDF: %1 de %2 páginas</source>
        <translation>Generando el PDF: %1 de %2 páginas</translation>
    </message>
    <message>
        <source>A exportação do PDF foi cancelada: o arquivo incompleto %1 foi apagado.</source>
        <translation>Se canceló la exportación del PDF: se borró el archivo incompleto %1.</translation>
    </message>
    <message>
        <source>O PDF passou de %1, o máximo que o arquivo pode ter: o arquivo incompleto %2 foi apagado. Peça o relatório de um período menor.</source>
        <translation>El PDF superó los %1, el máximo que puede tener el archivo: se borró el archivo incompleto %2. Pedí el informe de un período más corto.</translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaQzt</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Relatório de Ações Embarcadas - QZT</source>
        <translation>Informe de acciones a bordo - QZT</translation>
    </message>
    <message>
        <source>Relatório de ação embarcada QZT</source>
        <translation>Informe de acción a bordo QZT</translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation>Es necesario seleccionar una acción a bordo.</translation>
    </message>
</context>
<context>
    <name>frmRelatorioGrupoPontosAtual</name>
    <message>
        <source>Nome do Ponto</source>
        <translation>Nombre del punto</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Diseño: %1</translation>
    </message>
</context>
<context>
    <name>frmRelatorioImagens</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation>La fecha final no puede ser menor o igual a la inicial.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>A quantidade de imagens tem que ser de no mí­nimo 1.
Tente novamente!</source>
        <translation>La cantidad de imágenes debe ser como mínimo 1.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>A quantidade de imagens pode ser no máximo 90.
Tente novamente!</source>
        <translation>La cantidad de imágenes puede ser como máximo 90.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation>Búsqueda de imágenes</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation>Respuesta de la búsqueda</translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation>No hay registros en el período buscado.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation>¿Está seguro de que desea solicitar esta imagen?</translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation>Respuesta de la solicitud</translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponí­vel no servidor.</source>
        <translation>La imagen fue solicitada, pero aún no está disponible en el servidor.</translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation>¡Imagen solicitada!</translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation>Respuesta desconocida. ¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>	Imagem não disponí­vel no servidor!
	Para ter acesso à imagem, clique no botão &quot;Requisitar Imagem&quot;!</source>
        <translation>	¡Imagen no disponible en el servidor!
	Para acceder a la imagen, haga clic en el botón &quot;Solicitar imagen&quot;.</translation>
    </message>
    <message>
        <source>Não pode salvar em %1.</source>
        <translation>No se puede guardar en %1.</translation>
    </message>
    <message>
        <source>%1 km %2 de %3</source>
        <translation>%1 km al %2 de %3</translation>
    </message>
    <message>
        <source>Relatório de imagens - %1</source>
        <translation>Informe de imágenes - %1</translation>
    </message>
</context>
<context>
    <name>frmRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Embarcado por</source>
        <translation>Enviado por</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falla en el envío o retiro. Por favor, realice la operación nuevamente.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Ejecutado el %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendiente desde %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No hay datos disponibles sobre el estado del último envío al equipo</translation>
    </message>
    <message>
        <source>(Cliente) %1</source>
        <translation>(Cliente) %1</translation>
    </message>
    <message>
        <source>(Gerenciadora) %1</source>
        <translation>(Empresa gestora) %1</translation>
    </message>
    <message>
        <source>Motoristas embarcados no veí­culo %1:</source>
        <translation>Conductores enviados al equipo del vehículo %1:</translation>
    </message>
</context>
<context>
    <name>frmRelatorioPosicoes</name>
    <message>
        <source>&amp;Mapa</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation>Informe de posiciones</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTOLIBRE</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Informe de posiciones</translation>
    </message>
    <message>
        <source>posicoes_%1</source>
        <translation>posiciones_%1</translation>
    </message>
    <message>
        <source>Placa: %1</source>
        <translation>Patente: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>the date&apos;s title and the time zone</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a date and its time zone</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>frmRelatoriosTDgerados</name>
    <message>
        <source>Relatórios Gerados</source>
        <translation>Informes generados</translation>
    </message>
    <message>
        <source>Relatórios &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Informes &quot;Tiempo de conducción por macro (horas trabajadas)&quot;:</translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation>Fecha para ordenar</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Fecha de procesamiento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation>Nombre del informe / Descarga</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Agendado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Generado</translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation>Sin datos en el período</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los conductores</translation>
    </message>
    <message>
        <source>%1 até %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>frmRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation>Lista de programaciones mensuales</translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Programaciones mensuales del informe &quot;Tiempo de conducción por macro (horas trabajadas)&quot;:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nombre de la programación</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los conductores</translation>
    </message>
    <message>
        <source>De %1 até %2</source>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Adicionado</source>
        <translation>agregada</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>actualizada</translation>
    </message>
    <message>
        <source>Excluí­do</source>
        <translation>eliminada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Agendamento %1 com Sucesso!</source>
        <translation>¡Programación %1 con éxito!</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: %1?</source>
        <translation>¿Desea eliminar la programación %1?</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation> ( SENTIDO DE LA VÍA )</translation>
    </message>
    <message numerus="yes">
        <source>Limite de vértices atingido. Favor reduzir %n vértices do Layout</source>
        <translation>
            <numerusform>Límite de vértices alcanzado. Reduzca %n vértice del diseño</numerusform>
            <numerusform>Límite de vértices alcanzado. Reduzca %n vértices del diseño</numerusform>
        </translation>
    </message>
    <message>
        <source>Cadastrar Layout Rotograma Falado</source>
        <translation>Registrar diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Digite o nome do novo Layout:</source>
        <translation>Escriba el nombre del nuevo diseño:</translation>
    </message>
    <message>
        <source>Nome já cadastrado</source>
        <translation>Nombre ya registrado</translation>
    </message>
    <message>
        <source>Nome de Layout de Rotograma Falado já cadastrado.</source>
        <translation>Nombre de diseño de hoja de ruta hablada ya registrado.</translation>
    </message>
    <message>
        <source>Renomear Layout Rotograma Falado</source>
        <translation>Renombrar diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Digite o novo nome do Layout:</source>
        <translation>Escriba el nuevo nombre del diseño:</translation>
    </message>
    <message>
        <source>Excluir Layout Rotograma Falado</source>
        <translation>Eliminar diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o Layout %1?</source>
        <translation>¿Realmente desea eliminar el diseño %1?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Número maximo de grupos permitidos atingido. </source>
        <translation>Número máximo de grupos permitidos alcanzado. </translation>
    </message>
    <message>
        <source>Não é possivel cadastrar novos Grupos.</source>
        <translation>No es posible registrar nuevos grupos.</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Agregar grupo</translation>
    </message>
    <message>
        <source>Digite o nome do novo Grupo:</source>
        <translation>Escriba el nombre del nuevo grupo:</translation>
    </message>
    <message>
        <source>Nome de Grupo já cadastrado para o Layout</source>
        <translation>Nombre de grupo ya registrado para el diseño</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Digite o novo nome do Grupo:</source>
        <translation>Escriba el nuevo nombre del grupo:</translation>
    </message>
    <message>
        <source>Excluir Grupo Rotograma Falado</source>
        <translation>Eliminar grupo de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo %1?</source>
        <translation>¿Está seguro de que desea eliminar el grupo %1?</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>NÃO SERÁ ALTERADO</source>
        <translation>NO SE CAMBIARÁ</translation>
    </message>
    <message>
        <source>PADRÃO</source>
        <translation>PREDETERMINADO</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>DESLIGADO</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>LIGADO</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>Favor selecionar uma área com setas</source>
        <translation>Por favor, seleccione un área con flechas</translation>
    </message>
    <message>
        <source>O item selecionado é um ponto e não uma área!</source>
        <translation>¡El elemento seleccionado es un punto y no un área!</translation>
    </message>
    <message>
        <source>Erro zero setas</source>
        <translation>Error: cero flechas</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Comando enviado</translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation>¡Comando para envío de diseño de hoja de ruta hablada enviado!</translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation>¡Comando para retiro de diseño de hoja de ruta hablada enviado!</translation>
    </message>
    <message>
        <source>Layout de Rotograma Falado</source>
        <translation>Diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Layout de rotograma não pode ter grupo vazio!
Verificar e realizar um novo embarque!</source>
        <translation>¡El diseño de hoja de ruta hablada no puede tener grupos vacíos!
¡Verifique y vuelva a enviarlo!</translation>
    </message>
    <message>
        <source>O servidor não respondeu a tempo: o Rotograma Falado não foi carregado.</source>
        <translation>El servidor no respondió a tiempo: la hoja de ruta hablada no se cargó.</translation>
    </message>
    <message>
        <source>Rotograma Falado</source>
        <translation>Hoja de ruta hablada</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi perdida: o Rotograma Falado não foi carregado.</source>
        <translation>Se perdió la conexión con el servidor: la hoja de ruta hablada no se cargó.</translation>
    </message>
    <message numerus="yes">
        <source>%n segundos</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 vértices)</source>
        <translation>%1 (%2 vértices)</translation>
    </message>
    <message>
        <source>%1km/h</source>
        <translation>%1km/h</translation>
    </message>
</context>
<context>
    <name>frmSelecionarVeiculos</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pelo menos um veí­culo deve ser selecionado para a embarque!</source>
        <translation>¡Se debe seleccionar al menos un vehículo para el envío al equipo!</translation>
    </message>
    <message>
        <source>Pelo menos um veí­culo deve ser selecionado para a desembarque!</source>
        <translation>¡Se debe seleccionar al menos un vehículo para quitar del equipo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veí­culos selecionados?</source>
        <translation>¿Está seguro de que desea quitar %1 de los equipos de los vehículos seleccionados?</translation>
    </message>
    <message>
        <source>Embarque de %1</source>
        <translation>Envío de %1</translation>
    </message>
    <message>
        <source>O comando para embarque expira após o prazo configurado no sistema (caminho: %1 Configurar sistema &gt; Comandos). &lt;br&gt;Caso não seja executado pelo veículo dentro deste prazo, o reenvio é necessário.&lt;br&gt;&lt;br&gt;Tem certeza que deseja embarcar %2 para os veí­culos selecionados?</source>
        <translation>El comando de envío expira tras el plazo configurado en el sistema (ruta: %1 Configurar sistema &gt; Comandos). &lt;br&gt;Si el vehículo no lo ejecuta dentro de este plazo, es necesario reenviarlo.&lt;br&gt;&lt;br&gt;¿Está seguro de que desea enviar %2 a los equipos de los vehículos seleccionados?</translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation>Contraseña ac&amp;tual:</translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation>&amp;Nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation>&amp;Repita la nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>A senha atual não confere!</source>
        <translation>¡La contraseña actual no coincide!</translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation>¡La nueva contraseña no coincide con la nueva contraseña repetida!</translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation>Error al cambiar la contraseña</translation>
    </message>
    <message>
        <source>De %1 a %2 caracteres</source>
        <translation>De %1 a %2 caracteres</translation>
    </message>
    <message>
        <source>A nova senha tem menos de %1 caracteres!</source>
        <translation>¡La nueva contraseña tiene menos de %1 caracteres!</translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation>¡Debe ingresar una contraseña de coacción!</translation>
    </message>
    <message>
        <source>Senha de coação não pode ser zero!</source>
        <translation>¡La contraseña de coacción no puede ser cero!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa %1?</source>
        <translation>¿Realmente desea configurar la contraseña de coacción para el vehículo patente %1?</translation>
    </message>
</context>
<context>
    <name>frmTextoLivreKB70</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>El mensaje puede tener como máximo 23 líneas.
Actualmente tiene %1.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo %1 caracteres.
Atualmente ela esta com %2.
Tente novamente!</source>
        <translation>El mensaje puede tener como máximo %1 caracteres.
Actualmente tiene %2.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Caracteres: %1</translation>
    </message>
</context>
<context>
    <name>frmUpdatesPonto</name>
    <message>
        <source>Dados do Ponto</source>
        <translation>Datos de la fichada</translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation>Tipo de evento:</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justificación:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation>¡Debe indicar la patente!</translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation>¡Debe indicar el tipo de evento!</translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation>¡Debe indicar la justificación!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>¡Fecha fuera del intervalo de búsqueda!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation>¿Desea realmente incluir un ajuste de fichada con fecha fuera del intervalo seleccionado?</translation>
    </message>
    <message>
        <source>Existe um evento nesta data e hora</source>
        <translation>Ya existe un evento en esta fecha y hora</translation>
    </message>
    <message>
        <source>Já existe um evento nesta data e hora: %1. Por favor, escolha outro horário.</source>
        <translation>Ya existe un evento en esta fecha y hora: %1. Elija otro horario.</translation>
    </message>
    <message>
        <source>Evento duplicado</source>
        <translation>Evento duplicado</translation>
    </message>
    <message>
        <source>Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente.</source>
        <translation>No es posible registrar la misma fichada repetida. Verifique e intente nuevamente.</translation>
    </message>
    <message>
        <source>Data anterior a instalação do veículo</source>
        <translation>Fecha anterior a la instalación del vehículo</translation>
    </message>
    <message>
        <source>A data deve ser posterior a instalação do veículo! Veículo cadastrado em %1</source>
        <translation>¡La fecha debe ser posterior a la instalación del vehículo! Vehículo registrado el %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroKb70</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.mcx)</source>
        <translation>Archivos de sec. de macros (*.mcx)</translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation>Versión inválida del archivo MCX, utilice el archivo .bin</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro KB70!</source>
        <translation>¡Debe seleccionar un archivo para enviar la secuencia de macro KB70!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation>¿Está seguro de que desea enviar el archivo?</translation>
    </message>
    <message>
        <source>O arquivo contém erros [ %1 ]</source>
        <translation>El archivo contiene errores [ %1 ]</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos [ %1]</source>
        <translation>Error al leer el archivo [ %1]</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation>¡El archivo seleccionado excede el tamaño máximo de &quot;%1&quot; bytes!</translation>
    </message>
</context>
<context>
    <name>frmVeiculo</name>
    <message>
        <source>BRAMOLIX LIGHT</source>
        <translation>BRAMOLIX LIGHT</translation>
    </message>
    <message>
        <source>BRAMOLIX LIGHT SAT</source>
        <translation>BRAMOLIX LIGHT SAT</translation>
    </message>
    <message>
        <source>KORVAN CAMINHONEIRO</source>
        <translation>KORVAN CAMINHONEIRO</translation>
    </message>
    <message>
        <source>KORVAN CAMINHONEIRO VENDAS</source>
        <translation>KORVAN CAMINHONEIRO VENDAS</translation>
    </message>
    <message>
        <source>QZT</source>
        <translation>QZT</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>W8027</source>
        <translation>W8027</translation>
    </message>
    <message>
        <source>DLX</source>
        <translation>DLX</translation>
    </message>
    <message>
        <source>FRW-270</source>
        <translation>FRW-270</translation>
    </message>
    <message>
        <source>FRW-230</source>
        <translation>FRW-230</translation>
    </message>
    <message>
        <source>DLX QB</source>
        <translation>DLX QB</translation>
    </message>
    <message>
        <source>FRW 250</source>
        <translation>FRW 250</translation>
    </message>
    <message>
        <source>V5T</source>
        <translation>V5T</translation>
    </message>
    <message>
        <source>FRW 250A</source>
        <translation>FRW 250A</translation>
    </message>
    <message>
        <source>DLX Evolution</source>
        <translation>DLX Evolution</translation>
    </message>
    <message>
        <source>PNQ350</source>
        <translation>PNQ350</translation>
    </message>
    <message>
        <source>TraKON</source>
        <translation>TraKON</translation>
    </message>
    <message>
        <source>FRW-230N</source>
        <translation>FRW-230N</translation>
    </message>
    <message>
        <source>GV 615</source>
        <translation>GV 615</translation>
    </message>
    <message>
        <source>BQX5160</source>
        <translation>BQX5160</translation>
    </message>
    <message>
        <source>HZL745</source>
        <translation>HZL745</translation>
    </message>
    <message>
        <source>HZL295</source>
        <translation>HZL295</translation>
    </message>
    <message>
        <source>CARRETA</source>
        <translation>ACOPLADO</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Texto libre:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Caracteres : 0</source>
        <translation>Caracteres : 0</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Sin sesión</translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation>Datos del vehículo - inf. reducida / Mensaje vía satélite</translation>
    </message>
    <message>
        <source>Dados do veículo</source>
        <translation>Datos del vehículo</translation>
    </message>
    <message>
        <source> Inteligente</source>
        <translation> Inteligente</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satelital</translation>
    </message>
    <message>
        <source>Vídeo Vigilância</source>
        <translation>Videovigilancia</translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation> (inhibido)</translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation>Bloqueo progresivo</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Não é possí­vel calcular contra-senha para este teclado!</source>
        <translation>¡No es posible calcular la contraclave para este teclado!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation>¡La contraseña para este teclado debe ser mayor que 0 y menor que 256!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato &quot;AAAAA-AAAAA-AAAAA&quot;</source>
        <translation>La contraseña para este teclado debe ingresarse en el siguiente formato &quot;AAAAA-AAAAA-AAAAA&quot;</translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2 (data inválida)</source>
        <translation>Día: %1, Hora: %2 (fecha inválida)</translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2 (%3)</source>
        <translation>Día: %1, Hora: %2 (%3)</translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation>no hay registros</translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2</source>
        <translation>Día: %1, Hora: %2</translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation>Día: %1 Hora: %2  (hora de la tablet)</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>El mensaje puede tener como máximo 23 líneas.
Actualmente tiene %1.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation>¡Debe escribirse un texto para enviar!</translation>
    </message>
    <message>
        <source>Não pode salvar em %1.</source>
        <translation>No se puede guardar en %1.</translation>
    </message>
    <message>
        <source>%1 km %2 de %3</source>
        <translation>%1 km al %2 de %3</translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>¡Límite de %1 caracteres excedido!</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Caracteres: %1</translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transferencia de conductores a grupo de conductores</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>Sin grupo</translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>

Veí­culos Próximos:
</source>
        <translation>

Vehículos cercanos:
</translation>
    </message>
    <message>
        <source>Menu do mapa</source>
        <translation>Menú del mapa</translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation>Menú del punto de referencia</translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation>Menú del área</translation>
    </message>
    <message>
        <source>Menu da área QZT</source>
        <translation>Menú del área QZT</translation>
    </message>
    <message>
        <source>Distância = %1 km</source>
        <translation>Distancia = %1 km</translation>
    </message>
    <message>
        <source>Distância = %1 metros</source>
        <translation>Distancia = %1 metros</translation>
    </message>
    <message>
        <source>Distância Total = %1 km</source>
        <translation>Distancia total = %1 km</translation>
    </message>
    <message>
        <source>Distância Total = %1 metros</source>
        <translation>Distancia total = %1 metros</translation>
    </message>
</context>
<context>
    <name>layoutGrupos</name>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Informe o nome do layout!</source>
        <translation>¡Indique el nombre del diseño!</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para embarcar!</source>
        <translation>¡Debe seleccionar un vehículo al que enviarlo!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo del que quitarlo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? 
%1</source>
        <translation>¿Está seguro de que desea eliminar el siguiente diseño? 
%1</translation>
    </message>
</context>
<context>
    <name>miniServidor</name>
    <message>
        <source>MINI SERVER</source>
        <translation>MINI SERVIDOR</translation>
    </message>
    <message>
        <source>Servidor Interno não pode ser inicializado. Informe outra porta.</source>
        <translation>No se pudo iniciar el servidor interno. Indique otro puerto.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cliente não conectado</source>
        <translation>Cliente no conectado</translation>
    </message>
    <message>
        <source>Não foi possí­vel escrever resposta exata para o Google Earth</source>
        <translation>No fue posible escribir la respuesta exacta para Google Earth</translation>
    </message>
    <message>
        <source>- -</source>
        <translation>- -</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTOLIBRE</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>O arquivo %1 não pôde ser gravado: %2. O Google Earth continua recebendo as posições pelo servidor interno.</source>
        <translation>No se pudo guardar el archivo %1: %2. Google Earth sigue recibiendo las posiciones por el servidor interno.</translation>
    </message>
    <message>
        <source>Equipamento</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Fecha posición</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Nota1</translation>
    </message>
    <message>
        <source>Ponto Referência</source>
        <translation>Punto de referencia</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odómetro</translation>
    </message>
    <message>
        <source>Horí­metro</source>
        <translation>Horómetro</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temperatura1</source>
        <translation>Temperatura1</translation>
    </message>
    <message>
        <source>Temperatura2</source>
        <translation>Temperatura2</translation>
    </message>
    <message>
        <source>Temperatura3</source>
        <translation>Temperatura3</translation>
    </message>
    <message>
        <source>Ponto Referência próximo</source>
        <translation>Punto de referencia cercano</translation>
    </message>
    <message>
        <source>%1 km ao %2 de %3</source>
        <translation>%1 km al %2 de %3</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Nota2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Descripción1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Descripción2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Flota</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>nomesGrupos</name>
    <message>
        <source>Grupo %1:</source>
        <translation>Grupo %1:</translation>
    </message>
</context>
<context>
    <name>perguntaSimNao</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>sFrameEvento</name>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Concluir &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Criar ponto ref.</source>
        <translation>Crear punto ref.</translation>
    </message>
    <message>
        <source>Mensagem Livre</source>
        <translation>Mensaje libre</translation>
    </message>
    <message>
        <source>Macro KB60</source>
        <translation>Macro KB60</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation>Visto por</translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation>Visto el</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video no disponible.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Confirma Visualização</source>
        <translation>Confirmar visualización</translation>
    </message>
    <message>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation>Concluir todos los incidentes</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todos podrá concluir alertas que no se estén mostrando. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation>¿Está seguro de que desea concluir todos los incidentes?</translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation>¡Debe seleccionarse un incidente!</translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation>Crear punto de referencia</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Ac&amp;eptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Total=%1</source>
        <translation>Total=%1</translation>
    </message>
    <message>
        <source>Alarme: %1</source>
        <translation>Alarma: %1</translation>
    </message>
    <message>
        <source>Ação:%1</source>
        <translation>Acción:%1</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItem</name>
    <message>
        <source>DESATIVADO</source>
        <translation>EN ESTADO INACTIVO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>EN ESTADO ACTIVO</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINHIBIR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Quitar del equipo</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Enviar de inmediato</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>No enviar de inmediato</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoQzt</name>
    <message>
        <source>Não obrigatório</source>
        <translation>No obligatorio</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation>Invertir estado</translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation>Inhibir</translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation>Desinhibir</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Não verificar</source>
        <translation>No verificar</translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Válido</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Sabotaje</translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation>Modo satelital</translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation>Falla de comunicación</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation>Se desconectó</translation>
    </message>
    <message>
        <source>Abaixo da temp. mí­nima</source>
        <translation>Debajo de la temp. mínima</translation>
    </message>
    <message>
        <source>Entre o mí­nimo e o máximo</source>
        <translation>Entre el mínimo y el máximo</translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation>Encima de la temp. máxima</translation>
    </message>
    <message>
        <source>Fora</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>Dentro</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Quitar del equipo</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemQzt</name>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Quitar del equipo</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Enviar de inmediato</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>No enviar de inmediato</translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation>Herramientas de mapa</translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation>Dibujar área</translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation>Dibujar punto de referencia</translation>
    </message>
    <message>
        <source>Desenhar área QZT</source>
        <translation>Dibujar área QZT</translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation>Zoom por selección</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation>Posición GPRS  | </translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation>Posición de memoria  | </translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation>Posición satelital</translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation>Nueva área</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Nova área QZT</source>
        <translation>Nueva área QZT</translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation>nuevaArea</translation>
    </message>
    <message>
        <source>Solicitando mapa...</source>
        <translation>Solicitando mapa...</translation>
    </message>
    <message>
        <source>Imagem recebida.</source>
        <translation>Imagen recibida.</translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation>Ruta importada</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation>El mapa del monitor está cerrado. Debe estar abierto para presentar el informe de posiciones en el mapa</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>En operación</translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation>Fuera de operación</translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation>Híbrido</translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation>Posición de memoria</translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation>Posición satelital - TEXTOLIBRE</translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation>Posición satelital</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Pontos de referências</source>
        <translation>&amp;Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation>Ventana de registro de puntos de referencia</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation>&amp;Registro de áreas</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation>Ventana de registro de áreas</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation>&amp;Registro de rutas</translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation>Ventana de registro de rutas</translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation>Dibujar ruta</translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation>Crear ruta con los puntos actuales</translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation>Inserta un nuevo punto en la ruta</translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation>Medir la distancia</translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation>Centrar con un clic</translation>
    </message>
    <message>
        <source>Visualizar veí­culos</source>
        <translation>Ver vehículos</translation>
    </message>
    <message>
        <source>Visualizar pontos de referência. Limite de %1 pontos no login</source>
        <translation>Ver puntos de referencia. Límite de %1 puntos al iniciar sesión</translation>
    </message>
    <message>
        <source>Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através da tela de cadastro</source>
        <translation>Ver áreas. Para habilitarlo, elija en la ventana de registro un área para mostrar en el mapa</translation>
    </message>
    <message>
        <source>Visualizar botões de direção</source>
        <translation>Ver botones de dirección</translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation>Ver barra de estado</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas QZT</source>
        <translation>&amp;Registro de áreas QZT</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas QZT</source>
        <translation>Ventana de registro de áreas QZT</translation>
    </message>
    <message>
        <source>Visualizar áreas QZT</source>
        <translation>Ver áreas QZT</translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation>Arrastrar el mapa</translation>
    </message>
    <message>
        <source>Ní­vel de zoom</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation>Avenida</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Paí­s</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>El área debe ser mayor que %1 m².
El área dibujada tiene %2 m²</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation>Guardar ruta</translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation>Nombre de la ruta:</translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation>Radio de 100 a 10.000 metros</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation>¡La ruta debe tener al menos dos puntos!</translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation>¡Un área debe tener al menos tres puntos!</translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation>Guardar área</translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation>Nombre del área:</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Falha ao obter o mapa: %1</source>
        <translation>No se pudo obtener el mapa: %1</translation>
    </message>
    <message>
        <source>O servidor de mapas não enviou uma imagem.</source>
        <translation>El servidor de mapas no envió una imagen.</translation>
    </message>
    <message>
        <source>A rota tem %1 pontos, mais que os %2 que o servidor aceita: nada foi enviado.</source>
        <translation>La ruta tiene %1 puntos, más que los %2 que acepta el servidor: no se envió nada.</translation>
    </message>
    <message>
        <source>O servidor de mapas enviou uma imagem grande demais (%1 x %2).</source>
        <translation>El servidor de mapas envió una imagen demasiado grande (%1 x %2).</translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation> Provincia-Ciudad </translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>Salvando: aguardando a resposta do servidor...</source>
        <translation>Guardando: esperando la respuesta del servidor...</translation>
    </message>
    <message>
        <source>Salvo pelo servidor.</source>
        <translation>Guardado por el servidor.</translation>
    </message>
    <message>
        <source>O servidor recusou o salvamento (%1): o desenho continua no mapa para ser corrigido e salvo de novo.</source>
        <translation>El servidor rechazó el guardado (%1): el dibujo sigue en el mapa para corregirlo y guardarlo de nuevo.</translation>
    </message>
    <message>
        <source>O servidor respondeu sem gravar: o desenho continua no mapa para ser salvo de novo.</source>
        <translation>El servidor respondió sin grabar: el dibujo sigue en el mapa para guardarlo de nuevo.</translation>
    </message>
    <message>
        <source>A conexão caiu antes da resposta: a sessão termina e leva o desenho. No próximo login, confira no cadastro se o servidor o gravou.</source>
        <translation>La conexión se cayó antes de la respuesta: la sesión termina y se lleva el dibujo. En el próximo login, verifique en el registro si el servidor lo guardó.</translation>
    </message>
    <message>
        <source>O servidor não respondeu a tempo: o desenho fica no mapa. Antes de salvar de novo, confira no cadastro se o servidor o gravou.</source>
        <translation>El servidor no respondió a tiempo: el dibujo queda en el mapa. Antes de guardarlo de nuevo, verifique en el registro si el servidor lo guardó.</translation>
    </message>
    <message>
        <source>Salvo pelo servidor, que também gravou o salvamento anterior: o desenho está duas vezes no cadastro.</source>
        <translation>Guardado por el servidor, que también guardó el guardado anterior: el dibujo está dos veces en el registro.</translation>
    </message>
    <message>
        <source>O servidor gravou o salvamento anterior, que respondeu depois da espera: o desenho está no cadastro.</source>
        <translation>El servidor guardó el guardado anterior, que respondió después de la espera: el dibujo está en el registro.</translation>
    </message>
    <message>
        <source>O servidor já tinha gravado o salvamento anterior e recusou este (%1): o desenho está no cadastro e continua no mapa.</source>
        <translation>El servidor ya había guardado el guardado anterior y rechazó este (%1): el dibujo está en el registro y sigue en el mapa.</translation>
    </message>
</context>
<context>
    <name>sMenuArea</name>
    <message>
        <source>Ocultar</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>sMenuAreaQzt</name>
    <message>
        <source>Ocultar</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>sMenuDeFuncoes</name>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuación</translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation>Inhibición</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation>Activar bloqueo progresivo</translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation>Desactivar bloqueo progresivo</translation>
    </message>
    <message>
        <source>Ativar bloqueio</source>
        <translation>Activar bloqueo</translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation>Desactivar bloqueo</translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation>Pausar conexión GPRS</translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation>Desactivar pánico</translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation>Texto libre teclado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation>Enmascaramiento de entradas</translation>
    </message>
    <message>
        <source>Mascaramento de saí­das</source>
        <translation>Enmascaramiento de salidas</translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation>Ver posición en el mapa</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation>Fin de operación</translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation>Últimas notas</translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation>Diseño de teclado actual</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Solicitar posición</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tiempo detenido</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activar análisis de referencia</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>De operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation>Inhibir todos los sensores</translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation>Desinhibir todos los sensores</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de posiciones satelitales</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insertar nota 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insertar nota 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insertar descripción 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insertar descripción 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insertar flota</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insertar grupo</translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation>Diseño AVL actual</translation>
    </message>
    <message>
        <source>Layout KB70</source>
        <translation>Diseño KB70</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation>Grabar imagen</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagen</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tiempo de envío de posiciones con el encendido apagado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tiempo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation>Activar bloqueo gradual</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Ajuste de huso horario</translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Texto Livre KB70</source>
        <translation>Texto libre KB70</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de horómetro</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Velocidade mí­nima</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mí­nima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Disparo de áudio QZT</source>
        <translation>Reproducción de audio QZT</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de odómetro</translation>
    </message>
    <message>
        <source>De ação embarcada QZT</source>
        <translation>Acción a bordo QZT</translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation>Definir contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Restablecer la alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Restablecer la alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation>Crear punto de referencia</translation>
    </message>
    <message>
        <source>Trocar rota de veí­culo em operação</source>
        <translation>Cambiar ruta de vehículo en operación</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Chat en línea</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do PWX7</source>
        <translation>Ajuste de huso horario del PWX7</translation>
    </message>
    <message>
        <source>Layout de teclado atual PWX7</source>
        <translation>Diseño de teclado actual PWX7</translation>
    </message>
    <message>
        <source>Texto Livre TRAKON</source>
        <translation>Texto libre TRAKON</translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation>Activar pausa automática</translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation>Desactivar pausa automática</translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation>Activar sirena</translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation>Desactivar sirena</translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation>Activar bloqueo de freno del remolque</translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation>Desactivar bloqueo de freno del remolque</translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation>Activar bloqueo maestro</translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation>Desactivar bloqueo maestro</translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation>Destrabar quinta rueda</translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation>Activar traba de furgón</translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation>Desactivar traba de furgón</translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation>Activar traba de puerta lateral del furgón</translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation>Desactivar traba de puerta lateral del furgón</translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation>Activar traba de puerta trasera del furgón</translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation>Desactivar traba de puerta trasera del furgón</translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation>Activar buzzer</translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation>Desactivar buzzer</translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation>Activar buzzer 2</translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation>Desactivar buzzer 2</translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation>Activar balizas</translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation>Desactivar balizas</translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation>Inhibir desenganche bitren</translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation>Desinhibir desenganche bitren</translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustí­vel</source>
        <translation>Inhibir sensor tapa de combustible</translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustí­vel</source>
        <translation>Desinhibir sensor tapa de combustible</translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation>Inhibir sensor ventanas</translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation>Desinhibir sensor ventanas</translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation>Inhibir desenganche de remolque</translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation>Desinhibir desenganche de remolque</translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation>Inhibir sensor de sabotaje</translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation>Desinhibir sensor de sabotaje</translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation>Inhibir alarma de sabotaje del panel</translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation>Desinhibir alarma de sabotaje del panel</translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation>Inhibir desenganche</translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation>Desinhibir desenganche</translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation>Inhibir sensor de brazo articulado de descarga</translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation>Desinhibir sensor de brazo articulado de descarga</translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation>Inhibir sensor de capó</translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation>Desinhibir sensor de capó</translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation>Inhibir sensor de puertas</translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation>Desinhibir sensor de puertas</translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation>Inhibir sensor puerta del conductor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation>Desinhibir sensor puerta del conductor</translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation>Inhibir sensor puerta del acompañante</translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation>Desinhibir sensor puerta del acompañante</translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation>Inhibir sensor de furgón</translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation>Desinhibir sensor de furgón</translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation>Inhibir sensor de puerta lateral del furgón</translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation>Desinhibir sensor de puerta lateral del furgón</translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation>Inhibir sensor de puerta trasera del furgón</translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation>Desinhibir sensor de puerta trasera del furgón</translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation>Activar traba de quinta rueda</translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation>Desactivar traba de quinta rueda</translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation>Activar alarma de sabotaje del panel</translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation>Desactivar alarma de sabotaje del panel</translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation>Activar sensor de capó</translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation>Desactivar sensor de capó</translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation>Activar sensor de brazo articulado</translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation>Desactivar sensor de brazo articulado</translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation>Activar desenganche</translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation>Desactivar desenganche</translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation>Activar desenganche bitren</translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation>Desactivar desenganche bitren</translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation>Activar desenganche de remolque</translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation>Desactivar desenganche de remolque</translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation>Activar sensor de sabotaje</translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation>Desactivar sensor de sabotaje</translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation>Activar sensor de puertas</translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation>Desactivar sensor de puertas</translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation>Activar sensor puerta del conductor</translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation>Desactivar sensor puerta del conductor</translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation>Activar sensor puerta del acompañante</translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation>Desactivar sensor puerta del acompañante</translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation>Activar sensor de furgón</translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation>Desactivar sensor de furgón</translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation>Activar sensor de puerta lateral del furgón</translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation>Desactivar sensor de puerta lateral del furgón</translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation>Activar sensor de puerta trasera del furgón</translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation>Desactivar sensor de puerta trasera del furgón</translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation>Activar sensor de ventanas</translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation>Desactivar sensor de ventanas</translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustí­vel</source>
        <translation>Activar sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustí­vel</source>
        <translation>Desactivar sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Ativar todas as saí­das</source>
        <translation>Activar todas las salidas</translation>
    </message>
    <message>
        <source>Desativar todas as saí­das</source>
        <translation>Desactivar todas las salidas</translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation>Activar todas las entradas</translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation>Desactivar todas las entradas</translation>
    </message>
</context>
<context>
    <name>sMenuMapa</name>
    <message>
        <source>Centralizar</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>sMenuPontoReferencia</name>
    <message>
        <source>Ocultar</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>tabelaMonitor</name>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTOLIBRE</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Motorista Logado</source>
        <translation>Conductor conectado</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation>Fecha posición</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Nota1</translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation>Punto de referencia a bordo</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odómetro</translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation>Horómetro</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temper. 1</source>
        <translation>Temper. 1</translation>
    </message>
    <message>
        <source>Temper. 2</source>
        <translation>Temper. 2</translation>
    </message>
    <message>
        <source>Temper. 3</source>
        <translation>Temper. 3</translation>
    </message>
    <message>
        <source>Temp. Digital 1</source>
        <translation>Temp. digital 1</translation>
    </message>
    <message>
        <source>Temp. Digital 2</source>
        <translation>Temp. digital 2</translation>
    </message>
    <message>
        <source>Temp. Digital 3</source>
        <translation>Temp. digital 3</translation>
    </message>
    <message>
        <source>Umid. Digital 1</source>
        <translation>Humed. digital 1</translation>
    </message>
    <message>
        <source>Umid. Digital 2</source>
        <translation>Humed. digital 2</translation>
    </message>
    <message>
        <source>Umid. Digital 3</source>
        <translation>Humed. digital 3</translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation>Punto de referencia cercano</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Nota2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Descripción1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Descripción2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Flota</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation>Envío de comando</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation>Modo seguro de actuadores</translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation>Modo seguro de sensores</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation>Ajuste del odómetro</translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation>¡Seleccione el valor de odómetro deseado!</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation>Odómetro (máx. 100.000 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999,9 km):</source>
        <translation>Odómetro (máx. 999.999,9 km):</translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário</source>
        <translation>Ajuste de huso horario</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - PWX7</source>
        <translation>Ajuste de huso horario - PWX7</translation>
    </message>
    <message>
        <source>GMT%1</source>
        <translation>GMT%1</translation>
    </message>
    <message>
        <source>GMT</source>
        <translation>GMT</translation>
    </message>
    <message>
        <source>GMT+%1</source>
        <translation>GMT+%1</translation>
    </message>
    <message>
        <source>Fuso Horário:</source>
        <translation>Huso horario:</translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation>¡Seleccione el huso horario deseado!</translation>
    </message>
    <message>
        <source>Ajuste do Horí­metro</source>
        <translation>Ajuste del horómetro</translation>
    </message>
    <message>
        <source>Selecione o valor do horímetro desejado!</source>
        <translation>¡Seleccione el valor de horómetro deseado!</translation>
    </message>
    <message>
        <source>Horí­metro (minutos):</source>
        <translation>Horómetro (minutos):</translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation>¡Permiso denegado para establecer el valor del odómetro!</translation>
    </message>
    <message>
        <source>O valor do odômetro deve ser um número. Nenhum comando foi enviado.</source>
        <translation>El valor del odómetro debe ser un número. No se envió ningún comando.</translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation>El valor máximo para la contraseña de coacción es 65535.</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí­culo </source>
        <translation>¿Realmente desea restablecer la alarma borrando el perfil de seguridad del vehículo </translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí­culo </source>
        <translation>¿Realmente desea restablecer la alarma manteniendo el perfil de seguridad del vehículo </translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation>Envío de comando</translation>
    </message>
    <message>
        <source>Não é possí­vel enviar um comando de bloqueio para um veí­culo em movimento com bloqueio do tipo seco (blockpower)!</source>
        <translation>¡No es posible enviar un comando de bloqueo a un vehículo en movimiento con bloqueo de tipo seco (blockpower)!</translation>
    </message>
    <message>
        <source>O veículo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio progressivo para o equipamento?</source>
        <translation>El vehículo está en movimiento. ¿Realmente desea enviar el comando de bloqueo progresivo al equipo?</translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation>No se detectó el vehículo en movimiento. ¿Realmente desea enviar el comando de bloqueo al equipo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veí­culo?</source>
        <translation>¿Está seguro de que desea desbloquear este vehículo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja pausar conexão GPRS?</source>
        <translation>¿Está seguro de que desea pausar la conexión GPRS?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation>¿Está seguro de que desea enmascarar las entradas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation>¿Está seguro de que desea enmascarar las salidas?</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Pánico de prueba</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation>Tiempo en segundos de 0 a 255</translation>
    </message>
    <message>
        <source>Tempo em segundos de 10 a 3600</source>
        <translation>Tiempo en segundos de 10 a 3600</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tiempo de envío de posiciones con el encendido apagado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tiempo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tiempo detenido</translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation>Tiempo en segundos de 1 a 65.535</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation>Velocidad (km/h)</translation>
    </message>
    <message>
        <source>Velocidade em km/h 1 a 255</source>
        <translation>Velocidad en km/h de 1 a 255</translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation>Ruta con lluvia</translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation>Urbana</translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation>Urbana con lluvia</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Velocidade mí­nima</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mí­nima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de posiciones satelitales</translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation>¿Está seguro de que desea finalizar la operación?</translation>
    </message>
    <message>
        <source>Disparo de áudio Qzt</source>
        <translation>Reproducción de audio QZT</translation>
    </message>
    <message>
        <source>áudio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Cambiar ruta de vehículo en operación</translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation>¿Está seguro de que desea activar la sirena?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation>¿Está seguro de que desea desactivar la sirena?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation>¿Está seguro de que desea activar el bloqueo master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation>¿Está seguro de que desea desactivar el bloqueo master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation>¿Está seguro de que desea activar el bloqueo de freno del remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation>¿Está seguro de que desea desactivar el bloqueo de freno del remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation>¿Está seguro de que desea destrabar la quinta rueda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation>¿Está seguro de que desea desactivar la traba de quinta rueda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation>¿Está seguro de que desea activar la traba del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation>¿Está seguro de que desea desactivar la traba del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation>¿Está seguro de que desea activar la traba de la puerta lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation>¿Está seguro de que desea desactivar la traba de la puerta lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation>¿Está seguro de que desea activar la traba de la puerta trasera del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation>¿Está seguro de que desea desactivar la traba de la puerta trasera del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation>¿Está seguro de que desea activar el buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation>¿Está seguro de que desea desactivar el buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation>¿Está seguro de que desea activar el buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation>¿Está seguro de que desea desactivar el buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation>¿Está seguro de que desea activar las balizas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation>¿Está seguro de que desea desactivar las balizas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation>¿Está seguro de que desea inhibir todos los sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation>¿Está seguro de que desea desinhibir todos los sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation>¿Está seguro de que desea inhibir la alarma de sabotaje del panel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation>¿Está seguro de que desea desinhibir la alarma de sabotaje del panel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de capó?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de capó?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de brazo articulado de descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de brazo articulado de descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation>¿Está seguro de que desea inhibir el desenganche?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation>¿Está seguro de que desea desinhibir el desenganche?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation>¿Está seguro de que desea inhibir el desenganche bitren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation>¿Está seguro de que desea desinhibir el desenganche bitren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation>¿Está seguro de que desea inhibir el desenganche del remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation>¿Está seguro de que desea desinhibir el desenganche del remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de sabotaje?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de sabotaje?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de puertas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de puertas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de puerta del conductor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de puerta del conductor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de puerta del acompañante?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de puerta del acompañante?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation>¿Está seguro de que desea inhibir el sensor del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de la puerta lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de la puerta lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de la puerta trasera del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de la puerta trasera del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de ventanas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de ventanas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustí­vel?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de tapa de combustible?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustí­vel?</source>
        <translation>¿Está seguro de que desea desinhibir la tapa de combustible?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la sirena en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la sirena en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation>¿Está seguro de que desea activar el modo seguro del bloqueo master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation>¿Está seguro de que desea desactivar el modo seguro del bloqueo master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el bloqueo de freno del remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el bloqueo de freno del remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la quinta rueda en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la quinta rueda en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la traba del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la traba del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la traba de la puerta lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la traba de la puerta lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la traba de la puerta trasera del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la traba de la puerta trasera del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el buzzer en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el buzzer en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation>¿Está seguro de que desea activar las balizas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar las balizas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saí­das em modo seguro?</source>
        <translation>¿Está seguro de que desea activar todas las salidas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saí­das em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar todas las salidas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la alarma de sabotaje del panel en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la alarma de sabotaje del panel en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de capó en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de capó en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de brazo articulado de descarga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de brazo articulado de descarga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el desenganche en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el desenganche en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el desenganche bitren en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el desenganche bitren en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el desenganche del remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el desenganche del remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de sabotaje en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de sabotaje en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de puertas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de puertas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de puerta del conductor en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de puerta del conductor en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de puerta del acompañante en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de puerta del acompañante en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de la puerta lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de la puerta lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de la puerta trasera del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de la puerta trasera del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de ventanas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de ventanas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de tapa de combustible en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de tapa de combustible en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar todas las entradas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar todas las entradas en modo seguro?</translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation>Secuencia de macros:</translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation>Grupo objetivo:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation>Mantener secuencia actual</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation>¿Está seguro de que desea iniciar la operación?</translation>
    </message>
    <message>
        <source>Quantidade de 1 a 999</source>
        <translation>Cantidad de 1 a 999</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Informe de posiciones</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Informe de mensajes</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Informe de operación</translation>
    </message>
    <message>
        <source>Iní­cio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Máximo de 100 notas</source>
        <translation>Máximo de 100 notas</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insertar nota 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insertar nota 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insertar descripción 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insertar descripción 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insertar flota</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insertar grupo</translation>
    </message>
    <message>
        <source>Máximo de 500 caracteres</source>
        <translation>Máximo de 500 caracteres</translation>
    </message>
    <message>
        <source>Texto: </source>
        <translation>Texto: </translation>
    </message>
    <message>
        <source>Para Iní­cio de Operação é necessário embarcar motorista.</source>
        <translation>Para iniciar la operación es necesario que haya un conductor a bordo.</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Máximo de 160 caracteres</source>
        <translation>Máximo de 160 caracteres</translation>
    </message>
    <message>
        <source>Máximo de 125 caracteres</source>
        <translation>Máximo de 125 caracteres</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation>¡Seleccione la cámara deseada!</translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation>Cámaras:</translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation>Solicitar imagen (GPRS)</translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation>Grabar imagen (módulo)</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation>¡Informe inexistente!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Carregando cadastro de Motoristas. Tente novamente em alguns instantes!</source>
        <translation>Cargando el registro de conductores. ¡Intente nuevamente en unos instantes!</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <source>pdf</source>
        <translation>pdf</translation>
    </message>
    <message>
        <source>csv</source>
        <translation>csv</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros</source>
        <translation>No hay datos calculados para los parámetros</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros, o tempo para geração do relatório poderá elevado. Deseja continuar?</source>
        <translation>No hay datos calculados para los parámetros, el tiempo de generación del informe podrá ser elevado. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation>Generar con ajustes</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation>Inhibición y desinhibición de sensores</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation>Inhibición y desinhibición de actuadores</translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation>Notas y descripciones</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation>Fin de operación</translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation>Salidas del modo seguro</translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation>Entradas del modo seguro</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activar análisis de referencia</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Disparo de áudio QZT</source>
        <translation>Reproducción de audio QZT</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de horómetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de odómetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Ajuste de huso horario</translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation>Contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Restablecimiento de la alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Restablecimiento de la alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Información opcional</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Firma obligatoria</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de jornada.</source>
        <translation>Con esta opción marcada, los informes de jornada tendrán un campo de firma para los conductores.</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>CPF del conductor</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrización</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabla de feriados</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>No considerar feriados</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada laboral semanal</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total de horas</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Columnas opcionales del informe</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora nocturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabajadas en la semana</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora nocturna reducida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas conducidas en la semana</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Cambio de turno</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso semanal</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Descanso total</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Descanso del día anterior</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturno</source>
        <translation>Feriados y descanso semanal nocturno</translation>
    </message>
    <message>
        <source>Refeição Não Apontada</source>
        <translation>Comida no registrada</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Extra diurna</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Extra nocturna</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Selecao</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation>Antes de una semana</translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation>Después de una semana</translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation>Antes de 1 mes</translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation>Después de 1 mes</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Selecione um grupo de motoristas</source>
        <translation>Seleccione un grupo de conductores</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Excluídos</source>
        <translation>Eliminados</translation>
    </message>
    <message>
        <source>Não foi possí­vel gerar o relatório. 
Limite de dias para geração do relatório é 31 dias.</source>
        <translation>No fue posible generar el informe. 
El límite de días para generar el informe es de 31 días.</translation>
    </message>
    <message>
        <source>Não foi possí­vel gerar o relatório. 
Limite de tempo para geração do relatório é 6 meses.</source>
        <translation>No fue posible generar el informe. 
El límite de tiempo para generar el informe es de 6 meses.</translation>
    </message>
    <message>
        <source>Não foi possí­vel gerar o relatório. 
Limite de veiculos é 15.</source>
        <translation>No fue posible generar el informe. 
El límite de vehículos es 15.</translation>
    </message>
    <message>
        <source>Não foi possí­vel gerar o relatório. 
Limite de layouts é 15.</source>
        <translation>No fue posible generar el informe. 
El límite de diseños es 15.</translation>
    </message>
    <message>
        <source>Não foi possí­vel gerar o relatório. 
 Selecione um grupo de motoristas.</source>
        <translation>No fue posible generar el informe. 
 Seleccione un grupo de conductores.</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Câmera 1</source>
        <translation>Cámara 1</translation>
    </message>
    <message>
        <source>Câmera 2</source>
        <translation>Cámara 2</translation>
    </message>
    <message>
        <source>Câmera 3</source>
        <translation>Cámara 3</translation>
    </message>
    <message>
        <source>Câmera 4</source>
        <translation>Cámara 4</translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veí­culo(Placa: %1) ?</source>
        <translation>¿Está seguro de que desea asignar pánico de prueba a este vehículo (Patente: %1)?</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>%1 km ao %2 de %3</source>
        <translation>%1 km al %2 de %3</translation>
    </message>
    <message>
        <source>Tempo de %1 a %2 min</source>
        <translation>Tiempo de %1 a %2 min</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veí­culo?

Velocidade: %1km/h
Ignição: %2
Data da última posição: %3</source>
        <translation>¿Está seguro de que desea bloquear este vehículo?

Velocidad: %1km/h
Encendido: %2
Fecha de la última posición: %3</translation>
    </message>
    <message>
        <source>%1 - Envio de comando</source>
        <translation>%1 - Envío de comando</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veículo?

Velocidade: %1km/h
Ignição: %2
Data da última posição: %3</source>
        <translation>¿Está seguro de que desea bloquear este vehículo?

Velocidad: %1km/h
Encendido: %2
Fecha de la última posición: %3</translation>
    </message>
    <message>
        <source>%1 - Iní­cio de operação</source>
        <translation>%1 - Inicio de operación</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Caracteres: %1</translation>
    </message>
</context>
<context>
    <name>tabelaRelatorio</name>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Selecionar &amp;tudo</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>A conexão com o servidor foi perdida: dados inválidos recebidos.</source>
        <translation>Se perdió la conexión con el servidor: se recibieron datos no válidos.</translation>
    </message>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Respuesta inesperada del servidor</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexión rechazada por el servidor. Verifique que el nombre y el puerto del servidor sean correctos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexión cerrada por el servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor no encontrado. Por favor, verifique el servidor y el puerto.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>Ocurrió el siguiente error: %1.</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Comando indisponível</source>
        <translation>Comando no disponible</translation>
    </message>
    <message>
        <source>O mascaramento de entradas não está disponível nesta versão. Nenhum comando foi enviado.</source>
        <translation>El enmascaramiento de entradas no está disponible en esta versión. No se envió ningún comando.</translation>
    </message>
    <message>
        <source>O mascaramento de saídas não está disponível nesta versão. Nenhum comando foi enviado.</source>
        <translation>El enmascaramiento de salidas no está disponible en esta versión. No se envió ningún comando.</translation>
    </message>
    <message>
        <source>A área tem %1 vértices, mais do que cabe em um pacote: nada foi enviado.</source>
        <translation>El área tiene %1 vértices, más de lo que cabe en un paquete: no se envió nada.</translation>
    </message>
    <message>
        <source>%1 veículos não cabem em um pacote: nada foi enviado.</source>
        <translation>%1 vehículos no caben en un paquete: no se envió nada.</translation>
    </message>
    <message>
        <source>O layout tem %1 itens, mais do que cabe em um pacote: nada foi enviado.</source>
        <translation>El diseño tiene %1 ítems, más de lo que cabe en un paquete: no se envió nada.</translation>
    </message>
    <message>
        <source>O grupo tem %1 áreas, mais do que cabe em um pacote: nada foi enviado.</source>
        <translation>El grupo tiene %1 áreas, más de lo que cabe en un paquete: no se envió nada.</translation>
    </message>
    <message>
        <source>O texto tem %1 caracteres, acima de %2: nada foi enviado.</source>
        <translation>El texto tiene %1 caracteres, más de %2: no se envió nada.</translation>
    </message>
    <message>
        <source>O formulário tem %1 campos, mais do que cabe em um pacote: nada foi enviado.</source>
        <translation>El formulario tiene %1 campos, más de lo que cabe en un paquete: no se envió nada.</translation>
    </message>
    <message>
        <source>O layout tem %1 entradas, mais do que cabe em um pacote: nada foi enviado.</source>
        <translation>El diseño tiene %1 entradas, más de lo que cabe en un paquete: no se envió nada.</translation>
    </message>
    <message>
        <source>Requisição não enviada</source>
        <translation>Solicitud no enviada</translation>
    </message>
    <message>
        <source>%1 endereços não cabem em um pacote: nada foi enviado.</source>
        <translation>%1 direcciones no caben en un paquete: no se envió nada.</translation>
    </message>
    <message>
        <source>A rota tem %1 pontos, acima de %2: nada foi enviado.</source>
        <translation>La ruta tiene %1 puntos, más de %2: no se envió nada.</translation>
    </message>
    <message>
        <source>Associação de veículos a grupo de veículos</source>
        <translation>Asociación de vehículos a un grupo de vehículos</translation>
    </message>
    <message>
        <source>Associação de grupos de veículos a login</source>
        <translation>Asociación de grupos de vehículos a un login</translation>
    </message>
    <message>
        <source>Associação de logins a perfil de restrição</source>
        <translation>Asociación de logins a un perfil de restricción</translation>
    </message>
    <message>
        <source>Embarque de motoristas</source>
        <translation>Envío de conductores al equipo</translation>
    </message>
    <message>
        <source>Embarque de rota</source>
        <translation>Envío de ruta al equipo</translation>
    </message>
    <message>
        <source>Desembarque de rota</source>
        <translation>Retiro de ruta del equipo</translation>
    </message>
    <message>
        <source>Embarque de layout de rotograma falado</source>
        <translation>Envío de diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Desembarque de layout de rotograma falado</source>
        <translation>Retiro de diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Lista de veículos em teste de pânico</source>
        <translation>Lista de vehículos en prueba de pánico</translation>
    </message>
    <message>
        <source>Comando %1</source>
        <translation>Comando %1</translation>
    </message>
    <message>
        <source>%1: a lista tem %2 itens, mais do que cabe em uma requisição. Nada foi enviado.</source>
        <translation>%1: la lista tiene %2 elementos, más de los que caben en una solicitud. No se envió nada.</translation>
    </message>
    <message>
        <source>%1: a requisição não cabe em um pacote. Nada foi enviado.</source>
        <translation>%1: la solicitud no cabe en un paquete. No se envió nada.</translation>
    </message>
    <message>
        <source>O grupo tem %1 pontos, acima de %2: nada foi enviado.</source>
        <translation>El grupo tiene %1 puntos, más de %2: no se envió nada.</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi perdida: o servidor parou de responder no meio de uma resposta ou está lento demais.</source>
        <translation>Se perdió la conexión con el servidor: el servidor dejó de responder en medio de una respuesta o está respondiendo demasiado lento.</translation>
    </message>
    <message>
        <source>Manutenção da conexão</source>
        <translation>Mantenimiento de la conexión</translation>
    </message>
    <message>
        <source>Grupo de pontos alvo</source>
        <translation>Grupo de puntos objetivo</translation>
    </message>
    <message>
        <source>Consulta de ponto de referência</source>
        <translation>Consulta de punto de referencia</translation>
    </message>
    <message>
        <source>Lista de mensagens VLQR</source>
        <translation>Lista de mensajes VLQR</translation>
    </message>
    <message>
        <source>Bloqueio gradual</source>
        <translation>Bloqueo gradual</translation>
    </message>
    <message>
        <source>Fuso horário do teclado KB70</source>
        <translation>Huso horario del teclado KB70</translation>
    </message>
    <message>
        <source>Lista de posições com imagem</source>
        <translation>Lista de posiciones con imagen</translation>
    </message>
    <message>
        <source>Macros KB70 embarcadas</source>
        <translation>Macros KB70 a bordo</translation>
    </message>
    <message>
        <source>Filtros de motoristas</source>
        <translation>Filtros de conductores</translation>
    </message>
    <message>
        <source>Desembarque de motoristas</source>
        <translation>Retiro de conductores del equipo</translation>
    </message>
    <message>
        <source>Configuração de grupos de pontos</source>
        <translation>Configuración de grupos de puntos</translation>
    </message>
    <message>
        <source>Gravação da configuração de grupos de pontos</source>
        <translation>Guardado de la configuración de grupos de puntos</translation>
    </message>
    <message>
        <source>Lista de layouts de grupos de pontos</source>
        <translation>Lista de diseños de grupos de puntos</translation>
    </message>
    <message>
        <source>Gravação de layout de grupos de pontos</source>
        <translation>Guardado de diseño de grupos de puntos</translation>
    </message>
    <message>
        <source>Detalhes de layout de grupos de pontos</source>
        <translation>Detalles de diseño de grupos de puntos</translation>
    </message>
    <message>
        <source>Embarque de layout de grupos de pontos</source>
        <translation>Envío de diseño de grupos de puntos al equipo</translation>
    </message>
    <message>
        <source>Desembarque de layout de grupos de pontos</source>
        <translation>Retiro de diseño de grupos de puntos del equipo</translation>
    </message>
    <message>
        <source>Exclusão de layout de grupos de pontos</source>
        <translation>Eliminación de diseño de grupos de puntos</translation>
    </message>
    <message>
        <source>Contra-senha QZT</source>
        <translation>Contraclave QZT</translation>
    </message>
    <message>
        <source>Decodificação de senha</source>
        <translation>Decodificación de contraseña</translation>
    </message>
    <message>
        <source>Mensagens de áudio QZT</source>
        <translation>Mensajes de audio QZT</translation>
    </message>
    <message>
        <source>Consulta de motorista</source>
        <translation>Consulta de conductor</translation>
    </message>
    <message>
        <source>Pontos de referência embarcados QZT</source>
        <translation>Puntos de referencia a bordo QZT</translation>
    </message>
    <message>
        <source>Registro de saída</source>
        <translation>Registro de salida</translation>
    </message>
    <message>
        <source>Cor do ícone de veículos</source>
        <translation>Color del ícono de vehículos</translation>
    </message>
    <message>
        <source>Lista de motoristas</source>
        <translation>Lista de conductores</translation>
    </message>
    <message>
        <source>Atualização de teste de pânico</source>
        <translation>Actualización de prueba de pánico</translation>
    </message>
    <message>
        <source>Consulta de login de gerenciadora</source>
        <translation>Consulta de usuario de empresa gestora</translation>
    </message>
    <message>
        <source>Autorização de chat</source>
        <translation>Autorización de chat</translation>
    </message>
    <message>
        <source>Lista de grupos de feriados</source>
        <translation>Lista de grupos de feriados</translation>
    </message>
    <message>
        <source>Lista de feriados</source>
        <translation>Lista de feriados</translation>
    </message>
    <message>
        <source>Gravação de grupo de feriados</source>
        <translation>Guardado de grupo de feriados</translation>
    </message>
    <message>
        <source>Relatórios de tempo de direção gerados</source>
        <translation>Informes de tiempo de conducción generados</translation>
    </message>
    <message>
        <source>Gravação de layout de teclado PWX7</source>
        <translation>Guardado de diseño de teclado PWX7</translation>
    </message>
    <message>
        <source>Lista de layouts de teclado PWX7</source>
        <translation>Lista de diseños de teclado PWX7</translation>
    </message>
    <message>
        <source>Detalhes de layout de teclado PWX7</source>
        <translation>Detalles de diseño de teclado PWX7</translation>
    </message>
    <message>
        <source>Exclusão de layout de teclado PWX7</source>
        <translation>Eliminación de diseño de teclado PWX7</translation>
    </message>
    <message>
        <source>Veículos com layout PWX7 embarcado</source>
        <translation>Vehículos con diseño PWX7 a bordo</translation>
    </message>
    <message>
        <source>Embarque de layout de teclado PWX7</source>
        <translation>Envío de diseño de teclado PWX7 al equipo</translation>
    </message>
    <message>
        <source>Desembarque de layout de teclado PWX7</source>
        <translation>Retiro de diseño de teclado PWX7 del equipo</translation>
    </message>
    <message>
        <source>Fuso horário do teclado PWX7</source>
        <translation>Huso horario del teclado PWX7</translation>
    </message>
    <message>
        <source>Decodificação de senha PWX7</source>
        <translation>Decodificación de contraseña PWX7</translation>
    </message>
    <message>
        <source>Layout de teclado PWX7 atual</source>
        <translation>Diseño de teclado PWX7 actual</translation>
    </message>
    <message>
        <source>Tipos de tempo de direção</source>
        <translation>Tipos de tiempo de conducción</translation>
    </message>
    <message>
        <source>Lista de macros KB70</source>
        <translation>Lista de macros KB70</translation>
    </message>
    <message>
        <source>Tipo de tempo de direção de macro KB70</source>
        <translation>Tipo de tiempo de conducción de macro KB70</translation>
    </message>
    <message>
        <source>Obrigação financeira do veículo</source>
        <translation>Obligación financiera del vehículo</translation>
    </message>
    <message>
        <source>Gravação de rotina agendada</source>
        <translation>Guardado de rutina programada</translation>
    </message>
    <message>
        <source>Lista de rotinas agendadas</source>
        <translation>Lista de rutinas programadas</translation>
    </message>
    <message>
        <source>Decodificação de senha TRAKON</source>
        <translation>Decodificación de contraseña TRAKON</translation>
    </message>
    <message>
        <source>Contra-senha TRAKON</source>
        <translation>Contraclave TRAKON</translation>
    </message>
    <message>
        <source>Logins do perfil de restrição</source>
        <translation>Usuarios del perfil de restricción</translation>
    </message>
    <message>
        <source>Perfis de restrição</source>
        <translation>Perfiles de restricción</translation>
    </message>
    <message>
        <source>Endereços IP do perfil de restrição</source>
        <translation>Direcciones IP del perfil de restricción</translation>
    </message>
    <message>
        <source>Gravação de perfil de restrição</source>
        <translation>Guardado de perfil de restricción</translation>
    </message>
    <message>
        <source>Exclusão de perfil de restrição</source>
        <translation>Eliminación de perfil de restricción</translation>
    </message>
    <message>
        <source>Notificações Korvan</source>
        <translation>Notificaciones Korvan</translation>
    </message>
    <message>
        <source>Conclusão de notificações</source>
        <translation>Cierre de notificaciones</translation>
    </message>
    <message>
        <source>Notificações Korvan não concluídas</source>
        <translation>Notificaciones Korvan no cerradas</translation>
    </message>
    <message>
        <source>Gravação de grupo de rotograma falado</source>
        <translation>Guardado de grupo de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Exclusão de grupo de rotograma falado</source>
        <translation>Eliminación de grupo de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Imagen del mapa</translation>
    </message>
    <message>
        <source>Inserção de grupo de veículos</source>
        <translation>Alta de grupo de vehículos</translation>
    </message>
    <message>
        <source>Lista de grupos de veículos</source>
        <translation>Lista de grupos de vehículos</translation>
    </message>
    <message>
        <source>Veículos de grupos de veículos</source>
        <translation>Vehículos de grupos de vehículos</translation>
    </message>
    <message>
        <source>Veículos do grupo de veículos selecionado</source>
        <translation>Vehículos del grupo de vehículos seleccionado</translation>
    </message>
    <message>
        <source>Exclusão de grupo de veículos</source>
        <translation>Eliminación de grupo de vehículos</translation>
    </message>
    <message>
        <source>Logins do grupo de veículos a excluir</source>
        <translation>Usuarios del grupo de vehículos a eliminar</translation>
    </message>
    <message>
        <source>Lista de rotogramas falados</source>
        <translation>Lista de hojas de ruta habladas</translation>
    </message>
    <message>
        <source>Grupos de rotograma falado</source>
        <translation>Grupos de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Ações de rotograma falado</source>
        <translation>Acciones de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Gravação de layout de rotograma falado</source>
        <translation>Guardado de diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Exclusão de layout de rotograma falado</source>
        <translation>Eliminación de diseño de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Mensagens de rotograma falado</source>
        <translation>Mensajes de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Alteração de grupo de veículos</source>
        <translation>Modificación de grupo de vehículos</translation>
    </message>
    <message>
        <source>Grupos de veículos do login</source>
        <translation>Grupos de vehículos del usuario</translation>
    </message>
    <message>
        <source>Grupos de veículos selecionados do login</source>
        <translation>Grupos de vehículos seleccionados del usuario</translation>
    </message>
    <message>
        <source>Subgrupos de grupo de veículos</source>
        <translation>Subgrupos de grupo de vehículos</translation>
    </message>
    <message>
        <source>Ocorrências pendentes do veículo</source>
        <translation>Incidentes pendientes del vehículo</translation>
    </message>
    <message>
        <source>Pontos e áreas de rotograma falado</source>
        <translation>Puntos y áreas de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Associação de pontos e áreas a grupo de rotograma falado</source>
        <translation>Asociación de puntos y áreas a grupo de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Lista de áreas circulares</source>
        <translation>Lista de áreas circulares</translation>
    </message>
    <message>
        <source>Inserção de regra de tempo de direção</source>
        <translation>Alta de regla de tiempo de conducción</translation>
    </message>
    <message>
        <source>Exclusão de regra de tempo de direção</source>
        <translation>Eliminación de regla de tiempo de conducción</translation>
    </message>
    <message>
        <source>Regras de tempo de direção</source>
        <translation>Reglas de tiempo de conducción</translation>
    </message>
    <message>
        <source>Lista de idiomas</source>
        <translation>Lista de idiomas</translation>
    </message>
    <message>
        <source>Gravação das configurações do login</source>
        <translation>Guardado de la configuración del usuario</translation>
    </message>
    <message>
        <source>Decodificação de senha HZL745</source>
        <translation>Decodificación de contraseña HZL745</translation>
    </message>
    <message>
        <source>Contra-senha HZL745</source>
        <translation>Contraclave HZL745</translation>
    </message>
    <message>
        <source>Justificativas de ausência</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Gravação de ausência</source>
        <translation>Guardado de ausencia</translation>
    </message>
    <message>
        <source>Lista de ausências</source>
        <translation>Lista de ausencias</translation>
    </message>
    <message>
        <source>Alteração de regra de tempo de direção</source>
        <translation>Modificación de regla de tiempo de conducción</translation>
    </message>
    <message>
        <source>Gravação de grupo de motoristas</source>
        <translation>Guardado de grupo de conductores</translation>
    </message>
    <message>
        <source>Exclusão de grupo de motoristas</source>
        <translation>Eliminación de grupo de conductores</translation>
    </message>
    <message>
        <source>Motoristas do grupo</source>
        <translation>Conductores del grupo</translation>
    </message>
    <message>
        <source>Dados de motoristas</source>
        <translation>Datos de conductores</translation>
    </message>
    <message>
        <source>Associação de motoristas a grupo</source>
        <translation>Asociación de conductores a grupo</translation>
    </message>
    <message>
        <source>Lista de regras de tempo de direção</source>
        <translation>Lista de reglas de tiempo de conducción</translation>
    </message>
    <message>
        <source>Grupos de veículos da regra</source>
        <translation>Grupos de vehículos de la regla</translation>
    </message>
    <message>
        <source>Grupos de veículos selecionados da regra</source>
        <translation>Grupos de vehículos seleccionados de la regla</translation>
    </message>
    <message>
        <source>Associação de grupos de veículos a regra</source>
        <translation>Asociación de grupos de vehículos a regla</translation>
    </message>
    <message>
        <source>Registro de rastreabilidade</source>
        <translation>Registro de trazabilidad</translation>
    </message>
    <message>
        <source>Contexto da sessão</source>
        <translation>Contexto de la sesión</translation>
    </message>
    <message>
        <source>Registro de download</source>
        <translation>Registro de descarga</translation>
    </message>
    <message>
        <source>Setas de área</source>
        <translation>Flechas de área</translation>
    </message>
    <message>
        <source>Gravação de setas de área</source>
        <translation>Guardado de flechas de área</translation>
    </message>
    <message>
        <source>Embarques de rotograma falado</source>
        <translation>Envíos de hoja de ruta hablada al equipo</translation>
    </message>
    <message>
        <source>Autenticação do editor de setas</source>
        <translation>Autenticación del editor de flechas</translation>
    </message>
    <message>
        <source>Trava de layout de macro KB70</source>
        <translation>Traba de diseño de macro KB70</translation>
    </message>
    <message>
        <source>Layouts de rotograma falado</source>
        <translation>Diseños de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Ativação de regra de tempo de direção</source>
        <translation>Activación de regla de tiempo de conducción</translation>
    </message>
    <message>
        <source>Teste de pânico</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: &lt;br&gt;%1</source>
        <translation>Se produjo una respuesta inesperada del servidor al ejecutar el comando: &lt;br&gt;%1</translation>
    </message>
    <message>
        <source>%1: %2 requisições aguardam a resposta do servidor, o máximo que a sessão acompanha. Nada foi enviado; tente de novo quando o servidor responder.</source>
        <translation>%1: %2 solicitudes esperan la respuesta del servidor, el máximo que la sesión puede seguir. No se envió nada; vuelva a intentarlo cuando el servidor responda.</translation>
    </message>
</context>
<context>
    <name>textoTerminal</name>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>¡La macro no puede quedar en blanco!</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está com %2 caracteres.</source>
        <translation>El tamaño máximo de la macro debe ser de %1 caracteres. Esta macro tiene %2 caracteres.</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: %1</source>
        <translation>Número máximo de líneas igual a: %1</translation>
    </message>
    <message>
        <source>A linha %1 excede o número de colunas. Máximo de: %2</source>
        <translation>La línea %1 excede el número de columnas. Máximo de: %2</translation>
    </message>
    <message>
        <source>Campo mal formado na linha %1. Faltando caracter &apos;]&apos; </source>
        <translation>Campo mal formado en la línea %1. Falta el carácter &apos;]&apos; </translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>¡Límite de %1 caracteres excedido!</translation>
    </message>
</context>
<context>
    <name>trechoLegivel</name>
    <message>
        <source>… e mais %1</source>
        <translation>… y %1 más</translation>
    </message>
</context>
</TS>
