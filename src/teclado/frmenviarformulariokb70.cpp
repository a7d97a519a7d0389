/*
 * Builds a form out of the text of a KB70 macro, checks what the operator filled in and joins the
 * answers into one message. carregarMacro starts the work: the text is split into lines,
 * normalizarCampos rewrites the bracketed fields it knows to a fixed seven characters, and
 * processarLinhaMacro cuts these out by position and has criarCampo make a widget for each.
 * m_campos keeps the fields in reading order, and both the check behind the OK button and
 * criarMensagem walk it. setDados separately sets the vehicle and the choice of reply macro.
 */
#include "teclado/frmenviarformulariokb70.h"

#include "comum/sdebug.h"
#include "dados/dadosmacrokb70.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// A terminal that cannot take forms.
constexpr uint8_t MODELO_SEM_FORMULARIO = 22;
// Radio buttons and check boxes have a pair of characters each, so the two kinds stay distinct in
// the message.
const QChar SELECAO_MARCADA(0x90);
const QChar SELECAO_VAZIA(0x8F);
const QChar CHECAGEM_MARCADA(0x8E);
const QChar CHECAGEM_VAZIA(0x8D);

} // namespace

frmEnviarFormularioKB70::frmEnviarFormularioKB70(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    setupUi(this);
    // frmPrincipal exists only after setupUi; it owns this layout, to which each macro line adds a
    // row.
    m_linhas = new QVBoxLayout(frmPrincipal);
    adjustSize();
    VELTO_LOG(SDebug::Metodos, "Criando objeto macro\n");
}

void frmEnviarFormularioKB70::setDados(uint32_t mttdoid, const QList<QStringList> &macros,
                                       uint32_t veioid)
{
    m_mttdoid = mttdoid;
    m_macros = macros;
    m_veiculo = m_conf->getVeiculo(veioid);
    carregarMacrosResposta(macros);
    btnOk->setEnabled(m_veiculo.getEquipModelo() != MODELO_SEM_FORMULARIO);
}

void frmEnviarFormularioKB70::carregarMacrosResposta(const QList<QStringList> &macros)
{
    // m_idsResposta runs parallel to the entries of cmbResposta: the id at index i belongs to the
    // entry at index i. Ids are therefore filled before addItems, which selects entry 0 of the
    // emptied box and so calls on_cmbResposta_currentIndexChanged at once.
    m_idsResposta.clear();
    cmbResposta->clear();
    QStringList nomes{tr("Nenhuma"), tr("Texto livre")};
    // "Nenhuma" is id 0 and "Texto livre" is the largest uint32_t, 4294967295, so neither value
    // can serve as the id of a listed macro.
    m_idsResposta << QStringLiteral("0") << QString::number(uint32_t(-1));
    for (const QStringList &macro : macros) {
        const QString oid = macro.value(3);
        VELTO_LOG(SDebug::Metodos, "oid=%s\n", qPrintable(oid));
        // Short rows are tolerated: a missing column 5 reads as 0 and passes, while a missing
        // column 1 reads as empty and drops the row.
        if (macro.value(5).toInt() != 0 || macro.value(1).isEmpty())
            continue;
        QString nome;
        // The name shown comes from the session's configuration, not from the row; a macro not
        // found there is left out of both lists, which keeps them aligned.
        if (m_conf->getMacroKb70Atual(oid.toUInt(), nome)) {
            m_idsResposta << oid;
            nomes << nome;
        }
    }
    cmbResposta->addItems(nomes);
}

void frmEnviarFormularioKB70::on_cmbResposta_currentIndexChanged(int indice)
{
    // Clearing the box reports index -1, which must not be looked up; the previous choice stands
    // until the box is filled again.
    if (indice >= 0)
        m_macroResposta = m_idsResposta.value(indice).toUInt();
}

void frmEnviarFormularioKB70::carregarMacro(const dadosMacroKb70 &macro)
{
    setWindowTitle(tr("Enviar formulário KB70 - %1").arg(macro.getNome()));
    processarMacro(macro.getMacro());
}

