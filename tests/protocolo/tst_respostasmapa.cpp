/*
 * Delivers answers about map pictures, address searches and the spoken route guide, and checks
 * what the client announces, what it tells the operator and when it gives up the connection. A
 * test records a request, attaches spies or lambdas to m_comandos and then sends bytes bearing the
 * request's ticket. Complete answers go through entregar() or its variant; those that break the
 * stream are written straight to m_par, after which the test waits for the socket's error. Two
 * outcomes are kept apart: a picture that cannot be opened brings a notification and nothing more,
 * while a body whose end cannot be found loses the stream.
 */
#include "comum/areaseta.h"
#include "comum/gruporotograma.h"
#include "comum/relacaogrupopontoarea.h"
#include "comum/rotogramaembarque.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/imagemcodificada.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/imagemdeclarada.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <vector>

namespace tst_respostasmapa {

namespace {

// Makes a field out of a double by sending its 64 bits unchanged. Converting the number instead
// would drop the fraction, turning -46.63 into something else altogether.
QByteArray d(uint8_t id, double valor)
{
    uint64_t bits;
    // Copying the bytes is the well-defined way to read a double's bits; a pointer cast would
    // break the aliasing rules.
    std::memcpy(&bits, &valor, sizeof bits);
    return L(id, bits);
}

QByteArray png(int largura, int altura)
{
    return imagemCodificada(largura, altura);
}

// Computes the checksum that PNG puts after each chunk, the common reflected CRC-32, one bit at a
// time. Its usual check holds: the text "123456789" gives 0xCBF43926.
uint32_t crc32(const QByteArray &dados)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : dados) {
        // The cast matters where char is signed: a byte such as 0xE3 would otherwise be extended
        // with ones and disturb the upper 24 bits.
        crc ^= uint8_t(c);
        // The expression 0u - (crc & 1u) is all ones when the lowest bit is set and zero
        // otherwise, so the polynomial is applied exactly when a one is shifted out.
        for (int i = 0; i < 8; ++i)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header claims the given size: the first chunk (IHDR) rewritten, with its
// checksum, so that only the size is a lie.
QByteArray pngQueMente(uint32_t largura, uint32_t altura)
{
    // Starts from a real picture, so everything but the size stays valid.
    QByteArray bytes = png(2, 2);
    // This is where the chunk's type begins. The four type bytes put the width at offset 16 and
    // the height at 20; the 13 data bytes end at 28, and the checksum sits at 29.
    const int ihdr = 12; // signature (8), chunk length (4)
    qToBigEndian<quint32>(largura, bytes.data() + ihdr + 4);
    qToBigEndian<quint32>(altura, bytes.data() + ihdr + 8);
    // It has to come after both sizes are written, as it covers the type and the data, 17 bytes in
    // all. With a stale checksum the picture could be refused as damaged before its size is looked
    // at.
    qToBigEndian<quint32>(crc32(bytes.mid(ihdr, 4 + 13)), bytes.data() + ihdr + 4 + 13);
    return bytes;
}

// Builds the whole answer. The picture follows the block as plain bytes, so field 2, its size, is
// all that tells the reader where the answer ends.
QByteArray respostaImagem(uint16_t codigo, uint16_t ticket, const QByteArray &cidade,
                          const QByteArray &uf, const QByteArray &imagem)
{
    return resposta(codigo, ticket,
                    bloco({s(0, cidade), s(1, uf), U(2, uint32_t(imagem.size()))}) + imagem);
}

// Fields 3 to 13 are the same for each group and are the values verificarAcoes() expects, so the
// two have to be changed together.
elemento grupo(uint32_t id, uint32_t layout, const QByteArray &nome)
{
    // Actions in the order of the actions request, then the eleventh field.
    return {U(0, id), U(1, layout), s(2, nome), U(3, 80), U(4, 60), U(5, 30), U(6, 4),
            U(7, 1),  U(8, 70),     U(9, 50),   U(10, 5), U(11, 0), u(12, 1), U(13, 99)};
}

// The entry values differ from the exit ones (80 and 60 against 70 and 50, audio 4 against 5,
// limit 1 against 0), so fields read in the wrong order would show. A failed QCOMPARE returns from
// this helper alone, not from the test that called it.
void verificarAcoes(const acoesEmbarcadas &a)
{
    QCOMPARE(a.velEntradaSeco, 80u);
    QCOMPARE(a.velEntradaChuva, 60u);
    QCOMPARE(a.tempoAtivacao, 30u);
    QCOMPARE(a.audioEntrada, 4u);
    QCOMPARE(a.limiteEntradaLigado, 1u);
    QCOMPARE(a.velSaidaSeco, 70u);
    QCOMPARE(a.velSaidaChuva, 50u);
    QCOMPARE(a.audioSaida, 5u);
    QCOMPARE(a.limiteSaidaLigado, 0u);
    QCOMPARE(int(a.restaurarPadrao), 1);
    QCOMPARE(a.complemento, 99u);
}

} // namespace

// The answers of the map image, the address search and the spoken route guide, fed through
// a loopback connection.
class TesteRespostasMapa : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void imagemPngChegaComCidadeEUf_data();
    void imagemPngChegaComCidadeEUf();
    void imagemQueNaoCarregaAvisaERetorna0_data();
    void imagemQueNaoCarregaAvisaERetorna0();
    void imagemCustosaNaoTravaOLaco_data();
    void imagemCustosaNaoTravaOLaco();
    void imagemDeQuemNaoExisteNaoEhDecodificada();
    void imagemAcimaDoLimitePerdeOFluxo();
    void imagemSemQuantidadePerdeOFluxo();
    void imagemCurtaPerdeOFluxo();
    void enderecosAlinhados();
    void enderecoSemElementosAnunciaListasVazias_data();
    void enderecoSemElementosAnunciaListasVazias();
    void listaIlegivelEhRespostaInesperada_data();
    void listaIlegivelEhRespostaInesperada();

