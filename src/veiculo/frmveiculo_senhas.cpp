// Family: the vehicle window's passwords and counter-passwords. The server decodes every
// password and computes every counter-password; the window checks what the operator typed,
// sends it and shows the answer.
#include "veiculo/frmveiculo.h"

#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/textosimples.h"

#include <QValidator>

#include <limits>

namespace {

constexpr uint8_t MODO_ALARME = 1;
// The operation type arrives as a letter in a byte, so decodificaSenhaOk compares it with these
// two characters.
constexpr uint8_t OPERACAO_ENTRADA = 'E';
constexpr uint8_t OPERACAO_SAIDA = 'S';
constexpr uint16_t SAIDA_BLOQUEIO = 234;
constexpr uint32_t HISTORICO_MOTORISTA_PADRAO = 3;
// Limits how many passwords are shown, whatever number the answer brings; the constant above is
// what the request asks for.
constexpr int SENHAS_MOTORISTA_PADRAO = 3;
// Fixed lengths of the lists sent when a counter-password is requested. They match the number of
// boxes on screen, eight inputs and five outputs.
constexpr int ENTRADAS_SENHA = 8;
constexpr int SAIDAS_SENHA = 5;
constexpr int64_t UMA_HORA = 3600;

// The catalogue code a decoded input or output stands for: its absolute value; one that does
// not fit a catalogue code stands for no device.
uint16_t codigoCatalogo(int32_t valor)
{
    // The value is widened first because the absolute value of the lowest int32_t does not fit in
    // 32 bits. For example, -234 gives 234, 65535 stays as it is, and 70000 gives 0.
    const int64_t absoluto = qAbs(static_cast<int64_t>(valor));
    return absoluto > std::numeric_limits<uint16_t>::max() ? 0 : static_cast<uint16_t>(absoluto);
}

// Icons are resources named after the catalogue code, so 234 becomes ":/main/imagens/234.png".
QString iconeCatalogo(uint16_t codigo)
{
    return QStringLiteral(":/main/imagens/") + QString::number(codigo) + QStringLiteral(".png");
}

// The decoded day and time placed in a month; invalid when that month lacks the day.
QDateTime momentoNoMes(const QDate &mes, int dia, const QTime &hora)
{
    // Only the year and month of mes are used. Day 30 with a date in February makes an invalid
    // QDate, and the null QDateTime returned tells textoDataSenha to try another month.
    const QDate data(mes.year(), mes.month(), dia);
    if (!data.isValid() || !hora.isValid())
        return QDateTime();
    return QDateTime(data, hora, Qt::UTC);
}

} // namespace

void frmVeiculo::mensagem(const QString &texto)
{
    Notificador::informacao(windowTitle(), texto);
}

// Keyboard passwords are three groups of five letters or digits; the operator is told so.
bool frmVeiculo::conferirFormatoSenha(const QString &senha)
{
    // validate() takes its text and position by non-const reference, so it works on local copies
    // and the caller's password stays unchanged.
    QString texto = senha;
    int posicao = 0;
    // The validator of ledtSenha410 also serves the password typed in ledtSenhaTrakon. Only
    // Acceptable passes: a half-typed password is refused, and so is any password if the field has
    // no validator.
    const QValidator *validador = ledtSenha410->validator();
    if (validador && validador->validate(texto, posicao) == QValidator::Acceptable)
        return true;
    mensagem(tr("A senha para este teclado deve ser inserida no seguinte formato "
                "\"AAAAA-AAAAA-AAAAA\""));
    return false;
}

void frmVeiculo::on_btnGerarSenha_clicked()
{
    VELTO_LOG(SDebug::Metodos, "on_btnGerarSenha_clicked()\n");
    ledtContraSenha->clear();
    if (!temSerial(TecladoOffline235) && !temSerial(TecladoOffline238)) {
        mensagem(tr("Não é possí\u00AD"
                    "vel calcular contra-senha para este teclado!"));
        return;
    }
    // toInt gives 0 for text that is not a number, so the range test also catches empty or
    // non-numeric input. 255 is accepted and 256 is refused.
    const int numero = ledtSenha->text().toInt();
    if (numero < 1 || numero > 255) {
        mensagem(tr("A senha para este teclado deve ser maior que 0 e menor que 256!"));
        return;
    }
    if (veioid != 0)
        emit senhaOffline(this, veioid, ledtSenha->text().simplified());
}

