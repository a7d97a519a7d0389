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
        <translation>INHIBIDO</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>DESINHIBIDO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>DESACTIVADO</translation>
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
        <translation>No fue posible eliminar la ocurrencia.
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
        <translation>No fue posible eliminar las ocurrencias del vehículo.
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
        <translation>No fue posible actualizar la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>No fue posible actualizar el estado del video de la ocurrencia.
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
        <translation>Error al obtener el último video de ocurrencia.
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
        <translation>Munici­pio</translation>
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
        <translation>Punto Ref. Emb.</translation>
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
        <translation>Error al verificar si existe un punto de referencia embarcado.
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
</context>
</TS>