    void layoutsEmUtf8_data();
    void layoutsEmUtf8();
    void gruposPorId();
    void grupoEmDoisChunksAnunciaDuasVezes();
    void layoutGravado_data();
    void layoutGravado();
    void mensagensPorTipo();
    void relacoesDeGruposComTipoCortado();
    void setasComOAnguloEmQuarto();
    void embarquesPorChaveFicaOUltimo();
    void autenticacaoDasSetas_data();
    void autenticacaoDasSetas();

private:
    QStringList inesperadas(const QSignalSpy &eventos) const;
};

void TesteRespostasMapa::init()
{
    iniciarCliente();
}

void TesteRespostasMapa::cleanup()
{
    encerrarCliente();
}

// Collects the title of each event, the first item of the list in its second argument. An empty
// list gives an empty title, since value(0) tolerates a missing item where at(0) would not.
QStringList TesteRespostasMapa::inesperadas(const QSignalSpy &eventos) const
{
    QStringList titulos;
    for (const QList<QVariant> &evento : eventos)
        titulos << evento.at(1).toList().value(0).toString();
    return titulos;
}

void TesteRespostasMapa::imagemPngChegaComCidadeEUf_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("386") << 386;
    // The answer's code differs from the one recorded with the ticket, and yet it is accepted;
    // both codes must lead to the same announcement.
    QTest::newRow("105 responde ao pedido 386") << 105;
}

void TesteRespostasMapa::imagemPngChegaComCidadeEUf()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(386);
    QSignalSpy anunciada(m_comandos.get(), &comandos::getMapaImagemOk);
    QSignalSpy eventos(m_cliente.data(), &tcpClient::novoEvento);
    GravadorNotificacoes avisos;
    // The checks below do not wait for anything, so they count on the picture having been decoded
    // by the time this returns. The city's name goes out in Latin-1.
    entregar(respostaImagem(uint16_t(codigo), ticket, "S\xE3o Paulo", "SP", png(5, 3)));
    QCOMPARE(anunciada.count(), 1);
    QCOMPARE(anunciada.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(anunciada.at(0).at(1).toString(), QStringLiteral("São Paulo"));
    QCOMPARE(anunciada.at(0).at(2).toString(), QStringLiteral("SP"));
    // The sides differ, so a swap of width and height would show.
    QCOMPARE(anunciada.at(0).at(3).value<QPixmap>().size(), QSize(5, 3));
    QCOMPARE(avisos.quantidade(), 0);
    QCOMPARE(eventos.count(), 0);
}

