#include "areas/frmareaqzt.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int LARGURA_NOVA = 241;
constexpr int ALTURA_NOVA = 209;
constexpr int LADO_MINIMO = 30;
constexpr int LADO_MAXIMO = 10000000;
constexpr int MAX_DESCRICAO = 255;
constexpr int LIMITE_LATITUDE = 90;
constexpr int LIMITE_LONGITUDE = 180;

// Minutes / 60 + seconds / 3600 + the degrees without their sign: the sign is put back after
// the datum shift, from the degree text.
double valorAbsoluto(const QString &graus, const QString &minutos, const QString &segundos)
{
    return minutos.toDouble() / 60.0 + segundos.toDouble() / 3600.0 + std::fabs(graus.toDouble());
}

QLineEdit *campo(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *c = new QLineEdit(pai);
    c->setObjectName(QLatin1String(nome));
    c->setReadOnly(somenteLeitura);
    return c;
}

QSpinBox *lado(QWidget *pai, const char *nome)
{
    auto *s = new QSpinBox(pai);
    s->setObjectName(QLatin1String(nome));
    s->setRange(LADO_MINIMO, LADO_MAXIMO);
    return s;
}

} // namespace

frmAreaQzt::frmAreaQzt(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    montar();
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(tedtDescricao, &QTextEdit::textChanged, this,
            &frmAreaQzt::leAreaQztDescricao_textChanged);
    QMetaObject::connectSlotsByName(this);
    limpar();
    instalarRegras();
}

void frmAreaQzt::montar()
{
    setObjectName(QStringLiteral("dlgAreaQzt"));
    resize(649, 482);
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/desenhar_area_qzt.png")));
    setWindowTitle(tr("Salvar área QZT"));
    ledtNome = campo(this, "ledtNome");
    tedtDescricao = new QTextEdit(this);
    tedtDescricao->setObjectName(QStringLiteral("tedtDescricao"));
    tedtDescricao->setAcceptRichText(false);
    ledtLatSupEsq = campo(this, "ledtLatSupEsq", true);
    ledtLongSupEsq = campo(this, "ledtLongSupEsq", true);
    ledtLatInfDir = campo(this, "ledtLatInfDir", true);
    ledtLongInfDir = campo(this, "ledtLongInfDir", true);
    ledtLatCentralGrau = campo(this, "ledtLatCentralGrau");
    ledtLatCentralMinuto = campo(this, "ledtLatCentralMinuto");
    ledtLatCentralSegundo = campo(this, "ledtLatCentralSegundo");
    ledtLongCentralGrau = campo(this, "ledtLongCentralGrau");
    ledtLongCentralMinuto = campo(this, "ledtLongCentralMinuto");
    ledtLongCentralSegundo = campo(this, "ledtLongCentralSegundo");
    spbAltura = lado(this, "spbAltura");
    spbLargura = lado(this, "spbLargura");
    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                  tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));

    // Degree, minute and second fields side by side, each followed by its sign.
    const auto dms = [this](QLineEdit *g, QLineEdit *m, QLineEdit *s) {
        auto *linha = new QHBoxLayout;
        linha->addWidget(g);
        linha->addWidget(new QLabel(QStringLiteral("°"), this));
        linha->addWidget(m);
        linha->addWidget(new QLabel(QStringLiteral("'"), this));
        linha->addWidget(s);
        linha->addWidget(new QLabel(QStringLiteral("\""), this));
        return linha;
    };
    auto *grade = new QGridLayout;
    grade->addWidget(new QLabel(tr("Nome:"), this), 0, 0);
    grade->addWidget(ledtNome, 0, 1, 1, 3);
    grade->addWidget(new QLabel(tr("Descrição:"), this), 1, 0);
    grade->addWidget(tedtDescricao, 1, 1, 1, 3);
    grade->addWidget(new QLabel(tr("Latitude sup. esq.:"), this), 2, 0);
    grade->addWidget(ledtLatSupEsq, 2, 1);
    grade->addWidget(new QLabel(tr("Longitude sup. esq.:"), this), 2, 2);
    grade->addWidget(ledtLongSupEsq, 2, 3);
    grade->addWidget(new QLabel(tr("Latitude inf. dir.:"), this), 3, 0);
    grade->addWidget(ledtLatInfDir, 3, 1);
    grade->addWidget(new QLabel(tr("Longitude inf. dir.:"), this), 3, 2);
    grade->addWidget(ledtLongInfDir, 3, 3);
    grade->addWidget(new QLabel(tr("Latitude central:"), this), 4, 0);
    grade->addLayout(dms(ledtLatCentralGrau, ledtLatCentralMinuto, ledtLatCentralSegundo), 4, 1);
    grade->addWidget(new QLabel(tr("Longitude central:"), this), 4, 2);
    grade->addLayout(dms(ledtLongCentralGrau, ledtLongCentralMinuto, ledtLongCentralSegundo), 4, 3);
    grade->addWidget(new QLabel(tr("Altura (m):"), this), 5, 0);
    grade->addWidget(spbAltura, 5, 1);
    grade->addWidget(new QLabel(tr("Largura (m):"), this), 5, 2);
    grade->addWidget(spbLargura, 5, 3);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(grade);
    principal->addLayout(botoes);

    QWidget *ordem[] = {ledtNome,
                        tedtDescricao,
                        ledtLatSupEsq,
                        ledtLongSupEsq,
                        ledtLatInfDir,
                        ledtLongInfDir,
                        ledtLatCentralGrau,
                        ledtLatCentralMinuto,
                        ledtLatCentralSegundo,
                        ledtLongCentralGrau,
                        ledtLongCentralMinuto,
                        ledtLongCentralSegundo,
                        spbAltura,
                        spbLargura,
                        btnOk,
                        btnCancelar};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void frmAreaQzt::instalarRegras()
{
    ledtNome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), ledtNome));
    for (QLineEdit *minutos : {ledtLatCentralMinuto, ledtLongCentralMinuto})
        minutos->setValidator(new QIntValidator(0, 59, minutos));
    for (QLineEdit *segundos : {ledtLatCentralSegundo, ledtLongCentralSegundo})
        segundos->setValidator(new QRegExpValidator(
            QRegExp(QStringLiteral("([0-5]{,1}[0-9]{1}(\\.[0-9]{,2}){,1})")), segundos));
    // Only what the operator types is guarded; what the map writes is taken as it is.
    connect(ledtLatCentralGrau, &QLineEdit::textEdited, this,
            [this] { limitarGraus(ledtLatCentralGrau, LIMITE_LATITUDE); });
    connect(ledtLongCentralGrau, &QLineEdit::textEdited, this,
            [this] { limitarGraus(ledtLongCentralGrau, LIMITE_LONGITUDE); });
}

