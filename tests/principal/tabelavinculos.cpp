/*
 * Keeps the expected signal and slot wiring of the windows as two lists of data. A row is a
 * printed description plus a captureless lambda, and nothing is looked up or disconnected until
 * someone calls that lambda with an ObjetosJanela. The call then finds sender and receiver through
 * its argument, and its bool is the result of QObject::disconnect for that exact pair. Running a
 * row therefore consumes the connection it proves: a second run on the same objects returns false
 * unless the wiring was made again. Rows are independent of each other, since one removes only its
 * own pair.
 */
#include "principal/tabelasligacoes.h"

#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmconfig.h"
#include "admin/frmlog.h"
#include "admin/frmnotificacaokorvan.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadareaonline.h"
#include "areas/frmcadareaqzt.h"
#include "jornada/frmcadgrupoferiado.h"
#include "jornada/frmcadgrupotdparametros.h"
#include "jornada/frmcadjustificativatempodirecao.h"
#include "jornada/frmregrasxmotgrupo.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/frmrotinasagendadas.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmcadrotaembarcada.h"
#include "pontos/frmlocalizarendereco.h"
#include "principal/frmlogin.h"
#include "protocolo/comandos.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "rotograma/frmcadfrase.h"
#include "rotograma/frmrotogramafalado.h"
#include "veiculo/frmveiculo.h"
#include "widgets/filteredtablewidget.h"
#include "widgets/frmchatlogin.h"

#include <QPushButton>

