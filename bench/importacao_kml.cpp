// The route register's KML reader (ImportacaoKml::ler, as its worker runs it) given hostile
// files, each at the size that showed its fault: entities referenced 10,000 and
// 1,000,000 times (34 KB and 3 MB: 10.24 million points, or the program's end), a path of
// 32 MiB, a text node of 30 MiB, 461,168 small folders, 474,159 folders of two points, 32 MiB
// of nesting; and what else a stream reader holds or compares: an attribute's value of 30 MiB,
// a comment and a CDATA section of 32 MiB, elements of 64 attributes, and a thousand routes of
// the shortest lines (the most points an import keeps). Prints, for each, the file's size, how long
// the read took, the growth of the resident set's peak over it and its ratio to the file's size,
// and what the read made of it (routes kept, folders left out, what the operator is told). Each
// case runs in a process of its own (the program runs itself again for each), so that one case's
// pages do not count in the next.
//
//   bench_importacao_kml [CASE...]     every case when none is named
// A case whose file could not be written or read, or whose peak was not read, fails the run; a
// named case that is none of them is refused.

#include "comum/limitesrequisicao.h"
#include "pontos/importacaokml.h"

#include "argumentos.h"
#include "crescimentopico.h"
#include "emprocessos.h"
#include "metas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr qint64 MIB = 1024 * 1024;
// The goal: the peak grows by no more than this many times the file's size, or this many MiB
// for a small file (the reader's blocks and what a read needs whatever the file).
constexpr double RAZAO_MAXIMA = 3.0;
constexpr double PICO_MINIMO_MIB = 4.0;
// The goal: a read or refusal of a file within the cap takes no more than this (a quiet
// machine: the largest read, a path of 32 MiB, takes about a second).
constexpr double SEGUNDOS_MAXIMOS = 5.0;

const QByteArray CABECALHO = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>\n";
const QByteArray RODAPE = "</Document></kml>\n";
const QByteArray ROTA = "<Placemark><LineString><coordinates>\n1,2\n3,4\n</coordinates>"
                        "</LineString></Placemark>";

// Writes a file a piece at a time, so that making it keeps none of it.
class Escrita
{
public:
    explicit Escrita(const QString &nome)
        : m_arquivo(nome)
    {
        m_ok = m_arquivo.open(QIODevice::WriteOnly);
    }

    Escrita &operator<<(const QByteArray &bytes)
    {
        m_ok = m_ok && m_arquivo.write(bytes) == bytes.size();
        return *this;
    }

    // 'pedaco' over and over until 'bytes' were written by this call.
    void repetir(const QByteArray &pedaco, qint64 bytes)
    {
        const QByteArray bloco = pedaco.repeated(int(qMax<qint64>(1, MIB / pedaco.size())));
        qint64 escritos = 0;
        for (; escritos + bloco.size() <= bytes; escritos += bloco.size())
            *this << bloco;
        for (; escritos + pedaco.size() <= bytes; escritos += pedaco.size())
            *this << pedaco;
    }

    bool concluir()
    {
        m_arquivo.close();
        return m_ok && m_arquivo.error() == QFileDevice::NoError;
    }

private:
    QFile m_arquivo;
    bool m_ok = false;
};

// A folder of one path, in as few bytes as the reader takes it.
QByteArray pasta(const QByteArray &nome, const QByteArray &pontos)
{
    return "<Folder><name>" + nome + "</name><coordinates>\n" + pontos + "</coordinates></Folder>";
}

void entidades(Escrita &e, int referencias)
{
    e << "<?xml version=\"1.0\"?>\n<!DOCTYPE kml [<!ENTITY e \""
      << QByteArray("1,2\n").repeated(1024)
      << "\">]>\n<kml><Document><Placemark><LineString><coordinates>\n";
    e.repetir("&e;", 3LL * referencias);
    e << "\n</coordinates></LineString></Placemark>" << RODAPE;
}