void frmAreaQzt::limitarGraus(QLineEdit *campo, int limite)
{
    bool inteiro = false;
    const int valor = campo->text().toInt(&inteiro, 10);
    if (inteiro) {
        if (valor < -limite)
            campo->setText(QString::number(-limite));
        else if (valor > limite)
            campo->setText(QString::number(limite));
        return;
    }
    const QString aparado = campo->text().trimmed();
    // An empty field or a lone sign is where a southern or western value starts.
    if (!campo->text().isEmpty() && aparado != QLatin1String("-"))
        campo->clear();
}

void frmAreaQzt::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    ledtNome->setText(tr("Nova area QZT"));
    tedtDescricao->clear();
    spbLargura->setValue(LARGURA_NOVA);
    spbAltura->setValue(ALTURA_NOVA);
    ledtLatCentralGrau->setText(QStringLiteral("-00"));
    ledtLongCentralGrau->setText(QStringLiteral("-00"));
    ledtLatCentralMinuto->setText(QStringLiteral("00"));
    ledtLongCentralMinuto->setText(QStringLiteral("00"));
    ledtLatCentralSegundo->setText(QStringLiteral("0.00"));
    ledtLongCentralSegundo->setText(QStringLiteral("0.00"));
}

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
    return {ledtLatCentralGrau->text(),    ledtLatCentralMinuto->text(),
            ledtLatCentralSegundo->text(), ledtLongCentralGrau->text(),
            ledtLongCentralMinuto->text(), ledtLongCentralSegundo->text()};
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
    if (latGraus.isEmpty() || longGraus.isEmpty())
        return;
    if (latGraus.startsWith(QLatin1Char('-')))
        latSad69 = -latSad69;
    if (longGraus.startsWith(QLatin1Char('-')))
        longSad69 = -longSad69;
    const double meiaAltura = metrosParaGraus(spbAltura->value() / 2.0);
    const double meiaLargura = metrosParaGraus(spbLargura->value() / 2.0);
    // All four together: an edit never mixes computed corners with the caller's.
    escreverCanto(ledtLatSupEsq, latSad69 + meiaAltura);
    escreverCanto(ledtLatInfDir, latSad69 - meiaAltura);
    escreverCanto(ledtLongSupEsq, longSad69 - meiaLargura);
    escreverCanto(ledtLongInfDir, longSad69 + meiaLargura);
    m_origemCantos = OrigemCantos::Calculados;
}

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
    const QString texto = tedtDescricao->toPlainText();
    if (texto.size() < MAX_DESCRICAO)
        return;
    disconnect(tedtDescricao, &QTextEdit::textChanged, this,
               &frmAreaQzt::leAreaQztDescricao_textChanged);
    const int posicao = tedtDescricao->textCursor().position();
    tedtDescricao->setPlainText(texto.left(MAX_DESCRICAO));
    QTextCursor cursor = tedtDescricao->textCursor();
    cursor.setPosition(qMin(posicao, MAX_DESCRICAO));
    tedtDescricao->setTextCursor(cursor);
    connect(tedtDescricao, &QTextEdit::textChanged, this,
            &frmAreaQzt::leAreaQztDescricao_textChanged);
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
