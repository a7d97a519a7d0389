/*
 * Exercises the client's map picture, address search and route guide requests against the
 * simulated server, over a temporary connection opened for each test. Things are saved, fetched
 * back and compared, with the ids handed out by the server feeding the requests that follow.
 * Answers are awaited in two ways: with QSignalSpy, or with a lambda that copies the data and
 * raises a counter watched by esperar. The second way serves signals that pass non-const
 * references, which QSignalSpy cannot record.
 */
#include "comum/acoesembarcadas.h"
#include "comum/areaseta.h"
#include "comum/gruporotograma.h"
#include "comum/relacaogrupopontoarea.h"
#include "comum/rotogramaembarque.h"
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"

#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <cstring>
#include <memory>

namespace tst_simuladormapa {

// The client's map picture, address search and spoken route guide against the simulated
// server's own state.
class TesteSimuladorMapa : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void imagemDoMapa();
    void enderecoComAcentos();
    void layoutEGrupoIdaEVolta();
    void vinculosESetasIdaEVolta();
    void embarqueEMensagens();

private:
    // Waits for the answer to the request last sent: every answer of these families is
    // followed by its family's signal or by an acceptance.
    bool esperar(int &contador, int alvo = 1)
    {
        // alvo is a running total and not a number of further answers: after one answer, the next
        // is awaited with 2. If the counter has already got there the wait ends at once, and after
        // ESPERA_MS it gives false.
        return QTest::qWaitFor([&] { return contador >= alvo; }, ESPERA_MS);
    }
};

void TesteSimuladorMapa::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorMapa::cleanupTestCase()
{
    encerrarServidor();
}

// The map requests travel on a temporary connection.
void TesteSimuladorMapa::init()
{
    // Sent on the server's control side before the client exists for it; a failure here ends init
    // and the test is not run.
    QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
    conectarCliente(tcpClient::Temporaria);
    m_conf->setUsuario(QStringLiteral("José"));
    m_conf->setIdioma(QStringLiteral("pt_BR"));
}

void TesteSimuladorMapa::cleanup()
{
    encerrarCliente();
}

