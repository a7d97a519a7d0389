/*
 * Builds a table that ties a signal's name to a function emitting it and to the names of two or
 * more receivers. Building it emits nothing: a signal goes out when a caller runs a row's function
 * with the objects of one main window. The function then finds the sender, either the window's
 * command or monitor object or the session configuration, and emits with mostly default values. Qt
 * runs the direct receivers of a signal in the order they were connected, so a name's place in its
 * list is information too, and the lists should not be sorted.
 */
#include "principal/tabelasligacoes.h"

#include "acoes/frmcadacaoembarcadadetalhekrv410.h"
#include "acoes/frmcadacaoembarcadakrv410.h"
#include "acoes/frmcadlayoutacaoembarcadakrv410.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmlog.h"
#include "alertas/frmcadeventokorvancaminhoneiro.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadareaonline.h"
#include "areas/frmcadareaqzt.h"
#include "areas/frmcadgrupoareasqzt.h"
#include "areas/frmcadsequenciapontos.h"
#include "areas/frmconfiggrupoareasqzt.h"
#include "areas/frmlayoutareasqzt.h"
#include "jornada/frmcadtipomacrokb70.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "pontos/frmcadgrupo.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmcadrotaembarcada.h"
#include "pontos/frmconfiggrupoponto.h"
#include "pontos/frmlayoutponto.h"
#include "pontos/frmlocalizarendereco.h"
#include "protocolo/comandos.h"
#include "relatorios/frmrelatorioimagens.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "rotograma/frmrotogramafalado.h"
#include "teclado/frmcadlayoutmacrokb70.h"
#include "teclado/frmcadmacrokb70.h"
#include "teclado/frmcadsequenciamacrokb70.h"
#include "teclado/frmcadtecladopwx7.h"
#include "veiculo/frmveiculo.h"

