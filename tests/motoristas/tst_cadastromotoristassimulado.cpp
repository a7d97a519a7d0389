/*
 * Runs the driver register window against a simulated server and checks both directions: the exact
 * packets that leave on opening, adding and deleting, and what the answers do to the list and the
 * store. Before each test a client connects, a new window is built and its signals are wired to
 * that client and to the answers; abrir then shows it and waits until the rows are in. A test
 * notes the packet count before it acts, so that pacotesDesde returns just what the action caused.
 * Expected packets are assembled byte by byte with cabecalho, parametro and numero32.
 */
#include "motoristas/lojamotoristas.h"

#include "comum/comando.h"
#include "motoristas/frmcadmotorista.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "suporte/cargaconcluida.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QDate>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// One parameter as it travels: id, 16-bit length, value.
QByteArray parametro(uint8_t id, const QByteArray &valor)
{
    // The length goes low byte first, so parametro(3, "2024-06-07") gives 03 0A 00 and then the
    // ten characters. An empty value still takes three bytes: the id and a length of 00 00.
    QByteArray p(1, char(id));
    p.append(char(valor.size() & 0xFF)).append(char(valor.size() >> 8));
    return p + valor;
}

// Low byte first, in four bytes whatever the value: 555 is 0x22B and gives 2B 02 00 00.
QByteArray numero32(uint32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// Five bytes open a packet: the letter C, the code and the ticket, both low byte first. Code 316
// is 0x13C, so the packet starts 43 3C 01 and the two ticket bytes follow.
QByteArray cabecalho(uint16_t codigo, uint16_t ticket)
{
    QByteArray b("C");
    b.append(char(codigo & 0xFF)).append(char(codigo >> 8));
    b.append(char(ticket & 0xFF)).append(char(ticket >> 8));
    return b;
}

} // namespace

// The driver register against the simulated server, through the main window's own wiring:
// the bytes it sends and what comes back into the list.
class TesteCadastroMotoristasSimulado : public QObject, protected ClienteSimulado
{
    Q_OBJECT

    std::unique_ptr<frmCadMotorista> m_janela;

    // Past the end this is an empty list, so a test waits for its packets before it indexes the
    // result with at().
    QList<QJsonObject> pacotesDesde(int inicio) const { return m_servidor->pacotes().mid(inicio); }

    QList<int> codigos(const QList<QJsonObject> &pacotes) const
    {
        QList<int> saida;
        for (const QJsonObject &p : pacotes)
            saida << p.value(QStringLiteral("codigo")).toInt();
        return saida;
    }

    QStringList itens() const
    {
        QStringList saida;
        for (int i = 0; i < m_janela->lstwMotoristas->count(); ++i)
            saida << m_janela->lstwMotoristas->item(i)->text();
        return saida;
    }

    // Opens the window and waits for the list and the full list it then asks for.
    void abrir()
    {
        // The spy has to exist before show(): the requests start with the opening, and an answer
        // that came earlier than the spy would not be counted.
        QSignalSpy completa(m_comandos.get(), &comandos::getMotoristasOk);
        m_janela->show();
        QTRY_VERIFY(m_janela->isVisible());
        QTRY_COMPARE(completa.count(), 1);
        // The list is laid in over turns of the event loop: read once the last row is in.
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
        conectarCliente();
        m_conf->setPermVisualizacao(0x200000);
        m_janela = std::make_unique<frmCadMotorista>(nullptr, m_conf.get());
        ligacoes::pedidos(m_janela.get(), m_cliente.data());
        ligacoes::respostas(m_comandos.get(), m_janela.get());
        // The full list goes to m_conf as well, the object the tests ask for driver names.
        connect(m_comandos.get(), &comandos::getMotoristasOk, m_conf.get(),
                &cliConf::getMotoristasOk);
    }

    void cleanup()
    {
        // The window goes first, while the client its requests are wired to still exists.
        m_janela.reset();
        encerrarCliente();
    }

    // Opening sends the branches, the groups and the list, then the full list.
    void abrirEListar()
    {
        const int inicio = m_servidor->pacotes().size();
        abrir();
        const QList<QJsonObject> pacotes = pacotesDesde(inicio);
        QCOMPARE(codigos(pacotes),
                 (QList<int>{Comando::GetFiliais, Comando::GetGrupoMotoristas,
                             Comando::GetListaMotoristas, Comando::GetMotoristas}));
        // The ticket is not fixed by the test, so it is read from the packet and put back into the
        // expected bytes. This checks where the ticket stands and the rest of the packet, not the
        // ticket's value.
        const int ticket = pacotes.at(2).value(QStringLiteral("ticket")).toInt();
        QCOMPARE(simuladorServidor::bytesDe(pacotes.at(2)),
                 cabecalho(316, uint16_t(ticket)) + hexa("01 00 00 00"));
        // The list's own order, which puts accented capitals with their letter.
        QCOMPARE(itens(), (QStringList{"*Motorista padrão", "Édson Queiroz", "João da Silva",
                                       "Márcia Andrade", "Sebastião Uchôa", "Valéria Simões"}));
        QVERIFY(m_conf->getFiliais(0).size() > 1);
    }