void frmVeiculo::on_btnValidarSenha410_clicked()
{
    VELTO_LOG(SDebug::Metodos, "on_btnValidarSenha410_clicked()\n");
    // The password is read before limparTelaSeguranca and written back after it, so it stays in
    // the field whatever the cleaning does there.
    const QString senha = ledtSenha410->text();
    limparTelaSeguranca();
    ledtSenha410->setText(senha);
    // The format is tested first, so the operator is told about a malformed password even when no
    // vehicle is set.
    if (!conferirFormatoSenha(senha) || veioid == 0)
        return;
    if (conf->getVeiculo(veioid).getEquipModelo() == ModeloPwx7)
        emit decodificaSenhaPWX7(this, veioid, senha);
    else
        emit decodificaSenha(this, veioid, senha);
}

// The dashes between the groups of five come by themselves as the operator types.
void frmVeiculo::on_ledtSenha410_textChanged(const QString &texto)
{
    VELTO_LOG(SDebug::Metodos, "on_ledtSenha410_textChanged()\n");
    // Typing "abcde" becomes "ABCDE-", and "ABCDE-12345" becomes "ABCDE-12345-". The lengths 5 and
    // 11 are those at which the first and second groups are complete.
    QString novo = texto.toUpper();
    if (novo.size() == 5 || novo.size() == 11)
        novo += QLatin1Char('-');
    // setText makes the field emit textChanged again and enter this slot a second time. The
    // comparison ends that: the six characters of "ABCDE-" need no further change.
    if (novo != texto)
        ledtSenha410->setText(novo);
}

// The answer brings only the day of the month and the time in UTC: the month is the current
// one, or the one before when that moment lies more than an hour ahead. A day that neither
// month has gives no moment, and the field says so.
QString frmVeiculo::textoDataSenha(uint8_t dia, const QString &hora) const
{
    // m_relogioUtc, when set, replaces the session's clock, which otherwise is converted to UTC
    // through conf.
    const QDateTime relogio
        = m_relogioUtc ? m_relogioUtc() : conf->converterParaUtc(conf->getDataHoraAtual());
    // The same date and time are rebuilt with an explicit UTC specification, so that comparing
    // them with the result of momentoNoMes involves no zone shift.
    const QDateTime agora(relogio.date(), relogio.time(), Qt::UTC);
    const QTime horario = QTime::fromString(hora, QStringLiteral("hh:mm"));
    QDateTime momento = momentoNoMes(agora.date(), dia, horario);
    // At 12:00 on 10 May, day 10 at 12:40 stays in May, but 13:00 or later is taken as 10 April.
    // At 00:30 on 1 March, day 28 at 23:50 becomes 28 February. In January the step back also
    // changes the year.
    if (!momento.isValid() || momento >= agora.addSecs(UMA_HORA))
        momento = momentoNoMes(agora.date().addMonths(-1), dia, horario);
    // The day and time are shown as received here, since without a valid moment there is nothing
    // to convert.
    if (!momento.isValid() || !agora.isValid())
        return tr("Dia: %1, Hora: %2 (data inválida)").arg(QString::number(dia), hora);
    // The day shown comes from the converted moment and not from dia, because the conversion can
    // cross midnight.
    const QDateTime local = conf->converterDeUtc(momento);
    return tr("Dia: %1, Hora: %2 (%3)")
        .arg(QString::number(local.date().day()), local.toString(QStringLiteral("hh:mm")),
             conf->getTextoUtcNaData(momento));
}

void frmVeiculo::mostrarDispositivoSenha(uint16_t codigo, QLabel *lblIcone, QLabel *lblTexto)
{
    const QString descricao = conf->getAtuador(codigo).getDescricao();
    // A code without a description leaves both labels exactly as they were, neither filled nor
    // shown.
    if (descricao.trimmed().isEmpty())
        return;
    lblIcone->setPixmap(QPixmap(iconeCatalogo(codigo)));
    // Plain text keeps the label from interpreting a catalogue description as markup.
    lblTexto->setTextFormat(Qt::PlainText);
    lblTexto->setText(textoSimples(descricao));
    lblIcone->show();
    lblTexto->show();
}