// 'pedaco' over and over for 'bytes' between 'antes' and 'depois'.
void envolto(Escrita &e, const QByteArray &antes, const QByteArray &pedaco, qint64 bytes,
             const QByteArray &depois)
{
    e << antes;
    e.repetir(pedaco, bytes);
    e << depois;
}

// 'quantas' folders of two points, each of its own name (in base 'base').
void pastas(Escrita &e, int quantas, int base)
{
    e << CABECALHO;
    for (int i = 0; i < quantas; ++i)
        e << pasta(QByteArray::number(i, base), "1,2\n3,4\n");
    e << RODAPE;
}

struct Caso
{
    const char *nome;
    ImportacaoKml::Modo modo;
    std::function<void(Escrita &)> escrever;
};

const std::vector<Caso> &casos()
{
    static const std::vector<Caso> todos{
        {"entidades_34k", ImportacaoKml::UmaRota, [](Escrita &e) { entidades(e, 10000); }},
        {"entidades_3m", ImportacaoKml::UmaRota, [](Escrita &e) { entidades(e, 1000000); }},
        {"caminho_32m", ImportacaoKml::UmaRota,
         [](Escrita &e) {
             envolto(e, CABECALHO + "<Placemark><LineString><coordinates>\n",
                     "-46.633308,-23.550520,0\n", 32 * MIB - 512,
                     "</coordinates></LineString></Placemark>" + RODAPE);
         }},
        {"texto_30m", ImportacaoKml::VariasRotas,
         [](Escrita &e) {
             envolto(e, CABECALHO + "<Folder><name>", "x", 30 * MIB,
                     "</name>" + ROTA + "</Folder>" + RODAPE);
         }},
        {"atributo_30m", ImportacaoKml::UmaRota,
         [](Escrita &e) {
             envolto(e, CABECALHO + "<Placemark id=\"", "x", 30 * MIB, "\"/>" + ROTA + RODAPE);
         }},
        {"pastas_461168", ImportacaoKml::VariasRotas, [](Escrita &e) { pastas(e, 461168, 10); }},
        {"pastas_474159", ImportacaoKml::VariasRotas, [](Escrita &e) { pastas(e, 474159, 36); }},
        {"aninhado_32m", ImportacaoKml::UmaRota,
         [](Escrita &e) {
             const qint64 niveis = (32 * MIB - 512) / 7;
             e << CABECALHO;
             e.repetir("<a>", 3 * niveis);
             e.repetir("</a>", 4 * niveis);
             e << RODAPE;
         }},
        {"comentario_32m", ImportacaoKml::UmaRota,
         [](Escrita &e) {
             envolto(e, "<?xml version=\"1.0\"?><!--", "x", 32 * MIB - 512,
                     "--><kml><Document>" + ROTA + RODAPE);
         }},
        {"cdata_32m", ImportacaoKml::UmaRota,
         [](Escrita &e) {
             envolto(e, CABECALHO + "<Placemark><description><![CDATA[", "x", 32 * MIB - 512,
                     "]]></description></Placemark>" + ROTA + RODAPE);
         }},
        {"atributos_32m", ImportacaoKml::UmaRota,
         [](Escrita &e) {
             QByteArray elemento = "<a";
             for (int i = 0; i < 64; ++i)
                 elemento += " b" + QByteArray::number(i) + "=\"1\"";
             envolto(e, CABECALHO, elemento + "/>\n", 32 * MIB - 512, ROTA + RODAPE);
         }},
        {"rotas_curtas_32m", ImportacaoKml::VariasRotas,
         [](Escrita &e) {
             const QByteArray pontos = QByteArray("1,2\n").repeated(
                 int((32 * MIB - 512) / 4 / ImportacaoKml::MAX_ROTAS) - 30);
             e << CABECALHO;
             for (int i = 0; i < ImportacaoKml::MAX_ROTAS; ++i)
                 e << pasta(QByteArray::number(i), pontos);
             e << RODAPE;
         }},
    };
    return todos;
}

