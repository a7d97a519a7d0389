/*
 * Drives an actual frmAreaQzt through its child widgets and setters, then reads back the corners
 * it shows, the error boxes it raises and the dialog result. Each test slot, and each row of a
 * data-driven one, gets a fresh dialog and a fresh answerer from init(), so edits do not carry
 * over. Corner checks go through cantos() and compare six-decimal texts, while refusals go through
 * confirmar(), which arms the answer before it clicks OK. Expected corners come from fixed texts,
 * from the conversion functions or from a second dialog given the same input.
 */
#include "areas/frmareaqzt.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QValidator>

#include <memory>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The dialog in which a QZT area is named and its corners checked before the map sends it.
class TesteAreaQzt : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<frmAreaQzt> m_dialogo;
    std::unique_ptr<RespondedorDialogos> m_respondedor;

    // findChild() gives null when no child has this object name, and the callers use the pointer
    // directly, so the names must match the dialog's widgets exactly.
    QLineEdit *campo(const char *nome) const
    {
        return m_dialogo->findChild<QLineEdit *>(QLatin1String(nome));
    }

    QSpinBox *lado(const char *nome) const
    {
        return m_dialogo->findChild<QSpinBox *>(QLatin1String(nome));
    }

    // The order is north, south, west, east, and the expected lists in the tests rely on it. The
    // corners are read from placeholder texts, where computed and caller-given values both appear.
    QStringList cantos() const
    {
        QStringList textos;
        for (const char *nome :
             {"ledtLatSupEsq", "ledtLatInfDir", "ledtLongSupEsq", "ledtLongInfDir"})
            textos << campo(nome)->placeholderText();
        return textos;
    }

    // Presses OK, answering the error box it may raise; its text, empty when none came.
    QString confirmar()
    {
        // The text of the box is read straight after click() returns, so the answer has to be in
        // place before the click.
        m_respondedor->responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        // Earlier boxes stay in vistos(), so a grown count, not a non-empty list, tells that a new
        // one came: the second call in camposVazios starts at 1 and ends at 2.
        const int antes = m_respondedor->vistos().size();
        m_dialogo->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        if (m_respondedor->vistos().size() == antes) {
            // No box used up the answer, so the answerer is replaced and the pending OK goes with
            // it instead of meeting a later box.
            m_respondedor = std::make_unique<RespondedorDialogos>();
            return QString();
        }
        return m_respondedor->vistos().last().texto;
    }

    // Sends one key at a time, so the field reacts to each character as it does for a user;
    // setText() would put the whole text in at once, past the validator.
    void digitar(const char *nome, const QString &texto)
    {
        campo(nome)->clear();
        QTest::keyClicks(campo(nome), texto);
    }

