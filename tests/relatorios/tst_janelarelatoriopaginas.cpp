#include "plataforma/contadoresprocesso.h"
#include "relatorios/frmrelatorio.h"
#include "relatorios/seguidorexportacao.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/htmlhostil.h"
#include "suporte/travatrabalhador.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/exibidorhtml.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QPrinter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <atomic>
#include <memory>

// The report window: pages cut at the zeros, navigation within bounds, the PDF export of the
// reports that allow it and what the operator is told about the file.
class TesteJanelaRelatorioPaginas : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> m_conf;

    static QByteArray paginas(int quantas)
    {
        QByteArray buffer;
        for (int i = 0; i < quantas; ++i)
            buffer += "<p>pagina " + QByteArray::number(i) + "</p>" + QByteArray(1, '\0');
        return buffer;
    }

    // The page once the browser shows it: it is made and laid out off the GUI thread first.
    static bool esperarPagina(frmRelatorio &janela)
    {
        return QTest::qWaitFor([&janela] { return !janela.aguardando(); }, ESPERA_MS);
    }

    // What the page itself says, without the notice above a page shown as text.
    static QString textoDaPagina(frmRelatorio &janela)
    {
        QString texto = janela.pagina()->toPlainText();
        const QString aviso = exibidorHtml::avisoComplexa() + QStringLiteral("\n\n");
        if (texto.startsWith(aviso))
            texto.remove(0, aviso.size());
        return texto;
    }

    static QString saida(const QString &programa, const QStringList &argumentos)
    {
        return SeguidorExportacao::saida(programa, argumentos);
    }

    // Whether the export's progress is in the window's toolbar.
    static bool progressoVisivel(frmRelatorio &janela)
    {
        const auto *progresso = janela.findChild<QProgressBar *>(QStringLiteral("progressoPdf"));
        for (const QWidgetAction *acao : janela.findChildren<QWidgetAction *>())
            if (progresso && acao->defaultWidget() == progresso)
                return acao->isVisible();
        return false;
    }

    // A report of 53 with its PDF chosen to go into 'arquivo'.
    static void escolherPdf(frmRelatorio &janela, const QString &arquivo)
    {
        janela.setEscolhaArquivo(
            [arquivo](const QString &, const QString &, const QString &) { return arquivo; });
    }

