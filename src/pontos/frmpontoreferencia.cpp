/*
 * Edits one reference point in a dialog whose widgets hold the data until the caller reads it
 * back. The centre fields and the two side lengths drive the rectangle: a change in them
 * recomputes the four corners, which are kept as text in their own fields. The action rows live in
 * a layout built at run time and are turned into the text acao when OK is pressed, before the
 * required fields are checked. A caller that sets corners itself has to do so after the centre and
 * the size, or the recomputation replaces them.
 */
#include "pontos/frmpontoreferencia.h"

#include "alertas/sframeeventoitem.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "widgets/textolimitado.h"

#include <QComboBox>
#include <QMessageBox>
#include <QScrollArea>

namespace {

constexpr int LADO_INICIAL = 60;
constexpr int MAX_DESCRICAO = 255;
constexpr int CONTEXTO_ACAO = 5;
constexpr uint8_t FLAG_ACAO = 3;
constexpr uint8_t TIPO_ACAO_PONTO = 83;
constexpr uint8_t EQUIPAMENTO_ACAO_PONTO = 1;
constexpr int COLUNA_ID_ATUADOR = 0;
constexpr int COLUNA_DESCRICAO_ATUADOR = 1;
// Item data of the entry for no action; montarAcao leaves out the rows that have it selected.
const QString SEM_ACAO = QStringLiteral("-1");

double numeroOuZero(const QLineEdit *campo)
{
    return campo->text().simplified().toDouble();
}

// Degrees, minutes and seconds as decimal degrees; the sign is the degree text's, so that
// "-00" 30' reads -0.5.
double coordenada(const QLineEdit *graus, const QLineEdit *minutos, const QLineEdit *segundos)
{
    // Minutes and seconds are added to the magnitude of the degrees and the sign is applied at the
    // end: -12, 30 and 36 give 12 + 0.5 + 0.01, hence -12.51.
    const double valor = std::abs(numeroOuZero(graus)) + numeroOuZero(minutos) / 60.0
                         + numeroOuZero(segundos) / 3600.0;
    return graus->text().simplified().startsWith(QLatin1Char('-')) ? -valor : valor;
}

} // namespace

// The order matters: setupUi creates the widgets and connects the on_ slots by name,
// montarAreaAcoes then creates the layout that limpar empties. The two explicit connections are
// for handlers outside that naming pattern.
frmPontoReferencia::frmPontoReferencia(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    montarAreaAcoes();
    camposRetangulo::instalarRegras(campos());
    connect(tedtDescricao, &QPlainTextEdit::textChanged, this,
            &frmPontoReferencia::tedtDescricao_textChanged);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    limpar();
}

frmPontoReferencia::~frmPontoReferencia()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
}

// Builds the scrolling column of action rows inside fraAcao. The inner frame, not fraAcao, is the
// parent widget of vblDetalhesAcao and so of the rows that adicionarItemAcao creates.
void frmPontoReferencia::montarAreaAcoes()
{
    auto *externo = new QVBoxLayout(fraAcao);
    externo->setContentsMargins(0, 0, 0, 0);
    auto *rolagem = new QScrollArea(fraAcao);
    rolagem->setWidgetResizable(true);
    auto *interno = new QFrame(rolagem);
    interno->setObjectName(QStringLiteral("fraDetalhesAcao"));
    vblDetalhesAcao = new QVBoxLayout(interno);
    vblDetalhesAcao->setObjectName(QStringLiteral("vblDetalhesAcao"));
    // Keeps a few rows together at the top instead of spreading them over the height of the area.
    vblDetalhesAcao->setAlignment(Qt::AlignTop);
    rolagem->setWidget(interno);
    externo->addWidget(rolagem);
}

camposRetangulo::Campos frmPontoReferencia::campos() const
{
    return camposRetangulo::doFormulario(this);
}

// Returns the form to a new point. No action row is left, and on_btnOk_clicked refuses an empty
// column, so adicionarItemAcao has to run before the operator can confirm.
void frmPontoReferencia::limpar()
{
    VELTO_LOG(SDebug::Metodos, "limpar()\n");
    // takeAt passes ownership of the layout item, and deleting that item does not delete its
    // widget, so both are deleted. Going from the last index down keeps the remaining indexes
    // valid.
    for (int i = vblDetalhesAcao->count() - 1; i >= 0; --i) {
        QLayoutItem *item = vblDetalhesAcao->takeAt(i);
        delete item->widget();
        delete item;
    }
    ledtNome->setText(tr("novo"));
    tedtDescricao->clear();
    chkEmbarcavel->setChecked(false);
    spbAltura->setValue(LADO_INICIAL);
    spbLargura->setValue(LADO_INICIAL);
    camposRetangulo::limparCentro(campos());
}

QString frmPontoReferencia::getNome() const
{
    return ledtNome->text().simplified();
}

void frmPontoReferencia::setNome(const QString &nome)
{
    ledtNome->setText(nome);
}

QString frmPontoReferencia::getDescricao() const
{
    return tedtDescricao->toPlainText().trimmed();
}