// Links between windows, docks, timers and the main window, all written with LIGACAO because
// sender and receiver differ from row to row. The macro pastes its arguments into a lambda whose
// parameter is named o, so a row may use o and nothing local. Its description is typed by hand,
// and the compiler does not compare it with the pointers beside it: change both together, or a
// failure will name the wrong connection. QObject::disconnect matches the slot by its member
// pointer, so a connection made to a lambda that calls the same slot does not satisfy the row.
const std::vector<Linha> &tabelaVinculos()
{
    // Overloaded slots must be picked by their parameters, as a bare member pointer would be
    // ambiguous. The extra parentheses around qOverload<double, double, bool>(&sMapa::verMapa) are
    // needed because the preprocessor ignores angle brackets: without them its two inner commas
    // would give LIGACAO seven arguments in place of five. Several senders may share one slot, as
    // the five report rows do, and each needs its own row since disconnect matches the sender too.
    // The button rows dereference the window they look up, so that window must exist before the
    // row runs. The last four rows have the main window at both ends.
    static const std::vector<Linha> linhas = {
        LIGACAO("FilteredTableWidget::filtrarColunas -> frmMain::filtrar",
                o.obj<FilteredTableWidget>(), &FilteredTableWidget::filtrarColunas, o.janela,
                QOverload<>::of(&frmMain::filtrar)),
        LIGACAO("FilteredTableWidget::filtrarColunas -> tabelaMonitor::filtrarColunas",
                o.obj<FilteredTableWidget>(), &FilteredTableWidget::filtrarColunas,
                o.obj<tabelaMonitor>(), &tabelaMonitor::filtrarColunas),
        LIGACAO("frmMain::acertarFiltroColunas -> FilteredTableWidget::invalidateAlignedLayout",
                o.janela, &frmMain::acertarFiltroColunas, o.obj<FilteredTableWidget>(),
                &FilteredTableWidget::invalidateAlignedLayout),
        LIGACAO("frmMain::closeLoadScreen -> cliConf::closeLoadScreen", o.janela,
                &frmMain::closeLoadScreen, o.conf, &cliConf::closeLoadScreen),
        LIGACAO("frmLogin::finished -> frmMain::iniciarLogin", o.obj<frmLogin>(),
                &QDialog::finished, o.janela, &frmMain::iniciarLogin),
        LIGACAO("QPushButton frmLogin::botaoConfigurar::clicked -> frmConfig::exec",
                o.obj<frmLogin>()->botaoConfigurar(), &QPushButton::clicked, o.obj<frmConfig>(),
                &frmConfig::exec),
        LIGACAO("frmConfig::accepted -> sMapa::configServMapa", o.obj<frmConfig>(),
                &QDialog::accepted, o.obj<sMapa>(), &sMapa::configServMapa),
        LIGACAO("frmConfig::signalExibirEscolhaReiniciarVeltoIdioma -> "
                "frmMain::slotExibirEscolhaReiniciarVeltoIdioma",
                o.obj<frmConfig>(), &frmConfig::signalExibirEscolhaReiniciarVeltoIdioma, o.janela,
                &frmMain::slotExibirEscolhaReiniciarVeltoIdioma),
        LIGACAO("frmConfig::signalProxyAlterado -> frmMain::slotProxyAlterado", o.obj<frmConfig>(),
                &frmConfig::signalProxyAlterado, o.janela, &frmMain::slotProxyAlterado),
        LIGACAO("frmConfig::ajustarTamColunas -> tabelaMonitor::ajustarTamColunas",
                o.obj<frmConfig>(), &frmConfig::ajustarTamColunas, o.obj<tabelaMonitor>(),
                &tabelaMonitor::ajustarTamColunas),
        LIGACAO("frmConfig::ajustarTamLinhas -> tabelaMonitor::ajustarTamLinhas",
                o.obj<frmConfig>(), &frmConfig::ajustarTamLinhas, o.obj<tabelaMonitor>(),
                &tabelaMonitor::ajustarTamLinhas),
        LIGACAO("frmConfig::signalEnviarUserConfigs -> frmMain::slotEnviarUserConfigs",
                o.obj<frmConfig>(), &frmConfig::signalEnviarUserConfigs, o.janela,
                &frmMain::slotEnviarUserConfigs),
        LIGACAO("frmConfig::repintarTabela -> tabelaMonitor::repintarTabela", o.obj<frmConfig>(),
                &frmConfig::repintarTabela, o.obj<tabelaMonitor>(), &tabelaMonitor::repintarTabela),
        LIGACAO("frmConfig::keepCLicked -> frmMain::keepCLicked", o.obj<frmConfig>(),
                &frmConfig::keepCLicked, o.janela, &frmMain::keepCLicked),
        LIGACAO("frmNotificacaoKorvan::atualizarNotificacoes -> frmMain::atualizarNotificacoes",
                o.obj<frmNotificacaoKorvan>(), &frmNotificacaoKorvan::atualizarNotificacoes,
                o.janela, &frmMain::atualizarNotificacoes),
        LIGACAO("frmMain::clearNotificacoes -> frmNotificacaoKorvan::clearNotificacoes", o.janela,
                &frmMain::clearNotificacoes, o.obj<frmNotificacaoKorvan>(),
                &frmNotificacaoKorvan::clearNotificacoes),
        LIGACAO("tabelaMonitor::mostraTelaChatLogin -> frmChatLogin::mostraTelaLogin",
                o.obj<tabelaMonitor>(), &tabelaMonitor::mostraTelaChatLogin, o.obj<frmChatLogin>(),
                QOverload<const QString &>::of(&frmChatLogin::mostraTelaLogin)),
        LIGACAO("tabelaMonitor::verMapa -> sMapa::verMapa", o.obj<tabelaMonitor>(),
                &tabelaMonitor::verMapa, o.obj<sMapa>(),
                (qOverload<double, double, bool>(&sMapa::verMapa))),
        LIGACAO("tabelaMonitor::setVeiculoHidden -> sMapa::setVeiculoHidden",
                o.obj<tabelaMonitor>(), &tabelaMonitor::setVeiculoHidden, o.obj<sMapa>(),
                &sMapa::setVeiculoHidden),
        LIGACAO("tabelaMonitor::filtrosAlterados -> sMapa::refiltrarVeiculos",
                o.obj<tabelaMonitor>(), &tabelaMonitor::filtrosAlterados, o.obj<sMapa>(),
                &sMapa::refiltrarVeiculos),
        LIGACAO("tabelaMonitor::relatorioPosicoes -> frmRelatorioPosicoes::iniciaRelatorioPosicoes",
                o.obj<tabelaMonitor>(), &tabelaMonitor::relatorioPosicoes,
                o.obj<frmRelatorioPosicoes>(), &frmRelatorioPosicoes::iniciaRelatorioPosicoes),
        LIGACAO("QPushButton frmRelatorioPosicoes::botaoMapa::clicked -> "
                "sMapa::carregarRelatorioPosicoes",
                o.obj<frmRelatorioPosicoes>()->botaoMapa(), &QPushButton::clicked, o.obj<sMapa>(),
                &sMapa::carregarRelatorioPosicoes),
        LIGACAO("frmEmbarqueMultiplosMotoristas::recuperaRelatorioMotoristasEmbarcados -> "
                "tabelaMonitor::recuperaRelatorioMotoristasEmbarcados",
                o.obj<frmEmbarqueMultiplosMotoristas>(),
                &frmEmbarqueMultiplosMotoristas::recuperaRelatorioMotoristasEmbarcados,
                o.obj<tabelaMonitor>(), &tabelaMonitor::recuperaRelatorioMotoristasEmbarcados),
        LIGACAO("tabelaMonitor::getRelatorioImagens -> frmMain::getRelatorioImagens",
                o.obj<tabelaMonitor>(), &tabelaMonitor::getRelatorioImagens, o.janela,
                &frmMain::getRelatorioImagens),
        LIGACAO("frmCadRota::adicionarRota -> sMapa::adicionarRota", o.obj<frmCadRota>(),
                &frmCadRota::adicionarRota, o.obj<sMapa>(), &sMapa::adicionarRota),
        LIGACAO("frmCadRota::criarRotaPontos -> sMapa::criarRotaPontos", o.obj<frmCadRota>(),
                &frmCadRota::criarRotaPontos, o.obj<sMapa>(), &sMapa::criarRotaPontos),
        LIGACAO("frmCadRota::removerRota -> sMapa::removerRota", o.obj<frmCadRota>(),
                &frmCadRota::removerRota, o.obj<sMapa>(), &sMapa::removerRota),
        LIGACAO("frmCadArea::adicionarArea -> sMapa::adicionarArea", o.obj<frmCadArea>(),
                &frmCadArea::adicionarArea, o.obj<sMapa>(), &sMapa::adicionarArea),
        LIGACAO("frmCadArea::exibirArea -> sMapa::exibirArea", o.obj<frmCadArea>(),
                &frmCadArea::exibirArea, o.obj<sMapa>(), &sMapa::exibirArea),
        LIGACAO("frmCadArea::removerArea -> sMapa::removerArea", o.obj<frmCadArea>(),
                &frmCadArea::removerArea, o.obj<sMapa>(), &sMapa::removerArea),
        LIGACAO(
            "frmCadPontoReferencia::adicionarPontoReferencia -> sMapa::adicionarPontoReferencia",
            o.obj<frmCadPontoReferencia>(), &frmCadPontoReferencia::adicionarPontoReferencia,
            o.obj<sMapa>(), (qOverload<>(&sMapa::adicionarPontoReferencia))),
        LIGACAO("frmCadPontoReferencia::exibirPontoReferencia -> sMapa::exibirPontoReferencia",
                o.obj<frmCadPontoReferencia>(), &frmCadPontoReferencia::exibirPontoReferencia,
                o.obj<sMapa>(), &sMapa::exibirPontoReferencia),
        LIGACAO("frmCadPontoReferencia::removerPontoReferencia -> sMapa::removerPontoReferencia",
                o.obj<frmCadPontoReferencia>(), &frmCadPontoReferencia::removerPontoReferencia,
                o.obj<sMapa>(), &sMapa::removerPontoReferencia),
        LIGACAO("frmCadPontoReferencia::editar_ponto_referencia -> sMapa::editar_ponto_referencia",
                o.obj<frmCadPontoReferencia>(), &frmCadPontoReferencia::editar_ponto_referencia,
                o.obj<sMapa>(), &sMapa::editar_ponto_referencia),
        LIGACAO("frmCadAreaQzt::adicionarAreaQzt -> sMapa::adicionarAreaQzt",
                o.obj<frmCadAreaQzt>(), &frmCadAreaQzt::adicionarAreaQzt, o.obj<sMapa>(),
                (qOverload<>(&sMapa::adicionarAreaQzt))),
        LIGACAO("frmCadAreaQzt::exibirAreaQzt -> sMapa::exibirAreaQzt", o.obj<frmCadAreaQzt>(),
                &frmCadAreaQzt::exibirAreaQzt, o.obj<sMapa>(), &sMapa::exibirAreaQzt),
        LIGACAO("frmCadAreaQzt::removerAreaQzt -> sMapa::removerAreaQzt", o.obj<frmCadAreaQzt>(),
                &frmCadAreaQzt::removerAreaQzt, o.obj<sMapa>(), &sMapa::removerAreaQzt),
        LIGACAO("frmCadAreaQzt::editarAreaQzt -> sMapa::editarAreaQzt", o.obj<frmCadAreaQzt>(),
                &frmCadAreaQzt::editarAreaQzt, o.obj<sMapa>(), &sMapa::editarAreaQzt),
        LIGACAO("FrmCadAreaOnline::novoEvento -> frmMain::novoEvento", o.obj<FrmCadAreaOnline>(),
                &FrmCadAreaOnline::novoEvento, o.janela, &frmMain::novoEvento),
        LIGACAO(
            "FrmCadAreaOnline::updateDadosRotograma -> frmRotogramaFalado::updateDadosDeRotograma",
            o.obj<FrmCadAreaOnline>(), &FrmCadAreaOnline::updateDadosRotograma,
            o.obj<frmRotogramaFalado>(), &frmRotogramaFalado::updateDadosDeRotograma),
        LIGACAO("frmRotogramaFalado::atualizaAreasGrupos -> FrmCadAreaOnline::atualizaAreaGrupos",
                o.obj<frmRotogramaFalado>(), &frmRotogramaFalado::atualizaAreasGrupos,
                o.obj<FrmCadAreaOnline>(), &FrmCadAreaOnline::atualizaAreaGrupos),
        LIGACAO("QListWidget dockAlertas::itemClicked -> frmMain::eventoSelecionado",
                o.lista("dockAlertas"), &QListWidget::itemClicked, o.janela,
                &frmMain::eventoSelecionado),
        LIGACAO("QListWidget dockMensagens::itemClicked -> frmMain::eventoSelecionado",
                o.lista("dockMensagens"), &QListWidget::itemClicked, o.janela,
                &frmMain::eventoSelecionado),
        LIGACAO("QListWidget dockMacros::itemClicked -> frmMain::eventoSelecionado",
                o.lista("dockMacros"), &QListWidget::itemClicked, o.janela,
                &frmMain::eventoSelecionado),
        LIGACAO("frmCadLogin::showCadGruposVeiculos -> frmCadGrupoVeiculos::show",
                o.obj<frmCadLogin>(), &frmCadLogin::showCadGruposVeiculos,
                o.obj<frmCadGrupoVeiculos>(), &frmCadGrupoVeiculos::show),
        LIGACAO("frmCadGrupoVeiculos::showCadLogin -> frmCadLogin::show",
                o.obj<frmCadGrupoVeiculos>(), &frmCadGrupoVeiculos::showCadLogin,
                o.obj<frmCadLogin>(), &frmCadLogin::show),
        LIGACAO("tabelaMonitor::report -> frmMain::report", o.obj<tabelaMonitor>(),
                &tabelaMonitor::report, o.janela, &frmMain::report),
        LIGACAO("sMapa::report -> frmMain::report", o.obj<sMapa>(), &sMapa::report, o.janela,
                &frmMain::report),
        LIGACAO("frmLocalizarEndereco::report -> frmMain::report", o.obj<frmLocalizarEndereco>(),
                &frmLocalizarEndereco::report, o.janela, &frmMain::report),
        LIGACAO("frmVeiculo::report -> frmMain::report", o.obj<frmVeiculo>(), &frmVeiculo::report,
                o.janela, &frmMain::report),
        LIGACAO("frmLog::report -> frmMain::report", o.obj<frmLog>(), &frmLog::report, o.janela,
                &frmMain::report),
        LIGACAO("QTimer timerPopup::timeout -> frmMain::mostrarPopup", o.timerPopup(),
                &QTimer::timeout, o.janela, &frmMain::mostrarPopup),
        LIGACAO("QTimer timerKeepAlive::timeout -> frmMain::estouroKeep", o.timerKeepAlive(),
                &QTimer::timeout, o.janela, &frmMain::estouroKeep),
        LIGACAO("frmMain::signalExibirEscolhaReiniciarVeltoIdioma -> "
                "frmMain::slotExibirEscolhaReiniciarVeltoIdioma",
                o.janela, &frmMain::signalExibirEscolhaReiniciarVeltoIdioma, o.janela,
                &frmMain::slotExibirEscolhaReiniciarVeltoIdioma),
        LIGACAO("frmMain::signalWriteSettings -> frmMain::slotWriteSettings", o.janela,
                &frmMain::signalWriteSettings, o.janela, &frmMain::slotWriteSettings),
        LIGACAO("frmMain::signalEnviarUserConfigs -> frmMain::slotEnviarUserConfigs", o.janela,
                &frmMain::signalEnviarUserConfigs, o.janela, &frmMain::slotEnviarUserConfigs),
        LIGACAO("frmMain::abreLayoutEmbarcado -> frmMain::abreLayoutEmbarcadoOk", o.janela,
                &frmMain::abreLayoutEmbarcado, o.janela, &frmMain::abreLayoutEmbarcadoOk),
    };
    // The static vector is built on the first call and lives until the program ends, so the
    // reference stays valid and later calls return the same rows. The rows hold only pointers to
    // string literals and to functions, never a window, which lets one table serve several sets of
    // objects one after another. Success means that at least one matching connection was there: a
    // single disconnect also removes duplicates, so a pair connected twice still returns true once
    // and the row does not reveal the doubling.
    return linhas;
}

