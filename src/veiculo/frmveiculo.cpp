// Vehicle window: construction, opening and refresh, and the features of the window itself.
#include "veiculo/frmveiculo.h"

#include "comum/arquivoescolhido.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "sessao/loginprofiler.h"
#include "widgets/larguratexto.h"
#include "widgets/textosimples.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Side of the square map picture of a decoded password position, and its scale.
constexpr int LADO_MAPA = 250;
// Passed with the side above to getMapaImagem in reportOk.
constexpr uint64_t ESCALA_MAPA = 1250;
// The MODELO_ values are compared with the equipment model and the CLASSE_ values with the
// equipment class. Two of them are 24, but they are independent numbers and must not be merged.
constexpr uint8_t MODELO_CAMERA = 1;
constexpr uint8_t MODELO_HZL295 = 24;
constexpr uint8_t CLASSE_24 = 24;
constexpr uint8_t CLASSE_103 = 103;

} // namespace

// setupUi comes first because everything after it uses the form's widgets. The three tabs get
// their layouts before the panels are built, since montarTextoLivre appends to one of them, and
// the security tab's title is read here while its page is still in the tab widget.
frmVeiculo::frmVeiculo(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    VELTO_LOG_EM("frmVeiculo::frmVeiculo", SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Added to the existing flags, since a dialog does not bring these buttons by itself.
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    lblMarcadorMapa = new QLabel(frame);
    lblMarcadorMapaTrakon = new QLabel(frmMapaTRAKON);
    configurarCorEdit();
    // The viewport receives the mouse in a scrolling editor, so the cursor shape is set there.
    edtSenhaMotoristaPadrao->viewport()->setCursor(Qt::IBeamCursor);
    lblPtoRefPosicao->hide();
    edtPtoRefPosicao->hide();
    // Three groups of five letters or digits joined by hyphens, such as "Ab12C-34567-xyz89". An
    // unfinished text can still be typed, but does not count as acceptable.
    ledtSenha410->setValidator(new QRegExpValidator(
        QRegExp(
            QStringLiteral("([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}"),
            Qt::CaseSensitive, QRegExp::RegExp),
        this));
    for (QWidget *aba : {tabAlertas, tabTextoLivre, tabMacros})
        new QVBoxLayout(aba);
    montarPaineisOcorrencias();
    montarTextoLivre();
    tituloAbaSeguranca = tabWidget->tabText(tabWidget->indexOf(tabSegurancaAtuacao));
    acomodarCoordenadas();
    acomodarCamposFixos();
}

// A coordinate reads whole, seconds and hemisphere included: the form's narrow fields cut it.
void frmVeiculo::acomodarCoordenadas()
{
    // Sample values with a sign, wide digits and the most degree digits: two for latitude, three
    // for longitude. They serve only to measure, so 188 degrees does no harm.
    const QList<QPair<QLineEdit *, QString>> coordenadas{
        {ledtLatitude, formatarLatitude(-88.888888)},
        {ledtLongitude, formatarLongitude(-188.888888)}};
    for (const auto &[campo, maisLonga] : coordenadas) {
        larguraTexto::acomodarCampo(campo, maisLonga);
        // The form's maximum must not stay under the new minimum: 80 with a minimum of 120 becomes
        // 120, while 200 stays.
        campo->setMaximumWidth(qMax(campo->maximumWidth(), campo->minimumWidth()));
    }
}

frmVeiculo::~frmVeiculo()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
}

