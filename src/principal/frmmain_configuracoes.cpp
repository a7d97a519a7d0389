/*
 * Keeps the operator's settings between runs in a QSettings store, one group for each window or
 * subject. readSettings copies the store into the widgets, the session model m_conf and the
 * settings dialog, and writeSettings gathers the same keys back from them, so a key, its group and
 * its meaning must match on both sides. The window's actions, the grid's columns and the map must
 * exist before a read, since values are applied to them directly. The rest applies the stored
 * proxy to the application, answers the browser engine's proxy login and offers a new login when
 * the proxy changes.
 */
#include "principal/frmmain.h"

#include "principal/cadastros.h"

#include "admin/frmconfig.h"
#include "alertas/frmcancelarcomando.h"
#include "areas/frmcadarea.h"
#include "comum/nomesacoes.h"
#include "comum/sdebug.h"
#include "jornada/frmassociarmotoristasgrupos.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "principal/frmlogin.h"
#include "protocolo/comandos.h"
#include "protocolo/credenciaisproxy.h"
#include "protocolo/senhaproxy.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "sessao/userconfigs.h"
#include "veiculo/frmveiculo.h"
#include "widgets/filteredtablewidget.h"
#include "widgets/scheckcoluna.h"

#include <QAction>
#include <QAuthenticator>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QSettings>
#include <QTime>
#include <QTimeZone>
#include <QTimer>

