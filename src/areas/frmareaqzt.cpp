/*
 * Edits a rectangle by its centre, in degrees, minutes and seconds, and its size in metres, and
 * derives the four corner coordinates from them. A change in a centre field or a size box reaches
 * recalcularCantos, which writes the corners as placeholder text, the place the corner getters
 * read them from. A caller loading a drawn rectangle must set the centre and size first and the
 * corners last, or the recalculation overwrites them. OK closes the dialog only once the centre,
 * the name and the area pass its tests.
 */
#include "areas/frmareaqzt.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "widgets/textolimitado.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

#include <cmath>

namespace {

constexpr int LARGURA_NOVA = 241;
constexpr int ALTURA_NOVA = 209;
constexpr int MAX_DESCRICAO = 255;

// Minutes / 60 + seconds / 3600 + the degrees without their sign: the sign is put back after
// the datum shift, from the degree text.
double valorAbsoluto(const QString &graus, const QString &minutos, const QString &segundos)
{
    return minutos.toDouble() / 60.0 + segundos.toDouble() / 3600.0 + std::fabs(graus.toDouble());
}

} // namespace

// The session model is not kept: the datum shift it offers needs no session.
frmAreaQzt::frmAreaQzt(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setupUi(this);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(tedtDescricao, &QTextEdit::textChanged, this,
            &frmAreaQzt::leAreaQztDescricao_textChanged);
    limpar();
    camposRetangulo::instalarRegras(campos());
}

camposRetangulo::Campos frmAreaQzt::campos() const
{
    return camposRetangulo::doFormulario(this);
}

// The default size covers 241 x 209 = 50,369 m². The minimum area is not reset here.
void frmAreaQzt::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    ledtNome->setText(tr("Nova area QZT"));
    tedtDescricao->clear();
    spbLargura->setValue(LARGURA_NOVA);
    spbAltura->setValue(ALTURA_NOVA);
    camposRetangulo::limparCentro(campos());
}

// A name made only of blanks becomes empty here, which on_btnOk_clicked refuses; runs of inner
// blanks shrink to one.
QString frmAreaQzt::getNome() const
{
    return ledtNome->text().simplified();
}

void frmAreaQzt::setNome(const QString &nome)
{
    ledtNome->setText(nome);
}

QString frmAreaQzt::getDescricao() const
{
    return tedtDescricao->toPlainText().trimmed();
}

void frmAreaQzt::setDescricao(const QString &descricao)
{
    tedtDescricao->setPlainText(descricao);
}

// The corner is held as placeholder text, so its value comes back with six decimals, and a field
// with no placeholder reads as 0. Text typed into the field itself is not looked at.
double frmAreaQzt::lerCanto(const QLineEdit *campo)
{
    return campo->placeholderText().toDouble();
}

double frmAreaQzt::getLatSupEsq() const
{
    return lerCanto(ledtLatSupEsq);
}

double frmAreaQzt::getLongSupEsq() const
{
    return lerCanto(ledtLongSupEsq);
}

double frmAreaQzt::getLatInfDir() const
{
    return lerCanto(ledtLatInfDir);
}

double frmAreaQzt::getLongInfDir() const
{
    return lerCanto(ledtLongInfDir);
}

void frmAreaQzt::escreverCanto(QLineEdit *campo, double v)
{
    campo->setPlaceholderText(QString::number(v, 'f', 6));
}

// The caller's corners replace the computed ones; a later change of the centre or the size
// replaces all four again.
void frmAreaQzt::setLatSupEsq(double v)
{
    escreverCanto(ledtLatSupEsq, v);
    m_origemCantos = OrigemCantos::DoChamador;
}

void frmAreaQzt::setLongSupEsq(double v)
{
    escreverCanto(ledtLongSupEsq, v);
    m_origemCantos = OrigemCantos::DoChamador;
}

void frmAreaQzt::setLatInfDir(double v)
{
    escreverCanto(ledtLatInfDir, v);
    m_origemCantos = OrigemCantos::DoChamador;
}

void frmAreaQzt::setLongInfDir(double v)
{
    escreverCanto(ledtLongInfDir, v);
    m_origemCantos = OrigemCantos::DoChamador;
}

// A centre setter that changes its field's text sets off recalcularCantos through textChanged, so
// the corners pass through intermediate values while the six fields are being filled.
void frmAreaQzt::setLatCentralGrau(const QString &v)
{
    ledtLatCentralGrau->setText(v);
}

void frmAreaQzt::setLatCentralMinuto(const QString &v)
{
    ledtLatCentralMinuto->setText(v);
}

void frmAreaQzt::setLatCentralSegundo(const QString &v)
{
    ledtLatCentralSegundo->setText(v);
}

void frmAreaQzt::setLongCentralGrau(const QString &v)
{
    ledtLongCentralGrau->setText(v);
}

void frmAreaQzt::setLongCentralMinuto(const QString &v)
{
    ledtLongCentralMinuto->setText(v);
}

void frmAreaQzt::setLongCentralSegundo(const QString &v)
{
    ledtLongCentralSegundo->setText(v);
}

QStringList frmAreaQzt::centro() const
{
    return camposRetangulo::centro(campos());
}

void frmAreaQzt::setAltura(int altura)
{
    spbAltura->setValue(altura);
}