// The editor of free text to the driver terminal, under the free-text occurrences.
void frmVeiculo::montarTextoLivre()
{
    auto *linha = new QHBoxLayout;
    auto *coluna = new QVBoxLayout;
    auto *titulo = new QLabel(tr("Texto livre:"), tabTextoLivre);
    titulo->setMaximumHeight(16);
    txtTextoLivre = new QTextEdit(tabTextoLivre);
    txtTextoLivre->setObjectName(QStringLiteral("txtTextoLivre"));
    txtTextoLivre->setMaximumHeight(80);
    lblCaracteres = new QLabel(tr("Caracteres: 0"), tabTextoLivre);
    lblCaracteres->setObjectName(QStringLiteral("lblCaracteres"));
    lblCaracteres->setMaximumHeight(16);
    coluna->addWidget(titulo);
    coluna->addWidget(txtTextoLivre);
    coluna->addWidget(lblCaracteres);
    linha->addLayout(coluna);
    auto *enviar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Enviar"),
                                   tabTextoLivre);
    enviar->setObjectName(QStringLiteral("btnEnviarTextoLivre"));
    linha->addWidget(enviar);
    connect(txtTextoLivre, &QTextEdit::textChanged, this, &frmVeiculo::textoLivreChanged);
    connect(enviar, &QPushButton::clicked, this, &frmVeiculo::cmdTextoLivreTeclado);
    // The cast relies on the constructor having given this tab a QVBoxLayout. Appending puts the
    // editor below what the layout already holds.
    static_cast<QVBoxLayout *>(tabTextoLivre->layout())->addLayout(linha);
}

// Tells whether the request behind the ticket came from this window. The slots that receive
// answers test it first, so that a reply meant for another requester changes nothing here.
bool frmVeiculo::solicitadoPorMim(uint16_t ticket) const
{
    return conf->getComando(ticket).solicitante == this;
}

// Fills the whole window from the session data and shows it. 'selecionarAba' is true for an
// opening and false for a refresh, which keeps the operator's current tab and the contents of the
// security page. The order matters: the starting page is read from the flags before they are
// reset, and it is selected only after the tab rules have run.
void frmVeiculo::mostrarVeiculo(uint32_t veioid, QList<uint32_t> dispositivosInibidos,
                                bool selecionarAba)
{
    VELTO_LOG(SDebug::Metodos, "mostrarVeiculo() veioid=%u\n", veioid);
    // Zero stands for no vehicle; the window stays as it was.
    if (veioid == 0)
        return;
    this->veioid = veioid;
    const dadosVeiculo veiculo = conf->getVeiculo(veioid);
    setWindowTitle(textoSimples(veiculo.getPlaca()));

    lblImagem->setPixmap(conf->getVeiImagem(veioid));
    lblImagemData->setTextFormat(Qt::PlainText);
    lblImagemData->setText(textoSimples(conf->getVeiImagemData(veioid)));
    btnSalvarImagem->setVisible(!lblImagem->pixmap(Qt::ReturnByValue).isNull());

    QWidget *aba = abaInicial(veiculo);

    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);
    motoristaLogin = posicao.getMotoristaLogin();
    // An opening forgets the drivers already asked for, except those still awaiting an answer, so
    // a refused name is requested again. A refresh keeps the set, so that each new position does
    // not repeat the request.
    if (selecionarAba)
        motoristasPedidos = QSet<QString>(motoristasPendentes.cbegin(), motoristasPendentes.cend());
    if (motoristaLogin != 0 && buscarNomeMotorista(motoristaLogin, veioid).isEmpty()) {
        const QString chave = chaveMotorista(motoristaLogin, veioid);
        if (!motoristasPedidos.contains(chave)) {
            motoristasPedidos.insert(chave);
            // Added in the order of the requests and before the signal goes out, because
            // getMotoristaOk matches an answer to the oldest entry.
            motoristasPendentes.append(chave);
            emit getMotorista(this, veioid, motoristaLogin);
        }
    }

    // The flags serve one opening. Left set, they would choose the page of the next one too;
    // abaInicial has already read them above.
    mostrarImagem = mostrarAlertas = mostrarTextoLivre = mostrarMacros = false;

    carregarDados(veiculo);
    carregarImagemStatus(veiculo);
    // Hidden before the loading calls below, so that items shown for the previous vehicle do not
    // remain.
    ocultarAcessorios();
    ocultarSensores();
    ocultarAtuadores();
    verificarEquipamento(veiculo.getEquipModelo() == MODELO_CAMERA);
    carregarAcessorios(veiculo);
    carregarSensores(veiculo, dispositivosInibidos);
    carregarAtuadores(veiculo);
    verificarTeclado();
    verificarClasse(veiculo);

    if (selecionarAba) {
        tabWidget->setCurrentWidget(aba);
        // Only on an opening: a refresh arriving with a new position would otherwise wipe what the
        // operator has on the security page.
        limparTelaSeguranca();
    }
    mostrarEventos(veioid);

    // The first serial found decides, so the order counts: a vehicle with both 235 and 202 gets
    // 160, not 230. Without any of the three the limit is 125.
    if (temSerial(235))
        limiteCaracteres = 160;
    else if (temSerial(224))
        limiteCaracteres = 900;
    else if (temSerial(202))
        limiteCaracteres = 230;
    else
        limiteCaracteres = 125;

    emit atuPanicoTeste(this, veioid);
    // Comes after the filling because it enables the tabs again and then reapplies the vehicle's
    // rules.
    aplicarModoConfiguracao(veiculo);
    acomodarCliente();
    show();
}