void TesteRespostasMapa::imagemQueNaoCarregaAvisaERetorna0_data()
{
    QTest::addColumn<QByteArray>("imagem");
    QTest::addColumn<QString>("texto");
    // The general text, for contents that cannot be opened. A picture whose own header gives a
    // size above 2048 x 2048 gets a text quoting that size instead.
    const QString erro = QStringLiteral("Erro ao obter imagem do mapa.");
    // The size field says 0 and nothing follows the block: the answer is complete, but there is no
    // picture in it.
    QTest::newRow("0 bytes") << QByteArray() << erro;
    QTest::newRow("bytes que não são imagem") << QByteArray("nada de imagem aqui") << erro;
    // Only the header is false, so a refusal that names the size shows that it was read before any
    // memory for the pixels was needed.
    QTest::newRow("PNG que diz ter 100000 x 100000")
        << pngQueMente(100000, 100000)
        << QStringLiteral("A imagem tem 100000 x 100000 pixels, mais do que os 2048 x 2048 "
                          "aceitos para ela. Ela não foi aberta.");
    // A few kilobytes that would cost 256 MiB and seconds once converted for display: far
    // beyond the 600 x 600 the map asks for.
    QTest::newRow("PNG de 8192 x 8192")
        << pngDeclarado(QSize(8192, 8192))
        << QStringLiteral("A imagem tem 8192 x 8192 pixels, mais do que os 2048 x 2048 "
                          "aceitos para ela. Ela não foi aberta.");
    // The icon's directory claims 16 x 16; its PNG is wider than any map.
    QTest::newRow("ícone que mente sobre o tamanho") << icoQueMente(QSize(4096, 16)) << erro;
}

// The operator is told, nothing is announced, and the answer is no failure of the stream.
void TesteRespostasMapa::imagemQueNaoCarregaAvisaERetorna0()
{
    QFETCH(QByteArray, imagem);
    QFETCH(QString, texto);
    const uint16_t ticket = pedido(386);
    QSignalSpy anunciada(m_comandos.get(), &comandos::getMapaImagemOk);
    QSignalSpy eventos(m_cliente.data(), &tcpClient::novoEvento);
    GravadorNotificacoes avisos;
    entregar(respostaImagem(386, ticket, "Campinas", "SP", imagem));
    QCOMPARE(anunciada.count(), 0);
    // Exactly one notification; a second one for the same picture would fail here.
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().at(0).tipo, Notificador::Tipo::Critico);
    QCOMPARE(avisos.vistas().at(0).titulo, QStringLiteral("Imagem do mapa"));
    QCOMPARE(avisos.vistas().at(0).texto, texto);
    // The body was read in full, so the failure belongs to the picture and no event about an
    // unexpected answer may appear.
    QCOMPARE(eventos.count(), 0);
}

void TesteRespostasMapa::imagemCustosaNaoTravaOLaco_data()
{
    QTest::addColumn<QByteArray>("imagem");
    // The size expected in the announcement. A default QSize is invalid and marks the rows where a
    // refusal is expected.
    QTest::addColumn<QSize>("anunciada");
    // Decoded in the background, in about a tenth of a second, and announced afterwards.
    QTest::newRow("JPEG progressivo de 64 varreduras")
        << jpegProgressivo(QSize(2048, 2048), 64) << QSize(2048, 2048);
    // Ten seconds of decoding on the event loop, refused on the bytes alone.
    QTest::newRow("JPEG de 20.000 varreduras")
        << jpegProgressivo(QSize(2048, 2048), 20000) << QSize();
    // It measures no more than the accepted 2048 x 2048, so the size cannot be the ground for
    // refusing it.
    QTest::newRow("PNG de 16 bits entrelaçado") << pngEntrelacado16(QSize(2048, 2048)) << QSize();
}

// However long a picture takes to decode, the answer's handler returns at once: the event
// loop is never held while a picture decodes or is checked.
void TesteRespostasMapa::imagemCustosaNaoTravaOLaco()
{
    QFETCH(QByteArray, imagem);
    QFETCH(QSize, anunciada);
    const uint16_t ticket = pedido(386);
    QSignalSpy anunciadas(m_comandos.get(), &comandos::getMapaImagemOk);
    GravadorNotificacoes avisos;
    // Decoded whole, however slow the machine: the refusals here are told by the bytes.
    m_comandos->decodificadorImagens()->setPrazo(ESPERA_MS);
    entregarComDecodificacaoRetida(respostaImagem(386, ticket, "Campinas", "SP", imagem));
    if (anunciada.isValid()) {
        QCOMPARE(anunciadas.count(), 1);
        QCOMPARE(anunciadas.at(0).at(3).value<QPixmap>().size(), anunciada);
        QCOMPARE(avisos.quantidade(), 0);
    } else {
        QCOMPARE(anunciadas.count(), 0);
        QCOMPARE(avisos.quantidade(), 1);
        // The general text again: these pictures are within the accepted size, so there is no size
        // to complain of.
        QCOMPARE(avisos.vistas().at(0).texto, QStringLiteral("Erro ao obter imagem do mapa."));
    }
}