private slots:
    void init()
    {
        m_dialogo = std::make_unique<frmAreaQzt>(nullptr, nullptr);
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        m_respondedor.reset();
        m_dialogo.reset();
    }

    void dialogoNovo()
    {
        QCOMPARE(m_dialogo->windowTitle(), u("Salvar área QZT"));
        QCOMPARE(m_dialogo->getNome(), QStringLiteral("Nova area QZT"));
        QCOMPARE(lado("spbAltura")->value(), 209);
        QCOMPARE(lado("spbLargura")->value(), 241);
        // Three texts per axis: degrees, minutes, seconds. The sign lives in the degree text,
        // since -00 read as a whole number would lose it.
        QCOMPARE(m_dialogo->centro(), (QStringList{"-00", "00", "0.00", "-00", "00", "0.00"}));
        // The latitudes lie 0.001879 degrees apart for the 209 m of height, the longitudes
        // 0.002167 for the 241 m of width. Their middles are not zero, although the centre is,
        // because of the datum shift.
        QCOMPARE(cantos(), (QStringList{"0.000591", "-0.001288", "-0.001044", "0.001123"}));
        // QCOMPARE on doubles allows only a tiny relative difference, so the getter has to give
        // the value as rounded to six decimals.
        QCOMPARE(m_dialogo->getLatSupEsq(), 0.000591);
        QVERIFY(campo("ledtLatSupEsq")->isReadOnly());
        QCOMPARE(m_dialogo->origemCantos(), frmAreaQzt::OrigemCantos::Calculados);
    }

    // The shift is applied to the absolute values and the sign comes back from the degree
    // text: the corners the server has always received, not those of the signed conversion.
    void deslocamentoDoValorAbsoluto()
    {
        m_dialogo->setLatCentralGrau(QStringLiteral("-23"));
        m_dialogo->setLatCentralMinuto(QStringLiteral("30"));
        m_dialogo->setLongCentralGrau(QStringLiteral("-46"));
        m_dialogo->setLongCentralMinuto(QStringLiteral("15"));
        double lat = 0;
        double lon = 0;
        // 23.5 is 23 degrees 30 minutes and 46.25 is 46 degrees 15 minutes; the seconds keep their
        // initial 0.00. Both go in unsigned, and the expected texts put the minus back.
        cliConf::converterWgs84ParaSad69(23.5, 46.25, &lat, &lon);
        const double meiaAltura = metrosParaGraus(209 / 2.0);
        const double meiaLargura = metrosParaGraus(241 / 2.0);
        // North is the larger latitude and west the smaller longitude, so the first corner adds
        // half the height and the third subtracts half the width.
        QCOMPARE(cantos(), (QStringList{QString::number(-lat + meiaAltura, 'f', 6),
                                        QString::number(-lat - meiaAltura, 'f', 6),
                                        QString::number(-lon - meiaLargura, 'f', 6),
                                        QString::number(-lon + meiaLargura, 'f', 6)}));
        double latAssinada = 0;
        cliConf::converterWgs84ParaSad69(-23.5, -46.25, &latAssinada, nullptr);
        // If the signed conversion gave the same six decimals, the comparison above could not tell
        // the two methods apart.
        QVERIFY(QString::number(latAssinada + meiaAltura, 'f', 6) != cantos().at(0));
    }

    void grausDigitados()
    {
        // 95 is brought back to the limit of 90 rather than refused; the longitude does the same
        // at 180 and keeps its sign.
        digitar("ledtLatCentralGrau", QStringLiteral("95"));
        QCOMPARE(campo("ledtLatCentralGrau")->text(), QStringLiteral("90"));
        digitar("ledtLongCentralGrau", QStringLiteral("-200"));
        QCOMPARE(campo("ledtLongCentralGrau")->text(), QStringLiteral("-180"));
        // A lone minus stays as the start of a negative number. The x typed after it empties the
        // whole field, not just the last key.
        digitar("ledtLatCentralGrau", QStringLiteral("-"));
        QCOMPARE(campo("ledtLatCentralGrau")->text(), QStringLiteral("-"));
        QTest::keyClicks(campo("ledtLatCentralGrau"), QStringLiteral("x"));
        QCOMPARE(campo("ledtLatCentralGrau")->text(), QString());
        campo("ledtLatCentralGrau")->clear();
        QTest::keyClicks(campo("ledtLatCentralGrau"), QStringLiteral("  "));
        QCOMPARE(campo("ledtLatCentralGrau")->text(), QString());
        // What the map writes is taken as it is.
        m_dialogo->setLongCentralGrau(QStringLiteral("-300"));
        QCOMPARE(campo("ledtLongCentralGrau")->text(), QStringLiteral("-300"));
    }

    // A number of minutes past 59 is refused while typing, as the reference-point editor
    // refuses it, not kept as unfinished input.
    void minutosAcimaDoLimite()
    {
        int pos = 0;
        QString sessenta = QStringLiteral("60");
        QCOMPARE(campo("ledtLatCentralMinuto")->validator()->validate(sessenta, pos),
                 QValidator::Invalid);
        QLineEdit *minutos = campo("ledtLongCentralMinuto");
        minutos->clear();
        // The 7 is accepted, then 75 is invalid, so the 5 is dropped and 7 remains.
        QTest::keyClicks(minutos, QStringLiteral("75"));
        QCOMPARE(minutos->text(), QStringLiteral("7"));
        QString limite = QStringLiteral("59.99");
        QCOMPARE(campo("ledtLongCentralSegundo")->validator()->validate(limite, pos),
                 QValidator::Acceptable);
    }

    void camposVazios()
    {
        const QStringList antes = cantos();
        m_dialogo->setLatCentralMinuto(QString());
        QCOMPARE(cantos(), antes);
        QCOMPARE(confirmar(), u("Latitude inválida!"));
        // The latitude is made valid again first, so that the next message can only come from the
        // longitude.
        m_dialogo->setLatCentralMinuto(QStringLiteral("00"));
        m_dialogo->setLongCentralSegundo(QString());
        QCOMPARE(confirmar(), u("Longitude inválida!"));
        m_dialogo->setLongCentralSegundo(QStringLiteral("0.00"));
        // An empty degree field leaves the corners where they were.
        m_dialogo->setLatCentralGrau(QString());
        // A height of 5000 would move both latitudes in a new computation, so unchanged texts show
        // that none took place.
        m_dialogo->setAltura(5000);
        QCOMPARE(cantos(), antes);
        // A QDialog starts out with the result Rejected, so this shows that neither refused OK
        // accepted it.
        QCOMPARE(m_dialogo->result(), int(QDialog::Rejected));
    }

    void nomeEmBranco()
    {
        m_dialogo->setNome(QStringLiteral("   "));
        QCOMPARE(confirmar(), u("Nome não pode ser nulo!"));
        // The ends are trimmed and the inner run of three spaces becomes one.
        m_dialogo->setNome(QStringLiteral("  Doca   4 "));
        QCOMPARE(m_dialogo->getNome(), QStringLiteral("Doca 4"));
    }

    // An empty erro means that OK must accept the dialog. The message writes the minimum in short
    // form, 1e+06 for 1000000, but the drawn area with all its digits.
    void areaMinima_data()
    {
        QTest::addColumn<int>("altura");
        QTest::addColumn<int>("largura");
        QTest::addColumn<double>("minima");
        QTest::addColumn<QString>("erro");
        QTest::newRow("1e+06") << 209 << 241 << 1000000.0
                               << u("A área deve ser maior que 1e+06 m².\n"
                                    "A área desenhada possui 50369 m²");
        QTest::newRow("50000") << 30 << 30 << 50000.0
                               << u("A área deve ser maior que 50000 m².\n"
                                    "A área desenhada possui 900 m²");
        QTest::newRow("equal passes") << 209 << 241 << 50369.0 << QString();
        // The product is 1e14, of which 32 bits would keep just 276447232, far below the minimum.
        // The minimum is 1e14 too, so equality passes at this size as well.
        QTest::newRow("no overflow") << 10000000 << 10000000 << 1e14 << QString();
        QTest::newRow("past 2^32") << 10000000 << 10000000 << 2e14
                                   << u("A área deve ser maior que 2e+14 m².\n"
                                        "A área desenhada possui 100000000000000 m²");
    }

    void areaMinima()
    {
        QFETCH(int, altura);
        QFETCH(int, largura);
        QFETCH(double, minima);
        QFETCH(QString, erro);
        m_dialogo->setAltura(altura);
        m_dialogo->setLargura(largura);
        m_dialogo->setAreaMinima(minima);
        QCOMPARE(confirmar(), erro);
        QCOMPARE(m_dialogo->result(), int(erro.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    }

    void descricaoLimitada()
    {
        auto *descricao = m_dialogo->findChild<QTextEdit *>(QStringLiteral("tedtDescricao"));
        descricao->setPlainText(QString(300, QLatin1Char('a')));
        QCOMPARE(descricao->toPlainText(), QString(255, QLatin1Char('a')));
        descricao->setPlainText(QString(254, QLatin1Char('b')));
        // setPlainText() leaves the cursor at the start, so it is moved to make the keys append.
        descricao->moveCursor(QTextCursor::End);
        // The c is character 255 and fills the field; the d is dropped, and the cursor stays
        // behind the c.
        QTest::keyClicks(descricao, QStringLiteral("cd"));
        QCOMPARE(descricao->toPlainText(), QString(254, QLatin1Char('b')) + QLatin1Char('c'));
        QCOMPARE(descricao->textCursor().position(), 255);
        m_dialogo->setDescricao(QStringLiteral("  linha  "));
        QCOMPARE(m_dialogo->getDescricao(), QStringLiteral("linha"));
    }

    // The caller's corners stand as given; the first change of the centre or the size replaces
    // all four with the computed ones, so one edit never mixes the two.
    void umDatumPorEdicao()
    {
        frmAreaQzt referencia(nullptr, nullptr);
        // A second dialog with the same initial centre and the same height supplies the computed
        // corners, so the test need not repeat the formula.
        referencia.setAltura(3000);
        const QStringList calculados = {QString::number(referencia.getLatSupEsq(), 'f', 6),
                                        QString::number(referencia.getLatInfDir(), 'f', 6),
                                        QString::number(referencia.getLongSupEsq(), 'f', 6),
                                        QString::number(referencia.getLongInfDir(), 'f', 6)};
        m_dialogo->setLatSupEsq(-0.25);
        m_dialogo->setLongSupEsq(-49.5);
        m_dialogo->setLatInfDir(-0.75);
        m_dialogo->setLongInfDir(-49.0);
        QCOMPARE(m_dialogo->origemCantos(), frmAreaQzt::OrigemCantos::DoChamador);
        QCOMPARE(cantos(), (QStringList{"-0.250000", "-0.750000", "-49.500000", "-49.000000"}));
        m_dialogo->setAltura(3000);
        QCOMPARE(m_dialogo->origemCantos(), frmAreaQzt::OrigemCantos::Calculados);
        QCOMPARE(cantos(), calculados);
    }
};

VELTO_REGISTRAR_TESTE(TesteAreaQzt)
#include "tst_areaqzt.moc"