// The open-on flags, in their order of precedence; the alerts tab wins over every other, and
// is the only one for equipment classes 24 and 103. The page is kept rather than its index:
// the security tabs are swapped before the page is selected.
QWidget *frmVeiculo::abaInicial(const dadosVeiculo &veiculo) const
{
    // With the image and macros flags set the image wins; adding the alerts flag gives the alerts.
    // For class 103 with only the image flag the data page stays. The flags are read but not
    // cleared, which is left to mostrarVeiculo.
    QWidget *aba = tabDados;
    const uint8_t classe = veiculo.getEquipClasse();
    if (classe != CLASSE_24 && classe != CLASSE_103) {
        if (mostrarImagem)
            aba = tabImagem;
        else if (mostrarTextoLivre)
            aba = tabTextoLivre;
        else if (mostrarMacros)
            aba = tabMacros;
    }
    if (mostrarAlertas)
        aba = tabAlertas;
    return aba;
}

void frmVeiculo::alternarCamposConfiguracao(bool visiveis)
{
    // The values that configuration mode hides. A widget added to the form for a live value has to
    // be listed here too, or it stays visible in that mode.
    const QList<QWidget *> campos = {lblAd1,
                                     lblAd2,
                                     lblAd3,
                                     ledtAd1Valor,
                                     ledtAd2Valor,
                                     ledtAd3Valor,
                                     ledtTd1Valor,
                                     ledtTd2Valor,
                                     ledtTd3Valor,
                                     ledtUm1Valor,
                                     ledtUm2Valor,
                                     ledtUm3Valor,
                                     groupBox_5,
                                     lblMotorista,
                                     ledtMotorista,
                                     lblVelocidade,
                                     lblHodometro,
                                     lblRpm,
                                     lblBateria,
                                     lblHorimetro,
                                     ledtVelocidade,
                                     ledtHodometro,
                                     ledtRpm,
                                     ledtBateria,
                                     ledtHorimetro,
                                     lblIgnicao,
                                     lblBloqueio,
                                     lblGps,
                                     lblSatelite,
                                     lblOperacao,
                                     lblPixmapIgnicao,
                                     lblPixmapBloqueio,
                                     lblPixmapGps,
                                     lblPixmapSatelite,
                                     lblPixmapOperacao,
                                     lblPixmapPanico,
                                     lblPixmapPanicoTeste,
                                     lblPanico,
                                     lblPanicoTeste};
    for (QWidget *campo : campos)
        campo->setVisible(visiveis);
}

// In configuration mode only the registration data are usable. Otherwise every tab is
// enabled again and then the vehicle's own tab rules decide, so that a tab the vehicle cannot
// use does not come back for it.
void frmVeiculo::aplicarModoConfiguracao(const dadosVeiculo &veiculo)
{
    const bool configuracao = conf->getLoginAdministrador();
    alternarCamposConfiguracao(!configuracao);
    // Starts at 1, so the first page stays enabled in both modes.
    for (int i = 1; i < tabWidget->count(); ++i)
        tabWidget->setTabEnabled(i, !configuracao);
    // Leaves before the vehicle's rules, which could enable a tab that configuration mode has just
    // closed.
    if (configuracao)
        return;
    reaplicarRegrasAbas(veiculo);
    // Last, so that its refusals stand: it only disables tabs and never enables one.
    desabilitarAbasModelo24(veiculo);
}