void frmPontoReferencia::setDescricao(const QString &descricao)
{
    tedtDescricao->setPlainText(descricao);
}

bool frmPontoReferencia::getEmbarcavel() const
{
    return chkEmbarcavel->isChecked();
}

void frmPontoReferencia::setEmbarcavel(bool embarcavel)
{
    chkEmbarcavel->setChecked(embarcavel);
}

// The corner getters parse the field text, so they return what escreverCanto wrote, rounded to six
// decimals, and 0 for an empty field.
double frmPontoReferencia::getLatSupEsq() const
{
    return ledtLatSupEsq->text().toDouble();
}

double frmPontoReferencia::getLatInfDir() const
{
    return ledtLatInfDir->text().toDouble();
}

double frmPontoReferencia::getLongSupEsq() const
{
    return ledtLongSupEsq->text().toDouble();
}

double frmPontoReferencia::getLongInfDir() const
{
    return ledtLongInfDir->text().toDouble();
}

void frmPontoReferencia::escreverCanto(QLineEdit *campo, double v)
{
    campo->setText(QString::number(v, 'f', 6));
    campo->setStyleSheet(QStringLiteral("color: gray;"));
}

void frmPontoReferencia::setLatSupEsq(double v)
{
    escreverCanto(ledtLatSupEsq, v);
}

void frmPontoReferencia::setLatInfDir(double v)
{
    escreverCanto(ledtLatInfDir, v);
}

void frmPontoReferencia::setLongSupEsq(double v)
{
    escreverCanto(ledtLongSupEsq, v);
}

void frmPontoReferencia::setLongInfDir(double v)
{
    escreverCanto(ledtLongInfDir, v);
}

void frmPontoReferencia::setLatCentralGrau(const QString &v)
{
    ledtLatCentralGrau->setText(v);
}

void frmPontoReferencia::setLatCentralMinuto(const QString &v)
{
    ledtLatCentralMinuto->setText(v);
}

void frmPontoReferencia::setLatCentralSegundo(const QString &v)
{
    ledtLatCentralSegundo->setText(v);
}

void frmPontoReferencia::setLongCentralGrau(const QString &v)
{
    ledtLongCentralGrau->setText(v);
}

void frmPontoReferencia::setLongCentralMinuto(const QString &v)
{
    ledtLongCentralMinuto->setText(v);
}

void frmPontoReferencia::setLongCentralSegundo(const QString &v)
{
    ledtLongCentralSegundo->setText(v);
}

QStringList frmPontoReferencia::centro() const
{
    return camposRetangulo::centro(campos());
}

void frmPontoReferencia::setAltura(int altura)
{
    spbAltura->setValue(altura);
}

// The margin is computed in integers and truncated: 60 gives 60 + 480 / 100 = 64, and a width
// below 13 gets none.
void frmPontoReferencia::setLargura(int largura)
{
    spbLargura->setValue(largura + largura * 8 / 100);
}

int frmPontoReferencia::altura() const
{
    return spbAltura->value();
}

int frmPontoReferencia::largura() const
{
    return spbLargura->value();
}

// Each corner lies half a side from the centre. Latitude grows northwards and longitude eastwards,
// so the upper left corner adds to the latitude and subtracts from the longitude.
void frmPontoReferencia::atualizarCantos()
{
    const double latitude
        = coordenada(ledtLatCentralGrau, ledtLatCentralMinuto, ledtLatCentralSegundo);
    const double longitude
        = coordenada(ledtLongCentralGrau, ledtLongCentralMinuto, ledtLongCentralSegundo);
    const double meiaAltura = metrosParaGraus(spbAltura->value() / 2.0);
    const double meiaLargura = metrosParaGraus(spbLargura->value() / 2.0);
    setLatSupEsq(latitude + meiaAltura);
    setLatInfDir(latitude - meiaAltura);
    setLongSupEsq(longitude - meiaLargura);
    setLongInfDir(longitude + meiaLargura);
}

void frmPontoReferencia::on_ledtLatCentralGrau_textChanged(QString)
{
    atualizarCantos();
}

void frmPontoReferencia::on_ledtLatCentralMinuto_textChanged(QString)
{
    atualizarCantos();
}

void frmPontoReferencia::on_ledtLatCentralSegundo_textChanged(QString)
{
    atualizarCantos();
}

void frmPontoReferencia::on_ledtLongCentralGrau_textChanged(QString)
{
    atualizarCantos();
}

void frmPontoReferencia::on_ledtLongCentralMinuto_textChanged(QString)
{
    atualizarCantos();
}

void frmPontoReferencia::on_ledtLongCentralSegundo_textChanged(QString)
{
    atualizarCantos();
}

void frmPontoReferencia::on_spbLargura_valueChanged(QString)
{
    atualizarCantos();
}

void frmPontoReferencia::on_spbAltura_valueChanged(QString)
{
    atualizarCantos();
}

void frmPontoReferencia::tedtDescricao_textChanged()
{
    limitarTexto(tedtDescricao, MAX_DESCRICAO, this,
                 &frmPontoReferencia::tedtDescricao_textChanged);
}