// The object that asked is gone: its picture is neither decoded nor announced.
void TesteRespostasMapa::imagemDeQuemNaoExisteNaoEhDecodificada()
{
    auto janela = std::make_unique<QObject>();
    // Calls novoComando() directly in order to tie the request to an object of the test's own.
    const uint16_t ticket = m_conf->novoComando(386, QVariant(), janela.get());
    // The object has to go after the request is recorded and before the answer arrives, which is
    // the case under test.
    janela.reset();
    QSignalSpy anunciadas(m_comandos.get(), &comandos::getMapaImagemOk);
    GravadorNotificacoes avisos;
    // Has to be attached before the delivery. A decoder that had been given work would report
    // being idle again afterwards, so a count of 0 shows that the picture never reached it.
    QSignalSpy ocioso(m_comandos->decodificadorImagens(), &DecodificadorImagens::ocioso);
    entregar(respostaImagem(386, ticket, "Campinas", "SP", png(5, 3)));
    QCOMPARE(ocioso.count(), 0);
    QCOMPARE(anunciadas.count(), 0);
    // The operator is not told either: a picture that nobody waits for any more is no error.
    QCOMPARE(avisos.quantidade(), 0);
}

void TesteRespostasMapa::imagemAcimaDoLimitePerdeOFluxo()
{
    const uint16_t ticket = pedido(386);
    QSignalSpy anunciada(m_comandos.get(), &comandos::getMapaImagemOk);
    QSignalSpy perdida(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy eventos(m_cliente.data(), &tcpClient::novoEvento);
    // The size field is one above the limit and only 64 bytes follow. The client must give up on
    // the number alone, without waiting for a picture that never comes in full.
    m_par->escrever(resposta(386, ticket,
                             bloco({s(0, "C"), s(1, "UF"), U(2, comandos::LIMITE_IMAGEM_MAPA + 1)}))
                    + QByteArray(64, 'x'));
    QTRY_VERIFY_WITH_TIMEOUT(perdida.count() >= 1, ESPERA_MS);
    // It is the client that ends the connection; the peer has not closed anything in this test.
    QVERIFY(m_cliente->encerradaPeloCliente());
    QCOMPARE(anunciada.count(), 0);
    // Here the answer itself is at fault, so one event about it is expected, unlike in the tests
    // where the server closes halfway.
    QCOMPARE(inesperadas(eventos), QStringList{INESPERADA});
}

void TesteRespostasMapa::imagemSemQuantidadePerdeOFluxo()
{
    const uint16_t ticket = pedido(386);
    QSignalSpy perdida(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy eventos(m_cliente.data(), &tcpClient::novoEvento);
    // Without field 2 the reader cannot know how many bytes belong to the picture, nor where the
    // next answer would begin, so it cannot go on reading.
    m_par->escrever(resposta(386, ticket, bloco({s(0, "C"), s(1, "UF")})) + png(2, 2));
    QTRY_VERIFY_WITH_TIMEOUT(perdida.count() >= 1, ESPERA_MS);
    QVERIFY(m_cliente->encerradaPeloCliente());
    QCOMPARE(inesperadas(eventos), QStringList{INESPERADA});
}

void TesteRespostasMapa::imagemCurtaPerdeOFluxo()
{
    const uint16_t ticket = pedido(386);
    QSignalSpy anunciada(m_comandos.get(), &comandos::getMapaImagemOk);
    QSignalSpy perdida(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy eventos(m_cliente.data(), &tcpClient::novoEvento);
    const QByteArray imagem = png(4, 4);
    // The size field still gives the full length, but the last ten bytes are missing, so the
    // client is left waiting for them when the server closes.
    m_par->escrever(respostaImagem(386, ticket, "C", "UF", imagem).chopped(10));
    m_par->fechar();
    QTRY_VERIFY_WITH_TIMEOUT(perdida.count() >= 1, ESPERA_MS);
    // Waited for separately, because a socket reports its error before it reaches the unconnected
    // state.
    QTRY_COMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(anunciada.count(), 0);
    // The closed connection is the one thing the operator hears of.
    QCOMPARE(inesperadas(eventos), QStringList());
}

void TesteRespostasMapa::enderecosAlinhados()
{
    const uint16_t ticket = pedido(106);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getMapaEnderecoOk);
    // The texts of this answer are UTF-8, two bytes for ã, whereas the city of a picture answer
    // comes in Latin-1. Field 4 is the longitude and field 5 the latitude, as São Paulo's -46.63
    // and -23.55 show.
    entregar(resposta(
        106, ticket,
        lista({{{s(0, "SP"), s(1, "S\xC3\xA3o Paulo"), s(2, "Rua \xC3\x81tica"), U(3, 1310100),
                 d(4, -46.63), d(5, -23.55)}},
               {{s(0, "RJ"), s(1, "Niter\xC3\xB3i"), s(2, "Rua B"), U(3, 24020), d(4, -43.1),
                 d(5, -22.9)},
                {s(0, "MG"), s(1, "Itajub\xC3\xA1"), U(3, 37500), d(4, -45.45), d(5, -22.42)}}})));
    QCOMPARE(anunciado.count(), 1);
    // A single announcement covers both chunks. The arguments after the ticket are six parallel
    // lists, where the same index means the same address: 0 is São Paulo, 1 Niterói, 2 Itajubá.
    const QList<QVariant> a = anunciado.at(0);
    QCOMPARE(a.at(0).value<uint16_t>(), ticket);
    QCOMPARE(a.at(1).toStringList(), (QStringList{"SP", "RJ", "MG"}));
    QCOMPARE(a.at(2).toStringList(),
             (QStringList{QStringLiteral("São Paulo"), QStringLiteral("Niterói"),
                          QStringLiteral("Itajubá")}));
    // An element without its street keeps its place with an empty one.
    QCOMPARE(a.at(3).toStringList(), (QStringList{QStringLiteral("Rua Ática"), "Rua B", ""}));
    QCOMPARE(a.at(4).value<QList<uint32_t>>(), (QList<uint32_t>{1310100, 24020, 37500}));
    QCOMPARE(a.at(5).value<QList<double>>(), (QList<double>{-46.63, -43.1, -45.45}));
    QCOMPARE(a.at(6).value<QList<double>>(), (QList<double>{-23.55, -22.9, -22.42}));
}

void TesteRespostasMapa::enderecoSemElementosAnunciaListasVazias_data()
{
    QTest::addColumn<QByteArray>("corpo");
    // No chunk at all and a chunk without elements are different bytes with the same meaning, an
    // empty result.
    QTest::newRow("nenhum chunk") << lista({});
    QTest::newRow("um chunk vazio") << lista({{}});
}

void TesteRespostasMapa::enderecoSemElementosAnunciaListasVazias()
{
    QFETCH(QByteArray, corpo);
    const uint16_t ticket = pedido(106);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getMapaEnderecoOk);
    entregar(resposta(106, ticket, corpo));
    // A search that finds nothing is still announced, once, with the six lists empty.
    QCOMPARE(anunciado.count(), 1);
    const QList<QVariant> a = anunciado.at(0);
    QVERIFY(a.at(1).toStringList().isEmpty());
    QVERIFY(a.at(2).toStringList().isEmpty());
    QVERIFY(a.at(3).toStringList().isEmpty());
    QVERIFY(a.at(4).value<QList<uint32_t>>().isEmpty());
    QVERIFY(a.at(5).value<QList<double>>().isEmpty());
    QVERIFY(a.at(6).value<QList<double>>().isEmpty());
}

void TesteRespostasMapa::listaIlegivelEhRespostaInesperada_data()
{
    QTest::addColumn<int>("codigo");
    // The codes whose answers are lists; one shortened body serves them all, since the reading
    // fails before its contents matter.
    for (const int codigo : {106, 378, 394, 395, 399, 414, 452, 454, 459})
        QTest::newRow(QByteArray::number(codigo)) << codigo;
}

// A list cut short by the server's close: nothing is announced and the stream is lost; the
// operator hears of the lost connection alone, not of an unexpected answer besides.
void TesteRespostasMapa::listaIlegivelEhRespostaInesperada()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy eventos(m_cliente.data(), &tcpClient::novoEvento);
    QSignalSpy perdida(m_cliente.data(), &QAbstractSocket::errorOccurred);
    const QByteArray completa = resposta(uint16_t(codigo), ticket,
                                         lista({{{U(0, 1), s(1, "a")}}, {{U(0, 2), s(1, "b")}}}));
    // Two chunks are announced, and the second loses its last four bytes. Closing afterwards is
    // what turns the wait for them into an error.
    m_par->escrever(completa.chopped(4));
    m_par->fechar();
    QTRY_VERIFY_WITH_TIMEOUT(perdida.count() >= 1, ESPERA_MS);
    // The loss is reported once, not a second time by the reader that was interrupted.
    QCOMPARE(perdida.count(), 1);
    QCOMPARE(inesperadas(eventos), QStringList());
}

