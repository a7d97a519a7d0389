// The largest answers a server can send within the client's limits, each handled by the
// client's own reader and handler over loopback: a vehicle list of one-byte elements, and a
// PNG of a few kilobytes that declares a picture of N x N pixels, as the map picture (386).
// Prints, for each, how long the answer kept the event loop and how much the resident set's
// peak grew; an answer at or past a limit costs under a second.
//
//   bench_respostas_grandes [ELEMENTS=390000] [SIDE=8192] [SERVICES=400000]
// An answer whose handler never ended, or a peak not read, fails the run.
#include "comum/comando.h"
#include "comum/imagemlimitada.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/imagemdeclarada.h"

#include "argumentos.h"
#include "crescimentopico.h"
#include "esperar.h"
#include "metas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Conexao
{
    cliConf conf;
    std::unique_ptr<comandos> cmd;
    QTcpServer servidor;
    std::unique_ptr<tcpClient> cliente;
    std::unique_ptr<QTcpSocket> par;

    bool abrir()
    {
        if (!conf.iniciarBd().isEmpty() || !servidor.listen(QHostAddress::LocalHost, 0))
            return false;
        cmd = std::make_unique<comandos>(nullptr, &conf);
        cliente = std::make_unique<tcpClient>(nullptr, &conf, cmd.get(), tcpClient::Principal);
        cliente->setServPorta(QStringLiteral("127.0.0.1"), servidor.serverPort());
        if (!cliente->conectar()
            || !esperar([&] { return servidor.hasPendingConnections(); }, 5000))
            return false;
        par.reset(servidor.nextPendingConnection());
        return true;
    }

    // Writes the answer and waits for the handler's outcome: the milliseconds it took and the
    // growth of the resident peak, counted from the resident set when the answer was written.
    // An outcome that never came, or a peak not read, fails the run.
    struct Entrega
    {
        qint64 ms = 0;
        double picoMiB = 0;
    };
    template <typename Fim>
    Entrega entregar(const QByteArray &bytes, Fim fim, Metas &metas, const char *nome)
    {
        const CrescimentoPico pico;
        QElapsedTimer relogio;
        relogio.start();
        par->write(bytes);
        par->flush();
        const bool chegou = esperar(fim, 120000);
        const Entrega entrega{relogio.elapsed(), pico.miB()};
        metas.exigir(chegou, (std::string(nome) + ": o tratador não terminou").c_str());
        metas.exigir(std::isfinite(entrega.picoMiB),
                     (std::string(nome) + ": o pico de memoria nao se leu").c_str());
        return entrega;
    }
};

// An answer within its limit is stored, one past it refused: a run that got either wrong
// measured the wrong path, whatever its figures.
void exigirDesfecho(Metas &metas, const char *nome, bool gravada, bool cabe)
{
    metas.exigir(gravada == cabe,
                 (std::string(nome)
                  + (cabe ? ": dentro do limite e nao gravada" : ": alem do limite e nao recusada"))
                     .c_str());
}

bool abriu(Conexao &c, Metas &metas, const char *nome)
{
    return metas.exigir(c.abrir(), (std::string(nome) + ": a conexão não abriu").c_str());
}

void medirLista(uint32_t elementos, Metas &metas)
{
    Conexao c;
    if (!abriu(c, metas, "lista de veiculos"))
        return;
    const uint16_t ticket = c.conf.novoComando(Comando::GetVeiculos, QVariant(), c.cmd.get());
    QSignalSpy lida(c.cmd.get(), &comandos::loginVeiculosOk);
    QSignalSpy perdida(c.cliente.get(), &QAbstractSocket::errorOccurred);
    const Conexao::Entrega e = c.entregar(
        resposta(Comando::GetVeiculos, ticket, listaDeVazios(elementos, 1)),
        [&] { return lida.count() + perdida.count() > 0; }, metas, "lista de veiculos");
    std::printf("lista de veículos, %u elementos de 1 byte: %lld ms, pico +%.1f MiB, %s %s\n",
                elementos, static_cast<long long>(e.ms), e.picoMiB,
                lida.count() > 0 ? "gravada" : "recusada (fluxo perdido)",
                metas.ate("lista de veiculos", double(e.ms), 1000, " ms").c_str());
    exigirDesfecho(metas, "lista de veiculos", lida.count() > 0,
                   elementos <= tcpClient::maximoElementos(Comando::GetVeiculos));
}

// A contracted-services list of whole elements (vehicle, item, action, allowed), each vehicle
// with ten rows, as many elements to a chunk as its 16-bit length allows.
QByteArray listaDeServicos(uint32_t elementos)
{
    const QByteArray modelo = bloco({U(0, 0), U(1, 0), U(2, 0), u(3, 1)});
    const uint32_t porChunk = (0xFFFF - 6) / uint32_t(modelo.size());
    QByteArray chunks;
    uint32_t quantos = 0;
    for (uint32_t feitos = 0; feitos < elementos; ++quantos) {
        const uint32_t n = qMin(elementos - feitos, porChunk);
        QByteArray array = hexa("01 00 02 00") + le16(uint16_t(n));
        for (uint32_t i = 0; i < n; ++i, ++feitos)
            array += bloco({U(0, 1 + feitos / 10), U(1, 1 + feitos % 10), U(2, 0), u(3, 1)});
        chunks += char(quantos) + le16(uint16_t(array.size())) + array;
    }
    return char(quantos) + chunks;
}

