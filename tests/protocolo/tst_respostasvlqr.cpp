/*
 * Checks the answers that bring layouts, canned messages and insertion ids of the VLQR and AVL
 * forms. A test records its request with pedido, wraps a body made by the builders at the top in
 * resposta under that ticket and lets entregar carry it to the client. sinaisEmitidos runs that
 * step and returns the names of the family's signals in the order they came, which shows silence
 * as well as sequence. An unexpected answer that was read whole shows in the novoEvento signal of
 * tcpClient, while one that cannot be read costs the connection.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_respostasvlqr {

namespace {

// The texts "m00", "m01" ... each ended by a NUL byte, then 'resto' as it is.
QByteArray textosBrutos(int quantidade, const QByteArray &resto = QByteArray())
{
    // Each text takes 4 bytes, so 64 of them make 256: m00, a NUL, m01, a NUL and so on to m63.
    // What comes in resto gets no NUL, which is how a test leaves the last text open.
    QByteArray bytes;
    for (int i = 0; i < quantidade; ++i)
        bytes += "m" + QByteArray::number(i).rightJustified(2, '0') + '\0';
    return bytes + resto;
}

// The decoded counterpart of textosBrutos: the same numbering padded to two digits (7 gives m07),
// without the NUL bytes and without resto, because a text left open is expected to vanish.
QStringList textosEsperados(int quantidade)
{
    QStringList textos;
    for (int i = 0; i < quantidade; ++i)
        textos.append(QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')));
    return textos;
}

// An AVL layout's answer: id, name and byte count, then the raw block.
QByteArray respostaAvl(uint32_t id, const QByteArray &nome, const QByteArray &brutos)
{
    // The raw texts stand outside the block, and parameter 2 tells the reader how many bytes they
    // take. It is computed from brutos, so the two agree here; tests that need a wrong count or a
    // missing name build the block by hand.
    return bloco({U(0, id), s(1, nome), U(2, uint32_t(brutos.size()))}) + brutos;
}

elemento layout(uint32_t id, const QByteArray &nome, const QByteArray &rotulo)
{
    return {U(0, id), s(1, nome), s(2, rotulo)};
}

} // namespace

// The answers of the VLQR and AVL layouts and forms, fed through a loopback connection.
// Nothing of them is stored: every answer is checked in its signal.
class TesteRespostasVlqr : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insercaoAnunciaOIdEAceita_data();
    void insercaoAnunciaOIdEAceita();
    void insercaoSemIdEInesperada_data();
    void insercaoSemIdEInesperada();
    void listaDeLayoutsEmDoisChunks_data();
    void listaDeLayoutsEmDoisChunks();
    void listaVaziaAnuncia_data();
    void listaVaziaAnuncia();
    void listaIlegivelEInesperadaEPerdeAConexao_data();
    void listaIlegivelEInesperadaEPerdeAConexao();
    void mensagensVaziasEsvaziamALoja();
    void conteudoDe65535BytesChegaInteiro();
    void detalheSemConteudoEInesperado();
    void layoutVLQRAtual();
    void layoutVLQRAtualIncompletoEInesperado();
    void layoutAvl_data();
    void layoutAvl();
    void layoutAvlCom63TextosFalha_data();
    void layoutAvlCom63TextosFalha();
    void nomeAvlCortadoEm4095();
    void semLayoutAvlEmbarcadoAvisa();
    void blocoAnunciadoSemOutroParametroSaiDoFluxo_data();
    void blocoAnunciadoSemOutroParametroSaiDoFluxo();
    void blocoBrutoAlemDoLimitePerdeAConexao_data();
    void blocoBrutoAlemDoLimitePerdeAConexao();
    void respostaAOutroPedidoNaoAnuncia();

private:
    uint16_t pedido(int codigo, const QVariant &guardados = QVariant())
    {
        return m_conf->novoComando(codigo, guardados, this);
    }
    // Every signal of the family, counted by name.
    QStringList sinaisEmitidos(const std::function<void()> &acao);
};

void TesteRespostasVlqr::init()
{
    iniciarCliente();
}

void TesteRespostasVlqr::cleanup()
{
    encerrarCliente();
}

QStringList TesteRespostasVlqr::sinaisEmitidos(const std::function<void()> &acao)
{
    QStringList nomes;
    comandos *c = m_comandos.get();
    // comandoAceito and novoEvento are watched with the layout signals, so a general acceptance or
    // notice sent by mistake shows up too. A new signal of the family has to be added here, or the
    // tests that expect an empty list would not notice it.
    const QList<QMetaObject::Connection> ligacoes{
        connect(c, &comandos::insLayoutMacroOk, this, [&] { nomes << "insLayoutMacroOk"; }),
        connect(c, &comandos::getLayoutMacroOk, this, [&] { nomes << "getLayoutMacroOk"; }),
        connect(c, &comandos::getLayoutMacroDetalheOk, this,
                [&] { nomes << "getLayoutMacroDetalheOk"; }),
        connect(c, &comandos::getLayoutVLQRAtualOk, this, [&] { nomes << "getLayoutVLQRAtualOk"; }),
        connect(c, &comandos::getMensagensVLQROk, this, [&] { nomes << "getMensagensVLQROk"; }),
        connect(c, &comandos::insLayoutAvlOk, this, [&] { nomes << "insLayoutAvlOk"; }),
        connect(c, &comandos::getLayoutAvlOk, this, [&] { nomes << "getLayoutAvlOk"; }),
        connect(c, &comandos::getDetalheLayoutAvlOk, this,
                [&] { nomes << "getDetalheLayoutAvlOk"; }),
        connect(c, &comandos::getLayoutAtualAvlOk, this, [&] { nomes << "getLayoutAtualAvlOk"; }),
        connect(c, &comandos::comandoAceito, this, [&] { nomes << "comandoAceito"; }),
        connect(c, &comandos::novoEvento, this, [&] { nomes << "novoEvento"; }),
    };
    // The action must itself wait until the answer was handled: what is emitted after it returns
    // is not recorded. A failed check inside it returns from the lambda alone, so the lines below
    // still run.
    acao();
    // The lambdas refer to the local list nomes. Left connected, they would write into a destroyed
    // object on the next signal.
    for (const auto &ligacao : ligacoes)
        disconnect(ligacao);
    return nomes;
}

void TesteRespostasVlqr::insercaoAnunciaOIdEAceita_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("sinal");
    QTest::newRow("97") << 97 << QStringLiteral("insLayoutMacroOk");
    QTest::newRow("115") << 115 << QStringLiteral("insLayoutAvlOk");
}

void TesteRespostasVlqr::insercaoAnunciaOIdEAceita()
{
    QFETCH(int, codigo);
    QFETCH(QString, sinal);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy macro(m_comandos.get(), &comandos::insLayoutMacroOk);
    QSignalSpy avl(m_comandos.get(), &comandos::insLayoutAvlOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    const QStringList nomes
        = sinaisEmitidos([&] { entregar(resposta(uint16_t(codigo), ticket, bloco({U(0, 55)}))); });
    // The comparison covers the order too: the signal with the new id comes first and
    // comandoAceito second, each once. It also stops the test on failure, so the at(0) calls below
    // find an entry.
    QCOMPARE(nomes, (QStringList{sinal, QStringLiteral("comandoAceito")}));
    QSignalSpy &id = codigo == 97 ? macro : avl;
    QCOMPARE(id.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(id.at(0).at(1).value<uint32_t>(), 55u);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), ticket);
}

void TesteRespostasVlqr::insercaoSemIdEInesperada_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("97") << 97;
    QTest::newRow("115") << 115;
}

// The body 00 is a block without parameters, so the id is missing. It must not be announced as 0:
// comandos stays silent and the answer is reported once as unexpected through tcpClient.
void TesteRespostasVlqr::insercaoSemIdEInesperada()
{
    QFETCH(int, codigo);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    const QStringList nomes
        = sinaisEmitidos([&] { entregar(resposta(uint16_t(codigo), pedido(codigo), hexa("00"))); });
    QCOMPARE(nomes, QStringList());
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

void TesteRespostasVlqr::listaDeLayoutsEmDoisChunks_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("99") << 99;
    QTest::newRow("117") << 117;
}

void TesteRespostasVlqr::listaDeLayoutsEmDoisChunks()
{
    QFETCH(int, codigo);
    QSignalSpy macro(m_comandos.get(), &comandos::getLayoutMacroOk);
    QSignalSpy avl(m_comandos.get(), &comandos::getLayoutAvlOk);
    const uint16_t ticket = pedido(codigo);
    // The signal brings three parallel lists, filled across both chunks: index 2 must be 12, Frota
    // and an empty text. Leaving the empty text out would make the third list shorter than the
    // others.
    entregar(resposta(uint16_t(codigo), ticket,
                      lista({{layout(4, "Entregas", "ana"), layout(9, "Coleta S\xE9", "rui")},
                             {layout(12, "Frota", "")}})));
    QSignalSpy &sinal = codigo == 99 ? macro : avl;
    QCOMPARE(macro.count() + avl.count(), 1);
    QCOMPARE(sinal.count(), 1);
    QCOMPARE(sinal.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(sinal.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{4, 9, 12}));
    QCOMPARE(sinal.at(0).at(2).toStringList(),
             (QStringList{"Entregas", QStringLiteral("Coleta Sé"), "Frota"}));
    QCOMPARE(sinal.at(0).at(3).toStringList(), (QStringList{"ana", "rui", ""}));
}

void TesteRespostasVlqr::listaVaziaAnuncia_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // Nothing can be sent in two ways: no chunks at all, or one chunk whose array has no elements.
    // A reader that announced only on meeting a chunk would pass the second row and fail the
    // first.
    for (const int codigo : {99, 117}) {
        const QByteArray nome = QByteArray::number(codigo);
        QTest::newRow(nome + " sem chunks") << codigo << hexa("00");
        QTest::newRow(nome + " array sem elementos")
            << codigo << hexa("01 00 06 00 01 00 02 00 00 00");
    }
}

// A list without elements still reaches the windows, which then show an empty register.
void TesteRespostasVlqr::listaVaziaAnuncia()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QSignalSpy macro(m_comandos.get(), &comandos::getLayoutMacroOk);
    QSignalSpy avl(m_comandos.get(), &comandos::getLayoutAvlOk);
    const uint16_t ticket = pedido(codigo);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    QSignalSpy &sinal = codigo == 99 ? macro : avl;
    QCOMPARE(macro.count() + avl.count(), 1);
    QCOMPARE(sinal.at(0).at(0).value<uint16_t>(), ticket);
    QVERIFY(sinal.at(0).at(1).value<QList<uint32_t>>().isEmpty());
    QVERIFY(sinal.at(0).at(2).toStringList().isEmpty());
    QVERIFY(sinal.at(0).at(3).toStringList().isEmpty());
}

void TesteRespostasVlqr::listaIlegivelEInesperadaEPerdeAConexao_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // The second body is that of the row without elements in listaVaziaAnuncia_data with its first
    // byte raised from 01 to 02. The chunk present is thus readable, and the failure lies in the
    // one promised after it.
    for (const int codigo : {99, 117}) {
        const QByteArray nome = QByteArray::number(codigo);
        QTest::newRow(nome + " chunk 255") << codigo << hexa("02 FF 00 00");
        QTest::newRow(nome + " segundo chunk ausente")
            << codigo << hexa("02 00 06 00 01 00 02 00 00 00");
    }
}

void TesteRespostasVlqr::listaIlegivelEInesperadaEPerdeAConexao()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    const QStringList nomes = sinaisEmitidos(
        [&] { entregarIlegivel(resposta(uint16_t(codigo), pedido(codigo), corpo)); });
    QCOMPARE(nomes, QStringList());
}

// The session model, which asked for them, replaces its VLQR canned messages with the answer's.
void TesteRespostasVlqr::mensagensVaziasEsvaziamALoja()
{
    connect(m_comandos.get(), &comandos::getMensagensVLQROk, m_conf.get(),
            &cliConf::getMensagensVLQROk);
    QSignalSpy mensagens(m_comandos.get(), &comandos::getMensagensVLQROk);
    const uint16_t primeiro = m_conf->novoComando(113, QVariant(), m_conf.get());
    // The length 4 is given because a QByteArray built from the bare literal would stop before the
    // NUL and send 3 bytes where parameter 0 announces 4. This first answer fills the store so
    // that emptying it can be seen.
    entregar(resposta(113, primeiro, bloco({U(0, 4)}) + QByteArray("Sim\0", 4)));
    QCOMPARE(m_conf->getMensagensTeclado(1), QStringList{QStringLiteral("Sim")});
    const uint16_t segundo = m_conf->novoComando(113, QVariant(), m_conf.get());
    // A count of 0 with no raw bytes behind it is a complete answer: the signal goes out with an
    // empty list, and the stored Sim has to go.
    entregar(resposta(113, segundo, bloco({U(0, 0)})));
    QCOMPARE(mensagens.count(), 2);
    QVERIFY(mensagens.at(1).at(1).toStringList().isEmpty());
    QVERIFY(m_conf->getMensagensTeclado(1).isEmpty());
}

void TesteRespostasVlqr::conteudoDe65535BytesChegaInteiro()
{
    QSignalSpy detalhe(m_comandos.get(), &comandos::getLayoutMacroDetalheOk);
    const uint16_t ticket = pedido(100, QVariantList{5u, QStringLiteral("Ab")});
    // 65534 letters and one last byte make 65535, the largest length that fits in 16 bits. The
    // last byte differs from the rest and is decoded as é, so losing even one character at the end
    // would show.
    const QByteArray conteudo = QByteArray(65534, 'c') + '\xE9';
    entregar(resposta(100, ticket, bloco({s(0, conteudo)})));
    QCOMPARE(detalhe.count(), 1);
    QCOMPARE(detalhe.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(detalhe.at(0).at(1).toString(), QString::fromLatin1(conteudo));
}

void TesteRespostasVlqr::detalheSemConteudoEInesperado()
{
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    const QStringList nomes
        = sinaisEmitidos([&] { entregar(resposta(100, pedido(100), bloco({U(1, 3)}))); });
    QCOMPARE(nomes, QStringList());
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

void TesteRespostasVlqr::layoutVLQRAtual()
{
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutVLQRAtualOk);
    const uint16_t ticket = pedido(103, 1234u);
    // 70000 / 2 is 35000, beyond 32767, so a length read as a signed 16-bit number would turn
    // negative here.
    const QByteArray conteudo = QByteArray(70000 / 2, 'k');
    entregar(resposta(103, ticket, bloco({U(0, 5), s(1, "Entregas"), s(2, conteudo)})));
    QCOMPARE(atual.count(), 1);
    QCOMPARE(atual.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(atual.at(0).at(1).value<uint32_t>(), 5u);
    QCOMPARE(atual.at(0).at(2).toString(), QStringLiteral("Entregas"));
    QCOMPARE(atual.at(0).at(3).toString(), QString::fromLatin1(conteudo));
}

// Id and name are there, but parameter 2, the content, is missing. The layout must not be
// announced with an empty content; the answer counts as unexpected.
void TesteRespostasVlqr::layoutVLQRAtualIncompletoEInesperado()
{
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    const QStringList nomes = sinaisEmitidos([&] {
        entregar(resposta(103, pedido(103, 1234u), bloco({U(0, 5), s(1, "Entregas")})));
    });
    QCOMPARE(nomes, QStringList());
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

void TesteRespostasVlqr::layoutAvl_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("brutos");
    QTest::addColumn<int>("textos");
    // 64 ended texts are enough, where the 63 of layoutAvlCom63TextosFalha_data are not, and a
    // 65th is passed on as well. In the third row the five letters of "sobra" follow without a
    // NUL: 261 bytes are announced and 64 texts delivered.
    for (const int codigo : {118, 121}) {
        const QByteArray nome = QByteArray::number(codigo);
        QTest::newRow(nome + " 64 textos") << codigo << textosBrutos(64) << 64;
        QTest::newRow(nome + " 65 textos, todos") << codigo << textosBrutos(65) << 65;
        QTest::newRow(nome + " o último sem NUL se perde")
            << codigo << textosBrutos(64, "sobra") << 64;
    }
}

void TesteRespostasVlqr::layoutAvl()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, brutos);
    QFETCH(int, textos);
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalheLayoutAvlOk);
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutAtualAvlOk);
    const uint16_t ticket = pedido(codigo, codigo == 118 ? QVariant(QVariantList{3u}) : 1234u);
    entregar(resposta(uint16_t(codigo), ticket, respostaAvl(3, "Avl S\xE9", brutos)));
    QCOMPARE(detalhe.count() + atual.count(), 1);
    // 118 announces name and texts without the id, while 121 puts the id before them, so the
    // argument positions move by one.
    if (codigo == 118) {
        QCOMPARE(detalhe.at(0).at(0).value<uint16_t>(), ticket);
        QCOMPARE(detalhe.at(0).at(1).toString(), QStringLiteral("Avl Sé"));
        QCOMPARE(detalhe.at(0).at(2).toStringList(), textosEsperados(textos));
    } else {
        QCOMPARE(atual.at(0).at(0).value<uint16_t>(), ticket);
        QCOMPARE(atual.at(0).at(1).value<uint32_t>(), 3u);
        QCOMPARE(atual.at(0).at(2).toString(), QStringLiteral("Avl Sé"));
        QCOMPARE(atual.at(0).at(3).toStringList(), textosEsperados(textos));
    }
}

void TesteRespostasVlqr::layoutAvlCom63TextosFalha_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("brutos");
    QTest::newRow("118 63 textos") << 118 << textosBrutos(63);
    QTest::newRow("121 63 textos") << 121 << textosBrutos(63);
    // 63 ended texts take 252 bytes. Adding m63 makes 255, with only the last NUL missing, yet
    // that text does not count and the layout stays one short of 64.
    QTest::newRow("118 63 textos e um sem NUL") << 118 << textosBrutos(63, "m63");
    QTest::newRow("121 bloco vazio") << 121 << QByteArray();
}

// The whole answer was read: the connection goes on, and the failure is reported.
void TesteRespostasVlqr::layoutAvlCom63TextosFalha()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, brutos);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    const QStringList nomes = sinaisEmitidos([&] {
        entregar(resposta(uint16_t(codigo), pedido(codigo), respostaAvl(3, "Avl", brutos)));
    });
    QCOMPARE(nomes, QStringList());
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

void TesteRespostasVlqr::nomeAvlCortadoEm4095()
{
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalheLayoutAvlOk);
    // The 905 letters beyond 4095 have to be taken off the stream and dropped. Otherwise the byte
    // count and the raw texts behind the name would be read from the wrong place, which the check
    // of the 64 texts would reveal.
    entregar(resposta(118, pedido(118), respostaAvl(3, QByteArray(5000, 'n'), textosBrutos(64))));
    QCOMPARE(detalhe.count(), 1);
    QCOMPARE(detalhe.at(0).at(1).toString(), QString(4095, QLatin1Char('n')));
    QCOMPARE(detalhe.at(0).at(2).toStringList(), textosEsperados(64));
}

// For 121 an empty block is a regular answer meaning that there is no layout. It raises a notice
// with number 8, a title and a text on comandos, and nothing on tcpClient, whose signal has the
// same name novoEvento.
void TesteRespostasVlqr::semLayoutAvlEmbarcadoAvisa()
{
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    const QStringList nomes
        = sinaisEmitidos([&] { entregar(resposta(121, pedido(121, 1234u), hexa("00"))); });
    QCOMPARE(nomes, QStringList{QStringLiteral("novoEvento")});
    QCOMPARE(aviso.at(0).at(0).value<uint16_t>(), uint16_t(8));
    QCOMPARE(aviso.at(0).at(1).toList(),
             (QVariantList{QStringLiteral("Layout Atual"),
                           QStringLiteral("Nenhum layout AVL embarcado.")}));
    QCOMPARE(evento.count(), 0);
}

void TesteRespostasVlqr::blocoAnunciadoSemOutroParametroSaiDoFluxo_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QStringList>("sinais");
    QTest::addColumn<int>("inesperadas");
    // The same gap, a missing name, is judged by the code: 118 counts it as unexpected, while 121
    // treats it like the empty block and gives the notice that there is no layout.
    QTest::newRow("118: inesperada") << 118 << QStringList() << 1;
    QTest::newRow("121: sem layout") << 121 << QStringList{QStringLiteral("novoEvento")} << 0;
}

// An answer without its name still announced the raw block: the block is taken off the
// stream, and the next packet (the fixture's sentinel) is read from its start.
void TesteRespostasVlqr::blocoAnunciadoSemOutroParametroSaiDoFluxo()
{
    QFETCH(int, codigo);
    QFETCH(QStringList, sinais);
    QFETCH(int, inesperadas);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    const QByteArray brutos = textosBrutos(64);
    const QStringList nomes = sinaisEmitidos([&] {
        entregar(resposta(uint16_t(codigo), pedido(codigo),
                          bloco({U(0, 3), U(2, uint32_t(brutos.size()))}) + brutos));
    });
    QCOMPARE(nomes, sinais);
    QCOMPARE(evento.count(), inesperadas);
}

void TesteRespostasVlqr::blocoBrutoAlemDoLimitePerdeAConexao_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("bloco");
    // 65537 is 64 KiB plus one byte. The last row leaves the name out, so the limit has to hold as
    // well where the block would merely be skipped, here with the largest 32-bit count.
    QTest::newRow("113") << 113 << bloco({U(0, 65537)});
    QTest::newRow("118") << 118 << bloco({U(0, 3), s(1, "Avl"), U(2, 65537)});
    QTest::newRow("121") << 121 << bloco({U(0, 3), s(1, "Avl"), U(2, 65537)});
    QTest::newRow("121 sem nome") << 121 << bloco({U(0, 3), U(2, 0xFFFFFFFF)});
}

// The count is refused before any byte of the block is read.
void TesteRespostasVlqr::blocoBrutoAlemDoLimitePerdeAConexao()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, bloco);
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    const QStringList nomes = sinaisEmitidos([&] {
        // 256 bytes of texts and 65537 of filler really follow, so in the rows that announce 65537
        // the connection cannot be lost for want of data: the count itself must cause it. The name
        // bloco means the row's bytes here, since the fetched variable hides the helper function.
        m_par->escrever(resposta(uint16_t(codigo), pedido(codigo), bloco)
                        + textosBrutos(64, QByteArray(65537, 'a')) + SENTINELA);
        QTRY_COMPARE(erro.count(), 1);
    });
    QCOMPARE(erro.at(0).at(0).value<QAbstractSocket::SocketError>(),
             QAbstractSocket::RemoteHostClosedError);
    QCOMPARE(nomes, QStringList());
}

// An answer acts only on the request its ticket recorded: it is read whole and dropped.
void TesteRespostasVlqr::respostaAOutroPedidoNaoAnuncia()
{
    // One ticket, recorded for 129, serves five answers, so none of their codes matches it. They
    // are written back to back: each must still be consumed to its last byte, the raw texts of 118
    // included, or the next would be read from the wrong place. The empty 121 must not even give
    // its notice about a missing layout.
    const uint16_t outro = pedido(129);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    const QStringList nomes = sinaisEmitidos([&] {
        entregar(resposta(97, outro, bloco({U(0, 55)}))
                 + resposta(99, outro, lista({{layout(4, "A", "b")}}))
                 + resposta(103, outro, bloco({U(0, 5), s(1, "N"), s(2, "C")}))
                 + resposta(118, outro, respostaAvl(3, "Avl", textosBrutos(64)))
                 + resposta(121, outro, hexa("00")));
    });
    QCOMPARE(nomes, QStringList());
    QCOMPARE(evento.count(), 0);
}

VELTO_REGISTRAR_TESTE(TesteRespostasVlqr)

} // namespace tst_respostasvlqr

#include "tst_respostasvlqr.moc"