void TesteRespostasMapa::layoutsEmUtf8_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<int>("quantidade");
    // One layout per chunk, in UTF-8, shared by both codes, which must read the same body alike.
    const QByteArray dois
        = lista({{{U(0, 1), s(1, "Rodovia S\xC3\xA3o Jo\xC3\xA3o")}}, {{U(0, 2), s(1, "Serra")}}});
    QTest::newRow("394") << 394 << dois << 2;
    QTest::newRow("459") << 459 << dois << 2;
    QTest::newRow("394 sem chunks") << 394 << lista({}) << 0;
    QTest::newRow("459 sem chunks") << 459 << lista({}) << 0;
}

void TesteRespostasMapa::layoutsEmUtf8()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QFETCH(int, quantidade);
    const uint16_t ticket = pedido(codigo);
    MapIntStr recebidos;
    int vezes = 0;
    // The signal hands over a reference, so the map is copied before the handler returns.
    auto guardar = [&](MapIntStr &layouts) {
        recebidos = layouts;
        ++vezes;
    };
    // Each code has a signal of its own: 394 announces through getRotogramasOk and 459 through
    // getLayoutRotogramaOK. Connecting just the expected one makes a mix-up end with vezes at 0.
    const QMetaObject::Connection ligacao
        = codigo == 394 ? connect(m_comandos.get(), &comandos::getRotogramasOk, this, guardar)
                        : connect(m_comandos.get(), &comandos::getLayoutRotogramaOK, this, guardar);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    // The lambda refers to local variables of this function, so the connection is cut before they
    // go out of scope.
    disconnect(ligacao);
    // The list without chunks is announced too, with an empty map.
    QCOMPARE(vezes, 1);
    QCOMPARE(recebidos.size(), quantidade);
    if (quantidade > 0) {
        QCOMPARE(recebidos.value(1), QStringLiteral("Rodovia São João"));
        QCOMPARE(recebidos.value(2), QStringLiteral("Serra"));
    }
}