void TesteSimuladorMapa::imagemDoMapa()
{
    QSignalSpy imagem(m_comandos.get(), &comandos::getMapaImagemOk);
    m_cliente->getMapaImagem(this, -22.9, -47.06, 1250, 250, 200);
    QVERIFY(imagem.wait(ESPERA_MS));
    QCOMPARE(imagem.at(0).at(1).toString(), QStringLiteral("Campinas"));
    QCOMPARE(imagem.at(0).at(2).toString(), QStringLiteral("SP"));
    // The last two arguments of the request, 250 and 200, are the width and height the picture
    // must have once decoded.
    QCOMPARE(imagem.at(0).at(3).value<QPixmap>().size(), QSize(250, 200));
    // The connection is of the temporary kind, yet it must still be up after the answer has been
    // delivered.
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteSimuladorMapa::enderecoComAcentos()
{
    QSignalSpy enderecos(m_comandos.get(), &comandos::getMapaEnderecoOk);
    // "César" is only part of the street name found, so the search matches a fragment. The accents
    // in both the request and the answer must survive for the comparisons to hold.
    m_cliente->getMapaEndereco(this, QStringLiteral("RJ"), QStringLiteral("Niterói"),
                               QStringLiteral("César"), 0);
    QVERIFY(enderecos.wait(ESPERA_MS));
    const QList<QVariant> a = enderecos.at(0);
    QCOMPARE(a.at(2).toStringList(), QStringList{QStringLiteral("Niterói")});
    QCOMPARE(a.at(3).toStringList(), QStringList{QStringLiteral("Rua Coronel Moreira César")});
    QCOMPARE(a.at(4).value<QList<uint32_t>>(), QList<uint32_t>{24230060});
    // value(0) gives 0.0 for an empty list, so a missing coordinate shows up as a failed
    // comparison. QCOMPARE allows doubles a small relative error, which suits a number like
    // -22.903 that binary cannot hold exactly.
    QCOMPARE(a.at(6).value<QList<double>>().value(0), -22.903);
}

void TesteSimuladorMapa::layoutEGrupoIdaEVolta()
{
    QSignalSpy layoutGravado(m_comandos.get(), &comandos::iuLayoutRotogramaOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_cliente->iuLayoutRotograma(this, Comando::IuLayoutRotograma, 0,
                                 QStringLiteral("Litoral São Sebastião"));
    QVERIFY(layoutGravado.wait(ESPERA_MS));
    // The layout was sent with id 0, meaning new; this is the id the server gave it, needed to
    // find it in the list and to attach the group.
    const uint32_t layout = layoutGravado.at(0).at(0).value<uint32_t>();
    QCOMPARE(layoutGravado.at(0).at(1).toString(), QStringLiteral("Litoral São Sebastião"));

    int layoutsVistos = 0;
    MapIntStr layouts;
    // The copy is taken inside the slot because the reference belongs to the emitter. The counter
    // goes up last, so when esperar returns the copy is complete.
    connect(m_comandos.get(), &comandos::getRotogramasOk, this, [&](MapIntStr &m) {
        layouts = m;
        ++layoutsVistos;
    });
    m_cliente->getInfoSemParametro(this, Comando::GetRotogramas);
    QVERIFY(esperar(layoutsVistos));
    QCOMPARE(layouts.size(), 3);
    QCOMPARE(layouts.value(layout), QStringLiteral("Litoral São Sebastião"));

    int gruposGravados = 0;
    grupoRotograma gravado;
    connect(m_comandos.get(), &comandos::iuGrupoRotogramaOk, this, [&](grupoRotograma &g) {
        gravado = g;
        ++gruposGravados;
    });
    m_cliente->iuGrupoRotograma(this, Comando::IuGrupoRotograma, 0, layout,
                                QStringLiteral("Travessia urbana"), 0);
    QVERIFY(esperar(gruposGravados));
    QCOMPARE(gravado.nome, QStringLiteral("Travessia urbana"));
    QCOMPARE(gravado.idLayout, layout);

    acoesEmbarcadas acoes;
    // The speeds, the time and the sounds all have different values (40, 30, 15, 3, 60, 50, 2), so
    // two of them swapped in packing or unpacking cannot go unnoticed.
    acoes.velEntradaSeco = 40;
    acoes.velEntradaChuva = 30;
    acoes.tempoAtivacao = 15;
    acoes.audioEntrada = 3;
    acoes.limiteEntradaLigado = 1;
    acoes.velSaidaSeco = 60;
    acoes.velSaidaChuva = 50;
    acoes.audioSaida = 2;
    acoes.restaurarPadrao = 1;
    m_cliente->setAcoesRotograma(this, gravado.id, acoes);
    QVERIFY(aceito.wait(ESPERA_MS));
    // Index 0 works only because saving the layout and the group is answered by their own signals;
    // an acceptance from either would stand here first, with another command code.
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(Comando::SetAcoesRotograma));

    int gruposVistos = 0;
    GruposRotograma grupos;
    connect(m_comandos.get(), &comandos::getGruposRotogramaOk, this, [&](GruposRotograma &g) {
        grupos = g;
        ++gruposVistos;
    });
    m_cliente->getInfoSemParametro(this, Comando::GetGruposRotograma);
    QVERIFY(esperar(gruposVistos));
    QCOMPARE(grupos.size(), 4);
    // value() returns a default group when the id is missing, so a lost group fails in the
    // comparisons below.
    const acoesEmbarcadas lidas = grupos.value(gravado.id).acoes;
    QCOMPARE(lidas.velEntradaSeco, 40u);
    QCOMPARE(lidas.velEntradaChuva, 30u);
    QCOMPARE(lidas.tempoAtivacao, 15u);
    QCOMPARE(lidas.audioEntrada, 3u);
    QCOMPARE(lidas.velSaidaSeco, 60u);
    QCOMPARE(lidas.velSaidaChuva, 50u);
    QCOMPARE(lidas.audioSaida, 2u);
    QCOMPARE(int(lidas.restaurarPadrao), 1);

    // Deletion goes through the same method as saving, told apart by the command code, and is
    // answered by the same signal. That is why the next wait asks for a total of 2.
    m_cliente->iuGrupoRotograma(this, Comando::ExcluirGrupoRotograma, gravado.id, layout, QString(),
                                0);
    QVERIFY(esperar(gruposGravados, 2));
    // The list is fetched again because grupos still holds the earlier answer, with the group in
    // it; the lambda overwrites it on the second one.
    m_cliente->getInfoSemParametro(this, Comando::GetGruposRotograma);
    QVERIFY(esperar(gruposVistos, 2));
    QVERIFY(!grupos.contains(gravado.id));
}

void TesteSimuladorMapa::vinculosESetasIdaEVolta()
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // Group 2 gets points 501 and 502, nothing in the second list, area 77 and the circular areas
    // 90 to 92. The expected rows below show how the server labels each kind.
    m_cliente->associarPontoAreaGrupoRotograma(this, 2, {501, 502}, {}, {77}, {90, 91, 92});
    QVERIFY(aceito.wait(ESPERA_MS));

    int vistos = 0;
    QList<RelacaoGrupoPontoArea> relacoes;
    connect(m_comandos.get(), &comandos::getPontosAreasRotogramaOk, this,
            [&](QList<RelacaoGrupoPontoArea> &r) {
                relacoes.append(r);
                ++vistos;
            });
    m_cliente->getInfoSemParametro(this, Comando::GetPontosAreasRotograma);
    QVERIFY(esperar(vistos));
    QStringList doGrupo2;
    for (const RelacaoGrupoPontoArea &r : qAsConst(relacoes))
        if (r.grupoId == 2)
            doGrupo2 << QStringLiteral("%1 %2 %3").arg(QChar(r.tipoItem)).arg(r.tipo).arg(r.itemId);
    // Each row reads item kind, type, id. Points have an empty type, which leaves two spaces in "P
    // 501", while areas give "A AREA 77" or "A CIRCULAR 90". The order is part of the check.
    QCOMPARE(doGrupo2, (QStringList{"P  501", "P  502", "A AREA 77", "A CIRCULAR 90",
                                    "A CIRCULAR 91", "A CIRCULAR 92"}));

    areaSeta seta;
    seta.id = 9;
    std::strcpy(seta.sentido, "S");
    seta.numero = 3;
    // This angle and the two numbers in reais are sums of powers of two, so they are exact in
    // binary and even a single-precision trip would not change them.
    seta.angulo = 135.5;
    seta.valores[0] = 50;
    seta.opcao = 1;
    // Positions 0 and 3 are filled with different values, so a shift within the array would be
    // caught.
    seta.reais[0] = -23.5;
    seta.reais[3] = -46.25;
    QList<areaSeta> setas{seta};
    m_cliente->inserirAtualizarSeta(this, 77, 1, setas);
    QVERIFY(aceito.wait(ESPERA_MS));

    int setasVistas = 0;
    QList<areaSeta> lidas;
    connect(m_comandos.get(), &comandos::getAreaSetasOK, this, [&](QList<areaSeta> &s) {
        lidas = s;
        ++setasVistas;
    });
    // Area 77 and the 1 after it must be the pair used when the arrow was saved, as they select
    // what is read back.
    m_cliente->getAreaSetas(this, 77, 1);
    QVERIFY(esperar(setasVistas));
    QCOMPARE(lidas.size(), 1);
    QCOMPARE(QByteArray(lidas.at(0).sentido), QByteArray("S"));
    QCOMPARE(lidas.at(0).angulo, 135.5);
    QCOMPARE(lidas.at(0).numero, 3u);
    QCOMPARE(lidas.at(0).valores[0], 50u);
    QCOMPARE(int(lidas.at(0).opcao), 1);
    QCOMPARE(lidas.at(0).reais[0], -23.5);
    QCOMPARE(lidas.at(0).reais[3], -46.25);
}

