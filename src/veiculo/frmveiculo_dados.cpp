// Vehicle window: the data tab, the device panels and the tabs that fit the vehicle's equipment.
#include "veiculo/formatacaoveiculo.h"
#include "veiculo/frmveiculo.h"

#include "comum/permissoes.h"
#include "comum/satelite.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "widgets/larguratexto.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QPalette>
#include <QScreen>

namespace {

// Used both to format the position's time and to build the sample that sizes its field, so a
// longer format here widens ledtData as well.
const QString FORMATO_DATA = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// Takes the place of each measure when the last position came through Satelite::TextoLivre, which
// carries no readings to show.
const QString SEM_LEITURA = QStringLiteral("- -");
constexpr uint16_t SAIDA_BLOQUEIO = 234;
// Works as a pair with the next constant: device 245 is described as "Inteligente" only for a
// vehicle that also has service 1712.
constexpr uint16_t ACESSORIO_INTELIGENTE = 245;
constexpr uint32_t SERVICO_INTELIGENTE = 1712;
constexpr uint32_t SERVICO_VIDEO = 7069;

// Pictures come from the program's resources. A name with no resource gives a null pixmap and no
// error, so the label simply stays empty.
QPixmap figura(const QString &nome)
{
    return QPixmap(QStringLiteral(":/main/imagens/") + nome);
}

// The picture of an unknown state, kept apart from the off picture so that a missing reading is
// not taken for a device that is off.
QPixmap figuraSemLeitura()
{
    return figura(QStringLiteral("0.png"));
}

QPixmap figuraEstado(bool ligado)
{
    return figura(ligado ? QStringLiteral("ativado.png") : QStringLiteral("desativado.png"));
}

// setText leaves the cursor at the end, which would scroll a long text to its tail; moving it to 0
// keeps the beginning in view.
void preencher(QLineEdit *campo, const QString &texto)
{
    campo->setText(texto);
    campo->setCursorPosition(0);
}

void limparRotulos(const QList<QLabel *> &rotulos)
{
    for (QLabel *rotulo : rotulos)
        rotulo->clear();
}

void ocultarRotulos(const QList<QLabel *> &rotulos)
{
    for (QLabel *rotulo : rotulos)
        rotulo->hide();
}

// Turns a text of blanks alone into an empty one, so callers can test isEmpty before adding a
// unit. Other text returns unchanged, outer blanks included: " 12 " stays " 12 ".
QString semBrancos(const QString &texto)
{
    return texto.trimmed().isEmpty() ? QString() : texto;
}

} // namespace

// Gives the field the background of the window around it, by copying the palette's Window colour
// over Base. The palette is a copy, so nothing changes on screen until setPalette hands it back.
void frmVeiculo::trocarCorFundoLineEdit(QLineEdit *edit)
{
    QPalette paleta = edit->palette();
    // Qt keeps separate colours for each group; leaving one out would make the field change
    // background when the window loses focus or the field is disabled.
    for (const QPalette::ColorGroup grupo :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(grupo, QPalette::Base, paleta.color(grupo, QPalette::Window));
    edit->setPalette(paleta);
}

// Applies the window's background to the fields listed here and to no others. A new display field
// has to be added to the list, while ledtSenha410 is absent and keeps its own background.
void frmVeiculo::configurarCorEdit()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    for (QLineEdit *campo : {ledtPlaca,
                             ledtCor,
                             ledtModelo,
                             ledtCliente,
                             ledtVelocidade,
                             ledtHodometro,
                             ledtRpm,
                             ledtBateria,
                             ledtHorimetro,
                             ledtEqModelo,
                             ledtMotorista,
                             ledtAd1Valor,
                             ledtTd1Valor,
                             ledtTd2Valor,
                             ledtTd3Valor,
                             ledtUm1Valor,
                             ledtUm2Valor,
                             ledtUm3Valor,
                             ledtAd2Valor,
                             ledtAd3Valor,
                             ledtCam1,
                             ledtCam2,
                             ledtCam3,
                             ledtCam4,
                             ledtData,
                             ledtLatitude,
                             ledtLongitude,
                             ledtUf,
                             ledtMunicipio,
                             ledtRua,
                             ledtReferencia,
                             ledtContraSenha,
                             ledtContraSenha410,
                             edtDataPosicao,
                             edtMunicipioPosicao,
                             edtUfPosicao,
                             edtPtoRefPosicao,
                             edtLatitudePosicao,
                             edtLongitudePosicao})
        trocarCorFundoLineEdit(campo);
}

