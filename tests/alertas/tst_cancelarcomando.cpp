/*
 * Drives the window of pending commands from the request to the server's answer and back. For each
 * test, init empties the server's commands, connects a client, puts vehicle 1234 in the store and
 * wires a new window to the client's requests and answers. abrir then leaves two commands pending
 * and asks for their list, and the answer to that request is what shows the window. The tests read
 * the table, the title and the last packet sent under a code, 71 for the list and 70 for a
 * cancelling.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "alertas/clientealertas.h"
#include "alertas/frmcancelarcomando.h"
#include "principal/frmmain_ligacoes.h"
#include "sessao/sessaocomloja.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace tst_cancelarcomando {

// The pending commands of one vehicle as the server lists them, and the cancelling of one.
class TstCancelarComando : public QObject, public ClienteAlertas
{
    Q_OBJECT

    std::unique_ptr<frmCancelarComando> m_janela;
    // Stands as the requester of the list, so the window is seen to open for a request it did not
    // make itself.
    QObject m_grade;

    QTableWidget *tabela() { return m_janela->findChild<QTableWidget *>(); }
    QPushButton *botao(const char *nome)
    {
        return m_janela->findChild<QPushButton *>(QLatin1String(nome));
    }

    QStringList cabecalho()
    {
        // horizontalHeaderItem gives null for a column whose header was never set, so this needs a
        // header item in each column.
        QStringList textos;
        for (int i = 0; i < tabela()->columnCount(); ++i)
            textos << tabela()->horizontalHeaderItem(i)->text();
        return textos;
    }

    // Two commands pending for the vehicle, then the list asked as the grid asks it.
    void abrir(const QTimeZone &zona)
    {
        // The zone goes in before the list is asked for, because the tests read the dates as soon
        // as the window shows.
        m_conf->setTimeZone(zona);
        m_cliente->bloquear(this, 1234);
        m_cliente->desbloquear(this, 1234);
        m_cliente->getComandosPendentes(&m_grade, 1234);
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        // Commands left pending by an earlier test would add rows to the next list.
        QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
        conectarCliente();
        Equipamento e;
        e.placa = QStringLiteral("PLACA");
        m_conf->insVeiculo(fabricarVeiculo(1234, e));
        m_janela = std::make_unique<frmCancelarComando>(nullptr, m_conf.get());
        ligacoes::pedidos(m_janela.get(), m_cliente.data());
        ligacoes::respostas(m_comandos.get(), m_janela.get());
    }

    void cleanup()
    {
        // The window holds a plain pointer to the store, so it goes before the client session
        // ends.
        m_janela.reset();
        encerrarCliente();
    }

    // The header is there before the first answer; the answer brings the rows, the title and the
    // current row.
    void listaChegaEAbreAJanela()
    {
        QCOMPARE(cabecalho(), (QStringList{"Login", "Comando", "Parâmetros", "Data de Envio"}));
        QVERIFY(!m_janela->isVisible());
        abrir(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
        // One field: number 0, length 4, then 1234 = 0x04D2 with its low byte first.
        QCOMPARE(blocoDe(ultimo(71)), QStringLiteral("01 00 04 00 D2 04 00 00"));
        QCOMPARE(m_janela->windowTitle(), QStringLiteral("Cancelar Comando - PLACA"));
        QCOMPARE(cabecalho(), (QStringList{"Login", "Comando", "Parâmetros", "Data de Envio"}));
        QCOMPARE(tabela()->rowCount(), 2);
        QCOMPARE(tabela()->currentRow(), 0);
        QCOMPARE(tabela()->item(0, 0)->text(), QStringLiteral("operador"));
        // No order between the two commands is relied on: each text is looked for in both rows.
        const QStringList comandos{tabela()->item(0, 1)->text(), tabela()->item(1, 1)->text()};
        QVERIFY(comandos.contains(QStringLiteral("Bloqueio")));
        QVERIFY(comandos.contains(QStringLiteral("Desbloqueio")));
        // São Paulo is expected at UTC-03 whatever the day, and the closing $ also refuses a
        // daylight-saving mark after the offset.
        const QRegularExpression data(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC-03$"));
        QVERIFY2(data.match(tabela()->item(0, 3)->text()).hasMatch(),
                 qPrintable(tabela()->item(0, 3)->text()));
    }

    void horarioDeVeraoMarcado()
    {
        // One of the two is in daylight-saving time whatever the day.
        const QTimeZone sydney(QByteArrayLiteral("Australia/Sydney"));
        const QTimeZone londres(QByteArrayLiteral("Europe/London"));
        const QTimeZone zona
            = sydney.isDaylightTime(QDateTime::currentDateTimeUtc()) ? sydney : londres;
        abrir(zona);
        const QString data = tabela()->item(0, 3)->text();
        QVERIFY2(data.endsWith(QStringLiteral(" * Horário de Verão")), qPrintable(data));
        // On daylight-saving time London is at +1 and Sydney at +11, so the sign is a plus
        // whichever was chosen.
        QVERIFY(data.contains(QStringLiteral(" UTC+")));
    }

    void cancelarRemoveALinha()
    {
        abrir(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
        tabela()->selectRow(1);
        // Number and text are read before the click, since the answer removes the row they come
        // from.
        const uint64_t comando = tabela()->item(1, 1)->data(Qt::UserRole).toULongLong();
        const QString descricao = tabela()->item(1, 1)->text();
        QSignalSpy cancelado(m_comandos.get(), &comandos::cancelarComandoOk);
        botao("btnCancelar")->click();
        QVERIFY(cancelado.wait(ESPERA_MS));
        // The 64-bit number as the wire carries it, low byte first: 0x0102 gives 02 01 and then
        // six zero bytes.
        QByteArray esperado;
        for (int i = 0; i < 8; ++i)
            esperado.append(char((comando >> (8 * i)) & 0xFF));
        // Three fields, each a number, a 2-byte length and a value: 0 is the command in 8 bytes, 1
        // holds 1, and 2 is vehicle 1234.
        QCOMPARE(blocoDe(ultimo(70)),
                 QStringLiteral("03 00 08 00 ") + QString::fromLatin1(esperado.toHex(' ').toUpper())
                     + QStringLiteral(" 01 04 00 01 00 00 00 02 04 00 D2 04 00 00"));
        QCOMPARE(tabela()->rowCount(), 1);
        QVERIFY(tabela()->item(0, 1)->text() != descricao);
        // An answer naming no row changes nothing.
        m_janela->cancelarComandoOk(0, 1);
        QCOMPARE(tabela()->rowCount(), 1);
    }

    // An empty answer still opens the window with its title and header, and with no row to cancel
    // the button emits nothing.
    void listaVaziaNaoEnviaNada()
    {
        m_cliente->getComandosPendentes(&m_grade, 1234);
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        QCOMPARE(m_janela->windowTitle(), QStringLiteral("Cancelar Comando - PLACA"));
        QCOMPARE(tabela()->rowCount(), 0);
        QCOMPARE(tabela()->columnCount(), 4);
        QSignalSpy pedido(m_janela.get(), &frmCancelarComando::cancelarComando);
        botao("btnCancelar")->click();
        QCOMPARE(pedido.count(), 0);
    }

    // Clearing takes the rows only: the four header texts and the vehicle's plate in the title
    // stay.
    void limparEsvaziaMasMantemOTitulo()
    {
        abrir(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
        m_janela->limpar();
        QCOMPARE(tabela()->rowCount(), 0);
        QCOMPARE(cabecalho().size(), 4);
        QCOMPARE(m_janela->windowTitle(), QStringLiteral("Cancelar Comando - PLACA"));
    }
};

VELTO_REGISTRAR_TESTE(TstCancelarComando)

} // namespace tst_cancelarcomando

#include "tst_cancelarcomando.moc"