namespace {

// Together these two names select the store. Every QSettings in this family is opened with them,
// so changing either makes all stored settings appear to be missing.
const QString ORGANIZACAO = QStringLiteral("Vondreli");
const QString APLICACAO = QStringLiteral("rutaplena");

// Built-in addresses used until the operator stores others.
const QString SERVIDOR_PADRAO = QStringLiteral("central.rutaplena.com.br");
const QString MAPSERVER_PADRAO = QStringLiteral("200.155.12.40");
const QString GEOPORTAL_PADRAO = QStringLiteral("geoportal.rutaplena.com.br");

using cadastros::TAMANHO_PEQUENO;
const QSize TAMANHO_GRANDE(640, 480);
// No size of its own until the operator gives one: the window takes its tables' when they
// fill. A fixed 640x480 left the holiday tables mostly blank, and a positions report 480
// pixels high however many rows it had.
using cadastros::TAMANHO_CONTEUDO;

// A window that keeps its size in a group of its own.
struct JanelaGuardada
{
    // The settings group, and so part of the stored key: renaming it loses the size the operator
    // chose.
    const char *grupo;
    // May be null when the window doesn't exist; lerTamanho and gravarTamanho both allow for that.
    QWidget *janela;
    // Used when the store has no size. An invalid size means the window isn't resized at all.
    QSize tamanhoPadrao;
};

// Keeps the low 16 bits, as a port needs. Text that isn't a number converts to 0, and 70000
// becomes 70000 - 65536 = 4464.
uint16_t baixos16(const QVariant &valor)
{
    return static_cast<uint16_t>(valor.toUInt() & 0xFFFFu);
}

// Counts and minutes are never negative: a negative stored value (a hand-edited or damaged
// store) would reach the session model as a huge unsigned number, so it falls back to the
// key's default.
uint32_t naoNegativo(const QVariant &valor, int padrao)
{
    // A stored -5 with a default of 30 gives 30, while 0 is accepted as it is. Text that isn't a
    // number converts to 0 and therefore also passes as 0.
    const int numero = valor.toInt();
    return static_cast<uint32_t>(numero < 0 ? padrao : numero);
}

// The look and feel is one of three; any other stored number gives the default.
uint16_t aparenciaValida(const QVariant &valor)
{
    constexpr uint16_t PADRAO = 2;
    const uint16_t numero = baixos16(valor);
    // The range is tested after the cut to 16 bits: 3 stays 3, while 0 and 7 both give 2.
    return numero >= 1 && numero <= 3 ? numero : PADRAO;
}

// A port given with --porta at start-up outlives the stored one, as the option promises.
bool portaNaLinhaDeComando()
{
    // Starts at 1 to pass over the program name, and stops one short of the end because the option
    // needs a value after it. With "-p 9000" there are three arguments and index 1 matches; with
    // "-p" alone there are two and the loop never runs.
    const QStringList argumentos = QCoreApplication::arguments();
    for (int i = 1; i + 1 < argumentos.size(); ++i) {
        if (argumentos.at(i) == QLatin1String("--porta") || argumentos.at(i) == QLatin1String("-p"))
            return true;
    }
    return false;
}

// An empty stored id, like a missing one, means the system's zone. The store lists the zones
// an operator may choose, which may leave out the machine's own (a link such as Etc/UTC): the
// session then takes the machine's zone as Qt names it, so that its first login names the
// zone its times are shown in.
QTimeZone fusoDoId(const QByteArray &id, const QTimeZone &sistema)
{
    // The second test also covers an invalid zone passed in as the system's, so the result doesn't
    // depend on the caller having checked it.
    const QTimeZone zona = id.isEmpty() ? sistema : QTimeZone(id);
    return zona.isValid() ? zona : QTimeZone::systemTimeZone();
}

// Opens and closes its own group, so the store must be at its root when this is called; otherwise
// the group would nest inside the open one and the keys would not be found.
void lerTamanho(QSettings &loja, const JanelaGuardada &j)
{
    loja.beginGroup(QLatin1String(j.grupo));
    const QSize tamanho = loja.value(QStringLiteral("size"), j.tamanhoPadrao).toSize();
    if (j.janela && tamanho.isValid())
        j.janela->resize(tamanho);
    loja.endGroup();
}

// The registers of the map in the dock, which the map makes for itself.
template <class Registro>
QWidget *registroDoMapa(const sMapa *mapa)
{
    // Looks only at the map's direct children, so a register of the same class nested deeper isn't
    // taken by mistake. Gives null when there is no map or it has no such register.
    return mapa ? mapa->findChild<Registro *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The windows given, then the registers that keep their size.
std::vector<JanelaGuardada> comCadastros(std::initializer_list<JanelaGuardada> outras,
                                         const std::vector<QWidget *> &janelas)
{
    std::vector<JanelaGuardada> guardadas(outras);
    const std::vector<cadastros::Cadastro> &tabela = cadastros::tabela();
    // Row i of the table belongs to window i of the list, so the two must be kept in the same
    // order. The loop ends with the shorter of them, and rows without a size group are not
    // remembered.
    for (size_t i = 0; i < tabela.size() && i < janelas.size(); ++i) {
        if (tabela.at(i).grupoTamanho)
            guardadas.push_back({tabela.at(i).grupoTamanho, janelas.at(i), tabela.at(i).tamanho});
    }
    return guardadas;
}

void gravarTamanho(QSettings &loja, const JanelaGuardada &j)
{
    // Without a window nothing is written, so the size stored by an earlier run survives.
    if (!j.janela)
        return;
    loja.beginGroup(QLatin1String(j.grupo));
    loja.setValue(QStringLiteral("size"), j.janela->size());
    loja.setValue(QStringLiteral("pos"), j.janela->pos());
    loja.endGroup();
}

} // namespace

// The windows the main window owns that keep their size between runs, the registers' from
// their table.
#define VELTO_JANELAS_GUARDADAS                                                                    \
    {                                                                                              \
        {"janCadRota", registroDoMapa<frmCadRota>(m_mapa), TAMANHO_PEQUENO},                       \
            {"janCadArea", registroDoMapa<frmCadArea>(m_mapa), TAMANHO_PEQUENO},                   \
            {"janCadPontoReferencia", registroDoMapa<frmCadPontoReferencia>(m_mapa),               \
             TAMANHO_PEQUENO},                                                                     \
            {"janRelatorioPosicoes", m_frmRelatorioPosicoes, TAMANHO_CONTEUDO},                    \
            {"janAssociarMotGrupos", m_frmAssociarMotoristasGrupos, TAMANHO_PEQUENO},              \
            {"janCancelarComando", m_frmCancelarComando, TAMANHO_PEQUENO},                         \
            {"janVeiculo", m_frmVeiculo, TAMANHO_PEQUENO},                                         \
            {"janConfigurarIconeVeiculo", m_frmConfigurarIconeVeiculo, TAMANHO_CONTEUDO},          \
    }

namespace {

// Fills the login dialog's fields, found by object name, and gives the same texts to the session
// model, so both start out equal. Renaming either field in the dialog would leave it unfilled
// without any error.
void lerLogin(QSettings &loja, frmLogin *login, cliConf *conf)
{
    loja.beginGroup(QStringLiteral("janLogin"));
    const QSize tamanho = loja.value(QStringLiteral("size"), TAMANHO_PEQUENO).toSize();
    const QString textoLogin = loja.value(QStringLiteral("login"), frmMain::tr("login")).toString();
    const QString textoUsuario
        = loja.value(QStringLiteral("usuario"), frmMain::tr("usuario")).toString();
    loja.endGroup();
    if (login) {
        login->resize(tamanho);
        if (auto *campo = login->findChild<QLineEdit *>(QStringLiteral("txtLogin")))
            campo->setText(textoLogin);
        if (auto *campo = login->findChild<QLineEdit *>(QStringLiteral("txtUsuario")))
            campo->setText(textoUsuario);
    }
    conf->setLogin(textoLogin);
    conf->setUsuario(textoUsuario);
}

void gravarLogin(QSettings &loja, frmLogin *login, const cliConf *conf)
{
    loja.beginGroup(QStringLiteral("janLogin"));
    if (login) {
        loja.setValue(QStringLiteral("size"), login->size());
        loja.setValue(QStringLiteral("pos"), login->pos());
    }
    // What is typed in the dialog is preferred; the session model's values serve only when the
    // dialog or the field isn't there.
    const auto *campoLogin
        = login ? login->findChild<QLineEdit *>(QStringLiteral("txtLogin")) : nullptr;
    const auto *campoUsuario
        = login ? login->findChild<QLineEdit *>(QStringLiteral("txtUsuario")) : nullptr;
    loja.setValue(QStringLiteral("login"),
                  campoLogin ? campoLogin->text() : conf->getLoginSessao());
    loja.setValue(QStringLiteral("usuario"),
                  campoUsuario ? campoUsuario->text() : conf->getUsuario());
    loja.endGroup();
}

// The settings dialog keeps copies of its own only of what it can hold; the rest goes to the
// session model alone.
void lerConfiguracoes(QSettings &loja, cliConf *conf, frmConfig *config, tabelaMonitor *tabela)
{
    loja.beginGroup(QStringLiteral("janConfig"));
    if (config)
        config->resize(loja.value(QStringLiteral("size")).toSize());
    conf->setServidor(loja.value(QStringLiteral("servidor"), SERVIDOR_PADRAO).toString());
    // With the option given, the stored port isn't read and the session model keeps the port it
    // already has.
    if (!portaNaLinhaDeComando())
        conf->setPorta(loja.value(QStringLiteral("porta"), QStringLiteral("8515")).toString());
    conf->setPortaPadraoGoogle(
        baixos16(loja.value(QStringLiteral("vlrPortaPadraoGoogle"), QStringLiteral("0"))));
    conf->setEstilo(
        loja.value(QStringLiteral("estiloString"), QStringLiteral("WindowsXP")).toString());
    conf->setCorOcorrencia(
        loja.value(QStringLiteral("corOcorrencia"), QStringLiteral("16777152")).toUInt());
    conf->setCorSemSinal(
        loja.value(QStringLiteral("corSemSinal"), QStringLiteral("11184895")).toUInt());
    // The default appears twice because it serves two cases: the first when the key is missing,
    // the second when the stored number is negative.
    conf->setTempoAnaliseSemSinal(
        naoNegativo(loja.value(QStringLiteral("tempoAnaliseSemSinal"), QStringLiteral("30")), 30));
    conf->setSomAlerta(loja.value(QStringLiteral("somAlerta"), QString()).toString());
    conf->setSomAlertaHabilitado(loja.value(QStringLiteral("somAlertaHabilitado"), false).toBool());
    conf->setSomPanico(loja.value(QStringLiteral("somPanico"), QString()).toString());
    conf->setSomPanicoHabilitado(loja.value(QStringLiteral("somPanicoHabilitado"), false).toBool());
    conf->setSomTextoLivre(loja.value(QStringLiteral("somTextoLivre"), QString()).toString());
    conf->setSomTextoLivreHabilitado(
        loja.value(QStringLiteral("somTextoLivreHabilitado"), false).toBool());
    conf->setSomMacro(loja.value(QStringLiteral("somMacro"), QString()).toString());
    conf->setSomMacroHabilitado(loja.value(QStringLiteral("somMacroHabilitado"), false).toBool());

    // Read into locals because both the dialog and the grid need them. The session model doesn't
    // hold them, which is why gravarConfiguracoes can write them only when the dialog exists.
    const bool ajustarColunas = loja.value(QStringLiteral("ajustarColunas"), false).toBool();
    const bool ajustarLinhas = loja.value(QStringLiteral("ajustarLinhas"), false).toBool();
    if (config) {
        config->setAjustarColunas(ajustarColunas);
        config->setAjustarLinhas(ajustarLinhas);
        config->setTempoUpdateGoogle(
            loja.value(QStringLiteral("tempoUpdateGoogle"), QTime()).toTime());
    }
    // The keep-alive is on whatever the store holds: gravarConfiguracoes writes the key as true
    // and it isn't read back. loginFinalizado tests this flag before it starts the timer.
    conf->setKeepAlive(true);
    conf->setEnviarLogConexao(loja.value(QStringLiteral("enviarLogConexao"), false).toBool());
    if (tabela) {
        tabela->ajustarTamColunas(ajustarColunas);
        tabela->ajustarTamLinhas(ajustarLinhas);
    }
    conf->setMapaMapServerEnd(
        loja.value(QStringLiteral("mapaMapServerEnd"), MAPSERVER_PADRAO).toString());
    conf->setMapaGeoportalEnd(
        loja.value(QStringLiteral("mapaGeoportalEnd"), GEOPORTAL_PADRAO).toString());
    conf->setTipoServidorMapa(
        loja.value(QStringLiteral("tipoServidorMapa"), QStringLiteral("0")).toInt());
    conf->setTipoPortaGoogle(
        loja.value(QStringLiteral("tipoPortaGoogle"), QStringLiteral("0")).toInt());
    conf->setNumOcorrencias(
        naoNegativo(loja.value(QStringLiteral("numOcorrencias"), QStringLiteral("10")), 10));
    conf->setHorasOcorrencias(
        naoNegativo(loja.value(QStringLiteral("horasOcorrencias"), QStringLiteral("6")), 6));
    conf->setOrdemFiltro(naoNegativo(loja.value(QStringLiteral("ordemBuscaOcorrencia"), 0), 0));
    conf->setLookAndFeel(aparenciaValida(loja.value(QStringLiteral("lookAndFeel"), 2)));
    conf->setNotificaLf(loja.value(QStringLiteral("notificaLf"), true).toBool());
    loja.endGroup();
    // Done after the session model is filled, and from its getters rather than from the store, so
    // that the dialog shows the values the session really uses.
    if (config) {
        // The dialog takes the platform's fallback when the stored style is not offered.
        config->setEstilo(conf->getEstilo());
        config->setKeepAlive(true);
        config->setEnviarLogConexao(conf->getEnviarLogConexao());
        config->setLookAndFeel(conf->getLookAndFeel());
        config->configurarLookAndFeel(conf->getLookAndFeel());
    }
}

// The counterpart of lerConfiguracoes. Most values come from the session model; the dialog
// supplies its own geometry, the two size adjustments and the update time, and without it those
// keys keep what they held.
void gravarConfiguracoes(QSettings &loja, const cliConf *conf, const frmConfig *config)
{
    loja.beginGroup(QStringLiteral("janConfig"));
    if (config) {
        loja.setValue(QStringLiteral("size"), config->size());
        loja.setValue(QStringLiteral("pos"), config->pos());
    }
    loja.setValue(QStringLiteral("servidor"), conf->getServidor());
    loja.setValue(QStringLiteral("porta"), int(conf->getPorta()));
    loja.setValue(QStringLiteral("estiloString"), conf->getEstilo());
    loja.setValue(QStringLiteral("corOcorrencia"), conf->getCorOcorrencia());
    loja.setValue(QStringLiteral("corSemSinal"), conf->getCorSemSinal());
    loja.setValue(QStringLiteral("tempoAnaliseSemSinal"), int(conf->getTempoAnaliseSemSinal()));
    loja.setValue(QStringLiteral("somAlerta"), conf->getSomAlerta());
    loja.setValue(QStringLiteral("somAlertaHabilitado"), conf->getSomAlertaHabilitado());
    loja.setValue(QStringLiteral("somPanico"), conf->getSomPanico());
    loja.setValue(QStringLiteral("somPanicoHabilitado"), conf->getSomPanicoHabilitado());
    loja.setValue(QStringLiteral("somTextoLivre"), conf->getSomTextoLivre());
    loja.setValue(QStringLiteral("somTextoLivreHabilitado"), conf->getSomTextoLivreHabilitado());
    loja.setValue(QStringLiteral("somMacro"), conf->getSomMacro());
    loja.setValue(QStringLiteral("somMacroHabilitado"), conf->getSomMacroHabilitado());
    if (config) {
        loja.setValue(QStringLiteral("ajustarColunas"), config->getAjustarColunas());
        loja.setValue(QStringLiteral("ajustarLinhas"), config->getAjustarLinhas());
    }
    loja.setValue(QStringLiteral("keepAlive"), true);
    loja.setValue(QStringLiteral("enviarLogConexao"), conf->getEnviarLogConexao());
    loja.setValue(QStringLiteral("tipoServidorMapa"), int(conf->getTipoServidorMapa()));
    // Read back through setTipoPortaGoogle although the getter has another name, so the key is
    // what ties the two sides together. The port below is paired in the same way with
    // setPortaPadraoGoogle.
    loja.setValue(QStringLiteral("tipoPortaGoogle"), int(conf->getModoMiniServidor()));
    loja.setValue(QStringLiteral("mapaMapServerEnd"), conf->getMapaMapServerEnd());
    loja.setValue(QStringLiteral("mapaGeoportalEnd"), conf->getMapaGeoportalEnd());
    if (config)
        loja.setValue(QStringLiteral("tempoUpdateGoogle"), config->getTempoUpdateGoogle());
    loja.setValue(QStringLiteral("vlrPortaPadraoGoogle"), int(conf->getPortaMiniServidor()));
    loja.setValue(QStringLiteral("numOcorrencias"), int(conf->getNumOcorrencias()));
    loja.setValue(QStringLiteral("horasOcorrencias"), int(conf->getHorasOcorrencias()));
    loja.setValue(QStringLiteral("ordemBuscaOcorrencia"), uint(conf->getOrdemFiltro()));
    loja.setValue(QStringLiteral("lookAndFeel"), int(conf->getLookAndFeel()));
    loja.setValue(QStringLiteral("notificaLf"), conf->getNotificaLf());
    loja.endGroup();
}

// The session model receives the password already decrypted, which is the form
// aplicarConfiguracaoProxy hands on. The port goes through baixos16, as a stored number may not
// fit 16 bits.
void lerProxy(QSettings &loja, cliConf *conf)
{
    loja.beginGroup(QStringLiteral("janProxy"));
    conf->setProxyHabilitado(loja.value(QStringLiteral("habilitado"), false).toBool());
    conf->setProxyHost(loja.value(QStringLiteral("host"), QString()).toString());
    conf->setProxyPorta(baixos16(loja.value(QStringLiteral("porta"), QStringLiteral("0"))));
    conf->setProxyUsuario(loja.value(QStringLiteral("usuario"), QString()).toString());
    conf->setProxySenha(
        descriptografarSenhaProxy(loja.value(QStringLiteral("senhaEnc"), QString()).toString()));
    loja.endGroup();
}

void gravarProxy(QSettings &loja, const cliConf *conf)
{
    loja.beginGroup(QStringLiteral("janProxy"));
    loja.setValue(QStringLiteral("habilitado"), conf->getProxyHabilitado());
    loja.setValue(QStringLiteral("host"), conf->getProxyHost());
    loja.setValue(QStringLiteral("porta"), int(conf->getProxyPorta()));
    loja.setValue(QStringLiteral("usuario"), conf->getProxyUsuario());
    // Must stay the inverse of the decryption in lerProxy. A change to the scheme or to this key
    // makes the passwords already stored unreadable.
    loja.setValue(QStringLiteral("senhaEnc"), criptografarSenhaProxy(conf->getProxySenha()));
    loja.endGroup();
}

// Windows built on demand keep their sizes in the session model until they exist.
void lerJanelasSobDemanda(QSettings &loja, cliConf *conf, comandos *cmds)
{
    // Each group is closed before the next is opened, because QSettings nests groups: a missing
    // endGroup would put every later key under the wrong prefix.
    loja.beginGroup(QStringLiteral("janRelatorio"));
    conf->setTamanhoJanRelatorio(loja.value(QStringLiteral("size"), TAMANHO_GRANDE).toSize());
    conf->setJanRelatorioMaximizada(loja.value(QStringLiteral("maximizado"), false).toBool());
    loja.endGroup();
    loja.beginGroup(QStringLiteral("execComando"));
    // These are the file names last used for each export format, held by the command object.
    // Without that object they aren't read, and gravarJanelasSobDemanda then leaves the stored
    // ones as they are.
    if (cmds) {
        cmds->setFileNamePdf(loja.value(QStringLiteral("fileNamePdf"), QString()).toString());
        cmds->setFileNameCsv(loja.value(QStringLiteral("fileNameCsv"), QString()).toString());
        cmds->setFileNameKml(loja.value(QStringLiteral("fileNameKml"), QString()).toString());
    }
    loja.endGroup();
    loja.beginGroup(QStringLiteral("janRelUltimosComandos"));
    conf->setTamJanRelUltimosComandos(loja.value(QStringLiteral("size"), TAMANHO_PEQUENO).toSize());
    loja.endGroup();
    loja.beginGroup(QStringLiteral("janRelLoginOnline"));
    conf->setTamJanRelLoginOnline(loja.value(QStringLiteral("size"), TAMANHO_PEQUENO).toSize());
    loja.endGroup();
}

void gravarJanelasSobDemanda(QSettings &loja, const cliConf *conf, const comandos *cmds)
{
    loja.beginGroup(QStringLiteral("janRelatorio"));
    loja.setValue(QStringLiteral("size"), conf->getTamanhoJanRelatorio());
    loja.setValue(QStringLiteral("maximizado"), conf->getJanRelatorioMaximizada());
    loja.endGroup();
    if (cmds) {
        loja.beginGroup(QStringLiteral("execComando"));
        loja.setValue(QStringLiteral("fileNamePdf"), cmds->getFileNamePdf());
        loja.setValue(QStringLiteral("fileNameCsv"), cmds->getFileNameCsv());
        loja.setValue(QStringLiteral("fileNameKml"), cmds->getFileNameKml());
        loja.endGroup();
    }
    loja.beginGroup(QStringLiteral("janRelUltimosComandos"));
    loja.setValue(QStringLiteral("size"), conf->getTamJanRelUltimosComandos());
    loja.endGroup();
    loja.beginGroup(QStringLiteral("janRelLoginOnline"));
    loja.setValue(QStringLiteral("size"), conf->getTamJanRelLoginOnline());
    loja.endGroup();
}

} // namespace

void frmMain::slotWriteSettings()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    writeSettings();
}

