#include "jornada/frmcadtdparametros.h"

#include "comum/sdebug.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

const QString ZERO = QStringLiteral("00:00");

// Tablet terminals allow at most twelve hours of overtime.
constexpr int MAXIMO_HORA_EXTRA = 720;
constexpr int MAXIMO_CAMPO = 99 * 60 + 59;

struct HoraMinuto
{
    int horas;
    int minutos;
};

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
    montarFormulario();
    setWindowTitle(tr("Tempo de Direção - Regras"));
    m_edtJornadasSemana->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1}")), this));
    for (QLineEdit *campo : {m_edtJornada, m_edtDescansoAnterior, m_edtConducaoDiaria, m_edtParadas,
                             m_edtConducaoContinua, m_edtDescansoSemana, m_edtTrocaJornada,
                             m_edtAlmoco, m_edtHrsTrabSemana, m_edtHrsDirSemana, m_edtLimJornada,
                             m_edtTrocaTurno, m_editHrExPermTbt})
        configurarCampoHora(campo);
    carregarRegra();
    QMetaObject::connectSlotsByName(this);
}

void frmCadTDParametros::montarFormulario()
{
    resize(540, 427);
    auto *grade = new QGridLayout(this);
    grade->setObjectName(QStringLiteral("gridLayout"));
    int linha = 0;
    auto campo = [&](const QString &rotulo, const char *nome, const QString &unidade) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(nome));
        auto *texto = new QLabel(rotulo, this);
        texto->setBuddy(edit);
        grade->addWidget(texto, linha, 0);
        grade->addWidget(edit, linha, 1);
        if (!unidade.isEmpty())
            grade->addWidget(new QLabel(unidade, this), linha, 2);
        ++linha;
        return edit;
    };
    auto caixa = [&](const QString &rotulo, const char *nome) {
        auto *chk = new QCheckBox(rotulo, this);
        chk->setObjectName(QString::fromLatin1(nome));
        grade->addWidget(chk, linha++, 0, 1, 3);
        return chk;
    };
    const QString hhmm = tr("hh:mm");
    m_edtNome = campo(tr("&Nome"), "edtNome", QString());
    m_edtNome->setMaxLength(50);
    m_edtJornada = campo(tr("&Jornada"), "edtJornada", hhmm);
    m_edtDescansoAnterior = campo(tr("&Descanso do dia anterior"), "edtDescansoAnterior", hhmm);
    m_edtConducaoDiaria
        = campo(tr("&Tempo máximo de dirigibilidade diária"), "edtConducaoDiaria", hhmm);
    m_edtParadas = campo(tr("&Paradas para descanso"), "edtParadas", hhmm);
    m_edtConducaoContinua
        = campo(tr("Tempo máximo de dirigibilidade &contínua"), "edtConducaoContinua", hhmm);
    m_edtJornadasSemana
        = campo(tr("Número máximo de j&ornadas na semana"), "edtJornadasSemana", tr("dias"));
    m_edtDescansoSemana = campo(tr("Tempo &mínimo de descanso semanal"), "edtDescansoSemana", hhmm);
    m_edtTrocaJornada
        = campo(tr("Tempo para &identificação de troca de jornada"), "edtTrocaJornada", hhmm);
    m_edtAlmoco = campo(tr("Tempo de parada para &almoço"), "edtAlmoco", hhmm);
    m_edtHrsTrabSemana = campo(tr("Horas Trabalhadas na Semana"), "edtHrsTrabSemana", hhmm);
    m_edtHrsDirSemana = campo(tr("Horas Dirigidas na Semana"), "edtHrsDirSemana", hhmm);
    m_chkDescsRefeicao
        = caixa(tr("Desconsiderar refeição para jornadas curtas"), "chkDescsRefeicao");
    m_edtLimJornada
        = campo(tr("Limite da jornada total para desconsiderar refeição"), "edtLimJornada", hhmm);
    m_chkHabTrocaTurno = caixa(tr("Habilitar Troca de Turno"), "chkHabTrocaTurno");
    m_edtTrocaTurno
        = campo(tr("Limite de tempo para considerar Troca de Turno"), "edtTrocaTurno", hhmm);
    m_editHrExPermTbt = campo(tr("Hora Extra Permitida (somente tablet)"), "editHrExPermTbt", hhmm);
    m_chkHabTempoEspera = caixa(tr("Contabilizar tempo de espera na jornada"), "chkHabTempoEspera");
    auto *botoes = new QHBoxLayout;
    m_btnSalvar
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/salvar.png")), tr("&Salvar"), this);
    m_btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    m_btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                    tr("&Cancelar"), this);
    m_btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addStretch();
    botoes->addWidget(m_btnSalvar);
    botoes->addWidget(m_btnCancelar);
    botoes->addStretch();
    grade->addLayout(botoes, linha, 0, 1, 3);
}