// The fields of values in a known form read whole at their widest: at the window's least
// width the form left them what the other columns did not need, which cut the position's time
// at the minutes, and the plate and the measures once the client's name took its room.
void frmVeiculo::acomodarCamposFixos()
{
    // Each field is paired with a sample built from wide characters, not with a real value. The
    // hour meter's sample is 99999 * 60 + 58 = 5999998, put through the same textoHorimetro that
    // carregarDados uses, so the two cannot differ in form.
    const QList<QPair<QLineEdit *, QString>> campos{
        {ledtData, QDateTime(QDate(2088, 8, 28), QTime(18, 48, 58)).toString(FORMATO_DATA)},
        // Of either plate format, in the widest letters.
        {ledtPlaca, QStringLiteral("WWW-8888")},
        {ledtVelocidade, QStringLiteral("888 km/h")},
        {ledtHodometro, QStringLiteral("8888888.8 km")},
        {ledtHorimetro, textoHorimetro(99999 * 60 + 58)},
        {ledtRpm, QStringLiteral("88888")},
        {ledtBateria, QStringLiteral("88.88 V")},
        // The form's narrowest field, which cut a state's two letters in a larger font.
        {ledtUf, QStringLiteral("WW")}};
    for (const auto &[campo, maisLargo] : campos) {
        larguraTexto::acomodarCampo(campo, maisLargo);
        // The form may cap a field below the width it now needs. A maximum of 80 with a minimum of
        // 95 becomes 95, while a maximum that is already larger is left alone.
        campo->setMaximumWidth(qMax(campo->maximumWidth(), campo->minimumWidth()));
    }
}

// The client's field reads the fleet's longest client name whole, up to two fifths of the
// screen: the form gave it what its row had over, which cut a demo client's name in a Spanish
// or English window on a 1024-pixel screen. An open window grows by what the field gained, so
// that its content does not scroll sideways.
void frmVeiculo::acomodarCliente()
{
    // Names are compared by their width in pixels in the field's own font, since in a proportional
    // font the name with most letters is not always the widest.
    const QFontMetrics metricas(ledtCliente->font());
    QString maisLongo;
    int maior = 0;
    for (const dadosCliente &cliente : conf->getClientes()) {
        const int largura = metricas.horizontalAdvance(cliente.getNome());
        if (largura > maior) {
            maior = largura;
            maisLongo = cliente.getNome();
        }
    }
    // With no clients, or only empty names, no width beats 0 and the field keeps the size it had.
    if (maisLongo.isEmpty())
        return;
    const QScreen *tela = screen();
    // Multiplying before dividing keeps the integer result useful: 1024 pixels give 2048 / 5 =
    // 409, whereas 2 / 5 alone would be 0. Without a screen the limit is 400.
    const int teto = tela ? tela->availableGeometry().width() * 2 / 5 : 400;
    // Has to be read before acomodarCampo runs, or the gain computed below would come out as 0.
    const int antes = ledtCliente->minimumWidth();
    // A name wider than the limit is shortened with an ellipsis first, so the field is sized for
    // the shortened text and one very long name cannot stretch the window.
    larguraTexto::acomodarCampo(ledtCliente, metricas.elidedText(maisLongo, Qt::ElideRight, teto));
    const int ganho = ledtCliente->minimumWidth() - antes;
    // The window only ever grows here, and only while it is visible; a gain of zero or less leaves
    // its size alone.
    if (ganho > 0 && isVisible())
        resize(width() + ganho, height());
}