const Caso *acharCaso(const QString &nome)
{
    for (const Caso &caso : casos())
        if (nome == QLatin1String(caso.nome))
            return &caso;
    return nullptr;
}

QString descrever(const ImportacaoKml::Resultado &resultado)
{
    // In the order of ImportacaoKml::Falha.
    static const char *const nomes[] = {"abertura",
                                        "nao_regular",
                                        "tamanho",
                                        "invalido",
                                        "tipo",
                                        "aninhamento",
                                        "atributos",
                                        "conversao",
                                        "fora_do_globo",
                                        "sem_coordenada",
                                        "rota_sem_coordenada",
                                        "xml",
                                        "pontos_demais"};
    QStringList avisos;
    for (const ImportacaoKml::Aviso &aviso : resultado.avisos)
        avisos << QLatin1String(nomes[int(aviso.falha)]);
    int pontos = 0;
    for (const ImportacaoKml::Rota &rota : resultado.rotas)
        pontos += rota.total;
    return QStringLiteral("rotas %1 (%2 pontos), de fora %3, avisos [%4]")
        .arg(resultado.rotas.size())
        .arg(pontos)
        .arg(resultado.deFora)
        .arg(avisos.join(QLatin1Char(',')));
}

// One case, in this process.
int medir(const Caso &caso)
{
    Metas metas;
    QTemporaryDir pastaTemporaria;
    const QString nome = pastaTemporaria.filePath(QStringLiteral("rotas.kml"));
    Escrita escrita(nome);
    caso.escrever(escrita);
    if (!metas.exigir(pastaTemporaria.isValid() && escrita.concluir(),
                      "o arquivo do caso nao se gravou"))
        return metas.concluir();
    const qint64 bytes = QFile(nome).size();
    metas.exigir(bytes <= ImportacaoKml::MAX_BYTES, "o arquivo do caso passa do limite");

    ImportacaoKml::Resultado resultado;
    const std::atomic_bool cancelado(false);
    const CrescimentoPico pico;
    QElapsedTimer relogio;
    relogio.start();
    const bool lido = ImportacaoKml::ler(nome, caso.modo, resultado, cancelado);
    const double segundos = double(relogio.nsecsElapsed()) / 1e9;
    const double picoMiB = pico.miB();
    metas.exigir(lido, "a leitura nao terminou");
    metas.exigir(!resultado.avisos.isEmpty() || !resultado.rotas.isEmpty(),
                 "a leitura nao disse nada");

    std::printf("%-18s %9.2f MiB  %s\n", caso.nome, double(bytes) / MIB,
                qPrintable(descrever(resultado)));
    std::printf("  leitura      %8.3f s   %s\n", segundos,
                metas.ate("tempo", segundos, SEGUNDOS_MAXIMOS, " s").c_str());
    const double arquivoMiB = double(bytes) / MIB;
    std::printf("  pico         %8.1f MiB (%.2fx o arquivo) %s\n", picoMiB, picoMiB / arquivoMiB,
                metas.ate("pico", picoMiB, qMax(RAZAO_MAXIMA * arquivoMiB, PICO_MINIMO_MIB), " MiB")
                    .c_str());
    std::fflush(stdout);
    return metas.concluir();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::string uso = "bench_importacao_kml [CASO...]; casos:";
    for (const Caso &caso : casos())
        uso += std::string(" ") + caso.nome;
    Argumentos argumentos(argc, argv, uso.c_str());
    QStringList nomes;
    for (int i = 1; i <= argumentos.quantos(); ++i) {
        const QString nome = QString::fromLocal8Bit(argv[i]);
        // A name that is none of the cases is refused by the usage line.
        if (!acharCaso(nome))
            argumentos.palavra(i, "um caso");
        nomes << nome;
    }
    if (!argumentos.validos())
        return argumentos.uso();
    if (nomes.size() == 1)
        return medir(*acharCaso(nomes.front()));
    if (nomes.isEmpty())
        for (const Caso &caso : casos())
            nomes << QLatin1String(caso.nome);
    return medirEmProcessos(nomes, "o caso");
}