void frmEnviarFormularioKB70::processarMacro(const QString &macro)
{
    VELTO_LOG(SDebug::Metodos, "Macro %s\n", qPrintable(macro));
    // Rows and fields are appended to what is already there, so a second call would extend the
    // first form, not replace it.
    for (const QString &linha : macro.split(QLatin1Char('\n')))
        processarLinhaMacro(normalizarCampos(linha));
}

QString frmEnviarFormularioKB70::formatarTamanhoCampo(int tamanho)
{
    // Three digits keep the field at seven characters: 7 becomes "007". A size of 1000 would push
    // the closing bracket off the position where processarLinhaMacro looks for it.
    if (tamanho >= 0 && tamanho <= 999)
        return QStringLiteral("%1").arg(tamanho, 3, 10, QLatin1Char('0'));
    return QStringLiteral("000");
}

QString frmEnviarFormularioKB70::normalizarCampos(const QString &original)
{
    QString linha = original;
    // Has to go first, since "[especial]" starts with e and would otherwise be turned into a check
    // box by the patterns below.
    linha.remove(QStringLiteral("[especial]L"));
    // Kinds whose size does not depend on how the field was written: "[dd/mm/aa]" becomes
    // "[d,000]". Matching is case sensitive, so upper and lower case need a pattern each, and the
    // letter's case survives for criarCampo, where it decides whether the field is required.
    static const QList<QPair<QString, QString>> fixos{
        {QStringLiteral("(\\[(d\\w*(/\\w*)*)\\])"), QStringLiteral("[d,000]")},
        {QStringLiteral("(\\[(D\\w*(/\\w*)*)\\])"), QStringLiteral("[D,000]")},
        {QStringLiteral("(\\[(h\\w*)\\])"), QStringLiteral("[h,000]")},
        {QStringLiteral("(\\[(H\\w*)\\])"), QStringLiteral("[H,000]")},
        {QStringLiteral("(\\[(e\\w*)\\])"), QStringLiteral("[e,000]")},
        {QStringLiteral("(\\[(E\\w*)\\])"), QStringLiteral("[E,000]")},
        {QStringLiteral("(\\[(r\\w*)\\])"), QStringLiteral("[r,000]")},
        {QStringLiteral("(\\[(R\\w*)\\])"), QStringLiteral("[R,000]")},
        {QStringLiteral("(\\[(l\\w*)\\])"), QStringLiteral("[l,006]")},
        {QStringLiteral("(\\[(L\\w*)\\])"), QStringLiteral("[L,006]")},
        {QStringLiteral("(\\[(s\\w*)\\])"), QStringLiteral("[s,005]")},
        {QStringLiteral("(\\[(S\\w*)\\])"), QStringLiteral("[S,005]")},
    };
    for (const auto &fixo : fixos)
        linha.replace(QRegExp(fixo.first), fixo.second);
    // Here the length between the brackets is the size: "[cccc]" matches 6 characters, less 2
    // brackets, and becomes "[c,004]". In "[ffff,ff]" the comma counts too, giving "[f,007]",
    // because it also takes up one typed character.
    static const QList<QPair<QString, QChar>> medidos{
        {QStringLiteral("(\\[(c\\w*)\\])"), QLatin1Char('c')},
        {QStringLiteral("(\\[(C\\w*)\\])"), QLatin1Char('C')},
        {QStringLiteral("(\\[(n\\w*)\\])"), QLatin1Char('n')},
        {QStringLiteral("(\\[(N\\w*)\\])"), QLatin1Char('N')},
        {QStringLiteral("\\[(f\\w*,f\\w*)\\]"), QLatin1Char('f')},
        {QStringLiteral("\\[(F\\w*,F\\w*)\\]"), QLatin1Char('F')},
    };
    for (const auto &medido : medidos) {
        QRegExp padrao(medido.first);
        int pos = 0;
        // A single replace would not do, as each match has its own length; the search goes on
        // after the text just written.
        while ((pos = padrao.indexIn(linha, pos)) >= 0) {
            const QString campo = QLatin1Char('[') + medido.second + QLatin1Char(',')
                                  + formatarTamanhoCampo(padrao.matchedLength() - 2)
                                  + QLatin1Char(']');
            linha.replace(pos, padrao.matchedLength(), campo);
            pos += campo.size();
        }
    }
    return linha;
}