void TesteRespostasMapa::gruposPorId()
{
    const uint16_t ticket = pedido(395);
    GruposRotograma recebidos;
    connect(m_comandos.get(), &comandos::getGruposRotogramaOk, this,
            [&](GruposRotograma &grupos) { recebidos = grupos; });
    // The groups are sent as 7 and then 3, but are expected by ascending id. The dash in the first
    // name, \xE2\x80\x93, does not exist in Latin-1, so only a UTF-8 reading gives the right text.
    entregar(resposta(
        395, ticket,
        lista({{grupo(7, 1, "Curva perigosa \xE2\x80\x93 km 12")}, {grupo(3, 1, "Escola")}})));
    QCOMPARE(recebidos.keys(), (QList<uint32_t>{3, 7}));
    QCOMPARE(recebidos.value(7).nome, QStringLiteral("Curva perigosa – km 12"));
    QCOMPARE(recebidos.value(7).idLayout, 1u);
    QCOMPARE(recebidos.value(7).id, 7u);
    verificarAcoes(recebidos.value(3).acoes);
}

// One announcement per chunk, for its first element only, and none for an element that
// lacks fields.
void TesteRespostasMapa::grupoEmDoisChunksAnunciaDuasVezes()
{
    const uint16_t ticket = pedido(378);
    std::vector<grupoRotograma> recebidos;
    connect(m_comandos.get(), &comandos::iuGrupoRotogramaOk, this,
            [&](grupoRotograma &g) { recebidos.push_back(g); });
    // The first chunk announces 10 and drops 11, the second announces 12, and the third announces
    // nothing, because its element has just fields 0 to 2 of the 14 that grupo() writes.
    entregar(resposta(378, ticket,
                      lista({{grupo(10, 2, "A"), grupo(11, 2, "ignorado")},
                             {grupo(12, 2, "B")},
                             {{U(0, 13), U(1, 2), s(2, "incompleto")}}})));
    QCOMPARE(recebidos.size(), size_t(2));
    QCOMPARE(recebidos[0].id, 10u);
    QCOMPARE(recebidos[0].nome, QStringLiteral("A"));
    QCOMPARE(recebidos[1].id, 12u);
    verificarAcoes(recebidos[1].acoes);
}