private slots:
    void init() { m_conf = std::make_unique<cliConf>(); }
    void cleanup() { m_conf.reset(); }

    void paginasCortadasNosZeros_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QStringList>("html");
        QTest::newRow("duas") << QByteArray("A\0B\0", 4) << QStringList{"A>", "B>"};
        QTest::newRow("vazia no meio") << QByteArray("A\0\0B\0", 5) << QStringList{"A>", ">", "B>"};
        QTest::newRow("vazia no inicio") << QByteArray("\0A\0", 3) << QStringList{">", "A>"};
        // Content sent without its final NUL is shown as sent.
        QTest::newRow("sem zero final") << QByteArray("<p>abc</p>") << QStringList{"<p>abc</p>"};
        QTest::newRow("última sem zero final")
            << QByteArray("A\0<p>b</p>", 10) << QStringList{"A>", "<p>b</p>"};
        QTest::newRow("nenhuma") << QByteArray() << QStringList{};
        QTest::newRow("quebras e aspas")
            << QByteArray("<td style=\"border-top-style: hidden; border-left-style: "
                          "hidden;\"></td>\r\n\0")
            << QStringList{"<td width = '10%' style='border-top-style: hidden; "
                           "border-left-style: hidden;'><div "
                           "style='min-width:120px;min-height:30px'></div></td>"};
    }
    void paginasCortadasNosZeros()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QStringList, html);
        frmRelatorio janela(buffer, nullptr, m_conf.get(), 1);
        QCOMPARE(janela.totalPaginas(), html.size());
        // Each page as the browser gets it: bounded.
        for (int i = 0; i < html.size(); ++i)
            QCOMPARE(janela.htmlPagina(i), documentoHtmlSeguro::limitado(html.at(i)));
        QCOMPARE(janela.htmlPagina(-1), QString());
        QCOMPARE(janela.htmlPagina(html.size()), QString());
    }

    void navegacaoRespeitaOsLimites()
    {
        frmRelatorio janela(QByteArray("A\0\0B\0", 5), nullptr, m_conf.get(), 1);
        QCOMPARE(janela.paginaAtual(), 0);
        QVERIFY(esperarPagina(janela));
        QVERIFY(janela.pagina()->toPlainText().startsWith(QLatin1String("A")));
        janela.actPgAnt_triggered();
        janela.actPgIni_triggered();
        QCOMPARE(janela.paginaAtual(), 0);
        janela.actPgProx_triggered();
        QCOMPARE(janela.paginaAtual(), 1);
        janela.actPgUlt_triggered();
        QCOMPARE(janela.paginaAtual(), 2);
        QVERIFY(esperarPagina(janela));
        QVERIFY(janela.pagina()->toPlainText().startsWith(QLatin1String("B")));
        janela.actPgProx_triggered();
        janela.actPgUlt_triggered();
        QCOMPARE(janela.paginaAtual(), 2);
        janela.actPgAnt_triggered();
        QCOMPARE(janela.paginaAtual(), 1);
        janela.actPgIni_triggered();
        QCOMPARE(janela.paginaAtual(), 0);
    }

    // An answer may unpack to 256 MiB of zeros, each of them a page: the window keeps no list
    // of its pages (16 Mi empty pages took 256 MiB of lists and 256 MiB kept minutes), and
    // turns to any of them.
    void paginasVaziasSemLista()
    {
        const int quantas = 16 * 1024 * 1024;
        QByteArray zeros(quantas, '\0');
        zeros.replace(quantas - 2, 1, "B", 1);
        QFile pico(QStringLiteral("/proc/self/clear_refs"));
        QVERIFY(pico.open(QIODevice::WriteOnly) && pico.write("5") == 1);
        pico.close();
        const qint64 antes = ContadoresProcesso::lerStatusKb("VmHWM");
        frmRelatorio janela(zeros, nullptr, m_conf.get(), 1);
        // The last zero ends the page of the letter before it.
        QCOMPARE(janela.totalPaginas(), quantas - 1);
        janela.actPgUlt_triggered();
        QCOMPARE(janela.paginaAtual(), quantas - 2);
        QCOMPARE(janela.htmlPagina(quantas - 2),
                 documentoHtmlSeguro::limitado(QStringLiteral("B>")));
        QCOMPARE(janela.htmlPagina(1), documentoHtmlSeguro::limitado(QStringLiteral(">")));
        QVERIFY(esperarPagina(janela));
        const qint64 acrescimo = ContadoresProcesso::lerStatusKb("VmHWM") - antes;
        QVERIFY2(acrescimo < 64 * 1024, qPrintable(QString::number(acrescimo)));
    }

    // Each page is found in the content and bounded on the worker: what the window's making
    // and a turn of the page leave to the GUI thread does not grow with the page (a page of
    // 256 MiB had its first megabytes copied and rewritten there). Until the page comes, the
    // browser says it is loading and has been handed nothing.
    void paginaFeitaNoTrabalhador()
    {
        const QByteArray conteudo("<p>um</p>\0<p>dois</p>\0", 22);
        auto trava = std::make_unique<TravaTrabalhador>(frmRelatorio::trabalhador());
        frmRelatorio janela(conteudo, nullptr, m_conf.get(), 1);
        QCoreApplication::processEvents();
        QVERIFY(janela.aguardando());
        QVERIFY(!janela.pagina()->exibidor()->aguardando());
        QCOMPARE(janela.pagina()->toPlainText(), exibidorHtml::avisoCarregando());
        trava->liberar();
        QVERIFY(esperarPagina(janela));
        QVERIFY(janela.pagina()->toPlainText().startsWith(QLatin1String("um")));

        trava = std::make_unique<TravaTrabalhador>(frmRelatorio::trabalhador());
        janela.actPgProx_triggered();
        QCoreApplication::processEvents();
        QVERIFY(janela.aguardando());
        QVERIFY(!janela.pagina()->exibidor()->aguardando());
        QCOMPARE(janela.pagina()->toPlainText(), exibidorHtml::avisoCarregando());
        // Only the last page asked for is made and shown.
        janela.actPgAnt_triggered();
        janela.actPgProx_triggered();
        trava->liberar();
        QVERIFY(esperarPagina(janela));
        QVERIFY(janela.pagina()->toPlainText().startsWith(QLatin1String("dois")));
    }

    // A window closed with its page still to make: the job finds it gone, and the content goes
    // on the worker too (256 MiB given back hold a thread 80-130 ms), not in the window's
    // destruction.
    void janelaDestruidaComAPaginaPorFazer()
    {
        const QByteArray conteudo = paginas(2);
        TravaTrabalhador trava(frmRelatorio::trabalhador());
        auto janela = std::make_unique<frmRelatorio>(conteudo, nullptr, m_conf.get(), 1);
        janela->actPgProx_triggered();
        janela.reset();
        QVERIFY(!conteudo.isDetached());
        trava.liberarEsvaziar();
        QVERIFY(conteudo.isDetached());
    }

    void todasAsAcoesTemIcone()
    {
        frmRelatorio janela(paginas(1), nullptr, m_conf.get(), 53);
        const auto acoes = janela.findChild<QToolBar *>()->actions();
        QVERIFY(acoes.size() >= 8);
        for (const QAction *acao : acoes)
            QVERIFY2(acao->isSeparator() || !acao->icon().pixmap(16, 16).isNull(),
                     qPrintable(acao->text()));
    }

    void pdfSoNosRelatoriosQuePermitem()
    {
        frmRelatorio outro(paginas(1), nullptr, m_conf.get(), 52);
        QVERIFY(!outro.acaoSalvarPdf()->isVisible());
        int chamadas = 0;
        outro.setEscolhaArquivo([&chamadas](const QString &, const QString &, const QString &) {
            ++chamadas;
            return QString();
        });
        outro.actSalvarPdf_triggered();
        QCOMPARE(chamadas, 0);

        GravadorNotificacoes gravador;
        frmRelatorio vazio(QByteArray(), nullptr, m_conf.get(), 53);
        QVERIFY(vazio.acaoSalvarPdf()->isVisible());
        vazio.actSalvarPdf_triggered();
        QCOMPARE(gravador.quantidade(), 1);
        QCOMPARE(gravador.vistas().at(0).titulo, QStringLiteral("Imprimir"));
        QCOMPARE(gravador.vistas().at(0).texto,
                 QStringLiteral("Relatório sem conteúdo para impressão."));
    }

    void nomePadraoDoArquivo()
    {
        QCOMPARE(frmRelatorio::sanitizarNomeArquivo(QStringLiteral("a/b")), QStringLiteral("a_b"));
        QCOMPARE(frmRelatorio::sanitizarNomeArquivo(QStringLiteral("   ")),
                 QStringLiteral("relatorio"));
        QCOMPARE(frmRelatorio::sanitizarNomeArquivo(QString()), QStringLiteral("relatorio"));
        frmRelatorio janela(paginas(1), nullptr, m_conf.get(), 53);
        const QString nome = janela.nomeArquivoPdfPadrao();
        QVERIFY2(QRegularExpression(QStringLiteral("^Relatório_\\d{8}_\\d{6}\\.pdf$"))
                     .match(nome)
                     .hasMatch(),
                 qPrintable(nome));
    }

    void amostragemDasPaginas()
    {
        QCOMPARE(frmRelatorio::paginasAmostradas(180).size(), 180);
        const QList<int> amostra = frmRelatorio::paginasAmostradas(181);
        QList<int> esperada{0, 1, 2, 3, 4};
        for (int i = 10; i < 176; i += 10)
            esperada.append(i);
        esperada += {176, 177, 178, 179, 180};
        QCOMPARE(amostra, esperada);
    }

    // The PDF is landscape with one sheet per page, and the operator gets a link to it that
    // survives blanks and markup in the chosen name.
    void pdfGravadoEAvisado()
    {
        QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/rel <x> & y-XXXXXX"));
        QVERIFY(pasta.isValid());
        frmRelatorio janela(paginas(3), nullptr, m_conf.get(), 53);
        QString inicial;
        janela.setEscolhaArquivo(
            [&](const QString &titulo, const QString &sugerido, const QString &filtro) {
                [&] {
                    QCOMPARE(titulo, QStringLiteral("Salvar relatório em PDF"));
                    QCOMPARE(filtro, QStringLiteral("Arquivos PDF (*.pdf)"));
                }();
                inicial = sugerido;
                return pasta.filePath(QStringLiteral("saida"));
            });
        QSignalSpy evento(&janela, &frmRelatorio::novoEvento);
        janela.actSalvarPdf_triggered();
        QVERIFY2(QFileInfo(inicial).fileName().startsWith(QStringLiteral("Relatório_")),
                 qPrintable(inicial));
        const QString arquivo = pasta.filePath(QStringLiteral("saida.pdf"));
        // Written on the export's thread: announced once whole.
        QTRY_COMPARE_WITH_TIMEOUT(evento.count(), 1, ESPERA_MS);
        QVERIFY(QFileInfo(arquivo).size() > 0);
        QCOMPARE(evento.at(0).at(0).value<uint16_t>(), uint16_t(8));
        const QVariantList lista = evento.at(0).at(1).toList();
        QCOMPARE(lista.value(0).toString(), QStringLiteral("Salvar relatório em PDF"));
        const QString link = QUrl::fromLocalFile(arquivo).toString(QUrl::FullyEncoded);
        QCOMPARE(lista.value(1).toString(),
                 QStringLiteral("Arquivo salvo em <a href=\"%1\">%2</a>.")
                     .arg(link.toHtmlEscaped(), arquivo.toHtmlEscaped()));
        QVERIFY(!link.contains(QLatin1Char(' ')));
        // The one local file the notice may open.
        QCOMPARE(lista.value(2).toUrl(), QUrl::fromLocalFile(arquivo));

        const QString info = saida(QStringLiteral("pdfinfo"), {arquivo});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b"))),
                 qPrintable(info));
        const QRegularExpressionMatch medida
            = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
        QVERIFY(medida.hasMatch());
        QVERIFY(medida.captured(1).toDouble() > medida.captured(2).toDouble());
        const QString texto = saida(QStringLiteral("pdftotext"), {arquivo, QStringLiteral("-")});
        QVERIFY(texto.contains(QLatin1String("pagina 2")));
        QCOMPARE(janela.ultimaResolucaoPdf(), QPrinter(QPrinter::HighResolution).resolution());

        // The first page as poppler draws it: wider than high, and the report's text inked.
        const QString imagem = pasta.filePath(QStringLiteral("pagina1"));
        saida(QStringLiteral("pdftoppm"),
              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
               QStringLiteral("-singlefile"), arquivo, imagem});
        const QImage pagina(imagem + QStringLiteral(".png"));
        QVERIFY(!pagina.isNull());
        QVERIFY(pagina.width() > pagina.height());
        int escuros = 0;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                escuros += qGray(pagina.pixel(x, y)) < 128 ? 1 : 0;
        QVERIFY2(escuros > 20, qPrintable(QString::number(escuros)));
    }

    void relatorioLongoEmResolucaoMenor_data()
    {
        QTest::addColumn<int>("quantas");
        QTest::addColumn<bool>("reduzida");
        QTest::newRow("299") << 299 << false;
        QTest::newRow("300") << 300 << true;
    }
    void relatorioLongoEmResolucaoMenor()
    {
        QFETCH(int, quantas);
        QFETCH(bool, reduzida);
        frmRelatorio janela(paginas(quantas), nullptr, m_conf.get(), 53);
        // Cancelled: only the printer's preparation runs.
        janela.setEscolhaArquivo(
            [](const QString &, const QString &, const QString &) { return QString(); });
        QSignalSpy evento(&janela, &frmRelatorio::novoEvento);
        janela.actSalvarPdf_triggered();
        QCOMPARE(evento.count(), 0);
        QCOMPARE(janela.ultimaResolucaoPdf() == 150, reduzida);
    }

    // A newer report while the save dialog is open must not destroy the window under it.
    void janelaOcupadaSobreviveAoDialogo()
    {
        auto *janela = new frmRelatorio(paginas(1), nullptr, m_conf.get(), 53);
        QPointer<frmRelatorio> guarda(janela);
        janela->setEscolhaArquivo([janela](const QString &, const QString &, const QString &) {
            [&] { QVERIFY(janela->ocupada()); }();
            janela->hide();
            janela->deleteLater();
            return QStringLiteral("/nao/existe/x.pdf");
        });
        janela->actSalvarPdf_triggered();
        QVERIFY(guarda);
        QVERIFY(!janela->ocupada());
        QTRY_VERIFY(guarda.isNull());
    }

    // The export's pages are made, laid out and drawn on the export's thread (a page of
    // 256 MiB took 18-95 ms to make and as long to lay out on the GUI thread), each into its
    // sheet in order; the first page, measured last, is made once (it was made twice).
    void exportacaoForaDaThreadDaInterface_data()
    {
        QTest::addColumn<int>("quantas");
        QTest::newRow("uma") << 1;
        QTest::newRow("três") << 3;
        // Past the 20 pages the GUI thread's loop once turned at.
        QTest::newRow("25") << 25;
    }
    void exportacaoForaDaThreadDaInterface()
    {
        QFETCH(int, quantas);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("saida.pdf"));
        frmRelatorio janela(paginas(quantas), nullptr, m_conf.get(), 53);
        escolherPdf(janela, arquivo);
        QSignalSpy evento(&janela, &frmRelatorio::novoEvento);
        SeguidorExportacao seguidor;
        janela.actSalvarPdf_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(evento.count(), 1, ESPERA_MS);
        QList<int> todas;
        for (int i = 0; i < quantas; ++i)
            todas.append(i);
        QCOMPARE(seguidor.impressas(), todas);
        int primeiraFeita = 0;
        for (const SeguidorExportacao::Passo &passo : seguidor.passos()) {
            QVERIFY(passo.thread != QThread::currentThread());
            primeiraFeita += passo.pagina == 0 && !passo.impressa ? 1 : 0;
        }
        QCOMPARE(primeiraFeita, 1);
        QCOMPARE(SeguidorExportacao::folhasDoPdf(arquivo), quantas);
    }

    // A window destroyed outright while its PDF is written (the main window closing) stops the
    // export at the next page: the part written is deleted and the operator told. It was left
    // behind, a PDF of fewer pages than the report, and nothing said.
    void janelaDestruidaNaExportacaoApagaOArquivo()
    {
        GravadorNotificacoes gravador;
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("saida.pdf"));
        auto *janela = new frmRelatorio(paginas(25), nullptr, m_conf.get(), 53);
        const QPointer<frmRelatorio> guarda(janela);
        escolherPdf(*janela, arquivo);
        QSemaphore destruida;
        // Whether the main thread ran the deletion while the export waited for it.
        std::atomic<bool> aTempo{false};
        SeguidorExportacao seguidor([&destruida, &aTempo, guarda](int pagina, bool impressa) {
            if (pagina != 0 || !impressa)
                return;
            QMetaObject::invokeMethod(
                qApp,
                [&destruida, guarda] {
                    delete guarda.data();
                    destruida.release();
                },
                Qt::QueuedConnection);
            aTempo = destruida.tryAcquire(1, ESPERA_MS);
        });
        janela->actSalvarPdf_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(gravador.quantidade(), 1, ESPERA_MS);
        QVERIFY(aTempo);
        QVERIFY(guarda.isNull());
        QCOMPARE(gravador.vistas().at(0).tipo, Notificador::Tipo::Aviso);
        QVERIFY2(gravador.vistas().at(0).texto.contains(arquivo),
                 qPrintable(gravador.vistas().at(0).texto));
        QVERIFY(!QFileInfo::exists(arquivo));
        QVERIFY(seguidor.impressas().size() < 25);
    }

    // The operator sees how far an export got: the bar shows from its start, and reaches the
    // report's last page before the file is announced; it goes once the export ends.
    void progressoChegaAoTotal_data()
    {
        QTest::addColumn<int>("quantas");
        QTest::newRow("uma") << 1;
        QTest::newRow("25") << 25;
    }
    void progressoChegaAoTotal()
    {
        QFETCH(int, quantas);
        QTemporaryDir pasta;
        frmRelatorio janela(paginas(quantas), nullptr, m_conf.get(), 53);
        escolherPdf(janela, pasta.filePath(QStringLiteral("saida.pdf")));
        auto *progresso = janela.findChild<QProgressBar *>(QStringLiteral("progressoPdf"));
        QVERIFY(progresso);
        QVERIFY(!progressoVisivel(janela));
        QSignalSpy valores(progresso, &QProgressBar::valueChanged);
        QSignalSpy concluida(&janela, &frmRelatorio::exportacaoConcluida);
        janela.actSalvarPdf_triggered();
        QVERIFY(progressoVisivel(janela));
        QCOMPARE(progresso->maximum(), quantas);
        QTRY_COMPARE_WITH_TIMEOUT(concluida.count(), 1, ESPERA_MS);
        QCOMPARE(concluida.at(0).at(0).toBool(), true);
        QVERIFY(!valores.isEmpty());
        QCOMPARE(valores.last().at(0).toInt(), quantas);
        QVERIFY2(progresso->text().contains(QString::number(quantas)),
                 qPrintable(progresso->text()));
        QVERIFY(!progressoVisivel(janela));
    }

    // Cancelled in the middle, the export stops at its next page: the part written is deleted,
    // the operator told, and the window turns its pages and exports again. An export of
    // minutes could not be stopped.
    void cancelarNoMeioApagaOArquivo()
    {
        GravadorNotificacoes gravador;
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("saida.pdf"));
        frmRelatorio janela(paginas(25), nullptr, m_conf.get(), 53);
        escolherPdf(janela, arquivo);
        auto *cancelar = janela.findChild<QToolButton *>(QStringLiteral("cancelarPdf"));
        QVERIFY(cancelar);
        QSemaphore cancelada;
        // The first export only: the second goes to its end.
        std::atomic<bool> primeira{true};
        std::atomic<bool> aTempo{false};
        SeguidorExportacao seguidor(
            [&cancelada, &primeira, &aTempo, cancelar](int pagina, bool impressa) {
                if (pagina != 4 || !impressa || !primeira.exchange(false))
                    return;
                QMetaObject::invokeMethod(
                    cancelar,
                    [&cancelada, cancelar] {
                        cancelar->click();
                        cancelada.release();
                    },
                    Qt::QueuedConnection);
                aTempo = cancelada.tryAcquire(1, ESPERA_MS);
            });
        QSignalSpy concluida(&janela, &frmRelatorio::exportacaoConcluida);
        QSignalSpy evento(&janela, &frmRelatorio::novoEvento);
        janela.actSalvarPdf_triggered();
        QVERIFY(cancelar->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(concluida.count(), 1, ESPERA_MS);
        QVERIFY(aTempo);
        QCOMPARE(concluida.at(0).at(0).toBool(), false);
        QCOMPARE(seguidor.impressas(), (QList<int>{0, 1, 2, 3, 4}));
        QVERIFY(!QFileInfo::exists(arquivo));
        QCOMPARE(evento.count(), 0);
        QCOMPARE(gravador.quantidade(), 1);
        QCOMPARE(gravador.vistas().at(0).tipo, Notificador::Tipo::Informacao);
        QCOMPARE(gravador.vistas().at(0).texto,
                 QStringLiteral("A exportação do PDF foi cancelada: o arquivo incompleto %1 foi "
                                "apagado.")
                     .arg(arquivo));

        QVERIFY(!janela.ocupada());
        QVERIFY(!janela.exportando());
        QVERIFY(!progressoVisivel(janela));
        QVERIFY(janela.acaoSalvarPdf()->isEnabled());
        janela.actPgProx_triggered();
        QVERIFY(esperarPagina(janela));
        QVERIFY(janela.pagina()->toPlainText().startsWith(QLatin1String("pagina 1")));
        janela.actSalvarPdf_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(evento.count(), 1, ESPERA_MS);
        QCOMPARE(SeguidorExportacao::folhasDoPdf(arquivo), 25);
    }

    // A file past its bound is not kept: the export stops within a few sheets of it, or as the
    // file closes, the part written is deleted and the operator told. Qt's PDF writer went on
    // past 2 GiB with negative offsets, and the file was announced.
    void pdfGrandeDemaisApagado_data()
    {
        QTest::addColumn<int>("menos");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<bool>("inteira");
        QTest::newRow("do tamanho do PDF") << 0 << 1 << true;
        QTest::newRow("um byte a menos") << 1 << 1 << false;
        QTest::newRow("metade") << 0 << 2 << false;
    }
    void pdfGrandeDemaisApagado()
    {
        QFETCH(int, menos);
        QFETCH(int, divisor);
        QFETCH(bool, inteira);
        // Pages of numbers that compress little: the file grows with each sheet.
        constexpr int quantas = 4 * frmRelatorio::PAGINAS_POR_MEDIDA;
        QByteArray conteudo;
        for (int i = 0; i < quantas; ++i) {
            conteudo += "<p>";
            for (int n = 0; n < 600; ++n)
                conteudo += QByteArray::number((i * 7919 + n * 104729) % 1000003) + ' ';
            conteudo += "</p>" + QByteArray(1, '\0');
        }
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("saida.pdf"));
        qint64 tamanho = 0;
        {
            frmRelatorio janela(conteudo, nullptr, m_conf.get(), 53);
            escolherPdf(janela, arquivo);
            QSignalSpy concluida(&janela, &frmRelatorio::exportacaoConcluida);
            janela.actSalvarPdf_triggered();
            QTRY_COMPARE_WITH_TIMEOUT(concluida.count(), 1, ESPERA_MS);
            tamanho = QFileInfo(arquivo).size();
            QVERIFY(QFile::remove(arquivo));
        }
        QVERIFY(tamanho > 0);

        GravadorNotificacoes gravador;
        frmRelatorio janela(conteudo, nullptr, m_conf.get(), 53);
        escolherPdf(janela, arquivo);
        const qint64 maximo = tamanho / divisor - menos;
        janela.setMaximoBytesPdf(maximo);
        SeguidorExportacao seguidor;
        QSignalSpy concluida(&janela, &frmRelatorio::exportacaoConcluida);
        QSignalSpy evento(&janela, &frmRelatorio::novoEvento);
        janela.actSalvarPdf_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(concluida.count(), 1, ESPERA_MS);
        QCOMPARE(concluida.at(0).at(0).toBool(), inteira);
        QVERIFY(!janela.exportando());
        QVERIFY(janela.acaoSalvarPdf()->isEnabled());
        if (inteira) {
            QCOMPARE(evento.count(), 1);
            QCOMPARE(gravador.quantidade(), 0);
            QCOMPARE(SeguidorExportacao::folhasDoPdf(arquivo), quantas);
            return;
        }
        QVERIFY(!QFileInfo::exists(arquivo));
        QCOMPARE(evento.count(), 0);
        QCOMPARE(gravador.quantidade(), 1);
        QCOMPARE(gravador.vistas().at(0).tipo, Notificador::Tipo::Aviso);
        QCOMPARE(gravador.vistas().at(0).texto,
                 QStringLiteral("O PDF passou de %1, o máximo que o arquivo pode ter: o arquivo "
                                "incompleto %2 foi apagado. Peça o relatório de um período "
                                "menor.")
                     .arg(QLocale().formattedDataSize(maximo), arquivo));
        // Half the file's bound is passed well before its last sheet, and seen at the next look.
        const int impressas = seguidor.impressas().size();
        if (divisor > 1) {
            QVERIFY2(impressas < quantas, qPrintable(QString::number(impressas)));
            QCOMPARE(impressas % frmRelatorio::PAGINAS_POR_MEDIDA, 0);
        }
    }

    // An earlier file of the chosen name is emptied by the export's thread, not by the GUI
    // thread when the name is checked: freeing 256 MB held the event loop 84-102 ms.
    void arquivoAnteriorEsvaziadoNoExportador()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("saida.pdf"));
        const QByteArray anterior(64 * 1024, 'x');
        {
            QFile escrita(arquivo);
            QVERIFY(escrita.open(QIODevice::WriteOnly));
            QCOMPARE(escrita.write(anterior), qint64(anterior.size()));
        }
        frmRelatorio janela(paginas(3), nullptr, m_conf.get(), 53);
        escolherPdf(janela, arquivo);
        QSignalSpy concluida(&janela, &frmRelatorio::exportacaoConcluida);
        {
            TravaTrabalhador trava(frmRelatorio::exportador());
            janela.actSalvarPdf_triggered();
            QVERIFY(janela.exportando());
            QCOMPARE(QFileInfo(arquivo).size(), qint64(anterior.size()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(concluida.count(), 1, ESPERA_MS);
        QCOMPARE(concluida.at(0).at(0).toBool(), true);
        QCOMPARE(SeguidorExportacao::folhasDoPdf(arquivo), 3);
        QVERIFY(QFileInfo(arquivo).size() < anterior.size());
    }

    // Past the pages a PDF may have, the operator is told at once and no file is asked for (256
    // Mi empty pages took 3.4 hours and 170 GB of file).
    void paginasDemaisParaUmPdf_data()
    {
        QTest::addColumn<int>("quantas");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("no máximo") << frmRelatorio::MAXIMO_PAGINAS_PDF << false;
        QTest::newRow("uma a mais") << frmRelatorio::MAXIMO_PAGINAS_PDF + 1 << true;
    }
    void paginasDemaisParaUmPdf()
    {
        QFETCH(int, quantas);
        QFETCH(bool, recusada);
        GravadorNotificacoes gravador;
        frmRelatorio janela(QByteArray(quantas, '\0'), nullptr, m_conf.get(), 53);
        QCOMPARE(janela.totalPaginas(), quantas);
        int perguntas = 0;
        janela.setEscolhaArquivo([&perguntas](const QString &, const QString &, const QString &) {
            ++perguntas;
            return QString();
        });
        janela.actSalvarPdf_triggered();
        QCOMPARE(perguntas, recusada ? 0 : 1);
        QCOMPARE(gravador.quantidade(), recusada ? 1 : 0);
        if (recusada)
            QCOMPARE(gravador.vistas().at(0).texto,
                     QStringLiteral("O relatório tem %1 páginas, mais do que as %2 que um PDF "
                                    "pode ter. Peça o relatório de um período menor.")
                         .arg(QLocale().toString(quantas),
                              QLocale().toString(frmRelatorio::MAXIMO_PAGINAS_PDF)));
    }

    void escapeFechaEGuardaOTamanho()
    {
        frmRelatorio janela(paginas(1), nullptr, m_conf.get(), 1);
        janela.resize(700, 500);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTest::keyClick(&janela, Qt::Key_Escape);
        QVERIFY(!janela.isVisible());
        QCOMPARE(m_conf->getTamanhoJanRelatorio(), QSize(700, 500));
        QCOMPARE(m_conf->getJanRelatorioMaximizada(), false);
    }

    // A page as an attacker sends it (nested tables, spans, unbroken runs, entities, combining
    // marks) reaches the browser bounded; its text is still shown.
    void paginaHostilLimitada_data()
    {
        QTest::addColumn<QByteArray>("pagina");
        constexpr int NIVEIS = 14;
        QTest::newRow("14 tabelas") << QByteArray("<table><tr><td>").repeated(NIVEIS) + "miolo"
                                           + QByteArray("</td></tr></table>").repeated(NIVEIS);
        // Pages are Latin-1: marks come as entities.
        for (const HtmlHostil &hostil : htmlHostis()) {
            if (QString::fromLatin1(hostil.html.toLatin1()) == hostil.html)
                QTest::newRow(hostil.nome) << hostil.html.toLatin1();
        }
    }

    void paginaHostilLimitada()
    {
        QFETCH(QByteArray, pagina);
        frmRelatorio janela(pagina + '\0', nullptr, m_conf.get(), 1);
        QVERIFY(esperarPagina(janela));
        QVERIFY(documentoHtmlSeguro::dentroDosLimites(*janela.pagina()->document(),
                                                      documentoHtmlSeguro::LIMITES_DOCUMENTO));
        QVERIFY(
            janela.pagina()->toPlainText().remove(QChar(0x200B)).contains(QStringLiteral("miolo")));
    }

    // A page longer than the browser shows whole says so at its top, above what is shown of
    // it; a page within the bound says nothing.
    void paginaLongaAvisada_data()
    {
        QTest::addColumn<QByteArray>("pagina");
        QTest::addColumn<bool>("avisada");
        QTest::newRow("longa") << QByteArray("<p>miolo ") + QByteArray("palavra ").repeated(8000)
                                      + "</p>"
                               << true;
        QTest::newRow("na medida")
            << QByteArray("<p>miolo ") + QByteArray("palavra ").repeated(2000) + "</p>" << false;
        // Text after an empty inline element goes on in the block before it, the notice's: the
        // page's first word, as long as a run may be, would have made one run with its last.
        QTest::newRow("longa, um elemento vazio antes do texto")
            << QByteArray("<b></b>miolo") + QByteArray("x").repeated(27) + " "
                   + QByteArray("palavra ").repeated(8000)
            << true;
    }

    void paginaLongaAvisada()
    {
        QFETCH(QByteArray, pagina);
        QFETCH(bool, avisada);
        frmRelatorio janela(pagina + '\0', nullptr, m_conf.get(), 1);
        QVERIFY(esperarPagina(janela));
        const QString texto = textoDaPagina(janela);
        QCOMPARE(texto.startsWith(frmRelatorio::avisoPaginaCortada()), avisada);
        QCOMPARE(texto.contains(frmRelatorio::avisoPaginaCortada()), avisada);
        QVERIFY(texto.contains(QStringLiteral("miolo")));
        QVERIFY(documentoHtmlSeguro::dentroDosLimites(*janela.pagina()->document(),
                                                      documentoHtmlSeguro::LIMITES_DOCUMENTO));
    }

    void linkDaWebNaoSaiDaPagina()
    {
        frmRelatorio janela(QByteArray("<a href='http://x/y'>w</a>\0", 27), nullptr, m_conf.get(),
                            1);
        QVERIFY(esperarPagina(janela));
        const QString antes = janela.pagina()->toHtml();
        janela.pagina()->acceptNavigationRequest(QUrl(QStringLiteral("http://x/y")));
        janela.pagina()->acceptNavigationRequest(QUrl(QStringLiteral("VELTOCAMERAS://x")));
        QCOMPARE(janela.pagina()->toHtml(), antes);
        QVERIFY(!janela.pagina()->openLinks());
    }
};

VELTO_REGISTRAR_TESTE(TesteJanelaRelatorioPaginas)
#include "tst_janelarelatoriopaginas.moc"
