<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation>Aguarde, processando informações...</translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Exibe a ajuda</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Exibe a versão</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>Arquivo a ser usado para escrever o log</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Porta de conexão no servidor</translation>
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
        <translation>Inicia debug:
	(1): Entrada e saí­da dos métodos e funções
	(2): Erros encontrados
	(4): Manipulação de Bancos de Dados
	(8): Testes
	(16): Comunicação de rede
	(32): Escrever em arquivo
	(64): Escrever na tela
</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Erro de sintaxe.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Erro ao carregar o arquivo de idioma para o locale: %1</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PONTO PARADA NO CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PONTO DE CHECAGEM</translation>
    </message>
    <message>
        <source>Horário de Verão</source>
        <translation>Horário de Verão</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Erro insAudioQzt</source>
        <translation>Erro insAudioQzt</translation>
    </message>
    <message>
        <source>Erro limparAudioQzt</source>
        <translation>Erro limparAudioQzt</translation>
    </message>
    <message>
        <source>Erro getAudioQzt</source>
        <translation>Erro getAudioQzt</translation>
    </message>
    <message>
        <source>Erro insPontoReferenciaEmbarcadoQzt</source>
        <translation>Erro insPontoReferenciaEmbarcadoQzt</translation>
    </message>
    <message>
        <source>Erro limparPontosReferenciaEmbarcadosQzt</source>
        <translation>Erro limparPontosReferenciaEmbarcadosQzt</translation>
    </message>
    <message>
        <source>Erro getPontosReferenciaEmbarcadosQzt</source>
        <translation>Erro getPontosReferenciaEmbarcadosQzt</translation>
    </message>
    <message>
        <source>Erro insMacroKb70Atual</source>
        <translation>Erro insMacroKb70Atual</translation>
    </message>
    <message>
        <source>Erro getMacroKb70Atual</source>
        <translation>Erro getMacroKb70Atual</translation>
    </message>
    <message>
        <source>Erro insSequenciaMacroKb70</source>
        <translation>Erro insSequenciaMacroKb70</translation>
    </message>
    <message>
        <source>Erro limparSequenciaMacroKb70</source>
        <translation>Erro limparSequenciaMacroKb70</translation>
    </message>
    <message>
        <source>Erro inserirLayoutMacroPWX7</source>
        <translation>Erro inserirLayoutMacroPWX7</translation>
    </message>
    <message>
        <source>Erro inserirDetalheMacroPWX7</source>
        <translation>Erro inserirDetalheMacroPWX7</translation>
    </message>
    <message>
        <source>Erro apagarLayoutMacroPWX7</source>
        <translation>Erro apagarLayoutMacroPWX7</translation>
    </message>
    <message>
        <source>Erro apagarDetalheMacroPWX7</source>
        <translation>Erro apagarDetalheMacroPWX7</translation>
    </message>
    <message>
        <source>Erro getLayoutMacroPWX7</source>
        <translation>Erro getLayoutMacroPWX7</translation>
    </message>
    <message>
        <source>Erro getDetalheMacroPWX7</source>
        <translation>Erro getDetalheMacroPWX7</translation>
    </message>
    <message>
        <source>Erro insVeiculoGerenciadora</source>
        <translation>Erro insVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro limparVeiculoGerenciadora</source>
        <translation>Erro limparVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro ao recuperar o nome do motorista</source>
        <translation>Erro ao recuperar o nome do motorista</translation>
    </message>
    <message>
        <source>Erro insFilial</source>
        <translation>Erro insFilial</translation>
    </message>
    <message>
        <source>Erro limparFiliais</source>
        <translation>Erro limparFiliais</translation>
    </message>
    <message>
        <source>Erro getFiliais</source>
        <translation>Erro getFiliais</translation>
    </message>
    <message>
        <source>Erro insGrupoMotorista</source>
        <translation>Erro insGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro limparGrupoMotorista</source>
        <translation>Erro limparGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotorista</source>
        <translation>Erro getGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaFilioid</source>
        <translation>Erro getGrupoMotoristaFilioid</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaClioid</source>
        <translation>Erro getGrupoMotoristaClioid</translation>
    </message>
    <message>
        <source>Erro insObrigacaoFinanceira</source>
        <translation>Erro insObrigacaoFinanceira</translation>
    </message>
    <message>
        <source>Não possui serviço para o alerta selecionado</source>
        <translation>Não possui serviço para o alerta selecionado</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos os sensores</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INIBIDO</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>DESINIBIDO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ATIVADO</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ATIVAR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INIBIR</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINIBIR</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VALIDO</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVALIDO</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>VIOLADO</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FORA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>O driver sqlite não está disponível.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Erro ao tentar abrir a base em memória.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro
Detalhes: </source>
        <translation>Erro
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao iniciar transação na base local.
Detalhes: </source>
        <translation>Erro ao iniciar transação na base local.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao gravar transação na base local; os dados dela foram descartados.
Detalhes: </source>
        <translation>Erro ao gravar transação na base local; os dados dela foram descartados.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao remover a tabela %1.
Detalhes: </source>
        <translation>Erro ao remover a tabela %1.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela %1</source>
        <translation>Erro ao criar tabela %1</translation>
    </message>
    <message>
        <source>Erro ao atualizar a tabela veiculo.
Detalhes: </source>
        <translation>Erro ao atualizar a tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao criar indices na base local.
Detalhes: </source>
        <translation>Erro ao criar indices na base local.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Erro ao popular tabela timezone</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_kb70.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_teclado_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela cliente.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>Não foi possível excluir o veículo.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>Não foi possível excluir o cliente.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Erro ao atualizar dados na tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_krv410.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela acao_embarcada_krv410.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_krv410.
Detalhes: </source>
        <translation>Erro ao alterar dados na tabela acao_embarcada_krv410.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_krv410.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela acao_embarcada_krv410.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_krv410.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_acao_krv410.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_acao_embarcada_krv410.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_krv410.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela layout_acao_krv410.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela layout_acao_embarcada_krv410.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de acao_embarcada_krv410.
Detalhes: </source>
        <translation>Não foi possível excluir de acao_embarcada_krv410.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Não foi possível excluir de layout_acao_embarcada_krv410.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_krv410.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_acao_embarcada_krv410.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela login.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>Não foi possível atualizar o login em memória.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>Não foi possível excluir o login.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login.
Detalhes: </source>
        <translation>Erro ao limpar a tabela login.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela logins.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela login.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>Não foi possível excluir de login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login_veiculo.
Detalhes: </source>
        <translation>Erro ao limpar a tabela login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados na consulta login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Erro ao obter dados na consulta login_veiculos.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kb70.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela macro_teclado_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kb70.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela macro_teclado_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_kb70.
Detalhes: </source>
        <translation>Não foi possível excluir de detalhe_macro_teclado_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_kb70.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela detalhe_macro_teclado_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro_teclado_kb70.
Detalhes: </source>
        <translation>Não foi possível excluir de macro_teclado_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_kb70.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela detalhe_macro_teclado_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter mttdtmttoid da tabela macro_teclado_kb70.
Detalhes: </source>
        <translation>Erro ao obter mttdtmttoid da tabela macro_teclado_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_kb70_atual.
Detalhes: </source>
        <translation>Erro ao inserir/apagar dados na tabela macro_teclado_kb70_atual.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kb70_atual.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela macro_teclado_kb70_atual.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kb70_atual.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela macro_teclado_kb70_atual.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_PWX7.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela macros_PWX7.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_detalhe_PWX7.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela macros_detalhe_PWX7.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macros_PWX7.
Detalhes: </source>
        <translation>Não foi possível excluir de macros_PWX7.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macros_detalhe_PWX7.