void medirServicos(uint32_t elementos, Metas &metas)
{
    Conexao c;
    if (!abriu(c, metas, "servicos contratados"))
        return;
    const uint16_t ticket
        = c.conf.novoComando(Comando::GetPermObriFinanceira, QVariant(), c.cmd.get());
    QSignalSpy recusada(c.cmd.get(), &comandos::comandoRecusado);
    const Conexao::Entrega e = c.entregar(
        resposta(Comando::GetPermObriFinanceira, ticket, listaDeServicos(elementos)) + SENTINELA,
        [&] { return recusada.count() > 0 || c.cliente->fluxoPerdido(); }, metas,
        "servicos contratados");
    std::printf("serviços contratados, %u elementos: %lld ms, pico +%.1f MiB, %s %s\n", elementos,
                static_cast<long long>(e.ms), e.picoMiB,
                c.cliente->fluxoPerdido() ? "recusada (fluxo perdido)" : "gravada",
                metas.ate("servicos contratados", double(e.ms), 1000, " ms").c_str());
    exigirDesfecho(metas, "servicos contratados", !c.cliente->fluxoPerdido(),
                   elementos <= tcpClient::maximoElementos(Comando::GetPermObriFinanceira));
}

void medirImagem(int lado, Metas &metas)
{
    Conexao c;
    if (!abriu(c, metas, "imagem do mapa"))
        return;
    const uint16_t ticket = c.conf.novoComando(Comando::GetMapaImagem, QVariant(), c.cmd.get());
    QSignalSpy anunciada(c.cmd.get(), &comandos::getMapaImagemOk);
    const QByteArray png = pngDeclarado(QSize(lado, lado));
    const QByteArray corpo = bloco({s(0, "C"), s(1, "UF"), U(2, uint32_t(png.size()))}) + png;
    QSignalSpy recusada(c.cmd.get(), &comandos::comandoRecusado);
    // A refused picture is told in a notice, logged where no box is installed: the refusal
    // written after it tells that the handler is done, and the idle decoder that the picture
    // was shown or refused.
    const Conexao::Entrega e = c.entregar(
        resposta(Comando::GetMapaImagem, ticket, corpo) + SENTINELA,
        [&] {
            return (anunciada.count() + recusada.count() > 0
                    && c.cmd->decodificadorImagens()->pendentes() == 0)
                   || c.cliente->fluxoPerdido();
        },
        metas, "imagem do mapa");
    std::printf("imagem do mapa, PNG de %d bytes declarando %d x %d: %lld ms, pico +%.1f MiB, %s "
                "%s\n",
                png.size(), lado, lado, static_cast<long long>(e.ms), e.picoMiB,
                anunciada.count() > 0 ? "mostrada" : "recusada",
                metas.ate("imagem do mapa", double(e.ms), 1000, " ms").c_str());
    // The same picture as the handler took it before each kind had its own limit.
    const CrescimentoPico pico;
    QElapsedTimer relogio;
    relogio.start();
    const QPixmap pixmap
        = QPixmap::fromImage(ImagemLimitada::ler(png, ImagemLimitada::limitePadrao()).imagem);
    const qint64 ms = relogio.elapsed();
    const double picoMiB = pico.miB();
    std::printf("  a mesma no limite geral (%d x %d): %lld ms, pico +%.1f MiB, %dx%d\n",
                ImagemLimitada::LADO_MAXIMO, ImagemLimitada::LADO_MAXIMO,
                static_cast<long long>(ms), picoMiB, pixmap.width(), pixmap.height());
    metas.exigir(std::isfinite(picoMiB), "imagem no limite geral: o pico de memoria nao se leu");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Argumentos argumentos(argc, argv, "bench_respostas_grandes [ELEMENTOS] [LADO] [SERVICOS]");
    const auto elementos = uint32_t(argumentos.inteiro(1, 390000, 1, "ELEMENTOS"));
    const int lado = argumentos.inteiro(2, 8192, 1, "LADO");
    const auto servicos = uint32_t(argumentos.inteiro(3, 400000, 1, "SERVICOS"));
    argumentos.semMaisQue(3);
    if (!argumentos.validos())
        return argumentos.uso();
    Metas metas;
    medirLista(elementos, metas);
    medirImagem(lado, metas);
    medirServicos(servicos, metas);
    // Whatever the sizes asked, the lists one element past their limits are refused.
    const uint32_t alemVeiculos = tcpClient::maximoElementos(Comando::GetVeiculos) + 1;
    const uint32_t alemServicos = tcpClient::maximoElementos(Comando::GetPermObriFinanceira) + 1;
    if (elementos != alemVeiculos)
        medirLista(alemVeiculos, metas);
    if (servicos != alemServicos)
        medirServicos(alemServicos, metas);
    return metas.concluir();
}
