/*
 * Edits one driving-time rule directly in the record the caller passes in, with durations kept as
 * minutes and typed as "hh:mm". The constructor gives the duration fields their mask and slot,
 * then fills the form from the record. While the operator types, a slot holds the minutes at 59 or
 * less, and two check boxes switch their limit fields on and off. Saving validates the form,
 * copies it to the record and refuses a name that another rule has.
 */
#include "jornada/frmcadtdparametros.h"

#include "comum/sdebug.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Besides being the start value of a new rule, this text means "no limit" in the meal and
// shift-change fields, whose check boxes are derived from it.
const QString ZERO = QStringLiteral("00:00");

// Tablet terminals allow at most twelve hours of overtime.
constexpr int MAXIMO_HORA_EXTRA = 720;
// 99:59 is 99 * 60 + 59 = 5999 minutes, the longest duration the "99:99" mask can show with valid
// minutes.
constexpr int MAXIMO_CAMPO = 99 * 60 + 59;

struct HoraMinuto
{
    int horas;
    int minutos;
};

// Splits at the first colon; without one the whole text is the hours. Blank or unreadable halves
// become 0, as toInt() returns 0 on failure: "08:30" gives 8 and 30, "8" gives 8 and 0, ":" gives
// 0 and 0.
HoraMinuto partes(const QString &texto)
{
    const int dois = texto.indexOf(QLatin1Char(':'));
    const QString h = dois < 0 ? texto : texto.left(dois);
    const QString m = dois < 0 ? QString() : texto.mid(dois + 1);
    return {h.trimmed().toInt(), m.trimmed().toInt()};
}

} // namespace

frmCadTDParametros::frmCadTDParametros(QWidget *parent, stTempoDirecaoRegra *regra,
                                       QStringList nomes)
    : QDialog(parent)
    , m_regra(regra)
    , m_nomes(std::move(nomes))
    , m_nomeAnterior(regra->nome)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    setWindowTitle(tr("Tempo de Direção - Regras"));
    edtJornadasSemana->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1}")), this));
    for (QLineEdit *campo :
         {edtJornada, edtDescansoAnterior, edtConducaoDiaria, edtParadas, edtConducaoContinua,
          edtDescansoSemana, edtTrocaJornada, edtAlmoco, edtHrsTrabSemana, edtHrsDirSemana,
          edtLimJornada, edtTrocaTurno, editHrExPermTbt})
        configurarCampoHora(campo);
    carregarRegra();
}

void frmCadTDParametros::configurarCampoHora(QLineEdit *campo)
{
    // The mask holds each half to two digits but would accept 75 minutes; onTextChanged brings
    // those down.
    campo->setInputMask(QStringLiteral("99:99"));
    campo->setMaxLength(5);
    connect(campo, &QLineEdit::textChanged, this, &frmCadTDParametros::onTextChanged);
}

// "07:20" gives 7 * 60 + 20 = 440. No upper limit is applied here.
int frmCadTDParametros::horaParaMinutos(const QString &texto)
{
    const HoraMinuto hm = partes(texto);
    return hm.horas * 60 + hm.minutos;
}

// The inverse of horaParaMinutos: 440 gives "07:20". From 6000 on the hours take three digits, and
// a negative value puts a sign in the text, so carregarRegra bounds the value first.
QString frmCadTDParametros::minutosParaHora(int minutos)
{
    return QString::asprintf("%02d:%02d", minutos / 60, minutos % 60);
}