void frmMain::readFeatureToggles()
{
    QSettings loja(ORGANIZACAO, APLICACAO);
    loja.beginGroup(QStringLiteral("featureToggles"));
    m_conf->setFeatureToggleTimeZone(true);
    loja.endGroup();
}

void frmMain::readTimeZone()
{
    // A zone already set in the session wins over the stored one; only an empty id lets the store
    // decide.
    if (!m_conf->getTimeZone().id().isEmpty())
        return;
    QSettings loja(ORGANIZACAO, APLICACAO);
    loja.beginGroup(QStringLiteral("regiaoIdioma"));
    const QTimeZone sistema = m_conf->getTimeZoneSistema();
    const QByteArray id = loja.value(QStringLiteral("timeZone"), sistema.id()).toByteArray();
    m_conf->setTimeZone(fusoDoId(id, sistema));
    loja.endGroup();
}

// Applies the store to the window. The main window's state, the columns, the filters, the map
// switches and the window sizes are applied on every call; login, configuration and proxy only
// when inicial is true, so that a later read doesn't overwrite what the running session uses. A
// stored time zone is taken only if the session has none.
void frmMain::readSettings(bool inicial)
{
    VELTO_LOG(SDebug::Metodos, "> inicial=%d\n", int(inicial));
    QSettings loja(ORGANIZACAO, APLICACAO);

    loja.beginGroup(QStringLiteral("config"));
    const bool resetar = loja.value(QStringLiteral("resetar"), false).toBool();
    loja.endGroup();
    // A pending reset means nothing of the store is applied and everything stays as it was built.
    // writeSettings stores the dialog's flag anew, so it decides about the following read.
    if (resetar)
        return;

    loja.beginGroup(QStringLiteral("janMain"));
    const QByteArray estado = loja.value(QStringLiteral("state")).toByteArray();
    // Without a saved state the docks get their first heights from alturaInicialDocas, delayed by
    // a zero timer until control is back in the event loop. With one, the version 0 must equal the
    // one given to saveState, or Qt refuses the state. Bars and docks are matched by object name,
    // so they must exist by now.
    if (estado.isEmpty())
        QTimer::singleShot(0, this, &frmMain::alturaInicialDocas);
    else
        restoreState(estado, 0);
    loja.endGroup();

    loja.beginGroup(QStringLiteral("dockColunas"));
    if (m_tabelaMonitor) {
        QHeaderView *cabecalho = m_tabelaMonitor->horizontalHeader();
        for (int n = 0; n < m_tabelaMonitor->columnCount(); ++n) {
            const QString sufixo = QString::number(n);
            const bool visivel = loja.value(QStringLiteral("col") + sufixo, true).toBool();
            // Columns with an action in m_colunas are set through it, so that its tick agrees with
            // the grid; any beyond that list are hidden directly.
            if (n < m_colunas.size())
                m_colunas.at(n)->setChecked(visivel);
            else
                m_tabelaMonitor->ocultarColuna(n, !visivel);
            // Swapping in increasing n rebuilds any order that writeSettings stored.
            const int destino = loja.value(QStringLiteral("colpos") + sufixo, n).toInt();
            const int atual = cabecalho->visualIndex(n);
            // Each swap puts column n in its final place, which no earlier column holds, so those
            // already placed aren't disturbed; moving sections instead could shift them. With
            // stored places 2, 0, 1 the order 0 1 2 becomes 2 1 0 at n=0 and 1 2 0 at n=1, and n=2
            // is already in place. The range test ignores places beyond the present number of
            // columns.
            if (destino >= 0 && destino < cabecalho->count() && atual != destino)
                cabecalho->swapSections(atual, destino);
        }
    }
    if (QAction *filtro = acaoComando(NomeAcao::Filtro))
        filtro->setChecked(loja.value(QStringLiteral("menuFiltro"), true).toBool());
    if (QAction *filtro = acaoComando(NomeAcao::FiltroColunas))
        filtro->setChecked(loja.value(QStringLiteral("menuFiltroColunas"), false).toBool());
    if (m_areaFiltros)
        m_areaFiltros->setVisible(loja.value(QStringLiteral("filtroColunas"), true).toBool());
    loja.endGroup();
    // Needed because the filter actions are connected by their triggered signal, which setChecked
    // doesn't emit: without this call the ticks would change while the bar and its page stayed as
    // they were.
    processarFiltros();

    // The map builds both switches checked: an absent key hides its panning buttons, but shows
    // its status bar, which holds the coordinate readout a new operator looks for.
    loja.beginGroup(QStringLiteral("dockMapa"));
    if (m_mapa) {
        m_mapa->acaoVisBotDirecao()->setChecked(
            loja.value(QStringLiteral("direcoes"), false).toBool());
        m_mapa->acaoVisStatusBar()->setChecked(
            loja.value(QStringLiteral("statusBar"), true).toBool());
    }
    loja.endGroup();

    if (inicial) {
        lerLogin(loja, m_frmLogin, m_conf);
        lerConfiguracoes(loja, m_conf, m_frmConfig, m_tabelaMonitor);
        lerProxy(loja, m_conf);
    }

    // The macro names members of frmMain, so it can be expanded only inside its methods. Reading
    // and writing both go through the same list, which keeps their groups from drifting apart.
    for (const JanelaGuardada &j : comCadastros(VELTO_JANELAS_GUARDADAS, m_cadastros))
        lerTamanho(loja, j);
    lerJanelasSobDemanda(loja, m_conf, m_comandos);

    readFeatureToggles();

    loja.beginGroup(QStringLiteral("regiaoIdioma"));
    // The same rule as in readTimeZone, so calling that method first doesn't conflict with this
    // read.
    if (m_conf->getTimeZone().id().isEmpty()) {
        const QTimeZone sistema = m_conf->getTimeZoneSistema();
        m_conf->setTimeZone(
            fusoDoId(loja.value(QStringLiteral("timeZone"), sistema.id()).toByteArray(), sistema));
    }
    m_conf->setIdioma(loja.value(QStringLiteral("idioma"), QString()).toString());
    loja.endGroup();
}