// Appends a row, either blank or loaded from texto. The catalogue has to be in the combo box
// before carregar runs, so that the row has its actions to choose from.
void frmPontoReferencia::adicionarItemAcao(QString texto)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemAcao()\n");
    auto *linha
        = new sFrameEventoItem(vblDetalhesAcao->parentWidget(), m_conf, CONTEXTO_ACAO, FLAG_ACAO);
    vblDetalhesAcao->addWidget(linha);
    QComboBox *acoes = linha->cboEvento;
    acoes->addItem(tr("Nenhuma"), SEM_ACAO);
    const QList<QStringList> catalogo
        = m_conf->getAtuadores(TIPO_ACAO_PONTO, EQUIPAMENTO_ACAO_PONTO);
    for (const QStringList &entrada : catalogo)
        acoes->addItem(entrada.value(COLUNA_DESCRICAO_ATUADOR), entrada.value(COLUNA_ID_ATUADOR));
    // The lambda drops the checked flag that clicked carries and calls the slot with its default
    // empty text, which adds a blank row at the end.
    connect(linha->btnAdd, &QPushButton::clicked, this, [this] { adicionarItemAcao(); });
    connect(linha, &sFrameEventoItem::removerItemAcao, this, &frmPontoReferencia::removerItemAcao);
    // activated is emitted only for the operator's own choices, so the blank row below calls
    // cboEventoAtivado itself after setCurrentIndex.
    connect(acoes, qOverload<int>(&QComboBox::activated), linha,
            [linha](int indice) { linha->cboEventoAtivado(indice); });
    if (texto.isEmpty()) {
        acoes->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(texto);
    }
}

// The last remaining row stays, because its add button is the way for the operator to get further
// rows.
void frmPontoReferencia::removerItemAcao(QWidget *linha)
{
    if (vblDetalhesAcao->count() <= 1)
        return;
    vblDetalhesAcao->removeWidget(linha);
    // The row is the sender of the signal being handled, so its deletion waits for the event loop.
    // It has already left the layout, so count and montarAcao no longer see it.
    linha->deleteLater();
}

// Writes three tokens for each row with an action: its code, the data of its parameter, and either
// the free text or the parameter's index. Code 12 with parameter data 7 and index 2 gives "12 7
// 2". If no row has an action, acao becomes empty.
void frmPontoReferencia::montarAcao()
{
    QStringList tokens;
    for (int i = 0; i < vblDetalhesAcao->count(); ++i) {
        auto *linha = qobject_cast<sFrameEventoItem *>(vblDetalhesAcao->itemAt(i)->widget());
        if (!linha)
            continue;
        const QVariant codigo = linha->cboEvento->currentData();
        if (!codigo.isValid() || codigo.toString() == SEM_ACAO)
            continue;
        const QComboBox *parametro = linha->cboParametro1;
        tokens << codigo.toString() << parametro->currentData().toString();
        const QLineEdit *livre = linha->txtValor;
        // isVisibleTo asks whether the field would show along with its row, so the answer does not
        // depend on the dialog being on screen. Spaces separate tokens, so those inside the text
        // become carets: "abrir porta" is written as "abrir^porta".
        if (livre->isVisibleTo(linha))
            tokens << livre->text().trimmed().replace(QLatin1Char(' '), QLatin1Char('^'));
        else
            tokens << QString::number(parametro->currentIndex());
    }
    acao = tokens.join(QLatin1Char(' '));
}

void frmPontoReferencia::falha(const QString &texto)
{
    QMessageBox::critical(this, tr("Erro"), texto, QMessageBox::Ok);
}

// Stops at the first missing item, so the operator gets one message at a time. The name is tested
// after simplified, so one made only of blanks is refused too.
bool frmPontoReferencia::verificarDados()
{
    const auto algumVazio = [](std::initializer_list<const QLineEdit *> campos) {
        for (const QLineEdit *campo : campos)
            if (campo->text().isEmpty())
                return true;
        return false;
    };
    if (algumVazio({ledtLatCentralGrau, ledtLatCentralMinuto, ledtLatCentralSegundo})) {
        falha(tr("Latitude inválida!"));
        return false;
    }
    if (algumVazio({ledtLongCentralGrau, ledtLongCentralMinuto, ledtLongCentralSegundo})) {
        falha(tr("Longitude inválida!"));
        return false;
    }
    if (getNome().isEmpty()) {
        falha(tr("Nome inválido!"));
        return false;
    }
    return true;
}

// The dialog stays open when a check fails. By then acao may already have been rebuilt, which does
// no harm to a later attempt, as montarAcao replaces the whole text.
void frmPontoReferencia::on_btnOk_clicked()
{
    VELTO_LOG(SDebug::Metodos, "salvar()\n");
    if (vblDetalhesAcao->count() == 0) {
        falha(tr("Não há nenhuma ação!"));
        return;
    }
    VELTO_LOG(SDebug::Metodos, "vblDetalhesAcao->count()=%d\n", vblDetalhesAcao->count());
    montarAcao();
    if (verificarDados())
        accept();
}

#include "moc_frmpontoreferencia.cpp"
