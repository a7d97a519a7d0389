#include "suporte/executor.h"
#include "suporte/textocercado.h"
#include "widgets/notificadorcaixas.h"
#include "widgets/textosimples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

struct CaixaVista
{
    QString titulo;
    QString texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    Qt::WindowModality modalidade = Qt::NonModal;
    bool semPai = false;
    int botoes = 0;
    Qt::TextFormat formato = Qt::AutoText;
};

// Reads the message box that the notice opens, then presses its OK button.
void lerEFecharCaixa(CaixaVista &vista, bool &aberta)
{
    QTimer::singleShot(0, qApp, [&vista, &aberta] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        vista = {caixa->windowTitle(),
                 caixa->text(),
                 caixa->icon(),
                 caixa->windowModality(),
                 caixa->parentWidget() == nullptr,
                 int(caixa->buttons().size()),
                 caixa->textFormat()};
        aberta = true;
        if (QAbstractButton *ok = caixa->button(QMessageBox::Ok))
            ok->click();
        else
            caixa->reject();
    });
}

} // namespace

Q_DECLARE_METATYPE(Notificador::Tipo)

// The program's notices are application-modal message boxes without a parent, each with the
// notice's icon and a single OK button.
class TesteNotificadorCaixas : public QObject
{
    Q_OBJECT

private slots:
    void caixaDoTipo_data()
    {
        QTest::addColumn<Notificador::Tipo>("tipo");
        QTest::addColumn<int>("icone");
        QTest::newRow("informação")
            << Notificador::Tipo::Informacao << int(QMessageBox::Information);
        QTest::newRow("aviso") << Notificador::Tipo::Aviso << int(QMessageBox::Warning);
        QTest::newRow("crítico") << Notificador::Tipo::Critico << int(QMessageBox::Critical);
    }

    void caixaDoTipo()
    {
        QFETCH(Notificador::Tipo, tipo);
        QFETCH(int, icone);
        NotificadorCaixas caixas;
        const Notificador::Instalacao instalacao(caixas);
        CaixaVista vista;
        bool aberta = false;
        lerEFecharCaixa(vista, aberta);

        Notificador::atual().notificar(tipo, QStringLiteral("Restrição"),
                                       QStringLiteral("Permissão negada!"));

        QVERIFY(aberta);
        QCOMPARE(vista.titulo, QStringLiteral("Restrição"));
        QCOMPARE(vista.texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(int(vista.icone), icone);
        QCOMPARE(vista.modalidade, Qt::ApplicationModal);
        QVERIFY(vista.semPai);
        QCOMPARE(vista.botoes, 1);
        // A server's text is never taken for HTML, which could make the box read local files.
        QCOMPARE(vista.formato, Qt::PlainText);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A notice's text is bounded before its box is made, so that however long it is, only its
    // beginning is read: the rest lies on pages that cannot be read.
    void textoLongoLidoSoNoInicio()
    {
        NotificadorCaixas caixas;
        const Notificador::Instalacao instalacao(caixas);
        const QString inicio = QStringLiteral("palavra ").repeated(2048);
        const TextoCercado cercado(inicio, 64 * 1024 * 1024);
        QVERIFY(cercado.valido());
        CaixaVista vista;
        bool aberta = false;
        lerEFecharCaixa(vista, aberta);

        Notificador::aviso(cercado.texto(), cercado.texto());

        QVERIFY(aberta);
        const QString esperado = textoSimples(inicio + QLatin1Char('x'));
        QCOMPARE(vista.titulo, esperado);
        QCOMPARE(vista.texto, esperado);
    }
};

VELTO_REGISTRAR_TESTE(TesteNotificadorCaixas)
#include "tst_notificadorcaixas.moc"
