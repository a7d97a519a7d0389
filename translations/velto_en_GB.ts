<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation>Please wait, processing information...</translation>
    </message>
</context>
<context>
    <name>EnderecoWeb</name>
    <message>
        <source>Endereço recusado</source>
        <translation>Address refused</translation>
    </message>
    <message>
        <source>O endereço %1 não foi aberto: só são aceitos endereços https e, deste computador (localhost), http.</source>
        <translation>The address %1 was not opened: only https addresses are accepted, and http from this computer (localhost).</translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>(Filtro %1)</source>
        <translation>(%1 filter)</translation>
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
        <translation>Signal directed</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Signal withdrawn</translation>
    </message>
    <message>
        <source>DIRECIONADO</source>
        <translation>DIRECTED</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>WITHDRAWN</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Complete &amp;all</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Complete</translation>
    </message>
    <message>
        <source>Concluído por</source>
        <translation>Completed by</translation>
    </message>
    <message>
        <source>Concluí­do em</source>
        <translation>Completed on</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation>Complete all notifications</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Completing all may complete notifications that are not shown. Do you want to continue?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Total=%1</source>
        <translation>Total=%1</translation>
    </message>
    <message>
        <source>Placa %1 - %2</source>
        <translation>Registration %1 - %2</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaJaEmbarcada</name>
    <message>
        <source>Copiar área</source>
        <translation>Copy area</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Digite o nome da nova área:</source>
        <translation>Type the name of the new area:</translation>
    </message>
    <message>
        <source>Esse nome de área já existe</source>
        <translation>That area name already exists</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Area register</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>List of areas:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Area name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Data de Alteração</source>
        <translation>Date changed</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Importar Área</source>
        <translation>Import area</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pré-cerca</source>
        <translation>Pre-geofence</translation>
    </message>
    <message>
        <source>Área de Risco</source>
        <translation>Risk area</translation>
    </message>
    <message>
        <source>(Sentido da Via)</source>
        <translation>(Road direction)</translation>
    </message>
    <message>
        <source>Áreas Importadas</source>
        <translation>Imported areas</translation>
    </message>
    <message>
        <source>Deseja exibir todas as áreas no Mapa Online?</source>
        <translation>Do you want to show all the areas on the online map?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Necessário selecionar pelo menos uma área.</source>
        <translation>At least one area must be selected.</translation>
    </message>
    <message>
        <source>Só é permitido editar uma área com sentido da via por vez</source>
        <translation>Only one area with road direction can be edited at a time</translation>
    </message>
    <message>
        <source>Deseja realmente excluir as áreas selecionadas?</source>
        <translation>Do you really want to delete the selected areas?</translation>
    </message>
    <message>
        <source>Para copiar é necessário selecionar apenas uma área.</source>
        <translation>To copy, select only one area.</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation>The selected file exceeds the maximum size of &quot;%1&quot; bytes!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o máximo de &quot;%1&quot; áreas! Divida-o em arquivos menores.</source>
        <translation>The selected file exceeds the maximum of &quot;%1&quot; areas! Split it into smaller files.</translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Justification register</translation>
    </message>
    <message>
        <source>Editar Notificação</source>
        <translation>Edit notification</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Please select a justification</translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation>Delete justification</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, &quot;%1&quot;?</source>
        <translation>Do you really want to delete the justification &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>FrmRelGruposVeiculos</name>
    <message>
        <source>Seleção máxima de %1 itens</source>
        <translation>Maximum selection of %1 items</translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ImagemLimitada</name>
    <message>
        <source>A imagem tem %1 x %2 pixels, mais do que os %3 x %4 aceitos para ela. Ela não foi aberta.</source>
        <translation>The picture is %1 x %2 pixels, more than the %3 x %4 accepted for it. It was not opened.</translation>
    </message>
</context>
<context>
    <name>ImportacaoKml</name>
    <message>
        <source>Elemento inesperado dentro de &lt;%1&gt;.</source>
        <translation>Unexpected element inside &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>A codificação %1 não é conhecida.</source>
        <translation>The encoding %1 is not known.</translation>
    </message>
    <message>
        <source>Texto fora da codificação %1.</source>
        <translation>Text outside the encoding %1.</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>com regras</source>
        <translation>with rules</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Informe se o grupo conterá áreas com regras (sentido da via) ou não.</source>
        <translation>State whether the group will hold areas with rules (road direction) or not.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Shows the help</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Shows the version</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>File to write the log to</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Connection port on the server</translation>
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
        <translation>Starts debugging:
	(1): Method and function entry and exit
	(2): Errors found
	(4): Database handling
	(8): Tests
	(16): Network communication
	(32): Write to file
	(64): Write to screen
</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Syntax error.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Error loading the language file for the locale: %1</translation>
    </message>
    <message>
        <source>A máscara vai de 1 a 255: some as categorias desejadas.</source>
        <translation>The mask runs from 1 to 255: add up the categories wanted.</translation>
    </message>
    <message>
        <source>Código de erro do arquivo: %1</source>
        <translation>File error code: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Vídeo indisponível</source>
        <translation>Video unavailable</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>RegistroRegra</name>
    <message>
        <source>O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições</source>
        <translation>The minimum value for the action &quot;Position reporting interval&quot; is 120 seconds (2 minutes)</translation>
    </message>
    <message>
        <source>O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital</source>
        <translation>The minimum value for the action &quot;Satellite position interval&quot; is 5 minutes</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este alerta?</source>
        <translation>Are you sure you want to delete this alert?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
</context>
<context>
    <name>RetencaoPonteiro</name>
    <message>
        <source>Atualização em pausa</source>
        <translation>Updates paused</translation>
    </message>
</context>
<context>
    <name>ValorGuardado</name>
    <message>
        <source>%1 (não oferecido aqui: mantido como está)</source>
        <translation>%1 (not offered here: kept as it is)</translation>
    </message>
    <message>
        <source>Este cadastro não oferece este item: ele é salvo como está, a menos que outro seja escolhido.</source>
        <translation>This register does not offer this item: it is saved as it is unless another is chosen.</translation>
    </message>
    <message>
        <source>Este registro tem valores que esta tela não oferece: eles aparecem marcados e são salvos como estão, a menos que outro seja escolhido.</source>
        <translation>This record holds values this screen does not offer: they are shown marked and saved as they are, unless another is chosen.</translation>
    </message>
</context>
<context>
    <name>WinHttpHelper</name>
    <message>
        <source>WinHttpCrackUrl falhou: %1</source>
        <translation>WinHttpCrackUrl failed: %1</translation>
    </message>
    <message>
        <source>Host vazio</source>
        <translation>Empty host</translation>
    </message>
    <message>
        <source>WinHttpReadData falhou: %1</source>
        <translation>WinHttpReadData failed: %1</translation>
    </message>
    <message>
        <source>WinHttpReceiveResponse falhou: %1</source>
        <translation>WinHttpReceiveResponse failed: %1</translation>
    </message>
    <message>
        <source>WinHttpSendRequest falhou: %1</source>
        <translation>WinHttpSendRequest failed: %1</translation>
    </message>
    <message>
        <source>URL vazia</source>
        <translation>Empty URL</translation>
    </message>
    <message>
        <source>WinHttpOpen falhou: %1</source>
        <translation>WinHttpOpen failed: %1</translation>
    </message>
    <message>
        <source>WinHttpAddRequestHeaders falhou: %1</source>
        <translation>WinHttpAddRequestHeaders failed: %1</translation>
    </message>
    <message>
        <source>Falha ao reenviar apos autenticacao de proxy: %1</source>
        <translation>Resend after proxy authentication failed: %1</translation>
    </message>
    <message>
        <source>Redirecionamento recusado: %1</source>
        <translation>Redirect refused: %1</translation>
    </message>
</context>
<context>
    <name>abridorVideoEvento</name>
    <message>
        <source>endpoint vazio</source>
        <translation>empty endpoint</translation>
    </message>
    <message>
        <source>token vazio</source>
        <translation>empty token</translation>
    </message>
    <message>
        <source>tipo vazio</source>
        <translation>empty type</translation>
    </message>
    <message>
        <source>expira=0</source>
        <translation>expires=0</translation>
    </message>
    <message>
        <source>token expirado</source>
        <translation>expired token</translation>
    </message>
    <message>
        <source>html vazio</source>
        <translation>empty html</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Obtendo o vídeo da ocorrência...</source>
        <translation>Fetching the incident video...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vídeo da ocorrência</source>
        <translation>Incident video</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: %1</source>
        <translation>Error retrieving the latest incident video.
Details: %1</translation>
    </message>
</context>
<context>
    <name>arquivoEscolhido</name>
    <message>
        <source>%1 não é um arquivo comum (é uma pasta, um dispositivo ou um FIFO): escolha um arquivo.</source>
        <translation>%1 is not a regular file (it is a folder, a device or a FIFO): choose a file.</translation>
    </message>