void TesteSimuladorMapa::embarqueEMensagens()
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_cliente->embarqueLayoutRotograma(this, Comando::EmbarqueLayoutRotograma, 1, {1234, 1235});
    QVERIFY(aceito.wait(ESPERA_MS));

    int vistos = 0;
    QMap<uint32_t, rotogramaEmbarque> embarques;
    connect(m_comandos.get(), &comandos::getRotogramaEmbarqueOk, this,
            [&](QMap<uint32_t, rotogramaEmbarque> &m) {
                embarques = m;
                ++vistos;
            });
    m_cliente->getRotogramaEmbarque(this, 0);
    QVERIFY(esperar(vistos));
    // QMap returns its keys in ascending order, so the comparison does not depend on the order in
    // which the server lists the vehicles.
    QCOMPARE(embarques.keys(), (QList<uint32_t>{1234, 1235}));
    QCOMPARE(embarques.value(1234).segundoTexto, QStringLiteral("Serra do Mar"));

    int mensagensVistas = 0;
    MapIntStr entrada;
    MapIntStr saida;
    connect(m_comandos.get(), &comandos::getMensagensRotogramasOk, this,
            [&](MapIntStr &e, MapIntStr &s) {
                entrada = e;
                saida = s;
                ++mensagensVistas;
            });
    m_cliente->getInfoSemParametro(this, Comando::GetMensagensRotogramas);
    QVERIFY(esperar(mensagensVistas));
    // Entry and exit messages arrive in one signal as two maps. Id 3 is in both, so they have to
    // be kept apart and cannot be merged by id.
    QCOMPARE(entrada.keys(), (QList<uint32_t>{1, 3, 4}));
    QCOMPARE(saida.keys(), (QList<uint32_t>{2, 3}));
    QCOMPARE(entrada.value(1), QStringLiteral("Atenção: curva perigosa"));

    QSignalSpy autenticacao(m_comandos.get(), &comandos::autenticacaoAreaSetasOk);
    m_cliente->autenticacaoAreaSetas(this);
    QVERIFY(autenticacao.wait(ESPERA_MS));
    QCOMPARE(autenticacao.at(0).at(1).value<uint32_t>(), 4321u);
    // The page the server serves on the loopback, as the online area register's.
    const QUrl pagina(autenticacao.at(0).at(3).toString());
    // Host and path are compared, but not the port, so the test does not depend on which one the
    // page is served from.
    QCOMPARE(pagina.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(pagina.path(), QStringLiteral("/mapa"));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

VELTO_REGISTRAR_TESTE(TesteSimuladorMapa)

} // namespace tst_simuladormapa

#include "tst_simuladormapa.moc"