void TesteRespostasMapa::layoutGravado_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<int>("vezes");
    QTest::newRow("id e nome") << bloco({U(0, 31), s(1, "Litoral \xC3\x81gua")}) << 1;
    // An incomplete answer is passed over in silence here, whereas the arrows' authentication
    // further down reports one as unexpected.
    QTest::newRow("sem o nome: nada, e sem erro") << bloco({U(0, 31)}) << 0;
}

void TesteRespostasMapa::layoutGravado()
{
    QFETCH(QByteArray, corpo);
    QFETCH(int, vezes);
    const uint16_t ticket = pedido(397);
    QSignalSpy anunciado(m_comandos.get(), &comandos::iuLayoutRotogramaOk);
    QSignalSpy eventos(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(397, ticket, corpo));
    QCOMPARE(anunciado.count(), vezes);
    if (vezes) {
        QCOMPARE(anunciado.at(0).at(0).value<uint32_t>(), 31u);
        QCOMPARE(anunciado.at(0).at(1).toString(), QStringLiteral("Litoral Água"));
    }
    // Holds for both rows: even without the name, no event may reach the operator.
    QCOMPARE(eventos.count(), 0);
}

void TesteRespostasMapa::mensagensPorTipo()
{
    const uint16_t ticket = pedido(399);
    MapIntStr entrada;
    MapIntStr saida;
    connect(m_comandos.get(), &comandos::getMensagensRotogramasOk, this,
            [&](MapIntStr &e, MapIntStr &s) {
                entrada = e;
                saida = s;
            });
    // The letter in field 1 chooses the map: R is for entry, r for exit, C for both and X for
    // neither. So message 3 lands in both maps and message 4 in none. The texts are Latin-1,
    // unlike those of the layouts and groups.
    entregar(resposta(
        399, ticket,
        lista({{{U(0, 1), u(1, 'R'), s(2, "Aten\xE7\xE3o")}, {U(0, 2), u(1, 'r'), s(2, "Saindo")}},
               {{U(0, 3), u(1, 'C'), s(2, "Reduza")}, {U(0, 4), u(1, 'X'), s(2, "Nunca")}}})));
    // Case matters: if R and r were taken for the same letter, message 1 or 2 would be in the
    // wrong map.
    QCOMPARE(entrada.keys(), (QList<uint32_t>{1, 3}));
    QCOMPARE(saida.keys(), (QList<uint32_t>{2, 3}));
    QCOMPARE(entrada.value(1), QStringLiteral("Atenção"));
    QCOMPARE(saida.value(3), QStringLiteral("Reduza"));
}

void TesteRespostasMapa::relacoesDeGruposComTipoCortado()
{
    const uint16_t ticket = pedido(414);
    QList<RelacaoGrupoPontoArea> recebidas;
    connect(m_comandos.get(), &comandos::getPontosAreasRotogramaOk, this,
            [&](QList<RelacaoGrupoPontoArea> &r) { recebidas = r; });
    // Both relations belong to group 7 and both have to be kept, which is why they come as a list
    // and not as a map by group. The second type has 60 letters, of which 49 remain.
    entregar(resposta(414, ticket,
                      lista({{{U(0, 7), U(1, 500), u(2, 'P'), s(3, "ponto")},
                              {U(0, 7), U(1, 600), u(2, 'A'), s(3, QByteArray(60, 'q'))}}})));
    QCOMPARE(recebidas.size(), 2);
    QCOMPARE(recebidas.at(0).grupoId, 7u);
    QCOMPARE(recebidas.at(0).itemId, 500u);
    QCOMPARE(int(recebidas.at(0).tipoItem), int('P'));
    QCOMPARE(recebidas.at(0).tipo, QStringLiteral("ponto"));
    QCOMPARE(int(recebidas.at(1).tipoItem), int('A'));
    QCOMPARE(recebidas.at(1).tipo, QString(49, QLatin1Char('q')));
}