void frmCadTDParametros::carregarRegra()
{
    const stTempoDirecaoRegra &r = *m_regra;
    // An id of -1 marks a new rule: durations start at "00:00" and the name and weekly journeys
    // blank, whatever the record holds. Only the waiting-time box still follows the record.
    const bool nova = r.id == -1;
    // The field holds at most 99:59; a longer duration from the server shows as that.
    auto hora = [nova](QLineEdit *campo, int minutos) {
        campo->setText(nova ? ZERO : minutosParaHora(qBound(0, minutos, MAXIMO_CAMPO)));
    };
    edtNome->setText(nova ? QString() : r.nome);
    hora(edtJornada, r.jornada);
    hora(edtDescansoAnterior, r.descansoAnterior);
    hora(edtConducaoDiaria, r.conducaoDiaria);
    hora(edtParadas, r.paradas);
    hora(edtConducaoContinua, r.conducaoContinua);
    hora(edtDescansoSemana, r.descansoSemana);
    hora(edtTrocaJornada, r.trocaJornada);
    hora(edtAlmoco, r.almoco);
    hora(edtHrsTrabSemana, r.hrsTrabSemana);
    hora(edtHrsDirSemana, r.hrsDirSemana);
    hora(edtLimJornada, r.limJornada);
    hora(edtTrocaTurno, r.trocaTurno);
    hora(editHrExPermTbt, r.hrExPermTbt);
    edtJornadasSemana->setText(nova ? QString() : QString::number(r.jornadasSemana));
    // The record has no flag for this option: a duration other than zero is the flag. A limJornada
    // of 360 shows "06:00" and ticks the box; 0 leaves it unticked and the field disabled. The
    // shift-change limit works alike.
    const bool comLimite = edtLimJornada->text() != ZERO;
    chkDescsRefeicao->setChecked(comLimite);
    edtLimJornada->setEnabled(comLimite);
    const bool comTroca = edtTrocaTurno->text() != ZERO;
    chkHabTrocaTurno->setChecked(comTroca);
    edtTrocaTurno->setEnabled(comTroca);
    chkHabTempoEspera->setChecked(r.habTempoEspera == 1);
    // The service's own rules are shown, never changed.
    if (r.id == 0 || r.id == 1) {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 edtNome, edtJornada, edtAlmoco, edtConducaoContinua, edtConducaoDiaria,
                 edtDescansoAnterior, edtJornadasSemana, edtParadas, edtDescansoSemana,
                 edtTrocaJornada, btnSalvar, edtHrsTrabSemana, edtHrsDirSemana, chkDescsRefeicao,
                 chkHabTrocaTurno, editHrExPermTbt, chkHabTempoEspera})
            w->setEnabled(false);
    }
}

void frmCadTDParametros::onTextChanged(const QString &texto)
{
    // One slot serves all the duration fields, so the sender tells which of them to correct.
    auto *campo = qobject_cast<QLineEdit *>(sender());
    const HoraMinuto hm = partes(texto);
    // "08:75" becomes "08:59". setText() fires this slot again, and that second run finds 59 and
    // stops.
    if (campo && hm.minutos > 59)
        campo->setText(QString::asprintf("%02d:%02d", hm.horas, 59));
}

// clicked() comes from the operator and not from setChecked(), so carregarRegra has to enable the
// field by itself. Unticking must also zero the field, because the duration alone is saved and a
// leftover value would tick the box again at the next load.
void frmCadTDParametros::on_chkDescsRefeicao_clicked(bool marcado)
{
    edtLimJornada->setEnabled(marcado);
    if (!marcado)
        edtLimJornada->setText(ZERO);
}

// Same pairing as the meal limit: the field is saved whatever the box says, so an unticked box
// must leave "00:00" in it.
void frmCadTDParametros::on_chkHabTrocaTurno_clicked(bool marcado)
{
    edtTrocaTurno->setEnabled(marcado);
    if (!marcado)
        edtTrocaTurno->setText(ZERO);
}

// The message box is modal, so the focus moves once it is closed. When several checks fail, the
// field refused last keeps the focus.
void frmCadTDParametros::recusar(const QString &texto, QWidget *campo)
{
    QMessageBox::critical(this, tr("Erro"), texto);
    campo->setFocus();
}

