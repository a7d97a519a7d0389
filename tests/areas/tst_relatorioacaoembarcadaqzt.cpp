/*
 * Exercises the report window against a simulated server: status texts, the request for an
 * action's detail, the popup that shows the reply, and the two ways of closing. Each test gets a
 * new client and a new window, wired so that requests go out through the client and replies come
 * back through the command handler. Message boxes are answered by a responder prepared beforehand,
 * and the detail popup by an event filter on the application, because both appear while the test
 * is busy elsewhere.
 */
#include "areas/frmrelatorioacaoembarcadaqzt.h"
#include "comum/comando.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "suporte/simuladorservidor.h"
#include "widgets/exibidorhtml.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Resizes the action's detail popup when it shows, keeps its text and closes it.
class FechadorDetalhe : public QObject
{
public:
    // Installed on the application, the filter sees the events of every widget, so the popup is
    // caught without the test holding a pointer to it.
    FechadorDetalhe() { qApp->installEventFilter(this); }
    ~FechadorDetalhe() override { qApp->removeEventFilter(this); }
    QString html;
    QSize inicial;
    int vistos = 0;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *popup = qobject_cast<QDialog *>(objeto);
        if (evento->type() == QEvent::Show && popup
            && popup->objectName() == QLatin1String("dlgDetalheAcaoEmbarcadaQzt")) {
            ++vistos;
            // Read before the resize below, so it is the size the window itself gave the popup.
            inicial = popup->size();
            popup->resize(640, 480);
            // The text is laid out off the GUI thread before the box shows it.
            auto *exibidor = popup->findChild<exibidorHtml *>();
            // When the text is already laid out the signal would not come again, so the popup is
            // closed directly. With the popup as context, the connection ends if it is destroyed
            // first.
            if (exibidor && exibidor->aguardando())
                connect(exibidor, &exibidorHtml::exibido, popup, [this, popup] { fechar(popup); });
            else
                fechar(popup);
        }
        // Nothing is swallowed: the popup still handles its own Show event.
        return false;
    }

private:
    void fechar(QDialog *popup)
    {
        // Taken before the click, since the text box may not outlive the popup's closing.
        html = popup->findChild<QTextEdit *>()->toPlainText();
        auto *botao = popup->findChild<QPushButton *>(QStringLiteral("btnFechar"));
        // Queued so the click arrives after the Show event has been dealt with, not in the middle
        // of it.
        QMetaObject::invokeMethod(botao, &QPushButton::click, Qt::QueuedConnection);
    }
};

} // namespace