void frmAreaQzt::setLargura(int largura)
{
    spbLargura->setValue(largura);
}

int frmAreaQzt::altura() const
{
    return spbAltura->value();
}

int frmAreaQzt::largura() const
{
    return spbLargura->value();
}

// The centre is shifted from WGS84 to SAD69 as its absolute value and takes its sign back
// from the degree text afterwards. That is not the signed conversion, but the server and the
// equipment have always received the corners computed this way.
void frmAreaQzt::recalcularCantos()
{
    const QString latGraus = ledtLatCentralGrau->text().simplified();
    const QString longGraus = ledtLongCentralGrau->text().simplified();
    const double latitude = valorAbsoluto(latGraus, ledtLatCentralMinuto->text().simplified(),
                                          ledtLatCentralSegundo->text().simplified());
    const double longitude = valorAbsoluto(longGraus, ledtLongCentralMinuto->text().simplified(),
                                           ledtLongCentralSegundo->text().simplified());
    double latSad69 = 0.0;
    double longSad69 = 0.0;
    cliConf::converterWgs84ParaSad69(latitude, longitude, &latSad69, &longSad69);
    // Without both degree texts the corners and their origin stay as they were; empty minutes or
    // seconds just count as 0.
    if (latGraus.isEmpty() || longGraus.isEmpty())
        return;
    // The sign comes from the text, so "-0" with 30 minutes still ends up negative, which a test
    // for degrees below zero would miss.
    if (latGraus.startsWith(QLatin1Char('-')))
        latSad69 = -latSad69;
    if (longGraus.startsWith(QLatin1Char('-')))
        longSad69 = -longSad69;
    // Dividing by 2.0 keeps the half metre: a height of 209 gives 104.5, not 104. The halves are
    // applied after the signs are back, so the upper edge gets the greater latitude and the left
    // edge the smaller longitude in either hemisphere.
    const double meiaAltura = metrosParaGraus(spbAltura->value() / 2.0);
    const double meiaLargura = metrosParaGraus(spbLargura->value() / 2.0);
    // All four together: an edit never mixes computed corners with the caller's.
    escreverCanto(ledtLatSupEsq, latSad69 + meiaAltura);
    escreverCanto(ledtLatInfDir, latSad69 - meiaAltura);
    escreverCanto(ledtLongSupEsq, longSad69 - meiaLargura);
    escreverCanto(ledtLongInfDir, longSad69 + meiaLargura);
    m_origemCantos = OrigemCantos::Calculados;
}

// This slot and the seven after it are connected by object name at run time: renaming one, or its
// field in the form, breaks the link without a compile error. The argument goes unused because
// recalcularCantos reads the fields afresh.
void frmAreaQzt::on_ledtLatCentralGrau_textChanged(QString)
{
    recalcularCantos();
}

void frmAreaQzt::on_ledtLatCentralMinuto_textChanged(QString)
{
    recalcularCantos();
}

void frmAreaQzt::on_ledtLatCentralSegundo_textChanged(QString)
{
    recalcularCantos();
}

void frmAreaQzt::on_ledtLongCentralGrau_textChanged(QString)
{
    recalcularCantos();
}

void frmAreaQzt::on_ledtLongCentralMinuto_textChanged(QString)
{
    recalcularCantos();
}

void frmAreaQzt::on_ledtLongCentralSegundo_textChanged(QString)
{
    recalcularCantos();
}

void frmAreaQzt::on_spbAltura_valueChanged(QString)
{
    recalcularCantos();
}

void frmAreaQzt::on_spbLargura_valueChanged(QString)
{
    recalcularCantos();
}

void frmAreaQzt::leAreaQztDescricao_textChanged()
{
    limitarTexto(tedtDescricao, MAX_DESCRICAO, this, &frmAreaQzt::leAreaQztDescricao_textChanged);
}

void frmAreaQzt::falha(const QString &texto)
{
    QMessageBox::critical(this, tr("Erro"), texto, QMessageBox::Ok);
}

void frmAreaQzt::on_btnOk_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const auto algumVazio = [](std::initializer_list<const QLineEdit *> campos) {
        for (const QLineEdit *c : campos)
            if (c->text().isEmpty())
                return true;
        return false;
    };
    if (algumVazio({ledtLatCentralGrau, ledtLatCentralMinuto, ledtLatCentralSegundo})) {
        falha(tr("Latitude inválida!"));
        return;
    }
    if (algumVazio({ledtLongCentralGrau, ledtLongCentralMinuto, ledtLongCentralSegundo})) {
        falha(tr("Longitude inválida!"));
        return;
    }
    if (getNome().isEmpty()) {
        falha(tr("Nome não pode ser nulo!"));
        return;
    }
    // Multiplied in 64 bits: 50,000 x 50,000 is 2,500,000,000, beyond a 32-bit int. An area equal
    // to the minimum passes.
    const int64_t area = int64_t(spbLargura->value()) * int64_t(spbAltura->value());
    if (double(area) < m_areaMinima) {
        falha(tr("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²")
                  .arg(QString::number(m_areaMinima, 'g', 6))
                  .arg(area));
        return;
    }
    accept();
}

#include "moc_frmareaqzt.cpp"