// Gathers the present state from the widgets, the session model and the dialogs and stores it
// under the keys readSettings uses. Parts whose widget doesn't exist are mostly skipped, which
// leaves their earlier values in the store.
void frmMain::writeSettings()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QSettings loja(ORGANIZACAO, APLICACAO);

    loja.beginGroup(QStringLiteral("config"));
    // Without the dialog the stored flag is written back unchanged, so a pending reset isn't lost.
    loja.setValue(QStringLiteral("resetar"),
                  m_frmConfig ? m_frmConfig->getResetarConfiguracoes()
                              : loja.value(QStringLiteral("resetar"), false).toBool());
    loja.endGroup();

    loja.beginGroup(QStringLiteral("janMain"));
    loja.setValue(QStringLiteral("state"), saveState(0));
    loja.endGroup();

    loja.beginGroup(QStringLiteral("dockColunas"));
    if (m_tabelaMonitor) {
        const QHeaderView *cabecalho = m_tabelaMonitor->horizontalHeader();
        for (int n = 0; n < m_tabelaMonitor->columnCount(); ++n) {
            const QString sufixo = QString::number(n);
            // Mirrors the read: the action's tick where the column has one, otherwise the header's
            // own state. The place stored next to it is the visual index, which readSettings uses
            // as the target of its swaps.
            const bool visivel = n < m_colunas.size() ? m_colunas.at(n)->isChecked()
                                                      : !cabecalho->isSectionHidden(n);
            loja.setValue(QStringLiteral("col") + sufixo, visivel);
            loja.setValue(QStringLiteral("colpos") + sufixo, cabecalho->visualIndex(n));
        }
    }
    if (const QAction *filtro = acaoComando(NomeAcao::Filtro))
        loja.setValue(QStringLiteral("menuFiltro"), filtro->isChecked());
    if (const QAction *filtro = acaoComando(NomeAcao::FiltroColunas))
        loja.setValue(QStringLiteral("menuFiltroColunas"), filtro->isChecked());
    // Whether the row would show with the window, also while the window is hidden.
    if (m_areaFiltros)
        loja.setValue(QStringLiteral("filtroColunas"), m_areaFiltros->isVisibleTo(this));
    loja.endGroup();

    if (m_mapa) {
        loja.beginGroup(QStringLiteral("dockMapa"));
        loja.setValue(QStringLiteral("direcoes"), m_mapa->acaoVisBotDirecao()->isChecked());
        loja.setValue(QStringLiteral("statusBar"), m_mapa->acaoVisStatusBar()->isChecked());
        loja.endGroup();
    }

    gravarLogin(loja, m_frmLogin, m_conf);
    gravarConfiguracoes(loja, m_conf, m_frmConfig);
    gravarProxy(loja, m_conf);
    for (const JanelaGuardada &j : comCadastros(VELTO_JANELAS_GUARDADAS, m_cadastros))
        gravarTamanho(loja, j);
    gravarJanelasSobDemanda(loja, m_conf, m_comandos);

    loja.beginGroup(QStringLiteral("featureToggles"));
    loja.endGroup();

    // The operator's own choice, not the session's zone: following the system's zone is stored
    // as an empty id, and the system's language as an empty locale.
    const UserConfigs &usuario = UserConfigs::instancia();
    loja.beginGroup(QStringLiteral("regiaoIdioma"));
    // An empty id is turned back into the system's zone by fusoDoId on the next read, so the
    // choice to follow the system survives a move to another zone.
    loja.setValue(QStringLiteral("timeZone"), usuario.getTimeZone().toLatin1());
    loja.setValue(QStringLiteral("idioma"),
                  usuario.getIdioma().segueSistema() ? QString() : m_conf->getIdioma());
    loja.endGroup();
}

