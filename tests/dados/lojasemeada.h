#pragma once

#include "dados.h"
#include "sdebug.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Small seeds for the tests of the store's reads: vehicles that differ only in what a read
// selects by, occurrences with the fields the occurrence operations look at, and a log file
// that catches the store's category-4 lines.
namespace semente {

struct Equipamento
{
    uint8_t modelo = 0;
    uint8_t classe = 0;
    uint8_t serial0 = 0;
    uint8_t serial1 = 0;
    uint8_t satelital = 0;
};

inline dadosVeiculo veiculo(uint32_t veioid, uint32_t clioid, const QString &placa,
                            const Equipamento &e = {}, bool video = false)
{
    return dadosVeiculo(veioid, clioid, placa, QStringLiteral("Modelo"), QStringLiteral("Cor"),
                        QStringLiteral("Descr"), 1, 2, e.serial0, e.serial1, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, e.satelital, 3, QStringLiteral("Rota"),
                        QString(), QString(), QString(), QString(), QStringLiteral("Frota"),
                        QStringLiteral("Grupo"), e.modelo, 4, e.classe, 5, 6,
                        QStringLiteral("2024-01-02 03:04:05"), 7000u, video);
}

inline dadosOcorrencia ocorrencia(uint64_t ocooid, uint32_t veioid, const QString &conf,
                                  uint32_t eveoid,
                                  const QString &data = QStringLiteral("2024-03-05 14:07:09"),
                                  const QString &visualizado = QString(),
                                  const QString &videoId = QString(), uint32_t videoStatus = 0)
{
    return dadosOcorrencia(ocooid, veioid, conf, QStringLiteral("Evento %1").arg(ocooid),
                           QStringLiteral("Ação"), data,
                           visualizado.isEmpty() ? QString() : QStringLiteral("operador"),
                           visualizado, eveoid, QStringLiteral("macro"), videoId, videoStatus);
}

// Catches the store's category-4 log lines in a file of its own; logging stops with it.
class CapturaLog
{
public:
    CapturaLog()
    {
        SDebug::instancia().iniciaDebug(SDebug::BancoDeDados | SDebug::EscreverArquivo,
                                        m_dir.filePath(QStringLiteral("debug.log")));
    }
    ~CapturaLog() { SDebug::instancia().iniciaDebug(0, QString()); }

    CapturaLog(const CapturaLog &) = delete;
    CapturaLog &operator=(const CapturaLog &) = delete;

    QString texto() const
    {
        QFile arquivo(m_dir.filePath(QStringLiteral("debug.log")));
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromLatin1(arquivo.readAll())
                                                 : QString();
    }

    // A line of the method's holding "erro=" (and a blank, where asked) and the message.
    bool temErro(const char *metodo, const QString &mensagem, bool espacoDuplo = false) const
    {
        const QString agulha = QStringLiteral("erro=")
                               + (espacoDuplo ? QStringLiteral(" ") : QString())
                               + mensagem.section(QLatin1Char('\n'), 0, 0);
        const QStringList linhas = texto().split(QLatin1Char('\n'));
        for (const QString &linha : linhas) {
            if (linha.contains(QLatin1String(metodo) + QLatin1Char(' ')) && linha.contains(agulha))
                return true;
        }
        return false;
    }

    // Any line of the method's.
    bool temLinha(const char *metodo, const QString &trecho) const
    {
        const QStringList linhas = texto().split(QLatin1Char('\n'));
        for (const QString &linha : linhas) {
            if (linha.contains(QLatin1String(metodo) + QLatin1Char(' ')) && linha.contains(trecho))
                return true;
        }
        return false;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace semente