// The report of the embedded actions a vehicle holds, and its detail popup.
class TesteRelatorioAcaoEmbarcadaQzt : public QObject, private ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        // Comes first: the window and its links below use the configuration, client and command
        // handler, which must exist by then.
        conectarCliente();
        m_janela = std::make_unique<frmRelatorioAcaoEmbarcadaQzt>(nullptr, m_conf.get());
        ligacoes::pedidos(m_janela.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_janela.get());
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        // Taken down in the reverse order of init(), so the window is gone before the client and
        // the configuration whose raw pointer it was given.
        m_respondedor.reset();
        m_janela.reset();
        encerrarCliente();
    }

    void status_data()
    {
        QTest::addColumn<char>("status");
        QTest::addColumn<QString>("texto");
        QTest::newRow("C") << 'C'
                           << u("<font color='red'>Falha no embarque/desembarque. Por favor, "
                                "realize a operação novamente.</font>");
        QTest::newRow("E") << 'E' << u("<font color='green'>Executado em 05/03/2024 14:07</font>");
        QTest::newRow("P") << 'P' << u("Pendente desde 05/03/2024 14:07");
        QTest::newRow("blank") << ' '
                               << u("Não há dados disponíveis sobre o status do último embarque");
    }

    void status()
    {
        QFETCH(char, status);
        QFETCH(QString, texto);
        // All rows pass the same date; the texts for 'C' and blank must leave it out.
        m_janela->setStatusEmbarque(status, QStringLiteral("05/03/2024 14:07"));
        QCOMPARE(rotulo()->text(), texto);
    }

    // OK without a current row asks for one and sends nothing; with one it sends 170 "UU"
    // (vehicle, then action) and shows the server's page in a popup whose size is kept.
    void detalheDaAcao()
    {
        QCOMPARE(m_janela->windowTitle(), u("Relatório de Ações Embarcadas - QZT"));
        m_janela->setVeioid(7);
        // The second string is the action's number and the third the text of its row. Rows keep
        // the order given, so row 1 is "Sirene", number 1.
        m_janela->setAcoesEmbarcadas({{"x", "2", u("Buzina")}, {"x", "1", u("Sirene")}});
        QCOMPARE(lista()->count(), 2);
        QCOMPARE(lista()->item(1)->text(), u("Sirene"));
        // Packets already received are counted here, so index "antes" is the next one to arrive.
        // Had the click without a row sent something, it would sit at that index and be compared
        // instead.
        const int antes = m_servidor->pacotes().size();
        // The answer has to be ready before the click, which does not return until the box is
        // closed.
        m_respondedor->responder(u("Relatório de ação embarcada QZT"), QStringLiteral("OK"));
        botao("btnOk")->click();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 u("é necessário selecionar uma ação embarcada."));

        // Differs from the 640x480 the filter applies, so the size restored on opening and the
        // size saved afterwards cannot be confused.
        m_conf->setTamJanRelUltimosComandos(QSize(520, 410));
        lista()->setCurrentRow(1);
        FechadorDetalhe fechador;
        botao("btnOk")->click();
        QTRY_COMPARE_WITH_TIMEOUT(fechador.vistos, 1, ESPERA_MS);
        QVERIFY(m_servidor->esperarPacotes(antes + 1));
        const QJsonObject pedido = m_servidor->pacotes().at(antes);
        QCOMPARE(pedido.value("codigo").toInt(), int(Comando::GetAcaoEmbarcadaAtualKRV410));
        // The ticket changes from run to run, so it is read from the packet and put back in the
        // expected bytes, low byte first: 0x0102 becomes 02 01.
        const auto ticket = uint16_t(pedido.value("ticket").toInt());
        // AA 00 is 170 with the low byte first; vehicle 7 travels as 07 00 00 00 and action 1 as
        // 01 00 00 00.
        QCOMPARE(simuladorServidor::bytesDe(pedido),
                 hexa("43 AA 00") + QByteArray(1, char(ticket & 0xFF))
                     + QByteArray(1, char(ticket >> 8))
                     + hexa("02 00 04 00 07 00 00 00 01 04 00 01 00 00 00"));
        QVERIFY(fechador.html.contains(u("Sirene na violação do baú")));
        QCOMPARE(fechador.inicial, QSize(520, 410));
        // Retried because the popup is closed by a queued click, which may still be waiting at
        // this point.
        QTRY_COMPARE_WITH_TIMEOUT(m_conf->getTamJanRelUltimosComandos(), QSize(640, 480),
                                  ESPERA_MS);
    }

    // A page asked for by another window opens nothing here.
    void respostaAlheia()
    {
        FechadorDetalhe fechador;
        // The ticket is registered to the client object instead of the window, which is what makes
        // the reply foreign.
        const uint16_t alheio
            = m_conf->novoComando(Comando::GetAcaoEmbarcadaAtualKRV410, 7u, m_cliente.data());
        m_janela->getAcaoEmbarcadaAtualKRV410Ok(alheio, QStringLiteral("<p>x</p>"));
        QCOMPARE(fechador.vistos, 0);
    }

    // "Fechar" empties the window; the title bar's close only hides it.
    void fechar()
    {
        m_janela->setVeioid(7);
        m_janela->setAcoesEmbarcadas({{"x", "2", u("Buzina")}});
        m_janela->show();
        // The qualified call reaches the base class's close even if the window declares one of its
        // own.
        m_janela->QDialog::close();
        QCOMPARE(lista()->count(), 1);
        QCOMPARE(m_janela->getVeioid(), 7u);
        m_janela->show();
        botao("btnFechar")->click();
        QVERIFY(!m_janela->isVisible());
        QCOMPARE(lista()->count(), 0);
        QCOMPARE(m_janela->getVeioid(), 0u);
    }

private:
    QLabel *rotulo() const
    {
        // Widgets are looked up by object name. Renaming one in the form means renaming it here,
        // as the callers use the result without a null check.
        return m_janela->findChild<QLabel *>(QStringLiteral("lblStatusEmbarqueAcoesQZT"));
    }
    QListWidget *lista() const
    {
        return m_janela->findChild<QListWidget *>(QStringLiteral("lstwAcoesEmbarcadas"));
    }
    QPushButton *botao(const char *nome) const
    {
        return m_janela->findChild<QPushButton *>(QLatin1String(nome));
    }

    std::unique_ptr<frmRelatorioAcaoEmbarcadaQzt> m_janela;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
};

VELTO_REGISTRAR_TESTE(TesteRelatorioAcaoEmbarcadaQzt)
#include "tst_relatorioacaoembarcadaqzt.moc"