// Sets the proxy for the whole application, for Qt connections that have none of their own. It may
// be called again after a change: a disabled proxy or an empty host replaces any earlier one with
// no proxy, instead of leaving it in force.
void frmMain::aplicarConfiguracaoProxy()
{
    if (!m_conf->getProxyHabilitado() || m_conf->getProxyHost().isEmpty()) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, m_conf->getProxyHost(), m_conf->getProxyPorta());
    // The password is passed on only together with a user name; a stored password without one is
    // ignored.
    if (!m_conf->getProxyUsuario().isEmpty()) {
        proxy.setUser(m_conf->getProxyUsuario());
        proxy.setPassword(m_conf->getProxySenha());
    }
    QNetworkProxy::setApplicationProxy(proxy);
    VELTO_LOG(SDebug::Metodos, " Proxy aplicado: %s:%d\n",
              m_conf->getProxyHost().toLocal8Bit().constData(), int(m_conf->getProxyPorta()));
}

// The engine names the asking proxy by its host alone; its port is the one the engine was
// given. A proxy that is not the engine's own gets no port, and so no credentials.
void frmMain::slotWebEngineProxyAuthenticationRequired(QUrl, QAuthenticator *autenticador,
                                                       QString proxy)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!m_conf)
        return;
    const QNetworkProxy motor = Inicializacao::proxyNavegador();
    // Both the kind of proxy and the host must match. The host is compared without regard to case
    // or surrounding spaces, as host names don't depend on case.
    const bool doMotor = motor.type() == QNetworkProxy::HttpProxy
                         && motor.hostName().compare(proxy.trimmed(), Qt::CaseInsensitive) == 0;
    // A false result means no credentials were handed over; the log line names the host alone.
    if (!entregarCredenciaisProxy(*m_conf, proxy, doMotor ? motor.port() : 0, autenticador))
        VELTO_LOG(SDebug::Metodos, " credenciais negadas ao proxy %s\n",
                  proxy.toLocal8Bit().constData());
}

void frmMain::slotProxyAlterado()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // When nobody is logged in there is no session to restart, so the operator isn't asked.
    if (m_estadoLogin != Logado)
        return;
    // If the operator declines, the session simply goes on and none of the steps below are taken.
    if (!perguntar(
            tr("Para aplicar as novas configurações de proxy é necessário realizar um novo login.")
            + QStringLiteral("\r\n") + tr("Deseja fazer logoff agora?")))
        return;
    emit registraLogout(this);
    mensagemNova(tr("Logoff"), true);
    // Comes before cancelarLogin because writeSettings takes many of its values from the session
    // model, which should still describe the session being left. In configuration mode this path
    // doesn't store anything.
    if (!m_conf->getLoginAdministrador())
        writeSettings();
    cancelarLogin(true);
}