// Fills the data tab from three sources: the vehicle itself, its last position and its client,
// both looked up in conf. It also stores equipModelo, which ramoTeclado reads, so it must run
// before verificarTeclado for the same vehicle.
void frmVeiculo::carregarDados(const dadosVeiculo &veiculo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    limparDados();
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veiculo.getVeioid());
    const dadosCliente cliente = conf->getCliente(veiculo.getClioid());
    preencher(ledtPlaca, veiculo.getPlaca());
    preencher(ledtCor, veiculo.getCor());
    preencher(ledtModelo, veiculo.getModeloMarca());
    // Kept as a member because the choice of security panel depends on it after this method has
    // returned.
    equipModelo = veiculo.getEquipModelo();
    preencher(ledtEqModelo, nomeModeloEquipamento(equipModelo, veiculo.getEquipClasse()));
    preencher(ledtCliente, cliente.getNome());

    const QList<QLineEdit *> medidas
        = {ledtVelocidade, ledtHodometro, ledtRpm,      ledtBateria,  ledtHorimetro,
           ledtAd1Valor,   ledtAd2Valor,  ledtAd3Valor, ledtTd1Valor, ledtTd2Valor,
           ledtTd3Valor,   ledtUm1Valor,  ledtUm2Valor, ledtUm3Valor};
    // A position of this kind blanks all fourteen measures at once. Date, coordinates and address
    // are still filled further down, in both cases.
    if (posicao.getSatelite() == Satelite::TextoLivre) {
        for (QLineEdit *campo : medidas)
            preencher(campo, SEM_LEITURA);
    } else {
        preencher(ledtVelocidade,
                  QString::number(posicao.getVelocidade()) + QStringLiteral(" km/h"));
        // The unit is added only to a real value; otherwise a blank odometer would show a lone "
        // km".
        const QString hodometro = semBrancos(posicao.getHodometro());
        preencher(ledtHodometro,
                  hodometro.isEmpty() ? QString() : hodometro + QStringLiteral(" km"));
        preencher(ledtRpm, posicao.getRpm());
        // The position marks a missing battery reading with the exact text "n/d", which is shown
        // as an empty field instead of "n/d V".
        const QString bateria = posicao.getBateria2();
        preencher(ledtBateria,
                  bateria == QLatin1String("n/d") ? QString() : bateria + QStringLiteral(" V"));
        preencher(ledtHorimetro, textoHorimetro(posicao.getHorimetro()));
        preencher(ledtAd1Valor, semBrancos(posicao.getTemperatura1()));
        preencher(ledtAd2Valor, semBrancos(posicao.getTemperatura2()));
        preencher(ledtAd3Valor, semBrancos(posicao.getTemperatura3()));
        preencher(ledtTd1Valor, textoTemperaturaDigital(posicao.getTempDig1()));
        preencher(ledtTd2Valor, textoTemperaturaDigital(posicao.getTempDig2()));
        preencher(ledtTd3Valor, textoTemperaturaDigital(posicao.getTempDig3()));
        preencher(ledtUm1Valor, textoUmidadeDigital(posicao.getUmidDig1()));
        preencher(ledtUm2Valor, textoUmidadeDigital(posicao.getUmidDig2()));
        preencher(ledtUm3Valor, textoUmidadeDigital(posicao.getUmidDig3()));
    }

    // Login 0 means that no driver is identified, so no name is looked up. An empty answer from
    // buscarNomeMotorista leads to the same "Não logado" text.
    const QString motorista = motoristaLogin != 0
                                  ? buscarNomeMotorista(motoristaLogin, veiculo.getVeioid())
                                  : QString();
    preencher(ledtMotorista, motorista.isEmpty() ? tr("Não logado") : motorista);
    preencher(ledtData, conf->converterDataHoraDoServidor(posicao.getData(), FORMATO_DATA));
    preencher(ledtLatitude, formatarLatitude(posicao.getLatitude()));
    preencher(ledtLongitude, formatarLongitude(posicao.getLongitude()));
    preencher(ledtUf, posicao.getEstado());
    preencher(ledtMunicipio, posicao.getMunicipio());
    preencher(ledtRua, posicao.getRua());
    preencher(ledtReferencia, gerarPontoReferenciaProximo());
}