void TesteRespostasMapa::setasComOAnguloEmQuarto()
{
    const uint16_t ticket = pedido(452, QVariantList{12u, 2});
    QList<areaSeta> recebidas;
    connect(m_comandos.get(), &comandos::getAreaSetasOK, this,
            [&](QList<areaSeta> &setas) { recebidas = setas; });
    // The angle is a double in fourth place, field 3, between whole numbers. The fields after it
    // fill two arrays: 4 to 8 go to valores[0] to valores[4], and 10 to 13 to reais[0] to
    // reais[3], with field 9 between them as opcao.
    entregar(resposta(
        452, ticket,
        lista({{{U(0, 3), s(1, "SAIDA"), U(2, 4), d(3, 90.0), U(4, 40), U(5, 10), U(6, 6), U(7, 0),
                 U(8, 1), u(9, 2), d(10, 1.0), d(11, 2.0), d(12, 0.5), d(13, -1.0)}}})));
    QCOMPARE(recebidas.size(), 1);
    const areaSeta &a = recebidas.at(0);
    QCOMPARE(a.id, 3u);
    // Three characters at most.
    QCOMPARE(QByteArray(a.sentido), QByteArray("SAI"));
    QCOMPARE(a.numero, 4u);
    QCOMPARE(a.angulo, 90.0);
    // The first and last entries of each run are checked, so a shift by one field would show: 40
    // and 1 here, 1.0 and -1.0 below.
    QCOMPARE(a.valores[0], 40u);
    QCOMPARE(a.valores[4], 1u);
    QCOMPARE(int(a.opcao), 2);
    QCOMPARE(a.reais[0], 1.0);
    QCOMPARE(a.reais[3], -1.0);
}

void TesteRespostasMapa::embarquesPorChaveFicaOUltimo()
{
    const uint16_t ticket = pedido(454);
    QMap<uint32_t, rotogramaEmbarque> recebidos;
    connect(m_comandos.get(), &comandos::getRotogramaEmbarqueOk, this,
            [&](QMap<uint32_t, rotogramaEmbarque> &m) { recebidos = m; });
    // Key 5 comes in both chunks, first with "Serra" and 1 to 4, then with "Litoral" and 9 to 6.
    // The later element replaces the earlier one whole. The element with key 6 lacks fields 3 to 6
    // and is kept all the same.
    entregar(resposta(
        454, ticket,
        lista({{{U(0, 5), s(1, "ABC1D23"), s(2, "Serra"), U(3, 1), U(4, 2), U(5, 3), U(6, 4)}},
               {{U(0, 5), s(1, "ABC1D23"), s(2, "Litoral"), U(3, 9), U(4, 8), U(5, 7), U(6, 6)},
                {U(0, 6), s(1, "XYZ9A87"), s(2, "Serra")}}})));
    QCOMPARE(recebidos.keys(), (QList<uint32_t>{5, 6}));
    QCOMPARE(recebidos.value(5).segundoTexto, QStringLiteral("Litoral"));
    QCOMPARE(recebidos.value(5).valores[0], 9u);
    QCOMPARE(recebidos.value(5).valores[3], 6u);
    QCOMPARE(recebidos.value(6).primeiroTexto, QStringLiteral("XYZ9A87"));
}

void TesteRespostasMapa::autenticacaoDasSetas_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<int>("vezes");
    QTest::addColumn<QStringList>("inesperadas");
    QTest::newRow("completa") << bloco(
        {U(0, 42), s(1, "chave"), s(2, "https://setas.exemplo/editor")})
                              << 1 << QStringList();
    // All three fields are needed: without the last one nothing is announced, and the answer is
    // reported as unexpected.
    QTest::newRow("sem a URL") << bloco({U(0, 42), s(1, "chave")}) << 0 << QStringList{INESPERADA};
}

void TesteRespostasMapa::autenticacaoDasSetas()
{
    QFETCH(QByteArray, corpo);
    QFETCH(int, vezes);
    QFETCH(QStringList, inesperadas);
    const uint16_t ticket = pedido(455, QVariantList());
    QSignalSpy anunciada(m_comandos.get(), &comandos::autenticacaoAreaSetasOk);
    QSignalSpy eventos(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(455, ticket, corpo));
    QCOMPARE(anunciada.count(), vezes);
    if (vezes) {
        QCOMPARE(anunciada.at(0).at(0).value<uint16_t>(), ticket);
        QCOMPARE(anunciada.at(0).at(1).value<uint32_t>(), 42u);
        QCOMPARE(anunciada.at(0).at(2).toString(), QStringLiteral("chave"));
        QCOMPARE(anunciada.at(0).at(3).toString(), QStringLiteral("https://setas.exemplo/editor"));
    }
    // The fetched column hides the member function of the same name, hence the explicit this.
    QCOMPARE(this->inesperadas(eventos), inesperadas);
}

VELTO_REGISTRAR_TESTE(TesteRespostasMapa)

} // namespace tst_respostasmapa

#include "tst_respostasmapa.moc"
