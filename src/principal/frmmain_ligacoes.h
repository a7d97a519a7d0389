#pragma once

class QWidget;
class cliConf;
class comandos;
class frmCadAcaoEmbarcadaDetalheKRV410;
class frmCadArea;
class frmCadAreaQzt;
class frmCadPontoReferencia;
class frmCadRota;
class frmCancelarComando;
class frmConfig;
class frmConfigurarIconeVeiculo;
class frmLocalizarEndereco;
class frmLog;
class frmMain;
class frmNotificacaoKorvan;
class frmRelatorioAcaoEmbarcadaQzt;
class frmRelatorioImagens;
class frmVeiculo;
class sMapa;
class tabelaMonitor;
class tcpClient;

// The request and answer paths of the main window's windows, one function per window: each
// connects the window's requests to the main connection, or the dispatcher's answers to
// the window, in the order the window's connections are made.
namespace ligacoes {

// A register window's, as its row of the registers table names them (principal/cadastros.h).
void pedidos(QWidget *cadastro, tcpClient *principal);
void respostas(comandos *despachante, QWidget *cadastro);

void pedidos(tabelaMonitor *emissor, tcpClient *principal);
void pedidos(frmCadRota *emissor, tcpClient *principal);
void pedidos(sMapa *emissor, tcpClient *principal);
void pedidos(frmCadArea *emissor, tcpClient *principal);
void pedidos(frmCadPontoReferencia *emissor, tcpClient *principal);
void pedidos(frmCancelarComando *emissor, tcpClient *principal);
void pedidos(frmConfig *emissor, tcpClient *principal);
void pedidos(frmVeiculo *emissor, tcpClient *principal);
void pedidos(frmRelatorioImagens *emissor, tcpClient *principal);
void pedidos(frmRelatorioAcaoEmbarcadaQzt *emissor, tcpClient *principal);
void pedidos(frmCadAcaoEmbarcadaDetalheKRV410 *emissor, tcpClient *principal);
void pedidos(frmCadAreaQzt *emissor, tcpClient *principal);
void pedidos(frmConfigurarIconeVeiculo *emissor, tcpClient *principal);
void pedidos(frmLog *emissor, tcpClient *principal);
void pedidos(comandos *emissor, tcpClient *principal);
void pedidos(cliConf *emissor, tcpClient *principal);

void respostas(comandos *despachante, frmNotificacaoKorvan *receptor);
void respostas(comandos *despachante, tabelaMonitor *receptor);
void respostas(comandos *despachante, sMapa *receptor);
// The answers that end a drawing's save, for every map window: the dock's and the further ones.
void salvamentos(comandos *despachante, sMapa *receptor);
void respostas(comandos *despachante, frmCadRota *receptor);
void respostas(comandos *despachante, frmCadArea *receptor);
void respostas(comandos *despachante, frmCadPontoReferencia *receptor);
void respostas(comandos *despachante, frmCancelarComando *receptor);
void respostas(comandos *despachante, frmLocalizarEndereco *receptor);
void respostas(comandos *despachante, frmConfig *receptor);
void respostas(comandos *despachante, frmVeiculo *receptor);
void respostas(comandos *despachante, frmRelatorioImagens *receptor);
void respostas(comandos *despachante, frmRelatorioAcaoEmbarcadaQzt *receptor);
void respostas(comandos *despachante, frmCadAcaoEmbarcadaDetalheKRV410 *receptor);
void respostas(comandos *despachante, frmCadAreaQzt *receptor);
void respostas(comandos *despachante, frmConfigurarIconeVeiculo *receptor);
void respostas(comandos *despachante, frmLog *receptor);
void respostas(comandos *despachante, cliConf *receptor);
void respostas(comandos *despachante, frmMain *receptor);

} // namespace ligacoes
