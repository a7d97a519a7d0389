/*
 * Gives condition and action rows their shared parts: creating and laying out widgets, selecting
 * stored choices, and keeping a stored triple that cannot be shown. The select helpers set one
 * mark when they find nothing; manterSeNaoRestaurado reads it later and, if the owner allowed it,
 * manterGuardado puts the triple in the catalogue and rebuilds the row through the virtual
 * cboEventoAtivado. A concrete row calls criarWidgetsComuns before dispor, and creates the
 * time-zone label itself before mostrarFuso is used.
 */
#include "alertas/sframeeventoitemabstract.h"

#include "alertas/codigoscatalogo.h"

#include "sessao/cliconf.h"
#include "widgets/textopermitido.h"
#include "widgets/valorguardado.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimeZone>

#include <algorithm>

namespace {
// This context also counts as an action in contextoAcao, so a read-only row is described and
// captioned as an action.
constexpr int CONTEXTO_SOMENTE_LEITURA = 7;
constexpr int LADO_BOTAO = 20;
} // namespace

sFrameEventoItemAbstract::sFrameEventoItemAbstract(QWidget *parent, cliConf *conf, int contexto,
                                                   quint8 opcao)
    : QFrame(parent)
    , conf(conf)
    , contexto(contexto)
    , opcao(opcao)
{}

bool sFrameEventoItemAbstract::contextoCondicao(int contexto)
{
    return contexto == 0 || contexto == 2 || contexto == 4 || contexto == 6;
}

bool sFrameEventoItemAbstract::contextoAcao(int contexto)
{
    return contexto == 1 || contexto == 3 || contexto == 5 || contexto == 7 || contexto == 8;
}

void sFrameEventoItemAbstract::criarWidgetsComuns()
{
    auto nomear = [](auto *w, const char *nome) {
        w->setObjectName(QLatin1String(nome));
        return w;
    };
    lblEvento = nomear(new QLabel(this), "lblEvento");
    cboEvento = nomear(new QComboBox(this), "cboEvento");
    cboParametro1 = nomear(new QComboBox(this), "cboParametro1");
    cboParametro2 = nomear(new QComboBox(this), "cboParametro2");
    cboParametro2->hide();
    txtValor = nomear(new QLineEdit(this), "txtValor");
    cboParametro3 = nomear(new QComboBox(this), "cboParametro3");
    btnAdd = nomear(new QPushButton(QStringLiteral("+"), this), "btnAdd");
    btnAdd->setFixedSize(LADO_BOTAO, LADO_BOTAO);
    btnRem = nomear(new QPushButton(QStringLiteral("-"), this), "btnRem");
    btnRem->setFixedSize(LADO_BOTAO, LADO_BOTAO);
    // The parameter combos are refilled after the row is shown; under the default policy they
    // would keep the width of their first showing.
    for (QComboBox *combo : {cboEvento, cboParametro1, cboParametro2})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void sFrameEventoItemAbstract::dispor(const QList<QWidget *> &parametros)
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lblEvento);
    layout->addWidget(cboEvento);
    const bool somenteLeitura = contexto == CONTEXTO_SOMENTE_LEITURA;
    // In a read-only row the stretch comes before the parameters and pushes them to the right;
    // otherwise it follows them and pushes the buttons there.
    if (somenteLeitura) {
        cboEvento->hide();
        layout->addStretch();
        btnAdd->hide();
        btnRem->hide();
    } else {
        lblEvento->hide();
    }
    for (QWidget *w : parametros)
        layout->addWidget(w);
    if (!somenteLeitura)
        layout->addStretch();
    layout->addWidget(btnAdd);
    layout->addWidget(btnRem);
}

