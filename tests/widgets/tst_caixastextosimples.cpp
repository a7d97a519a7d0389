#include "suporte/executor.h"
#include "suporte/observadoraberturas.h"
#include "widgets/caixastextosimples.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/limitadorhtml.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

struct Vista
{
    bool aberta = false;
    Qt::TextFormat formato = Qt::AutoText;
    Qt::TextFormat formatoInformativo = Qt::AutoText;
    QString texto;
    QString informativo;
    QString titulo;
};

// Draws the box that opens next, as the screen would, reads it and presses its first button.
Vista abrirEDesenhar(const std::function<void()> &abrir)
{
    Vista vista;
    QTimer::singleShot(0, qApp, [&vista] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        caixa->grab();
        vista.aberta = true;
        vista.formato = caixa->textFormat();
        vista.texto = caixa->text();
        vista.informativo = caixa->informativeText();
        vista.titulo = caixa->windowTitle();
        if (auto *info = caixa->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            vista.formatoInformativo = info->textFormat();
        caixa->buttons().value(0)->click();
    });
    abrir();
    return vista;
}

using Abrir = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Abrir)

// A server's name or error text in a message box is shown as it is, whatever markup it holds;
// the boxes that ask for rich text keep it.
class TesteCaixasTextoSimples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_plantada = m_pasta.filePath(QStringLiteral("plantada.png"));
        QImage imagem(40, 30, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QVERIFY(imagem.save(m_plantada, "PNG"));
        QVERIFY(m_observador.observar(m_plantada));
    }

    // The watch sees Qt's own loader: a label left to guess reads the planted picture.
    void rotuloQueAdivinhaLeOArquivo()
    {
        m_observador.houveAbertura();
        QLabel rotulo(ataque());
        rotulo.grab();
        QVERIFY(m_observador.houveAbertura());
    }

    void caixas_data()
    {
        QTest::addColumn<Abrir>("abrir");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("formato");
        const QString imagem = ataque();
        const QString negrito = QStringLiteral("<b>x</b>");
        QTest::newRow("information")
            << Abrir([imagem] { QMessageBox::information(nullptr, "t", imagem); }) << imagem
            << int(Qt::PlainText);
        QTest::newRow("warning") << Abrir([negrito] {
            QMessageBox::warning(nullptr, "t", negrito);
        }) << negrito << int(Qt::PlainText);
        QTest::newRow("critical") << Abrir([imagem] {
            QMessageBox::critical(nullptr, "t", imagem);
        }) << imagem << int(Qt::PlainText);
        QTest::newRow("question") << Abrir([imagem] {
            QMessageBox::question(nullptr, "t", imagem);
        }) << imagem << int(Qt::PlainText);
        QTest::newRow("about") << Abrir([imagem] { QMessageBox::about(nullptr, "t", imagem); })
                               << imagem << int(Qt::PlainText);
        QTest::newRow("construída") << Abrir([imagem] {
            QMessageBox caixa(QMessageBox::Warning, "t", imagem, QMessageBox::Ok);
            caixa.exec();
        }) << imagem << int(Qt::PlainText);
        // The program's own markup, in a box that asked for it.
        QTest::newRow("pedida rica") << Abrir([negrito] {
            QMessageBox caixa(QMessageBox::Information, "t", negrito, QMessageBox::Ok);
            caixa.setTextFormat(Qt::RichText);
            caixa.exec();
        }) << negrito << int(Qt::RichText);
    }

    void caixas()
    {
        QFETCH(Abrir, abrir);
        QFETCH(QString, texto);
        QFETCH(int, formato);
        m_observador.houveAbertura();
        const Vista vista = abrirEDesenhar(abrir);
        QVERIFY(vista.aberta);
        QCOMPARE(int(vista.formato), formato);
        QCOMPARE(vista.texto, texto);
        QVERIFY2(!m_observador.houveAbertura(), "the box read the file its text names");
    }

    // The second text follows the first: plain unless the box asked for rich text.
    void textoInformativo_data()
    {
        QTest::addColumn<int>("formato");
        QTest::newRow("adivinhado") << int(Qt::AutoText);
        QTest::newRow("rico") << int(Qt::RichText);
    }

    void textoInformativo()
    {
        QFETCH(int, formato);
        m_observador.houveAbertura();
        const QString imagem = ataque();
        const Vista vista = abrirEDesenhar([imagem, formato] {
            QMessageBox caixa(QMessageBox::Warning, "t", QStringLiteral("t"), QMessageBox::Ok);
            caixa.setTextFormat(Qt::TextFormat(formato));
            caixa.setInformativeText(formato == Qt::RichText ? QStringLiteral("<b>x</b>") : imagem);
            caixa.exec();
        });
        QVERIFY(vista.aberta);
        QCOMPARE(int(vista.formatoInformativo),
                 formato == Qt::RichText ? int(Qt::RichText) : int(Qt::PlainText));
        QVERIFY(!m_observador.houveAbertura());
    }

    // A server's text too long to lay out in time, in any of the box's texts: the box shows its
    // beginning, within a notice's characters, with breaks in its runs and a few marks a
    // letter; the program's own rich text is its builder's to bound.
    void textosLongos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("formato");
        const QString palavra = QStringLiteral("miolo") + QString(1000 * 1000, QLatin1Char('a'));
        const QString marcas = QStringLiteral("miolo") + QString(100 * 1000, QChar(0x0301));
        QTest::newRow("palavra de um megabyte") << palavra << int(Qt::AutoText);
        QTest::newRow("marcas") << marcas << int(Qt::AutoText);
        QTest::newRow("palavra, texto simples pedido") << palavra << int(Qt::PlainText);
    }

    void textosLongos()
    {
        QFETCH(QString, texto);
        QFETCH(int, formato);
        const Vista vista = abrirEDesenhar([texto, formato] {
            QMessageBox caixa(QMessageBox::Warning, texto, texto, QMessageBox::Ok);
            caixa.setTextFormat(Qt::TextFormat(formato));
            caixa.setInformativeText(texto);
            caixa.exec();
        });
        QVERIFY(vista.aberta);
        const int caracteres = documentoHtmlSeguro::LIMITES_ROTULO.caracteres;
        for (const QString &visto : {vista.texto, vista.informativo, vista.titulo}) {
            QVERIFY2(visto.size() <= caracteres + caracteres / limitadorHtml::CORRIDA_MAXIMA + 1,
                     qPrintable(QString::number(visto.size())));
            QVERIFY(visto.startsWith(QLatin1String("miolo")));
            QVERIFY(visto.count(QChar(0x0301)) <= limitadorHtml::MARCAS_POR_CARACTERE);
        }
    }

    // A notice's length is shown as it came: no break inserted, so that a copy of it is the
    // text itself.
    void textoCurtoIntacto()
    {
        const QString texto = QStringLiteral("https://exemplo.invalid/") + QString(900, 'a');
        const Vista vista
            = abrirEDesenhar([texto] { QMessageBox::critical(nullptr, texto, texto); });
        QCOMPARE(vista.texto, texto);
        QCOMPARE(vista.titulo, texto);
    }

private:
    QString ataque() const { return QStringLiteral("<img src=\"%1\">").arg(m_plantada); }

    caixasTextoSimples m_guarda;
    QTemporaryDir m_pasta;
    QString m_plantada;
    ObservadorAberturas m_observador;
};

VELTO_REGISTRAR_TESTE(TesteCaixasTextoSimples)
#include "tst_caixastextosimples.moc"
