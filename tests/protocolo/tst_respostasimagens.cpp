/*
 * Feeds answers 144, 145 and 163 to a client over a loopback connection and checks the pictures,
 * request results and picture lists that comandos announces. Answers 144 and 163 have two parts, a
 * block that states a byte count and then that many raw bytes, and most cases vary how the two fit
 * together: count absent, zero, at the limit or above it. A ticket is taken for the request, the
 * answer is delivered under it, and signals and recorded notices are compared. Spies must be
 * attached before delivery to see anything.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/imagemcodificada.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/imagemdeclarada.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_respostasimagens {

namespace {

// A 3 x 2 picture in the given format, as a camera would store it.
QByteArray imagem(const char *formato)
{
    // Width and height differ, so a picture read with its sides swapped would fail the size check.
    return imagemCodificada(3, 2, formato);
}

} // namespace

// The answers of the camera pictures, fed through a loopback connection, with the notices
// they give recorded.
class TesteRespostasImagens : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // Both run around each test function and each data row, so a connection lost in one case does
    // not reach the next.
    void init();
    void cleanup();

    void imagemComSuaData_data();
    void imagemComSuaData();
    void imagemVaziaAvisaESemSinal();
    void imagemMaiorQueACameraAvisaESemSinal_data();
    void imagemMaiorQueACameraAvisaESemSinal();
    void blocoSemContagemAnunciaImagemNula();
    void contagemSemDataLeABrutoEAnunciaNula();
    void imagemAlemDoLimitePerdeAConexao();
    void imagemDeOutroPedidoNaoAnuncia();
    void requisicaoComStatusEId();
    void requisicaoIncompletaEInesperada();
    void listaDeImagensEmTexto_data();
    void listaDeImagensEmTexto();
    void listaDe64KiBSemNulCabe();
    void listaAlemDe64KiBPerdeAConexao();
    void listaSemContagemNaoAnuncia();

private:
    // Registers a request with 1234 as its argument and returns the ticket its answer must carry.
    // Being a member of this class, it hides a pedido from a wider scope, so the tests here all go
    // through it.
    uint16_t pedido(int codigo) { return m_conf->novoComando(codigo, 1234u, m_conf.get()); }

    std::unique_ptr<GravadorNotificacoes> m_avisos;
};

void TesteRespostasImagens::init()
{
    // The recorder comes before the client and, in cleanup, goes after it, so that a notice given
    // while the client lives is caught.
    m_avisos = std::make_unique<GravadorNotificacoes>();
    iniciarCliente();
}

void TesteRespostasImagens::cleanup()
{
    encerrarCliente();
    m_avisos.reset();
}

void TesteRespostasImagens::imagemComSuaData_data()
{
    QTest::addColumn<QByteArray>("formato");
    QTest::newRow("JPEG") << QByteArray("JPG");
    QTest::newRow("PNG") << QByteArray("PNG");
}

void TesteRespostasImagens::imagemComSuaData()
{
    QFETCH(QByteArray, formato);
    const QByteArray bytes = imagem(formato.constData());
    const uint16_t ticket = pedido(144);
    QSignalSpy imagens(m_comandos.get(), &comandos::getUltimaImagemOk);
    // The date travels as UTF-8.
    entregar(resposta(
        144, ticket,
        bloco({s(0, QStringLiteral("01/02/2026 10:00 ç").toUtf8()), U(1, uint32_t(bytes.size()))})
            + bytes));
    QCOMPARE(imagens.count(), 1);
    QCOMPARE(imagens.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(imagens.at(0).at(1).toString(), QStringLiteral("01/02/2026 10:00 ç"));
    // Compares the size and not the pixels, since JPEG is lossy and would not give the same
    // colours back.
    QCOMPARE(imagens.at(0).at(2).value<QPixmap>().size(), QSize(3, 2));
    QCOMPARE(m_avisos->quantidade(), 0);
}

void TesteRespostasImagens::imagemVaziaAvisaESemSinal()
{
    QSignalSpy imagens(m_comandos.get(), &comandos::getUltimaImagemOk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // The count is present and 0, so no raw bytes follow. That is reported as an error, unlike a
    // missing count, which announces a null picture without a notice.
    entregar(resposta(144, pedido(144), bloco({s(0, "01/02/2026"), U(1, 0)})));
    QCOMPARE(imagens.count(), 0);
    QCOMPARE(evento.count(), 0);
    const auto avisos = m_avisos->tomar();
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(avisos.at(0).tipo, Notificador::Tipo::Critico);
    QCOMPARE(avisos.at(0).titulo, QStringLiteral("última imagem"));
    QCOMPARE(avisos.at(0).texto, QStringLiteral("Erro ao obter a última imagem."));
}

// A few kilobytes that declare 8192 x 8192 pixels are no camera's picture: refused before
// they are decoded, with the sizes in the notice. An icon is no camera's format either,
// least of all one whose directory claims 16 x 16 around a PNG wider than any camera's. Nor
// are thousands of scans, each a pass over the whole picture: ten seconds of decoding, refused
// away from the event loop.
void TesteRespostasImagens::imagemMaiorQueACameraAvisaESemSinal_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("texto");
    // 8192 x 8192 is 67,108,864 pixels, sixteen times the 4,194,304 of 2048 x 2048. At four bytes
    // a pixel, decoding it would take 256 MiB, however small the file.
    QTest::newRow("PNG de 8192 x 8192")
        << pngDeclarado(QSize(8192, 8192))
        << QStringLiteral("A imagem tem 8192 x 8192 pixels, mais do que os 2048 x 2048 aceitos "
                          "para ela. Ela não foi aberta.");
    // The real width of 4096 is above the limit, but the notice is the general one without sizes,
    // because the format itself is refused.
    QTest::newRow("ícone que mente sobre o tamanho")
        << icoQueMente(QSize(4096, 16)) << QStringLiteral("Erro ao obter a última imagem.");
    // At exactly 2048 x 2048 this picture passes the size limit, so the refusal has to come from
    // its number of scans.
    QTest::newRow("JPEG de 20.000 varreduras") << jpegProgressivo(QSize(2048, 2048), 20000)
                                               << QStringLiteral("Erro ao obter a última imagem.");
}

void TesteRespostasImagens::imagemMaiorQueACameraAvisaESemSinal()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, texto);
    QSignalSpy imagens(m_comandos.get(), &comandos::getUltimaImagemOk);
    entregarComDecodificacaoRetida(resposta(
        144, pedido(144), bloco({s(0, "01/02/2026"), U(1, uint32_t(bytes.size()))}) + bytes));
    QCOMPARE(imagens.count(), 0);
    const auto avisos = m_avisos->tomar();
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(avisos.at(0).titulo, QStringLiteral("última imagem"));
    QCOMPARE(avisos.at(0).texto, texto);
}

void TesteRespostasImagens::blocoSemContagemAnunciaImagemNula()
{
    const uint16_t ticket = pedido(144);
    QSignalSpy imagens(m_comandos.get(), &comandos::getUltimaImagemOk);
    // The date was sent, yet the signal must carry an empty one: without a count, neither date nor
    // picture is passed on, and no notice is given.
    entregar(resposta(144, ticket, bloco({s(0, "01/02/2026")})));
    QCOMPARE(imagens.count(), 1);
    QCOMPARE(imagens.at(0).at(1).toString(), QString());
    QVERIFY(imagens.at(0).at(2).value<QPixmap>().isNull());
    QCOMPARE(m_avisos->quantidade(), 0);
}

// The picture follows the block whenever its count came: it is taken off the stream.
void TesteRespostasImagens::contagemSemDataLeABrutoEAnunciaNula()
{
    const QByteArray bytes = imagem("PNG");
    QSignalSpy imagens(m_comandos.get(), &comandos::getUltimaImagemOk);
    // The bytes are a valid PNG of the stated length, so the null picture comes from the missing
    // date and not from a failed decoding.
    entregar(resposta(144, pedido(144), bloco({U(1, uint32_t(bytes.size()))}) + bytes));
    QCOMPARE(imagens.count(), 1);
    QVERIFY(imagens.at(0).at(2).value<QPixmap>().isNull());
}

void TesteRespostasImagens::imagemAlemDoLimitePerdeAConexao()
{
    QSignalSpy imagens(m_comandos.get(), &comandos::getUltimaImagemOk);
    // The count is one above the limit but just 64 bytes of picture follow. The refusal must
    // therefore rest on the count itself; a reader that first waited for the whole picture would
    // still be waiting.
    entregarIlegivel(
        resposta(144, pedido(144), bloco({s(0, "d"), U(1, comandos::LIMITE_IMAGEM + 1)}))
        + QByteArray(64, 'i') + SENTINELA);
    QCOMPARE(imagens.count(), 0);
}

void TesteRespostasImagens::imagemDeOutroPedidoNaoAnuncia()
{
    const QByteArray bytes = imagem("PNG");
    QSignalSpy imagens(m_comandos.get(), &comandos::getUltimaImagemOk);
    // The ticket belongs to a 145 request while the answer is a 144. The picture is well formed,
    // so its silence is due to the mismatch alone.
    entregar(resposta(144, pedido(145), bloco({s(0, "d"), U(1, uint32_t(bytes.size()))}) + bytes));
    QCOMPARE(imagens.count(), 0);
    QCOMPARE(m_avisos->quantidade(), 0);
}

void TesteRespostasImagens::requisicaoComStatusEId()
{
    const uint16_t ticket = pedido(145);
    QSignalSpy requisitada(m_comandos.get(), &comandos::requisistarImagemOk);
    // The status is read back as eight bits and the id as thirty-two; both must be present for the
    // signal.
    entregar(resposta(145, ticket, bloco({u(0, 1), U(1, 77)})));
    QCOMPARE(requisitada.count(), 1);
    QCOMPARE(requisitada.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(requisitada.at(0).at(1).value<uint8_t>(), uint8_t(1));
    QCOMPARE(requisitada.at(0).at(2).value<uint32_t>(), 77u);
}

void TesteRespostasImagens::requisicaoIncompletaEInesperada()
{
    QSignalSpy requisitada(m_comandos.get(), &comandos::requisistarImagemOk);
    // The status came without its id, so nothing is announced rather than an id of 0.
    entregarInesperada(resposta(145, pedido(145), bloco({u(0, 2)})));
    QCOMPARE(requisitada.count(), 0);
}

void TesteRespostasImagens::listaDeImagensEmTexto_data()
{
    QTest::addColumn<QByteArray>("bruto");
    QTest::addColumn<QString>("texto");
    QTest::newRow("vazia") << QByteArray() << QString();
    // The byte E9 is "é" in Latin-1 but would be malformed on its own in UTF-8, so this row fixes
    // the encoding of the list, which differs from that of the picture's date.
    QTest::newRow("Latin-1 sem NUL")
        << QByteArray("7;01/02/2026 10:00:00;S\xE9") << QStringLiteral("7;01/02/2026 10:00:00;Sé");
    // The length of 8 is given because the constructor would otherwise stop at the NUL. The count
    // sent is also 8: the bytes after the NUL are received, but the text ends at "7;a".
    QTest::newRow("até o primeiro NUL") << QByteArray("7;a\0lixo", 8) << QStringLiteral("7;a");
}

void TesteRespostasImagens::listaDeImagensEmTexto()
{
    QFETCH(QByteArray, bruto);
    QFETCH(QString, texto);
    const uint16_t ticket = pedido(163);
    QSignalSpy lista(m_comandos.get(), &comandos::getListaPosImagemOk);
    entregar(resposta(163, ticket, bloco({U(0, uint32_t(bruto.size()))}) + bruto));
    QCOMPARE(lista.count(), 1);
    QCOMPARE(lista.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(lista.at(0).at(1).toString(), texto);
}

// The whole receive buffer, with no room left for a terminator: nothing is written past it.
void TesteRespostasImagens::listaDe64KiBSemNulCabe()
{
    QSignalSpy lista(m_comandos.get(), &comandos::getListaPosImagemOk);
    // 65536 is 64 x 1024, the largest count accepted. The 65536 characters checked below show that
    // the last byte is not given up for a terminator.
    entregar(resposta(163, pedido(163), bloco({U(0, 65536)}) + QByteArray(65536, 'l')));
    QCOMPARE(lista.count(), 1);
    QCOMPARE(lista.at(0).at(1).toString(), QString(65536, QLatin1Char('l')));
}

void TesteRespostasImagens::listaAlemDe64KiBPerdeAConexao()
{
    QSignalSpy lista(m_comandos.get(), &comandos::getListaPosImagemOk);
    // One byte more than the case above. The bytes are really there, so it is the size that is
    // refused and not a short answer.
    entregarIlegivel(resposta(163, pedido(163), bloco({U(0, 65537)})) + QByteArray(65537, 'l')
                         + SENTINELA,
                     false);
    QCOMPARE(lista.count(), 0);
}

void TesteRespostasImagens::listaSemContagemNaoAnuncia()
{
    QSignalSpy lista(m_comandos.get(), &comandos::getListaPosImagemOk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // A missing count is not the same as a count of 0: the empty row of the table above announces
    // an empty text, while this announces nothing.
    entregar(resposta(163, pedido(163), bloco({})));
    QCOMPARE(lista.count(), 0);
    QCOMPARE(evento.count(), 0);
}

VELTO_REGISTRAR_TESTE(TesteRespostasImagens)

} // namespace tst_respostasimagens

#include "tst_respostasimagens.moc"
