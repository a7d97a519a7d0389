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
    <name>FilteredTableWidget</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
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
        <translation>Summer Time</translation>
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
        <translation>UNINHIBITED</translation>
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
        <translation>UNINHIBIT</translation>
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
        <translation>The client could not be deleted.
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
        <translation>The occurrence could not be deleted.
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
        <translation>The vehicle&apos;s occurrences could not be deleted.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation>Error clearing table ocorrencia.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>The occurrence could not be updated.
Details: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>The occurrence&apos;s video status could not be updated.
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
        <translation>Error reading the latest occurrence video.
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
        <translation>Error clearing table relatorio_posicoes.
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
        <translation>Immobiliser</translation>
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
        <translation>On-board Ref. Pt.</translation>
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
</context>
<context>
    <name>dlgChatLogin</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Chat-Online</source>
        <translation>Online Chat</translation>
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
</context>
</TS>
