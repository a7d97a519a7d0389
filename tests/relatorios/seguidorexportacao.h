#pragma once

#include "relatorios/frmrelatorio.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>

#include <functional>

// Follows a report window's PDF export from its own thread: each page made and each page drawn
// into the file, with the thread that did it. 'acao' runs there too, after each is noted. The
// observer goes once the export's thread has nothing left.
class SeguidorExportacao
{
public:
    struct Passo
    {
        int pagina;
        bool impressa;
        QThread *thread;
    };

    explicit SeguidorExportacao(std::function<void(int pagina, bool impressa)> acao = {})
    {
        frmRelatorio::setObservadorExportacao([this, acao](int pagina, bool impressa) {
            {
                QMutexLocker trava(&m_trava);
                m_passos.append({pagina, impressa, QThread::currentThread()});
            }
            if (acao)
                acao(pagina, impressa);
        });
    }
    ~SeguidorExportacao()
    {
        frmRelatorio::exportador()->waitForDone();
        frmRelatorio::setObservadorExportacao({});
    }
    SeguidorExportacao(const SeguidorExportacao &) = delete;
    SeguidorExportacao &operator=(const SeguidorExportacao &) = delete;

    QList<Passo> passos() const
    {
        QMutexLocker trava(&m_trava);
        return m_passos;
    }
    // The pages drawn into the file, in order.
    QList<int> impressas() const
    {
        QList<int> paginas;
        for (const Passo &passo : passos())
            if (passo.impressa)
                paginas.append(passo.pagina);
        return paginas;
    }

    // What a program prints, or nothing when it does not end within 30 s.
    static QString saida(const QString &programa, const QStringList &argumentos)
    {
        QProcess processo;
        processo.start(programa, argumentos);
        if (!processo.waitForFinished(ESPERA_MS))
            return QString();
        return QString::fromUtf8(processo.readAllStandardOutput());
    }
    // The sheets of a PDF as poppler reads them; -1 when it reads none.
    static int folhasDoPdf(const QString &arquivo)
    {
        const QRegularExpressionMatch folhas
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                  .match(saida(QStringLiteral("pdfinfo"), {arquivo}));
        return folhas.hasMatch() ? folhas.captured(1).toInt() : -1;
    }

private:
    mutable QMutex m_trava;
    QList<Passo> m_passos;
};