// Every check runs, so the operator sees each fault at once.
bool frmCadTDParametros::validarCampos()
{
    bool valido = true;
    if (edtNome->text().isEmpty()) {
        recusar(tr("O campo Nome não pode ser vazio."), edtNome);
        valido = false;
    }
    const bool refeicao = chkDescsRefeicao->isChecked();
    if (refeicao && edtLimJornada->text() == ZERO) {
        recusar(tr("Limite da jornada total para desconsiderar refeição deve ser maior que "
                   "00:00!"),
                edtLimJornada);
        valido = false;
    }
    if (chkHabTrocaTurno->isChecked() && edtTrocaTurno->text() == ZERO) {
        recusar(tr("Limite de Troca de Turno deve ser maior que 00:00!"), edtTrocaTurno);
        valido = false;
    }
    if (refeicao && edtLimJornada->text() != ZERO) {
        const HoraMinuto limite = partes(edtLimJornada->text());
        const HoraMinuto jornada = partes(edtJornada->text());
        // Hours decide first and minutes only on a tie, and the limit must be strictly lower: with
        // a journey of 08:00, 07:59 passes and 08:00 is refused.
        const bool abaixo = limite.horas < jornada.horas
                            || (limite.horas == jornada.horas && limite.minutos < jornada.minutos);
        if (!abaixo) {
            // The box stays ticked, so the next save is stopped by the "00:00" check above until a
            // new limit is typed or the option is unticked.
            edtLimJornada->setText(ZERO);
            recusar(tr("Limite da jornada total para desconsiderar refeição deve ser menor que a "
                       "Jornada!"),
                    edtLimJornada);
            valido = false;
        }
    }
    // Exactly 12:00 is 720 minutes and passes; 12:01 is 721 and is refused.
    if (editHrExPermTbt->text() != ZERO
        && horaParaMinutos(editHrExPermTbt->text()) > MAXIMO_HORA_EXTRA) {
        recusar(tr("O máximo de Hora Extra Permitida(somente tablet) é de 12h!"), editHrExPermTbt);
        valido = false;
    }
    return valido;
}

void frmCadTDParametros::on_btnSalvar_clicked()
{
    if (!validarCampos())
        return;
    stTempoDirecaoRegra &r = *m_regra;
    r.nome = edtNome->text();
    // A duration longer than the field can show came from the server clamped: while the field
    // still shows the clamp, the operator did not touch it and the duration stays as it was.
    const auto minutos = [](const QLineEdit *campo, int &valor) {
        // A stored 7000 is shown as "99:59" and stays 7000 if left alone; typing "98:00" over it
        // stores 5880.
        const QString texto = campo->text();
        if (valor > MAXIMO_CAMPO && texto == minutosParaHora(MAXIMO_CAMPO))
            return;
        valor = horaParaMinutos(texto);
    };
    minutos(edtJornada, r.jornada);
    minutos(edtConducaoDiaria, r.conducaoDiaria);
    minutos(edtDescansoAnterior, r.descansoAnterior);
    minutos(edtConducaoContinua, r.conducaoContinua);
    minutos(edtParadas, r.paradas);
    minutos(edtDescansoSemana, r.descansoSemana);
    minutos(edtTrocaJornada, r.trocaJornada);
    minutos(edtAlmoco, r.almoco);
    minutos(edtHrsTrabSemana, r.hrsTrabSemana);
    minutos(edtHrsDirSemana, r.hrsDirSemana);
    minutos(edtLimJornada, r.limJornada);
    minutos(edtTrocaTurno, r.trocaTurno);
    minutos(editHrExPermTbt, r.hrExPermTbt);
    // A blank field is stored as 0.
    r.jornadasSemana = edtJornadasSemana->text().toInt();
    r.habTempoEspera = chkHabTempoEspera->isChecked() ? 1 : 0;
    // r.nome already holds the typed name here, so the comparison needs the name kept at
    // construction. A rule that keeps its name may find it in m_nomes and must not count as its
    // own duplicate.
    if (r.nome != m_nomeAnterior && m_nomes.contains(r.nome)) {
        QMessageBox::critical(this, tr("Erro"),
                              tr("A regra com nome %1 já existe!").arg(trechoLegivel::de(r.nome)));
        return;
    }
    accept();
}

void frmCadTDParametros::on_btnCancelar_clicked()
{
    reject();
}

#include "comum/trecholegivel.h"
#include "moc_frmcadtdparametros.cpp"
