// Family: adjustment and alarm-state commands.

#include "monitor/tabelamonitor.h"

#include "comum/permissoes.h"
#include "monitor/dialogocomando.h"
#include "monitor/frmsetarsenhacoacao.h"
#include "sessao/cliconf.h"
#include "widgets/janelaguardada.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegExpValidator>
#include <QVBoxLayout>

#include <limits>

namespace {

// Lets the operator adjust a vehicle's time zone, hour meter, odometer and duress password, start
// a gradual block and reset its alarm. Each command obtains a target vehicle, asks for a value or
// a confirmation, and ends by emitting a signal with this table and the vehicle's id; a refusal, a
// cancelled dialog or a rejected value returns before the signal. Commands that open their dialog
// here check the target again with continuaNaGrade once it closes, because events keep running
// while a modal dialog is open. conf supplies the permissions, vehicle data and positions.
constexpr int FUSO_MINIMO = -12;
constexpr int FUSO_MAXIMO = 12;
// Ten years of 365 days, in minutes.
constexpr int HORIMETRO_MAXIMO = 5256000;
// The duress password travels in 16 bits.
constexpr uint32_t SENHA_COACAO_MAXIMA = 65535;

// The models whose odometer is kept in tenths of a kilometre.
bool hodometroEmDecimos(uint8_t modelo)
{
    // A model listed here gets the mask with one decimal in pedirHodometro, and its digits then
    // reach the signal as tenths. Model 0 is not listed and has its own mask in whole kilometres.
    switch (modelo) {
    case 1:
    case 8:
    case 10:
    case 13:
    case 15:
    case 18:
    case 22:
    case 24:
        return true;
    default:
        return false;
    }
}

// The odometer field as the model writes it; nothing is sent for a text that is not a
// number, which the equipment would otherwise take as a reset to zero.
std::optional<uint32_t> valorHodometro(QString texto)
{
    // Dropping the separators joins the digits without scaling them: "123.456,7" becomes 1234567,
    // which is tenths, while "012.345" from model 0 becomes 12345 kilometres.
    texto.remove(QLatin1Char('.'));
    texto.remove(QLatin1Char(','));
    bool ok = false;
    const qulonglong valor = texto.toULongLong(&ok, 10);
    // The order matters: the empty test must come before at(0), which needs at least one
    // character. The digit test refuses what toULongLong tolerates in front of a number, such as a
    // plus sign or a space. The parse is 64 bits wide so that a value above 4294967295 is seen
    // here instead of wrapping in the cast.
    if (!ok || texto.isEmpty() || !texto.at(0).isDigit()
        || valor > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return static_cast<uint32_t>(valor);
}

// The odometer dialog of a model; the field's text when accepted.
std::optional<QString> pedirHodometro(QWidget *pai, uint8_t modelo)
{
    const JanelaGuardada<QDialog> dialogo(new QDialog(pai));
    dialogo->setWindowTitle(tabelaMonitor::tr("Ajuste do Odômetro"));
    dialogo->setWindowIcon(QIcon(QStringLiteral(":/main/imagens/odometro.png")));
    dialogo->setToolTip(tabelaMonitor::tr("Selecione o valor do odômetro desejado!"));
    auto *campo = new QLineEdit(dialogo.get());
    auto *linha = new QHBoxLayout;
    // The mask follows the model. A model that matches neither branch gets a field without a mask,
    // so valorHodometro is what checks its text.
    if (modelo == 0) {
        campo->setInputMask(QStringLiteral("000.000"));
        linha->addWidget(
            new QLabel(tabelaMonitor::tr("Odômetro (Máx. 100.000 km):"), dialogo.get()));
    } else if (hodometroEmDecimos(modelo)) {
        campo->setInputMask(QStringLiteral("000.000,0"));
        // The mask supplies the separators, so these seven digits show as "000.000,0".
        campo->setText(QStringLiteral("0000000"));
        campo->setValidator(new QRegExpValidator(
            QRegExp(QStringLiteral("\\d{0,3}(\\.\\d{0,3})*,\\d")), dialogo.get()));
        campo->setFixedSize(70, 20);
        // Typing under a mask overwrites, so the cursor goes back to the start for the new value
        // to replace the zeros from the first digit on.
        campo->setCursorPosition(0);
        linha->addWidget(
            new QLabel(tabelaMonitor::tr("Odômetro (Máx. 999.999,9 km):"), dialogo.get()));
    }
    linha->addWidget(campo);
    auto *coluna = new QVBoxLayout(dialogo.get());
    coluna->addLayout(linha);
    coluna->addLayout(dialogoComando::linhaBotoes(dialogo.get()));
    // The dialog can be destroyed along with its parent while exec runs. The pointer is therefore
    // tested after exec and before campo is read, since campo is a child of the dialog and goes
    // with it.
    if (dialogo->exec() != QDialog::Accepted || !dialogo)
        return std::nullopt;
    return campo->text();
}

} // namespace

void tabelaMonitor::cmdBloqueioGradualOn()
{
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    // Read before the question opens, so the speed, ignition and date shown are those of this
    // moment and do not change while the operator decides.
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(alvo->veioid);
    // One message, so that a translation can order the values as its language does.
    const QString texto
        = tr("Tem certeza que deseja bloquear este veí\u00AD"
             "culo?\n\nVelocidade: %1km/h\nIgnição: %2\nData da última posição: %3")
              .arg(QString::number(posicao.getVelocidade()),
                   posicao.getIgnicao() != 0 ? tr("Ligada") : tr("Desligada"), posicao.getData());
    const QString titulo = tr("%1 - Envio de comando").arg(alvo->placa);
    if (confirmarEnvio(titulo, texto) && continuaNaGrade(*alvo))
        emit bloquearGradual(this, alvo->veioid);
}

void tabelaMonitor::cmdAjusteFusoHorarioKB70()
{
    if (const auto fuso = pedirFusoHorario(tr("Ajuste Fuso Horário")))
        emit fusoHorarioKB70(this, fuso->first.veioid, fuso->second);
}

void tabelaMonitor::cmdAjusteFusoHorarioPWX7()
{
    if (const auto fuso = pedirFusoHorario(tr("Ajuste Fuso Horário - PWX7")))
        emit fusoHorarioPWX7(this, fuso->first.veioid, fuso->second);
}

std::optional<QPair<tabelaMonitor::AlvoComando, int32_t>> tabelaMonitor::pedirFusoHorario(
    const QString &titulo)
{
    const auto alvo = alvoConfirmado(PermComando::TempoEnvioPosicoes, QString());
    if (!alvo)
        return std::nullopt;
    QStringList fusos;
    // The list runs upwards one hour at a time, giving 25 entries. The returned offset is computed
    // from the position in this list, so reordering or skipping an entry would send the wrong
    // zone.
    for (int horas = FUSO_MINIMO; horas <= FUSO_MAXIMO; ++horas) {
        // A negative number brings its own minus sign; a positive one needs the plus written in
        // the text.
        if (horas < 0)
            fusos.append(tr("GMT%1").arg(horas));
        else if (horas == 0)
            fusos.append(tr("GMT"));
        else
            fusos.append(tr("GMT+%1").arg(horas));
    }
    const auto indice = dialogoComando::escolher(this, titulo, tr("Fuso Horário:"), fusos,
                                                 dialogoComando::Disposicao::Linha,
                                                 tr("Selecione o Fuso Horário desejado!"));
    if (!indice || *indice < 0 || !continuaNaGrade(*alvo))
        return std::nullopt;
    // Index 0 gives -12, index 9 gives -3 and index 12 gives 0, plain GMT.
    return qMakePair(*alvo, int32_t(*indice + FUSO_MINIMO));
}

void tabelaMonitor::cmdAjusteHorimetro()
{
    dialogoComando::PedidoValor p;
    p.titulo = tr("Ajuste do Horí\u00ADmetro");
    p.icone = QStringLiteral(":/main/imagens/horimetro.png");
    p.dica = tr("Selecione o valor do horímetro desejado!");
    p.rotulo = tr("Horí\u00ADmetro (minutos):");
    p.maximo = HORIMETRO_MAXIMO;
    dialogoComando::RespostaValor r;
    // The function ignores the model it receives, so every model gets the same request and limit.
    // r is filled by reference and is read only when a target comes back.
    if (const auto alvo = alvoComValor(
            PermComando::SetHorimetro, [p](uint8_t) { return p; }, r))
        emit setHorimetro(this, alvo->veioid, uint32_t(r.valor));
}

void tabelaMonitor::cmdAjusteHodometro()
{
    // conf is tested first because the permission mask is read through it; the refusal comes
    // before any target is looked up.
    if (!conf || !(conf->getPermComando() & PermComando::SetOdometro)) {
        QMessageBox::critical(nullptr, tr("Restrição"),
                              tr("Permissão negada para determinar valor de Odômetro!"),
                              QMessageBox::Ok);
        return;
    }
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    const auto texto = pedirHodometro(this, conf->getVeiculo(alvo->veioid).getEquipModelo());
    if (!texto || !continuaNaGrade(*alvo))
        return;
    // An unreadable text ends in the message below, never in a signal.
    const auto valor = valorHodometro(*texto);
    if (!valor) {
        QMessageBox::information(this, tr("Ajuste do Odômetro"),
                                 tr("O valor do odômetro deve ser um número. Nenhum comando "
                                    "foi enviado."),
                                 QMessageBox::Ok);
        return;
    }
    emit setHodometro(this, alvo->veioid, *valor);
}

void tabelaMonitor::cmdSetarSenhaCoacao()
{
    const auto alvo = alvoConfirmado(PermComando::SetarSenhaCoacao, QString());
    if (!alvo)
        return;
    frmSetarSenhaCoacao dialogo(this, conf);
    dialogo.setPlaca(conf->getVeiculo(alvo->veioid).getPlaca());
    if (dialogo.exec() != QDialog::Accepted || !continuaNaGrade(*alvo))
        return;
    const uint32_t senha = dialogo.getSenhaCoacao().toUInt(nullptr, 10);
    // The limit is tested on the 32-bit value, before the cast to 16 bits: 70000 would otherwise
    // go out as 4464.
    if (senha > SENHA_COACAO_MAXIMA) {
        QMessageBox::information(this, tr("Atenção!"),
                                 tr("O valor máximo para a senha de coação é 65535."),
                                 QMessageBox::Ok);
        return;
    }
    emit setarSenhaCoacao(this, alvo->veioid, uint16_t(senha));
}

void tabelaMonitor::cmdResetEstadoAlarme()
{
    // The text ends in a space because alvoAlarme appends the plate and a question mark to it.
    if (const auto alvo = alvoAlarme(PermComando::ResetAlarmeLimpandoPerfilSeguranca,
                                     tr("Deseja mesmo resetar o alarme limpando o perfil de "
                                        "segurança para o veí\u00AD"
                                        "culo ")))
        emit resetarEstadoAlarme(this, alvo->veioid);
}

void tabelaMonitor::cmdUndoEstadoAlarme()
{
    // Follows the same path as cmdResetEstadoAlarme, with its own permission bit, question and
    // signal; the two must stay paired, since one clears the security profile and the other keeps
    // it.
    if (const auto alvo = alvoAlarme(PermComando::ResetAlarmeMantendoPerfilSeguranca,
                                     tr("Deseja mesmo resetar o alarme mantendo o perfil de "
                                        "segurança para o veí\u00AD"
                                        "culo ")))
        emit undoEstadoAlarme(this, alvo->veioid);
}

std::optional<tabelaMonitor::AlvoComando> tabelaMonitor::alvoAlarme(uint64_t bit,
                                                                    const QString &texto)
{
    // The permission bit goes in here, so a refusal ends the command before the plate is read or
    // the question appears.
    const auto alvo = alvoConfirmado(bit, QString());
    if (!alvo)
        return std::nullopt;
    const QString placa = conf->getVeiculo(alvo->veioid).getPlaca();
    if (!confirmarEnvio(windowTitle(), texto + placa + QStringLiteral("?"))
        || !continuaNaGrade(*alvo))
        return std::nullopt;
    return alvo;
}