    // A new driver goes out whole; the list is asked at once and again on the answer, and
    // then holds the driver.
    void adicionar()
    {
        abrir();
        const QString matriz = m_conf->getFiliais(0).value(1).value(0);
        uint32_t filial = 0;
        // The operator must be in place before the click: its single run is checked as soon as
        // click() returns, so the editor is filled and saved within that call. The branch id is
        // captured by reference because the expected packet needs it as parameter 10.
        OperadorEditor operador([&filial](frmMotorista &e) {
            preencherValido(e);
            e.cmbFilial->setCurrentIndex(e.cmbFilial->findText(QStringLiteral("Matriz")));
            filial = e.cmbFilial->currentData().toUInt();
            e.btnSalvar->click();
        });
        const int inicio = m_servidor->pacotes().size();
        QSignalSpy lista(m_comandos.get(), &comandos::getListaMotoristasOk);
        m_janela->btnAdicionar->click();
        QCOMPARE(operador.execucoes(), 1);
        QVERIFY(m_servidor->esperarPacotes(inicio + 3));
        // One answer for each of the two list requests. Reading the rows after the first could
        // catch a list that the second is about to replace.
        QTRY_COMPARE(lista.count(), 2);
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        const QList<QJsonObject> pacotes = pacotesDesde(inicio);
        // Just the first three codes are compared, so requests that follow them do not matter
        // here.
        QCOMPARE(codigos(pacotes).mid(0, 3),
                 (QList<int>{Comando::InserirAtualizarMotorista, Comando::GetListaMotoristas,
                             Comando::GetListaMotoristas}));

        const QByteArray hoje = QDate::currentDate().toString(Qt::ISODate).toLatin1();
        // The byte 20 after the header counts the parameters, numbered 0 to 19 and sent in that
        // order. A new driver has id 0, and a phone left blank travels as "() -", the text of its
        // empty mask.
        const QByteArray esperado
            = cabecalho(314, uint16_t(pacotes.at(0).value(QStringLiteral("ticket")).toInt()))
              + QByteArray(1, char(20)) + parametro(0, numero32(0)) + parametro(1, "Carla Dias")
              + parametro(2, "F") + parametro(3, hoje) + parametro(4, "F")
              + parametro(5, "39053344705") + parametro(6, "") + parametro(7, hoje)
              + parametro(8, "() -") + parametro(9, "() -") + parametro(10, numero32(filial))
              + parametro(11, numero32(0)) + parametro(12, hexa("00 00 00 00 00 00 00 00"))
              + parametro(13, numero32(555)) + parametro(14, numero32(2468))
              + parametro(15, numero32(0)) + parametro(16, "") + parametro(17, hexa("00"))
              + parametro(18, numero32(1)) + parametro(19, numero32(0));
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(pacotes.at(0))), comoHexa(esperado));
        QVERIFY(filial > 0);
        QVERIFY(!matriz.isEmpty());
        QVERIFY(itens().contains(QStringLiteral("Carla Dias")));
    }

    // The server's acceptance of a delete takes the driver out of the store.
    void excluir()
    {
        abrir();
        const QList<QListWidgetItem *> achados = m_janela->lstwMotoristas->findItems(
            QStringLiteral("João da Silva"), Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        const uint32_t id = achados.first()->data(Qt::UserRole).toUInt();
        QVERIFY(!m_conf->getNomeMotorista(int32_t(id)).isEmpty());
        m_janela->lstwMotoristas->setCurrentItem(achados.first());
        RespondedorDialogos r;
        // The answer is prepared before the click that raises the question.
        r.responder(QStringLiteral("Excluir motorista"), QStringLiteral("&Sim"));
        QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
        QSignalSpy lista(m_comandos.get(), &comandos::getListaMotoristasOk);
        const int inicio = m_servidor->pacotes().size();
        m_janela->btnExcluir->click();
        QVERIFY(m_servidor->esperarPacotes(inicio + 2));
        const QJsonObject pedido = pacotesDesde(inicio).at(0);
        // After the header come a count of 01 and one parameter: id 00, length 04 00 and the
        // driver's id. Code 205 goes as CD 00.
        QCOMPARE(simuladorServidor::bytesDe(pedido),
                 cabecalho(205, uint16_t(pedido.value(QStringLiteral("ticket")).toInt()))
                     + hexa("01 00 04 00") + numero32(id));
        QTRY_COMPARE(aceito.count(), 1);
        // Compared without a further wait: the name must already be gone from the store once the
        // acceptance has been signalled, whether or not the new list has arrived.
        QCOMPARE(m_conf->getNomeMotorista(int32_t(id)), QString());
        QTRY_COMPARE(lista.count(), 1);
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QVERIFY(!itens().contains(QStringLiteral("João da Silva")));
    }
};

VELTO_REGISTRAR_TESTE(TesteCadastroMotoristasSimulado)
#include "tst_cadastromotoristassimulado.moc"