void frmVeiculo::decodificaSenhaOk(uint16_t ticket, double latitude, double longitude, uint8_t dia,
                                   QString hora, uint8_t tipo, uint8_t dispositivo, uint8_t modo)
{
    VELTO_LOG(SDebug::Metodos, "decodificaSenhaOk()\n");
    // An answer whose ticket this window does not recognise as its own is dropped before any field
    // changes. The other answer handlers begin with the same test.
    if (!solicitadoPorMim(ticket))
        return;
    const bool alarme = modo == MODO_ALARME;
    // Alarm mode shows the two alarm buttons in place of the three security boxes. This is more
    // than display: on_btnGerarSenha410_clicked reads which of them are hidden to decide what to
    // send.
    rbtnResetAlarme->setVisible(alarme);
    rbtnUndoAlarme->setVisible(alarme);
    for (QWidget *caixa : {chkSegEntrada, chkSegSaida, chkSegAcao})
        caixa->setVisible(!alarme);
    grpGeraContraSenhaKRV410->show();

    // The fields show two decimals, so -23.55052 reads "-23.55"; the members below keep the full
    // values.
    edtLatitudePosicao->setText(QString::number(latitude, 'f', 2));
    edtLongitudePosicao->setText(QString::number(longitude, 'f', 2));
    latitudeSenha = latitude;
    longitudeSenha = longitude;
    edtDataPosicao->setText(textoDataSenha(dia, hora));
    if (tipo == OPERACAO_ENTRADA || tipo == OPERACAO_SAIDA)
        mostrarDispositivoSenha(dispositivo, lblPixOp01, lblTextOp01);
    emit report(this);
}

void frmVeiculo::on_btnGerarSenha410_clicked()
{
    VELTO_LOG(SDebug::Metodos, "on_btnGerarSenha410_clicked()\n");
    if (veioid == 0)
        return;
    // Turns a check mark into the 0 or 1 that the request carries.
    const auto marcado
        = [](const QAbstractButton *botao) -> uint8_t { return botao->isChecked() ? 1 : 0; };
    // isHidden looks at the widget's own state, whereas isVisible would also be false when a
    // parent is not shown. Outside alarm mode the three boxes are sent, so input and action marked
    // give 1, 0, 1. In alarm mode undo and reset are sent, followed by a fixed 0. If neither set
    // is shown, nothing is sent.
    if (!chkSegEntrada->isHidden() && rbtnUndoAlarme->isHidden())
        emit getContraSenhaKRV410(this, veioid, marcado(chkSegEntrada), marcado(chkSegSaida),
                                  marcado(chkSegAcao), ledtSenha410->text());
    else if (!rbtnUndoAlarme->isHidden())
        emit getContraSenhaKRV410(this, veioid, marcado(rbtnUndoAlarme), marcado(rbtnResetAlarme),
                                  0, ledtSenha410->text());
}

void frmVeiculo::contraSenhaOk(uint16_t ticket, QString contraSenha)
{
    VELTO_LOG(SDebug::Metodos, "contraSenhaOk()\n");
    if (!solicitadoPorMim(ticket))
        return;
    ledtContraSenha410->setText(contraSenha);
    // The default driver's group appears only for this keyboard, and its fields are emptied so
    // that a login or password from an earlier query does not remain.
    if (temSerial(TecladoKrv410)) {
        grpMotoristaPadrao->show();
        edtLoginMotoristaPadrao->clear();
        edtSenhaMotoristaPadrao->clear();
    }
}

void frmVeiculo::on_btnMostrarSenhaMotoPadrao_clicked()
{
    VELTO_LOG(SDebug::Metodos, "on_btnMostrarSenhaMotoPadrao_clicked()\n");
    if (veioid != 0)
        emit getSenhaMotoPadrao(this, veioid, HISTORICO_MOTORISTA_PADRAO);
}