// The tab rules of the vehicle, applied again after every tab was enabled for a new filling.
void frmVeiculo::reaplicarRegrasAbas(const dadosVeiculo &veiculo)
{
    verificarEquipamento(veiculo.getEquipModelo() == MODELO_CAMERA);
    habilitarAbaSeguranca(ramoTeclado());
    verificarClasse(veiculo);
    habilitarAba(tabAlertas, permiteOcorrencias());
}

void frmVeiculo::desabilitarAbasModelo24(const dadosVeiculo &veiculo)
{
    if (veiculo.getEquipModelo() != MODELO_HZL295)
        return;
    for (QWidget *aba : {tabImagem, tabSegurancaAtuacao, tabTextoLivre, tabMacros})
        habilitarAba(aba, false);
}

void frmVeiculo::habilitarAba(QWidget *aba, bool habilitada)
{
    // A page that is not in the tab widget at the moment has index -1 and is skipped. This can
    // happen with the security pages, which are swapped.
    const int indice = tabWidget->indexOf(aba);
    if (indice >= 0)
        tabWidget->setTabEnabled(indice, habilitada);
}

void frmVeiculo::getDispositivosInibidosOk(uint16_t ticket, QList<uint32_t> dispositivos)
{
    VELTO_LOG(SDebug::Metodos, "getDispositivosInibidosOk()\n");
    // The window asks only to refresh itself: an answer that comes after the operator closed
    // it would open it again, and every later position would keep it open.
    if (!solicitadoPorMim(ticket) || !isVisible())
        return;
    // A refresh, so the current tab is kept.
    mostrarVeiculo(veioid, dispositivos, false);
}

void frmVeiculo::senhaOfflineOk(uint16_t ticket, QString contraSenha)
{
    VELTO_LOG(SDebug::Metodos, "senhaOfflineOk()\n");
    if (!solicitadoPorMim(ticket))
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    ledtContraSenha->setText(contraSenha);
    // Shows a long text from its beginning instead of its end.
    ledtContraSenha->setCursorPosition(0);
}

// The name comes without its driver, so it is given to the oldest pending request. With "7_10" and
// "9_10" pending, the first answer is stored for driver 7 of vehicle 10; if the window now shows
// driver 9, the name is kept for later but not displayed. When nothing is pending the name is
// shown directly.
void frmVeiculo::getMotoristaOk(uint16_t ticket, QString nome)
{
    VELTO_LOG(SDebug::Metodos, "getMotoristaOk()\n");
    if (!solicitadoPorMim(ticket))
        return;
    if (!motoristasPendentes.isEmpty()) {
        const QString chave = motoristasPendentes.takeFirst();
        motoristasPedidos.remove(chave);
        nomesMotoristas.insert(chave, nome);
        if (chave != chaveMotorista(motoristaLogin, veioid))
            return;
    }
    ledtMotorista->setText(nome);
}

// A refusal also uses up the oldest entry, or the next answer would be stored under the wrong
// driver. The key stays in motoristasPedidos, which keeps refreshes from asking again until the
// next opening.
void frmVeiculo::motoristaRecusado(uint16_t ticket)
{
    if (solicitadoPorMim(ticket) && !motoristasPendentes.isEmpty())
        motoristasPendentes.removeFirst();
}

void frmVeiculo::atualizarAcessoriosObrigacaoFinanceira()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // A hidden window needs nothing, since mostrarVeiculo loads the accessories again when it
    // opens.
    if (isVisible() && veioid != 0)
        carregarAcessorios(conf->getVeiculo(veioid));
}