void frmCadTDParametros::configurarCampoHora(QLineEdit *campo)
{
    campo->setInputMask(QStringLiteral("99:99"));
    campo->setMaxLength(5);
    connect(campo, &QLineEdit::textChanged, this, &frmCadTDParametros::onTextChanged);
}

int frmCadTDParametros::horaParaMinutos(const QString &texto)
{
    const HoraMinuto hm = partes(texto);
    return hm.horas * 60 + hm.minutos;
}

QString frmCadTDParametros::minutosParaHora(int minutos)
{
    return QString::asprintf("%02d:%02d", minutos / 60, minutos % 60);
}

void frmCadTDParametros::carregarRegra()
{
    const stTempoDirecaoRegra &r = *m_regra;
    const bool nova = r.id == -1;
    // The field holds at most 99:59; a longer duration from the server shows as that.
    auto hora = [nova](QLineEdit *campo, int minutos) {
        campo->setText(nova ? ZERO : minutosParaHora(qBound(0, minutos, MAXIMO_CAMPO)));
    };
    m_edtNome->setText(nova ? QString() : r.nome);
    hora(m_edtJornada, r.jornada);
    hora(m_edtDescansoAnterior, r.descansoAnterior);
    hora(m_edtConducaoDiaria, r.conducaoDiaria);
    hora(m_edtParadas, r.paradas);
    hora(m_edtConducaoContinua, r.conducaoContinua);
    hora(m_edtDescansoSemana, r.descansoSemana);
    hora(m_edtTrocaJornada, r.trocaJornada);
    hora(m_edtAlmoco, r.almoco);
    hora(m_edtHrsTrabSemana, r.hrsTrabSemana);
    hora(m_edtHrsDirSemana, r.hrsDirSemana);
    hora(m_edtLimJornada, r.limJornada);
    hora(m_edtTrocaTurno, r.trocaTurno);
    hora(m_editHrExPermTbt, r.hrExPermTbt);
    m_edtJornadasSemana->setText(nova ? QString() : QString::number(r.jornadasSemana));
    const bool comLimite = m_edtLimJornada->text() != ZERO;
    m_chkDescsRefeicao->setChecked(comLimite);
    m_edtLimJornada->setEnabled(comLimite);
    const bool comTroca = m_edtTrocaTurno->text() != ZERO;
    m_chkHabTrocaTurno->setChecked(comTroca);
    m_edtTrocaTurno->setEnabled(comTroca);
    m_chkHabTempoEspera->setChecked(r.habTempoEspera == 1);
    // The service's own rules are shown, never changed.
    if (r.id == 0 || r.id == 1) {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 m_edtNome, m_edtJornada, m_edtAlmoco, m_edtConducaoContinua, m_edtConducaoDiaria,
                 m_edtDescansoAnterior, m_edtJornadasSemana, m_edtParadas, m_edtDescansoSemana,
                 m_edtTrocaJornada, m_btnSalvar, m_edtHrsTrabSemana, m_edtHrsDirSemana,
                 m_chkDescsRefeicao, m_chkHabTrocaTurno, m_editHrExPermTbt, m_chkHabTempoEspera})
            w->setEnabled(false);
    }
}

void frmCadTDParametros::onTextChanged(const QString &texto)
{
    auto *campo = qobject_cast<QLineEdit *>(sender());
    const HoraMinuto hm = partes(texto);
    if (campo && hm.minutos > 59)
        campo->setText(QString::asprintf("%02d:%02d", hm.horas, 59));
}