// The first login with its newest passwords, the current one in bold.
void frmVeiculo::getSenhaMotoristaPadraoOk(uint16_t ticket, QList<uint32_t> &logins,
                                           QList<uint32_t> &senhas)
{
    VELTO_LOG(SDebug::Metodos, "getSenhaMotoristaPadraoOk()\n");
    if (!solicitadoPorMim(ticket))
        return;
    // Either list being empty counts as no record at all, which also protects the calls to first()
    // below.
    if (logins.isEmpty() || senhas.isEmpty()) {
        edtLoginMotoristaPadrao->setText(tr("não há registros"));
        edtSenhaMotoristaPadrao->setText(tr("não há registros"));
        return;
    }
    edtLoginMotoristaPadrao->setText(QString::number(logins.first()));
    // The markup is built from numbers only, so nothing needs escaping. With the passwords 111,
    // 222, 333 and 444, the first is bold, the next two follow on their own lines and 444 is left
    // out.
    QString html
        = QStringLiteral("<html><b>") + QString::number(senhas.first()) + QStringLiteral("</b>");
    for (int i = 1; i < senhas.size() && i < SENHAS_MOTORISTA_PADRAO; ++i)
        html += QStringLiteral("<br>") + QString::number(senhas.at(i));
    html += QStringLiteral("</html>");
    edtSenhaMotoristaPadrao->setHtml(html);
}

void frmVeiculo::decodificaSenhaPWX7Ok(uint32_t ticket, QString contraSenha, uint32_t dia,
                                       QString hora, double latitude, double longitude,
                                       uint32_t saida)
{
    VELTO_LOG(SDebug::Metodos, "decodificaSenhaPWX7Ok()\n");
    // This ticket has 32 bits, but solicitadoPorMim receives 16. The range is tested before the
    // cast because 65537 would otherwise turn into 1 and could pass for another request.
    if (ticket > std::numeric_limits<uint16_t>::max()
        || !solicitadoPorMim(static_cast<uint16_t>(ticket)))
        return;
    // Puts the buttons and boxes back in the state outside alarm mode, undoing what an earlier
    // decodificaSenhaOk may have shown.
    rbtnResetAlarme->hide();
    rbtnUndoAlarme->hide();
    for (QWidget *caixa : {chkSegEntrada, chkSegSaida, chkSegAcao})
        caixa->show();
    grpGeraContraSenhaKRV410->hide();
    grpMotoristaPadrao->hide();

    edtLatitudePosicao->setText(QString::number(latitude, 'f', 2));
    edtLongitudePosicao->setText(QString::number(longitude, 'f', 2));
    latitudeSenha = latitude;
    longitudeSenha = longitude;
    // The day and time are shown as they came, without the month search and conversion of
    // textoDataSenha.
    edtDataPosicao->setText(tr("Dia: %1, Hora: %2").arg(QString::number(dia), hora));
    ContraSenhaV5T->setText(contraSenha);

    // Output 0 is the blocking output; outputs 1 to 7 are the vehicle's outputs 2 to 8.
    const dadosVeiculo veiculo = conf->getVeiculo(veioid);
    const uint8_t saidas[] = {veiculo.getAtuador2(), veiculo.getAtuador3(), veiculo.getAtuador4(),
                              veiculo.getAtuador5(), veiculo.getAtuador6(), veiculo.getAtuador7(),
                              veiculo.getAtuador8()};
    // Zero means no device and remains for any output above 7. Output 3 reads saidas[2], which is
    // getAtuador4().
    uint16_t codigo = 0;
    if (saida == 0)
        codigo = SAIDA_BLOQUEIO;
    else if (saida <= std::size(saidas))
        codigo = saidas[saida - 1];
    // The catalogue is consulted only for a real code. Without a description the icon is hidden,
    // so the one from a previous answer does not stay, and the name is shown blank.
    const QString descricao = codigo != 0 ? conf->getAtuador(codigo).getDescricao() : QString();
    if (!descricao.trimmed().isEmpty()) {
        lblImagemSaida->setPixmap(QPixmap(iconeCatalogo(codigo)));
        lblImagemSaida->show();
    } else {
        lblImagemSaida->hide();
    }
    lbNomeSaida->setTextFormat(Qt::PlainText);
    lbNomeSaida->setText(textoSimples(descricao));
    lbNomeSaida->show();
    emit report(this);
}

