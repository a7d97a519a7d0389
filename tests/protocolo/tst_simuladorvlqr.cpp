/*
 * Checks VLQR and AVL layouts, their forms and the canned messages by a round trip through the
 * client and the simulated server. init() clears the server's VLQR state and connects a client, so
 * each test starts from two demo layouts of each kind. A layout is saved, read back, loaded on
 * vehicle 1234, used to send a form, unloaded and deleted, in that order, since a form needs a
 * loaded layout. Requests that bring data are read from their own signal, and plain confirmations
 * go through aceito().
 */
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_simuladorvlqr {

namespace {

// Numbering starts at 0, so a shorter list is the beginning of a longer one. The AVL test relies
// on this: textosNumerados(64) equals the first 64 of 70 texts.
QStringList textosNumerados(int quantidade)
{
    QStringList textos;
    for (int i = 0; i < quantidade; ++i)
        textos.append(QStringLiteral("Formulário %1").arg(i));
    return textos;
}

} // namespace

// The client's VLQR and AVL layouts and forms against the simulated server's own state.
class TesteSimuladorVlqr : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void layoutVLQRIdaEVolta();
    void layoutAvlIdaEVolta();
    void mensagensVLQRNaLoja();
    void listasDemonstracao();

private:
    // Waits for the answer to the request just sent; true when it was accepted under its code.
    bool aceito(uint16_t codigo);
};

void TesteSimuladorVlqr::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorVlqr::cleanupTestCase()
{
    encerrarServidor();
}

void TesteSimuladorVlqr::init()
{
    QVERIFY(m_servidor->comando({{"cmd", "vlqr"}, {"limpar", true}}));
    conectarCliente();
}

void TesteSimuladorVlqr::cleanup()
{
    encerrarCliente();
}

bool TesteSimuladorVlqr::aceito(uint16_t codigo)
{
    // The spies are made after the request was sent, which works because the answer is read only
    // when qWaitFor() runs the event loop. Nothing may run the loop between the request and this
    // call. Watching refusals too ends the wait at the first answer of either kind, without using
    // up the timeout.
    QSignalSpy aceitos(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy recusados(m_comandos.get(), &comandos::comandoRecusado);
    const bool chegou
        = QTest::qWaitFor([&] { return aceitos.count() + recusados.count() > 0; }, ESPERA_MS);
    // False stands for a refusal, a timeout or an acceptance under another code, so a negated call
    // shows only that the expected acceptance did not come.
    return chegou && aceitos.count() == 1 && aceitos.at(0).at(0).value<uint16_t>() == codigo;
}

void TesteSimuladorVlqr::layoutVLQRIdaEVolta()
{
    // Entries are separated by | and their fields by a semicolon. The text must come back
    // unchanged, both in the detail and from the vehicle.
    const QString conteudo = QStringLiteral("1;Coleta;Volumes|2;Entrega;Recebedor");
    QSignalSpy inserido(m_comandos.get(), &comandos::insLayoutMacroOk);
    m_cliente->insLayoutMacro(this, 0, QStringLiteral("Coletas"), conteudo);
    QVERIFY(inserido.wait(ESPERA_MS));
    const uint32_t id = inserido.at(0).at(1).value<uint32_t>();
    QCOMPARE(id, 100u);

    QSignalSpy lista(m_comandos.get(), &comandos::getLayoutMacroOk);
    m_cliente->getLayoutMacro(this);
    QVERIFY(lista.wait(ESPERA_MS));
    QCOMPARE(lista.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{1, 2, 100}));
    QCOMPARE(lista.at(0).at(2).toStringList().last(), QStringLiteral("Coletas"));

    QSignalSpy detalhe(m_comandos.get(), &comandos::getLayoutMacroDetalheOk);
    m_cliente->getDetalhesLayoutMacro(this, id, QStringLiteral("Coletas"));
    QVERIFY(detalhe.wait(ESPERA_MS));
    QCOMPARE(detalhe.at(0).at(1).toString(), conteudo);

    m_cliente->embarcarLayoutMacro(this, 1234, id);
    QVERIFY(aceito(Comando::EmbarcarLayoutMacro));
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutVLQRAtualOk);
    m_cliente->getLayoutVLQRAtual(this, 1234);
    QVERIFY(atual.wait(ESPERA_MS));
    QCOMPARE(atual.at(0).at(1).value<uint32_t>(), id);
    QCOMPARE(atual.at(0).at(2).toString(), QStringLiteral("Coletas"));
    QCOMPARE(atual.at(0).at(3).toString(), conteudo);

    m_cliente->enviarFormularioVLQR(this, 1234, id, QStringLiteral("Volumes: 3"));
    QVERIFY(aceito(Comando::EnviarFormularioVLQR));
    m_cliente->desembarcarLayoutMacro(this, 1234);
    QVERIFY(aceito(Comando::DesembarcarLayoutMacro));
    // With the layout unloaded, asking for the current one must no longer be accepted. The AVL
    // request further down reports the same situation through a notice instead.
    m_cliente->getLayoutVLQRAtual(this, 1234);
    QVERIFY(!aceito(Comando::GetLayoutVLQRAtual));
    m_cliente->excluirLayoutMacro(this, id);
    QVERIFY(aceito(Comando::ExcluirLayoutMacro));
}