Detalhes: </source>
        <translation>Não foi possível excluir de macros_detalhe_PWX7.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_PWX7.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela macros_PWX7.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macros_detalhe_PWX7.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela macros_detalhe_PWX7.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Erro ao deletar motoristas da tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela motorista.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Erro ao deletar motorista da tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela filial.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela filial.
Detalhes: </source>
        <translation>Erro ao limpar a tabela filial.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela filial.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupoMotorista.
Detalhes: </source>
        <translation>Erro ao limpar a tabela grupoMotorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_kb70.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_teclado_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_kb70.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_macro_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_kb70.
Detalhes: </source>
        <translation>Não foi possível excluir de layout_macro_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_kb70.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_macro_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_teclado_kb70.
Detalhes: </source>
        <translation>Não foi possível excluir de layout_teclado_kb70.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela atuador.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela atuador
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela cliente.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela evento.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>Não foi possível excluir o evento.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>Não foi possível excluir de evento_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela eventos.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela evento.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela obrigacao_financeira.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela obrigacao_financeira.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela obrigacao_financeira.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela obrigacao_financeira.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>Não foi possível excluir a ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation>Erro ao limpar a tabela ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>Não foi possível atualizar a ocorrência.
Detalhes: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Erro ao obter ultimo video de ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Bateria</translation>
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
        <translation>Estado</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Municí­pio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Bairro</translation>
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
        <translation>Memória</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Ponto Ref. Emb.</translation>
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
        <translation>Erro ao obter dados da tabela relatorio_posicoes.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela acao_embarcada.
Detalhes: </source>
        <translation>Erro ao limpar a tabela acao_embarcada.
Detalhes: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[excluído]</translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela pontos_area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area.
Detalhes: </source>
        <translation>Erro ao limpar a tabela area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_area.
Detalhes: </source>
        <translation>Erro ao limpar a tabela pontos_area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela pontos_area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_qzt.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela area_qzt.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_qzt.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela area_qzt.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_qzt.
Detalhes: </source>
        <translation>Não foi possível excluir a area_qzt.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_qzt.
Detalhes: </source>
        <translation>Erro ao limpar a tabela area_qzt.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela circular.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela circular.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_circular.
Detalhes: </source>
        <translation>Erro ao limpar a tabela area_circular.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela area_circular.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioQzt.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela audioQzt.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela audioQzt.
Detalhes: </source>
        <translation>Erro ao limpar a tabela audioQzt.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioQzt.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela audioQzt.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </source>
        <translation>Erro ao limpar a tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela pontosReferenciaEmbarcadosQzt.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela feriado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </translation>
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
        <translation>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela feriado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela grupo_comando.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupo_comando.
Detalhes: </source>
        <translation>Erro ao limpar a tabela grupo_comando.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela idioma.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela idioma.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela JUSTIFICATIVA.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela JUSTIFICATIVA.
Detalhes: </translation>
    </message>
    <message>
        <source>%1 identificadores e %2 textos.</source>
        <translation>%1 identificadores e %2 textos.</translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela justificativa.
Detalhes: </source>
        <translation>Erro ao limpar a tabela justificativa.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela justificativa.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela justificativa.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </source>
        <translation>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>Não foi possível excluir a ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ponto_referencia.
Detalhes: </source>
        <translation>Erro ao limpar a tabela ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </source>
        <translation>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </translation>
    </message>
    <message>
        <source>%1 identificadores e %2 nomes.</source>
        <translation>%1 identificadores e %2 nomes.</translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela relatorio.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela relatorio.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela rota.
Detalhes: </source>
        <translation>Erro ao limpar a tabela rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_rota.
Detalhes: </source>
        <translation>Erro ao limpar a tabela pontos_rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela pontos_rota.
Detalhes: </translation>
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
        <translation>Chat-Online</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>Tem certeza que deseja sair do sistema?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>idioma e fuso horário</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>fuso horário</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>Gostaria de reinicializar agora?</translation>
    </message>
</context>
</TS>