void sFrameEventoItemAbstract::selecionarPorDado(QComboBox *combo, const QString &dado)
{
    for (int i = 0; i < combo->count(); ++i) {
        // Compared as text, so an item whose data is the number 0 matches a stored "0".
        if (combo->itemData(i).toString() == dado) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    marcarNaoRestaurado();
}

void sFrameEventoItemAbstract::selecionarPorTexto(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        combo->setCurrentIndex(i);
    else
        marcarNaoRestaurado();
}

void sFrameEventoItemAbstract::selecionarIndice(QComboBox *combo, const QString &indice)
{
    bool numero = false;
    const int i = indice.toInt(&numero);
    // Set before the check, so the combo changes even when the index is bad: "x" reads as 0 and
    // shows the first entry, while "2" in a combo of two leaves none current. Both mark the row.
    combo->setCurrentIndex(i);
    if (!numero || i < 0 || i >= combo->count())
        marcarNaoRestaurado();
}

bool sFrameEventoItemAbstract::guardadoEm(int index) const
{
    return ValorGuardado::guardadoNoCombo(cboEvento, index);
}

bool sFrameEventoItemAbstract::guardado() const
{
    return guardadoEm(cboEvento->currentIndex());
}

QString sFrameEventoItemAbstract::triplaGuardada() const
{
    return ValorGuardado::elementoGuardado(cboEvento);
}

bool sFrameEventoItemAbstract::manterSeNaoRestaurado(const QString &tripla, const QString &fuso)
{
    return m_naoRestaurado && manterGuardado(tripla, fuso);
}

bool sFrameEventoItemAbstract::manterSeMalFormada(const QString &texto, const QString &fuso)
{
    const QStringList campos = texto.split(QLatin1Char(' '));
    // split keeps empty parts, so a doubled blank adds an empty field, and "501 E " has three
    // fields with the last one empty; both count as malformed.
    const bool tripla = campos.size() == 3
                        && std::none_of(campos.cbegin(), campos.cend(),
                                        [](const QString &c) { return c.isEmpty(); });
    return !tripla && manterGuardado(texto, fuso);
}

void sFrameEventoItemAbstract::conferirEscrita(const QString &tripla, const QString &escrita,
                                               const QString &fuso)
{
    // A row that already keeps an element writes its triple back unchanged, so there is nothing to
    // compare.
    if (!guardado() && escrita != tripla)
        manterGuardado(tripla, fuso);
}

QString sFrameEventoItemAbstract::letraSaida(const QString &p1, bool restaurar)
{
    // Any other stored letter becomes "O", a difference that conferirEscrita can then detect in
    // the written text.
    return restaurar && p1 == QLatin1String("S") ? p1 : QStringLiteral("O");
}

QString sFrameEventoItemAbstract::descricaoGuardada(const QString &tripla,
                                                    const QString &fuso) const
{
    return contextoCondicao(contexto) ? conf->montarDescricaoEventos(tripla, false, fuso, false)
                                      : conf->montarDescricaoAcoes(tripla, true, false);
}

bool sFrameEventoItemAbstract::manterGuardado(const QString &tripla, const QString &fuso)
{
    // Off by default: the owner has to call setManterNaoOferecidos before restoring, or the triple
    // is not kept.
    if (!m_manterNaoOferecidos)
        return false;
    const int i = ValorGuardado::manterEm(cboEvento, descricaoGuardada(tripla, fuso),
                                          tripla.section(QLatin1Char(' '), 0, 0), tripla);
    // A change of entry made by code emits no activated signal, so the row is rebuilt here, with
    // no stored fields to restore.
    cboEventoAtivado(i);
    return true;
}

void sFrameEventoItemAbstract::oferecerMensagensTeclado(uint16_t codigo, const QVariant &dado)
{
    using namespace codigoCatalogo;
    int tipoMensagem = -1;
    if (codigo == CODIGO_MENSAGEM_KB60)
        tipoMensagem = 0;
    else if (codigo == CODIGO_MENSAGEM_VLQR)
        tipoMensagem = 1;
    else if (codigo == CODIGO_MENSAGEM_KB70)
        tipoMensagem = 2;
    if (tipoMensagem < 0)
        return;
    for (const QString &mensagem : conf->getMensagensTeclado(tipoMensagem))
        cboParametro1->addItem(mensagem, dado);
}

void sFrameEventoItemAbstract::mostrarFuso(const QString &fuso)
{
    const QTimeZone zona(fuso.toLatin1());
    lblFusoHorario->setText(QStringLiteral("(") + conf->getTextoUtc(zona) + QStringLiteral(") ")
                            + conf->getNomeFusoHorario(zona));
}

void sFrameEventoItemAbstract::descartar(QLayout *layout, QWidget *linha)
{
    layout->removeWidget(linha);
    // Until the deferred deletion the row is still a child of its parent and would stay painted in
    // its old place.
    linha->hide();
    linha->deleteLater();
}

QString sFrameEventoItemAbstract::comBrancos(QString texto)
{
    return texto.replace(QLatin1Char('^'), QLatin1Char(' '));
}

void sFrameEventoItemAbstract::criarValidadoresComuns()
{
    auto padrao = [this](const char *expressao) {
        return new QRegularExpressionValidator(QRegularExpression(QLatin1String(expressao)), this);
    };
    // The validators match the whole text. The integer has no size limit, and the time takes
    // "7:05" and "23:59" but not "7:5" or "24:00".
    m_validadorInteiro = padrao("-?[0-9]+");
    m_validadorHora = padrao("(([0-1]?[0-9])|(2[0-3])):[0-5][0-9]");
    m_validadorTexto = textoPermitido::validador(this);
}

void sFrameEventoItemAbstract::mostrarValor(QValidator *validador)
{
    txtValor->setValidator(validador);
    txtValor->show();
}

bool sFrameEventoItemAbstract::montarIgualdade(uint16_t codigo, char tipo, const QString &p2,
                                               bool restaurar)
{
    if (tipo != 'A' && tipo != 'I')
        return false;
    // Both letters are written back as "I", and the stored p1 is not looked at here, so a
    // different one goes unmarked.
    cboParametro1->addItem(QStringLiteral("="), QStringLiteral("I"));
    const bool texto = codigo == CODIGO_TEXTO_1 || codigo == CODIGO_TEXTO_2;
    mostrarValor(texto ? m_validadorTexto : m_validadorInteiro);
    if (restaurar)
        txtValor->setText(comBrancos(p2));
    return true;
}

#include "moc_sframeeventoitemabstract.cpp"