// Sets every status picture to off, then turns on those the data supports. Starting from off
// matters because the window is reused: a picture left on would belong to the vehicle shown
// before.
void frmVeiculo::carregarImagemStatus(const dadosVeiculo &veiculo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veiculo.getVeioid());
    for (QLabel *rotulo : {lblPixmapIgnicao, lblPixmapBloqueio, lblPixmapGps, lblPixmapSatelite,
                           lblPixmapOperacao, lblPixmapPanico, lblPixmapPanicoTeste})
        rotulo->setPixmap(figuraEstado(false));

    const bool reduzida = posicao.getSatelite() == Satelite::TextoLivre;
    // Any satellite value other than 0 lights this picture, Satelite::TextoLivre included, so it
    // can be on while the others show no reading.
    if (posicao.getSatelite() != 0)
        lblPixmapSatelite->setPixmap(figuraEstado(true));
    if (reduzida) {
        groupBox->setStyleSheet(QStringLiteral("QGroupBox::title {color:red;}"));
        groupBox->setTitle(tr("Dados do veículo - inf. reduzida / Mensagem via Satélite"));
    } else {
        // Both the red title and its text must be undone explicitly, or they would stay for the
        // next vehicle with a full position.
        groupBox->setStyleSheet(QString());
        groupBox->setTitle(tr("Dados do veículo"));
    }
    if (veiculo.getOperacao() != 0)
        lblPixmapOperacao->setPixmap(figuraEstado(true));

    // The four states a reduced position does not bring get the no-reading picture, and the return
    // keeps the checks below from overwriting it. Satellite and operation keep what was decided
    // above.
    if (reduzida) {
        for (QLabel *rotulo : {lblPixmapIgnicao, lblPixmapBloqueio, lblPixmapGps, lblPixmapPanico})
            rotulo->setPixmap(figuraSemLeitura());
        return;
    }
    if (posicao.getIgnicao() != 0)
        lblPixmapIgnicao->setPixmap(figuraEstado(true));
    if (posicao.getBloqueio() != 0)
        lblPixmapBloqueio->setPixmap(figuraEstado(true));
    // The GPS state arrives as text. "1" lights the picture; "2", an empty text or letters leave
    // it off, since a failed conversion yields 0 and sets numero to false.
    bool numero = false;
    if (posicao.getGps2().toInt(&numero) == 1 && numero)
        lblPixmapGps->setPixmap(figuraEstado(true));
    // Panic is asked of conf by vehicle, not read from the position like the states above.
    if (conf->emPanico(veiculo.getVeioid()))
        lblPixmapPanico->setPixmap(figuraEstado(true));
}

// Must come before carregarAcessorios, because mostrarDispositivo only ever shows labels: a slot
// the new vehicle does not use would otherwise remain visible.
void frmVeiculo::ocultarAcessorios()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    ocultarRotulos({lblPixmapAcessorio1, lblPixmapAcessorio2, lblPixmapAcessorio3,
                    lblPixmapAcessorio4, lblAcessorio1, lblAcessorio2, lblAcessorio3,
                    lblAcessorio4});
}

// Sensors 5 to 12 keep their places; without a type they stay empty.
void frmVeiculo::ocultarSensores()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    ocultarRotulos({lblPixmapSensor1, lblPixmapSensor2, lblPixmapSensor3, lblPixmapSensor4,
                    lblSensor1, lblSensor2, lblSensor3, lblSensor4});
}

// Covers the eight numbered actuators and also the separate blocking pair, lblPixmapAtuador and
// lblAtuador, which carregarAtuadores shows under its own condition.
void frmVeiculo::ocultarAtuadores()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    ocultarRotulos({lblPixmapAtuador, lblAtuador, lblPixmapAtuador1, lblPixmapAtuador2,
                    lblPixmapAtuador3, lblPixmapAtuador4, lblPixmapAtuador5, lblPixmapAtuador6,
                    lblPixmapAtuador7, lblPixmapAtuador8, lblAtuador1, lblAtuador2, lblAtuador3,
                    lblAtuador4, lblAtuador5, lblAtuador6, lblAtuador7, lblAtuador8});
}