// This answer and the HZL745 one have the same shape and share one handler, which also tests the
// ticket.
void frmVeiculo::decodificaSenhaTRAKONOk(uint16_t ticket, uint8_t dia, QString hora,
                                         double latitude, double longitude,
                                         QVector<int32_t> entradas, QVector<int32_t> saidas,
                                         uint8_t alarme)
{
    decodificaSenhaOkShared(ticket, dia, hora, latitude, longitude, entradas, saidas, alarme);
}

void frmVeiculo::decodificaSenhaHZL745Ok(uint16_t ticket, uint8_t dia, QString hora,
                                         double latitude, double longitude,
                                         QVector<int32_t> entradas, QVector<int32_t> saidas,
                                         uint8_t alarme)
{
    decodificaSenhaOkShared(ticket, dia, hora, latitude, longitude, entradas, saidas, alarme);
}

// Each box stands for one decoded device: shown when there is one, checked when the password
// marks it, named and drawn after its catalogue entry.
void frmVeiculo::marcarDispositivosSenha(const QVector<int32_t> &valores,
                                         const QList<QCheckBox *> &caixas)
{
    // The sign carries the mark: 234 gives a visible, checked box, -234 a visible, unchecked one
    // with the same name and icon, and 0 a hidden one. value() returns 0 past the end, so a list
    // shorter than the boxes hides the rest.
    for (int k = 0; k < caixas.size(); ++k)
        caixas.at(k)->setChecked(valores.value(k) > 0);
    for (int k = 0; k < caixas.size(); ++k)
        caixas.at(k)->setVisible(valores.value(k) != 0);
    for (int k = 0; k < caixas.size(); ++k)
        caixas.at(k)->setText(conf->getAtuador(codigoCatalogo(valores.value(k))).getDescricao());
    for (int k = 0; k < caixas.size(); ++k)
        caixas.at(k)->setIcon(QIcon(iconeCatalogo(codigoCatalogo(valores.value(k)))));
}

void frmVeiculo::decodificaSenhaOkShared(uint16_t ticket, uint8_t dia, QString hora,
                                         double latitude, double longitude,
                                         QVector<int32_t> entradas, QVector<int32_t> saidas,
                                         uint8_t alarme)
{
    if (!solicitadoPorMim(ticket))
        return;
    ledtDataTRAKON->setText(tr("Dia: %1 Hora: %2  (hora tablet)").arg(QString::number(dia), hora));
    // Six significant digits are shown here, not a fixed number of decimals: -23.550520 reads
    // "-23.5505".
    ledtLatitudeTRAKON->setText(QString::number(latitude, 'g', 6));
    ledtLongitudeTRAKON->setText(QString::number(longitude, 'g', 6));
    latitudeSenha = latitude;
    longitudeSenha = longitude;
    // The alarm flag and both lists are kept because on_btnGerarContraSenha_clicked builds its
    // request from them later.
    alarmeSenha = alarme;
    entradasSenha = entradas;
    saidasSenha = saidas;

    gbContraSenhaTrakon->show();
    // Exactly one of the two groups is made visible, and the same alarm flag later decides which
    // group's boxes are read.
    gbLiberarSegurancaTRAKON->setVisible(alarme == 0);
    gbAlarmeTRAKON->setVisible(alarme != 0);
    // The inputs fill the boxes of both groups, including the hidden one; the outputs have boxes
    // only in the release group.
    marcarDispositivosSenha(entradas,
                            {chkLiberarEntrada01, chkLiberarEntrada02, chkLiberarEntrada03,
                             chkLiberarEntrada04, chkLiberarEntrada05, chkLiberarEntrada06,
                             chkLiberarEntrada07, chkLiberarEntrada08});
    marcarDispositivosSenha(entradas, {chkAlarmeEntrada01, chkAlarmeEntrada02, chkAlarmeEntrada03,
                                       chkAlarmeEntrada04, chkAlarmeEntrada05, chkAlarmeEntrada06,
                                       chkAlarmeEntrada07, chkAlarmeEntrada08});
    marcarDispositivosSenha(saidas, {chkLiberarSaida01, chkLiberarSaida02, chkLiberarSaida03,
                                     chkLiberarSaida04, chkLiberarSaida05});
    // Each new answer starts from this choice, which sends operation 2 when there is an alarm.
    rbManterMacroAtualTRAKON->setChecked(true);
    emit report(this);
}