QWidget *frmEnviarFormularioKB70::criarCampo(QChar letra, int tamanho, stCampoFormulario &campo)
{
    // Neither this pattern nor the two below accept "^", so a typed value cannot contain the
    // separator criarMensagem puts after each field.
    static const QString TEXTO
        = QStringLiteral("(([a-z]|[A-Z]|[0-9]|[:!?$@%\\(\\)\\-\\*/=,\\.\\s])*)");
    static const QString DIGITOS = QStringLiteral("[0-9]*");
    static const QString DECIMAL = QStringLiteral("([0-9]+)|([1-9]+,[0-9]*)|(0,[0-9]*)");
    auto edicao = [this, tamanho](const QString &padrao) {
        auto *e = new QLineEdit(this);
        e->setMinimumSize(150, 29);
        // The validator is a child of its line edit and is deleted with it.
        e->setValidator(new QRegExpValidator(QRegExp(padrao), e));
        e->setMaxLength(tamanho);
        return e;
    };
    // A capital letter makes the field required, so "C" must be filled in and "c" may stay empty.
    // Two kinds override this below: l and s are required in either case, and a check box never
    // is, since leaving it empty is an answer.
    campo.obrigatorio = letra.isUpper();
    switch (letra.toLatin1()) {
    case 'c':
    case 'C':
        campo.tipo = Texto;
        return edicao(TEXTO);
    case 'n':
    case 'N':
        campo.tipo = Numerico;
        return edicao(DIGITOS);
    case 'f':
    case 'F':
        campo.tipo = Decimal;
        return edicao(DECIMAL);
    case 'l':
    case 'L':
    case 's':
    case 'S':
        campo.tipo = Numerico;
        campo.obrigatorio = true;
        return edicao(DIGITOS);
    case 'd':
    case 'D': {
        campo.tipo = Data;
        // Starts at the session's date, not the computer's. Date and time fields hold a value from
        // the start, so on_btnOk_clicked has nothing to check for them.
        auto *data = new QDateEdit(hojeDaSessao(*m_conf), this);
        data->setCalendarPopup(true);
        return data;
    }
    case 'h':
    case 'H': {
        campo.tipo = Hora;
        auto *hora = new QTimeEdit(relogioDaSessao(*m_conf).time(), this);
        hora->setDisplayFormat(QStringLiteral("HH:mm"));
        return hora;
    }
    case 'r':
    case 'R':
        campo.tipo = Selecao;
        // Qt makes radio buttons with the same parent exclusive, and the layout puts them all in
        // frmPrincipal, so they form one group across the whole form, even on different lines.
        return new QRadioButton(this);
    case 'e':
    case 'E':
        campo.tipo = Checagem;
        campo.obrigatorio = false;
        return new QCheckBox(this);
    default:
        // A null tells processarLinhaMacro to leave the field out.
        return nullptr;
    }
}

void frmEnviarFormularioKB70::processarLinhaMacro(const QString &linha)
{
    VELTO_LOG(SDebug::Metodos, "processarLinhaMacro()\n");
    if (linha.isEmpty())
        return;
    // Text before a field becomes its label, and text after the last one a label of its own:
    // "Placa [c,007] km" gives the label "Placa ", a field for 7 characters and the label " km".
    auto *fila = new QHBoxLayout;
    QString rotulo;
    for (int i = 0; i < linha.size();) {
        const QChar c = linha.at(i);
        if (c != QLatin1Char('[')) {
            rotulo += c;
            ++i;
            continue;
        }
        // A field has its letter at i + 1, its size at i + 3 to i + 5 and "]" at i + 6. A "[" that
        // does not fit is dropped alone and what follows is read as label text, so "[abc]" shows
        // as "abc]". The length test comes first to keep at() within the line.
        if (i + 6 >= linha.size() || linha.at(i + 6) != QLatin1Char(']')) {
            ++i;
            continue;
        }
        stCampoFormulario campo;
        const int tamanho = linha.mid(i + 3, 3).toInt();
        if (QWidget *widget = criarCampo(linha.at(i + 1), tamanho, campo)) {
            fila->addWidget(new QLabel(rotulo, this));
            fila->addWidget(widget);
            campo.widget = widget;
            // The order of insertion is the order of the values in the message.
            m_campos << campo;
            rotulo.clear();
        }
        // Also skips a field of unknown letter, whose pending label text then carries over to the
        // next field.
        i += 7;
    }
    if (!rotulo.isEmpty())
        fila->addWidget(new QLabel(rotulo, this));
    // The stretching spacer keeps the row's labels and fields to the left.
    fila->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_linhas->addLayout(fila);
}