// Shows one device in its pair of labels. The code chooses the description and imagem the picture:
// accessories pass their own code, actuators the state from the position. A code of 0 or a blank
// description returns early and leaves the labels as the caller prepared them.
void frmVeiculo::mostrarDispositivo(uint32_t veioid, uint16_t cod, const QString &imagem,
                                    QLabel *lblPixmap, QLabel *lbl)
{
    if (cod == 0)
        return;
    QString descricao = conf->getAtuador(cod).getDescricao();
    if (cod == ACESSORIO_INTELIGENTE
        && conf->isVeiculoObrigacaoFinanceira(veioid, SERVICO_INTELIGENTE))
        descricao += tr(" Inteligente");
    if (descricao.trimmed().isEmpty())
        return;
    const bool reduzida = conf->getVeiculo_posicao(veioid).getSatelite() == Satelite::TextoLivre;
    lblPixmap->setPixmap(reduzida ? figuraSemLeitura() : figura(imagem + QStringLiteral(".png")));
    lblPixmap->show();
    // A QLabel guesses the format by default and would render a description that looks like
    // markup; plain text shows it literally.
    lbl->setTextFormat(Qt::PlainText);
    lbl->setText(descricao);
    lbl->show();
}

// The first two slots take the serial devices, the third the satellite unit and the fourth the
// video service. A slot without a device stays empty, and the later ones do not move up to fill
// it.
void frmVeiculo::carregarAcessorios(const dadosVeiculo &veiculo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    limparRotulos({lblPixmapAcessorio1, lblPixmapAcessorio2, lblPixmapAcessorio3,
                   lblPixmapAcessorio4, lblAcessorio1, lblAcessorio2, lblAcessorio3,
                   lblAcessorio4});
    const uint32_t id = veiculo.getVeioid();
    mostrarDispositivo(id, veiculo.getSerial0(), QString::number(veiculo.getSerial0()),
                       lblPixmapAcessorio1, lblAcessorio1);
    mostrarDispositivo(id, veiculo.getSerial1(), QString::number(veiculo.getSerial1()),
                       lblPixmapAcessorio2, lblAcessorio2);
    if (veiculo.getSatelital() != 0) {
        lblPixmapAcessorio3->setPixmap(figura(QStringLiteral("satelital.png")));
        lblAcessorio3->setText(tr("Satelital"));
        lblPixmapAcessorio3->show();
        lblAcessorio3->show();
    }
    const bool video = conf->isVeiculoObrigacaoFinanceira(id, SERVICO_VIDEO);
    if (video) {
        lblPixmapAcessorio4->setPixmap(figura(QStringLiteral("camera.png")));
        lblAcessorio4->setText(tr("Vídeo Vigilância"));
    } else {
        limparRotulos({lblPixmapAcessorio4, lblAcessorio4});
    }
    // Unlike the other three, the fourth slot is switched both ways here, so it follows the
    // service even when ocultarAcessorios was not called first.
    lblPixmapAcessorio4->setVisible(video);
    lblAcessorio4->setVisible(video);
}

// Shows one sensor. The type chooses the description and whether there is a sensor at all; the
// value from the position chooses the picture and is compared with the inhibited devices.
void frmVeiculo::mostrarSensor(uint8_t tipo, int16_t valor, QLabel *lblPixmap, QLabel *lbl,
                               const QList<uint32_t> &inibidos, const dadosVeiculo_posicao &posicao)
{
    if (tipo == 0)
        return;
    QString descricao = conf->getAtuador(tipo).getDescricao();
    // The sign of the value carries the state, while the inhibited list holds unsigned numbers, so
    // 57 and -57 both match an entry of 57. Widening to 32 bits first lets even -32768 be negated
    // without overflow.
    if (inibidos.contains(static_cast<uint32_t>(qAbs(static_cast<int32_t>(valor)))))
        descricao += tr(" (inibido)");
    if (descricao.trimmed().isEmpty())
        return;
    VELTO_LOG(SDebug::Metodos, "Descricao = %s\n", qUtf8Printable(descricao));
    VELTO_LOG(SDebug::Metodos, "valor = %d\n", valor);
    QPixmap imagem;
    // The signed value names the picture: 57 gives 57.png and -57 gives -57.png. With a value of 0
    // the type's own number is used instead.
    if (posicao.getSatelite() == Satelite::TextoLivre)
        imagem = figuraSemLeitura();
    else
        imagem
            = figura(QString::number(valor != 0 ? int(valor) : int(tipo)) + QStringLiteral(".png"));
    lblPixmap->setPixmap(imagem);
    lblPixmap->show();
    lbl->setTextFormat(Qt::PlainText);
    lbl->setText(descricao);
    lbl->show();
}