// A new position does not repaint the window directly. It asks for the vehicle's inhibited
// devices, and the answer, in getDispositivosInibidosOk, refreshes everything. Other vehicles and
// a closed window cause no request.
void frmVeiculo::insVeiculo_posicao(dadosVeiculo_posicao veip)
{
    VELTO_LOG(SDebug::Metodos, "insVeiculo_posicao(dadosVeiculo_posicao & veip)\n");
    if (isVisible() && veip.getVeioid() == veioid)
        emit getDispositivosInibidos(this, veioid);
}

void frmVeiculo::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &posicoes)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QElapsedTimer relogio;
    relogio.start();
    // Read as const, so that the loop does not detach the shared list. The time measured covers
    // the requests sent, not their answers.
    for (const dadosVeiculo_posicao &posicao : qAsConst(posicoes))
        insVeiculo_posicao(posicao);
    LoginProfiler::instancia().registrar(
        QStringLiteral("frmveiculo.insVeiculo_posicao_carga_inicial.done"),
        QStringLiteral("duration_ms=%1").arg(relogio.elapsed()), posicoes.size(), -1);
}

// Middle step of locating a password: the map around latitudeSenha and longitudeSenha is requested
// on the connection that brought this answer, and arrives in getMapaImagemOk. Both coordinates
// must be set by then.
void frmVeiculo::reportOk(uint16_t ticket, tcpClient *conexao)
{
    VELTO_LOG(SDebug::Metodos, "reportOk()\n");
    if (!solicitadoPorMim(ticket) || !conexao)
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    conexao->getMapaImagem(this, latitudeSenha, longitudeSenha, ESCALA_MAPA, LADO_MAPA, LADO_MAPA);
}

void frmVeiculo::mostrarMapa(QLabel *lblMapa, QLabel *lblMarcador, const QPixmap &mapa)
{
    lblMapa->setPixmap(mapa);
    lblMarcador->setPixmap(QPixmap(QStringLiteral(":/main/imagens/veiculo250px.png")));
    // The same side as the map requested in reportOk, so the marker's picture covers it whole.
    lblMarcador->resize(LADO_MAPA, LADO_MAPA);
}

// Both security tabs show the decoded position, whichever of them asked for it.
void frmVeiculo::getMapaImagemOk(uint16_t ticket, QString cidade, QString estado, QPixmap mapa)
{
    VELTO_LOG(SDebug::Metodos, "getMapaImagemOk()\n");
    if (!solicitadoPorMim(ticket))
        return;
    edtMunicipioPosicao->setText(cidade);
    edtUfPosicao->setText(estado);
    mostrarMapa(lblImagemMapa, lblMarcadorMapa, mapa);
    ledtMunicipioTRAKON->setText(cidade);
    ledtUFTRAKON->setText(estado);
    mostrarMapa(lblMapaTrakon, lblMarcadorMapaTrakon, mapa);
}

// Qt links this slot to the button by its name when setupUi runs, so renaming either one breaks
// the link.
void frmVeiculo::on_btnSalvarImagem_clicked()
{
    VELTO_LOG(SDebug::Metodos, "on_btnSalvarImagem_clicked()\n");
    QString data = conf->getVeiImagemData(veioid);
    // Slashes and colons cannot stand in a file name on Windows: "10:20" becomes "1020".
    data.remove(QLatin1Char('/')).remove(QLatin1Char(':'));
    const QString placa = conf->getVeiculo(veioid).getPlaca();
    const QString sugerido
        = QDir::home().filePath(placa + QLatin1Char('-') + data + QStringLiteral(".png"));
    const QString titulo = tr("Salvar Imagem");
    const QString filtro = tr("Imagem PNG (*.png)");
    QString nome;
    // A function set in m_escolhaArquivo takes the place of the dialog. Without it the dialog
    // opens only under a QApplication, as widgets need one; otherwise the name stays null and
    // nothing is saved.
    if (m_escolhaArquivo)
        nome = m_escolhaArquivo(titulo, sugerido, filtro);
    else if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        nome = QFileDialog::getSaveFileName(this, titulo, sugerido, filtro);
    // A null name is how the file dialog reports a cancel, so no warning is given.
    if (nome.isNull())
        return;
    // The picture's writer opens the name itself: a FIFO there would hold it.
    if (!nome.isEmpty() && !arquivoEscolhido::destinoComum(nome)) {
        Notificador::aviso(windowTitle(), arquivoEscolhido::textoNaoRegular(nome));
        return;
    }
    // The format is named, so the file is a PNG whatever extension was typed; -1 keeps the default
    // quality.
    if (!lblImagem->pixmap(Qt::ReturnByValue).save(nome, "PNG", -1))
        Notificador::aviso(windowTitle(),
                           tr("Não pode salvar em %1.").arg(trechoLegivel::de(nome)));
}