// A row reads from left to right. The one for comandos::getAreasOk looks up the window's comandos
// object, emits getAreasOk with a default value, and names FrmCadAreaOnline, frmRotogramaFalado
// and frmCadArea as receivers. Signal and receiver names are plain text that the compiler does not
// check against the classes, so renaming a slot means editing its rows by hand. A receiver may be
// named differently from its signal, and one name may stand under several:
// frmMain::atualizarOcorrencia appears under sigInsOcorrencia, atualizarOcorrencia and
// removerOcorrencia. A name alone therefore does not tell which signal arrived.
const std::vector<Ordem> &tabelaOrdem()
{
    // Built once, on the first call, and shared by later ones. The functions capture nothing and
    // receive the window's objects as an argument, so the table keeps no pointer into a window and
    // can serve several windows in turn. An argument written {} is the default of its parameter's
    // type: zero for a number, an empty text or list, null for a pointer. The first row differs by
    // passing 463 explicitly. The functions do not test the sender for null, so the window must
    // already hold it.
    static const std::vector<Ordem> linhas = {
        {"comandos::comandoRecusado",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->comandoRecusado(463, 0, QString()); },
         {"frmCadRotaEmbarcada::embarqueOK", "frmMain::comandoRecusado"}},
        {"comandos::getPontosAreaOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getPontosAreaOk({}, {}, {}, {}); },
         {"FrmCadAreaOnline::getPontosAreaOk", "sMapa::getPontosAreaOk"}},
        {"comandos::getAreasQztOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getAreasQztOk({}); },
         {"FrmCadAreaOnline::getAreasQztOk", "frmRotogramaFalado::getAreasQztOk",
          "frmCadAcaoEmbarcadaKRV410::getAreasQztOk", "frmCadAreaQzt::getAreasQztOk"}},
        {"comandos::getAreasOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getAreasOk({}); },
         {"FrmCadAreaOnline::getAreasOk", "frmRotogramaFalado::getAreasOk",
          "frmCadArea::getAreasOk"}},
        {"comandos::getAreaCircularOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getAreaCircularOk({}); },
         {"FrmCadAreaOnline::getAreaCircularOk", "frmRotogramaFalado::getAreaCircularOk"}},
        {"comandos::getPontosReferenciaOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getPontosReferenciaOk({}); },
         {"frmRotogramaFalado::getPontosReferenciaOk",
          "frmCadPontoReferencia::getPontosReferenciaOk"}},
        {"comandos::comandoAceito",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->comandoAceito({}, {}); },
         {"frmRotogramaFalado::comandoAceito", "frmMain::comandoAceito",
          "frmCadTipoMacroKb70::comandoAceito", "frmCadMotorista::comandoAceito"}},
        {"cliConf::sigInsVeiculo_posicao",
         [](const ObjetosJanela &o) { emit o.conf->sigInsVeiculo_posicao({}); },
         {"tabelaMonitor::insVeiculo_posicao", "frmVeiculo::insVeiculo_posicao",
          "sMapa::insVeiculo_posicao"}},
        {"cliConf::removerVeiculo",
         [](const ObjetosJanela &o) { emit o.conf->removerVeiculo({}); },
         {"tabelaMonitor::removerVeiculo", "sMapa::removerVeiculo"}},
        {"cliConf::insVeiculo_posicao_carga_inicial",
         [](const ObjetosJanela &o) {
             // A named list, unlike a bare {}, can also bind to a non-const reference parameter.
             // It lives until the emission returns, by which time directly connected receivers
             // have run, so it is valid for all of those. It starts empty, so they are called with
             // an initial load of no vehicles.
             QList<dadosVeiculo_posicao> v0{};
             emit o.conf->insVeiculo_posicao_carga_inicial(v0);
         },
         {"tabelaMonitor::insVeiculo_posicao_carga_inicial",
          "frmVeiculo::insVeiculo_posicao_carga_inicial",
          "sMapa::insVeiculo_posicao_carga_inicial"}},
        {"tabelaMonitor::relatorioPosicoes",
         [](const ObjetosJanela &o) {
             // The one row whose sender is the monitor table; the others emit from comandos or
             // from the configuration. The lookup prefers an object of exactly this class, falls
             // back to the first derived one, and gives null if there is neither.
             emit o.obj<tabelaMonitor>()->relatorioPosicoes({}, {}, {}, {}, {});
         },
         {"tcpClient::relatorioPosicoes", "frmRelatorioPosicoes::iniciaRelatorioPosicoes"}},
        {"comandos::getGrupoOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getGrupoOk({}, {}, {}, {}); },
         {"tabelaMonitor::getGrupoOk", "frmCadGrupo::getGrupoOk", "frmLayoutPonto::getGrupoOk"}},
        {"comandos::getRotasOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getRotasOk({}); },
         {"tabelaMonitor::getRotasOk", "frmCadRota::getRotasOk"}},
        {"comandos::getPontoReferenciaOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getPontoReferenciaOk({}, {}); },
         {"tabelaMonitor::getPontoReferenciaOk", "frmRelatorioImagens::getPontoReferenciaOk"}},
        {"comandos::getSequenciaMacroKb70Ok",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getSequenciaMacroKb70Ok({}); },
         {"tabelaMonitor::getSequenciaMacroKb70Ok",
          "frmCadSequenciaMacroKb70::getSequenciaMacroKb70Ok"}},
        {"comandos::reportOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->reportOk({}, {}); },
         {"tabelaMonitor::reportOk", "sMapa::reportOk", "frmLocalizarEndereco::reportOk",
          "frmVeiculo::reportOk", "frmLog::reportOk"}},
        {"comandos::getLayoutPWX7Ok",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getLayoutPWX7Ok({}, {}, {}, {}); },
         {"frmCadTecladoPWX7::getLayoutPWX7Ok", "frmCadEventoKorvanCaminhoneiro::getLayoutPWX7Ok",
          "frmMain::getLayoutPWX7Ok"}},
        {"comandos::getPontosGrupoOk",
         [](const ObjetosJanela &o) {
             // Five default arguments, against four for getGrupoOk above. The receivers are also
             // fewer: frmCadGrupo and frmLayoutPonto appear in both rows, tabelaMonitor only in
             // the other.
             emit o.obj<comandos>()->getPontosGrupoOk({}, {}, {}, {}, {});
         },
         {"frmCadGrupo::getPontosGrupoOk", "frmLayoutPonto::getPontosGrupoOk"}},
        {"cliConf::sigInsOcorrencia",
         [](const ObjetosJanela &o) { emit o.conf->sigInsOcorrencia({}); },
         {"tabelaMonitor::insOcorrencia", "frmMain::atualizarOcorrencia",
          "frmVeiculo::insOcorrencia"}},
        {"cliConf::sigInsOcorrenciasCargaInicial",
         [](const ObjetosJanela &o) { emit o.conf->sigInsOcorrenciasCargaInicial({}); },
         {"tabelaMonitor::insOcorrenciasCargaInicial", "frmMain::atualizarOcorrenciasCargaInicial",
          "frmVeiculo::insOcorrenciasCargaInicial"}},
        {"cliConf::atualizarOcorrencia",
         [](const ObjetosJanela &o) {
             // The braces matter: without them, plain numeric members that no constructor or
             // initialiser sets would hold indeterminate values, and receivers could behave
             // differently from run to run.
             dadosOcorrencia v0{};
             emit o.conf->atualizarOcorrencia(v0);
         },
         {"tabelaMonitor::atualizarOcorrencia", "frmMain::atualizarOcorrencia",
          "frmVeiculo::atualizarOcorrencia"}},
        {"cliConf::removerOcorrencia",
         [](const ObjetosJanela &o) {
             // Removal has its own signal, yet its row names the same three atualizarOcorrencia
             // receivers, in the same sequence, as the update row above. The rows stay separate
             // because each signal has connections of its own, and one can change without the
             // other.
             dadosOcorrencia v0{};
             emit o.conf->removerOcorrencia(v0);
         },
         {"tabelaMonitor::atualizarOcorrencia", "frmMain::atualizarOcorrencia",
          "frmVeiculo::atualizarOcorrencia"}},
        {"comandos::getLoginsOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getLoginsOk({}); },
         {"frmCadLogin::getLoginsOk", "frmLog::getLoginsOk", "cliConf::emit_getLoginsOk"}},
        {"comandos::carregarGrupoVeiculosOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->carregarGrupoVeiculosOk({}, {}); },
         {"frmCadGrupoVeiculos::carregarGrupoVeiculosOk", "cliConf::emit_carregarGrupoVeiculosOk"}},
        {"comandos::getMapaImagemOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getMapaImagemOk({}, {}, {}, {}); },
         {"sMapa::getMapaImagemOk", "frmVeiculo::getMapaImagemOk"}},
        {"comandos::getDispositivosInibidosOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getDispositivosInibidosOk({}, {}); },
         {"cliConf::getDispositivosInibidosOk", "frmVeiculo::getDispositivosInibidosOk"}},
        {"comandos::getMacroKb70Ok",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getMacroKb70Ok({}); },
         {"frmCadMacroKb70::getMacroKb70Ok", "frmCadTipoMacroKb70::getMacroKb70Ok",
          "frmCadAcaoEmbarcadaKRV410::getMacroKb70Ok"}},
        {"comandos::getMotoristasEmbarcadosOk",
         [](const ObjetosJanela &o) {
             // Eight default arguments, one for each parameter. The braces adapt to a parameter
             // whose type changes, as long as the new type has a default, but a parameter added
             // without a default value stops this line from compiling.
             emit o.obj<comandos>()->getMotoristasEmbarcadosOk({}, {}, {}, {}, {}, {}, {}, {});
         },
         {"frmCadLayoutMacroKb70::getMotoristasEmbarcadosOk",
          "frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk",
          "frmCadLayoutAcaoEmbarcadaKRV410::getMotoristasEmbarcadosOk",
          "tabelaMonitor::getMotoristasEmbarcadosOk"}},
        {"comandos::getLayoutKb70Ok",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getLayoutKb70Ok({}); },
         {"frmCadLayoutMacroKb70::getLayoutKb70Ok", "frmCadAcaoEmbarcadaKRV410::getLayoutKb70Ok"}},
        {"comandos::getDetalheLayoutKb70Ok",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getDetalheLayoutKb70Ok({}); },
         {"frmCadLayoutMacroKb70::getDetalheLayoutKb70Ok",
          "frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70Ok"}},
        {"comandos::getUltimaImagemOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getUltimaImagemOk({}, {}, {}); },
         {"frmMain::getUltimaImagemOk", "frmRelatorioImagens::getUltimaImagemOk"}},
        {"comandos::getMotoristasOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getMotoristasOk({}, {}); },
         {"frmEmbarqueMultiplosMotoristas::getMotoristasOk", "cliConf::getMotoristasOk",
          "frmCadAcaoEmbarcadaKRV410::getMotoristasOk"}},
        {"comandos::getAcaoEmbarcadaKRV410Ok",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getAcaoEmbarcadaKRV410Ok({}); },
         {"frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok",
          "frmCadLayoutAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok",
          "frmLog::getAcaoEmbarcadaKRV410Ok"}},
        {"comandos::getLayoutsGrupoPontoOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getLayoutsGrupoPontoOk({}, {}, {}); },
         {"frmCadAcaoEmbarcadaKRV410::getLayoutsGrupoPontoOk",
          "frmLayoutPonto::getLayoutsGrupoPontoOk",
          "frmCadSequenciaPontos::getLayoutsGrupoPontoOk"}},
        {"comandos::getConfigGrupoPontoOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getConfigGrupoPontoOk({}, {}); },
         {"frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPontoOk",
          "frmConfigGrupoPonto::getConfigGrupoPontoOk", "frmLayoutPonto::getConfigGrupoPontoOk"}},
        {"comandos::getGrupoAreasQztOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getGrupoAreasQztOk({}, {}, {}); },
         {"frmCadGrupoAreasQZT::getGrupoAreasQztOk", "frmLayoutAreasQzt::getGrupoAreasQztOk"}},
        {"comandos::getAreasQztGrupoOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getAreasQztGrupoOk({}, {}, {}, {}); },
         {"frmCadGrupoAreasQZT::getAreasQztGrupoOk", "frmLayoutAreasQzt::getAreasQztGrupoOk"}},
        {"comandos::getConfigGrupoAreasQztOk",
         [](const ObjetosJanela &o) { emit o.obj<comandos>()->getConfigGrupoAreasQztOk({}, {}); },
         {"frmConfigGrupoAreasQzt::getConfigGrupoAreasQztOk",
          "frmLayoutAreasQzt::getConfigGrupoAreasQztOk"}},
    };
    // The reference stays valid until the program's static objects are destroyed, so a caller can
    // keep it without copying the rows.
    return linhas;
}