void frmEnviarFormularioKB70::on_btnOk_clicked()
{
    bool haSelecaoObrigatoria = false;
    bool selecaoObrigatoriaMarcada = false;
    for (const stCampoFormulario &campo : qAsConst(m_campos)) {
        if (!campo.obrigatorio)
            continue;
        if (campo.tipo == Decimal || campo.tipo == Numerico || campo.tipo == Texto) {
            // The cast relies on criarCampo having set tipo together with the widget it made; a
            // new kind has to be added here and in criarMensagem as well.
            auto *edicao = static_cast<QLineEdit *>(campo.widget);
            // Blanks alone would reach the terminal as an empty value.
            if (!edicao->text().simplified().isEmpty())
                continue;
            const QString texto = campo.tipo == Decimal
                                      ? tr("O campo decimal é obrigatório, por favor preencha-o.")
                                  : campo.tipo == Numerico
                                      ? tr("O campo numérico é obrigatório, por favor preencha-o.")
                                      : tr("O campo texto é obrigatório, por favor preencha-o.");
            QMessageBox::critical(this, tr("Erro de preenchimento"), texto);
            edicao->setFocus();
            return;
        }
        if (campo.tipo == Selecao) {
            haSelecaoObrigatoria = true;
            if (static_cast<QRadioButton *>(campo.widget)->isChecked())
                selecaoObrigatoriaMarcada = true;
        }
    }
    // Required radio buttons are judged together after the loop, since one marked button among
    // them is enough.
    if (haSelecaoObrigatoria && !selecaoObrigatoriaMarcada) {
        QMessageBox::critical(this, tr("Erro de preenchimento"),
                              tr("O campo de seleção é obrigatório, por favor, escolha um "
                                 "deles."));
        return;
    }
    accept();
}

QString frmEnviarFormularioKB70::criarMensagem() const
{
    QString mensagem;
    // Each value is followed by "^", the last one included, and an empty optional field still adds
    // its "^", so values keep their positions: "BOM DIA", an empty number and 08:05 give "BOM
    // DIA^^08:05^". Labels are not sent.
    for (const stCampoFormulario &campo : m_campos) {
        switch (campo.tipo) {
        case Decimal:
        case Numerico:
        case Texto:
            mensagem += static_cast<QLineEdit *>(campo.widget)->text().simplified();
            break;
        case Selecao:
            mensagem += static_cast<QRadioButton *>(campo.widget)->isChecked() ? SELECAO_MARCADA
                                                                               : SELECAO_VAZIA;
            break;
        case Checagem:
            mensagem += static_cast<QCheckBox *>(campo.widget)->isChecked() ? CHECAGEM_MARCADA
                                                                            : CHECAGEM_VAZIA;
            break;
        case Data:
            // Day, month and year take two digits each, so 5 March 2024 is sent as "05/03/24",
            // whatever format the field displays.
            mensagem += static_cast<QDateEdit *>(campo.widget)
                            ->date()
                            .toString(QStringLiteral("dd/MM/yy"));
            break;
        case Hora:
            mensagem
                += static_cast<QTimeEdit *>(campo.widget)->time().toString(QStringLiteral("HH:mm"));
            break;
        }
        mensagem += QLatin1Char('^');
    }
    VELTO_LOG(SDebug::Metodos, "Mensagem %s\n", qPrintable(mensagem));
    return mensagem;
}

#include "moc_frmenviarformulariokb70.cpp"