QVector<int32_t> frmVeiculo::valoresLiberados(const QVector<int32_t> &valores,
                                              const QList<QCheckBox *> &caixas, int quantidade)
{
    // The result has exactly quantidade entries and position k stands for device k, so an unmarked
    // box contributes 0 instead of being skipped. Values -12 and 7 with only the first box checked
    // give 12 followed by zeros; the sign is dropped.
    QVector<int32_t> liberados;
    for (int k = 0; k < quantidade; ++k) {
        const bool marcado = k < caixas.size() && caixas.at(k)->isChecked();
        liberados << (marcado ? codigoCatalogo(valores.value(k)) : 0);
    }
    return liberados;
}

// The lists go from the decoded values, not from the texts on screen.
void frmVeiculo::on_btnGerarContraSenha_clicked()
{
    if (veioid == 0)
        return;
    QVector<int32_t> entradas;
    QVector<int32_t> saidas;
    // Operation 0 is sent outside an alarm, and also in an alarm when neither button is checked.
    uint32_t operacao = 0;
    // In an alarm only the inputs are collected and saidas goes out empty; otherwise both lists
    // are sent at their full lengths.
    if (alarmeSenha != 0) {
        entradas = valoresLiberados(entradasSenha,
                                    {chkAlarmeEntrada01, chkAlarmeEntrada02, chkAlarmeEntrada03,
                                     chkAlarmeEntrada04, chkAlarmeEntrada05, chkAlarmeEntrada06,
                                     chkAlarmeEntrada07, chkAlarmeEntrada08},
                                    ENTRADAS_SENHA);
        if (rbManterMacroAtualTRAKON->isChecked())
            operacao = 2;
        else if (rbReiniciarSequenciamentoTRAKON->isChecked())
            operacao = 1;
    } else {
        entradas = valoresLiberados(entradasSenha,
                                    {chkLiberarEntrada01, chkLiberarEntrada02, chkLiberarEntrada03,
                                     chkLiberarEntrada04, chkLiberarEntrada05, chkLiberarEntrada06,
                                     chkLiberarEntrada07, chkLiberarEntrada08},
                                    ENTRADAS_SENHA);
        saidas = valoresLiberados(saidasSenha,
                                  {chkLiberarSaida01, chkLiberarSaida02, chkLiberarSaida03,
                                   chkLiberarSaida04, chkLiberarSaida05},
                                  SAIDAS_SENHA);
    }
    // The model selects the request in the same way as on_btnValidarSenhaTrakon_clicked does, so
    // validation and generation use the same family of signals.
    if (equipModelo == ModeloHzl745)
        emit gerarContraSenhaHZL745(this, veioid, ledtSenhaTrakon->text(), operacao, entradas,
                                    saidas);
    else
        emit gerarContraSenhaTRAKON(this, veioid, ledtSenhaTrakon->text(), operacao, entradas,
                                    saidas);
}

void frmVeiculo::gerarContraSenhaTRAKONOk(uint16_t ticket, QString contraSenha)
{
    if (!solicitadoPorMim(ticket))
        return;
    ledtContraSenhaTRAKON->setText(contraSenha);
}

void frmVeiculo::gerarContraSenhaHZL745Ok(uint16_t ticket, QString contraSenha)
{
    // The ticket is tested inside the called method, and both models show the result in the same
    // field.
    gerarContraSenhaTRAKONOk(ticket, contraSenha);
}

void frmVeiculo::on_btnValidarSenhaTrakon_clicked()
{
    const QString senha = ledtSenhaTrakon->text();
    // The old counter-password is removed before the checks, so it does not stay beside a new
    // password that is then refused.
    ledtContraSenhaTRAKON->clear();
    if (!conferirFormatoSenha(senha) || veioid == 0)
        return;
    if (equipModelo == ModeloHzl745)
        emit decodificaSenhaHZL745(this, veioid, senha);
    else
        emit decodificaSenhaTRAKON(this, veioid, senha);
}