// Pairs sensor k of the vehicle, its type, with sensor k of the position, its value.
void frmVeiculo::carregarSensores(const dadosVeiculo &veiculo, const QList<uint32_t> &inibidos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veiculo.getVeioid());
    const QList<QLabel *> figuras
        = {lblPixmapSensor1, lblPixmapSensor2,  lblPixmapSensor3,  lblPixmapSensor4,
           lblPixmapSensor5, lblPixmapSensor6,  lblPixmapSensor7,  lblPixmapSensor8,
           lblPixmapSensor9, lblPixmapSensor10, lblPixmapSensor11, lblPixmapSensor12};
    const QList<QLabel *> textos
        = {lblSensor1, lblSensor2, lblSensor3, lblSensor4,  lblSensor5,  lblSensor6,
           lblSensor7, lblSensor8, lblSensor9, lblSensor10, lblSensor11, lblSensor12};
    // ocultarSensores hides only the first four, so this clearing is what removes the previous
    // vehicle's picture and text from sensors 5 to 12.
    limparRotulos(figuras);
    limparRotulos(textos);
    // Sensors count from 1 and the label lists from 0, hence k - 1. NUM_SENSORES must not exceed
    // the twelve labels listed, because at() does not accept an index past the end.
    for (int k = 1; k <= dadosVeiculo::NUM_SENSORES; ++k)
        mostrarSensor(veiculo.getSensor(k), posicao.getSensor(k), figuras.at(k - 1),
                      textos.at(k - 1), inibidos, posicao);
}

// Fills the separate blocking pair and then the numbered actuators, after emptying them all. It
// only shows labels, so ocultarAtuadores has to hide them beforehand.
void frmVeiculo::carregarAtuadores(const dadosVeiculo &veiculo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veiculo.getVeioid());
    const QList<QLabel *> figuras
        = {lblPixmapAtuador1, lblPixmapAtuador2, lblPixmapAtuador3, lblPixmapAtuador4,
           lblPixmapAtuador5, lblPixmapAtuador6, lblPixmapAtuador7, lblPixmapAtuador8};
    const QList<QLabel *> textos = {lblAtuador1, lblAtuador2, lblAtuador3, lblAtuador4,
                                    lblAtuador5, lblAtuador6, lblAtuador7, lblAtuador8};
    limparRotulos({lblPixmapAtuador});
    limparRotulos(figuras);
    limparRotulos(textos);

    // Mpba 1 means progressive blocking whatever the port says. Plain blocking needs port 1 and
    // Mpba 0; with port 1 and Mpba 2, for example, nothing is shown.
    const bool progressivo = veiculo.getMpba() == 1;
    if (progressivo || (veiculo.getPortaBloqueio() == 1 && veiculo.getMpba() == 0)) {
        QPixmap imagem;
        // An administrator login gets the no-reading picture even when the position does bring the
        // blocking state.
        if (conf->getLoginAdministrador() || posicao.getSatelite() == Satelite::TextoLivre)
            imagem = figuraSemLeitura();
        else
            imagem = figura(QString::number(posicao.getBloqueio() != 0 ? int(SAIDA_BLOQUEIO)
                                                                       : -int(SAIDA_BLOQUEIO))
                            + QStringLiteral(".png"));
        lblPixmapAtuador->setPixmap(imagem);
        lblPixmapAtuador->show();
        lblAtuador->setText(progressivo ? tr("Bloqueio progressivo") : tr("Bloqueio"));
        lblAtuador->show();
    }
    // As with the sensors, k starts at 1 and NUM_ATUADORES must stay within the eight labels. The
    // vehicle gives the device code, the position the number of its picture.
    for (int k = 1; k <= dadosVeiculo::NUM_ATUADORES; ++k)
        mostrarDispositivo(veiculo.getVeioid(), veiculo.getAtuador(k),
                           QString::number(posicao.getAtuador(k)), figuras.at(k - 1),
                           textos.at(k - 1));
}

