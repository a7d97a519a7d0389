/*
 * Drives a point-group window from its widgets down to the bytes the simulated server receives.
 * Each test begins with a fresh server, client and window, tied together by two sets of links:
 * requests going out to the client, answers coming back to the window. A test first waits for
 * lists filled by answers, then notes how many packets the server holds, acts on the window and
 * looks for the expected packet from that count on. Dialog answers are queued before the click
 * that raises the dialog.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "pontos/frmcadgrupo.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "sessao/sessaocomloja.h"
#include "suporte/cargaconcluida.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmselecionarveiculos.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace tst_cadgruposimulado {

namespace {

// The literals are taken as UTF-8, so accented texts such as "Número" compare equal to what the
// window shows.
QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The point-group register against the simulated server: the list and a group's members
// come from the server, and the save and the sending to vehicles leave as the server reads them.
class TstCadGrupoSimulado : public QObject, private ClienteSimulado
{
    Q_OBJECT

    std::unique_ptr<frmCadGrupo> m_j;

    // Widgets are reached by type and object name, so these tests depend on the names given in the
    // form.
    template <typename T>
    T *filho(const char *nome)
    {
        return m_j->findChild<T *>(QLatin1String(nome));
    }
    QListWidget *grupos() { return filho<QListWidget>("lstGrupos"); }

    // Opens the register and shows the group "Clientes" with its members.
    void abrirClientes()
    {
        // Showing the window sets off the loading of the list, which arrives later through the
        // event loop; hence the polling instead of a plain comparison.
        m_j->show();
        QTRY_COMPARE_WITH_TIMEOUT(grupos()->count(), 3, ESPERA_MS);
        QCOMPARE(grupos()->item(0)->text(), u("Clientes"));
        grupos()->setCurrentRow(0);
        // The members come in an answer of their own after the row is chosen. Going on before they
        // are there would let a test save an empty group.
        QTRY_VERIFY_WITH_TIMEOUT(filho<QListWidget>("lstDentro")->count() > 0, ESPERA_MS);
    }

private slots:
    // The meta-type system must know the type before such lists can be recorded by a signal spy or
    // pass through a queued connection.
    void initTestCase() { qRegisterMetaType<QList<uint32_t>>(); }

    // A server of its own for each test: what one test saves there does not carry over.
    void init()
    {
        m_conexoes = 0;
        iniciarServidor();
        conectarCliente();
        // The permission is granted before the window exists, so neither its construction nor its
        // showing meets a refusal.
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadGrupoPontos);
        m_j = std::make_unique<frmCadGrupo>(nullptr, m_conf.get());
        ligacoes::pedidos(m_j.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_j.get());
    }

    void cleanup()
    {
        // The window goes first: it was given the configuration and is linked to the client, which
        // are taken down next.
        m_j.reset();
        encerrarCliente();
        encerrarServidor();
    }

    // The members that are no points to load here stay members at the next save.
    void salvarMantemMembros()
    {
        abrirClientes();
        auto *dentro = filho<QListWidget>("lstDentro");
        QCOMPARE(dentro->count(), 4);
        // Taken before the click, so that the wait below starts at the first packet the click can
        // cause and passes over the loading traffic.
        const int antes = m_servidor->pacotes().size();
        filho<QPushButton>("btnSalvar")->click();
        const QJsonObject pacote
            = m_servidor->esperarPacote(Comando::ManipularGrupoPontoAlvo, antes);
        // The tail holds the ids one after another, each as a little-endian 32-bit number: members
        // 1 to 4 make 16 bytes.
        QCOMPARE(QByteArray::fromHex(pacote.value("cauda").toString().toLatin1()),
                 le32(1) + le32(2) + le32(3) + le32(4));
        // Saved, the list comes again from the server.
        QTRY_COMPARE_WITH_TIMEOUT(grupos()->count(), 3, ESPERA_MS);
    }

    // Tests both sides of the limit: 801 members are refused with a message, and 800 are saved in
    // one packet.
    void oitocentosPontos()
    {
        abrirClientes();
        // 801 points to load, stored after the server's list replaced the store's points.
        for (uint32_t i = 0; i < 801; ++i)
            m_conf->insPontoReferencia(dadosPontoReferencia(
                5000 + i, 0, QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), QString(), 0, 0,
                0, 0, QString(), 1, QString(), 0));
        // The spy stands before the new entry is made, so the answer to it cannot slip by
        // uncounted.
        QSignalSpy resposta(m_comandos.get(), &comandos::getPontosGrupoOk);
        m_j->adicionar();
        auto *fora = filho<QListWidget>("lstFora");
        auto *dentro = filho<QListWidget>("lstDentro");
        // The new entry's (empty) members empty the inside list, once the points are laid in.
        QTRY_COMPARE_WITH_TIMEOUT(resposta.count(), 1, ESPERA_MS);
        // The points are laid in over several turns of the event loop; counting or selecting
        // earlier would see only part of them.
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(m_j.get()), ESPERA_MS);
        QCOMPARE(dentro->count(), 0);
        // A lower bound, because the points that came from the server may stand in the list
        // besides the 801 added here.
        QVERIFY(fora->count() >= 801);
        // Ids from 5000 up are the ones added above. The others are deselected too, so exactly 801
        // move inside.
        for (int i = 0; i < fora->count(); ++i)
            fora->item(i)->setSelected(fora->item(i)->data(Qt::UserRole).toUInt() >= 5000);
        filho<QPushButton>("btnDentro")->click();
        QCOMPARE(dentro->count(), 801);
        filho<QLineEdit>("edtNome")->setText(u("Rota"));

        // The count is taken before the refused attempt, so the tally further down covers both
        // clicks on save.
        const int antes = m_servidor->pacotes().size();
        {
            // The message box holds up the click until it is answered, so its answer is queued
            // first. The block ends the responder before the save that must raise no box.
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("OK"));
            filho<QPushButton>("btnSalvar")->click();
            QCOMPARE(r.vistos().value(0).texto,
                     u("Número máximo de pontos de referência: 800\nRemova alguns pontos."));
        }
        // Rows count from 0, so 800 is the last of the 801; moving it out leaves exactly the
        // limit.
        dentro->item(800)->setSelected(true);
        filho<QPushButton>("btnFora")->click();
        QByteArray cauda;
        // The expected tail follows the order of the rows, so the comparison also proves that the
        // save keeps that order.
        for (int i = 0; i < 800; ++i)
            cauda += le32(dentro->item(i)->data(Qt::UserRole).toUInt());
        filho<QPushButton>("btnSalvar")->click();
        const QJsonObject pacote
            = m_servidor->esperarPacote(Comando::ManipularGrupoPontoAlvo, antes);
        // Only the save left: the refused attempt sent nothing.
        int gravacoes = 0;
        for (const QJsonObject &p : m_servidor->pacotes().mid(antes))
            gravacoes += p.value("codigo").toInt() == Comando::ManipularGrupoPontoAlvo;
        QCOMPARE(gravacoes, 1);
        // The ticket is given out while the test runs, so it is read from the packet and put into
        // the expected bytes.
        const uint16_t t = uint16_t(pacote.value("ticket").toInt());
        QCOMPARE(QByteArray::fromHex(pacote.value("cauda").toString().toLatin1()), cauda);
        // The name goes as length 04 00 and the four letters of "Rota". Near the end, 80 0C 00 00
        // is 3200, the tail's size: 800 ids of 4 bytes.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(pacote)),
                 comoHexa(hexa("43 6F 00") + le16(t)
                          + hexa("04 00 04 00 00 00 00 00 01 04 00 52 6F 74 61 02 01 00 00"
                                 " 03 04 00 80 0C 00 00")
                          + cauda));
        // The three groups of the start and the new one, once the list has come again.
        QTRY_COMPARE_WITH_TIMEOUT(grupos()->count(), 4, ESPERA_MS);
    }

    // Sends group "Clientes" to two vehicles by way of the selection window that the register
    // opens.
    void embarcarEmVeiculos()
    {
        Equipamento e;
        e.modelo = 0;
        e.classe = 25;
        e.placa = u("AAA-0005");
        m_conf->insVeiculo(fabricarVeiculo(5, e));
        e.placa = u("AAA-0006");
        m_conf->insVeiculo(fabricarVeiculo(6, e));
        abrirClientes();
        filho<QPushButton>("btnEnviar")->click();
        auto *seletor = m_j->findChild<frmSelecionarVeiculos *>();
        QVERIFY(seletor->isVisible());
        QTRY_VERIFY(cargaConcluida(seletor));
        QCOMPARE(seletor->lstwVeiculos->count(), 2);
        // Row 0 both times: a chosen vehicle leaves this list, so the second one has moved up to
        // the first row.
        for (int vez = 0; vez < 2; ++vez) {
            seletor->lstwVeiculos->item(0)->setSelected(true);
            seletor->on_btnSelecionar_clicked();
        }
        const int antes = m_servidor->pacotes().size();
        // Two boxes follow from one click: the selector's question, then the register's notice.
        // Both answers must be waiting before it.
        RespondedorDialogos r;
        r.responder(seletor->windowTitle(), u("Sim"));
        r.responder(m_j->windowTitle(), u("OK"));
        seletor->on_btnEmbarcar_clicked();
        const QJsonObject pacote
            = m_servidor->esperarPacote(Comando::EmbarcarGrupoPontosMulti, antes);
        const uint16_t t = uint16_t(pacote.value("ticket").toInt());
        // The field length 16 00 is 22 bytes: a head of 6, then 8 for each vehicle, with ids 5 and
        // 6 as 32-bit numbers.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(pacote)),
                 comoHexa(hexa("43 EB 00") + le16(t)
                          + hexa("02 00 04 00 01 00 00 00 01 16 00 01 00 02 00 02 00"
                                 " 01 00 04 00 05 00 00 00 01 00 04 00 06 00 00 00")));
        // The notice can come after the packet has been seen, so the answers still open are polled
        // before the texts are read.
        QTRY_COMPARE_WITH_TIMEOUT(r.pendentes(), 0, ESPERA_MS);
        QCOMPARE(r.vistos().value(1).texto, u("Grupo Clientes enviado para 2 veículo(s)."));
        QVERIFY(seletor->btnEmbarcar->isEnabled());
        seletor->close();
    }
};

VELTO_REGISTRAR_TESTE(TstCadGrupoSimulado)

} // namespace tst_cadgruposimulado

#include "tst_cadgruposimulado.moc"