void frmCadTDParametros::on_chkDescsRefeicao_clicked(bool marcado)
{
    m_edtLimJornada->setEnabled(marcado);
    if (!marcado)
        m_edtLimJornada->setText(ZERO);
}

void frmCadTDParametros::on_chkHabTrocaTurno_clicked(bool marcado)
{
    m_edtTrocaTurno->setEnabled(marcado);
    if (!marcado)
        m_edtTrocaTurno->setText(ZERO);
}

void frmCadTDParametros::recusar(const QString &texto, QWidget *campo)
{
    QMessageBox::critical(this, tr("Erro"), texto);
    campo->setFocus();
}

// Every check runs, so the operator sees each fault at once.
bool frmCadTDParametros::validarCampos()
{
    bool valido = true;
    if (m_edtNome->text().isEmpty()) {
        recusar(tr("O campo Nome não pode ser vazio."), m_edtNome);
        valido = false;
    }
    const bool refeicao = m_chkDescsRefeicao->isChecked();
    if (refeicao && m_edtLimJornada->text() == ZERO) {
        recusar(tr("Limite da jornada total para desconsiderar refeição deve ser maior que "
                   "00:00!"),
                m_edtLimJornada);
        valido = false;
    }
    if (m_chkHabTrocaTurno->isChecked() && m_edtTrocaTurno->text() == ZERO) {
        recusar(tr("Limite de Troca de Turno deve ser maior que 00:00!"), m_edtTrocaTurno);
        valido = false;
    }
    if (refeicao && m_edtLimJornada->text() != ZERO) {
        const HoraMinuto limite = partes(m_edtLimJornada->text());
        const HoraMinuto jornada = partes(m_edtJornada->text());
        const bool abaixo = limite.horas < jornada.horas
                            || (limite.horas == jornada.horas && limite.minutos < jornada.minutos);
        if (!abaixo) {
            m_edtLimJornada->setText(ZERO);
            recusar(tr("Limite da jornada total para desconsiderar refeição deve ser menor que a "
                       "Jornada!"),
                    m_edtLimJornada);
            valido = false;
        }
    }
    if (m_editHrExPermTbt->text() != ZERO
        && horaParaMinutos(m_editHrExPermTbt->text()) > MAXIMO_HORA_EXTRA) {
        recusar(tr("O máximo de Hora Extra Permitida(somente tablet) é de 12h!"),
                m_editHrExPermTbt);
        valido = false;
    }
    return valido;
}

void frmCadTDParametros::on_btnSalvar_clicked()
{
    if (!validarCampos())
        return;
    stTempoDirecaoRegra &r = *m_regra;
    r.nome = m_edtNome->text();
    r.jornada = horaParaMinutos(m_edtJornada->text());
    r.conducaoDiaria = horaParaMinutos(m_edtConducaoDiaria->text());
    r.descansoAnterior = horaParaMinutos(m_edtDescansoAnterior->text());
    r.conducaoContinua = horaParaMinutos(m_edtConducaoContinua->text());
    r.paradas = horaParaMinutos(m_edtParadas->text());
    r.descansoSemana = horaParaMinutos(m_edtDescansoSemana->text());
    r.trocaJornada = horaParaMinutos(m_edtTrocaJornada->text());
    r.almoco = horaParaMinutos(m_edtAlmoco->text());
    r.hrsTrabSemana = horaParaMinutos(m_edtHrsTrabSemana->text());
    r.hrsDirSemana = horaParaMinutos(m_edtHrsDirSemana->text());
    r.limJornada = horaParaMinutos(m_edtLimJornada->text());
    r.trocaTurno = horaParaMinutos(m_edtTrocaTurno->text());
    r.hrExPermTbt = horaParaMinutos(m_editHrExPermTbt->text());
    r.jornadasSemana = m_edtJornadasSemana->text().toInt();
    r.habTempoEspera = m_chkHabTempoEspera->isChecked() ? 1 : 0;
    if (r.nome != m_nomeAnterior && m_nomes.contains(r.nome)) {
        QMessageBox::critical(this, tr("Erro"), tr("A regra com nome %1 já existe!").arg(r.nome));
        return;
    }
    accept();
}

void frmCadTDParametros::on_btnCancelar_clicked()
{
    reject();
}

#include "moc_frmcadtdparametros.cpp"