void frmVeiculo::verificarEquipamento(bool temCamera)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    habilitarAba(tabImagem, temCamera);
}

// Asks about the veioid member, not a parameter, so that member must already hold the vehicle
// being shown.
bool frmVeiculo::temSerial(uint8_t codigo) const
{
    return conf->temDispositivoSerial(veioid, codigo);
}

// The first match wins, so the order of the tests sets the priority when a vehicle has several
// devices. Code 224 leads to Krv410, except on model ModeloHzl745, where it falls through to
// Trakon unless code 203 is also present and selects V5t.
frmVeiculo::RamoTeclado frmVeiculo::ramoTeclado() const
{
    if (temSerial(235) || temSerial(236) || temSerial(238) || temSerial(239))
        return RamoTeclado::SenhaOffline;
    if (temSerial(224) && equipModelo != ModeloHzl745)
        return RamoTeclado::Krv410;
    if (temSerial(203))
        return RamoTeclado::V5t;
    if (temSerial(202) || temSerial(224))
        return RamoTeclado::Trakon;
    return RamoTeclado::Nenhum;
}

// For Trakon nothing is done, because verificarTeclado has by then taken tabSegurancaAtuacao out
// of the tab set.
void frmVeiculo::habilitarAbaSeguranca(RamoTeclado ramo)
{
    if (ramo == RamoTeclado::Nenhum)
        habilitarAba(tabSegurancaAtuacao, false);
    else if (ramo != RamoTeclado::Trakon)
        habilitarAba(tabSegurancaAtuacao, true);
}

// Shows the security tab's groups a keypad line uses and hides every other: each heading once,
// and nothing left from the vehicle shown before.
void frmVeiculo::mostrarGruposSeguranca(const QList<QWidget *> &visiveis)
{
    // Only widgets in this list are touched: a new group must be added here, or asking for it in
    // visiveis has no effect and it is not hidden for other keypads.
    const QList<QWidget *> grupos{grpSenha,
                                  grpSenha410,
                                  frame,
                                  grpDadosPosicao,
                                  grpOpSolicitada,
                                  btnGerarSenha410,
                                  grpGeraContraSenhaKRV410,
                                  grpMotoristaPadrao,
                                  OperacaoSolicitadaV5T};
    // Each group is set both ways, so the result does not depend on what was visible before.
    for (QWidget *grupo : grupos)
        grupo->setVisible(visiveis.contains(grupo));
}

// Puts one of two security tabs at position 2, according to the keypad. It first returns to the
// common arrangement, without the Trakon tab and with tabSegurancaAtuacao, so each branch starts
// from the same state whatever vehicle came before.
void frmVeiculo::verificarTeclado()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Removing and inserting tabs can change the current one, so the index is saved here and
    // restored at the end. Both security tabs use the same position, so the other indexes still
    // mean the same tabs.
    const int atual = tabWidget->currentIndex();
    const int indiceTrakon = tabWidget->indexOf(tabSegurancaTrakon);
    if (indiceTrakon >= 0)
        tabWidget->removeTab(indiceTrakon);
    // removeTab takes out the page without deleting it, but the tab's icon and title are lost;
    // that is why both are given again and the title is kept in tituloAbaSeguranca.
    if (tabWidget->indexOf(tabSegurancaAtuacao) < 0)
        tabWidget->insertTab(2, tabSegurancaAtuacao,
                             QIcon(QStringLiteral(":/main/imagens/234.png")), tituloAbaSeguranca);

    const RamoTeclado ramo = ramoTeclado();
    switch (ramo) {
    case RamoTeclado::SenhaOffline:
        mostrarGruposSeguranca({grpSenha});
        break;
    case RamoTeclado::Krv410:
        mostrarGruposSeguranca(
            {grpSenha410, frame, grpDadosPosicao, grpOpSolicitada, btnGerarSenha410});
        break;
    case RamoTeclado::V5t:
        mostrarGruposSeguranca(
            {grpSenha410, frame, grpDadosPosicao, btnGerarSenha410, OperacaoSolicitadaV5T});
        break;
    case RamoTeclado::Trakon:
        // The swap happens in the same position: with the common tab gone, index 2 is free for the
        // Trakon one.
        tabWidget->removeTab(tabWidget->indexOf(tabSegurancaAtuacao));
        tabWidget->insertTab(2, tabSegurancaTrakon, QIcon(QStringLiteral(":/main/imagens/234.png")),
                             tituloAbaSeguranca);
        break;
    case RamoTeclado::Nenhum:
        mostrarGruposSeguranca({});
        break;
    }
    habilitarAbaSeguranca(ramo);
    tabWidget->setCurrentIndex(atual);
}