// Follows requests out to the main connection and answers back from the dispatcher. Some windows
// are wired directly at both ends, while other traffic passes through the session model, o.conf,
// which emits the request and receives the answer. The phrases show both routes: carregaFrases
// leaves from cliConf and getFraseOk returns to it, but apagaFrases and atualizaFrases go straight
// from frmCadFrase to tcpClient. When a request moves from a window to the model or back, its row
// must change sender, because disconnect looks only at the object named there.
const std::vector<Linha> &tabelaAcoes()
{
    // PEDIDO and RESPOSTA use one name for both signal and slot, so PEDIDO(frmCadFrase,
    // apagaFrases) yields the description "frmCadFrase::apagaFrases -> tcpClient::apagaFrases" and
    // the two matching pointers. They fit only when the spelling is identical, including case:
    // insereAtualizaGrupoFeriadoOK is the same on both sides and takes RESPOSTA, whereas
    // getFeriadosOk goes to getFeriadosOK and needs LIGACAO. So does getRotinasAgendadasTD, whose
    // slot is getRotinasAgendadas. The cliConf signal getTiposTempoDirecao is overloaded, so its
    // QObject * form is named explicitly; the angle brackets hold no comma there, so no outer
    // parentheses are required.
    static const std::vector<Linha> linhas = {
        PEDIDO(frmRotinasAgendadas, getGrupoMotoristas),
        PEDIDO(frmRotinasAgendadas, getGruposFeriados),
        PEDIDO(frmRotinasAgendadas, inserirAtualizaRotinaAgendada),
        LIGACAO("comandos::inserirAtualizarRotinaAgendadaOK -> "
                "frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK",
                o.obj<comandos>(), &comandos::inserirAtualizarRotinaAgendadaOK,
                o.obj<frmRotinasAgendadas>(), &frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK),
        LIGACAO("frmRotinasAgendadas::getRotinasAgendadasTD -> tcpClient::getRotinasAgendadas",
                o.obj<frmRotinasAgendadas>(), &frmRotinasAgendadas::getRotinasAgendadasTD,
                o.principal, &tcpClient::getRotinasAgendadas),
        LIGACAO("comandos::getRotinasAgendadasOK -> frmRotinasAgendadas::getRotinasAgendadasTDok",
                o.obj<comandos>(), &comandos::getRotinasAgendadasOK, o.obj<frmRotinasAgendadas>(),
                &frmRotinasAgendadas::getRotinasAgendadasTDok),
        PEDIDO(frmCadGrupoFeriado, getFeriados),
        PEDIDO(frmCadGrupoFeriado, getGruposFeriados),
        LIGACAO("comandos::getFeriadosOk -> frmCadGrupoFeriado::getFeriadosOK", o.obj<comandos>(),
                &comandos::getFeriadosOk, o.obj<frmCadGrupoFeriado>(),
                &frmCadGrupoFeriado::getFeriadosOK),
        PEDIDO(frmCadGrupoFeriado, insereAtualizaGrupoFeriado),
        RESPOSTA(frmCadGrupoFeriado, insereAtualizaGrupoFeriadoOK),
        PEDIDO(frmRelatoriosTDgerados, getRelatoriosTDgerados),
        PEDIDO(frmRelatoriosTDgerados, logDtDownload),
        RESPOSTA(frmRelatoriosTDgerados, getRelatoriosTDgeradosOK),
        PEDIDO(frmRelatoriosTDgerados, getGrupoMotoristas),
        LIGACAO("frmRegrasXMotGrupo::getRegrasTD -> tcpClient::getTDRegras",
                o.obj<frmRegrasXMotGrupo>(), &frmRegrasXMotGrupo::getRegrasTD, o.principal,
                &tcpClient::getTDRegras),
        RESPOSTA(frmRegrasXMotGrupo, getRegrasTDOk),
        PEDIDO(frmRegrasXMotGrupo, carregarGrupoVeiculosRegra1),
        LIGACAO(
            "comandos::carregarGrupoVeiculosRegra1Ok -> frmRegrasXMotGrupo::carregarGrupoRegra1Ok",
            o.obj<comandos>(), &comandos::carregarGrupoVeiculosRegra1Ok,
            o.obj<frmRegrasXMotGrupo>(), &frmRegrasXMotGrupo::carregarGrupoRegra1Ok),
        PEDIDO(frmRegrasXMotGrupo, carregarGrupoVeiculosRegra2),
        LIGACAO(
            "comandos::carregarGrupoVeiculosRegra2Ok -> frmRegrasXMotGrupo::carregarGrupoRegra2Ok",
            o.obj<comandos>(), &comandos::carregarGrupoVeiculosRegra2Ok,
            o.obj<frmRegrasXMotGrupo>(), &frmRegrasXMotGrupo::carregarGrupoRegra2Ok),
        PEDIDO(frmRegrasXMotGrupo, insertGrupoRegra),
        RESPOSTA(frmRegrasXMotGrupo, insertGrupoRegraOk),
        LIGACAO("cliConf::carregarJustificativas -> tcpClient::carregarJustificativas", o.conf,
                &cliConf::carregarJustificativas, o.principal, &tcpClient::carregarJustificativas),
        LIGACAO("cliConf::getTiposTempoDirecao -> tcpClient::getTiposTempoDirecao", o.conf,
                QOverload<QObject *>::of(&cliConf::getTiposTempoDirecao), o.principal,
                &tcpClient::getTiposTempoDirecao),
        PEDIDO(FrmCadJustificativaTempoDirecao, apagaJustificativas),
        PEDIDO(FrmCadJustificativaTempoDirecao, atualizaJustificativas),
        LIGACAO(
            "comandos::getJustificativaTempoDirecaoOk -> cliConf::getJustificativaTempoDirecaoOk",
            o.obj<comandos>(), &comandos::getJustificativaTempoDirecaoOk, o.conf,
            &cliConf::getJustificativaTempoDirecaoOk),
        LIGACAO("comandos::getTiposTempoDirecaoOk -> cliConf::getTiposTempoDirecaoOk",
                o.obj<comandos>(), &comandos::getTiposTempoDirecaoOk, o.conf,
                &cliConf::getTiposTempoDirecaoOk),
        LIGACAO("cliConf::buscaMacroAjusteTempoDirecao -> tcpClient::buscaMacroAjusteTempoDirecao",
                o.conf, &cliConf::buscaMacroAjusteTempoDirecao, o.principal,
                &tcpClient::buscaMacroAjusteTempoDirecao),
        LIGACAO("comandos::getMacrosAjusteOk -> cliConf::getMacrosAjusteOk", o.obj<comandos>(),
                &comandos::getMacrosAjusteOk, o.conf, &cliConf::getMacrosAjusteOk),
        LIGACAO("cliConf::insereMacroAjuste -> tcpClient::insereMacroAjuste", o.conf,
                &cliConf::insereMacroAjuste, o.principal, &tcpClient::insereMacroAjuste),
        LIGACAO("cliConf::atualizaMacroAjuste -> tcpClient::atualizaMacroAjuste", o.conf,
                &cliConf::atualizaMacroAjuste, o.principal, &tcpClient::atualizaMacroAjuste),
        LIGACAO("cliConf::excluirMacroAjuste -> tcpClient::excluirMacroAjuste", o.conf,
                &cliConf::excluirMacroAjuste, o.principal, &tcpClient::excluirMacroAjuste),
        LIGACAO("cliConf::getJustificativasAusencia -> tcpClient::getJustificativasAusencia",
                o.conf, &cliConf::getJustificativasAusencia, o.principal,
                &tcpClient::getJustificativasAusencia),
        LIGACAO("comandos::getJustificativasAusenciaOk -> cliConf::getJustificativasAusenciaOk",
                o.obj<comandos>(), &comandos::getJustificativasAusenciaOk, o.conf,
                &cliConf::getJustificativasAusenciaOk),
        LIGACAO("cliConf::salvarEditarExcluirAusencia -> tcpClient::salvarEditarExcluirAusencia",
                o.conf, &cliConf::salvarEditarExcluirAusencia, o.principal,
                &tcpClient::salvarEditarExcluirAusencia),
        LIGACAO("cliConf::getAusencias -> tcpClient::getAusencias", o.conf, &cliConf::getAusencias,
                o.principal, &tcpClient::getAusencias),
        LIGACAO("comandos::getAusenciaOk -> cliConf::getAusenciaOk", o.obj<comandos>(),
                &comandos::getAusenciaOk, o.conf, &cliConf::getAusenciaOk),
        PEDIDO(frmCadRotaEmbarcada, embarcarRota),
        PEDIDO(frmCadRotaEmbarcada, desembarcarRota),
        LIGACAO("cliConf::carregaFrases -> tcpClient::carregaFrases", o.conf,
                &cliConf::carregaFrases, o.principal, &tcpClient::carregaFrases),
        PEDIDO(frmCadFrase, apagaFrases),
        PEDIDO(frmCadFrase, atualizaFrases),
        LIGACAO("comandos::getFraseOk -> cliConf::getFraseOk", o.obj<comandos>(),
                &comandos::getFraseOk, o.conf, &cliConf::getFraseOk),
        LIGACAO(
            "frmCadGrupoTDParametros::getRegrasTempoDirecao -> tcpClient::getTempoDirecaoRegras",
            o.obj<frmCadGrupoTDParametros>(), &frmCadGrupoTDParametros::getRegrasTempoDirecao,
            o.principal, &tcpClient::getTempoDirecaoRegras),
        RESPOSTA(frmCadGrupoTDParametros, getRegrasTempoDirecaoOk),
        LIGACAO("frmCadGrupoTDParametros::inserirRegraTempoDirecao -> "
                "tcpClient::insereRegraTempoDirecao",
                o.obj<frmCadGrupoTDParametros>(),
                &frmCadGrupoTDParametros::inserirRegraTempoDirecao, o.principal,
                &tcpClient::insereRegraTempoDirecao),
        LIGACAO("frmCadGrupoTDParametros::updateRegraTempoDirecao -> "
                "tcpClient::alteraRegraTempoDirecao",
                o.obj<frmCadGrupoTDParametros>(), &frmCadGrupoTDParametros::updateRegraTempoDirecao,
                o.principal, &tcpClient::alteraRegraTempoDirecao),
        LIGACAO(
            "frmCadGrupoTDParametros::delRegraTempoDirecao -> tcpClient::insereRegraTempoDirecao",
            o.obj<frmCadGrupoTDParametros>(), &frmCadGrupoTDParametros::delRegraTempoDirecao,
            o.principal, &tcpClient::insereRegraTempoDirecao),
        PEDIDO(frmCadGrupoTDParametros, alteraRegraTempoDirecaoAtiva),
        LIGACAO("comandos::inserirAtualizarRegraTempoDirecaoOK -> "
                "frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK",
                o.obj<comandos>(), &comandos::inserirAtualizarRegraTempoDirecaoOK,
                o.obj<frmCadGrupoTDParametros>(),
                &frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK),
        LIGACAO("comandos::atualizarRegraTempoDirecaoOK -> "
                "frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK",
                o.obj<comandos>(), &comandos::atualizarRegraTempoDirecaoOK,
                o.obj<frmCadGrupoTDParametros>(),
                &frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK),
        LIGACAO("comandos::alterarRegraTempoDirecaoAtivaOK -> "
                "frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK",
                o.obj<comandos>(), &comandos::alterarRegraTempoDirecaoAtivaOK,
                o.obj<frmCadGrupoTDParametros>(),
                &frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK),
        RESPOSTA(frmConfig, tratarLookAndFeel),
        LIGACAO("comandos::notificarLookAndFeel -> frmMain::notificarLookAndFeel",
                o.obj<comandos>(), &comandos::notificarLookAndFeel, o.janela,
                &frmMain::notificarLookAndFeel),
    };
    // As in tabelaVinculos, callers share one vector that is built once, and calling a row alters
    // the live connections but not the table. Renaming a signal or slot used in a row stops the
    // build, since the rows hold real member pointers; removing a connect call is noticed only
    // when the row runs and returns false. A new row can go anywhere in the list, as no row
    // depends on an earlier one. The order in which several receivers of one signal are called is
    // not covered by these rows and belongs to tabelaOrdem.
    return linhas;
}
