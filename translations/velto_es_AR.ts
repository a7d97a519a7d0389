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