// Trailers, some equipment classes and models without a driver terminal take neither
// passwords nor free text nor macros.
bool frmVeiculo::classeSemSeguranca(const dadosVeiculo &veiculo) const
{
    const uint8_t classe = veiculo.getEquipClasse();
    const uint8_t modelo = veiculo.getEquipModelo();
    // These classes are refused whatever the model.
    if (classe == 24 || classe == 103 || classe == 34 || classe == 106 || classe == 162)
        return true;
    // Classes 41 and 47 are refused only with these four models: class 41 with model 6 returns
    // true, while class 41 with model 7 goes on to the last test and returns false.
    if ((classe == 41 || classe == 47)
        && (modelo == 3 || modelo == 6 || modelo == 12 || modelo == 14))
        return true;
    // These models are refused in every class.
    return modelo == 5 || modelo == 16 || modelo == 17;
}

// Decides three tabs together from class and model. habilitarAbaSeguranca also sets
// tabSegurancaAtuacao, from the keypad, so the order of the two calls matters for that tab.
void frmVeiculo::verificarClasse(const dadosVeiculo &veiculo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const bool habilitadas = !classeSemSeguranca(veiculo);
    for (QWidget *aba : {tabSegurancaAtuacao, tabTextoLivre, tabMacros})
        habilitarAba(aba, habilitadas);
}

// Empties both security panels, whichever is in use, so that no password, place or map of one
// vehicle is left for the next. Both map marker labels start as null pointers and must have been
// created before this runs.
void frmVeiculo::limparTelaSeguranca()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    for (QLineEdit *campo : {ledtSenha410, edtDataPosicao, edtMunicipioPosicao, edtUfPosicao,
                             edtPtoRefPosicao, edtLatitudePosicao, edtLongitudePosicao})
        campo->clear();
    limparRotulos({lblTextOp01, lblPixOp01, lblImagemMapa, lblMarcadorMapa});
    for (QAbstractButton *caixa : {chkSegEntrada, chkSegSaida, chkSegAcao})
        caixa->setChecked(false);
    ledtContraSenha410->clear();
    // Radio buttons of one group cannot all be unchecked while they exclude each other.
    for (QRadioButton *opcao : {rbtnResetAlarme, rbtnUndoAlarme}) {
        opcao->setAutoExclusive(false);
        opcao->setChecked(false);
        // Exclusivity has to come back for each button, or the user could later select both alarm
        // options at once.
        opcao->setAutoExclusive(true);
    }
    lblMarcadorMapaTrakon->clear();
    gbContraSenhaTrakon->hide();
    for (QLineEdit *campo : {ledtSenhaTrakon, ledtDataTRAKON, ledtMunicipioTRAKON, ledtUFTRAKON,
                             ledtLatitudeTRAKON, ledtLongitudeTRAKON})
        campo->clear();
    lblMapaTrakon->clear();
}

// The permission is one bit of a mask, so other permissions in the same value do not affect the
// answer.
bool frmVeiculo::permiteOcorrencias() const
{
    return (conf->getPermVisualizacao() & PermVisualizacao::JanEvento) != 0;
}

// The vehicle passed in is not used. Without the permission the alerts tab is disabled, the window
// goes to its first tab and no occurrence is loaded.
void frmVeiculo::mostrarEventos(uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const bool permitido = permiteOcorrencias();
    habilitarAba(tabAlertas, permitido);
    if (!permitido) {
        tabWidget->setCurrentIndex(0);
        return;
    }
    atualizarOcorrenciasNaoVisualizadas();
    carregarOcorrencias();
}
