// The report download: an answer to a report request of each output format, its content
// packed by zlib or as the server sent it, through the connection, the unpacking, the HTML
// report window and its pages, and the CSV, KML and position-line outputs. Whatever the
// content, the client must never crash, leak or read out of bounds.
//
// The first byte chooses the format (its low three bits) and whether the rest is content that
// the harness packs (bit 7 clear) or packed bytes as they come, after four bytes of declared
// size (bit 7 set).

#include "ambientefuzz.h"
#include "comum/comando.h"
#include "prazocpu.h"
#include "relatorios/frmrelatorio.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <zlib.h>

#include <cstdint>

namespace {

constexpr uint8_t FORMATOS[]
    = {comandos::Html, comandos::Pdf, comandos::Csv, comandos::Kml, comandos::Pos, 0x20};
// A declared size at most this many times the packed bytes (and 64 KiB): what zlib can reach,
// without a gigabyte allocation per input.
constexpr uint32_t EXPANSAO_MAXIMA = 1032;

struct ambiente
{
    fuzz::sessao sessao;
    QTemporaryDir pasta;

    ambiente()
    {
        frmRelatorio::instalarEm(&sessao.cmd);
        sessao.cmd.setEscolhaArquivo([this](const QString &, const QString &, const QString &) {
            return pasta.filePath(QStringLiteral("relatorio"));
        });
    }
};

ambiente &amb()
{
    fuzz::app();
    static auto *a = new ambiente;
    return *a;
}

QByteArray le32(uint32_t valor)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((valor >> (8 * i)) & 0xFF));
    return bytes;
}

QByteArray respostaRelatorio(const uint8_t *dados, size_t tamanho)
{
    const bool bruto = (dados[0] & 0x80) != 0;
    ++dados;
    --tamanho;
    uint32_t declarado = 0;
    QByteArray comprimido;
    if (bruto) {
        if (tamanho < 4)
            return QByteArray();
        declarado = uint32_t(dados[0]) | uint32_t(dados[1]) << 8 | uint32_t(dados[2]) << 16
                    | uint32_t(dados[3]) << 24;
        comprimido = QByteArray(reinterpret_cast<const char *>(dados + 4), int(tamanho - 4));
        declarado %= qMax<uint32_t>(65536, uint32_t(comprimido.size()) * EXPANSAO_MAXIMA) + 1;
    } else {
        uLongf limite = compressBound(uLong(tamanho));
        comprimido.resize(int(limite));
        if (compress(reinterpret_cast<Bytef *>(comprimido.data()), &limite, dados, uLong(tamanho))
            != Z_OK)
            return QByteArray();
        comprimido.resize(int(limite));
        declarado = uint32_t(tamanho);
    }
    const uint16_t codigo = Comando::GetRelatorio2;
    QByteArray pacote("A");
    pacote += char(codigo & 0xFF);
    pacote += char(codigo >> 8);
    pacote += char(codigo & 0xFF);
    pacote += char(codigo >> 8);
    pacote += char(2);
    pacote += char(0) + QByteArray("\x04\x00", 2) + le32(declarado);
    pacote += char(1) + QByteArray("\x04\x00", 2) + le32(uint32_t(comprimido.size()));
    return pacote + comprimido;
}

// The report window's pages, turned the ways the operator can.
void folhear()
{
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        auto *relatorio = qobject_cast<frmRelatorio *>(janela);
        if (!relatorio)
            continue;
        relatorio->actPgProx_triggered();
        relatorio->actPgUlt_triggered();
        relatorio->actPgAnt_triggered();
        relatorio->actPgIni_triggered();
        relatorio->actZoomMais_triggered();
        relatorio->actZoomMenos_triggered();
        delete relatorio;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho);

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::aquecerTextoRico();
    // The session and its store, and a first HTML report through the whole path (its window
    // shown, its icons, its style), are made before the first input: they are not its time (the
    // first HTML report took 0.85 s, the same report again 0.17 to 0.37 s).
    static const char aquecimento[] = "\0<p>aquecimento</p>";
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(aquecimento), sizeof aquecimento - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    if (tamanho == 0)
        return 0;
    ambiente &a = amb();
    const uint8_t formato = FORMATOS[(dados[0] & 0x07) % sizeof FORMATOS];
    const QByteArray pacote = respostaRelatorio(dados, tamanho);
    if (pacote.isEmpty())
        return 0;
    // The pending request as the report menu sends it: report, vehicle, value types, values,
    // format.
    a.sessao.pedirTudo(Comando::GetRelatorio2,
                       QVariantList{7u, 0u, QString(), QStringList(), int(formato)});
    fuzz::alimentar(new tcpClient(nullptr, &a.sessao.conf, &a.sessao.cmd, tcpClient::Temporaria),
                    reinterpret_cast<const uint8_t *>(pacote.constData()), size_t(pacote.size()));
    // The report is unpacked, and saved or stored, away from the event loop after its answer
    // was read: it is done once the event loop has taken what the worker handed back.
    QElapsedTimer relogio;
    relogio.start();
    while (a.sessao.cmd.relatoriosPendentes() > 0 && relogio.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    folhear();
    QDir(a.pasta.path()).removeRecursively();
    QDir().mkpath(a.pasta.path());
    return 0;
}