// The separator keeps pairs apart that would otherwise join into the same digits: 1 and 23 give
// "1_23", 12 and 3 give "12_3".
QString frmVeiculo::chaveMotorista(uint32_t login, uint32_t veioid)
{
    return QString::number(login) + QLatin1Char('_') + QString::number(veioid);
}

// Looks in the window's own table first and then in the session. An empty name is stored too but
// counts as not found, so the session is asked again next time. An empty result makes
// mostrarVeiculo request the name.
QString frmVeiculo::buscarNomeMotorista(uint32_t login, uint32_t veioid)
{
    const QString chave = chaveMotorista(login, veioid);
    QString nome = nomesMotoristas.value(chave);
    if (nome.isEmpty()) {
        nome = conf->getNomeMotoristaBylogin(static_cast<int32_t>(login),
                                             static_cast<int32_t>(veioid));
        nomesMotoristas.insert(chave, nome);
    }
    return nome;
}

// Gives an empty text when the position has no reference point, when its code yields no key, or
// when the session has no name for it.
QString frmVeiculo::gerarPontoReferenciaProximo()
{
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);
    VELTO_LOG(SDebug::Metodos, "veioid %u\n", veioid);
    const int32_t codigo = posicao.getPontoReferenciaCod();
    if (codigo == 0)
        return QString();
    VELTO_LOG(SDebug::Metodos, "Ponto Referencia Proximo %d\n", codigo);
    const int32_t chave = cliConf::chavePontoReferencia(codigo);
    if (chave == 0 || !conf->temNomePontoReferencia(chave))
        return QString();
    // Metres to kilometres: 1500 reads "1.50 km". The three texts go in through one arg() call, so
    // a percent sign in the point's name is not taken for a place marker.
    const double km = posicao.getPontoReferenciaDist() / 1000.0;
    return tr("%1 km %2 de %3")
        .arg(QString::number(km, 'f', 2), grausParaDirecao(posicao.getPontoReferenciaGraus()),
             conf->getNomePontoReferencia(chave));
}

void frmVeiculo::limparDados()
{
    VELTO_LOG(SDebug::Metodos, "limparDados()\n");
    // Only the displayed texts go; veioid and the driver names already found are kept.
    for (QLineEdit *campo :
         {ledtPlaca,      ledtCor,       ledtModelo,     ledtEqModelo,  ledtCliente,
          ledtVelocidade, ledtHodometro, ledtRpm,        ledtBateria,   ledtHorimetro,
          ledtMotorista,  ledtData,      ledtLatitude,   ledtLongitude, ledtUf,
          ledtMunicipio,  ledtRua,       ledtReferencia, ledtSenha,     ledtContraSenha})
        campo->clear();
    lblCaracteres->setText(tr("Caracteres : 0"));
}

// The window object can be shown again for another vehicle, so the draft is dropped on closing;
// otherwise a text written for one vehicle could be sent to the next.
void frmVeiculo::accept()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    txtTextoLivre->clear();
    QDialog::accept();
}

// Esc and the title bar's close button also end here, so the draft has to be dropped on this path
// as well.
void frmVeiculo::reject()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    txtTextoLivre->clear();
    QDialog::reject();
}

#include "moc_frmveiculo.cpp"