</context>
<context>
    <name>arquivoPrivado</name>
    <message>
        <source>o caminho não é absoluto</source>
        <translation>the path is not absolute</translation>
    </message>
    <message>
        <source>é um link simbólico</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>pertence a outro usuário</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>tem outros nomes (links físicos)</source>
        <translation>it has other names (hard links)</translation>
    </message>
    <message>
        <source>a gravação falhou</source>
        <translation>the write failed</translation>
    </message>
    <message>
        <source>não existe</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>o sistema de arquivos é somente leitura</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>não há espaço no disco</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>o nome é longo demais</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>há links simbólicos demais no caminho</source>
        <translation>there are too many symbolic links in the path</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>o arquivo está em uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>erro de entrada e saída no disco</source>
        <translation>input/output error on the disk</translation>
    </message>
    <message>
        <source>erro %1 do sistema</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser criado</source>
        <translation>the file could not be created</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>the folder does not exist</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>CUSTOMER STOP POINT</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>CHECKPOINT</translation>
    </message>
    <message>
        <source>Horário de Verão</source>
        <translation>Summer time</translation>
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
        <translation>SW</translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NW</translation>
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
        <translation>Error retrieving the driver&apos;s name</translation>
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
        <translation>The vehicle does not have the service for the selected alert</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INHIBITED</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>RE-ENABLEED</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>TURN ON</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>TURN OFF</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIT</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>RE-ENABLE</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VALID</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVALID</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>TAMPERED</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source> de todas as cameras,  enviar imediatamente</source>
        <translation> of all cameras, send immediately</translation>
    </message>
    <message>
        <source> de todas as cameras,  nao enviar imediatamente</source>
        <translation> of all cameras, do not send immediately</translation>
    </message>
    <message>
        <source> de camera %1,  enviar imediatamente</source>
        <translation> of camera %1, send immediately</translation>
    </message>
    <message>
        <source> de camera %1,  nao enviar imediatamente</source>
        <translation> of camera %1, do not send immediately</translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Comando desconhecido</source>
        <translation>Unknown command</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Login command</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Immobilisation command</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Remobilisation command</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Clients command</translation>
    </message>
    <message>
        <source>Comando de veí­culos</source>
        <translation>Vehicles command</translation>
    </message>
    <message>
        <source>Comando last veí­culos</source>
        <translation>Latest vehicles command</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Request position command</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Actuators command</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Actuator command</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Pause GPRS command</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Keypad text command</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Position reporting interval command</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Input masking command</translation>
    </message>
    <message>
        <source>Comando mascaramento de saí­das</source>
        <translation>Output masking command</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Positions report command</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Tracking command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Insert alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Delete alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Update alert command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos</source>
        <translation>Associate alert with vehicles command</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Alert association command</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Route insertion command</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Update route command</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Delete route command</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Routes request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Route points request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de veí­culos na rota</source>
        <translation>Vehicles on route request command</translation>
    </message>
    <message>
        <source>Comando de inserir rota veí­culo</source>
        <translation>Insert vehicle route command</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Duplicate route command</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Get points for route command</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Insert area command</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Update area command</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Delete area command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Area points request command</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Update incident command</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Insert reference point command</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Update reference point command</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Delete reference point command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Reference points request command</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Pending incidents request command</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Insert point group command</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Delete point group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Groups request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Group points request command</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Send point group to unit command</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Remove point group from unit command</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação</source>
        <translation>Start of operation command</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>End of operation command</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado KB60</source>
        <translation>Insert KB60 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado KB60</source>
        <translation>Delete KB60 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Keypad layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Keypad layout details request command</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado KB60</source>
        <translation>Send KB60 keypad layout to unit command</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Insert note command</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Notes request command</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Insert login command</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Change password command</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Delete login command</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Logins request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Login details request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Current layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Latest commands request command</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Change login command</translation>
    </message>
    <message>
        <source>Comando de associar login a veí­culos</source>
        <translation>Associate login with vehicles command</translation>
    </message>
    <message>
        <source>Comando de associação de login a veí­culo</source>
        <translation>Login-vehicle association command</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Cancelled commands request command</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Command-cancellation command</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Pending commands request command</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Stopped time command</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Disable stopped time command</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Maximum speed command</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Disable maximum speed command</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Enable reference analysis command</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Disable reference analysis command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Messages report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens KB60</source>
        <translation>KB60 messages request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Operation report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Online logins report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Current group request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Reports request command (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Report request command (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Report connection request command</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Insert on-board action command</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Delete on-board action command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>On-board actions request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>On-board action details request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Current on-board action request command</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Remove on-board action from unit command</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Send on-board action to unit command</translation>
    </message>
    <message>
        <source>Comando de contra-senha KB60</source>
        <translation>KB60 counter-password command</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Clear GPS command</translation>
    </message>
    <message>
        <source>Comando de inverter saí­da</source>
        <translation>Invert output command</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Transmit with ignition off command</translation>
    </message>
    <message>
        <source>Comando de inserir Layout VLQR</source>
        <translation>Insert VLQR layout command</translation>
    </message>
    <message>
        <source>Comando de excluir Layout VLQR</source>
        <translation>Delete VLQR layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout VLQR</source>
        <translation>VLQR layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout VLQR</source>
        <translation>VLQR layout detail request command</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout VLQR</source>
        <translation>Send VLQR layout to unit command</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro VLQR</source>
        <translation>Send VLQR macro form command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout VLQR atual</source>
        <translation>Current VLQR layout request command</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout VLQR</source>
        <translation>Remove VLQR layout from unit command</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Map image request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Address request command</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Sensor inhibition command</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Command to set the satellite position interval</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Insert information command</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Insert AVL layout command</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Delete AVL layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>AVL layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>AVL layout detail request command</translation>
    </message>
    <message>
        <source>Comando de embarcar layout AVL</source>
        <translation>Send AVL layout to unit command</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation>Remove AVL layout from unit command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL atual</source>
        <translation>Current AVL layout request command</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Send AVL layout form command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Reports request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Report request command</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Command expiry time request</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Command expiry time setting</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Command group insertion</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Command group deletion</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Command groups request</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Apply command group</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>Inhibited devices list</translation>
    </message>
    <message>
        <source>Inserção de macro KB70</source>
        <translation>KB70 macro insertion</translation>
    </message>
    <message>
        <source>Exclusão de macro KB70</source>
        <translation>KB70 macro deletion</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro KB70</source>
        <translation>KB70 macro list request</translation>
    </message>
    <message>
        <source>Detalhes de macro KB70</source>
        <translation>KB70 macro details</translation>
    </message>
    <message>
        <source>Inserção de layout de macro KB70</source>
        <translation>KB70 macro layout insertion</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro KB70</source>
        <translation>KB70 macro layout deletion</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro KB70</source>
        <translation>KB70 macro layout list request</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro KB70</source>
        <translation>KB70 macro layout details</translation>
    </message>
    <message>
        <source>Embarcar layout de macro KB70</source>
        <translation>Send KB70 macro layout to the unit</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro KB70</source>
        <translation>Remove KB70 macro layout from the unit</translation>
    </message>
    <message>
        <source>Layout de macro KB70 atual</source>
        <translation>Current KB70 macro layout</translation>
    </message>
    <message>
        <source>Enviar formulário de macro KB70</source>
        <translation>Send KB70 macro form</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>View latest image</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Request image</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Offline password</translation>
    </message>
    <message>
        <source>Inserir alerta QZT</source>
        <translation>Insert QZT alert</translation>
    </message>
    <message>
        <source>Excluir alerta QZT</source>
        <translation>Delete QZT alert</translation>
    </message>
    <message>
        <source>Atualizar alerta QZT</source>
        <translation>Update QZT alert</translation>
    </message>
    <message>
        <source>Associar alerta QZT</source>
        <translation>Associate QZT alert</translation>
    </message>
    <message>
        <source>Lista de alertas QZT</source>
        <translation>QZT alerts list</translation>
    </message>
    <message>
        <source>Lista de associação de alertas QZT</source>
        <translation>QZT alert association list</translation>
    </message>
    <message>
        <source>Mensagens KB70</source>
        <translation>KB70 messages</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Position reporting interval with ignition off command</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Position reporting interval in panic command</translation>
    </message>
    <message>
        <source>Comando de ajuste do horí­metro</source>
        <translation>Hour meter adjustment command</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Odometer adjustment command</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada QZT</source>
        <translation>QZT on-board action insertion</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada QZT</source>
        <translation>Delete QZT on-board action</translation>
    </message>
    <message>
        <source>Ação embarcada KRV410</source>
        <translation>KRV410 on-board action</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada QZT</source>
        <translation>QZT on-board action detail</translation>
    </message>
    <message>
        <source>Ação embarcada QZT atual</source>
        <translation>Current QZT on-board action</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas QZT</source>
        <translation>Remove QZT on-board actions layout from the unit</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas QZT</source>
        <translation>Send QZT on-board actions layout to the unit</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas QZT</source>
        <translation>QZT on-board actions layout insertion</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas QZT</source>
        <translation>Delete QZT on-board actions layout</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas QZT</source>
        <translation>QZT on-board actions layout</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas QZT atual</source>
        <translation>Current QZT on-board actions layout</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas QZT</source>
        <translation>QZT on-board actions layout details</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas QZT</source>
        <translation>QZT areas request command</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas QZT</source>
        <translation>QZT area insertion or update command</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área QZT</source>
        <translation>QZT area deletion command</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas QZT</source>
        <translation>QZT area group request command</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas QZT</source>
        <translation>QZT area group insertion command</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas QZT de um grupo</source>
        <translation>Request command for the QZT areas of a group</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas QZT</source>
        <translation>Command to send a QZT area group to the unit</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas QZT</source>
        <translation>Command to remove a QZT area group from the unit</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Driver record deletion command</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Registered drivers list request command</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Request command for the group of drivers registered in the system</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima QZT</source>
        <translation>QZT maximum speed command</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima QZT</source>
        <translation>Command to set the QZT maximum speed analysis time</translation>
    </message>
    <message>
        <source>Comando de velocidade mí­nima QZT</source>
        <translation>QZT minimum speed command</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mí­nima QZT</source>
        <translation>Command to set the QZT minimum speed analysis time</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio QZT</source>
        <translation>QZT audio playback command</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Input safe mode command</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saí­das</source>
        <translation>Output safe mode command</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Command to view the driver&apos;s password</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Command to get the current point group layout</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Kb70</source>
        <translation>KB70 macro sequence upload command</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Reference point sequence upload command</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veí­culo.</source>
        <translation>Command to get the list of drivers on a vehicle&apos;s unit.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Reset alarm command, clearing the security profile.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Reset alarm command, keeping the security profile.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Command to set the duress password.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas QZT.</source>
        <translation>Command to get the QZT area groups configuration list.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas QZT.</source>
        <translation>Command to insert the QZT area group configuration.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas QZT.</source>
        <translation>Command to get the QZT area group layouts.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas QZT.</source>
        <translation>Command to get the details of a QZT area group.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas QZT.</source>
        <translation>Command to delete a QZT area group.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas QZT.</source>
        <translation>Command to insert a QZT area group layout.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas QZT.</source>
        <translation>Command to send a QZT area group layout to the unit.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas QZT.</source>
        <translation>Command to remove a QZT area group layout from the unit.</translation>
    </message>
    <message>
        <source>Comando de veí­culos gerenciadora</source>
        <translation>Managing company vehicles command</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Disconnection log submission command</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Command to set a special permission</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Command to insert an incident&apos;s reference point</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Kb70</source>
        <translation>Command to get the KB70 macro sequence list</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Kb70</source>
        <translation>Command to get KB70 macro sequence details</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Kb70</source>
        <translation>Command to delete a KB70 macro sequence</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Kb70</source>
        <translation>Command to send a KB70 macro sequence to the unit</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Kb70</source>
        <translation>Command to remove a KB70 macro sequence from the unit</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Command to change route during operation</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação sequenciamento macro</source>
        <translation>Macro sequencing start of operation command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta DLX</source>
        <translation>Insert DLX alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta DLX</source>
        <translation>Delete DLX alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta DLX</source>
        <translation>Update DLX alert command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos DLX</source>
        <translation>Associate alert with DLX vehicles command</translation>
    </message>
    <message>
        <source>Comando de alertas DLX/PNQ-350</source>
        <translation>DLX/PNQ-350 alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas DLX/PNQ-350</source>
        <translation>DLX/PNQ-350 alert association command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Motos</source>
        <translation>Insert Motos alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Motos</source>
        <translation>Delete Motos alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Motos</source>
        <translation>Update Motos alert command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Motos</source>
        <translation>Associate alert with Motos vehicles command</translation>
    </message>
    <message>
        <source>Comando de alertas Motos</source>
        <translation>Motos alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Motos</source>
        <translation>Motos alert association command</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Command to insert or update a driver</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Driver data request command</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Driver list request command</translation>
    </message>
    <message>
        <source>Comando de obrigação financeira</source>
        <translation>Financial obligation command</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Command to get the latest passwords of the vehicle&apos;s default driver.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Quirandela</source>
        <translation>Insert Quirandela alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Quirandela</source>
        <translation>Delete Quirandela alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Quirandela</source>
        <translation>Update Quirandela alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Quirandela</source>
        <translation>Quirandela alert association command</translation>
    </message>
    <message>
        <source>Comando de alertas Quirandela</source>
        <translation>Quirandela alerts command</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Bramolix Light</source>
        <translation>Insert Bramolix Light alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Bramolix Light</source>
        <translation>Delete Bramolix Light alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Bramolix Light</source>
        <translation>Update Bramolix Light alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Bramolix Light</source>
        <translation>Bramolix Light alert association command</translation>
    </message>
    <message>
        <source>Comando de alertas Bramolix Light</source>
        <translation>Bramolix Light alerts command</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Command to set the vehicle&apos;s panic test carried out successfully</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Korvan Caminhoneiro</source>
        <translation>Insert Korvan Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Korvan Caminhoneiro</source>
        <translation>Delete Korvan Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Korvan Caminhoneiro</source>
        <translation>Update Korvan Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Korvan Caminhoneiro</source>
        <translation>Korvan Caminhoneiro alert association command</translation>
    </message>
    <message>
        <source>Comando de alertas Korvan Caminhoneiro</source>
        <translation>Korvan Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Layout PWX7 Embarcado com Sucesso</source>
        <translation>PWX7 layout sent to the unit successfully</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Clients frame command</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Profile saved successfully.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Update completed successfully</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Profile removed successfully</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Spoken route guide layout sent to the unit</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Spoken route guide layout removal sent</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notification completed successfully</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Areas request command</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Failed to load circular areas</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Delete circular area</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Authenticate online areas</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Insert area with description command</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Insert circular area command</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Command to get the user&apos;s login settings</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Automatic pause</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Get justification</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Update justification</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Delete justification</translation>
    </message>
    <message>
        <source>Lista de macros para manutenção de ponto</source>
        <translation>Macro list for time-clock maintenance</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Manual macro insertion</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Manual macro removal</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Get phrase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Update phrase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Delete phrase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Command to fetch the minimum area value</translation>
    </message>
    <message>
        <source>Comando para buscar rotas</source>
        <translation>Command to fetch routes</translation>
    </message>
    <message>
        <source>Comando para excluir rota</source>
        <translation>Command to delete a route</translation>
    </message>
    <message>
        <source>Comando para inserir/alterar rota</source>
        <translation>Command to insert/change a route</translation>
    </message>
    <message>
        <source>Comando token de video de ocorrencia</source>
        <translation>Incident video token command</translation>
    </message>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Undefined command response</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Command expired</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>The current version of the software is no longer accepted. Please update to version </translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Não foi possí­vel fazer a conexão. Tente novamente.</source>
        <translation>The connection could not be made. Please try again.</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Fetching data: Customers</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Fetching data: Actuators</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Fetching data: Vehicles</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Fetching data: vehicles&apos; latest positions</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Fetching data: Report register</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Fetching data: Pending incidents</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Current layout</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation>No AVL layout sent to the unit.</translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Map image</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Error obtaining the map image.</translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation>No point group sent to the unit.</translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation>Current group</translation>
    </message>
    <message>
        <source>Nenhuma Ação Embarcada.</source>
        <translation>No on-board action.</translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation>Current on-board action</translation>
    </message>
    <message>
        <source>última imagem</source>
        <translation>last picture</translation>
    </message>
    <message>
        <source>Erro ao obter a última imagem.</source>
        <translation>Error obtaining the last picture.</translation>
    </message>
    <message>
        <source>Nenhum layout de teclado embarcado.</source>
        <translation>No keypad layout sent to the unit.</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Serious error</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation>Memory allocation error. Trying to load %1 bytes.</translation>
    </message>
    <message>
        <source>Imagem Motorista</source>
        <translation>Driver picture</translation>
    </message>
    <message>
        <source>Erro ao obter a imagem do motorista.</source>
        <translation>Error obtaining the driver&apos;s picture.</translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation>Error making the association.</translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation>Associate vehicles with the group</translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation>Associate vehicle groups with the login</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.</source>
        <translation>Memory allocation error. Trying to load %1 bytes for decompression.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O relatório recebido está corrompido.</source>
        <translation>The report received is corrupted.</translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation>Save the report to a file</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation>The file could not be saved!</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation>The file could not be saved! Do you want to try again?</translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation>Add login</translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation>Error adding the login.</translation>
    </message>
    <message>
        <source>Comando de bloqueio gradual</source>
        <translation>Gradual immobilisation command</translation>
    </message>
    <message>
        <source>Comando de fuso horário do teclado KB70</source>
        <translation>KB70 keypad time zone command</translation>
    </message>
    <message>
        <source>Gravação dos nomes dos grupos de pontos</source>
        <translation>Saving the point group names</translation>
    </message>
    <message>
        <source>Gravação de layout de grupo de pontos</source>
        <translation>Saving a point group layout</translation>
    </message>
    <message>
        <source>Embarque de layout de grupo de pontos</source>
        <translation>Sending a point group layout to the unit</translation>
    </message>
    <message>
        <source>Desembarque de layout de grupo de pontos</source>
        <translation>Removing a point group layout from the unit</translation>
    </message>
    <message>
        <source>Exclusão de layout de grupo de pontos</source>
        <translation>Deleting a point group layout</translation>
    </message>
    <message>
        <source>Registro de logout</source>
        <translation>Logout record</translation>
    </message>
    <message>
        <source>Desembarque de layout do teclado PWX7</source>
        <translation>Removing a PWX7 keypad layout from the unit</translation>
    </message>
    <message>
        <source>Comando de fuso horário do teclado PWX7</source>
        <translation>PWX7 keypad time zone command</translation>
    </message>
    <message>
        <source>Definição do tipo de tempo de direção das macros KB70</source>
        <translation>Setting the driving-time type of KB70 macros</translation>
    </message>
    <message>
        <source>Inserção de grupo de veículos</source>
        <translation>Inserting a vehicle group</translation>
    </message>
    <message>
        <source>Exclusão de grupo de veículos</source>
        <translation>Deleting a vehicle group</translation>
    </message>
    <message>
        <source>Definição das ações do rotograma falado</source>
        <translation>Setting the spoken route guide&apos;s actions</translation>
    </message>
    <message>
        <source>Exclusão de layout de rotograma falado</source>
        <translation>Deleting a spoken route guide layout</translation>
    </message>
    <message>
        <source>Atualização de grupo de veículos</source>
        <translation>Updating a vehicle group</translation>
    </message>
    <message>
        <source>Associação de pontos e áreas ao grupo de rotograma falado</source>
        <translation>Linking points and areas to a spoken route guide group</translation>
    </message>
    <message>
        <source>Exclusão de regra de tempo de direção</source>
        <translation>Deleting a driving-time rule</translation>
    </message>
    <message>
        <source>Gravação das configurações do usuário</source>
        <translation>Saving the user settings</translation>
    </message>
    <message>
        <source>Gravação de ausência</source>
        <translation>Saving an absence</translation>
    </message>
    <message>
        <source>Gravação de grupo de motoristas</source>
        <translation>Saving a driver group</translation>
    </message>
    <message>
        <source>Exclusão de grupo de motoristas</source>
        <translation>Deleting a driver group</translation>
    </message>
    <message>
        <source>Solicitação de motoristas do grupo</source>
        <translation>Request for a group&apos;s drivers</translation>
    </message>
    <message>
        <source>Registro de rastreabilidade</source>
        <translation>Traceability record</translation>
    </message>
    <message>
        <source>Registro de download</source>
        <translation>Download record</translation>
    </message>
    <message>
        <source>Gravação de seta de área</source>
        <translation>Saving an area arrow</translation>
    </message>
    <message>
        <source>relatorio_%1.%2</source>
        <translation>report_%1.%2</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:%1</source>
        <translation>An error occurred while writing the file:%1</translation>
    </message>
    <message>
        <source>Arquivo salvo em %1.</source>
        <translation>File saved to %1.</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>The SQLite driver is not available.
Details: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Error opening the in-memory database.
Details: </translation>
    </message>
    <message>
        <source>Erro
Detalhes: </source>
        <translation>Error
Details: </translation>
    </message>
    <message>
        <source>Erro ao iniciar transação na base local.
Detalhes: </source>
        <translation>Error starting a transaction in the local database.
Details: </translation>
    </message>
    <message>
        <source>Erro ao gravar transação na base local; os dados dela foram descartados.
Detalhes: </source>
        <translation>Error committing the transaction in the local database; its data has been discarded.
Details: </translation>
    </message>
    <message>
        <source>Erro ao remover a tabela %1.
Detalhes: </source>
        <translation>Error dropping table %1.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela %1</source>
        <translation>Error creating table %1</translation>
    </message>
    <message>
        <source>Erro ao atualizar a tabela veiculo.
Detalhes: </source>
        <translation>Error updating table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar indices na base local.
Detalhes: </source>
        <translation>Error creating the indexes in the local database.
Details: </translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Error filling table timezone</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error inserting data into table veiculo_posicao.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_kb70.
Detalhes: </source>
        <translation>Error inserting data into table layout_teclado_kb70.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Error inserting data into table cliente.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Error inserting data into table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>The vehicle could not be deleted.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>The customer could not be deleted.
Details: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Error updating data in table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error reading data from table acao_embarcada_krv410.
Details: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error changing data in table acao_embarcada_krv410.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error inserting data into table acao_embarcada_krv410.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_krv410.
Detalhes: </source>
        <translation>Error inserting data into table layout_acao_krv410.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error inserting data into table layout_acao_embarcada_krv410.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_krv410.
Detalhes: </source>
        <translation>Error deleting data from table layout_acao_krv410.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error deleting data from table layout_acao_embarcada_krv410.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de acao_embarcada_krv410.
Detalhes: </source>
        <translation>Could not delete from acao_embarcada_krv410.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Could not delete from layout_acao_embarcada_krv410.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Error reading data from table layout_acao_embarcada_krv410.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Error inserting data into table login.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>The login could not be updated in memory.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>The login could not be deleted.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login.
Detalhes: </source>
        <translation>Error emptying table login.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Error reading data from table logins.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Error reading data from table login.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Error inserting data into table login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>Could not delete from login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login_veiculo.
Detalhes: </source>
        <translation>Error emptying table login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Error reading data from table login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error inserting data into table veiculo_gerenciadora.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error emptying table veiculo_gerenciadora.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Error reading data in query login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Error reading data in query login_veiculos.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kb70.
Detalhes: </source>
        <translation>Error inserting data into table macro_teclado_kb70.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kb70.
Detalhes: </source>
        <translation>Error reading data from table macro_teclado_kb70.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_kb70.
Detalhes: </source>
        <translation>Could not delete from detalhe_macro_teclado_kb70.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error reading data from table sequenciamento_macros.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_kb70.
Detalhes: </source>
        <translation>Error inserting data into table detalhe_macro_teclado_kb70.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro_teclado_kb70.
Detalhes: </source>
        <translation>Could not delete from macro_teclado_kb70.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_kb70.
Detalhes: </source>
        <translation>Error reading data from table detalhe_macro_teclado_kb70.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter mttdtmttoid da tabela macro_teclado_kb70.
Detalhes: </source>
        <translation>Error reading mttdtmttoid from table macro_teclado_kb70.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error inserting data into table sequenciamento_macros.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error emptying table sequenciamento_macros.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_kb70_atual.
Detalhes: </source>
        <translation>Error inserting/deleting data in table macro_teclado_kb70_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kb70_atual.
Detalhes: </source>
        <translation>Error inserting data into table macro_teclado_kb70_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kb70_atual.
Detalhes: </source>
        <translation>Error reading data from table macro_teclado_kb70_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_PWX7.
Detalhes: </source>
        <translation>Error inserting data into table macros_PWX7.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_detalhe_PWX7.
Detalhes: </source>
        <translation>Error inserting data into table macros_detalhe_PWX7.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macros_PWX7.
Detalhes: </source>
        <translation>Could not delete from macros_PWX7.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macros_detalhe_PWX7.
Detalhes: </source>
        <translation>Could not delete from macros_detalhe_PWX7.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error inserting data into table tipo_macro_tempo_direcao.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_PWX7.
Detalhes: </source>
        <translation>Error reading data from table macros_PWX7.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_detalhe_PWX7.
Detalhes: </source>
        <translation>Error reading data from table macros_detalhe_PWX7.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error reading data from table tipo_macro_tempo_direcao.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Error inserting data into table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Error deleting the drivers from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Error reading data from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Error reading data from table grupoMotorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela motorista.
Detalhes: </source>
        <translation>Error deleting data from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Error deleting the driver from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Error reading data from the table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Error inserting data into table filial.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela filial.
Detalhes: </source>
        <translation>Error emptying table filial.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Error reading data from table filial.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Error inserting data into table grupoMotorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupoMotorista.
Detalhes: </source>
        <translation>Error emptying table grupoMotorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_kb70.
Detalhes: </source>
        <translation>Error reading data from table layout_teclado_kb70.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_kb70.
Detalhes: </source>
        <translation>Error reading data from table layout_macro_kb70.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_kb70.
Detalhes: </source>
        <translation>Could not delete from layout_macro_kb70.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_kb70.
Detalhes: </source>
        <translation>Error inserting data into table layout_macro_kb70.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>Could not delete the macro linked to the button.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>Could not delete the main macro linked to the button.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_teclado_kb70.
Detalhes: </source>
        <translation>Could not delete from layout_teclado_kb70.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Error reading data from table atuador.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador
Detalhes: </source>
        <translation>Error inserting data into table atuador
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Error reading data from table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Error reading data from table cliente.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error reading data from table veiculo_posicao.
Details: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </source>
        <translation>Error reading column veivideovigilancia of table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Error inserting data into table evento.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>The event could not be deleted.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>Could not delete from evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Error reading data in the Eventos_veículos query.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Error inserting data into table evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Error reading data from table eventos.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Error reading data from table evento.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Error reading data from table evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela obrigacao_financeira.
Detalhes: </source>
        <translation>Error reading data from table obrigacao_financeira.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela obrigacao_financeira.
Detalhes: </source>
        <translation>Error inserting data into table obrigacao_financeira.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>The incident could not be deleted.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Error inserting data into table ocorrencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia to check whether it has been viewed.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>The vehicle&apos;s incidents could not be deleted.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation>Error emptying table ocorrencia.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>The incident could not be updated.
Details: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>The incident&apos;s video status could not be updated.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia for the summary.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia for getOcorrenciasNaoVisualizadas.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error reading the latest incident video.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia in getOcorrencias.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia to check for panic.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia for getOcorrenciasResumoFiltro.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Error inserting data into table relatorio_posicoes
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error emptying table relatorio_posicoes.
Details: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Immobilisation</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>On-board ref. pt.</translation>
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
        <translation>Error reading data from table relatorio_posicoes.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Error reading data from table acao_embarcada.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Error inserting data into table acao_embarcada.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela acao_embarcada.
Detalhes: </source>
        <translation>Error emptying table acao_embarcada.
Details: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[deleted]</translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Error reading data from table area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Error inserting data into table area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Error inserting data into table pontos_area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area.
Detalhes: </source>
        <translation>Error emptying table area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_area.
Detalhes: </source>
        <translation>Error emptying table pontos_area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Error reading data from table pontos_area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_qzt.
Detalhes: </source>
        <translation>Error reading data from table area_qzt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_qzt.
Detalhes: </source>
        <translation>Error inserting data into table area_qzt.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_qzt.
Detalhes: </source>
        <translation>Could not delete from table area_qzt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_qzt.
Detalhes: </source>
        <translation>Error emptying table area_qzt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela circular.
Detalhes: </source>
        <translation>Error inserting data into table circular.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_circular.
Detalhes: </source>
        <translation>Error emptying table area_circular.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Error reading data from table area_circular.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioQzt.
Detalhes: </source>
        <translation>Error inserting data into table audioQzt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela audioQzt.
Detalhes: </source>
        <translation>Error emptying table audioQzt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioQzt.
Detalhes: </source>
        <translation>Error reading data from table audioQzt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </source>
        <translation>Error inserting data into table pontosReferenciaEmbarcadosQzt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </source>
        <translation>Error emptying table pontosReferenciaEmbarcadosQzt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </source>
        <translation>Error reading data from table pontosReferenciaEmbarcadosQzt.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Error inserting data into table feriado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error inserting data into table feriado_grupo.
Details: </translation>
    </message>
    <message>
        <source>Identificador inválido: &quot;%1&quot;, &quot;%2&quot;.</source>
        <translation>Invalid identifier: &quot;%1&quot;, &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Identificador inválido: &quot;%1&quot;.</source>
        <translation>Invalid identifier: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Error reading data from table feriado_grupo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Error reading data from table feriado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Error reading data from table grupo_comando.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Error inserting data into table grupo_comando.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupo_comando.
Detalhes: </source>
        <translation>Error emptying table grupo_comando.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela idioma.
Detalhes: </source>
        <translation>Error inserting data into table idioma.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela JUSTIFICATIVA.
Detalhes: </source>
        <translation>Error inserting data into table JUSTIFICATIVA.
Details: </translation>
    </message>
    <message>
        <source>%1 identificadores e %2 textos.</source>
        <translation>%1 identifiers and %2 texts.</translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela justificativa.
Detalhes: </source>
        <translation>Error emptying table justificativa.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela justificativa.
Detalhes: </source>
        <translation>Error reading data from table justificativa.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error inserting data into table mensagem_teclado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error emptying table mensagem_teclado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error reading data from table mensagem_teclado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Error reading data from table ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error inserting data into table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error reading data from table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Error inserting data into table ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>Could not delete from table ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ponto_referencia.
Detalhes: </source>
        <translation>Error emptying table ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </source>
        <translation>Error checking for an on-board reference point.
Details: </translation>
    </message>
    <message>
        <source>%1 identificadores e %2 nomes.</source>
        <translation>%1 identifiers and %2 names.</translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error emptying table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Error reading data from table relatorio.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Error inserting data into table relatorio.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Error inserting data into table rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Error inserting data into table pontos_rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Error reading data from table rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela rota.
Detalhes: </source>
        <translation>Error emptying table rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_rota.
Detalhes: </source>
        <translation>Error emptying table pontos_rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Error reading data from table pontos_rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao desfazer transação na base local.
Detalhes: </source>
        <translation>Error rolling back the transaction in the local database.
Details: </translation>
    </message>
</context>
<context>
    <name>dlgAreaQzt</name>
    <message>
        <source>Salvar área QZT</source>
        <translation>Save QZT area</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Upper-left latitude:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Upper-left longitude:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Lower-right latitude:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Lower-right longitude:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Centre latitude:</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Centre longitude:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Height (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Width (m):</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgBuscar</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Digite o texto para busca abaixo:</source>
        <translation>Type the text to search for below:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation>Point layout:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaDetalheKRV410</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation>Analysis items</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Activation time:</translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logado</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Relogin</source>
        <translation>Re-login</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Deslogado</source>
        <translation>Logged out</translation>
    </message>
    <message>
        <source>Coação</source>
        <translation>Duress</translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation>Manoeuvre</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Operação:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation>Start operation</translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation>Leave operation</translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation>Be in operation</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Hour meter:</translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation>Driver identification:</translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation>Odometer:</translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Safe mode</translation>
    </message>
    <message>
        <source>Desengate:</source>
        <translation>Uncoupling:</translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation>In safe mode</translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation>Out of safe mode</translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation>Mode change</translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation>Driver door sensor:</translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation>Siren:</translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation>Doors sensor:</translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation>Passenger door sensor:</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Buzzer:</translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Box body sensor;</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation>Box body rear door sensor:</translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation>Hazard lights:</translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation>Fifth wheel lock:</translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation>Box body side door sensor:</translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation>Box body lock:</translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation>Box body side door lock:</translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Out of safe mode</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation>Box body rear door lock:</translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation>Immobilisation:</translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation>Area/point/geofence</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation>Point group:</translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation>Route geofence:</translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation>Reverse route</translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation>Escape route</translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetry</translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation>Oil pressure fault</translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation>Ignition without revs</translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation>Over-revving</translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation>Excessive idling</translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation>Coolant temperature fault</translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation>Coasting in neutral</translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation>Speeding</translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation>Alternator voltage</translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation>Wiper:</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation>State inversion</translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation>Engine brake:</translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation>Gearbox:</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation>Engine running:</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation>Reset action counters</translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation>Run actions at the end</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation>Urban maximum (km/h):</translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation>Urban maximum in rain (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation>Highway maximum (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation>Highway maximum in rain (km/h):</translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation>Change positioning interval</translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation>Ignition on GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation>Ignition off GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation>Ignition on satellite (s):</translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation>Ignition off satellite (s):</translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation>Telemetry delta:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation>Start and close</translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation>Urban/Highway:</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation>Urban</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation>Box body sensor:</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Driver communication</translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation>Play audio:</translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Camera control</translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation>Image control:</translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation>Request image and record</translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation>Request image, record and send by GPRS</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>Camera 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>Camera 2</translation>
    </message>
    <message>
        <source>Camera 3</source>
        <translation>Camera 3</translation>
    </message>
    <message>
        <source>Camera 4</source>
        <translation>Camera 4</translation>
    </message>
    <message>
        <source>Todas as cameras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation>Image interval (s):</translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation>Number of images:</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaKRV410</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgCadAreaQzt</name>
    <message>
        <source>Cadastro de Áreas QZT</source>
        <translation>QZT area register</translation>
    </message>
    <message>
        <source>Lista de áreas QZT:</source>
        <translation>QZT area list:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation>Remove from map</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoAreasQZT</name>
    <message>
        <source>Cadastro de Grupo de áreas QZT embarcadas</source>
        <translation>On-board QZT area group register</translation>
    </message>
    <message>
        <source>Lista de grupos de áreas QZT embarcadas:</source>
        <translation>On-board QZT area groups:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>Send to &amp;unit</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Remove from unit</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Áreas QZT fora do grupo:</source>
        <translation>QZT areas outside the group:</translation>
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
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Áreas QZT dentro do grupo:</source>
        <translation>QZT areas inside the group:</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoVeiculos</name>
    <message>
        <source>MainWindow</source>
        <translation>Vehicle group register</translation>
    </message>
    <message>
        <source>Grupos de veículos:</source>
        <translation>Vehicle groups:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation>Available vehicles</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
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
        <translation>Update</translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation>Linked vehicles</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutAcaoEmbarcadaKRV410</name>
    <message>
        <source>Layouts de ações embarcadas</source>
        <translation>On-board action layouts</translation>
    </message>
    <message>
        <source>Layouts de ações:</source>
        <translation>Action layouts:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>S&amp;end to unit</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Remove from unit</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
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
        <translation>On-board actions:</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutMacroKb70</name>
    <message>
        <source>Cadastro de Layout de Macro KB70</source>
        <translation>KB70 macro layout register</translation>
    </message>
    <message>
        <source>Lista de layouts de macros KB70:</source>
        <translation>KB70 macro layout list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>S&amp;end to unit</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Remove from unit</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Bramolix.</source>
        <translation>Feature available for Bramolix classes.</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Conteúdo macro:</source>
        <translation>Macro content:</translation>
    </message>
    <message>
        <source>Raízes</source>
        <translation>Roots</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Atalho:</source>
        <translation>Shortcut:</translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation>Next macro:</translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation>Send screen</translation>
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
        <translation>Go</translation>
    </message>
    <message>
        <source>Limpar Macro</source>
        <translation>Clear macro</translation>
    </message>
</context>
<context>
    <name>dlgCadLogin</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Login register</translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation>Login list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation>Filter of vehicles not allowed</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Veículos não permitidos:</source>
        <translation>Vehicles not allowed:</translation>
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
        <translation>Filter of allowed vehicles</translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation>Allowed vehicles:</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation>Filter of vehicle groups not allowed</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation>Filter of allowed vehicle groups</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>Upda&amp;te</translation>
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
        <translation>Login register</translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation>Login details</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Viewing</translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>Cadastro de login</source>
        <translation>Login register</translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation>Alert register</translation>
    </message>
    <message>
        <source>Cadastro de layout KB60</source>
        <translation>KB60 layout register</translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation>Point group register</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation>On-board action register</translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation>Alert window</translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation>Reference point register</translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation>Area register</translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation>Route register</translation>
    </message>
    <message>
        <source>Cadastro de layout VLQR</source>
        <translation>VLQR layout register</translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation>AVL layout register</translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation>Command group register</translation>
    </message>
    <message>
        <source>Cadastro de macros KB70</source>
        <translation>KB70 macro register</translation>
    </message>
    <message>
        <source>Cadastro de layout KB70</source>
        <translation>KB70 layout register</translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation>Register of drivers on the unit</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada QZT</source>
        <translation>QZT on-board action register</translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada QZT</source>
        <translation>QZT on-board action layout register</translation>
    </message>
    <message>
        <source>Cadastro de área QZT</source>
        <translation>QZT area register</translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas QZT</source>
        <translation>QZT area group register</translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation>Point group settings</translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation>Point group layout register</translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation>Driver register</translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas QZT</source>
        <translation>QZT area group settings</translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas QZT</source>
        <translation>QZT area group layout register</translation>
    </message>
    <message>
        <source>Cadastro de sequência macro KB70</source>
        <translation>KB70 macro sequence register</translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation>Point sequence register</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Vehicle group register</translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation>Add macro sequencing</translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation>Delete macro sequencing</translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation>Vehicle assignment</translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Spoken route guide register</translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Online area register</translation>
    </message>
    <message>
        <source>Bloquear/Desbloquear Layout KB70</source>
        <translation>Lock/Unlock KB70 layout</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation>Enable/disable immobilisation</translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation>Start/End operation</translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation>Add note</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancel command</translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation>Enable/Disable actuator</translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation>Free text to keypad</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position reporting interval</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Request position</translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation>Change stopped time</translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation>Analysis time for satellite transmission</translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation>Enable/Disable reference analysis</translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation>Satellite position interval</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Safe mode</translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation>Inhibit/Re-enable sensors</translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation>Adjust hour meter</translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation>Change maximum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation>Adjust odometer</translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation>Change minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Disparo de áudio QZT</source>
        <translation>QZT audio playback</translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation>Set duress password</translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation>Reset alarm clearing the security profile</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation>Reset alarm keeping the security profile</translation>
    </message>
</context>
<context>
    <name>dlgCadMacroKb70</name>
    <message>
        <source>Lista de macros KB70:</source>
        <translation>KB70 macro list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation>Driver register</translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation>Driver list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filter: </translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroKb70</name>
    <message>
        <source>Sequência de macro KB70/TraKON</source>
        <translation>KB70/TraKON macro sequence</translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation>Macro sequence list:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation>Send sequence</translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation>Vehicles with it on the unit:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation>Choose the window style:</translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation>Grid settings</translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation>Incident colour:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation>No-signal colour:</translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation>No-signal analysis time (min):</translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation>Sound settings</translation>
    </message>
    <message>
        <source>Alerta:</source>
        <translation>Alert:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Pânico:</source>
        <translation>Panic:</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Free text:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation>Adjust column widths automatically</translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation>Adjust row heights automatically</translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation>Restore the initial settings on exit</translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation>Enable keep-alive</translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation>Send connection log</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta QZT/Carga/DLX</source>
        <translation>Enable analysis for QZT/Carga/DLX alert devices</translation>
    </message>
    <message>
        <source>Item condição</source>
        <translation>Condition item</translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation>Action item</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada QZT</source>
        <translation>Enable analysis for QZT on-board action devices</translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation>View as</translation>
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
        <translation>Incident</translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation>Time of the incidents read from the server</translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation>Oldest</translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation>Newest</translation>
    </message>
    <message>
        <source>Limite de ocorrências iguais por veículo (10 a 30)</source>
        <translation>Limit of identical incidents per vehicle (10 to 30)</translation>
    </message>
    <message>
        <source>Ocorrências carregadas no login</source>
        <translation>Incidents loaded at login</translation>
    </message>
    <message>
        <source>Últimas</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>horas (máximo 48h)</source>
        <translation>hours (at most 48h)</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation>Map server</translation>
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
        <translation>Commands</translation>
    </message>
    <message>
        <source>Expirar comandos</source>
        <translation>Command expiry</translation>
    </message>
    <message>
        <source>GPRS:</source>
        <translation>GPRS:</translation>
    </message>
    <message>
        <source>Satelital:</source>
        <translation>Satellite:</translation>
    </message>
    <message>
        <source>Gerar Pop-up ao receber alerta</source>
        <translation>Show a pop-up when an alert arrives</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation>Google update interval:</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation>Automatic connection port</translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation>Standard connection port:</translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation>IP access control</translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>IP&apos;s permitidos</source>
        <translation>Allowed IPs</translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation>Select the allowed logins</translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation>Updates which logins are bound to the profile.</translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation>Update allowed logins</translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation>Region and language</translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation>Use the default: </translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation>The operating system&apos;s time zone, if available</translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation>Choose another:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation>Use the default:</translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation>The operating system&apos;s language, if available</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Desejo utilizar Proxy</source>
        <translation>Use a proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Caso você esteja logado no VELTO, as configurações só serão efetivas no próximo login.</source>
        <translation>If you are logged in to VELTO, the settings take effect only at the next login.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoAreasQzt</name>
    <message>
        <source>Configuração de Áreas QZT</source>
        <translation>QZT area group settings</translation>
    </message>
    <message>
        <source>GrupoAreasQzt01</source>
        <translation>QZT area group 01</translation>
    </message>
    <message>
        <source>GrupoAreasQzt02</source>
        <translation>QZT area group 02</translation>
    </message>
    <message>
        <source>GrupoAreasQzt03</source>
        <translation>QZT area group 03</translation>
    </message>
    <message>
        <source>GrupoAreasQzt04</source>
        <translation>QZT area group 04</translation>
    </message>
    <message>
        <source>GrupoAreasQzt05</source>
        <translation>QZT area group 05</translation>
    </message>
    <message>
        <source>GrupoAreasQzt06</source>
        <translation>QZT area group 06</translation>
    </message>
    <message>
        <source>GrupoAreasQzt07</source>
        <translation>QZT area group 07</translation>
    </message>
    <message>
        <source>GrupoAreasQzt08</source>
        <translation>QZT area group 08</translation>
    </message>
    <message>
        <source>GrupoAreasQzt09</source>
        <translation>QZT area group 09</translation>
    </message>
    <message>
        <source>GrupoAreasQzt10</source>
        <translation>QZT area group 10</translation>
    </message>
    <message>
        <source>GrupoAreasQzt11</source>
        <translation>QZT area group 11</translation>
    </message>
    <message>
        <source>GrupoAreasQzt12</source>
        <translation>QZT area group 12</translation>
    </message>
    <message>
        <source>GrupoAreasQzt13</source>
        <translation>QZT area group 13</translation>
    </message>
    <message>
        <source>GrupoAreasQzt14</source>
        <translation>QZT area group 14</translation>
    </message>
    <message>
        <source>GrupoAreasQzt15</source>
        <translation>QZT area group 15</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation>Point group settings</translation>
    </message>
    <message>
        <source>Grupo01</source>
        <translation>Group 01</translation>
    </message>
    <message>
        <source>Grupo02</source>
        <translation>Group 02</translation>
    </message>
    <message>
        <source>Grupo03</source>
        <translation>Group 03</translation>
    </message>
    <message>
        <source>Grupo04</source>
        <translation>Group 04</translation>
    </message>
    <message>
        <source>Grupo05</source>
        <translation>Group 05</translation>
    </message>
    <message>
        <source>Grupo06</source>
        <translation>Group 06</translation>
    </message>
    <message>
        <source>Grupo07</source>
        <translation>Group 07</translation>
    </message>
    <message>
        <source>Grupo08</source>
        <translation>Group 08</translation>
    </message>
    <message>
        <source>Grupo09</source>
        <translation>Group 09</translation>
    </message>
    <message>
        <source>Grupo10</source>
        <translation>Group 10</translation>
    </message>
    <message>
        <source>Grupo11</source>
        <translation>Group 11</translation>
    </message>
    <message>
        <source>Grupo12</source>
        <translation>Group 12</translation>
    </message>
    <message>
        <source>Grupo13</source>
        <translation>Group 13</translation>
    </message>
    <message>
        <source>Grupo14</source>
        <translation>Group 14</translation>
    </message>
    <message>
        <source>Grupo15</source>
        <translation>Group 15</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation>Configure vehicle icon</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Selecione o(s) veículo(s):</source>
        <translation>Select the vehicle(s):</translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation>Select the icon:</translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation>Change icon</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgEmbarqueMotorista</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Drivers on the unit</translation>
    </message>
    <message>
        <source>Filtro de motoristas</source>
        <translation>Driver filter</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Licence category:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Tipo de motorista:</source>
        <translation>Driver type:</translation>
    </message>
    <message>
        <source>Tempo de contratação:</source>
        <translation>Length of service</translation>
    </message>
    <message>
        <source>Tipo de login:</source>
        <translation>Login type:</translation>
    </message>
    <message>
        <source>Motoristas filtrados</source>
        <translation>Filtered drivers</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona o motorista selecionado à lista para embarcar no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adds the selected driver to the list to send to the vehicle&apos;s unit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Adicionar motorista</source>
        <translation>Add driver</translation>
    </message>
    <message>
        <source>Limpar Lista</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Embarca os motoristas no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sends the drivers to the vehicle&apos;s unit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Send to unit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desembarca os motoristas do veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Removes the drivers from the vehicle&apos;s unit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove from unit</translation>
    </message>
</context>
<context>
    <name>dlgEnviarFormularioKB70</name>
    <message>
        <source>Macro de resposta:</source>
        <translation>Response macro:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgLayoutAreasQzt</name>
    <message>
        <source>Layout de Áreas QZT</source>
        <translation>QZT area layout</translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas QZT:</source>
        <translation>QZT area layouts:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Groups 1 to 5</translation>
    </message>
    <message>
        <source>Grupo 01</source>
        <translation>Group 01</translation>
    </message>
    <message>
        <source>Grupo 02</source>
        <translation>Group 02</translation>
    </message>
    <message>
        <source>Grupo 03</source>
        <translation>Group 03</translation>
    </message>
    <message>
        <source>Grupo 04</source>
        <translation>Group 04</translation>
    </message>
    <message>
        <source>Grupo 05</source>
        <translation>Group 05</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Groups 6 to 10</translation>
    </message>
    <message>
        <source>Grupo 06</source>
        <translation>Group 06</translation>
    </message>
    <message>
        <source>Grupo 07</source>
        <translation>Group 07</translation>
    </message>
    <message>
        <source>Grupo 08</source>
        <translation>Group 08</translation>
    </message>
    <message>
        <source>Grupo 09</source>
        <translation>Group 09</translation>
    </message>
    <message>
        <source>Grupo 10</source>
        <translation>Group 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Groups 11 to 15</translation>
    </message>
    <message>
        <source>Grupo 11</source>
        <translation>Group 11</translation>
    </message>
    <message>
        <source>Grupo 12</source>
        <translation>Group 12</translation>
    </message>
    <message>
        <source>Grupo 13</source>
        <translation>Group 13</translation>
    </message>
    <message>
        <source>Grupo 14</source>
        <translation>Group 14</translation>
    </message>
    <message>
        <source>Grupo 15</source>
        <translation>Group 15</translation>
    </message>
    <message>
        <source>Adicionar Área QZT</source>
        <translation>Add QZT area</translation>
    </message>
    <message>
        <source>Copiar áreas QZT do grupo</source>
        <translation>Copy QZT areas from group</translation>
    </message>
    <message>
        <source>Excluir Áreas QZT Selecionadas</source>
        <translation>Delete selected QZT areas</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Send to unit</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove from unit</translation>
    </message>
</context>
<context>
    <name>dlgLayoutEmbarcado</name>
    <message>
        <source>Layout embarcado:</source>
        <translation>On-board layout:</translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation>&amp;Open form</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation>Point layout</translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation>Layouts:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Groups 1 to 5</translation>
    </message>
    <message>
        <source>Grupo 01</source>
        <translation>Group 01</translation>
    </message>
    <message>
        <source>Grupo 02</source>
        <translation>Group 02</translation>
    </message>
    <message>
        <source>Grupo 03</source>
        <translation>Group 03</translation>
    </message>
    <message>
        <source>Grupo 04</source>
        <translation>Group 04</translation>
    </message>
    <message>
        <source>Grupo 05</source>
        <translation>Group 05</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Groups 6 to 10</translation>
    </message>
    <message>
        <source>Grupo 06</source>
        <translation>Group 06</translation>
    </message>
    <message>
        <source>Grupo 07</source>
        <translation>Group 07</translation>
    </message>
    <message>
        <source>Grupo 08</source>
        <translation>Group 08</translation>
    </message>
    <message>
        <source>Grupo 09</source>
        <translation>Group 09</translation>
    </message>
    <message>
        <source>Grupo 10</source>
        <translation>Group 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Groups 11 to 15</translation>
    </message>
    <message>
        <source>Grupo 11</source>
        <translation>Group 11</translation>
    </message>
    <message>
        <source>Grupo 12</source>
        <translation>Group 12</translation>
    </message>
    <message>
        <source>Grupo 13</source>
        <translation>Group 13</translation>
    </message>
    <message>
        <source>Grupo 14</source>
        <translation>Group 14</translation>
    </message>
    <message>
        <source>Grupo 15</source>
        <translation>Group 15</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation>Copy points from group</translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation>Delete selected points</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Send to unit</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove from unit</translation>
    </message>
</context>
<context>
    <name>dlgLog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Veículo:</source>
        <translation>Vehicle:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Ação embarcada QZT:</source>
        <translation>QZT on-board action:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgMacro</name>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccccc]</source>
        <translation>&amp;Text [ccccc]</translation>
    </message>
    <message>
        <source>&amp;Numérico [nn]</source>
        <translation>&amp;Numeric [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Date [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>Ti&amp;me [h]</translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation>Mandatory field</translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation>Simulation:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation>&amp;Remove</translation>
    </message>
</context>
<context>
    <name>dlgMacroKb70</name>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccc]</source>
        <translation>&amp;Text [ccc]</translation>
    </message>
    <message>
        <source>N&amp;umérico [nn]</source>
        <translation>N&amp;umeric [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Date [d]</translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation>Mandator&amp;y</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>Ti&amp;me [h]</translation>
    </message>
    <message>
        <source>Dec&amp;imal [f]</source>
        <translation>Dec&amp;imal [f]</translation>
    </message>
    <message>
        <source>Ch&amp;ecagem [e]</source>
        <translation>Ch&amp;eck [e]</translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation>&amp;Hidden [o]</translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation>&amp;Selection [r]</translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation>&amp;Login [l]</translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation>P&amp;assword [s]</translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation>Use as logout macro</translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation>Simulati&amp;on:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>O&amp;K</translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation>Driver register</translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation>Driver details</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation>Hire date:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation>Brazilian document</translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation>Document type:</translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation>Driving licence</translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation>Doc. number:</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Expiry:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Celular:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>Documento Argentino</source>
        <translation>Argentine document</translation>
    </message>
    <message>
        <source>Número Doc. </source>
        <translation>Doc. number: </translation>
    </message>
    <message>
        <source>Motorista genérico</source>
        <translation>Generic driver</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation>Key fob:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation>Driver inactivation</translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation>Inactivate driver</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation>Show pass&amp;word</translation>
    </message>
    <message>
        <source>Carregar &amp;Imagem</source>
        <translation>&amp;Load picture</translation>
    </message>
</context>
<context>
    <name>dlgPontoReferencia</name>
    <message>
        <source>Salvar ponto de referência</source>
        <translation>Save reference point</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Embarcável</source>
        <translation>Can be sent to &amp;unit</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Lat Central (-90/90):</source>
        <translation>Centre lat (-90/90):</translation>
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
        <translation>Centre long (-180/180):</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Height (m):</translation>
    </message>
    <message>
        <source>Largura (m): </source>
        <translation>Width (m): </translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Upper-left latitude:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Upper-left longitude:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Lower-right latitude:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Lower-right longitude:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>* Funcionalidade específica para equipamentos da classe Carga/Bramolixsat</source>
        <translation>* Feature specific to Carga/Bramolixsat class devices</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioAcaoEmbarcadaQzt</name>
    <message>
        <source>Lista de ações embarcadas QZT:</source>
        <translation>On-board QZT actions:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation>Current point group layout report</translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation>Layout name:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation>Image report</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation>Click to search</translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation>Enter the desired start date</translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation>Enter the desired end date</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation>Click to select camera 1</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation>Click to select camera 2</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation>Click to select camera 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation>Click to select camera 4</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation>Click to select all cameras</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation>Click to select positions with images</translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation>With images</translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation>Click to select positions without images</translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation>Without images</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation>File list</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation>Activated sensors</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Previous image</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Next image</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation>Drivers on the unit report</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Drivers on the unit</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgRotogramaFalado</name>
    <message>
        <source>Rotograma Falado</source>
        <translation>Spoken route guide</translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation>Layouts:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Send to unit</translation>
    </message>
    <message>
        <source>Embarcar layout de rotograma.</source>
        <translation>Send the spoken route guide layout to the unit.</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Grupos:</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Add group</translation>
    </message>
    <message>
        <source>Editar Pontos/Áreas</source>
        <translation>Edit points/areas</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Rename group</translation>
    </message>
    <message>
        <source>Excluir Grupo</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>Velocidade em área</source>
        <translation>Speed in area</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Visualizar o desenho da área, somente leitura.&lt;/p&gt;&lt;p&gt;As áreas são alteradas no cadastro de áreas online.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;View the drawing of the area, read only.&lt;/p&gt;&lt;p&gt;Areas are changed in the online area register.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ações Embarcadas:</source>
        <translation>On-board actions:</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>On entering</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Speed limit</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Dry stretch</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Stretch in rain</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Change limit after</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Driver communication</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Stretch audio</translation>
    </message>
    <message>
        <source>Áudio limite velocidade</source>
        <translation>Speed limit audio</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>On leaving</translation>
    </message>
    <message>
        <source>Trecho com Chuva</source>
        <translation>Stretch in rain</translation>
    </message>
    <message>
        <source>Restaurar configuração</source>
        <translation>Restore settings</translation>
    </message>
    <message>
        <source>Editar Ações</source>
        <translation>Edit actions</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgSelecaoListWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgSelecionarVeiculos</name>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Registration:</translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation>Ignition:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Fleet:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation>Vehicles:</translation>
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
        <translation>Selected vehicles:</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>Sen&amp;d to unit</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Remove from unit</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation>Point sequence upload</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation>Upload the points only.</translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation>Point layout:</translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation>Vehicle registration:</translation>
    </message>
    <message>
        <source>&lt;b&gt;* Serão processados apenas os 50 primeiros pontos do arquivo enviado.&lt;/b&gt;</source>
        <translation>&lt;b&gt;* Only the first 50 points of the file sent will be processed.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>Sen&amp;d to unit</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation>Set duress password</translation>
    </message>
    <message>
        <source>Senha não pode ser zero!</source>
        <translation>Password cannot be zero!</translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation>Duress password:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgTextoLivreKB70</name>
    <message>
        <source>Texto Livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
</context>
<context>
    <name>dlgUploadSequenciaMacroKb70</name>
    <message>
        <source>Upload de sequência de macro</source>
        <translation>Macro sequence upload</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veí­culo</source>
        <translation>Vehicle data</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Immobilisation</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>In operation</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Registration:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation>Odometer:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Equip. Modelo:</source>
        <translation>Unit model:</translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation>Battery:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Hour meter:</translation>
    </message>
    <message>
        <source>Temperatura 1:</source>
        <translation>Temperature 1:</translation>
    </message>
    <message>
        <source>Temperatura 2:</source>
        <translation>Temperature 2:</translation>
    </message>
    <message>
        <source>Temperatura 3:</source>
        <translation>Temperature 3:</translation>
    </message>
    <message>
        <source>Temperatura Digital 1:</source>
        <translation>Digital temperature 1:</translation>
    </message>
    <message>
        <source>Temperatura Digital 2:</source>
        <translation>Digital temperature 2:</translation>
    </message>
    <message>
        <source>Temperatura Digital 3:</source>
        <translation>Digital temperature 3:</translation>
    </message>
    <message>
        <source>Umidade Digital 1:</source>
        <translation>Digital humidity 1:</translation>
    </message>
    <message>
        <source>Umidade Digital 2:</source>
        <translation>Digital humidity 2:</translation>
    </message>
    <message>
        <source>Umidade Digital 3:</source>
        <translation>Digital humidity 3:</translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation>Panic alert</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation>Accessories</translation>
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
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Dados  da posição</source>
        <translation>Position data</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Town:</translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation>Street:</translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation>Nearest reference point:</translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation>Output security</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Offline password</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation>Validate counter-password</translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation>Counter-password:</translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation>counter-password</translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation>Validate password</translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation>Position data</translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation>Ref. pt:</translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation>Requested operation</translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation>Switch safe mode off for:</translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation>Requested operation</translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation>Switch the output</translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation>Counter-password</translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation>Counter-password</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation>Reset alarm keeping the security profile</translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation>Reset alarm clearing the security profile</translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation>Remove security from every input</translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation>Remove security from every output</translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation>Switch off on-board action analysis</translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation>Generate counter-password</translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation>Default driver</translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation>Show default driver</translation>
    </message>
    <message>
        <source>Login: </source>
        <translation>Login: </translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation>Offline password</translation>
    </message>
    <message>
        <source>&gt;NNNNN-NNNNN-NNNNN</source>
        <translation>&gt;NNNNN-NNNNN-NNNNN</translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation>Validate password</translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation>Position data</translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation>Town:</translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation>Switch alarm off</translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation>Keeping the current macro.</translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation>Restarting the sequence.</translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation>Release input security</translation>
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
        <translation>Security release requested/granted </translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation>Alerts (0)</translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation>Free text (0)</translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation>Macros (0)</translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation>Unit settings</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>exibidorHtml</name>
    <message>
        <source>Página complexa demais para exibir formatada; exibindo o texto.</source>
        <translation>Page too complex to show formatted; showing its text.</translation>
    </message>
    <message>
        <source>Carregando…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>frmAreaQzt</name>
    <message>
        <source>Nova area QZT</source>
        <translation>New QZT area</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>Invalid latitude!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>Invalid longitude!</translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation>Name cannot be empty!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>The area must be larger than %1 m².
The area drawn has %2 m²</translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>Formulário de busca</source>
        <translation>Search form</translation>
    </message>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation>A text must be typed!</translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation>A point-group layout must be selected!</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>An item of the list must be selected!</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation>On-board action register</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>S&amp;end to unit</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Remove from unit</translation>
    </message>
    <message>
        <source>Lista de Ações Embarcadas:</source>
        <translation>On-board action list:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation>Activation time (s):</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alerts:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There are no alerts!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation>Alert not selected</translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation>An alert must be selected!</translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation>Action not selected</translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation>An action must be selected!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Ação Embarcada?</source>
        <translation>Are you sure you want to delete this on-board action?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a embarcação</source>
        <translation>A vehicle must be selected to send to its unit</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation>An action must be selected!</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para desembarcar</source>
        <translation>A vehicle must be selected to remove from its unit</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veí­culo %2?</source>
        <translation>Are you sure you want to send &quot;%1&quot; to the unit of vehicle %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veí­culo  %1?</source>
        <translation>Are you sure you want to remove the macro from the unit of vehicle %1?</translation>
    </message>
    <message>
        <source>Ação&amp;1</source>
        <translation>Action&amp;1</translation>
    </message>
    <message>
        <source>Ação&amp;2</source>
        <translation>Action&amp;2</translation>
    </message>
    <message>
        <source>Ação&amp;3</source>
        <translation>Action&amp;3</translation>
    </message>
    <message>
        <source>Ação&amp;4</source>
        <translation>Action&amp;4</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheKRV410</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
    <message>
        <source>Esta ação embarcada não pôde ser carregada e não pode ser alterada!</source>
        <translation>This on-board action could not be read and cannot be changed!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation>Checks whether inside</translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation>Checks whether it entered</translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation>Checks whether it left</translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation>Checks whether it entered any point</translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation>Checks whether it left any point</translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation>Checks whether at any point</translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation>GPRS or satellite sending</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There are no alerts!</translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation>A name must be typed for the action!</translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation>On-board actions tied to a macro must have an activation time of 0!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation>Are you sure you want to change this on-board action?</translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>Analysis items and actions must be selected to save the on-board action!</translation>
    </message>
    <message>
        <source>O nome, os itens de análise e as ações devem ter no máximo 511 caracteres cada, todos do alfabeto latino!</source>
        <translation>The name, the analysis items and the actions must have at most 511 characters each, all of the Latin alphabet!</translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a %1 segundos!</source>
        <translation>The GPRS ignition-on value must be at least %1 seconds!</translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a %1 segundos!</source>
        <translation>The GPRS ignition-off value must be at least %1 seconds!</translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a %1 segundos!</source>
        <translation>The satellite ignition-on value must be at least %1 seconds!</translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a %1 segundos!</source>
        <translation>The satellite ignition-off value must be at least %1 seconds!</translation>
    </message>
    <message>
        <source>Cadastro de Ações Embarcadas - QZT %1</source>
        <translation>On-board actions register - QZT %1</translation>
    </message>
    <message>
        <source>Esta ação embarcada tem itens ou ações que este cadastro não oferece: eles aparecem marcados e são salvos como estão, a menos que outro seja escolhido.</source>
        <translation>This on-board action holds items or actions this register does not offer: they are marked, and saved as they are unless another is chosen.</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaKRV410</name>
    <message>
        <source>Cadastro de Ações Embarcadas - QZT</source>
        <translation>On-board actions register - QZT</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation>An on-board action must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta ação embarcada?</source>
        <translation>Are you sure you want to delete this on-board action?</translation>
    </message>
    <message>
        <source>Os detalhes da ação embarcada não foram recebidos. Clique em &quot;Editar&quot; para pedi-los novamente.</source>
        <translation>The details of the on-board action were not received. Click &quot;Edit&quot; to ask for them again.</translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Area register</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>List of areas:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Select all</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remove from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Área?</source>
        <translation>Are you sure you want to delete this area?</translation>
    </message>
</context>
<context>
    <name>frmCadAreaOnlineWebFrame</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Area register</translation>
    </message>
</context>
<context>
    <name>frmCadAreaQzt</name>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Exibir Área QZT</source>
        <translation>Show QZT area</translation>
    </message>
    <message>
        <source>Uma Área QZT deve ser selecionada!</source>
        <translation>A QZT area must be selected!</translation>
    </message>
    <message>
        <source>Remover área QZT</source>
        <translation>Remove QZT area</translation>
    </message>
    <message>
        <source>Uma área QZT deve ser selecionada!</source>
        <translation>A QZT area must be selected!</translation>
    </message>
    <message>
        <source>Selecione uma área QZT para editar!</source>
        <translation>Select a QZT area to edit!</translation>
    </message>
    <message>
        <source>Selecione somente uma área QZT para editar!</source>
        <translation>Select only one QZT area to edit!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta(s) Área(s) QZT?</source>
        <translation>Are you sure you want to delete this/these QZT area(s)?</translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence justifications</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation>Absence type:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation>The absence type is required!</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation>End date before start date!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Date outside the search period!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?
Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que deseja consultar!</source>
        <translation>Really add an absence dated outside the selected period?
Once it is added, search again with the period you want in order to see it!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>frmCadEvento</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation>Alert register</translation>
    </message>
    <message>
        <source>Lista de alertas:</source>
        <translation>Alert list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation>Vehicles without the alert:</translation>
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
        <translation>Upda&amp;te</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alerts:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</source>
        <translation>Too many alerts. Remove one or more alerts before saving the changes.</translation>
    </message>
    <message>
        <source>Corrija o valor incompleto ou inválido antes de salvar.</source>
        <translation>Correct the incomplete or invalid value before saving.</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</source>
        <translation>Too many alerts. Remove one or more alerts and try saving again</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There are no alerts!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione ao menos um veí­culo.</source>
        <translation>Select at least one vehicle.</translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation>Select an alert.</translation>
    </message>
    <message>
        <source>Adicionar veí­culo a alerta</source>
        <translation>Add vehicle to alert</translation>
    </message>
    <message>
        <source>Veí­culo não tem a configuração mí­nima</source>
        <translation>Vehicle does not have the minimum configuration</translation>
    </message>
    <message>
        <source>Este alerta tem condições ou ações que este cadastro não oferece: elas aparecem marcadas e são salvas como estão, a menos que outra seja escolhida.</source>
        <translation>This alert holds conditions or actions this register does not offer: they are marked, and saved as they are unless another is chosen.</translation>
    </message>
</context>
<context>
    <name>frmCadEventoBramolixLight</name>
    <message>
        <source>Cadastro de Alertas Bramolix Light</source>
        <translation>Bramolix Light alert register</translation>
    </message>
</context>
<context>
    <name>frmCadEventoDlx</name>
    <message>
        <source>Cadastro de Alertas DLX/PNQ-350</source>
        <translation>DLX/PNQ-350 alert register</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>Limite de 3 alertas atingido.</source>
        <translation>Limit of 3 alerts reached.</translation>
    </message>
    <message>
        <source>Quantidade de alertas superior a 3.</source>
        <translation>More than 3 alerts.</translation>
    </message>
    <message>
        <source>Quantidade de ações superior a 3.</source>
        <translation>More than 3 actions.</translation>
    </message>
</context>
<context>
    <name>frmCadEventoKRV410</name>
    <message>
        <source>Cadastro de Alertas - QZT</source>
        <translation>Alert register - QZT</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</source>
        <translation>Too many alerts. Remove one or more alerts before saving the changes.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</source>
        <translation>Too many alerts. Remove one or more alerts and try saving again</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There are no alerts!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
</context>
<context>
    <name>frmCadEventoKorvanCaminhoneiro</name>
    <message>
        <source>Cadastro de Alertas Korvan Caminhoneiro</source>
        <translation>Korvan Caminhoneiro alert register</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMotos</name>
    <message>
        <source>Cadastro de Alertas Motos</source>
        <translation>Motos alert register</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>frmCadEventoQuirandela</name>
    <message>
        <source>Cadastro de Alertas Quirandela</source>
        <translation>Quirandela alert register</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation>Holiday table - %1</translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation>New holiday table</translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation>Holiday table name:</translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation>Holidays:</translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation>Date (dd/mm/yyyy)</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation>Invalid Holiday column</translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.</source>
        <translation>The Holiday column cannot hold more than 50 characters.</translation>
    </message>
    <message>
        <source>Os caracteres excedentes serão excluí­dos.</source>
        <translation>The extra characters will be removed.</translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation>The holiday table name must be filled in.</translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation>Invalid description</translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation>Every holiday must have a description.</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation>The date of holiday %1 - %2 is invalid; correct it before going on.</translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Frases Personalizadas</source>
        <translation>Custom phrases</translation>
    </message>
    <message>
        <source>Lista de títulos das frases personalizadas</source>
        <translation>Titles of the custom phrases</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>   Adicionar  </source>
        <translation>   Add  </translation>
    </message>
    <message>
        <source>      Editar      </source>
        <translation>      Edit      </translation>
    </message>
    <message>
        <source>      Excluir     </source>
        <translation>      Delete     </translation>
    </message>
    <message>
        <source>      Fechar     </source>
        <translation>      Close     </translation>
    </message>
    <message>
        <source>Editar Frase</source>
        <translation>Edit phrase</translation>
    </message>
    <message>
        <source>Favor selecionar uma frase</source>
        <translation>Please select a phrase</translation>
    </message>
    <message>
        <source>Excluir Frase</source>
        <translation>Delete phrase</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a frase, &quot;%1&quot;?</source>
        <translation>Do you really want to delete the phrase &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadFrasePopUp</name>
    <message>
        <source>Frase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Dados da Frase</source>
        <translation>Phrase data</translation>
    </message>
    <message>
        <source>0 caracteres</source>
        <translation>0 characters</translation>
    </message>
    <message>
        <source>Inativar Frase</source>
        <translation>Deactivate phrase</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>* limitado em 20 caracteres.</source>
        <translation>* at most 20 characters.</translation>
    </message>
    <message>
        <source>* limitada em 100 caracteres.</source>
        <translation>* at most 100 characters.</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tamanho máximo do titulo: 20 caracteres.</source>
        <translation>Maximum title length: 20 characters.</translation>
    </message>
    <message>
        <source>Tamanho máximo da frase: 100 caracteres.</source>
        <translation>Maximum phrase length: 100 characters.</translation>
    </message>
    <message>
        <source>Título da frase não pode estar em branco</source>
        <translation>The phrase title cannot be blank</translation>
    </message>
    <message>
        <source>Frase não pode estar em branco.</source>
        <translation>The phrase cannot be blank.</translation>
    </message>
    <message>
        <source>Título da frase não pode ser alterado</source>
        <translation>The phrase title cannot be changed</translation>
    </message>
    <message>
        <source>Título da frase já utilizado</source>
        <translation>Phrase title already in use</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Existe um áudio pré-definido com o mesmo nome: &quot;%1&quot; !</source>
        <translation>A predefined audio with the same name already exists: &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Confirma o cancelamento ? (as alterações serão perdidas)</source>
        <translation>Are you sure you want to cancel? (Your changes will be lost)</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message numerus="yes">
        <source>%n caracteres</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Driver group register</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver group</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation>No group selected</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation>Choose the group to edit!</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation>Choose the group to delete!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation>On-board point groups register</translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation>On-board point groups:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation>Send point group</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation>Points outside the group:</translation>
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
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation>Points in the group:</translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation>point group</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation>Add at least one point to the group!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de pontos?</source>
        <translation>Are you sure you want to delete this point group?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation>A point group must be selected!</translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: %1
Remova alguns pontos.</source>
        <translation>Maximum number of reference points: %1
Remove some points.</translation>
    </message>
    <message>
        <source>Al&amp;vo</source>
        <translation>&amp;Target</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasQZT</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>*novaAreaQZT</source>
        <translation>*newQZTArea</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome para grupo de áreas QZT inválido!</source>
        <translation>Invalid QZT area group name!</translation>
    </message>
    <message>
        <source>Insira ao menos uma área QZT no grupo!</source>
        <translation>Add at least one QZT area to the group!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de áreas QZT?</source>
        <translation>Are you sure you want to delete this QZT area group?</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a embarcação</source>
        <translation>A vehicle must be selected to send to its unit</translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas QZT!</source>
        <translation>A QZT area group must be selected!</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a desembarcação</source>
        <translation>A vehicle must be selected to remove from its unit</translation>
    </message>
    <message>
        <source>Número máximo de áreas QZT: %1
Remova algumas áreas QZT.</source>
        <translation>Maximum number of QZT areas: %1
Remove some QZT areas.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas QZT do grupo &quot;%1&quot; no veículo %2?</source>
        <translation>Are you sure you want to send the QZT areas of group &quot;%1&quot; to the unit of vehicle %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas QZT do veículo %1?</source>
        <translation>Are you sure you want to remove the QZT areas from the unit of vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoComando</name>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation>Command group register</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Lista de Grupo de comandos:</source>
        <translation>Command group list:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Executar o iní­cio de operação</source>
        <translation>Run the start of operation</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuration:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
    <message>
        <source>Corrija o valor incompleto ou inválido antes de salvar.</source>
        <translation>Correct the incomplete or invalid value before saving.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este grupo de comandos?</source>
        <translation>Are you sure you want to delete this command group?</translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation>A command group must be selected!</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado!</source>
        <translation>A vehicle must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar &quot;%1&quot; no veí­culo %2?</source>
        <translation>Are you sure you want to apply &quot;%1&quot; to the vehicle %2?</translation>
    </message>
    <message>
        <source>A&amp;plicar</source>
        <translation>A&amp;pply</translation>
    </message>
    <message>
        <source>Este grupo tem ações que este cadastro não oferece: elas aparecem marcadas e são salvas como estão, a menos que outra seja escolhida.</source>
        <translation>This group holds actions this register does not offer: they are marked, and saved as they are unless another is chosen.</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoEdit</name>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Driver group register</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver group</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation>Choose the customer!</translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation>The field cannot be blank!</translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation>Enter the driver group&apos;s name!</translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation>Delete driver group</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation>Are you sure you want to delete the driver group?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Holiday tables</translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation>Holiday table</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Holiday tables</translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados &quot;%1&quot;?</source>
        <translation>Delete the holiday table &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Excluí­da</source>
        <translation>deleted</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>saved</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;%1&quot; com Sucesso!</source>
        <translation>Holiday table &quot;%1&quot; successfully!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Driving time - rules</translation>
    </message>
    <message>
        <source>Regra Ativa</source>
        <translation>Active rule</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Regras</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo &apos;Cliente&apos;.</source>
        <translation>Option available to &apos;Customer&apos; users only.</translation>
    </message>
    <message>
        <source>Consultar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>A regra &apos;Padrão&apos; não pode ser removida.</source>
        <translation>The &apos;Default&apos; rule cannot be removed.</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation>An active rule cannot be deleted!</translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation>These working hours have drivers linked to them, who will be moved to the DEFAULT rule (Law 13.103). Are you sure you want to delete these working hours?</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: &apos;%1&apos;?</source>
        <translation>Do you really want to delete the rule: &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation>Remove rule</translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation>Change rule</translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: &apos;%1&apos;?</source>
        <translation>Do you want to make &apos;%1&apos; the active rule?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Cadastro de Grupo de Veículos.</source>
        <translation>Vehicle group register</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation>Group register</translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation>Enter the group name:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation>Please enter a name for the group.</translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation>Please enter a name without special characters</translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation>It exceeds the 255-letter limit, please try again.</translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation>Please enter a name.</translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation>The group you want to delete is used by another login; confirm the deletion?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation>Are you sure you want to delete this group?</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>You must enter a text to filter!</translation>
    </message>
    <message numerus="yes">
        <source>Tem certeza que deseja adicionar %n veículos?</source>
        <translation>
            <numerusform>Are you sure you want to add %n vehicle?</numerusform>
            <numerusform>Are you sure you want to add %n vehicles?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tem certeza que deseja remover %n veículos?</source>
        <translation>
            <numerusform>Are you sure you want to remove %n vehicle?</numerusform>
            <numerusform>Are you sure you want to remove %n vehicles?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Veículos disponíveis: %n</source>
        <translation>
            <numerusform>Available vehicle: %n</numerusform>
            <numerusform>Available vehicles: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Veículos vinculado: %n</source>
        <translation>
            <numerusform>Linked vehicle: %n</numerusform>
            <numerusform>Linked vehicles: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Justification register</translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation>Justification details</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation>The justification name cannot be empty</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation>Justification name already in use</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Justification register</translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation>Justification list:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaKRV410</name>
    <message>
        <source>Recurso disponível para
classes Bramolix.</source>
        <translation>Feature available for
Bramolix classes.</translation>
    </message>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - QZT</source>
        <translation>On-board action layout register - QZT</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation>New layout</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the on-board action layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar o layout &quot;%1&quot;?</source>
        <translation>Are you sure you want to change the layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>You must select a layout and a vehicle to send it to!</translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation>The layout must contain at least one on-board action!</translation>
    </message>
    <message>
        <source>Salve o layout antes de embarcá-lo.</source>
        <translation>Save the layout before sending it to the unit.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation>To send an on-board action layout, a driver must be on the unit.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veí­culo &quot;%2&quot;?</source>
        <translation>Are you sure you want to send &quot;%1&quot; to the unit of vehicle &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>You must select a vehicle to remove from!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation>Are you sure you want to remove this on-board action?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation>AVL layout list:</translation>
    </message>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation>AVL layout register</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>You must select a layout and a vehicle to send it to!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>You must select a vehicle to remove from!</translation>
    </message>
    <message>
        <source>Desembarcar layout AVL</source>
        <translation>Remove AVL layout from the unit</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout &quot;%1&quot; no veí­culo %2?</source>
        <translation>Are you sure you want to send the layout &quot;%1&quot; to the unit of vehicle %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veí­culo %1?</source>
        <translation>Are you sure you want to remove the layout from the unit of vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutBase</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>Sen&amp;d to unit</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Remove from unit</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Salve o layout antes.</source>
        <translation>Save the layout first.</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacro</name>
    <message>
        <source>Inicio de viagem</source>
        <translation>Trip start</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Trip end</translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation>Overnight stop</translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation>Trip restart</translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro VLQR:</source>
        <translation>VLQR macro layout list:</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Macro VLQR</source>
        <translation>VLQR macro layout register</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>You must select a layout and a vehicle to send it to!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>You must select a vehicle to remove from!</translation>
    </message>
    <message>
        <source>Macro com chaves: &quot;%1&quot;.</source>
        <translation>Macro with braces: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Macro com nome repetido: &quot;%1&quot;.</source>
        <translation>Macro with a repeated name: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veí­culo %2?</source>
        <translation>Are you sure you want to send &quot;%1&quot; to the unit of vehicle %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veí­culo  %1?</source>
        <translation>Are you sure you want to remove the macro from the unit of vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroKb70</name>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar este layout?</source>
        <translation>Are you sure you want to cancel this layout?</translation>
    </message>
    <message>
        <source>Salve o layout antes.</source>
        <translation>Save the layout first.</translation>
    </message>
    <message>
        <source>É preciso alterar o layout para embarcar neste veículo novamente!</source>
        <translation>The layout must be changed to send it to this vehicle&apos;s unit again!</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to send it to!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation>To send a macro layout, a driver must be on the unit.</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to remove from!</translation>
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
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Bloquear</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation>Invalid shortcut. Choose between 0 and 255.</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Macro KB70</source>
        <translation>KB70 macro</translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation>A macro that is used as next macro cannot be changed!</translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation>Type the function name. (Up to three characters)</translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation>Choose a macro.</translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation>Function name already exists.</translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation>Shortcut already used in this layout.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation>Are you sure you want to remove the selected root?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veículo %2?</source>
        <translation>Are you sure you want to send &quot;%1&quot; to the unit of vehicle %2?</translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão %1?</source>
        <translation>Do you really want to delete the macro bound to the key %1?</translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão %1</source>
        <translation>Could not clear the macro bound to the key %1</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo %1</source>
        <translation>Are you sure you want to remove the macro from the unit of vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>Acidente na via</source>
        <translation>Accident on the road</translation>
    </message>
    <message>
        <source>ACIDENTE NA VIA</source>
        <translation>ACCIDENT ON THE ROAD</translation>
    </message>
    <message>
        <source>Acidente com veí­culos</source>
        <translation>Accident with vehicles</translation>
    </message>
    <message>
        <source>ACIDENTE COM VEICULOS</source>
        <translation>ACCIDENT WITH VEHICLES</translation>
    </message>
    <message>
        <source>Confirmar pedido de comunicação</source>
        <translation>Confirm communication request</translation>
    </message>
    <message>
        <source>CONFIRMAR PEDIDO DE COMUNICACAO</source>
        <translation>CONFIRM COMMUNICATION REQUEST</translation>
    </message>
    <message>
        <source>Aceitar mensagem</source>
        <translation>Accept message</translation>
    </message>
    <message>
        <source>ACEITAR MENSAGEM</source>
        <translation>ACCEPT MESSAGE</translation>
    </message>
    <message>
        <source>Rejeitar mensagem</source>
        <translation>Reject message</translation>
    </message>
    <message>
        <source>REJEITAR MENSAGEM</source>
        <translation>REJECT MESSAGE</translation>
    </message>
    <message>
        <source>INICIO DE VIAGEM</source>
        <translation>TRIP START</translation>
    </message>
    <message>
        <source>FIM DE VIAGEM</source>
        <translation>TRIP END</translation>
    </message>
    <message>
        <source>REINICIO DE VIAGEM</source>
        <translation>TRIP RESTART</translation>
    </message>
    <message>
        <source>PERNOITE</source>
        <translation>OVERNIGHT STOP</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation>Keypad layout list:</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation>Keypad layout register</translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation>Messages:</translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation>Breakdown:</translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to send it to!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout &quot;%1&quot; no veí­culo %2?</source>
        <translation>Are you sure you want to send the layout &quot;%1&quot; to the unit of vehicle %2?</translation>
    </message>
</context>
<context>
    <name>frmCadLogin</name>
    <message>
        <source>Cadastro de Logins</source>
        <translation>Login register</translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation>Vehicle groups not allowed:</translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation>Allowed vehicle groups:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>A text must be typed to filter!</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation>A login must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este login?</source>
        <translation>Are you sure you want to delete this login?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>Invalid login</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation>Invalid password!</translation>
    </message>
</context>
<context>
    <name>frmCadMacroKb70</name>
    <message>
        <source>Cadastro de Macro KB70</source>
        <translation>KB70 macro register</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation>Delete macro</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta macro?</source>
        <translation>Are you sure you want to delete this macro?</translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>A foto não coube no cadastro nem com qualidade menor. Escolha uma foto menor e salve de novo.</source>
        <translation>The photo did not fit the record even at a lower quality. Choose a smaller photo and save again.</translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation>No driver selected</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation>Choose the driver to edit!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation>Choose the driver to duplicate!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>Choose a driver!</translation>
    </message>
    <message>
        <source>Excluir motorista</source>
        <translation>Delete driver</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este cadastro de motorista?</source>
        <translation>Are you sure you want to delete this driver&apos;s record?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation>Show driver&apos;s password</translation>
    </message>
    <message>
        <source>O motorista %1 possui a senha %2</source>
        <translation>Driver %1 has the password %2</translation>
    </message>
    <message>
        <source>Motorista Genérico</source>
        <translation>Generic driver</translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation>Reference point register</translation>
    </message>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation>Reference point list:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Select all</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remove from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation>Select a point to edit!</translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation>Select only one point to edit!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este(s) ponto(s)?</source>
        <translation>Are you sure you want to delete the selected point(s)?</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>Sho&amp;w on map</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Arquivos KML (*.kml);;Todos os Arquivos (*)</source>
        <translation>KML files (*.kml);;All files (*)</translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation>Route register</translation>
    </message>
    <message>
        <source>Lista de rotas:</source>
        <translation>Route list:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>Sho&amp;w on map</translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation>&amp;Remove routes from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation>&amp;Import and plot...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta rota?</source>
        <translation>Are you sure you want to delete this route?</translation>
    </message>
    <message>
        <source>Erro na importação</source>
        <translation>Import error</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo: %1</source>
        <translation>Error reading file: %1</translation>
    </message>
    <message>
        <source>Arquivo %1 maior que o limite de %2 MB.</source>
        <translation>File %1 is larger than the %2 MB limit.</translation>
    </message>
    <message>
        <source>Arquivo KML inválido!</source>
        <translation>Invalid KML file!</translation>
    </message>
    <message>
        <source>Rota sem nenhuma coordenada.</source>
        <translation>Route without any coordinate.</translation>
    </message>
    <message>
        <source>Rota importada com sucesso!</source>
        <translation>Route imported successfully!</translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation>Route radius</translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation>&amp;Route radius</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Rota %1 sem nenhuma coordenada.</source>
        <translation>Route %1 without any coordinate.</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>Information sent to the server!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;body { font-family: Arial, sans-serif; font-weight: normal; margin: 10px; }h1 { font-size: 18px; font-weight: bold; margin-bottom: 10px; }p { margin: 5px 0; }a { color: #0074C2; text-decoration: none; }a:hover { text-decoration: underline; }.nota { color: red; }.passo { line-height: 0.5; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%1&lt;/h1&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;1. %3 &lt;a href=&quot;https://www.google.com/mymaps&quot;&gt;https://www.google.com/mymaps&lt;/a&gt;&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;2. %4&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;3. %5&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;4. %6&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;5. %7&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;6. %8&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;7. %9&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;8. %10&lt;/p&gt;&lt;p&gt;9. %11&lt;/p&gt;&lt;p&gt;%12&lt;/p&gt;&lt;p class=&quot;nota&quot;&gt;%13&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;body { font-family: Arial, sans-serif; font-weight: normal; margin: 10px; }h1 { font-size: 18px; font-weight: bold; margin-bottom: 10px; }p { margin: 5px 0; }a { color: #0074C2; text-decoration: none; }a:hover { text-decoration: underline; }.nota { color: red; }.passo { line-height: 0.5; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%1&lt;/h1&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;1. %3 &lt;a href=&quot;https://www.google.com/mymaps&quot;&gt;https://www.google.com/mymaps&lt;/a&gt;&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;2. %4&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;3. %5&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;4. %6&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;5. %7&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;6. %8&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;7. %9&lt;/p&gt;&lt;p class=&quot;passo&quot;&gt;8. %10&lt;/p&gt;&lt;p&gt;9. %11&lt;/p&gt;&lt;p&gt;%12&lt;/p&gt;&lt;p class=&quot;nota&quot;&gt;%13&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Instruções para criar um arquivo KML no Google My Maps</source>
        <translation>How to create a KML file in Google My Maps</translation>
    </message>
    <message>
        <source>O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas abaixo para criar um arquivo KML:</source>
        <translation>Google My Maps is a powerful tool for creating custom maps. Follow the steps below to create a KML file:</translation>
    </message>
    <message>
        <source>Acesse o Google My Maps em</source>
        <translation>Go to Google My Maps at</translation>
    </message>
    <message>
        <source>Logue na sua conta Google, ou crie uma caso não tenha.</source>
        <translation>Sign in to your Google account, or create one if you have none.</translation>
    </message>
    <message>
        <source>Clique em &apos;Criar um novo mapa&apos; ou selecione um mapa existente.</source>
        <translation>Click &apos;Create a new map&apos; or select an existing map.</translation>
    </message>
    <message>
        <source>Adicione a(s) rota(s) desejada(s).</source>
        <translation>Add the route(s) you want.</translation>
    </message>
    <message>
        <source>No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e selecione &apos;Exportar para KML/KMZ&apos;.</source>
        <translation>In the browser, click the three vertical dots in the map&apos;s upper-left corner and select &apos;Export to KML/KMZ&apos;.</translation>
    </message>
    <message>
        <source>Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a rota desejada.</source>
        <translation>Select the entire map to export several routes, or select only the route you want.</translation>
    </message>
    <message>
        <source>Selecione a opção &apos;Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.&apos;.</source>
        <translation>Select the option &apos;Export to a .KML file instead of KMZ. Some icons aren&apos;t supported.&apos;.</translation>
    </message>
    <message>
        <source>Clique em &apos;Download&apos;.</source>
        <translation>Click &apos;Download&apos;.</translation>
    </message>
    <message>
        <source>Salve o arquivo KML no seu computador.</source>
        <translation>Save the KML file on your computer.</translation>
    </message>
    <message>
        <source>Seu arquivo KML agora está pronto para ser importado no VELTO.</source>
        <translation>Your KML file is now ready to be imported into VELTO.</translation>
    </message>
    <message>
        <source>Caso possua mais de uma rota, utilizar a opção &apos;importar várias&apos;, se não, utilizar a opção &apos;importar e plotar&apos;.</source>
        <translation>If you have more than one route, use the &apos;import several&apos; option; otherwise use &apos;import and plot&apos;.</translation>
    </message>
    <message>
        <source>Criar arquivo KML</source>
        <translation>Create a KML file</translation>
    </message>
    <message>
        <source>%1 (%2 pontos)</source>
        <translation>%1 (%2 points)</translation>
    </message>
    <message>
        <source>Rotas não enviadas, por terem mais de %1 pontos:
%2</source>
        <translation>Routes not sent, as they have more than %1 points:
%2</translation>
    </message>
    <message>
        <source>%1: %2 Raio: %3 metros</source>
        <translation>%1: %2 Radius: %3 metres</translation>
    </message>
    <message>
        <source>Importar &amp;várias...</source>
        <translation>Import &amp;several...</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>A rota tem %1 pontos, mais que os %2 que o servidor aceita: nada foi importado.</source>
        <translation>The route has %1 points, more than the %2 the server accepts: nothing was imported.</translation>
    </message>
    <message>
        <source>O arquivo declara um tipo de documento (&lt;!DOCTYPE&gt;), que um arquivo KML não usa: nada foi importado.</source>
        <translation>The file declares a document type (&lt;!DOCTYPE&gt;), which a KML file does not use: nothing was imported.</translation>
    </message>
    <message>
        <source>Na linha %1 o arquivo passa de %2 elementos um dentro do outro: nada foi importado.</source>
        <translation>At line %1 the file nests more than %2 elements one inside another: nothing was imported.</translation>
    </message>
    <message>
        <source>Na linha %1 o arquivo tem um elemento de mais de %2 atributos: nada foi importado.</source>
        <translation>At line %1 the file has an element of more than %2 attributes: nothing was imported.</translation>
    </message>
    <message>
        <source>Falha ao converter a coordenada da linha %1: %2, %3</source>
        <translation>Could not convert the coordinate at line %1: %2, %3</translation>
    </message>
    <message>
        <source>Coordenada fora do globo na linha %1: %2, %3 (a longitude vai de -180 a 180 e a latitude de -90 a 90).</source>
        <translation>Coordinate off the globe at line %1: %2, %3 (longitude runs from -180 to 180 and latitude from -90 to 90).</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo KML na linha %1: %2</source>
        <translation>Error reading the KML file at line %1: %2</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Uma importação envia no máximo %1 rotas; ficaram de fora as rotas destas pastas:
%2</source>
        <translation>One import sends at most %1 routes; the routes of these folders were left out:
%2</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>Cadastro de Rota Embarcável</source>
        <translation>On-board route register</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Abrir &amp;mapa</source>
        <translation>Open &amp;map</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Embarcar/&amp;Desembarcar</source>
        <translation>Send/&amp;remove</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Immobilisation</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Audible alert</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Route violation report</translation>
    </message>
    <message>
        <source>Por segurança, os parâmetros e o mapa da rota não poderão ser editados.
Se for necessário realizar modificações,
efetue um novo cadastro adicionando as configurações desejadas.</source>
        <translation>For safety, the route&apos;s parameters and map cannot be edited.
If changes are needed,
register a new route with the settings you want.</translation>
    </message>
    <message>
        <source>Edição de Rota</source>
        <translation>Route editing</translation>
    </message>
    <message>
        <source>&amp;Nome da rota:</source>
        <translation>Route &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Tolerância (m):</source>
        <translation>&amp;Tolerance (m):</translation>
    </message>
    <message>
        <source>Ação:</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>ROTA</source>
        <translation>ROUTE</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Reacao</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Send to unit</translation>
    </message>
    <message>
        <source>Valor(rtedisponivel) Orig.</source>
        <translation>Value(rtedisponivel) Orig.</translation>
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
        <translation>On-board route</translation>
    </message>
    <message>
        <source>Selecione uma Rota!</source>
        <translation>Select a route!</translation>
    </message>
    <message>
        <source>Exclusão efetuada com sucesso!</source>
        <translation>Deleted successfully!</translation>
    </message>
    <message>
        <source>Comando para embarque de rota enviado com sucesso!</source>
        <translation>Route send command sent successfully!</translation>
    </message>
    <message>
        <source>Comando para desembarque de rota enviado com sucesso!!</source>
        <translation>Route removal command sent successfully!!</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a rota (%1) selecionada?</source>
        <translation>Do you really want to delete the selected route (%1)?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Confirma os dados?</source>
        <translation>Confirm the data?</translation>
    </message>
    <message>
        <source>Informe o nome da Rota!</source>
        <translation>Enter the route name!</translation>
    </message>
    <message>
        <source>Informe a Tolerância!</source>
        <translation>Enter the tolerance!</translation>
    </message>
    <message>
        <source>Valores permitidos para Tolerância entre %1(mts) e %2(mts)!</source>
        <translation>The tolerance must be between %1 m and %2 m!</translation>
    </message>
    <message>
        <source>Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !</source>
        <translation>Select one of the options (immobilisation/siren/audible alert/route violation report)!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Nome %1 já utilizado!</source>
        <translation>Name %1 already in use!</translation>
    </message>
    <message>
        <source>Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?</source>
        <translation>Added successfully! Do you want to register the path?</translation>
    </message>
    <message>
        <source>Fi&amp;ltro:</source>
        <translation>&amp;Filter:</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcadaMapa</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Rotas Embarcadas</source>
        <translation>On-board routes</translation>
    </message>
    <message>
        <source>Erro ao associar Mapa! - %1</source>
        <translation>Error associating the map! - %1</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Nenhum trajeto foi associado!</source>
        <translation>No path was associated!</translation>
    </message>
    <message>
        <source>Erro(%1), ao associar o Mapa!</source>
        <translation>Error(%1) associating the map!</translation>
    </message>
    <message>
        <source>A resposta do serviço de roteirização passou de %1 KB e foi recusada.</source>
        <translation>The routing service&apos;s reply exceeded %1 KB and was refused.</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroKb70</name>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(No description)</translation>
    </message>
    <message>
        <source>sequência de macro</source>
        <translation>macro sequence</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation>Macro sequence sent successfully!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation>Select a macro sequence.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Sequência de macro?</source>
        <translation>Are you sure you want to delete this macro sequence?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation>A sequence must be selected!</translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation>Macro sequence sent to the unit successfully!</translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation>Macro sequence removed from the unit successfully!</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation>CSV text (*.csv)</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo selecionado!</source>
        <translation>The selected file could not be opened!</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!</source>
        <translation>You must select a file and a vehicle to send the point sequence to!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation>Are you sure you want to upload the reference points of the file?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation>Reference point sequence sent to the unit successfully!</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Upload</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>Sen&amp;d to unit</translation>
    </message>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veí­culo %1 NÃO será realizado o embarque, apenas o upload dos pontos. Para realizar o embarque deve ser utilizado o menu &quot;Layout de Pontos&quot; </source>
        <translation>Are you sure you want to upload these reference points from the file?
ATTENTION: For the vehicle %1 the points will NOT be sent to the unit, only uploaded. To send them to the unit use the &quot;Point layout&quot; menu </translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation>The selected file exceeds the maximum size of &quot;%1&quot; bytes!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  %1?</source>
        <translation>Are you sure you want to send the reference points in the file to the unit of vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmCadTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Driving time - rules</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>&amp;Nome</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Working hours</translation>
    </message>
    <message>
        <source>&amp;Descanso do dia anterior</source>
        <translation>&amp;Rest of the previous day</translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation>Maximum &amp;daily driving time</translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation>Rest s&amp;tops</translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation>Maximum number of w&amp;orking-hours periods in the week</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation>&amp;Minimum weekly rest</translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation>Time to &amp;identify a change of working hours</translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation>&amp;Lunch stop time</translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation>Hours worked in the week</translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation>Hours driven in the week</translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation>Disregard the meal in short working hours</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation>Total working hours limit for disregarding the meal</translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation>Enable shift change</translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation>Time limit for counting a shift change</translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation>Overtime allowed (tablet only)</translation>
    </message>
    <message>
        <source>Contabilizar tempo de espera na jornada</source>
        <translation>Count waiting time in the working hours</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation>The Name field cannot be empty.</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!</source>
        <translation>The total working hours limit for disregarding the meal must be above 00:00!</translation>
    </message>
    <message>
        <source>Limite de Troca de Turno deve ser maior que 00:00!</source>
        <translation>The shift change limit must be above 00:00!</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!</source>
        <translation>The total working hours limit for disregarding the meal must be below the working hours!</translation>
    </message>
    <message>
        <source>O máximo de Hora Extra Permitida(somente tablet) é de 12h!</source>
        <translation>Allowed overtime (tablet only) cannot exceed 12h!</translation>
    </message>
    <message>
        <source>A regra com nome %1 já existe!</source>
        <translation>A rule named %1 already exists!</translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade contín&amp;ua</source>
        <translation>Maximum contin&amp;uous driving time</translation>
    </message>
</context>
<context>
    <name>frmCadTecladoPWX7</name>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation>Keypad layout list</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Teclado PWX7</source>
        <translation>PWX7 keypad layout register</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Send to unit</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove from unit</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>*Novo</source>
        <translation>*New</translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:
</source>
        <translation>The layout is on the units of the following vehicles:
</translation>
    </message>
    <message>
        <source>Layout PWX7</source>
        <translation>PWX7 layout</translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>An empty layout cannot be saved!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation>You must select a layout and a vehicle to send it to!</translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation>You must select a vehicle to remove from!</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>
A alteração será válida apenas para novos embarques
</source>
        <translation>
The change will only apply to layouts sent to the unit from now on
</translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation>Are you sure you want to save the layout?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout &quot;%1&quot; no veiculo %2?</source>
        <translation>Are you sure you want to send the layout &quot;%1&quot; to the unit of vehicle %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo  %1?</source>
        <translation>Are you sure you want to remove the macro from the unit of vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmCadTipoMacroKb70</name>
    <message>
        <source>Inicio de Viagem</source>
        <translation>Trip start</translation>
    </message>
    <message>
        <source>Reinicio de Viagem</source>
        <translation>Trip restart</translation>
    </message>
    <message>
        <source>Descanso</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Refeição</source>
        <translation>Meal</translation>
    </message>
    <message>
        <source>Espera</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Repouso</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Motorista Reserva</source>
        <translation>Relief driver</translation>
    </message>
    <message>
        <source>Fim de Viagem</source>
        <translation>Trip end</translation>
    </message>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Driving time - Macro settings</translation>
    </message>
    <message>
        <source>Lista de macros KB70:</source>
        <translation>KB70 macro list:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation>Type saved successfully!</translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>Cancelar Comando</source>
        <translation>Cancel command</translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation>&amp;Cancel command</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation>Sending date</translation>
    </message>
    <message>
        <source>Cancelar Comando - %1</source>
        <translation>Cancel command - %1</translation>
    </message>
</context>
<context>
    <name>frmChatLogin</name>
    <message>
        <source>Chat-Online</source>
        <translation>Online chat</translation>
    </message>
    <message>
        <source>Não foi possível abrir o chat no navegador.</source>
        <translation>The chat could not be opened in the web browser.</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>15 minutos</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>6 horas</source>
        <translation>6 hours</translation>
    </message>
    <message>
        <source>12 horas</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>24 horas</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>Ruta Plena</source>
        <translation>Ruta Plena</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Porta inválida!</source>
        <translation>Invalid port!</translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation>The standard port for Google Earth must be given!</translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation>The standard port for Google Earth cannot be the system&apos;s connection port!</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation>The Google Earth update interval must be at least 1 min</translation>
    </message>
    <message>
        <source>Host do proxy é obrigatório!</source>
        <translation>The proxy host is required!</translation>
    </message>
    <message>
        <source>Porta do proxy inválida!</source>
        <translation>Invalid proxy port!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation>No time zone was selected.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Wav (*.wav)</source>
        <translation>Wav (*.wav)</translation>
    </message>
    <message>
        <source>&amp;Notificações Korvan</source>
        <translation>Korvan &amp;notifications</translation>
    </message>
    <message>
        <source>Korvan Velto - </source>
        <translation>Korvan Velto - </translation>
    </message>
    <message>
        <source>&amp;Notificações Vondreli</source>
        <translation>Vondreli &amp;notifications</translation>
    </message>
    <message>
        <source>Ruta Plena - </source>
        <translation>Ruta Plena - </translation>
    </message>
    <message>
        <source>&amp;Notificações Pelmora</source>
        <translation>Pelmora &amp;notifications</translation>
    </message>
    <message>
        <source>Pelmora by Korvan Velto - </source>
        <translation>Pelmora by Korvan Velto - </translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>peroid</source>
        <translation>peroid</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? 
Todos os possíveis logins vinculados serão removidos deste Perfil.</source>
        <translation>Are you sure you want to delete this profile? 
Any logins bound to it will be removed from the profile.</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation>The required fields must be filled in.</translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation>Invalid IP.</translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation>A profile with the same name already exists.</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoAreasQzt</name>
    <message>
        <source>GrupoAreasQzt01</source>
        <translation>QZT area group 01</translation>
    </message>
    <message>
        <source>GrupoAreasQzt02</source>
        <translation>QZT area group 02</translation>
    </message>
    <message>
        <source>GrupoAreasQzt03</source>
        <translation>QZT area group 03</translation>
    </message>
    <message>
        <source>GrupoAreasQzt04</source>
        <translation>QZT area group 04</translation>
    </message>
    <message>
        <source>GrupoAreasQzt05</source>
        <translation>QZT area group 05</translation>
    </message>
    <message>
        <source>GrupoAreasQzt06</source>
        <translation>QZT area group 06</translation>
    </message>
    <message>
        <source>GrupoAreasQzt07</source>
        <translation>QZT area group 07</translation>
    </message>
    <message>
        <source>GrupoAreasQzt08</source>
        <translation>QZT area group 08</translation>
    </message>
    <message>
        <source>GrupoAreasQzt09</source>
        <translation>QZT area group 09</translation>
    </message>
    <message>
        <source>GrupoAreasQzt10</source>
        <translation>QZT area group 10</translation>
    </message>
    <message>
        <source>GrupoAreasQzt11</source>
        <translation>QZT area group 11</translation>
    </message>
    <message>
        <source>GrupoAreasQzt12</source>
        <translation>QZT area group 12</translation>
    </message>
    <message>
        <source>GrupoAreasQzt13</source>
        <translation>QZT area group 13</translation>
    </message>
    <message>
        <source>GrupoAreasQzt14</source>
        <translation>QZT area group 14</translation>
    </message>
    <message>
        <source>GrupoAreasQzt15</source>
        <translation>QZT area group 15</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation>RISK AREA</translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation>CONTROL AND DISTRIBUTION CENTRE (CCD)</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation>Error receiving the area group names!</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoPonto</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>CUSTOMER STOP POINT</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>CHECKPOINT</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
</context>
<context>
    <name>frmConfigurarIconeVeiculo</name>
    <message>
        <source>Amarelo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Violeta</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation>An icon must be selected!</translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation>One or more vehicles must be selected!</translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation>Icon(s) changed successfully!</translation>
    </message>
</context>
<context>
    <name>frmEditarGrupoRotograma</name>
    <message>
        <source>Adicionar ao Grupo</source>
        <translation>Add to group</translation>
    </message>
    <message>
        <source>Lista de Pontos</source>
        <translation>Point list</translation>
    </message>
    <message>
        <source>Lista de Áreas</source>
        <translation>Area list</translation>
    </message>
    <message>
        <source>Mostrar de:</source>
        <translation>Show from:</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Disponíveis</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Area name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Qtd. Vértices</source>
        <translation>Vertices</translation>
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
        <translation>Selected</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Adicionar Áreas - Grupo %1</source>
        <translation>Add areas - Group %1</translation>
    </message>
    <message>
        <source>Adicionar Pontos - Grupo %1</source>
        <translation>Add points - Group %1</translation>
    </message>
    <message>
        <source>Áreas disponíveis</source>
        <translation>Available areas</translation>
    </message>
    <message>
        <source>Pontos disponíveis</source>
        <translation>Available points</translation>
    </message>
    <message>
        <source>Áreas selecionadas</source>
        <translation>Selected areas</translation>
    </message>
    <message>
        <source>Pontos selecionados</source>
        <translation>Selected points</translation>
    </message>
    <message>
        <source>Mostrar Áreas de:</source>
        <translation>Show areas from:</translation>
    </message>
    <message>
        <source>Mostrar Pontos de:</source>
        <translation>Show points from:</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Point name</translation>
    </message>
    <message>
        <source>Selecione o Grupo</source>
        <translation>Select the group</translation>
    </message>
    <message>
        <source>Quantidade Inválida</source>
        <translation>Invalid quantity</translation>
    </message>
    <message>
        <source>Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.</source>
        <translation>The number of points/areas exceeds the maximum allowed in the layout.</translation>
    </message>
    <message numerus="yes">
        <source>Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %n vértices do seu Layout.</source>
        <translation>
            <numerusform>The number of vertices exceeds the maximum allowed. Please remove %n vertex from your layout.</numerusform>
            <numerusform>The number of vertices exceeds the maximum allowed. Please remove %n vertices from your layout.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEditarRotinaTD</name>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation>Monthly driving-time schedule - %1</translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation>New schedule</translation>
    </message>
    <message>
        <source>Relatórios Agendados</source>
        <translation>Scheduled reports</translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation>Working hours report</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation>Schedule name:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (Telemetria):</source>
        <translation>Driver group (telemetry):</translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation>Reports – driving time (hours worked)</translation>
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
        <translation>One file per driver</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>Consolidado</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Analítico por Evento</source>
        <translation>Detailed by event</translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation>Weekly detail</translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation>Report processing</translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation>Processing day:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data de processamento&lt;br/&gt;do próximo Relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Processing date&lt;br/&gt;of the next report:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation>Report processing period</translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation>First day of the period:</translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation>Last day of the period:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start of the period of&lt;br/&gt;the next report:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fim do período do&lt;BR&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;End of the period of&lt;BR&gt;the next report:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation>Generate with adjustments</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation>Holiday table:</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation>Weekly working hours:</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total hours</translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation>Detailed report</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Optional report columns</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Total waiting</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Night hours</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Hours worked in the week</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Previous day&apos;s rest</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturna</source>
        <translation>Night holidays and weekly rest</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Reduced night hours</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Weekly hours driven</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Shift change</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Daytime overtime</translation>
    </message>
    <message>
        <source>Refeição não apontada</source>
        <translation>Meal not recorded</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Weekly rest</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Total rest</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Night overtime</translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation>* The columns above are shown in the report when selected. Every other column not listed among these options is always shown.</translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation>Summary report</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Optional information</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Signature required</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>Driver&apos;s CPF</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de Jornada e para os relatórios Analítico e Analítico por Evento.</source>
        <translation>With this option checked, the working hours, detailed and detailed-by-event reports carry a signature field for the drivers.</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All drivers</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Ignore holidays</translation>
    </message>
    <message>
        <source>Selecione um cliente válido.</source>
        <translation>Select a valid customer.</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Schedule name</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation>The schedule name must be filled in.</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation>The schedule name may hold only letters, digits, spaces or _.</translation>
    </message>
    <message>
        <source>Selecione um Cliente.</source>
        <translation>Select a customer.</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation>Driver group (telemetry)</translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation>Select a driver group.</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation>Select at least one report type.</translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation>First day of the period</translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Perí­odo.</source>
        <translation>Select the first day of the period.</translation>
    </message>
    <message>
        <source>Dia Final do Perí­odo</source>
        <translation>Last day of the period</translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Perí­odo.</source>
        <translation>Select the last day of the period.</translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation>Select the report&apos;s processing day.</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Weekly working hours</translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation>The weekly working hours may mark only one day as DSR.</translation>
    </message>
    <message>
        <source>Analítico CSV</source>
        <translation>Detailed CSV</translation>
    </message>
    <message>
        <source>Analítico PDF</source>
        <translation>Detailed PDF</translation>
    </message>
    <message>
        <source>Consolidado CSV</source>
        <translation>Summary CSV</translation>
    </message>
    <message>
        <source>Consolidado PDF</source>
        <translation>Summary PDF</translation>
    </message>
    <message>
        <source>Relatório por evento CSV</source>
        <translation>By-event report CSV</translation>
    </message>
    <message>
        <source>Relatório por evento PDF</source>
        <translation>By-event report PDF</translation>
    </message>
    <message>
        <source>Detalhado CSV</source>
        <translation>Weekly detail CSV</translation>
    </message>
    <message>
        <source>Detalhado PDF</source>
        <translation>Weekly detail PDF</translation>
    </message>
    <message>
        <source>Analítico de jornada CSV</source>
        <translation>Detailed working hours CSV</translation>
    </message>
    <message>
        <source>Analítico de jornada PDF</source>
        <translation>Detailed working hours PDF</translation>
    </message>
    <message>
        <source>Consolidado de jornada CSV</source>
        <translation>Summary working hours CSV</translation>
    </message>
    <message>
        <source>Consolidado de jornada PDF</source>
        <translation>Summary working hours PDF</translation>
    </message>
    <message>
        <source>Nome do Agendamento duplicado</source>
        <translation>Duplicate schedule name</translation>
    </message>
    <message>
        <source>O Nome do Agendamento já existe!</source>
        <translation>The schedule name already exists!</translation>
    </message>
    <message>
        <source>Relatório duplicado</source>
        <translation>Duplicate report</translation>
    </message>
    <message>
        <source>Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento %2 para o relatório %3.
Favor alterar os parametros do agendamento %4 para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a geração dos dados no agendamento %5.</source>
        <translation>The parameters of schedule %1 are the same as those of schedule %2 for the report %3.
Please change the parameters of schedule %4 to avoid duplicate information; if no change is needed, wait for the data of schedule %5 to be generated.</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Owner-driver</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Contractor</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Licence category</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Hire date</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Driver type</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Selecione um motorista para adicionar!</source>
        <translation>Select a driver to add!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para embarcar!</source>
        <translation>Select at least one driver and one vehicle to send to!</translation>
    </message>
    <message>
        <source>Selecione um veí­culo para desembarcar!</source>
        <translation>Select a vehicle to remove it from!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no veí­culo placa %1?</source>
        <translation>Are you sure you want to send the driver(s) to the unit of vehicle registration %1?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar os motoristas do veí­culo placa %1?</source>
        <translation>Are you sure you want to remove the drivers from the unit of vehicle registration %1?</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Drivers on the unit</translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation>Send to unit (adding)</translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation>Send to unit (replacing)</translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation>Remove (selected driver) from the unit</translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation>Remove (all) from the unit</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para embarcar!</source>
        <translation>Select at least one driver and one vehicle to send to!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to send the driver(s) to the units of the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>Embarque já enviado.
Acompanhe a execução através do relatório de comandos!</source>
        <translation>Already sent to the unit.
Follow its execution in the command report!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para desembarcar!</source>
        <translation>Select at least one driver and one vehicle to remove from!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to remove the driver(s) from the units of the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veí­culo para desembarcar!</source>
        <translation>Select at least one vehicle to remove from!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to remove every driver from the units of the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>idMotorista</source>
        <translation>idDriver</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Licence category</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Hire date</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Driver type</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>idCliente</source>
        <translation>idCustomer</translation>
    </message>
    <message>
        <source>idVeiculo</source>
        <translation>idVehicle</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation>Registration filter</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Registration:</translation>
    </message>
    <message>
        <source>Filtros de Motoristas</source>
        <translation>Driver filters</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Licence category:</translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation> Branch:</translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation>Driver type:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 months</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 months</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 months</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 months</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 months</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 months</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 months</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 years</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 years</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 years</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>over 5 years</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Owner-driver</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Contractor</translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Tempo de Contratação:</source>
        <translation>Length of service:</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueRota</name>
    <message>
        <source>Embarque/Desembarque de Rota</source>
        <translation>Route send/remove</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tolerância(mts) : </source>
        <translation>Tolerance(m) : </translation>
    </message>
    <message>
        <source>Reação:</source>
        <translation>Reaction:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Immobilisation</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Audible alert</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Route violation report</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>&amp;Placa:</source>
        <translation>Re&amp;gistration:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Fleet:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>O embarque da rota é compatível somente com equipamentos PNQ6172 e HZL745</source>
        <translation>Sending routes to the unit works only with PNQ6172 and HZL745 devices</translation>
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
        <translation>Sen&amp;d to unit</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Remove from unit</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Enviando...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Send to unit</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove from unit</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioKB70</name>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>O campo decimal é obrigatório, por favor preencha-o.</source>
        <translation>The decimal field is mandatory, please fill it in.</translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation>The numeric field is mandatory, please fill it in.</translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation>The text field is mandatory, please fill it in.</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation>The selection field is mandatory, please choose one of them.</translation>
    </message>
    <message>
        <source>Enviar formulário KB70 - %1</source>
        <translation>Send KB70 form - %1</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioVLQR</name>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</source>
        <translation>To ask the driver to fill a field in, its check box must be ticked.</translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation>Blank  </translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Time-clock maintenance</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Não foi possível carregar os motoristas ativos e os tipos de tempo de direção. Feche e abra a janela novamente.</source>
        <translation>The active drivers and the driving-time types could not be loaded. Close the window and open it again.</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field is required</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>The driver is required!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Invalid field</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>Start date is later than end date!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>The period must be at most 31 days long!</translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence justifications</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>The driver is required!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Invalid field</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>Start date after end date!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>The period may span at most 31 days!</translation>
    </message>
</context>
<context>
    <name>frmImpAreaInconsistencias</name>
    <message>
        <source>Linha do arquivo</source>
        <translation>File line</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Area name</translation>
    </message>
    <message>
        <source>Inconsistência</source>
        <translation>Inconsistency</translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Area register</translation>
    </message>
    <message>
        <source>Verifique as inconsistências encontradas e faça as correções necessárias antes de continuar.</source>
        <translation>Check the inconsistencies found and make the necessary corrections before continuing.</translation>
    </message>
    <message>
        <source>Inconsistências no Nome</source>
        <translation>Name inconsistencies</translation>
    </message>
    <message>
        <source>Inconsistências no Layout</source>
        <translation>Layout inconsistencies</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.</source>
        <translation>The area name exceeds the limit of 255 characters. Please correct it.</translation>
    </message>
    <message>
        <source>Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].</source>
        <translation>Name outside the pattern [a-z][A-Z][0-9][!?*.()-_ ].</translation>
    </message>
    <message>
        <source>Área QZT deve conter duas latitude/longitude. Favor corrigir.</source>
        <translation>A QZT area must hold two latitude/longitude pairs. Please correct it.</translation>
    </message>
    <message>
        <source>Área com o raio fora do range [1m a 65km]. Favor corrigir.</source>
        <translation>Area radius outside the range [1m to 65km]. Please correct it.</translation>
    </message>
    <message>
        <source>Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.</source>
        <translation>A polygon area must hold at least 3 latitude/longitude references. Please correct it.</translation>
    </message>
    <message>
        <source>Erro na descrição ou nome da área. Favor corrigir.</source>
        <translation>Error in the area&apos;s description or name. Please correct it.</translation>
    </message>
    <message>
        <source>Área fora do padrão. Favor corrigir.</source>
        <translation>Area outside the format. Please correct it.</translation>
    </message>
    <message>
        <source>Texto(s) sem aspas. Favor corrigir.</source>
        <translation>Text(s) without quotes. Please correct it.</translation>
    </message>
    <message>
        <source>Texto(s) com aspas no conteúdo. Favor corrigir.</source>
        <translation>Text(s) with quotes in the content. Please correct it.</translation>
    </message>
    <message>
        <source>Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.</source>
        <translation>Decimal places of the area coordinates without a point separator. Please correct it.</translation>
    </message>
    <message>
        <source>Latitude/Longitude idênticas. Favor corrigir.</source>
        <translation>Identical latitude/longitude. Please correct it.</translation>
    </message>
    <message>
        <source>Latitude de área fora do range de -85 a +85. Favor corrigir.</source>
        <translation>Area latitude outside the range -85 to +85. Please correct it.</translation>
    </message>
    <message>
        <source>Longitude da área fora do range de -180  a +180. Favor corrigir.</source>
        <translation>Area longitude outside the range -180  to +180. Please correct it.</translation>
    </message>
    <message>
        <source>Nome já existente</source>
        <translation>Name already exists</translation>
    </message>
</context>
<context>
    <name>frmImpAreaModelo</name>
    <message>
        <source>Importar Áreas</source>
        <translation>Import areas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Faça o download do &lt;a href=&quot;on_myLabel_linkActivated&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#007af4;&quot;&gt;modelo de arquivo de áreas&lt;/span&gt;&lt;/a&gt; para importação.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Download the &lt;a href=&quot;on_myLabel_linkActivated&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#007af4;&quot;&gt;area file template&lt;/span&gt;&lt;/a&gt; for import.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Importar Área</source>
        <translation>&amp;Import area</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Texto TXT (*.txt)</source>
        <translation>TXT text (*.txt)</translation>
    </message>
    <message>
        <source>Arquivo não selecionado!</source>
        <translation>No file selected!</translation>
    </message>
    <message>
        <source>Salvar o Modelo de Importação no arquivo</source>
        <translation>Save the import template to the file</translation>
    </message>
    <message>
        <source>txt (*.txt)</source>
        <translation>txt (*.txt)</translation>
    </message>
    <message>
        <source>Não foi possível salvar o modelo em %1.</source>
        <translation>The template could not be saved to %1.</translation>
    </message>
    <message>
        <source>Arquivo salvo</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>Arquivo salvo em %1.</source>
        <translation>File saved to %1.</translation>
    </message>
</context>
<context>
    <name>frmItensAnaliseRotograma</name>
    <message>
        <source>Reproduzir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Itens de Análise Grupo %1</source>
        <translation>Analysis items of group %1</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Speed limit</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Dry road</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Road in rain</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Change the limit after</translation>
    </message>
    <message>
        <source>(segundos dentro do grupo)</source>
        <translation>(seconds inside the group)</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Road section audio</translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation>Playback preview</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>On entering</translation>
    </message>
    <message>
        <source>Restaurar configuração padrão</source>
        <translation>Restore the default settings</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>On leaving</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Frase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>A vocalização de frase personalizada não está disponível para vocalização prévia, porém a frase será vocalizada normalmente no tablet.</source>
        <translation>Custom phrases cannot be previewed, but the tablet will speak the phrase as usual.</translation>
    </message>
</context>
<context>
    <name>frmItensAnaliseRotogramaVelocidadeArea</name>
    <message>
        <source>Velocidades da área</source>
        <translation>Area speeds</translation>
    </message>
    <message>
        <source>No seco</source>
        <translation>Dry</translation>
    </message>
    <message>
        <source>Com chuva</source>
        <translation>In rain</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>On entering</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>On leaving</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 seg</source>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>Nenhuma seta cadastrada</source>
        <translation>No arrow registered</translation>
    </message>
    <message>
        <source>Seta</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Ângulo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Espera</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Descrição do audio</source>
        <translation>Audio description</translation>
    </message>
    <message>
        <source>Frase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>A vocalização de frase personalizada não está disponível para vocalização prévia, porém a frase será vocalizada normalmente no tablet.</source>
        <translation>Custom phrases cannot be previewed, but the tablet will speak the phrase as usual.</translation>
    </message>
    <message>
        <source>Nenhum áudio</source>
        <translation>No audio</translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasQzt</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos uma área QZT antes de salvar!</source>
        <translation>Please select at least one QZT area before saving!</translation>
    </message>
    <message>
        <source>Lista de áreas QZT</source>
        <translation>QZT areas</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos &quot;ÁREA DE RISCO&quot; e &quot;CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)&quot;</source>
        <translation>

Note: only the groups &quot;RISK AREA&quot; and &quot;CONTROL AND DISTRIBUTION CENTRE (CCD)&quot; will be sent to this vehicle&apos;s unit</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas QZT!</source>
        <translation>Error receiving the QZT area group names!</translation>
    </message>
    <message>
        <source>A área qzt %1 já foi encontrada na lista %2!
 Você deseja manter a área qzt no grupo ou mover para um novo grupo?</source>
        <translation>QZT area %1 is already in list %2!
 Do you want to keep the QZT area in that group or move it to the new group?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas QZT &quot;%1&quot;no veí­culo %2?</source>
        <translation>Are you sure you want to send the QZT area group layout &quot;%1&quot; to the unit of vehicle %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas QZT do veí­culo %1?</source>
        <translation>Are you sure you want to remove the QZT area group layout from the unit of vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualPWX7</name>
    <message>
        <source>Layout Atual PWX7 </source>
        <translation>Current PWX7 layout </translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation>Layout: </translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Texto da Macro</source>
        <translation>Macro text</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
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
        <translation>Sending to or removing from the unit failed. Please perform the operation again.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executed on %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pending since %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No data available on the status of the last send to the unit</translation>
    </message>
    <message>
        <source>Item não selecionado</source>
        <translation>No item selected</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>An item of the list must be selected!</translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation>Please select at least one point before saving!</translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos &quot;%1&quot; no veí­culo %2?</source>
        <translation>Are you sure you want to send the point group layout &quot;%1&quot; to the unit of vehicle %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veículo serão embarcados apenas os grupos &quot;PONTO PARADA NO CLIENTE&quot; e &quot;PONTO DE CHECAGEM&quot; 
Não serão embarcados os demais pontos.</source>
        <translation>

Note: only the groups &quot;CUSTOMER STOP POINT&quot; and &quot;CHECKPOINT&quot; will be sent to this vehicle&apos;s unit 
The other points will not be sent.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?</source>
        <translation>Are you sure you want to remove the point group layout from the unit of vehicle %1?</translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation>The point %1 was already found in list %2!
Do you want to keep the point in its group or move it to the new group?</translation>
    </message>
</context>
<context>
    <name>frmListaAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence justifications</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Please select an absence</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Edit absence</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Delete absence</translation>
    </message>
    <message>
        <source>%1 de %2 até %3</source>
        <comment>driver, start, end</comment>
        <translation>%1, %2 to %3</translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation>Search address</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation>&amp;View on map</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Erro na consulta</source>
        <translation>Search error</translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation>The State and City fields are required!</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation>Vehicle group association log</translation>
    </message>
    <message>
        <source>Log de associação de veículos</source>
        <translation>Vehicle association log</translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log of the restriction settings of alert conditions and actions and of on-board actions</translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada QZT</source>
        <translation>Log of errors sending QZT on-board actions</translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Log of GPRS and satellite command expiry times</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation>The start date must be earlier than the end date!</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Co&amp;nfigurar</source>
        <translation>Co&amp;nfigure</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</source>
        <translation>Enter your login and password. If necessary, use the configurator to adjust the connection settings.</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation>Do not load incidents</translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation>Configuration mode</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>frmMacro</name>
    <message>
        <source>Cadastro de Macro VLQR</source>
        <translation>VLQR macro register</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Characters: %1</translation>
    </message>
</context>
<context>
    <name>frmMacroKb70</name>
    <message>
        <source>Cadastro de Macro KB70</source>
        <translation>KB70 macro register</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation>Are you sure you want to turn this macro into a logout macro?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>A macro não pode ficar sem tí­tulo!</source>
        <translation>The macro cannot be left without a title!</translation>
    </message>
    <message>
        <source>Campo decimal deve ter ví­rgula.</source>
        <translation>A decimal field must have a comma.</translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation>Invalid decimal field.</translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da ví­rgula, e 7 depois.</source>
        <translation>Invalid decimal field: it holds at most 31 characters before the comma and 7 after it.</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:%1.
Agora a macro está com %2 linhas</source>
        <translation>The maximum number of lines is %1.
The macro now has %2 lines</translation>
    </message>
    <message>
        <source>Limite de %1 campos excedido!</source>
        <translation>Limit of %1 fields exceeded!</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Characters: %1</translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha %1.</source>
        <translation>Malformed check field on line %1.</translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha %1.</source>
        <translation>Malformed selection field on line %1.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Chat-Online</source>
        <translation>Online chat</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>Are you sure you want to exit the system?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>language and time zone</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>language</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>time zone</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>The system must be restarted to apply the %0 settings.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Your user already has a %0 setting; the system must be restarted to apply it.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>Would you like to restart now?</translation>
    </message>
    <message>
        <source>Mensagens do sistema</source>
        <translation>System messages</translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation>Show columns</translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation>Alerts summary</translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation>Messages summary</translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation>Macros summary</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Sobre o Pelmora by Korvan Velto</source>
        <translation>About Pelmora by Korvan Velto</translation>
    </message>
    <message>
        <source>Sobre o VELTO</source>
        <translation>About VELTO</translation>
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

&lt;p&gt;Contact e-mail: &lt;a href=&quot;mailto:%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;

&lt;p&gt;Version: &lt;b&gt;%3&lt;/b&gt;&lt;/p&gt;

&lt;p&gt;Get the latest version at &lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>You can download the user manual from the following address:&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Manual do usuário do VELTO</source>
        <translation>VELTO user manual</translation>
    </message>
    <message>
        <source>&amp;Alertas</source>
        <translation>&amp;Alerts</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation>&amp;On-board action</translation>
    </message>
    <message>
        <source>&amp;Grupo de áreas QZT embarcadas</source>
        <translation>On-board Q&amp;ZT area group</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de Pontos</source>
        <translation>Point group &amp;configuration</translation>
    </message>
    <message>
        <source>&amp;Grupo de comandos</source>
        <translation>Command &amp;group</translation>
    </message>
    <message>
        <source>&amp;Embarque de Motoristas</source>
        <translation>Driv&amp;ers on the unit</translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation>Dr&amp;iver</translation>
    </message>
    <message>
        <source>&amp;Sequência de macro KB70/TraKON</source>
        <translation>KB70/TraKON macro se&amp;quence</translation>
    </message>
    <message>
        <source>&amp;Layout de Áreas QZT</source>
        <translation>QZT area &amp;layout</translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation>&amp;Upload reference points</translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation>&amp;Spoken route guide</translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation>&amp;Custom phrases</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Working hours</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>Re&amp;ports</translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation>Monthly &amp;schedule</translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro</source>
        <translation>&amp;Macro configuration</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Administração</source>
        <translation>&amp;Administration</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Justifications</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Time-clock maintenance</translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Link rules to groups</translation>
    </message>
    <message>
        <source>&amp;Vínculo Motoristas Grupo</source>
        <translation>Link drivers &amp;to group</translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation>Logged in successfully</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>&amp;Janela de mapa</source>
        <translation>&amp;Map window</translation>
    </message>
    <message>
        <source>&amp;Ver veí­culos no Google Earth</source>
        <translation>&amp;View vehicles in Google Earth</translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation>&amp;Generated reports</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Connection refused by the server. Check that the server name and port are correct.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Connection closed by the server.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Server not found. Please check the server and the port.</translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation>Connection failure.</translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Connection failure</translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation>Failure on the second connection.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation>Are you sure you want to log off?</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Log off</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation>Are you sure you want to cancel the login?</translation>
    </message>
    <message>
        <source>Modo Configuração</source>
        <translation>Configuration mode</translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation>Configuration mode on: in this mode positions are not updated and the features are limited to registers and settings.</translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation>Logging in to the system</translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Vondreli.</source>
        <translation>Your version is out of date. Please update the application through the official Vondreli channels.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation>Login refused</translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation>M&amp;essages summary</translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Restriction settings for alert conditions and actions and on-board actions</translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada QZT</source>
        <translation>Errors sending QZT on-board actions</translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation>Login cancelled</translation>
    </message>
    <message>
        <source>&amp;Notificações</source>
        <translation>&amp;Notifications</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation>&amp;Registers</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation>Error opening the temporary connection. Please try again!</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Janela do mapa</source>
        <translation>Map &amp;window</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation>Quit the system</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation>About the Qt library</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Log in</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Efetuar login no sistema</source>
        <translation>Log in to the system</translation>
    </message>
    <message>
        <source>&amp;Configurar sistema</source>
        <translation>&amp;Configure system</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Configurações do sistema</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>Configurações do í­cone do veí­culo</source>
        <translation>Vehicle icon settings</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Visualizar veí­culos no Google Earth</source>
        <translation>View vehicles in Google Earth</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation>File toolbar</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation>View toolbar</translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation>Summaries toolbar</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation>Tools toolbar</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation>Filter toolbar</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation>Column filter toolbar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation>Messages window</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columns</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation>Columns window</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation>Alert summary window</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation>Message summary window</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation>Macro summary window</translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation>M&amp;onitor map</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation>Monitor map window</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas</source>
        <translation>Window for registering alerts</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas QZT</source>
        <translation>Window for registering QZT alerts</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation>Window for registering keypad layouts</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation>Window for registering on-board point groups</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation>Window for changing the logged-in user&apos;s password</translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation>Window for assigning drivers to a driver group</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Janela para cadastro de logins</source>
        <translation>Window for registering logins</translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation>Ctrl+Alt+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation>Window for registering vehicle groups</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation>Window for registering on-board actions</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros VLQR</source>
        <translation>Window for registering VLQR macro layouts</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Janela para cadastro layout AVL</source>
        <translation>Window for registering AVL layouts</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de comandos</source>
        <translation>Window for registering command groups</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Janela para cadastro de macros KB70</source>
        <translation>Window for registering KB70 macros</translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado PWX1</source>
        <translation>Window for registering PWX1 keypad layouts</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro KB70</source>
        <translation>Window for registering KB70 macro layouts</translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation>Ctrl+Shift+3</translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation>Window for sending drivers to the unit</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation>Ctrl+Shift+1</translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada KB70</source>
        <translation>Window for registering KB70 on-board actions</translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation>Ctrl+Shift+2</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada KB70</source>
        <translation>Window for registering KB70 on-board action layouts</translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation>Ctrl+Shift+4</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation>Window for configuring point groups</translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation>Ctrl+Shift+5</translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation>Window for point layouts</translation>
    </message>
    <message>
        <source>Ctrl+Shift+6</source>
        <translation>Ctrl+Shift+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de áreas QZT embarcadas</source>
        <translation>Window for registering on-board QZT area groups</translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation>Ctrl+Shift+7</translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation>Window for registering drivers</translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation>Window for registering driver groups</translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation>Ctrl+Shift+8</translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro KB70</source>
        <translation>Window for uploading KB70 macro sequences</translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation>Ctrl+Shift+9</translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation>Window for uploading reference points</translation>
    </message>
    <message>
        <source>Ctrl+alt+0</source>
        <translation>Ctrl+Alt+0</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas QZT</source>
        <translation>Window for configuring QZT area groups</translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation>Ctrl+Alt+1</translation>
    </message>
    <message>
        <source>Janela para layout de áreas QZT</source>
        <translation>Window for QZT area layouts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas DLX/PNQ-350</source>
        <translation>Window for registering DLX/PNQ-350 alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Motos</source>
        <translation>Window for registering Motos alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Quirandela</source>
        <translation>Window for registering Quirandela alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Bramolix Light</source>
        <translation>Window for registering Bramolix Light alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Korvan Caminhoneiro</source>
        <translation>Window for registering Korvan Caminhoneiro alerts</translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro KB70</source>
        <translation>Window for configuring driving time - KB70 macro</translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation>Window for managing the schedules of the driving-time report</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation>Function unavailable to managing companies</translation>
    </message>
    <message>
        <source>De associação de Grupos de veí­culos</source>
        <translation>Vehicle group associations</translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veí­culos</source>
        <translation>Window for the log of vehicle group associations</translation>
    </message>
    <message>
        <source>De associação de veí­culos</source>
        <translation>Vehicle associations</translation>
    </message>
    <message>
        <source>Janela para log de associação de veí­culos</source>
        <translation>Window for the log of vehicle associations</translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada QZT</source>
        <translation>Window for the log of errors sending QZT on-board actions</translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation>GPRS and satellite command expiry times</translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Window for the log of GPRS and satellite command expiry times</translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Window for the log of condition restriction, alert action and on-board action settings</translation>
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
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>login</source>
        <translation>login</translation>
    </message>
    <message>
        <source>usuario</source>
        <translation>user</translation>
    </message>
    <message>
        <source>Para aplicar as novas configurações de proxy é necessário realizar um novo login.</source>
        <translation>To apply the new proxy settings you need to log in again.</translation>
    </message>
    <message>
        <source>Deseja fazer logoff agora?</source>
        <translation>Do you want to log off now?</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation>Summaries</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Mostrar tudo</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation>System entry</translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation>Panic</translation>
    </message>
    <message>
        <source>Macro KB60</source>
        <translation>KB60 macro</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Macro VLQR</source>
        <translation>VLQR macro</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Pelmora em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation>Dear customer, you can change the appearance of your system to the Pelmora standard in: &lt;b&gt;Tools &gt; Configure system &gt; General tab &gt; Appearance option&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation>Command accepted by the server:</translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation>Command refused by the server:</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Command refused</translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation>Command failed:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation>Customer record removal alert</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veí­culos</source>
        <translation>Vehicle record removal alert</translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation>Viewed</translation>
    </message>
    <message>
        <source>Concluí­do</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation>Unknown alert</translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation>New alert:</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video unavailable.</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation>Online login report</translation>
    </message>
    <message>
        <source>Relatório De Veí­culos em Teste de Pânico</source>
        <translation>Report of vehicles in panic test</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Data Envio</source>
        <translation>Date sent</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Login iní­cio</source>
        <translation>Start login</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation>End login</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation>Local IP</translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation>Connection IP</translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation>Connection date</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Position date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation>No vehicle is in a panic test.</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Layout VLQR</source>
        <translation>VLQR layout</translation>
    </message>
    <message>
        <source>Nenhum layout VLQR embarcado no veí­culo %1.</source>
        <translation>No VLQR layout sent to vehicle %1.</translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation>&amp;Open form</translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation>AVL layout</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veí­culo %1.</source>
        <translation>No AVL layout sent to vehicle %1.</translation>
    </message>
    <message>
        <source>&amp;Enviar ao veículo</source>
        <translation>&amp;Send to vehicle</translation>
    </message>
    <message>
        <source>Layout KB70</source>
        <translation>KB70 layout</translation>
    </message>
    <message>
        <source>Nenhum layout KB70 embarcado no veí­culo </source>
        <translation>No KB70 layout sent to vehicle </translation>
    </message>
    <message>
        <source>Mensagens do servidor não exibidas: %1</source>
        <translation>Server messages not shown: %1</translation>
    </message>
    <message>
        <source>Cancelar &amp;login</source>
        <translation>Cancel &amp;login</translation>
    </message>
    <message>
        <source>Cancelar o login em andamento</source>
        <translation>Cancel the login in progress</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Log off</translation>
    </message>
    <message>
        <source>Efetuar logoff do sistema</source>
        <translation>Log off from the system</translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation>&amp;Drivers x rules</translation>
    </message>
    <message>
        <source>Nenhum veículo corresponde ao filtro.</source>
        <translation>No vehicle matches the filter.</translation>
    </message>
    <message>
        <source>a pasta privada do programa não pôde ser criada</source>
        <translation>the program&apos;s private folder could not be created</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>O arquivo %1 não pôde ser gravado: %2.</source>
        <translation>The file %1 could not be written: %2.</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Mostrar todos os veículos</source>
        <translation>Show every vehicle</translation>
    </message>
    <message>
        <source>Filtro do resumo: %1</source>
        <translation>Summary filter: %1</translation>
    </message>
    <message>
        <source>Últimas notas</source>
        <translation>Latest notes</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Messages report</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Operation report</translation>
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
        <translation>The following error occurred: %1.</translation>
    </message>
    <message>
        <source>Layout embarcado: %1</source>
        <translation>On-board layout: %1</translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes: %1 - %2 - %3</source>
        <translation>Customer record update alert: %1 - %2 - %3</translation>
    </message>
    <message>
        <source>Nova Ocorrência: %1&lt;br&gt; Alerta:%2&lt;br&gt;Ação:%3</source>
        <translation>New incident: %1&lt;br&gt; Alert:%2&lt;br&gt;Action:%3</translation>
    </message>
    <message>
        <source>Atualização de Ocorrência: %1 %2</source>
        <translation>Incident update: %1 %2</translation>
    </message>
    <message>
        <source>Alarme: %1</source>
        <translation>Alarm: %1</translation>
    </message>
    <message>
        <source>Conf&amp;igurar í­cone veí­culo</source>
        <translation>Configure vehicle &amp;icon</translation>
    </message>
    <message>
        <source>Res&amp;umos</source>
        <translation>&amp;Summaries</translation>
    </message>
    <message>
        <source>Fi&amp;ltro</source>
        <translation>F&amp;ilter</translation>
    </message>
    <message>
        <source>F&amp;iltro de Colunas</source>
        <translation>Col&amp;umn filter</translation>
    </message>
    <message>
        <source>Re&amp;sumo de Alertas</source>
        <translation>&amp;Alerts summary</translation>
    </message>
    <message>
        <source>Resumo &amp;de Macros</source>
        <translation>Macros summa&amp;ry</translation>
    </message>
    <message>
        <source>Alertas Q&amp;ZT</source>
        <translation>&amp;QZT alerts</translation>
    </message>
    <message>
        <source>Layout de Teclado KB&amp;60</source>
        <translation>KB&amp;60 keypad layout</translation>
    </message>
    <message>
        <source>Grupo de po&amp;ntos embarcados</source>
        <translation>On-&amp;board point group</translation>
    </message>
    <message>
        <source>Alterar sen&amp;ha</source>
        <translation>Change &amp;password</translation>
    </message>
    <message>
        <source>Log&amp;ins</source>
        <translation>&amp;Logins</translation>
    </message>
    <message>
        <source>Grupos &amp;de Veículos</source>
        <translation>&amp;Vehicle groups</translation>
    </message>
    <message>
        <source>Layout &amp;Macro VLQR</source>
        <translation>&amp;VLQR macro layout</translation>
    </message>
    <message>
        <source>La&amp;yout AVL</source>
        <translation>AVL la&amp;yout</translation>
    </message>
    <message>
        <source>Macros KB7&amp;0</source>
        <translation>&amp;KB70 macros</translation>
    </message>
    <message>
        <source>Desenhar Área &amp;Online</source>
        <translation>&amp;Draw area online</translation>
    </message>
    <message>
        <source>Ro&amp;ta Embarcável</source>
        <translation>On-board &amp;route</translation>
    </message>
    <message>
        <source>Layout Macro P&amp;WX7</source>
        <translation>PWX&amp;7 macro layout</translation>
    </message>
    <message>
        <source>Layout Macro KB&amp;70</source>
        <translation>KB7&amp;0 macro layout</translation>
    </message>
    <message>
        <source>Ação Em&amp;barcada QZT</source>
        <translation>Q&amp;ZT on-board action</translation>
    </message>
    <message>
        <source>Layout de Ação &amp;Embarcada QZT</source>
        <translation>QZT on-&amp;board action layout</translation>
    </message>
    <message>
        <source>Layout de &amp;Pontos</source>
        <translation>Poi&amp;nt layout</translation>
    </message>
    <message>
        <source>Grupo &amp;de Motoristas</source>
        <translation>Driver &amp;group</translation>
    </message>
    <message>
        <source>Con&amp;figuração de Grupo de áreas QZT</source>
        <translation>QZT area group con&amp;figuration</translation>
    </message>
    <message>
        <source>Alertas DLX/PNQ-&amp;350</source>
        <translation>DLX/PNQ-&amp;350 alerts</translation>
    </message>
    <message>
        <source>A&amp;lertas Motos</source>
        <translation>&amp;Motos alerts</translation>
    </message>
    <message>
        <source>Alertas &amp;Quirandela</source>
        <translation>Q&amp;uirandela alerts</translation>
    </message>
    <message>
        <source>Alertas Bramoli&amp;x Light</source>
        <translation>Bramoli&amp;x Light alerts</translation>
    </message>
    <message>
        <source>Alertas &amp;Korvan Caminhoneiro</source>
        <translation>Korvan Camin&amp;honeiro alerts</translation>
    </message>
    <message>
        <source>Cadastro de &amp;Feriados</source>
        <translation>&amp;Holiday register</translation>
    </message>
    <message>
        <source>Mensa&amp;gens</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>O link do Google Earth foi gravado em %1. Abra esse arquivo no Google Earth para acompanhar as posições dos veículos.</source>
        <translation>The Google Earth link was saved to %1. Open that file in Google Earth to follow the vehicles&apos; positions.</translation>
    </message>
    <message>
        <source>&amp;Alertas e comandos</source>
        <translation>&amp;Alerts and commands</translation>
    </message>
    <message>
        <source>Ações em&amp;barcadas</source>
        <translation>&amp;On-board actions</translation>
    </message>
    <message>
        <source>&amp;Teclados e macros</source>
        <translation>&amp;Keypads and macros</translation>
    </message>
    <message>
        <source>&amp;Pontos e áreas</source>
        <translation>Poin&amp;ts and areas</translation>
    </message>
    <message>
        <source>&amp;Motoristas</source>
        <translation>&amp;Drivers</translation>
    </message>
    <message>
        <source>Um desenho do mapa esperava a resposta do servidor e sai com a sessão. No próximo login, confira no cadastro se o servidor o gravou.</source>
        <translation>A drawing on the map was waiting for the server&apos;s answer and goes with the session. At the next login, check in the register whether the server saved it.</translation>
    </message>
</context>
<context>
    <name>frmManutencaoPonto</name>
    <message>
        <source>Manutenção do Ponto</source>
        <translation>Time-clock maintenance</translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Time-clock maintenance</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation>Absence justification</translation>
    </message>
    <message>
        <source>O motorista &quot;%1&quot; não possui macros no período informado</source>
        <translation>Driver &quot;%1&quot; has no macros in the given period</translation>
    </message>
    <message>
        <source>Inicio de Viagem</source>
        <translation>Trip start</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Add clock entry</translation>
    </message>
    <message>
        <source>Editar Notificação</source>
        <translation>Edit notice</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Please select a justification</translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation>Edit clock entry</translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation>Delete clock entry</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Please select an absence</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Edit absence</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Delete absence</translation>
    </message>
    <message>
        <source>%1 de %2 até %3</source>
        <comment>driver, start, end</comment>
        <translation>%1, %2 to %3</translation>
    </message>
    <message>
        <source>Período: %1 até %2</source>
        <translation>Period: %1 to %2</translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Owner-driver</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Contractor</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation>A generic driver is already registered - %1</translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation>Driver register</translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation>Do you really want to inactivate this driver?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation>Highest password value: 65,535</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field required</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation>Field cannot be empty</translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation>Enter the driver&apos;s name!</translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation>Choose the branch!</translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation>Login required</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation>Field cannot be empty or 0!</translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation>Enter the password!</translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation>Invalid password</translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation>The confirmation differs from the password entered!</translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation>Choose the employee type!</translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation>Choose the country!</translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation>Choose the document type!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation>Enter the document number!</translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation>Invalid document</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation>Enter the document number correctly!</translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation>Field must be chosen</translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation>Choose the CNH category!</translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation>Enter the CNH expiry!</translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation>Enter the driving licence category!</translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation>Enter the driving licence expiry!</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation>The phone number must have at least 8 digits!</translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation>The mobile number must have at least 8 digits!</translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation>Driver check failed</translation>
    </message>
    <message>
        <source>Não foi possível conferir o login e o documento com os outros motoristas.</source>
        <translation>The login and the document could not be checked against the other drivers.</translation>
    </message>
    <message>
        <source>O %1 já está em uso pelo motorista %2</source>
        <translation>The %1 is already used by driver %2</translation>
    </message>
    <message>
        <source>O %1 e o %2 já estão em uso pelo motorista %3</source>
        <translation>The %1 and the %2 are already used by driver %3</translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation>Open photo file</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>Images (*.jpg)</translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation>Error loading photo</translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation>Unknown format</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation>The largest photo size is 320 X 200</translation>
    </message>
    <message>
        <source>Brasil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>CPF Inválido</source>
        <translation>Invalid CPF</translation>
    </message>
    <message>
        <source>Somente números</source>
        <translation>Digits only</translation>
    </message>
    <message>
        <source>A senha aceita somente números, até 5 dígitos.</source>
        <translation>The password takes digits only, up to 5.</translation>
    </message>
    <message>
        <source>O login aceita somente números, até 6 dígitos.</source>
        <translation>The login takes digits only, up to 6.</translation>
    </message>
</context>
<context>
    <name>frmMsgPopup</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation>Group(s) not sent:</translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation>Vehicle(s) without compatible equipment :</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation>The group was not sent to the units of the listed vehicles because its settings are not compatible with the installed equipment.</translation>
    </message>
    <message>
        <source>O layout possui no total %1 grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation>The layout has %1 groups in total, but the groups below were not sent to the units of the listed vehicles because their settings are not compatible with the installed equipment.</translation>
    </message>
</context>
<context>
    <name>frmNotificacaoKorvan</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Notificações</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmPontoReferencia</name>
    <message>
        <source>novo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>Invalid latitude!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>Invalid longitude!</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
</context>
<context>
    <name>frmProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation>Login process</translation>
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
        <translation>Rule links to groups</translation>
    </message>
    <message>
        <source>Regra:</source>
        <translation>Rule:</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Moving drivers to a driver group</translation>
    </message>
</context>
<context>
    <name>frmRegrasxMotoristas</name>
    <message>
        <source>Grupos de Motoristas x Regras</source>
        <translation>Driver groups x rules</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver group</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Motoristas x regras</source>
        <translation>Drivers x rules</translation>
    </message>
</context>
<context>
    <name>frmRelAlteracoes</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Criação de layout</source>
        <translation>Layout created</translation>
    </message>
    <message>
        <source>Edição do nome de layout</source>
        <translation>Layout renamed</translation>
    </message>
    <message>
        <source>Exclusão de layout</source>
        <translation>Layout deleted</translation>
    </message>
    <message>
        <source>Criação de grupo</source>
        <translation>Group created</translation>
    </message>
    <message>
        <source>Edição do nome do grupo</source>
        <translation>Group renamed</translation>
    </message>
    <message>
        <source>Exclusão de grupo</source>
        <translation>Group deleted</translation>
    </message>
    <message>
        <source>Vincular área</source>
        <translation>Area linked</translation>
    </message>
    <message>
        <source>Desvincular área</source>
        <translation>Area unlinked</translation>
    </message>
    <message>
        <source>Vincular ponto</source>
        <translation>Point linked</translation>
    </message>
    <message>
        <source>Desvincular ponto</source>
        <translation>Point unlinked</translation>
    </message>
    <message>
        <source>Edição de ações embarcadas</source>
        <translation>On-board actions edited</translation>
    </message>
    <message>
        <source>Criação de área</source>
        <translation>Area created</translation>
    </message>
    <message>
        <source>Edição de área</source>
        <translation>Area edited</translation>
    </message>
    <message>
        <source>Exclusão de área</source>
        <translation>Area deleted</translation>
    </message>
    <message>
        <source>Criação de setas</source>
        <translation>Arrows created</translation>
    </message>
    <message>
        <source>Edição de setas</source>
        <translation>Arrows edited</translation>
    </message>
    <message>
        <source>Exclusão de setas</source>
        <translation>Arrows deleted</translation>
    </message>
</context>
<context>
    <name>frmRelEmbarqueRotograma</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Placas</source>
        <translation>Registrations</translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>&amp;Salvar PDF</source>
        <translation>&amp;Save PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Save report as PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Relatório sem conteúdo para impressão.</source>
        <translation>Report has no content to print.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF no local selecionado.</source>
        <translation>The PDF could not be created in the chosen location.</translation>
    </message>
    <message>
        <source>Esta página do relatório é longa demais para ser exibida inteira: o texto após as reticências (…) foi omitido.</source>
        <translation>This report page is too long to be shown whole: the text after the ellipsis (…) has been left out.</translation>
    </message>
    <message>
        <source>Arquivo salvo em %1.</source>
        <translation>File saved to %1.</translation>
    </message>
    <message>
        <source>A janela do relatório foi fechada antes de o PDF ficar pronto: o arquivo incompleto %1 foi apagado.</source>
        <translation>The report window was closed before the PDF was ready: the incomplete file %1 has been deleted.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>O relatório tem %1 páginas, mais do que as %2 que um PDF pode ter. Peça o relatório de um período menor.</source>
        <translation>The report has %1 pages, more than the %2 a PDF may have. Request the report for a shorter period.</translation>
    </message>
    <message>
        <source>PDF: %1 de %2 páginas</source>
        <translation>PDF: %1 of %2 pages</translation>
    </message>
    <message>
        <source>A exportação do PDF foi cancelada: o arquivo incompleto %1 foi apagado.</source>
        <translation>The PDF export was cancelled: the incomplete file %1 has been deleted.</translation>
    </message>
    <message>
        <source>O PDF passou de %1, o máximo que o arquivo pode ter: o arquivo incompleto %2 foi apagado. Peça o relatório de um período menor.</source>
        <translation>The PDF went past %1, the most the file may hold: the incomplete file %2 has been deleted. Request the report for a shorter period.</translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaQzt</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Relatório de Ações Embarcadas - QZT</source>
        <translation>On-board actions report - QZT</translation>
    </message>
    <message>
        <source>Relatório de ação embarcada QZT</source>
        <translation>QZT on-board action report</translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation>An on-board action must be selected.</translation>
    </message>
</context>
<context>
    <name>frmRelatorioGrupoPontosAtual</name>
    <message>
        <source>Nome do Ponto</source>
        <translation>Point name</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Layout: %1</translation>
    </message>
</context>
<context>
    <name>frmRelatorioImagens</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation>The end date cannot be earlier than or equal to the start date.
Try again!</translation>
    </message>
    <message>
        <source>A quantidade de imagens tem que ser de no mí­nimo 1.
Tente novamente!</source>
        <translation>The number of images must be at least 1.
Try again!</translation>
    </message>
    <message>
        <source>A quantidade de imagens pode ser no máximo 90.
Tente novamente!</source>
        <translation>The number of images can be at most 90.
Try again!</translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation>Image search</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation>Search result</translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation>There are no records in the period searched.
Try again!</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Request image</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation>Are you sure you want to request this image?</translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation>Request result</translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponí­vel no servidor.</source>
        <translation>The image was requested but is not yet available on the server.</translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation>Image requested!</translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation>Unknown response. Try again!</translation>
    </message>
    <message>
        <source>	Imagem não disponí­vel no servidor!
	Para ter acesso à imagem, clique no botão &quot;Requisitar Imagem&quot;!</source>
        <translation>	Image not available on the server!
	To get the image, click the &quot;Request image&quot; button.</translation>
    </message>
    <message>
        <source>Não pode salvar em %1.</source>
        <translation>Cannot save to %1.</translation>
    </message>
    <message>
        <source>%1 km %2 de %3</source>
        <translation>%1 km %2 of %3</translation>
    </message>
    <message>
        <source>Relatório de imagens - %1</source>
        <translation>Image report - %1</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Embarcado por</source>
        <translation>Sent by</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Sending to or removing from the unit failed. Please carry out the operation again.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Carried out on %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pending since %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No data available on the status of the last send to the unit</translation>
    </message>
    <message>
        <source>(Cliente) %1</source>
        <translation>(Customer) %1</translation>
    </message>
    <message>
        <source>(Gerenciadora) %1</source>
        <translation>(Managing company) %1</translation>
    </message>
    <message>
        <source>Motoristas embarcados no veí­culo %1:</source>
        <translation>Drivers on the unit of vehicle %1:</translation>
    </message>
</context>
<context>
    <name>frmRelatorioPosicoes</name>
    <message>
        <source>&amp;Mapa</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation>Positions report</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Yes - FREETEXT</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Positions report</translation>
    </message>
    <message>
        <source>posicoes_%1</source>
        <translation>positions_%1</translation>
    </message>
    <message>
        <source>Placa: %1</source>
        <translation>Registration: %1</translation>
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
        <translation>Generated reports</translation>
    </message>
    <message>
        <source>Relatórios &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Reports &quot;Driving time by macro (hours worked)&quot;:</translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation>Sort date</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Processing date</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver group</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation>Report name / Download</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Agendado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation>No data in the period</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All drivers</translation>
    </message>
    <message>
        <source>%1 até %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>frmRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation>Monthly schedule list</translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Monthly schedules of the report &quot;Driving time by macro (hours worked)&quot;:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver group</translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Schedule name</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All drivers</translation>
    </message>
    <message>
        <source>De %1 até %2</source>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Adicionado</source>
        <translation>added</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>updated</translation>
    </message>
    <message>
        <source>Excluí­do</source>
        <translation>deleted</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Agendamento %1 com Sucesso!</source>
        <translation>Schedule %1 successfully!</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: %1?</source>
        <translation>Delete the schedule %1?</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation> ( ROAD DIRECTION )</translation>
    </message>
    <message numerus="yes">
        <source>Limite de vértices atingido. Favor reduzir %n vértices do Layout</source>
        <translation>
            <numerusform>Vertex limit reached. Please remove %n vertex from the layout</numerusform>
            <numerusform>Vertex limit reached. Please remove %n vertices from the layout</numerusform>
        </translation>
    </message>
    <message>
        <source>Cadastrar Layout Rotograma Falado</source>
        <translation>Register spoken route guide layout</translation>
    </message>
    <message>
        <source>Digite o nome do novo Layout:</source>
        <translation>Type the name of the new layout:</translation>
    </message>
    <message>
        <source>Nome já cadastrado</source>
        <translation>Name already registered</translation>
    </message>
    <message>
        <source>Nome de Layout de Rotograma Falado já cadastrado.</source>
        <translation>Spoken route guide layout name already registered.</translation>
    </message>
    <message>
        <source>Renomear Layout Rotograma Falado</source>
        <translation>Rename spoken route guide layout</translation>
    </message>
    <message>
        <source>Digite o novo nome do Layout:</source>
        <translation>Type the new name of the layout:</translation>
    </message>
    <message>
        <source>Excluir Layout Rotograma Falado</source>
        <translation>Delete spoken route guide layout</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o Layout %1?</source>
        <translation>Do you really want to delete the layout %1?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>Maximum number of groups reached. </translation>
    </message>
    <message>
        <source>Não é possivel cadastrar novos Grupos.</source>
        <translation>No new groups can be registered.</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Add group</translation>
    </message>
    <message>
        <source>Digite o nome do novo Grupo:</source>
        <translation>Type the name of the new group:</translation>
    </message>
    <message>
        <source>Nome de Grupo já cadastrado para o Layout</source>
        <translation>Group name already registered for the layout</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Rename group</translation>
    </message>
    <message>
        <source>Digite o novo nome do Grupo:</source>
        <translation>Type the new name of the group:</translation>
    </message>
    <message>
        <source>Excluir Grupo Rotograma Falado</source>
        <translation>Delete spoken route guide group</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo %1?</source>
        <translation>Are you sure you want to delete the group %1?</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>NÃO SERÁ ALTERADO</source>
        <translation>WILL NOT BE CHANGED</translation>
    </message>
    <message>
        <source>PADRÃO</source>
        <translation>DEFAULT</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>DESLIGADO</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>LIGADO</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Favor selecionar uma área com setas</source>
        <translation>Please select an area with arrows</translation>
    </message>
    <message>
        <source>O item selecionado é um ponto e não uma área!</source>
        <translation>The selected item is a point, not an area!</translation>
    </message>
    <message>
        <source>Erro zero setas</source>
        <translation>Error: no arrows</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Command sent</translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation>Spoken route guide layout send command sent!</translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation>Spoken route guide layout removal command sent!</translation>
    </message>
    <message>
        <source>Layout de Rotograma Falado</source>
        <translation>Spoken route guide layout</translation>
    </message>
    <message>
        <source>Layout de rotograma não pode ter grupo vazio!
Verificar e realizar um novo embarque!</source>
        <translation>A spoken route guide layout cannot have an empty group!
Check it and send it again!</translation>
    </message>
    <message>
        <source>O servidor não respondeu a tempo: o Rotograma Falado não foi carregado.</source>
        <translation>The server did not answer in time: the spoken route guide was not loaded.</translation>
    </message>
    <message>
        <source>Rotograma Falado</source>
        <translation>Spoken route guide</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi perdida: o Rotograma Falado não foi carregado.</source>
        <translation>The connection to the server was lost: the spoken route guide was not loaded.</translation>
    </message>
    <message numerus="yes">
        <source>%n segundos</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 vértices)</source>
        <translation>%1 (%2 vertices)</translation>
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
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pelo menos um veí­culo deve ser selecionado para a embarque!</source>
        <translation>At least one vehicle must be selected to send to its unit!</translation>
    </message>
    <message>
        <source>Pelo menos um veí­culo deve ser selecionado para a desembarque!</source>
        <translation>At least one vehicle must be selected to remove from its unit!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veí­culos selecionados?</source>
        <translation>Are you sure you want to remove %1 from the units of the selected vehicles?</translation>
    </message>
    <message>
        <source>Embarque de %1</source>
        <translation>Send %1</translation>
    </message>
    <message>
        <source>O comando para embarque expira após o prazo configurado no sistema (caminho: %1 Configurar sistema &gt; Comandos). &lt;br&gt;Caso não seja executado pelo veículo dentro deste prazo, o reenvio é necessário.&lt;br&gt;&lt;br&gt;Tem certeza que deseja embarcar %2 para os veí­culos selecionados?</source>
        <translation>The send command expires after the time set in the system (path: %1 Configure system &gt; Commands). &lt;br&gt;If the vehicle does not run it within this time, it must be sent again.&lt;br&gt;&lt;br&gt;Are you sure you want to send %2 to the units of the selected vehicles?</translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation>C&amp;urrent password:</translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation>&amp;New password:</translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation>&amp;Repeat the new password:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>A senha atual não confere!</source>
        <translation>The current password does not match!</translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation>The new password does not match the repeated new password!</translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation>Error changing the password</translation>
    </message>
    <message>
        <source>De %1 a %2 caracteres</source>
        <translation>From %1 to %2 characters</translation>
    </message>
    <message>
        <source>A nova senha tem menos de %1 caracteres!</source>
        <translation>The new password has fewer than %1 characters!</translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation>You must enter a duress password!</translation>
    </message>
    <message>
        <source>Senha de coação não pode ser zero!</source>
        <translation>The duress password cannot be zero!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa %1?</source>
        <translation>Do you really want to set the duress password for the vehicle registration %1?</translation>
    </message>
</context>
<context>
    <name>frmTextoLivreKB70</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>The message may have at most 23 lines.
It currently has %1.
Please try again!</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo %1 caracteres.
Atualmente ela esta com %2.
Tente novamente!</source>
        <translation>The message may have at most %1 characters.
It currently has %2.
Please try again!</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Characters: %1</translation>
    </message>
</context>
<context>
    <name>frmUpdatesPonto</name>
    <message>
        <source>Dados do Ponto</source>
        <translation>Clock entry data</translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Registration:</translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation>Event type:</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justification:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation>The registration is required!</translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation>The event type is required!</translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation>The justification is required!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Date outside the search period!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation>Really add a clock adjustment dated outside the selected period?</translation>
    </message>
    <message>
        <source>Existe um evento nesta data e hora</source>
        <translation>An event exists at this date and time</translation>
    </message>
    <message>
        <source>Já existe um evento nesta data e hora: %1. Por favor, escolha outro horário.</source>
        <translation>An event already exists at this date and time: %1. Please choose another time.</translation>
    </message>
    <message>
        <source>Evento duplicado</source>
        <translation>Duplicate event</translation>
    </message>
    <message>
        <source>Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente.</source>
        <translation>The same clock entry cannot be recorded twice in a row. Please check and try again.</translation>
    </message>
    <message>
        <source>Data anterior a instalação do veículo</source>
        <translation>Date before the vehicle&apos;s installation</translation>
    </message>
    <message>
        <source>A data deve ser posterior a instalação do veículo! Veículo cadastrado em %1</source>
        <translation>The date must be after the vehicle&apos;s installation! Vehicle registered on %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroKb70</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.mcx)</source>
        <translation>Macro sequence files (*.mcx)</translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation>Invalid MCX file version, use the .bin file</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro KB70!</source>
        <translation>You must select a file to send the KB70 macro sequence!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation>Are you sure you want to send the file?</translation>
    </message>
    <message>
        <source>O arquivo contém erros [ %1 ]</source>
        <translation>The file contains errors [ %1 ]</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos [ %1]</source>
        <translation>Error reading the file [ %1]</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de &quot;%1&quot; bytes!</source>
        <translation>The selected file exceeds the maximum size of &quot;%1&quot; bytes!</translation>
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
        <translation>Cargo</translation>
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
        <translation>TRAILER</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Free text:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Caracteres : 0</source>
        <translation>Characters : 0</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation>Vehicle data - reduced info / Satellite message</translation>
    </message>
    <message>
        <source>Dados do veículo</source>
        <translation>Vehicle data</translation>
    </message>
    <message>
        <source> Inteligente</source>
        <translation> Smart</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Vídeo Vigilância</source>
        <translation>Video surveillance</translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation> (inhibited)</translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation>Progressive immobilisation</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Immobilisation</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Não é possí­vel calcular contra-senha para este teclado!</source>
        <translation>It is not possible to compute a counter-password for this keypad!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation>The password for this keypad must be greater than 0 and less than 256!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato &quot;AAAAA-AAAAA-AAAAA&quot;</source>
        <translation>The password for this keypad must be entered in the following format &quot;AAAAA-AAAAA-AAAAA&quot;</translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2 (data inválida)</source>
        <translation>Day: %1, Time: %2 (invalid date)</translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2 (%3)</source>
        <translation>Day: %1, Time: %2 (%3)</translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation>no records</translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2</source>
        <translation>Day: %1, Time: %2</translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation>Day: %1 Time: %2  (tablet time)</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>The message may have at most 23 lines.
It currently has %1.
Please try again!</translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation>A text must be typed to be sent!</translation>
    </message>
    <message>
        <source>Não pode salvar em %1.</source>
        <translation>Cannot save to %1.</translation>
    </message>
    <message>
        <source>%1 km %2 de %3</source>
        <translation>%1 km %2 of %3</translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>Limit of %1 characters exceeded!</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Characters: %1</translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Moving drivers to a driver group</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>No name</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>No group</translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>

Veí­culos Próximos:
</source>
        <translation>

Nearby vehicles:
</translation>
    </message>
    <message>
        <source>Menu do mapa</source>
        <translation>Map menu</translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation>Reference point menu</translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation>Area menu</translation>
    </message>
    <message>
        <source>Menu da área QZT</source>
        <translation>QZT area menu</translation>
    </message>
    <message>
        <source>Distância = %1 km</source>
        <translation>Distance = %1 km</translation>
    </message>
    <message>
        <source>Distância = %1 metros</source>
        <translation>Distance = %1 metres</translation>
    </message>
    <message>
        <source>Distância Total = %1 km</source>
        <translation>Total distance = %1 km</translation>
    </message>
    <message>
        <source>Distância Total = %1 metros</source>
        <translation>Total distance = %1 metres</translation>
    </message>
</context>
<context>
    <name>layoutGrupos</name>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Informe o nome do layout!</source>
        <translation>Enter the layout name!</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para embarcar!</source>
        <translation>You must select a vehicle to send to!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>You must select a vehicle to remove from!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? 
%1</source>
        <translation>Are you sure you want to delete the following layout? 
%1</translation>
    </message>
</context>
<context>
    <name>miniServidor</name>
    <message>
        <source>MINI SERVER</source>
        <translation>MINI SERVER</translation>
    </message>
    <message>
        <source>Servidor Interno não pode ser inicializado. Informe outra porta.</source>
        <translation>The internal server could not be started. Choose another port.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cliente não conectado</source>
        <translation>Customer not connected</translation>
    </message>
    <message>
        <source>Não foi possí­vel escrever resposta exata para o Google Earth</source>
        <translation>Could not write the exact answer for Google Earth</translation>
    </message>
    <message>
        <source>- -</source>
        <translation>- -</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Yes - FREETEXT</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>O arquivo %1 não pôde ser gravado: %2. O Google Earth continua recebendo as posições pelo servidor interno.</source>
        <translation>The file %1 could not be written: %2. Google Earth still receives the positions through the internal server.</translation>
    </message>
    <message>
        <source>Equipamento</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Position date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Immobilisation</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Note1</translation>
    </message>
    <message>
        <source>Ponto Referência</source>
        <translation>Reference point</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>Horí­metro</source>
        <translation>Hour meter</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temperatura1</source>
        <translation>Temperature1</translation>
    </message>
    <message>
        <source>Temperatura2</source>
        <translation>Temperature2</translation>
    </message>
    <message>
        <source>Temperatura3</source>
        <translation>Temperature3</translation>
    </message>
    <message>
        <source>Ponto Referência próximo</source>
        <translation>Nearby reference point</translation>
    </message>
    <message>
        <source>%1 km ao %2 de %3</source>
        <translation>%1 km %2 of %3</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Note2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Description1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Description2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Fleet</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>nomesGrupos</name>
    <message>
        <source>Grupo %1:</source>
        <translation>Group %1:</translation>
    </message>
</context>
<context>
    <name>perguntaSimNao</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>Complete &amp;all</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Complete</translation>
    </message>
    <message>
        <source>Criar ponto ref.</source>
        <translation>Create ref. point</translation>
    </message>
    <message>
        <source>Mensagem Livre</source>
        <translation>Free message</translation>
    </message>
    <message>
        <source>Macro KB60</source>
        <translation>KB60 macro</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation>Viewed by</translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation>Viewed on</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video unavailable.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Confirma Visualização</source>
        <translation>Confirm viewing</translation>
    </message>
    <message>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation>Complete all incidents</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Completing all may complete alerts that are not being shown. Do you want to continue?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation>Are you sure you want to complete all incidents?</translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation>An incident must be selected!</translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation>Create reference point</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Total=%1</source>
        <translation>Total=%1</translation>
    </message>
    <message>
        <source>Alarme: %1</source>
        <translation>Alarm: %1</translation>
    </message>
    <message>
        <source>Ação:%1</source>
        <translation>Action:%1</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItem</name>
    <message>
        <source>DESATIVADO</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>RE-ENABLE</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIT</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DEACTIVATE</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVATE</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove from unit</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Send immediately</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>Do not send immediately</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoQzt</name>
    <message>
        <source>Não obrigatório</source>
        <translation>Not mandatory</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Mandatory</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation>Invert state</translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation>Inhibit</translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation>Re-enable</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Não verificar</source>
        <translation>Do not check</translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Válido</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Tampering</translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation>Satellite mode</translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation>Communication failure</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Abaixo da temp. mí­nima</source>
        <translation>Below min. temp.</translation>
    </message>
    <message>
        <source>Entre o mí­nimo e o máximo</source>
        <translation>Between min. and max.</translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation>Above max. temp.</translation>
    </message>
    <message>
        <source>Fora</source>
        <translation>Outside</translation>
    </message>
    <message>
        <source>Dentro</source>
        <translation>Inside</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove from unit</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemQzt</name>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove from unit</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Send immediately</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>Do not send immediately</translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation>Map tools</translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation>Draw area</translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation>Draw reference point</translation>
    </message>
    <message>
        <source>Desenhar área QZT</source>
        <translation>Draw QZT area</translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation>Zoom to selection</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation>GPRS position  | </translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation>Memory position  | </translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation>Satellite position</translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation>New area</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Nova área QZT</source>
        <translation>New QZT area</translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation>newArea</translation>
    </message>
    <message>
        <source>Solicitando mapa...</source>
        <translation>Requesting map...</translation>
    </message>
    <message>
        <source>Imagem recebida.</source>
        <translation>Image received.</translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation>Imported route</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation>The monitor map is closed. It must be open to show the positions report on the map</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>In operation</translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation>Out of operation</translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation>Memory position</translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation>Satellite position - FREETEXT</translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation>Satellite position</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Immobilised</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Remobilised</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Pontos de referências</source>
        <translation>&amp;Reference point register</translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation>Window to register reference points</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation>&amp;Area register</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation>Window to register areas</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation>&amp;Route register</translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation>Window to register routes</translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation>Draw route</translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation>Create a route from the current points</translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation>Insert a new point into the route</translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation>Edit mode</translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation>Measure distance</translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation>Centre with one click</translation>
    </message>
    <message>
        <source>Visualizar veí­culos</source>
        <translation>Show vehicles</translation>
    </message>
    <message>
        <source>Visualizar pontos de referência. Limite de %1 pontos no login</source>
        <translation>Show reference points. At most %1 points at login</translation>
    </message>
    <message>
        <source>Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através da tela de cadastro</source>
        <translation>Show areas. To enable it, choose an area to show on the map in the register window</translation>
    </message>
    <message>
        <source>Visualizar botões de direção</source>
        <translation>Show direction buttons</translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation>Show status bar</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas QZT</source>
        <translation>&amp;QZT area register</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas QZT</source>
        <translation>Window to register QZT areas</translation>
    </message>
    <message>
        <source>Visualizar áreas QZT</source>
        <translation>Show QZT areas</translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation>Drag the map</translation>
    </message>
    <message>
        <source>Ní­vel de zoom</source>
        <translation>Zoom level</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation>Avenue</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Paí­s</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>The area must be larger than %1 m².
The area drawn has %2 m²</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation>Save route</translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation>Route name:</translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation>Radius from 100 to 10,000 metres</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation>A route must have at least two points!</translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation>An area must have at least three points!</translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation>Save area</translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation>Area name:</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Falha ao obter o mapa: %1</source>
        <translation>Could not fetch the map: %1</translation>
    </message>
    <message>
        <source>O servidor de mapas não enviou uma imagem.</source>
        <translation>The map server sent no picture.</translation>
    </message>
    <message>
        <source>A rota tem %1 pontos, mais que os %2 que o servidor aceita: nada foi enviado.</source>
        <translation>The route has %1 points, more than the %2 the server accepts: nothing was sent.</translation>
    </message>
    <message>
        <source>O servidor de mapas enviou uma imagem grande demais (%1 x %2).</source>
        <translation>The map server sent an image that is too large (%1 x %2).</translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation> State-City </translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>Salvando: aguardando a resposta do servidor...</source>
        <translation>Saving: waiting for the server&apos;s answer...</translation>
    </message>
    <message>
        <source>Salvo pelo servidor.</source>
        <translation>Saved by the server.</translation>
    </message>
    <message>
        <source>O servidor recusou o salvamento (%1): o desenho continua no mapa para ser corrigido e salvo de novo.</source>
        <translation>The server refused the save (%1): the drawing stays on the map to be corrected and saved again.</translation>
    </message>
    <message>
        <source>O servidor respondeu sem gravar: o desenho continua no mapa para ser salvo de novo.</source>
        <translation>The server answered without storing it: the drawing stays on the map to be saved again.</translation>
    </message>
    <message>
        <source>A conexão caiu antes da resposta: a sessão termina e leva o desenho. No próximo login, confira no cadastro se o servidor o gravou.</source>
        <translation>The connection dropped before the answer: the session ends and takes the drawing with it. At the next login, check in the register whether the server saved it.</translation>
    </message>
    <message>
        <source>O servidor não respondeu a tempo: o desenho fica no mapa. Antes de salvar de novo, confira no cadastro se o servidor o gravou.</source>
        <translation>The server did not answer in time: the drawing stays on the map. Before saving it again, check in the register whether the server saved it.</translation>
    </message>
    <message>
        <source>Salvo pelo servidor, que também gravou o salvamento anterior: o desenho está duas vezes no cadastro.</source>
        <translation>Saved by the server, which also saved the earlier save: the drawing is in the register twice.</translation>
    </message>
    <message>
        <source>O servidor gravou o salvamento anterior, que respondeu depois da espera: o desenho está no cadastro.</source>
        <translation>The server saved the earlier save, which answered after the wait: the drawing is in the register.</translation>
    </message>
    <message>
        <source>O servidor já tinha gravado o salvamento anterior e recusou este (%1): o desenho está no cadastro e continua no mapa.</source>
        <translation>The server had already saved the earlier save and refused this one (%1): the drawing is in the register and stays on the map.</translation>
    </message>
</context>
<context>
    <name>sMenuArea</name>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>sMenuAreaQzt</name>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>sMenuDeFuncoes</name>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation>Inhibition</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Automatic pause</translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation>Enable progressive immobilisation</translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation>Disable progressive immobilisation</translation>
    </message>
    <message>
        <source>Ativar bloqueio</source>
        <translation>Enable immobilisation</translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation>Disable immobilisation</translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation>Pause GPRS connection</translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation>Disable panic</translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation>Keypad free text</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position reporting interval</translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation>Input masking</translation>
    </message>
    <message>
        <source>Mascaramento de saí­das</source>
        <translation>Output masking</translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation>Show position on the map</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Start of operation</translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation>End of operation</translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation>Latest notes</translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation>Current keypad layout</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Request position</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Stopped time</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Enable reference analysis</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Disable reference analysis</translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>De operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancel command</translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation>Inhibit all sensors</translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation>Re-enable all sensors</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Satellite position interval</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insert note 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insert note 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insert description 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insert description 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insert fleet</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insert group</translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation>Current AVL layout</translation>
    </message>
    <message>
        <source>Layout KB70</source>
        <translation>KB70 layout</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Request image</translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation>Record image</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Show latest image</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Position reporting interval with ignition off</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Position reporting interval in panic</translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation>Enable gradual immobilisation</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Time zone adjustment</translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Texto Livre KB70</source>
        <translation>KB70 free text</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Hour meter adjustment</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Velocidade mí­nima</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mí­nima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Disparo de áudio QZT</source>
        <translation>Play QZT audio</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Odometer adjustment</translation>
    </message>
    <message>
        <source>De ação embarcada QZT</source>
        <translation>QZT on-board action</translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation>Set duress password</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reset alarm clearing the security profile</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reset alarm keeping the security profile</translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation>Create reference point</translation>
    </message>
    <message>
        <source>Trocar rota de veí­culo em operação</source>
        <translation>Change route of vehicle in operation</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Online chat</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do PWX7</source>
        <translation>PWX7 time zone adjustment</translation>
    </message>
    <message>
        <source>Layout de teclado atual PWX7</source>
        <translation>Current PWX7 keypad layout</translation>
    </message>
    <message>
        <source>Texto Livre TRAKON</source>
        <translation>TRAKON free text</translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation>Enable automatic pause</translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation>Disable automatic pause</translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation>Turn siren on</translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation>Turn siren off</translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation>Enable trailer brake lock</translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation>Disable trailer brake lock</translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation>Enable master immobilisation</translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation>Disable master immobilisation</translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation>Release fifth wheel</translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation>Lock box body</translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation>Unlock box body</translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation>Lock box body side door</translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation>Unlock box body side door</translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation>Lock box body rear door</translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation>Unlock box body rear door</translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation>Turn buzzer on</translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation>Turn buzzer off</translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation>Turn buzzer 2 on</translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation>Turn buzzer 2 off</translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation>Turn hazard lights on</translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation>Turn hazard lights off</translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation>Inhibit B-train uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation>Re-enable B-train uncoupling</translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustí­vel</source>
        <translation>Inhibit fuel cap sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustí­vel</source>
        <translation>Re-enable fuel cap sensor</translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation>Inhibit windows sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation>Re-enable windows sensor</translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation>Inhibit trailer uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation>Re-enable trailer uncoupling</translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation>Inhibit tamper sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation>Re-enable tamper sensor</translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation>Inhibit panel tamper alarm</translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation>Re-enable panel tamper alarm</translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation>Inhibit uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation>Re-enable uncoupling</translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation>Inhibit articulated unloading arm sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation>Re-enable articulated unloading arm sensor</translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation>Inhibit bonnet sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation>Re-enable bonnet sensor</translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation>Inhibit doors sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation>Re-enable doors sensor</translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation>Inhibit driver door sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation>Re-enable driver door sensor</translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation>Inhibit passenger door sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation>Re-enable passenger door sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation>Inhibit box body sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation>Re-enable box body sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation>Inhibit box body side door sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation>Re-enable box body side door sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation>Inhibit box body rear door sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation>Re-enable box body rear door sensor</translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation>Enable fifth-wheel lock</translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation>Disable fifth-wheel lock</translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation>Enable panel tamper alarm</translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation>Disable panel tamper alarm</translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation>Enable bonnet sensor</translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation>Disable bonnet sensor</translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation>Enable articulated unloading arm sensor</translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation>Disable articulated unloading arm sensor</translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation>Enable uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation>Disable uncoupling</translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation>Enable B-train uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation>Disable B-train uncoupling</translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation>Enable trailer uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation>Disable trailer uncoupling</translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation>Enable tamper sensor</translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation>Disable tamper sensor</translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation>Enable doors sensor</translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation>Disable doors sensor</translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation>Enable driver door sensor</translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation>Disable driver door sensor</translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation>Enable passenger door sensor</translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation>Disable passenger door sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation>Enable box body sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation>Disable box body sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation>Enable box body side door sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation>Disable box body side door sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation>Enable box body rear door sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation>Disable box body rear door sensor</translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation>Enable windows sensor</translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation>Disable windows sensor</translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustí­vel</source>
        <translation>Enable fuel cap sensor</translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustí­vel</source>
        <translation>Disable fuel cap sensor</translation>
    </message>
    <message>
        <source>Ativar todas as saí­das</source>
        <translation>Enable all outputs</translation>
    </message>
    <message>
        <source>Desativar todas as saí­das</source>
        <translation>Disable all outputs</translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation>Enable all inputs</translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation>Disable all inputs</translation>
    </message>
</context>
<context>
    <name>sMenuMapa</name>
    <message>
        <source>Centralizar</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>sMenuPontoReferencia</name>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>tabelaMonitor</name>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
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
        <translation>Yes - FREETEXT</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Motorista Logado</source>
        <translation>Driver logged in</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation>Position date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Immobilised</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Note1</translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation>On-board reference point</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation>Hour meter</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temper. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Temper. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>Temper. 3</source>
        <translation>Temp. 3</translation>
    </message>
    <message>
        <source>Temp. Digital 1</source>
        <translation>Digital temp. 1</translation>
    </message>
    <message>
        <source>Temp. Digital 2</source>
        <translation>Digital temp. 2</translation>
    </message>
    <message>
        <source>Temp. Digital 3</source>
        <translation>Digital temp. 3</translation>
    </message>
    <message>
        <source>Umid. Digital 1</source>
        <translation>Digital humid. 1</translation>
    </message>
    <message>
        <source>Umid. Digital 2</source>
        <translation>Digital humid. 2</translation>
    </message>
    <message>
        <source>Umid. Digital 3</source>
        <translation>Digital humid. 3</translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation>Nearest reference point</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Note2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Description1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Description2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Fleet</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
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
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation>Sending command</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation>Output safe mode</translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation>Sensor safe mode</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation>Odometer adjustment</translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation>Select the desired odometer value!</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation>Odometer (max. 100,000 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999,9 km):</source>
        <translation>Odometer (max. 999,999.9 km):</translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário</source>
        <translation>Time zone adjustment</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - PWX7</source>
        <translation>Time zone adjustment - PWX7</translation>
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
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation>Select the desired time zone!</translation>
    </message>
    <message>
        <source>Ajuste do Horí­metro</source>
        <translation>Hour meter adjustment</translation>
    </message>
    <message>
        <source>Selecione o valor do horímetro desejado!</source>
        <translation>Select the desired hour meter value!</translation>
    </message>
    <message>
        <source>Horí­metro (minutos):</source>
        <translation>Hour meter (minutes):</translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation>Permission denied to set the odometer value!</translation>
    </message>
    <message>
        <source>O valor do odômetro deve ser um número. Nenhum comando foi enviado.</source>
        <translation>The odometer value must be a number. No command was sent.</translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation>The maximum value for the duress password is 65535.</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí­culo </source>
        <translation>Do you really want to reset the alarm, clearing the security profile, for the vehicle </translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí­culo </source>
        <translation>Do you really want to reset the alarm, keeping the security profile, for the vehicle </translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation>Command sending</translation>
    </message>
    <message>
        <source>Não é possí­vel enviar um comando de bloqueio para um veí­culo em movimento com bloqueio do tipo seco (blockpower)!</source>
        <translation>An immobilisation command cannot be sent to a moving vehicle with a dry-contact immobiliser (blockpower)!</translation>
    </message>
    <message>
        <source>O veículo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio progressivo para o equipamento?</source>
        <translation>The vehicle is moving. Do you really want to send the progressive immobilisation command to the device?</translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation>The vehicle was not detected moving. Do you really want to send the immobilisation command to the device?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veí­culo?</source>
        <translation>Are you sure you want to remobilise this vehicle?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja pausar conexão GPRS?</source>
        <translation>Are you sure you want to pause the GPRS connection?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation>Are you sure you want to mask the inputs?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation>Are you sure you want to mask the outputs?</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation>Time in seconds from 0 to 255</translation>
    </message>
    <message>
        <source>Tempo em segundos de 10 a 3600</source>
        <translation>Time in seconds from 10 to 3600</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position reporting interval</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Position reporting interval, ignition off</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Position reporting interval in panic</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Stopped time</translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation>Time in seconds from 1 to 65,535</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <source>Velocidade em km/h 1 a 255</source>
        <translation>Speed in km/h from 1 to 255</translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation>Highway in rain</translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation>Urban</translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation>Urban in rain</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Velocidade mí­nima</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mí­nima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Satellite position interval</translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation>Are you sure you want to end the operation?</translation>
    </message>
    <message>
        <source>Disparo de áudio Qzt</source>
        <translation>QZT audio playback</translation>
    </message>
    <message>
        <source>áudio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Change route of vehicle in operation</translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation>Route:</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation>Are you sure you want to turn on the siren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation>Are you sure you want to turn off the siren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation>Are you sure you want to turn on the master immobilisation?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation>Are you sure you want to turn off the master immobilisation?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation>Are you sure you want to turn on the trailer brake lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation>Are you sure you want to turn off the trailer brake lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation>Are you sure you want to unlock the fifth wheel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation>Are you sure you want to turn off the fifth-wheel lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation>Are you sure you want to turn on the box body lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation>Are you sure you want to turn off the box body lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation>Are you sure you want to turn on the box body side door lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation>Are you sure you want to turn off the box body side door lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation>Are you sure you want to turn on the box body rear door lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation>Are you sure you want to turn off the box body rear door lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation>Are you sure you want to turn on the buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation>Are you sure you want to turn off the buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation>Are you sure you want to turn on buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation>Are you sure you want to turn off buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation>Are you sure you want to turn on the hazard lights?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation>Are you sure you want to turn off the hazard lights?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation>Are you sure you want to inhibit all sensors?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation>Are you sure you want to re-enable all sensors?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation>Are you sure you want to inhibit the panel tamper alarm?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation>Are you sure you want to re-enable the panel tamper alarm?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation>Are you sure you want to inhibit the bonnet sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation>Are you sure you want to re-enable the bonnet sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation>Are you sure you want to inhibit the articulated unloading arm sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation>Are you sure you want to re-enable the articulated unloading arm sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation>Are you sure you want to inhibit uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation>Are you sure you want to re-enable uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation>Are you sure you want to inhibit B-train uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation>Are you sure you want to re-enable B-train uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation>Are you sure you want to inhibit trailer uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation>Are you sure you want to re-enable trailer uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation>Are you sure you want to inhibit the tamper sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation>Are you sure you want to re-enable the tamper sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation>Are you sure you want to inhibit the doors sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation>Are you sure you want to re-enable the doors sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation>Are you sure you want to inhibit the driver&apos;s door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation>Are you sure you want to re-enable the driver&apos;s door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation>Are you sure you want to inhibit the passenger&apos;s door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation>Are you sure you want to re-enable the passenger&apos;s door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation>Are you sure you want to inhibit the box body sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation>Are you sure you want to re-enable the box body sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation>Are you sure you want to inhibit the box body side door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation>Are you sure you want to re-enable the box body side door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation>Are you sure you want to inhibit the box body rear door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation>Are you sure you want to re-enable the box body rear door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation>Are you sure you want to inhibit the windows sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation>Are you sure you want to re-enable the windows sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustí­vel?</source>
        <translation>Are you sure you want to inhibit the fuel-cap sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustí­vel?</source>
        <translation>Are you sure you want to re-enable the fuel cap?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the siren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the siren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation>Are you sure you want to turn on safe mode of the master immobilisation?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation>Are you sure you want to turn off safe mode of the master immobilisation?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the trailer brake lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the trailer brake lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the fifth wheel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the fifth wheel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the box body lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the box body lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the box body side door lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the box body side door lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the box body rear door lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the box body rear door lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the hazard lights?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the hazard lights?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saí­das em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for all outputs?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saí­das em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for all outputs?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the panel tamper alarm?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the panel tamper alarm?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the bonnet sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the bonnet sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the articulated unloading arm sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the articulated unloading arm sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for B-train uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for B-train uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for trailer uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for trailer uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the tamper sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the tamper sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the doors sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the doors sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the driver&apos;s door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the driver&apos;s door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the passenger&apos;s door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the passenger&apos;s door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the box body sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the box body sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the box body side door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the box body side door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the box body rear door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the box body rear door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the windows sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the windows sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for the fuel-cap sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for the fuel-cap sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation>Are you sure you want to turn on safe mode for all inputs?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation>Are you sure you want to turn off safe mode for all inputs?</translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation>Macro sequence:</translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation>Target group:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation>Keep current sequence</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation>Are you sure you want to start the operation?</translation>
    </message>
    <message>
        <source>Quantidade de 1 a 999</source>
        <translation>Quantity from 1 to 999</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Positions report</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Messages report</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Operation report</translation>
    </message>
    <message>
        <source>Iní­cio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Máximo de 100 notas</source>
        <translation>At most 100 notes</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insert note 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insert note 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insert description 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insert description 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insert fleet</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insert group</translation>
    </message>
    <message>
        <source>Máximo de 500 caracteres</source>
        <translation>At most 500 characters</translation>
    </message>
    <message>
        <source>Texto: </source>
        <translation>Text: </translation>
    </message>
    <message>
        <source>Para Iní­cio de Operação é necessário embarcar motorista.</source>
        <translation>A driver must be on the unit to start an operation.</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Máximo de 160 caracteres</source>
        <translation>At most 160 characters</translation>
    </message>
    <message>
        <source>Máximo de 125 caracteres</source>
        <translation>At most 125 characters</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation>Select the camera you want!</translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation>Cameras:</translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation>Request image (GPRS)</translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation>Record image (module)</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation>Report does not exist!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Carregando cadastro de Motoristas. Tente novamente em alguns instantes!</source>
        <translation>Loading the driver register. Please try again in a few moments!</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format:</translation>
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
        <translation>Positions</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros</source>
        <translation>No data has been calculated for the parameters</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros, o tempo para geração do relatório poderá elevado. Deseja continuar?</source>
        <translation>No data has been calculated for the parameters, so generating the report may take a long time. Do you want to continue?</translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation>Generate with adjustments</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation>Sensor inhibit and re-enable</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation>Output inhibit and re-enable</translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation>Notes and descriptions</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Remobilisation</translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation>End of operation</translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation>Start of operation</translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation>Safe-mode outputs</translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation>Safe-mode inputs</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Enable reference analysis</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Disable reference analysis</translation>
    </message>
    <message>
        <source>Disparo de áudio QZT</source>
        <translation>QZT audio playback</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Hour meter adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Odometer adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Time zone adjustment</translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation>Duress password</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Alarm reset clearing the security profile</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Alarm reset keeping the security profile</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Optional information</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Signature required</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de jornada.</source>
        <translation>With this option ticked, the working-hours reports carry a signature field for the drivers.</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>Driver&apos;s CPF</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Holiday table</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Ignore holidays</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Weekly working hours</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total hours</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Optional report columns</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Total waiting</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Night hours</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Hours worked in the week</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Reduced night hours</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Weekly hours driven</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Shift change</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Weekly rest</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Total rest</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Previous day&apos;s rest</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturno</source>
        <translation>Night holidays and weekly rest</translation>
    </message>
    <message>
        <source>Refeição Não Apontada</source>
        <translation>Meal not recorded</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Daytime overtime</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Night overtime</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>Inverter Selecao</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation>Before one week</translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation>After one week</translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation>Before 1 month</translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation>After 1 month</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Selecione um grupo de motoristas</source>
        <translation>Select a driver group</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Excluídos</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Não foi possí­vel gerar o relatório. 
Limite de dias para geração do relatório é 31 dias.</source>
        <translation>The report could not be generated. 
The limit for generating a report is 31 days.</translation>
    </message>
    <message>
        <source>Não foi possí­vel gerar o relatório. 
Limite de tempo para geração do relatório é 6 meses.</source>
        <translation>The report could not be generated. 
The time limit for generating a report is 6 months.</translation>
    </message>
    <message>
        <source>Não foi possí­vel gerar o relatório. 
Limite de veiculos é 15.</source>
        <translation>The report could not be generated. 
The vehicle limit is 15.</translation>
    </message>
    <message>
        <source>Não foi possí­vel gerar o relatório. 
Limite de layouts é 15.</source>
        <translation>The report could not be generated. 
The layout limit is 15.</translation>
    </message>
    <message>
        <source>Não foi possí­vel gerar o relatório. 
 Selecione um grupo de motoristas.</source>
        <translation>The report could not be generated. 
 Select a driver group.</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Câmera 1</source>
        <translation>Camera 1</translation>
    </message>
    <message>
        <source>Câmera 2</source>
        <translation>Camera 2</translation>
    </message>
    <message>
        <source>Câmera 3</source>
        <translation>Camera 3</translation>
    </message>
    <message>
        <source>Câmera 4</source>
        <translation>Camera 4</translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veí­culo(Placa: %1) ?</source>
        <translation>Are you sure you want to assign a panic test to this vehicle (registration: %1)?</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>%1 km ao %2 de %3</source>
        <translation>%1 km %2 of %3</translation>
    </message>
    <message>
        <source>Tempo de %1 a %2 min</source>
        <translation>Time from %1 to %2 min</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veí­culo?

Velocidade: %1km/h
Ignição: %2
Data da última posição: %3</source>
        <translation>Are you sure you want to immobilise this vehicle?

Speed: %1km/h
Ignition: %2
Date of last position: %3</translation>
    </message>
    <message>
        <source>%1 - Envio de comando</source>
        <translation>%1 - Sending command</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veículo?

Velocidade: %1km/h
Ignição: %2
Data da última posição: %3</source>
        <translation>Are you sure you want to immobilise this vehicle?

Speed: %1km/h
Ignition: %2
Date of last position: %3</translation>
    </message>
    <message>
        <source>%1 - Iní­cio de operação</source>
        <translation>%1 - Start of operation</translation>
    </message>
    <message>
        <source>Caracteres: %1</source>
        <translation>Characters: %1</translation>
    </message>
</context>
<context>
    <name>tabelaRelatorio</name>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Selecionar &amp;tudo</source>
        <translation>Select &amp;all</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>A conexão com o servidor foi perdida: dados inválidos recebidos.</source>
        <translation>The connection to the server was lost: invalid data received.</translation>
    </message>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Unexpected server response</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Connection refused by the server. Check that the server name and port are correct.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Connection closed by the server.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Server not found. Please check the server and the port.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>The following error occurred: %1.</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Comando indisponível</source>
        <translation>Command unavailable</translation>
    </message>
    <message>
        <source>O mascaramento de entradas não está disponível nesta versão. Nenhum comando foi enviado.</source>
        <translation>Input masking is not available in this version. No command was sent.</translation>
    </message>
    <message>
        <source>O mascaramento de saídas não está disponível nesta versão. Nenhum comando foi enviado.</source>
        <translation>Output masking is not available in this version. No command was sent.</translation>
    </message>
    <message>
        <source>A área tem %1 vértices, mais do que cabe em um pacote: nada foi enviado.</source>
        <translation>The area has %1 vertices, more than a packet can hold: nothing was sent.</translation>
    </message>
    <message>
        <source>%1 veículos não cabem em um pacote: nada foi enviado.</source>
        <translation>%1 vehicles do not fit in a packet: nothing was sent.</translation>
    </message>
    <message>
        <source>O layout tem %1 itens, mais do que cabe em um pacote: nada foi enviado.</source>
        <translation>The layout has %1 items, more than a packet can hold: nothing was sent.</translation>
    </message>
    <message>
        <source>O grupo tem %1 áreas, mais do que cabe em um pacote: nada foi enviado.</source>
        <translation>The group has %1 areas, more than a packet can hold: nothing was sent.</translation>
    </message>
    <message>
        <source>O texto tem %1 caracteres, acima de %2: nada foi enviado.</source>
        <translation>The text has %1 characters, more than %2: nothing was sent.</translation>
    </message>
    <message>
        <source>O formulário tem %1 campos, mais do que cabe em um pacote: nada foi enviado.</source>
        <translation>The form has %1 fields, more than a packet can hold: nothing was sent.</translation>
    </message>
    <message>
        <source>O layout tem %1 entradas, mais do que cabe em um pacote: nada foi enviado.</source>
        <translation>The layout has %1 entries, more than a packet can hold: nothing was sent.</translation>
    </message>
    <message>
        <source>Requisição não enviada</source>
        <translation>Request not sent</translation>
    </message>
    <message>
        <source>%1 endereços não cabem em um pacote: nada foi enviado.</source>
        <translation>%1 addresses do not fit in a packet: nothing was sent.</translation>
    </message>
    <message>
        <source>A rota tem %1 pontos, acima de %2: nada foi enviado.</source>
        <translation>The route has %1 points, more than %2: nothing was sent.</translation>
    </message>
    <message>
        <source>Associação de veículos a grupo de veículos</source>
        <translation>Association of vehicles with a vehicle group</translation>
    </message>
    <message>
        <source>Associação de grupos de veículos a login</source>
        <translation>Association of vehicle groups with a login</translation>
    </message>
    <message>
        <source>Associação de logins a perfil de restrição</source>
        <translation>Association of logins with a restriction profile</translation>
    </message>
    <message>
        <source>Embarque de motoristas</source>
        <translation>Sending drivers to the unit</translation>
    </message>
    <message>
        <source>Embarque de rota</source>
        <translation>Sending a route to the unit</translation>
    </message>
    <message>
        <source>Desembarque de rota</source>
        <translation>Removing a route from the unit</translation>
    </message>
    <message>
        <source>Embarque de layout de rotograma falado</source>
        <translation>Sending a spoken route guide layout to the unit</translation>
    </message>
    <message>
        <source>Desembarque de layout de rotograma falado</source>
        <translation>Removing a spoken route guide layout from the unit</translation>
    </message>
    <message>
        <source>Lista de veículos em teste de pânico</source>
        <translation>List of vehicles in panic test</translation>
    </message>
    <message>
        <source>Comando %1</source>
        <translation>Command %1</translation>
    </message>
    <message>
        <source>%1: a lista tem %2 itens, mais do que cabe em uma requisição. Nada foi enviado.</source>
        <translation>%1: the list has %2 items, more than fit in one request. Nothing was sent.</translation>
    </message>
    <message>
        <source>%1: a requisição não cabe em um pacote. Nada foi enviado.</source>
        <translation>%1: the request does not fit in one packet. Nothing was sent.</translation>
    </message>
    <message>
        <source>O grupo tem %1 pontos, acima de %2: nada foi enviado.</source>
        <translation>The group has %1 points, more than %2: nothing was sent.</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi perdida: o servidor parou de responder no meio de uma resposta ou está lento demais.</source>
        <translation>The connection to the server was lost: the server stopped responding partway through a reply, or is responding too slowly.</translation>
    </message>
    <message>
        <source>Manutenção da conexão</source>
        <translation>Connection keep-alive</translation>
    </message>
    <message>
        <source>Grupo de pontos alvo</source>
        <translation>Target point group</translation>
    </message>
    <message>
        <source>Consulta de ponto de referência</source>
        <translation>Reference point query</translation>
    </message>
    <message>
        <source>Lista de mensagens VLQR</source>
        <translation>VLQR message list</translation>
    </message>
    <message>
        <source>Bloqueio gradual</source>
        <translation>Gradual immobilisation</translation>
    </message>
    <message>
        <source>Fuso horário do teclado KB70</source>
        <translation>KB70 keypad time zone</translation>
    </message>
    <message>
        <source>Lista de posições com imagem</source>
        <translation>List of positions with pictures</translation>
    </message>
    <message>
        <source>Macros KB70 embarcadas</source>
        <translation>KB70 macros on the unit</translation>
    </message>
    <message>
        <source>Filtros de motoristas</source>
        <translation>Driver filters</translation>
    </message>
    <message>
        <source>Desembarque de motoristas</source>
        <translation>Removing drivers from the unit</translation>
    </message>
    <message>
        <source>Configuração de grupos de pontos</source>
        <translation>Point group settings</translation>
    </message>
    <message>
        <source>Gravação da configuração de grupos de pontos</source>
        <translation>Saving of point group settings</translation>
    </message>
    <message>
        <source>Lista de layouts de grupos de pontos</source>
        <translation>Point group layout list</translation>
    </message>
    <message>
        <source>Gravação de layout de grupos de pontos</source>
        <translation>Saving of a point group layout</translation>
    </message>
    <message>
        <source>Detalhes de layout de grupos de pontos</source>
        <translation>Point group layout details</translation>
    </message>
    <message>
        <source>Embarque de layout de grupos de pontos</source>
        <translation>Sending a point group layout to the unit</translation>
    </message>
    <message>
        <source>Desembarque de layout de grupos de pontos</source>
        <translation>Removing a point group layout from the unit</translation>
    </message>
    <message>
        <source>Exclusão de layout de grupos de pontos</source>
        <translation>Deletion of a point group layout</translation>
    </message>
    <message>
        <source>Contra-senha QZT</source>
        <translation>QZT counter-password</translation>
    </message>
    <message>
        <source>Decodificação de senha</source>
        <translation>Password decoding</translation>
    </message>
    <message>
        <source>Mensagens de áudio QZT</source>
        <translation>QZT audio messages</translation>
    </message>
    <message>
        <source>Consulta de motorista</source>
        <translation>Driver query</translation>
    </message>
    <message>
        <source>Pontos de referência embarcados QZT</source>
        <translation>QZT reference points on the unit</translation>
    </message>
    <message>
        <source>Registro de saída</source>
        <translation>Logout record</translation>
    </message>
    <message>
        <source>Cor do ícone de veículos</source>
        <translation>Vehicle icon colour</translation>
    </message>
    <message>
        <source>Lista de motoristas</source>
        <translation>Driver list</translation>
    </message>
    <message>
        <source>Atualização de teste de pânico</source>
        <translation>Panic test update</translation>
    </message>
    <message>
        <source>Consulta de login de gerenciadora</source>
        <translation>Managing company login query</translation>
    </message>
    <message>
        <source>Autorização de chat</source>
        <translation>Chat authorisation</translation>
    </message>
    <message>
        <source>Lista de grupos de feriados</source>
        <translation>Holiday group list</translation>
    </message>
    <message>
        <source>Lista de feriados</source>
        <translation>Holiday list</translation>
    </message>
    <message>
        <source>Gravação de grupo de feriados</source>
        <translation>Saving of a holiday group</translation>
    </message>
    <message>
        <source>Relatórios de tempo de direção gerados</source>
        <translation>Generated driving time reports</translation>
    </message>
    <message>
        <source>Gravação de layout de teclado PWX7</source>
        <translation>Saving of a PWX7 keypad layout</translation>
    </message>
    <message>
        <source>Lista de layouts de teclado PWX7</source>
        <translation>PWX7 keypad layout list</translation>
    </message>
    <message>
        <source>Detalhes de layout de teclado PWX7</source>
        <translation>PWX7 keypad layout details</translation>
    </message>
    <message>
        <source>Exclusão de layout de teclado PWX7</source>
        <translation>Deletion of a PWX7 keypad layout</translation>
    </message>
    <message>
        <source>Veículos com layout PWX7 embarcado</source>
        <translation>Vehicles with a PWX7 layout on the unit</translation>
    </message>
    <message>
        <source>Embarque de layout de teclado PWX7</source>
        <translation>Sending a PWX7 keypad layout to the unit</translation>
    </message>
    <message>
        <source>Desembarque de layout de teclado PWX7</source>
        <translation>Removing a PWX7 keypad layout from the unit</translation>
    </message>
    <message>
        <source>Fuso horário do teclado PWX7</source>
        <translation>PWX7 keypad time zone</translation>
    </message>
    <message>
        <source>Decodificação de senha PWX7</source>
        <translation>PWX7 password decoding</translation>
    </message>
    <message>
        <source>Layout de teclado PWX7 atual</source>
        <translation>Current PWX7 keypad layout</translation>
    </message>
    <message>
        <source>Tipos de tempo de direção</source>
        <translation>Driving time types</translation>
    </message>
    <message>
        <source>Lista de macros KB70</source>
        <translation>KB70 macro list</translation>
    </message>
    <message>
        <source>Tipo de tempo de direção de macro KB70</source>
        <translation>Driving time type of a KB70 macro</translation>
    </message>
    <message>
        <source>Obrigação financeira do veículo</source>
        <translation>Vehicle&apos;s financial obligation</translation>
    </message>
    <message>
        <source>Gravação de rotina agendada</source>
        <translation>Saving of a scheduled routine</translation>
    </message>
    <message>
        <source>Lista de rotinas agendadas</source>
        <translation>Scheduled routine list</translation>
    </message>
    <message>
        <source>Decodificação de senha TRAKON</source>
        <translation>TRAKON password decoding</translation>
    </message>
    <message>
        <source>Contra-senha TRAKON</source>
        <translation>TRAKON counter-password</translation>
    </message>
    <message>
        <source>Logins do perfil de restrição</source>
        <translation>Restriction profile logins</translation>
    </message>
    <message>
        <source>Perfis de restrição</source>
        <translation>Restriction profiles</translation>
    </message>
    <message>
        <source>Endereços IP do perfil de restrição</source>
        <translation>Restriction profile IP addresses</translation>
    </message>
    <message>
        <source>Gravação de perfil de restrição</source>
        <translation>Saving of a restriction profile</translation>
    </message>
    <message>
        <source>Exclusão de perfil de restrição</source>
        <translation>Deletion of a restriction profile</translation>
    </message>
    <message>
        <source>Notificações Korvan</source>
        <translation>Korvan notifications</translation>
    </message>
    <message>
        <source>Conclusão de notificações</source>
        <translation>Closing of notifications</translation>
    </message>
    <message>
        <source>Notificações Korvan não concluídas</source>
        <translation>Open Korvan notifications</translation>
    </message>
    <message>
        <source>Gravação de grupo de rotograma falado</source>
        <translation>Saving of a spoken route guide group</translation>
    </message>
    <message>
        <source>Exclusão de grupo de rotograma falado</source>
        <translation>Deletion of a spoken route guide group</translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Map picture</translation>
    </message>
    <message>
        <source>Inserção de grupo de veículos</source>
        <translation>Creation of a vehicle group</translation>
    </message>
    <message>
        <source>Lista de grupos de veículos</source>
        <translation>Vehicle group list</translation>
    </message>
    <message>
        <source>Veículos de grupos de veículos</source>
        <translation>Vehicles of vehicle groups</translation>
    </message>
    <message>
        <source>Veículos do grupo de veículos selecionado</source>
        <translation>Vehicles of the selected vehicle group</translation>
    </message>
    <message>
        <source>Exclusão de grupo de veículos</source>
        <translation>Deletion of a vehicle group</translation>
    </message>
    <message>
        <source>Logins do grupo de veículos a excluir</source>
        <translation>Logins of the vehicle group to delete</translation>
    </message>
    <message>
        <source>Lista de rotogramas falados</source>
        <translation>Spoken route guide list</translation>
    </message>
    <message>
        <source>Grupos de rotograma falado</source>
        <translation>Spoken route guide groups</translation>
    </message>
    <message>
        <source>Ações de rotograma falado</source>
        <translation>Spoken route guide actions</translation>
    </message>
    <message>
        <source>Gravação de layout de rotograma falado</source>
        <translation>Saving of a spoken route guide layout</translation>
    </message>
    <message>
        <source>Exclusão de layout de rotograma falado</source>
        <translation>Deletion of a spoken route guide layout</translation>
    </message>
    <message>
        <source>Mensagens de rotograma falado</source>
        <translation>Spoken route guide messages</translation>
    </message>
    <message>
        <source>Alteração de grupo de veículos</source>
        <translation>Change of a vehicle group</translation>
    </message>
    <message>
        <source>Grupos de veículos do login</source>
        <translation>Vehicle groups of a login</translation>
    </message>
    <message>
        <source>Grupos de veículos selecionados do login</source>
        <translation>Selected vehicle groups of a login</translation>
    </message>
    <message>
        <source>Subgrupos de grupo de veículos</source>
        <translation>Subgroups of a vehicle group</translation>
    </message>
    <message>
        <source>Ocorrências pendentes do veículo</source>
        <translation>Vehicle&apos;s pending incidents</translation>
    </message>
    <message>
        <source>Pontos e áreas de rotograma falado</source>
        <translation>Spoken route guide points and areas</translation>
    </message>
    <message>
        <source>Associação de pontos e áreas a grupo de rotograma falado</source>
        <translation>Assignment of points and areas to a spoken route guide group</translation>
    </message>
    <message>
        <source>Lista de áreas circulares</source>
        <translation>Circular area list</translation>
    </message>
    <message>
        <source>Inserção de regra de tempo de direção</source>
        <translation>Creation of a driving time rule</translation>
    </message>
    <message>
        <source>Exclusão de regra de tempo de direção</source>
        <translation>Deletion of a driving time rule</translation>
    </message>
    <message>
        <source>Regras de tempo de direção</source>
        <translation>Driving time rules</translation>
    </message>
    <message>
        <source>Lista de idiomas</source>
        <translation>Language list</translation>
    </message>
    <message>
        <source>Gravação das configurações do login</source>
        <translation>Saving of the login&apos;s settings</translation>
    </message>
    <message>
        <source>Decodificação de senha HZL745</source>
        <translation>HZL745 password decoding</translation>
    </message>
    <message>
        <source>Contra-senha HZL745</source>
        <translation>HZL745 counter-password</translation>
    </message>
    <message>
        <source>Justificativas de ausência</source>
        <translation>Absence reasons</translation>
    </message>
    <message>
        <source>Gravação de ausência</source>
        <translation>Saving of an absence</translation>
    </message>
    <message>
        <source>Lista de ausências</source>
        <translation>Absence list</translation>
    </message>
    <message>
        <source>Alteração de regra de tempo de direção</source>
        <translation>Change of a driving time rule</translation>
    </message>
    <message>
        <source>Gravação de grupo de motoristas</source>
        <translation>Saving of a driver group</translation>
    </message>
    <message>
        <source>Exclusão de grupo de motoristas</source>
        <translation>Deletion of a driver group</translation>
    </message>
    <message>
        <source>Motoristas do grupo</source>
        <translation>Drivers of a group</translation>
    </message>
    <message>
        <source>Dados de motoristas</source>
        <translation>Driver data</translation>
    </message>
    <message>
        <source>Associação de motoristas a grupo</source>
        <translation>Assignment of drivers to a group</translation>
    </message>
    <message>
        <source>Lista de regras de tempo de direção</source>
        <translation>Driving time rule list</translation>
    </message>
    <message>
        <source>Grupos de veículos da regra</source>
        <translation>Vehicle groups of a rule</translation>
    </message>
    <message>
        <source>Grupos de veículos selecionados da regra</source>
        <translation>Selected vehicle groups of a rule</translation>
    </message>
    <message>
        <source>Associação de grupos de veículos a regra</source>
        <translation>Assignment of vehicle groups to a rule</translation>
    </message>
    <message>
        <source>Registro de rastreabilidade</source>
        <translation>Traceability record</translation>
    </message>
    <message>
        <source>Contexto da sessão</source>
        <translation>Session context</translation>
    </message>
    <message>
        <source>Registro de download</source>
        <translation>Download record</translation>
    </message>
    <message>
        <source>Setas de área</source>
        <translation>Area arrows</translation>
    </message>
    <message>
        <source>Gravação de setas de área</source>
        <translation>Saving of area arrows</translation>
    </message>
    <message>
        <source>Embarques de rotograma falado</source>
        <translation>Spoken route guides sent to the unit</translation>
    </message>
    <message>
        <source>Autenticação do editor de setas</source>
        <translation>Arrow editor authentication</translation>
    </message>
    <message>
        <source>Trava de layout de macro KB70</source>
        <translation>Locking of a KB70 macro layout</translation>
    </message>
    <message>
        <source>Layouts de rotograma falado</source>
        <translation>Spoken route guide layouts</translation>
    </message>
    <message>
        <source>Ativação de regra de tempo de direção</source>
        <translation>Activation of a driving time rule</translation>
    </message>
    <message>
        <source>Teste de pânico</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: &lt;br&gt;%1</source>
        <translation>An unexpected server response occurred while running the command: &lt;br&gt;%1</translation>
    </message>
    <message>
        <source>%1: %2 requisições aguardam a resposta do servidor, o máximo que a sessão acompanha. Nada foi enviado; tente de novo quando o servidor responder.</source>
        <translation>%1: %2 requests are waiting for the server&apos;s answer, the most the session can follow. Nothing was sent; try again once the server answers.</translation>
    </message>
</context>
<context>
    <name>textoTerminal</name>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>The macro cannot be left blank!</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está com %2 caracteres.</source>
        <translation>The macro&apos;s maximum size must be %1 characters. This macro has %2 characters.</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: %1</source>
        <translation>Maximum number of lines: %1</translation>
    </message>
    <message>
        <source>A linha %1 excede o número de colunas. Máximo de: %2</source>
        <translation>Line %1 exceeds the number of columns. Maximum: %2</translation>
    </message>
    <message>
        <source>Campo mal formado na linha %1. Faltando caracter &apos;]&apos; </source>
        <translation>Malformed field on line %1. Missing character &apos;]&apos; </translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>Limit of %1 characters exceeded!</translation>
    </message>
</context>
<context>
    <name>trechoLegivel</name>
    <message>
        <source>… e mais %1</source>
        <translation>… and %1 more</translation>
    </message>
</context>
</TS>