void TesteSimuladorVlqr::layoutAvlIdaEVolta()
{
    QSignalSpy inserido(m_comandos.get(), &comandos::insLayoutAvlOk);
    // More texts are given than a layout holds: 70 go in, but only numbers 0 to 63 are expected
    // back, from the detail and from the vehicle alike.
    m_cliente->insLayoutAvl(this, 0, QStringLiteral("Frigorífico"), textosNumerados(70));
    QVERIFY(inserido.wait(ESPERA_MS));
    const uint32_t id = inserido.at(0).at(1).value<uint32_t>();

    // The server keeps the 64 texts that were sent.
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalheLayoutAvlOk);
    m_cliente->getDetalheLayoutAvl(this, id);
    QVERIFY(detalhe.wait(ESPERA_MS));
    QCOMPARE(detalhe.at(0).at(1).toString(), QStringLiteral("Frigorífico"));
    QCOMPARE(detalhe.at(0).at(2).toStringList(), textosNumerados(64));

    m_cliente->embarcarLayoutAvl(this, 1234, id);
    QVERIFY(aceito(Comando::EmbarcarLayoutAvl));
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutAtualAvlOk);
    m_cliente->getLayoutAtualAvl(this, 1234);
    QVERIFY(atual.wait(ESPERA_MS));
    QCOMPARE(atual.at(0).at(1).value<uint32_t>(), id);
    QCOMPARE(atual.at(0).at(3).toStringList(), textosNumerados(64));
    // Forms are numbered from 0, so 63 is the last of the 64.
    m_cliente->enviarFormularioAvl(this, 1234, 63);
    QVERIFY(aceito(Comando::EnviarFormularioAvl));

    m_cliente->desembarcarLayoutAvl(this, 1234);
    QVERIFY(aceito(Comando::DesembarcarLayoutAvl));
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);
    m_cliente->getLayoutAtualAvl(this, 1234);
    QVERIFY(aviso.wait(ESPERA_MS));
    QCOMPARE(aviso.at(0).at(1).toList().value(1).toString(),
             QStringLiteral("Nenhum layout AVL embarcado."));
    // The count is still 1 from the earlier read, so the second request brought the notice and no
    // layout.
    QCOMPARE(atual.count(), 1);
    // Form 0 exists in the layout, but nothing is loaded any more, so the send must not be
    // accepted.
    m_cliente->enviarFormularioAvl(this, 1234, 0);
    QVERIFY(!aceito(Comando::EnviarFormularioAvl));

    m_cliente->delLayoutAvl(this, id);
    QVERIFY(aceito(Comando::DelLayoutAvl));
    QSignalSpy lista(m_comandos.get(), &comandos::getLayoutAvlOk);
    m_cliente->getLayoutAvl(this);
    QVERIFY(lista.wait(ESPERA_MS));
    QCOMPARE(lista.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{1, 2}));
}

// The canned messages reach the store when the session model asked for them.
void TesteSimuladorVlqr::mensagensVLQRNaLoja()
{
    // The connection has to be in place before the request. The request names m_conf as the one
    // asking, not this as in the other tests, because the store takes in only what it asked for.
    connect(m_comandos.get(), &comandos::getMensagensVLQROk, m_conf.get(),
            &cliConf::getMensagensVLQROk);
    QSignalSpy mensagens(m_comandos.get(), &comandos::getMensagensVLQROk);
    m_cliente->getMensagensVLQR(m_conf.get());
    QVERIFY(mensagens.wait(ESPERA_MS));
    const QStringList textos = mensagens.at(0).at(1).toStringList();
    QCOMPARE(textos.size(), 8);
    QCOMPARE(textos.first(), QStringLiteral("Em rota"));
    // Both lists are sorted because the store need not keep the order of the answer. Only the set
    // of texts has to agree.
    QStringList guardados = m_conf->getMensagensTeclado(1);
    guardados.sort();
    QStringList esperados = textos;
    esperados.sort();
    QCOMPARE(guardados, esperados);
}

void TesteSimuladorVlqr::listasDemonstracao()
{
    QSignalSpy macro(m_comandos.get(), &comandos::getLayoutMacroOk);
    QSignalSpy avl(m_comandos.get(), &comandos::getLayoutAvlOk);
    m_cliente->getLayoutMacro(this);
    m_cliente->getLayoutAvl(this);
    // The two answers may come in either order, so the sum is polled. One emission from each makes
    // 2, and the checks below then read index 0 of both spies.
    QTRY_COMPARE_WITH_TIMEOUT(macro.count() + avl.count(), 2, ESPERA_MS);
    QCOMPARE(macro.at(0).at(2).toStringList(),
             (QStringList{"Entregas", QStringLiteral("Manutenção")}));
    QCOMPARE(macro.at(0).at(3).toStringList(), (QStringList{"operador", "operador"}));
    QCOMPARE(avl.at(0).at(2).toStringList(),
             (QStringList{QStringLiteral("Padrão"), QStringLiteral("Refrigerados")}));
}

VELTO_REGISTRAR_TESTE(TesteSimuladorVlqr)

} // namespace tst_simuladorvlqr

#include "tst_simuladorvlqr.moc"
