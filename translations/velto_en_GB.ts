<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Chat-Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
